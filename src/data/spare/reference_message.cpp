#include "data/spare/reference_message.h"

#include "data/stored.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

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
  dictionary->Set("messageTypeOnClick", Stored::NumberOf(_messageTypeOnClick));
  dictionary->Set("team", _team);
  dictionary->Set("messages", Value::Box(_messages));
  return dictionary;
}

void ReferenceMessage::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceIcon::Deserialize(dictionary);
  _hasButtonIcon = Stored::Flag(dictionary, "hasButtonIcon");
  _hasMessageIcon = Stored::Flag(dictionary, "hasMessageIcon");
  _hasButtonCaption = Stored::Flag(dictionary, "hasButtonCaption");
  _hasMessageCaption = Stored::Flag(dictionary, "hasMessageCaption");
  _hasButtonBG = Stored::Flag(dictionary, "hasButtonBG");
  _messageTypeOnClick = Stored::Member<Message>(dictionary, "messageTypeOnClick");
  _team = ExtensionsBase::Extract<int32_t>(dictionary, "team");
  _messages = ExtensionsBase::Extract<std::vector<std::string>>(dictionary, "messages");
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
