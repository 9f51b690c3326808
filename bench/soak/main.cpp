// The trials that scripts/soak spreads over processes. Each prints its figures, and describes each
// fault on standard error.

#include <fmt/core.h>
#include <malloc.h>

#include "data/values/data_resource.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "foundations/update_service.h"
#include "road/level/levels_service.h"
#include "road/player/player_service.h"
#include "samples.h"
#include "services/game_loop_service.h"
#include "soak/broken_disk.h"
#include "soak/random_player.h"
#include "soak/save_mutator.h"
#include "soak/soak_game.h"

// Present only under the address sanitizer, whose allocator the C library knows nothing of.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace vantor {
namespace {

namespace fs = std::filesystem;

// The count is read only between acts, so the last act may run past the end.
void PlayFrames(RandomPlayer& player, int frames) {
  for (const int64_t end = player.Frames() + frames; player.Frames() < end;) player.Act();
}

// A failure is recorded as a fault here, so callers need only decide whether to go on: SoakFrames
// relaunches, SoakSaves gives up that launch, and SoakDisk carries on.
bool CheckWayToMenu(SoakGame& game, RandomPlayer& player) {
  if (player.ReturnToMenu()) return true;

  const CanvasSystem& canvases = CanvasSystem::Current();
  // What lies over the middle of the screen hints at what blocks the way.
  const Ref<Node> top = canvases.HitTest(Screen::Current().Size() / 2.0f);
  game.Fault(fmt::format("No way to the menu from page {}, with {} on top and input {}",
                         EnumName(game.CurrentPage()), top ? top->Path() : "nothing",
                         canvases.TakesInput() ? "on" : "off"));
  return false;
}

void CheckBalances(SoakGame& game) {
  if (!game.Data().LoadingComplete()) return;
  for (const auto& resource : game.Data().Resources()->Records()) {
    if (resource->Value() >= 0 && resource->AmountValue() >= 0) continue;
    game.Fault(fmt::format("{} is {}", resource->ReferenceId(), resource->Value()));
  }
}

// Random play from the first launch on, with a relaunch whenever the player quits.
void SoakFrames(uint64_t seed, int frames) {
  constexpr int kActionsBetweenMenus = 150;

  SoakGame game(seed, VideoMode::Offscreen);
  RandomPlayer player(game, seed);
  const auto boot = [&] {
    game.Boot();
    // The seed also sets how many upsets follow every boot: seed 13 gives 5, seed 16 none.
    for (uint64_t upsets = seed % 8; upsets > 0; --upsets) player.UpsetStandIn();
  };

  boot();
  // Counting from 1 puts the first check of the way to the menu after 150 actions rather than at
  // the start. The player outlives relaunches, and so does its count of frames.
  for (int actions = 1; player.Frames() < frames; ++actions) {
    player.Act();
    CheckBalances(game);
    // The way to the menu is tried only on every 150th action, since trying it takes the player
    // off the page where random play had led. A stuck game is relaunched like one that was quit.
    const bool isStuck = actions % kActionsBetweenMenus == 0 && !CheckWayToMenu(game, player);
    game.TakeErrors();
    if (!isStuck && !Platform::Current().IsQuitting()) continue;
    game.Quit();
    game.Engine().Relaunch();
    boot();
  }
  game.ShutDown();
  // Taken once more after the shutdown, so that errors logged on the way out are in the figures
  // below.
  game.TakeErrors();

  Report("frames", static_cast<double>(player.Frames()));
  Report("frames_bad", game.Faults());
  for (const auto& [place, count] : player.Visits()) {
    Report(("visits_" + ToLower(place)).c_str(), count);
  }
}

// Reaches the menu on the saves in the folder, says so, and plays until it is killed.
void PlayUntilKilled(uint64_t seed, const fs::path& folder) {
  SoakGame game(seed);
  // The game's own folder becomes a link to the given one, so that the saves are read and written
  // there. The old folder has to go first, as a link can't be made over it, and both must happen
  // before the boot.
  fs::remove_all(game.Engine().DataFolder());
  fs::create_directory_symlink(folder, game.Engine().DataFolder());
  game.Boot();
  game.EnterMenu();
  game.TakeErrors();
  // Report flushes its line, so a reader gets it at once and it is not lost when the process is
  // killed.
  Report("faults", game.Faults());

  RandomPlayer player(game, seed);
  if (seed % 2 == 0) game.Windows().OnToGarage();
  PlayFrames(player, 1'000'000);
}

// Each launch has every file damaged, and goes on into the garage and a run.
void SoakSaves(uint64_t seed, int fileCount) {
  SoakGame game(seed);
  RandomPlayer player(game, seed);
  game.Boot();
  game.EnterMenu();
  PlayFrames(player, 500);
  game.ShutDown();
  game.Engine().Relaunch();
  game.TakeErrors();
  // Read after a shutdown, so that the saves of the play above are complete. Each launch below
  // damages these texts afresh, and damage never builds up from one launch to the next.
  const SoakGame::Files sound = game.ReadSaves();

  SaveMutator mutator(seed);
  int files = 0;
  int badLaunches = 0;
  // The count is of files, not launches, and a launch is never cut short: with 4 saves and a count
  // of 10, three launches damage 12 files.
  while (files < fileCount) {
    SoakGame::Files damaged;
    // A mutation may leave a text as it was, so it is repeated until the text differs.
    for (const auto& [name, text] : sound) {
      while ((damaged[name] = mutator.Mutate(text)) == text) continue;
      WriteTestFile(game.Engine().DataFolder() / name, damaged[name]);
      ++files;
    }

    const int faultsBefore = game.Faults();
    Guarded([&] {
      game.Boot();
      // Leaves only this lambda; the shutdown and the count of faults still follow.
      if (!CheckWayToMenu(game, player)) return;
      game.Windows().OnToGarage();
      game.Engine().RunFrames(3, 0.2f);
      game.Windows().OnRequestPage(Page::Base);
      game.Windows().OnToBattle();
      game.Engine().Press({270, 480});
      game.Engine().RunFrames(3, 0.1f);
      game.Engine().Release();
    });
    game.ShutDown();
    game.TakeErrors({"as a save", "Can't find resource", "Can not read the unfinished level"});
    if (game.Faults() == faultsBefore) continue;

    ++badLaunches;
    // The number of files so far grows with each launch, so no two bad launches of a seed share a
    // folder.
    const fs::path kept = fmt::format("soak-saves/{}-{}", seed, files);
    for (const auto& [name, text] : damaged) WriteTestFile(kept / name, text);
    fmt::print(stderr, "Those files are in {}\n", fs::absolute(kept).string());
  }
  Report("saves", files);
  Report("saves_bad", badLaunches);
}

// The money changes while the disk is broken, so resources.json must have failed at least once.
// Other files may have had nothing to write, and for them no message is fine too. The slash keeps
// a name from matching the tail of a longer one.
void CheckEachFailureIsLoggedOnce(SoakGame& game, const SoakGame::Files& saves) {
  const LogRecorder& log = game.Engine().Logged();
  if (log.Count("/resources.json") == 0) game.Fault("The failure to save went unreported");
  for (const auto& [name, text] : saves) {
    const int count = log.Count("/" + name);
    if (count > 1) game.Fault(fmt::format("The failure of {} was logged {} times", name, count));
  }
}

// Seeds take turns at having the disk fail before the launch or during it, and at what follows the
// repair: another save, or the exit.
int SoakDisk(uint64_t seed, BrokenDisk::Kind kind) {
  // The two lowest bits choose, so four seeds in a row cover every pairing: seed 1 fails before
  // the launch and then exits, seed 2 fails during it and then saves again.
  const bool failsBeforeLaunch = seed & 1;
  const bool savesAgain = seed & 2;
  constexpr char kPreference[] = "soak";

  SoakGame game(seed);
  RandomPlayer player(game, seed);
  game.Boot();
  game.EnterMenu();
  if (failsBeforeLaunch) {
    game.ShutDown();
  } else {
    game.App().FinishSaving();
  }

  const SoakGame::Files before = game.ReadSaves();
  {
    // The disk is broken only within this block; the destructor mends it.
    const BrokenDisk disk(kind, game.Engine().DataFolder());
    if (failsBeforeLaunch) game.Boot();
    CheckWayToMenu(game, player);
    PlayFrames(player, 1500);
    CheckWayToMenu(game, player);
    // The second round makes the same saves fail again, which must not be logged again. It also
    // leaves the preference at 2, so that the check after the relaunch can tell the last value
    // from the first.
    for (int i = 1; i <= 2; ++i) {
      game.Data().MoneyData()->Increment(1);
      Platform::Current().Preferences().SetInt(kPreference, i);
      Platform::Current().Preferences().Save();
    }
    // Saves are written off the frame loop: these must meet the broken disk too.
    game.App().FinishSaving();
  }
  if (game.ReadSaves() != before) game.Fault("The old saves were changed");
  CheckEachFailureIsLoggedOnce(game, before);
  game.TakeErrors({game.Engine().DataFolder().string()});

  if (savesAgain) {
    // Counting a launch gives a reason to save, but the check is on resources.json, whose change
    // is still pending from the broken disk. Without this step, the exit within Relaunch has to
    // write it.
    game.Data().IncrementLaunches();
    game.App().FinishSaving();
    if (game.ReadSaves().at("resources.json") == before.at("resources.json")) {
      game.Fault("The next save did not write the pending ones");
    }
  }

  // Taken from memory before the relaunch, to compare with what is then loaded from the disk.
  const double money = game.Data().MoneyData()->Value();
  game.Relaunch();
  if (game.Data().MoneyData()->Value() != money) game.Fault("The money was lost");
  if (Platform::Current().Preferences().GetInt(kPreference) != 2)
    game.Fault("A preference was lost");
  game.TakeErrors();
  return game.Faults();
}

// Counts the node itself too: a leaf gives 1, a node with two leaves 3.
int CountNodes(const Node& node) {
  int count = 1;
  for (const Ref<Node>& child : node.Children()) count += CountNodes(*child);
  return count;
}

// Of the events that outlast a level. Any other's show in the memory.
size_t CountSubscriptions(SoakGame& game) {
  // Takes the events as separate arguments, so that their types may differ. An event missing from
  // the list below goes uncounted.
  const auto count = [](const auto&... events) { return (events.HandlerCount() + ...); };
  const GameLoopService& loop = game.App().GameLoop();
  const UpdateService& update = *Scene::Root().GetComponentInChildren<UpdateService>();
  const DataService& data = game.Data();
  const PlayerService& player = game.App().Player();
  return count(loop.OnLevelChanged, loop.OnRestarted, loop.OnAfterRestarted, loop.OnRevived,
               loop.OnAfterRevived, loop.OnPlayerStart, loop.OnMovementProgressChanged,
               loop.OnGameStart, loop.OnGameStop, update.OnFixedUpdate, update.OnUpdate,
               update.OnLateUpdate, data.OnHasInput, data.OnAccident, data.OnBonusBought,
               data.OnMoneySet, data.MoneyData()->OnChangedItem, player.OnModelChanged,
               player.OnSpeedChanged);
}

double HeapKilobytes() {
  // The address of a weak function is null when nothing defines it, which makes this a test for
  // the sanitizer.
  const size_t bytes = __sanitizer_get_current_allocated_bytes
                           ? __sanitizer_get_current_allocated_bytes()
                           : mallinfo2().uordblks;
  return static_cast<double>(bytes) / 1024;
}

// Goes round the same few levels, with a short run on each, and measures after every round.
void SoakLevelChanges(uint64_t seed, int changes) {
  constexpr int kLevels[] = {3, 7, 12, 18, 0};
  constexpr int kRoundsToFillPools = 10;

  SoakGame game(seed);
  RandomPlayer player(game, seed);
  game.Boot();
  game.EnterMenu();
  // Rounds below 0 fill the pools and go unreported. Round 0 is the baseline: with 100 changes,
  // rounds 0 to 20 give 21 measurements, the last one 100 changes after the first.
  for (int round = -kRoundsToFillPools; round <= changes / std::ssize(kLevels); ++round) {
    for (const int level : kLevels) {
      game.Windows().OnToBattle();
      game.Engine().Press({270, 480});
      game.Engine().RunFrames(30, 0.1f);
      game.Engine().Release();
      game.App().Levels().ForceToChangeLevel(level);
      game.Windows().OnRequestPage(Page::Base);
      game.Engine().RunFrames(10, 0.1f);
    }
    game.TakeErrors();
    // Emptied before measuring, so that the calls recorded in a round do not pass for growth of
    // the heap.
    game.Calls().Clear();
    if (round < 0) continue;
    Report("nodes", CountNodes(Scene::Root()));
    Report("subscriptions", static_cast<double>(CountSubscriptions(game)));
    Report("heap_kb", HeapKilobytes());
  }
  Report("faults", game.Faults());
}

}  // namespace
}  // namespace vantor

