/*
 * Carries the finished text and icon of one warning from WarningService to its listeners. Both are
 * given at construction and there are no setters, so several listeners can share one object.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/object.h"

namespace vantor {

class Sprite;

// What the warning window shows.
class WarningMessageData : public Object {
 public:
  // Takes both by value and moves them in, so a caller that is done with them can hand them over
  // without a copy.
  WarningMessageData(std::string translatedMessage, std::shared_ptr<Sprite> messageSprite)
      : _translatedMessage(std::move(translatedMessage)),
        _messageSprite(std::move(messageSprite)) {}

  const std::string& TranslatedMessage() const { return _translatedMessage; }
  // May be null.
  const std::shared_ptr<Sprite>& MessageSprite() const { return _messageSprite; }

 private:
  std::string _translatedMessage;
  std::shared_ptr<Sprite> _messageSprite;
};

}  // namespace vantor
