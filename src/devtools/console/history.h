#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace vantor {

// One line of the console, stamped with the local time when it was made.
class History {
 public:
  explicit History(std::string message = {}) : _message(std::move(message)) {}
  virtual ~History() = default;

  const std::string& Message() const { return _message; }
  // With colour tags.
  virtual std::string HistoryString() const;
  virtual bool IsDebug() const { return false; }

 private:
  std::string _message;
  DateTime _dateTime = Time::LocalNow();
};

// A command that was entered, and whether the console knew it.
class HistoryCheat : public History {
 public:
  HistoryCheat(std::string command, bool isOk) : History(std::move(command)), _isOk(isOk) {}

  std::string HistoryString() const override;

 private:
  bool _isOk;
};

// A mirrored log message.
class HistoryLog : public History {
 public:
  HistoryLog(std::string message, const Ref<Object>& context, std::vector<std::string> stack);

  const std::vector<std::string>& Stack() const { return _stack; }
  std::string HistoryString() const override;
  bool IsDebug() const override { return true; }

 private:
  Ref<Object> _context;
  std::vector<std::string> _stack;
};

}  // namespace vantor
