/*
 * Keeps the console's state and turns typed lines into commands. HandleWake builds the command
 * list and hooks drawing to the GUI event, and HandleStart begins to mirror log messages. While
 * the console is open, CheckKeys leads to Check, Recall or NextHint; Check passes the line to
 * CheckForCheats, which records it and hands a known command to UseCheat. Code here that replaces
 * the command line goes through SetCommandLine, which marks both the field's copy and the hints as
 * out of date.
 */
#include "devtools/console/realtime_console.h"

#include <algorithm>

#include "devtools/gui/immediate_gui.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/statics/events_container_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(RealtimeConsole);

namespace {

// Of the history's quarter of the screen, the pixels that the title and the margins take.
constexpr int32_t kHistoryMargin = 48;

}  // namespace

std::vector<std::string> Hint::List() const {
  std::vector<std::string> list;
  for (const std::string& value : values) list.push_back(EnumName(cheat) + " " + value);
  return list;
}

void Hint::Describe(Fields& fields) {
  fields("cheat", cheat);
  fields("values", values);
}

void RealtimeConsole::Switch() {
  _isOpen = !_isOpen;
  ResetValues();
}

std::vector<std::string> RealtimeConsole::VisibleHistory() const {
  // The wanted count can exceed the entries there are, or drop below zero on a very low screen;
  // last() needs a count within the span.
  const size_t count = Clamp<int64_t>(_historyCount, 0, std::ssize(_history));
  std::vector<std::string> lines;
  for (const auto& entry : std::span(_history).last(count)) lines.push_back(entry->HistoryString());
  return lines;
}

void RealtimeConsole::Describe(Fields& fields) {
  fields("debug", _debug);
  fields("debugColored", _debugColored);
  fields("dontDestroyOnLoad", _dontDestroyOnLoad);
  fields("hintHeight", _hintHeight);
  fields("hintHeightAdditional", _hintHeightAdditional);
  fields("version", _version);
  fields("showLogsInConsole", _showLogsInConsole);
  fields("logFile", _logFile);
  fields("hints", _hints);
  fields("openButton", _openButton);
}

void RealtimeConsole::HandleWake() {
  StaticBehaviour::HandleWake();
  BuildCommandList();
  _subscriptions += ImmediateGui::Instance().OnGui.Add(this, &RealtimeConsole::Draw);
  if (_debug) {
    Log::Info(GetNode().Name() + ExtensionMethods::Color(" awake!", LogColor::kGreen));
  }
}

void RealtimeConsole::HandleStart() {
  const auto hub = EventsContainerService();
  if (!hub) return;

  // The flag is read for each message, so messages that arrive while it is off are not kept for
  // later.
  _subscriptions +=
      hub->Debug.Add([this](LogLevel, const auto& message, const auto& context, const auto& stack) {
        if (!_showLogsInConsole) return;
        _history.push_back(std::make_unique<HistoryLog>(message, context, stack));
      });
}

// The only place that answers the open key, so that one press is one switch.
void RealtimeConsole::HandleUpdate() {
  if (Input::Current().WasRawKeyPressed(_openButton)) Switch();
  // A screen 1080 high gives 270 - 48 = 222 pixels, 222 / 14 = 15 whole lines, plus one: 16.
  _historyCount = (Truncate(Screen::Current().Size().y) / 4 - kHistoryMargin) / kLineHeight + 1;
}

// A command's place in the list is its number.
void RealtimeConsole::BuildCommandList() {
  // The enum's names must come first, in value order from 0, because CheckForCheats casts the
  // position found straight to Cheat.
  for (const auto& member : EnumTableOf(Cheat{}).Members()) _cheats.push_back(ToLower(member.name));
  // Hint entries hold a space, as in "setmap 1". They serve completion only, since the lookup
  // compares a single word.
  for (const Hint& hint : _hints) {
    for (const std::string& text : hint.List()) _cheats.push_back(ToLower(text));
  }
}

void RealtimeConsole::CheckKeys() {
  const Input& input = Input::Current();
  if (input.WasRawKeyPressed(Key::Return)) Check();
  if (input.WasRawKeyPressed(Key::Up)) Recall(-1);
  if (input.WasRawKeyPressed(Key::Down)) Recall(1);
  // Runs before Tab is answered, so that NextHint picks from a list that fits the current text.
  CheckOnHints();
  if (input.WasRawKeyPressed(Key::Tab)) NextHint();
}

