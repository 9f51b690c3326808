/*
 * Turns console entries into coloured text. The base class writes the time and the message, and
 * each derived class calls it first and appends its own ending.
 */
#include "devtools/console/history.h"

#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "foundations/extensions/rich_text.h"

namespace vantor {

std::string History::HistoryString() const {
  // D2 pads to two digits: 9:05:03 becomes [09:05:03].
  const std::string time =
      Format("[{0:D2}:{1:D2}:{2:D2}] ", _dateTime.hour, _dateTime.minute, _dateTime.second);
  return ExtensionMethods::Color(time, LogColor::kCyan) + _message;
}

std::string HistoryCheat::HistoryString() const {
  return History::HistoryString() +
         (_isOk ? ExtensionMethods::Color(" - done", LogColor::kGreen)
                : ExtensionMethods::Color(" - not found!", LogColor::kRed));
}

HistoryLog::HistoryLog(std::string message, const Ref<Object>& context,
                       std::vector<std::string> stack)
    : History(std::move(message)), _context(context), _stack(std::move(stack)) {}

std::string HistoryLog::HistoryString() const {
  // Without a context there is no source to name, so the plain line is enough.
  if (!_context) return History::HistoryString();

  // A component is shown by its node's name, any other object by its own ToString.
  const Ref<Component> component = _context.As<Component>();
  const std::string name = component ? component->GetNode().Name() : _context->ToString();
  return History::HistoryString() + " from " + ExtensionMethods::Color(name, LogColor::kYellow);
}

}  // namespace vantor
