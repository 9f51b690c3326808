/*
 * Runs a Dear ImGui context as a component, carrying input in and triangles out. HandleWake
 * creates the context and the font texture, then registers with Input and RenderSystem. On each
 * late update the screen size, time, pointer and keys are fed in, and OnGui is raised between
 * NewFrame and Render; Paint later turns the finished draw data into batches. A texture used in a
 * draw command must have gone through TextureId, because Paint looks it up in the same map.
 */
#include "devtools/gui/immediate_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text/font.h"
#include "engine/canvas/text/font_library.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/batch_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

constexpr float kFontPixels = 19;
// ImGui insists that time moves.
constexpr float kShortestFrame = 1e-4f;

// Return, Tab and the upright arrows are left to the console, whose field must keep its focus.
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},      {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
};

// The picture's y points up and ImGui's down.
template <class To, class From>
To Flipped(From point) {
  // On a picture 1080 high, y = 100 becomes 980 and 980 becomes 100, so the same function serves
  // both directions.
  return To(point.x, Screen::Current().Size().y - point.y);
}

Vertex2D ToVertex(const ImDrawVert& vertex) {
  // The colour is copied bit for bit, so Pixel must match the layout of ImGui's packed 32-bit
  // colour.
  return {Flipped<Vec2>(vertex.pos), {vertex.uv.x, vertex.uv.y}, std::bit_cast<Pixel>(vertex.col)};
}

// Hands over only the stretch of the list's vertices that the command uses.
void AddCommand(const ImDrawList& list, const ImDrawCmd& command,
                const std::shared_ptr<Texture>& texture, Batch2D& batch) {
  const ImDrawIdx* firstIndex = list.IdxBuffer.Data + command.IdxOffset;
  std::vector<uint16_t> indices(firstIndex, firstIndex + command.ElemCount);
  // Needs at least one index, which Paint ensures by skipping empty commands. Indices 40, 41, 42,
  // 40, 42, 43 become 0, 1, 2, 0, 2, 3, and only vertices 40 to 43 are sent.
  const auto [first, last] = std::ranges::minmax(indices);
  for (uint16_t& index : indices) index -= first;

  std::vector<Vertex2D> vertices;
  for (int i = first; i <= last; ++i) vertices.push_back(ToVertex(list.VtxBuffer[i]));

  const ImRect clip(command.ClipRect);
  // ImGui's bottom left corner becomes, once flipped, the one with the smallest x and y, from
  // which the width and height extend.
  batch.SetClip(Rect{Flipped<Vec2>(clip.GetBL()), {clip.GetWidth(), clip.GetHeight()}});
  batch.AddTriangles(texture, vertices, indices);
}

}  // namespace

ImmediateGui& ImmediateGui::Instance() {
  if (!_instance) _instance = Node::Create("ImmediateGui")->AddComponent<ImmediateGui>();
  return *_instance;
}

void* ImmediateGui::TextureId(const std::shared_ptr<Texture>& texture) {
  // A texture already known keeps its entry. The shared pointer in the map keeps the address from
  // being reused by another texture while it serves as an ID.
  return _textures.try_emplace(texture.get(), texture).first->first;
}

bool ImmediateGui::Covers(Vec2 position) const {
  // The press that dismisses a drop-down list may land anywhere.
  if (!_context->OpenPopupStack.empty()) return true;

  return std::ranges::any_of(_context->Windows, [&](const ImGuiWindow* window) {
    // ImGui keeps windows in its list after they stop being drawn, so only active ones count.
    const bool takesInput = window->Active && !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
    return takesInput && window->OuterRectClipped.Contains(Flipped<ImVec2>(position));
  });
}

void ImmediateGui::HandleWake() {
  _context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Stops ImGui from saving window positions to a file.
  io.IniFilename = nullptr;
  io.ConfigWindowsMoveFromTitleBarOnly = true;
  // The engine's key code becomes the slot in KeysDown, so each of these codes must be a valid
  // index there.
  for (const auto& [imGuiKey, key] : kEditingKeys) io.KeyMap[imGuiKey] = static_cast<int>(key);
  // The atlas has to be built before the first NewFrame.
  LoadFont();

  Input::Current().SetOverlay(this);
  _drawing = RenderSystem::Current().OnDrawOverlay.Add(this, &ImmediateGui::Paint);
}

