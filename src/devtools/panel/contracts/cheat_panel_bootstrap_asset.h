#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class CheatIconsCatalog;
class Node;

enum class OpenPanelButtonStartPosition : uint8_t { Top, Bottom, Left, Right };
VANTOR_ENUM(OpenPanelButtonStartPosition, Top, Bottom, Left, Right);

// The look of the floating button that opens the panel where there is no keyboard.
struct CheatPanelButtonSettings : Asset {
  void Describe(Fields& fields) override;

  OpenPanelButtonStartPosition OpenButtonStartPosition = OpenPanelButtonStartPosition::Left;
  Color ButtonColor = kBlack;
  Color ButtonBorderColor = kWhite;
  Color DragIndicatorColor = kWhite;
  // How far the grip reaches from the button's middle towards its ends, from 0 to 1.
  float DragIndicatorOffset = 0.7f;
};

// Colours of the panel, by Dear ImGui's names for them: "WindowBg", "Button" and so on.
struct CheatStyleSheet : Asset {
  void Describe(Fields& fields) override;

  std::map<std::string, Color> Colors;
};

// What the cheat panel is made from.
class CheatPanelBootstrapAsset : public Asset {
 public:
  using StyleSheets = std::vector<std::shared_ptr<CheatStyleSheet>>;

  static constexpr char RESOURCES_PATH[] = "ZelkorCheatPanel/CheatPanelBootstrap";
  static constexpr char ASSET_NAME[] = "CheatPanelBootstrap";

  const Ref<Node>& PanelTemplate() const { return _panelTemplate; }
  const std::string& RootName() const { return _rootName; }
  bool AutoCreate() const { return _autoCreate; }
  const std::shared_ptr<CheatIconsCatalog>& IconsCatalog() const { return _iconsCatalog; }
  const std::shared_ptr<CheatPanelButtonSettings>& ButtonSettings() const {
    return _buttonSettings;
  }
  const StyleSheets& CustomStyleSheets() const { return _customStyleSheets; }

  // Leaves out missing and repeated style sheets.
  void Configure(const Ref<Node>& panelTemplate, std::string rootName, bool autoCreate,
                 std::shared_ptr<CheatIconsCatalog> iconsCatalog,
                 std::shared_ptr<CheatPanelButtonSettings> buttonSettings,
                 const StyleSheets& styleSheets = {});

  void Describe(Fields& fields) override;

 private:
  Ref<Node> _panelTemplate;
  std::string _rootName;
  bool _autoCreate = true;
  std::shared_ptr<CheatIconsCatalog> _iconsCatalog;
  std::shared_ptr<CheatPanelButtonSettings> _buttonSettings;
  StyleSheets _customStyleSheets;
};

}  // namespace vantor