int main(int argumentCount, char** arguments) {
  using namespace vantor;
  // A missing argument reads as an empty string, so that seed and count fall back to 1 and 0.
  const auto argument = [&](int index) { return index < argumentCount ? arguments[index] : ""; };
  const std::string_view trial = argument(1);
  const auto seed = static_cast<uint64_t>(ParseInteger(argument(2)).value_or(1));
  const auto count = static_cast<int>(ParseInteger(argument(3)).value_or(0));

  if (trial == "frames") {
    SoakFrames(seed, count);
  } else if (trial == "saves") {
    SoakSaves(seed, count);
  } else if (trial == "levels") {
    SoakLevelChanges(seed, count);
  } else if (trial == "play" && argumentCount > 3) {
    // Made absolute because the folder becomes the target of a link, and a relative target would
    // be looked up from where the link lies.
    PlayUntilKilled(seed, fs::absolute(argument(3)));
  } else if (trial == "disks") {
    // Any number of faults becomes 1, so the figure says whether this seed's disk went badly, not
    // how often. Faults do not change the exit code.
    Report("full_disks_bad", SoakDisk(seed, BrokenDisk::Kind::Full) > 0);
    Report("unwritable_folders_bad", SoakDisk(seed, BrokenDisk::Kind::Unwritable) > 0);
  } else {
    std::fputs("usage: soak frames|saves|levels SEED COUNT | disks SEED | play SEED FOLDER\n",
               stderr);
    return 2;
  }
}
