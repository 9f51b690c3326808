/*
 * Walks one game from the terms through the menu, the exit menu, the loading page, a warning and
 * two more pages, saving a numbered screenshot at each stop. It compares nothing, as the pictures
 * are for looking at.
 */
#include "support/app/game_harness.h"
using namespace vantor;
TEST(Scratch, Look) {
  GameHarness game(GameHarness::Start::Launched, {.video = VideoMode::Offscreen});
  game.Engine().RunFrames(1);
  game.Screenshot("/tmp/flow/s0.png");
  game.WaitFor("TermsPopup");
  game.Screenshot("/tmp/flow/s1.png");
  game.EnterMenu();
  game.Screenshot("/tmp/flow/s2.png");
  game.Engine().PressKey(Key::Escape);
  game.WaitForPage(Page::ExitMenu);
  game.Screenshot("/tmp/flow/s3.png");
  game.Windows().OnRequestPage(Page::Loading);
  // Not a wait for the page, so the picture catches the loading while it is under way.
  game.Engine().RunSeconds(0.35f);
  game.Screenshot("/tmp/flow/s4.png");
  game.WaitForPage(Page::Base);
  game.App().Warnings().ShowLowMoneyWarning("250", "resources.money.name");
  game.WaitFor("WindowWarning");
  game.Screenshot("/tmp/flow/s5.png");
  game.Engine().RunSeconds(3);
  game.Windows().OnRequestPage(Page::WarningADS);
  game.WaitForPage(Page::WarningADS);
  game.Screenshot("/tmp/flow/s6.png");
  game.Windows().OnRequestPage(Page::CongratulationUniversal);
  game.WaitForPage(Page::CongratulationUniversal);
  game.Screenshot("/tmp/flow/s7.png");
}
