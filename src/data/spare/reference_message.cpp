/*
 * Short messages that offer several texts, one of which is picked at random per call, and a list
 * that can be narrowed to one team.
 */
#include "data/spare/reference_message.h"

#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceMessage);

void ReferenceMessage::Describe(Fields& fields) {
  ReferenceIcon::Describe(fields);
  fields("hasButtonIcon", _hasButtonIcon);
  fields("hasMessageIcon", _hasMessageIcon);
  fields("hasButtonCaption", _hasButtonCaption);
  fields("hasMessageCaption", _hasMessageCaption);
  fields("hasButtonBG", _hasButtonBG);
  fields("messages", _messages);
  fields("messageTypeOnClick", _messageTypeOnClick);
  fields("team", _team);
}

std::string ReferenceMessage::GetMessageKey() const {
  // The empty case is settled first, so the draw has at least one key.
  return _messages.empty() ? "" : ServiceExtensions::RandomElement(_messages);
}

ReferenceMessages::ItemList ReferenceMessages::GetMessagesByTeam(int32_t team) const {
  // Filters a copy, so the list keeps its messages. Their order stays, and a team without messages
  // gets an empty result.
  ItemList messages = List();
  std::erase_if(messages, [team](const auto& message) { return message->Team() != team; });
  return messages;
}

}  // namespace vantor