void RealtimeConsole::CheckOnHints() {
  // Taking the flag down here means one rebuild for each change of the text, not one per frame.
  if (!std::exchange(_currentHintsClear, false)) return;

  _currentHints.clear();
  _currentHintId = -1;
  // Every entry starts with an empty text, so an empty line would otherwise offer the whole list.
  if (_currentCheat.empty()) return;

  for (const std::string& entry : _cheats) {
    if (entry.starts_with(_currentCheat) && std::ranges::count(_currentHints, entry) == 0) {
      _currentHints.push_back(entry);
    }
  }
}

void RealtimeConsole::NextHint() {
  if (_currentHints.empty()) return;

  // From -1 the first Tab gives 0; after the last hint it wraps round to the first.
  _currentHintId = (_currentHintId + 1) % static_cast<int32_t>(_currentHints.size());
  SetCommandLine(_currentHints[_currentHintId]);
  // SetCommandLine has just asked for a rebuild. Withdrawing that keeps the list as it was, so the
  // next Tab moves on to the next hint.
  _currentHintsClear = false;
}

void RealtimeConsole::Recall(int direction) {
  if (_historyCheats.empty()) return;

  const auto last = static_cast<int32_t>(_historyCheats.size()) - 1;
  // ResetValues leaves the index one past the newest command. With three commands it is 3: Up
  // gives 2, the newest, while Down gives 4, which wraps to 0. Up from 0 gives -1, which wraps to
  // 2.
  _currentHistoryId += direction;
  if (_currentHistoryId > last) _currentHistoryId = 0;
  if (_currentHistoryId < 0) _currentHistoryId = last;
  SetCommandLine(_historyCheats[_currentHistoryId]);
}

void RealtimeConsole::SetCommandLine(std::string text) {
  _currentCheat = std::move(text);
  _isFieldStale = true;
  _currentHintsClear = true;
}

void RealtimeConsole::ResetValues() {
  SetCommandLine({});
  _currentHistoryId = static_cast<int32_t>(_historyCheats.size());
}

void RealtimeConsole::Check() {
  if (_currentCheat.empty()) return;

  Guarded([this] { CheckForCheats(_currentCheat); });
  // Comes after the line has been recorded, so the recall index lands just past the new entry.
  ResetValues();
}

void RealtimeConsole::CheckForCheats(const std::string& text) {
  const std::vector<std::string> parts = Split(text, ' ');
  const auto found = std::ranges::find(_cheats, ToLower(parts.front()));
  // An unknown word becomes 0, which has to be the value of Cheat::None for the checks below to
  // work.
  const auto command = static_cast<Cheat>(found == _cheats.end() ? 0 : found - _cheats.begin());

  // Recorded before the command runs, so its line stands above the messages it causes. Unknown
  // commands are kept too and can be recalled.
  _history.push_back(std::make_unique<HistoryCheat>(text, command != Cheat::None));
  _historyCheats.push_back(text);
  if (command == Cheat::None) return;

  // After the command: a text and a number, or either alone.
  std::optional<double> number;
  std::string argument;
  // "setmap 3" gives the number 3 and no text; "setmap forest" gives the text and the number 0;
  // "setmap forest 3" gives both. Words after the third are ignored.
  if (parts.size() > 2) {
    argument = parts[1];
    number = ParseReal(parts[2]);
  } else if (parts.size() == 2) {
    number = ParseReal(parts[1]);
    if (!number) argument = parts[1];
  }
  UseCheat(command, static_cast<float>(number.value_or(0)), argument);
}

void RealtimeConsole::UseCheat(Cheat command, float number, const std::string& text) {
  // Flips what DebugOn reports. The command is still raised on the hub like the others.
  if (command == Cheat::Debug) _debugColored = !_debugColored;
  if (_debug) {
    Log::Info(Format("Use cheat [{0}]! Parameters [float:{1}; string:{2}]", command, number, text));
  }
  if (const auto hub = EventsContainerService()) hub->Cheat.Raise(command, number, text);
}

}  // namespace vantor
