#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/console/history.h"
#include "engine/core/event.h"
#include "engine/platform/input.h"
#include "foundations/statics/static_behaviour.h"
#include "foundations/types/cheat.h"

struct ImGuiInputTextCallbackData;

namespace vantor {

class IConsole {
 public:
  virtual ~IConsole() = default;
  virtual bool DebugOn() const = 0;
};

// Arguments that the console offers after a command.
struct Hint {
  // "SetMap 1", "SetMap 2" and so on.
  std::vector<std::string> List() const;
  void Describe(Fields& fields);

  Cheat cheat = Cheat::None;
  std::vector<std::string> values;
};

// A command line over the game, with a history and completion. It acts on "debug" alone; every
// command that it knows goes to the event hub's Cheat event.
class RealtimeConsole : public StaticBehaviour, public IConsole {
 public:
  vantor::StaticType StaticType() const override { return vantor::StaticType::Console; }
  bool DebugOn() const override { return _debugColored; }

  bool IsOpen() const { return _isOpen; }
  // Opens or closes it, with an empty command line.
  void Switch();

  // What it shows: the command line, its completions, and the newest lines that fit.
  const std::string& CurrentCheat() const { return _currentCheat; }
  const std::vector<std::string>& CurrentHints() const { return _currentHints; }
  std::vector<std::string> VisibleHistory() const;

  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;
  void HandleStart() override;

 private:
  void HandleUpdate() override;

  void BuildCommandList();
  void CheckKeys();
  void CheckOnHints();
  void NextHint();
  void Recall(int direction);
  void SetCommandLine(std::string text);
  void ResetValues();
  void Check();
  void CheckForCheats(const std::string& text);
  void UseCheat(Cheat command, float number, const std::string& text);

  // In realtime_console_gui.cpp.
  void Draw();
  void DrawHistoryWindow();
  void DrawCommandLine(float width);
  void DrawHintsWindow() const;
  int EditCommandLine(ImGuiInputTextCallbackData& field);

  static constexpr int32_t kLineHeight = 14;

  bool _debug = true;
  bool _debugColored = true;
  bool _dontDestroyOnLoad = true;
  float _hintHeight = 16;
  float _hintHeightAdditional = 25;
  std::string _version = "0.1";
  bool _showLogsInConsole = true;
  std::string _logFile;
  std::vector<Hint> _hints;
  Key _openButton = Key::BackQuote;

  bool _isOpen = false;
  std::string _currentCheat;
  // While it is edited the field has a copy of its own, which then has to be replaced.
  bool _isFieldStale = false;
  std::vector<std::string> _currentHints;
  int32_t _currentHintId = -1;
  bool _currentHintsClear = true;
  int32_t _currentHistoryId = 0;
  int32_t _historyCount = 20;
  std::vector<std::string> _cheats;
  std::vector<std::unique_ptr<History>> _history;
  std::vector<std::string> _historyCheats;

  Subscriptions _subscriptions;
};

}  // namespace vantor
