/*
 * Holds the settings from which the panel is put together, and names their fields for the content
 * system. Code can fill the main asset in one call to Configure, which replaces every setting at
 * once, so nothing of an earlier call remains.
 */
#include "devtools/panel/contracts/cheat_panel_bootstrap_asset.h"

#include <algorithm>

#include "devtools/panel/contracts/cheat_icons_catalog.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

void CheatPanelButtonSettings::Describe(Fields& fields) {
  fields("OpenButtonStartPosition", OpenButtonStartPosition);
  fields("ButtonColor", ButtonColor);
  fields("ButtonBorderColor", ButtonBorderColor);
  fields("DragIndicatorColor", DragIndicatorColor);
  fields("DragIndicatorOffset", DragIndicatorOffset);
}

void CheatStyleSheet::Describe(Fields& fields) { fields("Colors", Colors); }

void CheatPanelBootstrapAsset::Configure(const Ref<Node>& panelTemplate, std::string rootName,
                                         bool autoCreate,
                                         std::shared_ptr<CheatIconsCatalog> iconsCatalog,
                                         std::shared_ptr<CheatPanelButtonSettings> buttonSettings,
                                         const StyleSheets& styleSheets) {
  _panelTemplate = panelTemplate;
  _rootName = std::move(rootName);
  _autoCreate = autoCreate;
  _iconsCatalog = std::move(iconsCatalog);
  _buttonSettings = std::move(buttonSettings);

  // The list is gathered apart and moved in at the end, so a caller may even pass this asset's own
  // CustomStyleSheets(). Sheets are compared by pointer: {A, null, B, A} becomes {A, B} in that
  // order, while two separate sheets with equal colours both stay.
  StyleSheets distinct;
  for (const auto& sheet : styleSheets) {
    if (sheet && std::ranges::count(distinct, sheet) == 0) distinct.push_back(sheet);
  }
  _customStyleSheets = std::move(distinct);
}

void CheatPanelBootstrapAsset::Describe(Fields& fields) {
  fields("panelTemplate", _panelTemplate);
  fields("rootName", _rootName);
  fields("autoCreate", _autoCreate);
  fields("iconsCatalog", _iconsCatalog);
  fields("buttonSettings", _buttonSettings);
  fields("customStyleSheets", _customStyleSheets);
}

}  // namespace vantor
