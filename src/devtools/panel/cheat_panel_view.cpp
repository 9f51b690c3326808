/*
 * Draws the cheat panel with Dear ImGui, from scratch on each GUI callback. Construct subscribes
 * Draw, which handles the key, applies the style, shows either the panel or the button that opens
 * it, and then adds the open list windows. Cheats and open states belong to CheatPanel and are
 * asked for again in each draw. The view itself remembers the search text and the open button's
 * place and drag.
 */
#include "devtools/panel/cheat_panel_view.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "devtools/gui/immediate_gui.h"
#include "devtools/panel/cheat_panel.h"
#include "devtools/panel/contracts/cheat_icons_catalog.h"
#include "devtools/panel/contracts/cheat_panel_bootstrap_asset.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace vantor {

VANTOR_CONTENT_TYPE(CheatPanelView);

namespace {

constexpr float kRounding = 6;
const ImVec2 kFramePadding{8, 6};
constexpr float kRunButtonWidth = 230;

ImVec2 ToImGui(Vec2 vector) { return {vector.x, vector.y}; }

ImColor ToImGui(Color color) { return {color.r, color.g, color.b, color.a}; }

// The panel's look, for as long as it lives.
class StyleScope {
 public:
  explicit StyleScope(const CheatPanelBootstrapAsset::StyleSheets& sheets)
      : _before(ImGui::GetStyle()) {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = style.FrameRounding = style.PopupRounding = kRounding;
    style.FramePadding = kFramePadding;
    for (const auto& sheet : sheets) {
      for (ImGuiCol slot = 0; slot < ImGuiCol_COUNT; ++slot) {
        // Sheets name colours as ImGui does, such as "Button". A later sheet wins over an earlier
        // one, and a slot that no sheet names keeps its colour.
        const auto found = sheet->Colors.find(ImGui::GetStyleColorName(slot));
        if (found != sheet->Colors.end()) style.Colors[slot] = ToImGui(found->second);
      }
    }
  }

  // Restores the whole style at once, so the panel's look doesn't reach other windows of the same
  // ImGui context.
  ~StyleScope() { ImGui::GetStyle() = _before; }

 private:
  ImGuiStyle _before;
};

// Gives fractions of the free room, not pixels: Left is {0, 0.5}, the middle of the left edge, and
// Bottom is {0.5, 1}.
Vec2 StartPlace(OpenPanelButtonStartPosition position) {
  using enum OpenPanelButtonStartPosition;
  if (position == Top || position == Bottom) return {0.5f, position == Top ? 0 : 1};
  return {position == Left ? 0 : 1, 0.5f};
}

void PaintOpenButton(const CheatPanelButtonSettings& settings, Vec2 corner, Vec2 size) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 min = ToImGui(corner);
  const ImVec2 max = ToImGui(corner + size);
  list.AddRectFilled(min, max, ToImGui(settings.ButtonColor), kRounding);
  list.AddRect(min, max, ToImGui(settings.ButtonBorderColor), kRounding);

  const Vec2 middle = corner + size / 2.0f - 0.5f;
  const Vec2 length = size.x > size.y ? Vec2(size.x, 0) : Vec2(0, size.y);
  // The line follows the longer side. For a button of 20 by 100 and an offset of 0.5 it reaches 25
  // each way from the middle, 50 in all.
  const Vec2 reach = length * settings.DragIndicatorOffset / 2.0f;
  list.AddLine(ToImGui(middle - reach), ToImGui(middle + reach),
               ToImGui(settings.DragIndicatorColor), 2);
}

// Begins a window that is centred across the picture at first and never wider than it.
bool BeginWindow(const std::string& title, bool& isOpen, float top, Vec2 size) {
  const Vec2 screen = Screen::Current().Size();
  // The pivot puts the middle of the window's top edge at this point. The condition applies place
  // and size whenever the window reappears, and leaves it to the user to move and resize in
  // between.
  ImGui::SetNextWindowPos({screen.x / 2, top}, ImGuiCond_Appearing, {0.5f, 0});
  ImGui::SetNextWindowSize(ToImGui(glm::min(size, screen)), ImGuiCond_Appearing);
  // ImGui needs an End for every Begin, even when this returns false, so callers put End outside
  // their condition.
  return ImGui::Begin(title.c_str(), &isOpen);
}

void DrawEnumField(const std::string& label, Value& value) {
  const auto chosen = value.As<EnumValue>();
  // EndCombo may be called only when the combo is open, hence the early return.
  if (!ImGui::BeginCombo(label.c_str(), chosen.table->NameOf(chosen.number).c_str())) return;

  for (const EnumTable::Member& member : chosen.table->Members()) {
    if (ImGui::Selectable(std::string(member.name).c_str(), member.value == chosen.number)) {
      value = EnumValue{chosen.table, member.value};
    }
  }
  ImGui::EndCombo();
}