void ImmediateGui::HandleDestroy() {
  // Painting and the overlay are detached before the context goes, since Paint and Covers depend
  // on it.
  _drawing = {};
  Input::Current().SetOverlay(nullptr);
  ImGui::DestroyContext(_context);
}

void ImmediateGui::HandleLateUpdate() {
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 size = Screen::Current().Size();
  io.DisplaySize = {size.x, size.y};
  // Unscaled time keeps the GUI moving while game time is slowed or stopped.
  io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
  FeedPointer();
  FeedKeys();

  // Cleared before OnGui so that a claim lasts one frame: listeners renew it with TakeKeys, and an
  // active text field adds its own after Render.
  _takesKeys = false;
  ImGui::NewFrame();
  Guarded([this] { OnGui.Raise(); });
  // An exception leaves windows open, which ImGui would answer by ending the program.
  ImGui::ErrorCheckEndFrameRecover(nullptr);
  ImGui::Render();
  _takesKeys |= io.WantTextInput;
}

void ImmediateGui::LoadFont() {
  const auto font = Content::Load<Font>("Fonts/Developer");
  // The face is chosen for a Cyrillic letter, to suit the Cyrillic glyph range loaded below.
  const FontFace* face = CanvasSystem::Current().Fonts().Choose(Require(font), U'Я').face;

  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.AddFontFromFileTTF(face->File().c_str(), kFontPixels, nullptr,
                           atlas.GetGlyphRangesCyrillic());
  uint8_t* coverage = nullptr;
  glm::ivec2 size;
  // Gives one byte per pixel. The atlas owns the buffer, so it is not freed here.
  atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);

  const auto texture = std::make_shared<Texture>(size);
  texture->UpdateCoverage({0, 0}, size, {coverage, static_cast<size_t>(size.x * size.y)});
  atlas.SetTexID(TextureId(texture));
}

void ImmediateGui::FeedPointer() const {
  const Input& input = Input::Current();
  ImGuiIO& io = ImGui::GetIO();
  io.MouseWheel = input.OverlayWheel();

  const std::vector<Pointer>& pointers = input.OverlayPointers();
  // Only the first pointer acts as the left button; further touches are ignored. With no pointer,
  // the mouse position still lets windows react to hovering.
  io.MouseDown[0] = !pointers.empty() && pointers.front().isDown;
  io.MousePos =
      Flipped<ImVec2>(pointers.empty() ? input.MousePosition() : pointers.front().position);

  // A press on the game takes the keyboard back from a number field.
  if (std::ranges::any_of(input.CanvasPointers(), &Pointer::wasPressed)) ImGui::ClearActiveID();
}

void ImmediateGui::FeedKeys() const {
  const Input& input = Input::Current();
  ImGuiIO& io = ImGui::GetIO();
  for (const auto& [imGuiKey, key] : kEditingKeys) {
    const int slot = io.KeyMap[imGuiKey];
    const bool wasPressed = input.WasRawKeyPressed(key);
    // A key pressed and released within one frame still counts as down. The duration of -1 set
    // below makes NewFrame take it as a new press.
    io.KeysDown[slot] = wasPressed || input.IsRawKeyDown(key);
    // Presses in two frames running would otherwise pass for one.
    if (wasPressed) io.KeysDownDuration[slot] = -1;
  }
  io.AddInputCharactersUTF8(input.TypedText().c_str());
}

void ImmediateGui::Paint(Batch2D& batch) const {
  const ImDrawData* data = ImGui::GetDrawData();
  // There is no draw data until Render has run for the first time.
  if (!data) return;

  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      if (command.ElemCount > 0) AddCommand(*list, command, _textures.at(command.TextureId), batch);
    }
  }
  // Lifts the last command's clip, so that it does not cut what is drawn into the batch
  // afterwards.
  batch.SetClip(std::nullopt);
}

}  // namespace vantor
