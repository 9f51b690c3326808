#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vantor {

class Label;

// A label and the key of its text.
struct LocalizationLabel {
  void Localize() const;
  void Describe(Fields& fields);

  std::string key;
  Ref<Label> text;
};

// The same, but that a missing label is logged rather than thrown.
struct LocalizationLabelRichText : LocalizationLabel {
  void Localize() const;
};

// Translates its labels when it starts; before there is a service they show their keys.
class Localizator : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void HandleStart() override;

  std::vector<LocalizationLabel> _labels;
};

// Translates its labels once it has started and there is a localization service.
class LocalizatorRichText : public Component {
 public:
  const std::string& Description() const { return _description; }

  void Translate() const;

  void Describe(Fields& fields) override;

 private:
  void HandleStart() override;
  void HandleDestroy() override { _tasks.CancelAll(); }
  Task<> WaitForLocalizerAndTranslate();

  std::vector<LocalizationLabelRichText> _labels;
  std::string _description;
  std::vector<Ref<Label>> _tranlated;

  // Not a routine, since the wait must outlast a window's being hidden.
  TaskScope _tasks;
};

}  // namespace vantor