void DrawArgument(CheatArgument& argument) {
  const char* label = argument.name.c_str();
  ImGui::SameLine();
  // A negative width stops the field that far from the right edge, which leaves room for the label
  // ImGui draws after it. A label 60 wide gives -68.
  ImGui::SetNextItemWidth(-ImGui::CalcTextSize(label).x - kFramePadding.x);

  // The fields edit a copy and write it back when it changes. A value of any other type gets no
  // field.
  if (argument.value.Is<EnumValue>()) {
    DrawEnumField(argument.name, argument.value);
  } else if (auto flag = argument.value.Try<bool>()) {
    if (ImGui::Checkbox(label, &*flag)) argument.value = *flag;
  } else if (auto number = argument.value.Try<int32_t>()) {
    if (ImGui::InputInt(label, &*number)) argument.value = *number;
  }
}

Value ArgumentOf(const CheatDescriptor& cheat) {
  return cheat.argument ? cheat.argument->value : Value();
}

// A switch, or a button with the argument's field beside it.
void DrawControls(CheatDescriptor& cheat) {
  const char* name = cheat.cheat.Name.c_str();
  if (cheat.isOn) {
    bool isOn = cheat.isOn();
    // The checkbox changes only a local copy. The next draw asks the cheat again, so the box shows
    // the state the cheat really has.
    if (ImGui::Checkbox(name, &isOn)) Guarded([&] { cheat.run(isOn); });
    return;
  }
  // The button comes before the field, so the cheat runs with the argument as the previous draw
  // left it.
  if (ImGui::Button(name, {kRunButtonWidth, 0})) Guarded([&] { cheat.run(ArgumentOf(cheat)); });
  if (cheat.argument) DrawArgument(*cheat.argument);
}

}  // namespace

void CheatPanelView::Construct(const Ref<CheatPanel>& panel,
                               std::shared_ptr<CheatPanelBootstrapAsset> bootstrap) {
  _panel = panel;
  _bootstrap = std::move(bootstrap);
  // Subscribed last, because Draw uses the panel and the asset set above.
  _drawing = ImmediateGui::Instance().OnGui.Add(this, &CheatPanelView::Draw);
}

void CheatPanelView::Describe(Fields& fields) {
  fields("openKey", _openKey);
  fields("size", _size);
  fields("top", _top);
  fields("buttonSize", _buttonSize);
}

void CheatPanelView::Draw() {
  if (!_panel) return;
  // Handled before the choice below, so the key takes effect in the same draw.
  if (Input::Current().WasRawKeyPressed(_openKey)) _panel->SetOpen(!_panel->IsOpen());

  const StyleScope style(_bootstrap->CustomStyleSheets());
  _panel->IsOpen() ? DrawPanel() : DrawOpenButton();
  DrawListWindows();
}

void CheatPanelView::DrawOpenButton() {
  const auto& settings = _bootstrap->ButtonSettings();
  if (!settings) return;

  const Vec2 start = StartPlace(settings->OpenButtonStartPosition);
  // The configured size is meant for a side edge. At the top or bottom its sides are swapped, so
  // 20 by 80 becomes 80 by 20.
  const Vec2 size = start.y == 0.5f ? _buttonSize : Vec2(_buttonSize.y, _buttonSize.x);
  // How far the corner can travel: 780 for a button 20 wide on a screen of 800, so the fraction 1
  // ends exactly at the edge. The minimum of 1 keeps the division below from dividing by zero.
  const Vec2 room = glm::max(Screen::Current().Size() - size, 1.0f);
  const Vec2 corner = glm::floor(_buttonPlace.value_or(start) * room);

  ImGui::SetNextWindowPos(ToImGui(corner));
  ImGui::SetNextWindowSize(ToImGui(size));
  // ImGui's minimum size, padding and border would otherwise make the window larger than the
  // button or shift it. The three are popped right after Begin, so they affect this window alone.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2());
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2());
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("OpenCheats", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoFocusOnAppearing);
  ImGui::PopStyleVar(3);

  // ImGui reports a click when the mouse is released, even after a drag. The flag still holds the
  // previous draw's state here, so it must be tested before it is updated.
  if (ImGui::InvisibleButton("Open", ToImGui(size)) && !_isButtonDragged) _panel->SetOpen(true);
  _isButtonDragged = ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left);
  if (_isButtonDragged) {
    const ImVec2 pointer = ImGui::GetMousePos();
    // Centres the button under the pointer and stores a fraction, which stays on screen when the
    // screen size changes. A pointer at 400 with the sizes above gives (400 - 10) / 780 = 0.5.
    _buttonPlace = glm::clamp((Vec2(pointer.x, pointer.y) - size / 2.0f) / room, 0.0f, 1.0f);
  }
  PaintOpenButton(*settings, corner, size);
  ImGui::End();
}

