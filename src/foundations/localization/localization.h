#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundations/localization/localized_item.h"

namespace vantor {

// The scene's translation table: its own items, and over them the texts of the files in its folder.
// Each file is named by a language code and maps keys to texts.
class Localization : public Component {
 public:
  // Reads the folder on first use.
  std::vector<LocalizedItem>& Items();

  void Describe(Fields& fields) override;

  // One key's text in a language, read from the folder's files with no scene, for what is said
  // before the game can start: English where the language has none, the key where English has
  // none either.
  static std::string ReadText(Language language, const std::string& key,
                              std::string_view folder = "Localization");

 private:
  void ReadFolder();

  std::vector<LocalizedItem> _items;
  std::string _folder = "Localization";
  bool _isFolderRead = false;
};

}  // namespace vantor
