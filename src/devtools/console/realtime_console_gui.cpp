/*
 * Draws the open console with ImGui and takes typed text back into it. On each GUI event Draw
 * claims the keyboard, draws the history and the command line, lets CheckKeys act, and then shows
 * the completions, so the keys work on text edited in the same frame. An active ImGui field edits
 * a buffer of its own; text set by recall, completion or a reset reaches it through _isFieldStale
 * and EditCommandLine.
 */
#include <imgui.h>
#include <imgui_stdlib.h>

#include "devtools/console/realtime_console.h"
#include "devtools/gui/immediate_gui.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "foundations/extensions/rich_text.h"

namespace vantor {

namespace {

// In pixels.
constexpr float kMargin = 5;
const ImVec2 kButtonSize{95, 30};
constexpr float kHintsLeft = 15;
constexpr float kHintsIndent = 12;

constexpr ImGuiWindowFlags kFixedWindow =
    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

float HistoryHeight() { return std::floor(Screen::Current().Size().y / 4); }

float WindowHeight() { return HistoryHeight() + kButtonSize.y + kMargin; }

// The position is within the window.
void DrawRichLine(const std::string& line, float x, float y) {
  // The draw list works in screen coordinates, so the window's position is added.
  ImVec2 pen(ImGui::GetWindowPos().x + x, ImGui::GetWindowPos().y + y);
  for (const StyledRun& run : ParseRichText(line, ImGui::GetFontSize())) {
    const std::string text = EncodeUtf8(run.text);
    const Color color = run.style.color.value_or(kWhite);
    ImGui::GetWindowDrawList()->AddText(pen, ImColor(color.r, color.g, color.b), text.c_str());
    // Each run starts where the one before it ended.
    pen.x += ImGui::CalcTextSize(text.c_str()).x;
  }
}

// Nothing else is being typed into, pressed or picked from.
bool IsFocusFree() {
  // Draw asks for the focus again on every frame; without these checks that would take a press
  // away from a button such as Send, or the focus from an open popup.
  return !ImGui::IsAnyItemActive() && !ImGui::IsAnyMouseDown() &&
         !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup);
}

}  // namespace

void RealtimeConsole::Draw() {
  if (!_isOpen || !IsActiveAndEnabled()) return;

  ImmediateGui::Instance().TakeKeys();
  DrawHistoryWindow();
  CheckKeys();
  if (!_currentHints.empty()) DrawHintsWindow();
}

void RealtimeConsole::DrawHistoryWindow() {
  const float width = Screen::Current().Size().x - 2 * kMargin;
  ImGui::SetNextWindowPos({kMargin, kMargin});
  ImGui::SetNextWindowSize({width, WindowHeight()});
  // ImGui takes a window's identity from the part that starts at ###, so another version in the
  // title still means the same window.
  ImGui::Begin(("Realtime Console " + _version + "###CheatWindow").c_str(), nullptr, kFixedWindow);

  const std::vector<std::string> lines = VisibleHistory();
  // Places the lines against the bottom. On a screen 1080 high, three lines start at 270 + 5 - 14
  // * 4 = 219, and the last ends at 261, just above the command line at 270.
  float y = HistoryHeight() + kMargin - static_cast<float>(kLineHeight * (lines.size() + 1));
  for (const std::string& line : lines) {
    DrawRichLine(line, kMargin, y);
    y += kLineHeight;
  }

  ImGui::SetCursorPos({kMargin, HistoryHeight()});
  // The field gets what two buttons and four margins leave: of a window 1910 wide, 1910 - 190 - 20
  // = 1700.
  DrawCommandLine(width - 2 * kButtonSize.x - 4 * kMargin);
  ImGui::SameLine(0, kMargin);
  if (ImGui::Button("Send", kButtonSize)) Check();
  ImGui::SameLine(0, kMargin);
  if (ImGui::Button("Close", kButtonSize)) Switch();
  ImGui::End();
}

void RealtimeConsole::DrawCommandLine(float width) {
  // ImGui takes a plain function pointer, so the lambda captures nothing and finds the console
  // through UserData.
  const auto edit = [](ImGuiInputTextCallbackData* field) {
    return static_cast<RealtimeConsole*>(field->UserData)->EditCommandLine(*field);
  };
  constexpr auto kFlags =
      ImGuiInputTextFlags_CallbackAlways | ImGuiInputTextFlags_CallbackCharFilter;

  // Pads the field to the buttons' height: with a 19 pixel font, 5.5 above and below make 30.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {kMargin, (kButtonSize.y - ImGui::GetFontSize()) / 2});
  ImGui::SetNextItemWidth(width);
  if (IsFocusFree()) {
    ImGui::SetKeyboardFocusHere();
    // Focusing selects the whole text, and the next letter would replace it.
    _isFieldStale = true;
  }

  std::string text = _currentCheat;
  // Text that EditCommandLine put in equals _currentCheat and is no edit. Without the comparison,
  // a hint picked with Tab could trigger a rebuild of the list it came from.
  if (ImGui::InputText("##Cheat", &text, kFlags, edit, this) && text != _currentCheat) {
    _currentCheat = std::move(text);
    _currentHintsClear = true;
  }
  ImGui::PopStyleVar();
}

void RealtimeConsole::DrawHintsWindow() const {
  // At least an eighth of the screen, wider if the longest hint needs it.
  float width = Screen::Current().Size().x / 8;
  for (const std::string& hint : _currentHints) {
    width = std::max(width, ImGui::CalcTextSize(hint.c_str()).x + 2 * kHintsIndent);
  }
  const auto count = static_cast<int32_t>(_currentHints.size());
  const float height = _hintHeightAdditional + _hintHeight * static_cast<float>(count);

  ImGui::SetNextWindowPos({kHintsLeft, kMargin + WindowHeight()});
  ImGui::SetNextWindowSize({width, height + kMargin});
  // The window must not take the focus when it appears, or typing would be interrupted.
  ImGui::Begin("HINTS", nullptr, kFixedWindow | ImGuiWindowFlags_NoFocusOnAppearing);
  for (int32_t i = 0; i < count; ++i) {
    const std::string& hint = _currentHints[i];
    DrawRichLine(i == _currentHintId ? ExtensionMethods::Color(hint, LogColor::kYellow) : hint,
                 kHintsIndent, _hintHeightAdditional + _hintHeight * static_cast<float>(i));
  }
  ImGui::End();
}

// Gives 1 to refuse a character.
int RealtimeConsole::EditCommandLine(ImGuiInputTextCallbackData& field) {
  // Refusing the open key's character keeps the press that opens the console from leaving a mark
  // in the line.
  if (field.EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
    // On another layout the open key types another character.
    return field.EventChar == '`' || Input::Current().IsRawKeyDown(_openButton);
  }
  // Replaces the buffer once for each request; doing so on every call would undo what is being
  // typed.
  if (!std::exchange(_isFieldStale, false)) return 0;

  field.DeleteChars(0, field.BufTextLen);
  field.InsertChars(0, _currentCheat.c_str());
  // Drops the selection and puts the cursor at the end, so the next letter is appended.
  field.SelectionStart = field.SelectionEnd = field.CursorPos = field.BufTextLen;
  return 0;
}

}  // namespace vantor