void CheatPanelView::DrawPanel() {
  bool isOpen = true;
  if (BeginWindow("Cheats", isOpen, _top, _size)) {
    for (CheatPanel::ListWindow& window : _panel->Windows()) {
      if (ImGui::Button(window.data.Title.c_str())) window.isOpen = !window.isOpen;
      ImGui::SameLine();
    }
    ImGui::SetNextItemWidth(-1);
    ImGui::InputTextWithHint("##Search", "Search", &_search);

    if (_search.empty()) {
      DrawTabs();
    } else {
      for (CheatDescriptor* cheat : _panel->Search(_search)) DrawCheat(*cheat);
    }
  }
  ImGui::End();
  // ImGui clears the flag when the window's close button is pressed.
  _panel->SetOpen(isOpen);
}

void CheatPanelView::DrawTabs() {
  if (!ImGui::BeginTabBar("Groups")) return;

  for (const std::string& group : _panel->Tabs()) {
    // True only for the chosen tab, so cheats are gathered for that group alone.
    if (!ImGui::BeginTabItem(group.c_str())) continue;
    for (CheatDescriptor* cheat : _panel->CheatsOf(group)) DrawCheat(*cheat);
    ImGui::EndTabItem();
  }
  ImGui::EndTabBar();
}

// These stay when the panel closes, to be used while playing.
void CheatPanelView::DrawListWindows() {
  for (CheatPanel::ListWindow& window : _panel->Windows()) {
    if (!window.isOpen) continue;

    const CheatsListWindowData& data = window.data;
    const Vec2 size(data.Size.Width(), data.Size.Height());
    const float top = _top + ImGui::GetFrameHeight();
    // ImGui identifies the window by the part from "###" on, so a window registered again under a
    // new title keeps its place.
    if (BeginWindow(data.Title + "###" + data.Id, window.isOpen, top, size)) {
      for (const std::string& id : data.CheatIds) {
        // An id that isn't registered is passed over, so a window may list cheats that come and
        // go.
        if (CheatDescriptor* cheat = _panel->Find(id)) DrawCheat(*cheat, Detail::Brief);
      }
    }
    ImGui::End();
  }
}

void CheatPanelView::DrawCheat(CheatDescriptor& cheat, Detail detail) {
  // Keeps apart controls with the same label on different cheats, such as two arguments of one
  // name.
  ImGui::PushID(cheat.Id().c_str());

  const ImVec2 iconSize(ImGui::GetFrameHeight(), ImGui::GetFrameHeight());
  if (const auto icon = IconOf(cheat)) {
    ImGui::Image(ImmediateGui::Instance().TextureId(icon), iconSize);
  } else {
    // A blank of the icon's size keeps all the controls in one column.
    ImGui::Dummy(iconSize);
  }
  ImGui::SameLine();

  // Without the group, the lines after the first would start under the icon instead of beside it.
  ImGui::BeginGroup();
  DrawControls(cheat);
  ImGui::PushTextWrapPos();
  if (cheat.description && detail == Detail::Full) {
    // Passed as an argument because a percent sign in the description would otherwise be read as a
    // format.
    ImGui::TextDisabled("%s", cheat.description->Description.c_str());
  }
  for (const CheatInfoDescriptor* row : _panel->InfosOf(cheat)) {
    // Comes after the controls, so the row already reflects an argument edited in this draw.
    ImGui::Text("%s: %s", row->info.Name.c_str(), row->text(ArgumentOf(cheat)).c_str());
  }
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();

  ImGui::Separator();
  ImGui::PopID();
}

std::shared_ptr<Texture> CheatPanelView::IconOf(const CheatDescriptor& cheat) const {
  if (!cheat.icon) return nullptr;

  const CheatIconInfo& info = cheat.icon->CheatIconInfo;
  if (info.LoadMode == CheatIconLoadMode::FromResources) {
    return Content::Load<Texture>(info.IconKey);
  }
  std::shared_ptr<Texture> icon;
  // Without a catalogue the icon stays null, and DrawCheat leaves a blank.
  if (_bootstrap->IconsCatalog()) _bootstrap->IconsCatalog()->TryGetIcon(info.IconKey, icon);
  return icon;
}

}  // namespace vantor
