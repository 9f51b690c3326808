#include "data/spare/reference_message.h"

#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

using ExtensionsBase::Extract;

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

DictionaryPtr ReferenceMessage::Serialize() const {
  DictionaryPtr dictionary = ReferenceIcon::Serialize();
  dictionary->Set("hasButtonIcon", _hasButtonIcon);
  dictionary->Set("hasMessageIcon", _hasMessageIcon);
  dictionary->Set("hasButtonCaption", _hasButtonCaption);
  dictionary->Set("hasMessageCaption", _hasMessageCaption);
  dictionary->Set("hasButtonBG", _hasButtonBG);
  dictionary->Set("messageTypeOnClick", static_cast<int64_t>(_messageTypeOnClick));
  dictionary->Set("team", _team);
  dictionary->Set("messages", Value::Box(_messages));
  return dictionary;
}

void ReferenceMessage::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceIcon::Deserialize(dictionary);
  _hasButtonIcon = Extract<bool>(dictionary, "hasButtonIcon");
  _hasMessageIcon = Extract<bool>(dictionary, "hasMessageIcon");
  _hasButtonCaption = Extract<bool>(dictionary, "hasButtonCaption");
  _hasMessageCaption = Extract<bool>(dictionary, "hasMessageCaption");
  _hasButtonBG = Extract<bool>(dictionary, "hasButtonBG");
  _messageTypeOnClick = static_cast<Message>(Extract<int64_t>(dictionary, "messageTypeOnClick"));
  _team = Extract<int32_t>(dictionary, "team");
  _messages = Extract<std::vector<std::string>>(dictionary, "messages");
}

std::string ReferenceMessage::GetMessageKey() const {
  return _messages.empty() ? "" : ServiceExtensions::RandomElement(_messages);
}

ReferenceMessages::ItemList ReferenceMessages::GetMessagesByTeam(int32_t team) const {
  ItemList messages = List();
  std::erase_if(messages, [team](const auto& message) { return message->Team() != team; });
  return messages;
}

}  // namespace vantor
