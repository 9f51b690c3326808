#pragma once

#include <string>
#include <vector>

#include "data/definitions/reference.h"
#include "data/definitions/reference_collection.h"

namespace vantor {

enum class Message {
  None = -1,
  SetPage = 21,
  BattleMessage = 45,
  RequestPage = 46,
  UnitInstantiated = 48,
  ZoomPercent = 53
};
VANTOR_ENUM(Message, None, SetPage, BattleMessage, RequestPage, UnitInstantiated, ZoomPercent);

// A short in-game message: its alternative texts, and which parts of its view are there.
class ReferenceMessage : public ReferenceIcon {
 public:
  void Describe(Fields& fields) override;

  bool HasButtonIcon() const { return _hasButtonIcon; }
  bool HasMessageIcon() const { return _hasMessageIcon; }
  bool HasButtonCaption() const { return _hasButtonCaption; }
  bool HasMessageCaption() const { return _hasMessageCaption; }
  bool HasButtonBG() const { return _hasButtonBG; }
  Message MessageTypeOnClick() const { return _messageTypeOnClick; }
  int32_t Team() const { return _team; }

  // Any one of the translation keys; empty when there are none.
  std::string GetMessageKey() const;

 private:
  bool _hasButtonIcon = false;
  bool _hasMessageIcon = false;
  bool _hasButtonCaption = false;
  bool _hasMessageCaption = false;
  bool _hasButtonBG = false;
  std::vector<std::string> _messages;
  Message _messageTypeOnClick = Message::BattleMessage;
  int32_t _team = 0;
};

class ReferenceMessages : public ReferenceList<ReferenceMessage> {
 public:
  ItemList GetMessagesByTeam(int32_t team) const;
};

}  // namespace vantor
