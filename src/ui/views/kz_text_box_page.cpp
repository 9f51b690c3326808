/*
 * Builds text box pages and lets callers replace parts of them through chained setters. The
 * constructor that takes an image name finds the sprite and hands over to the one that takes a
 * sprite, so both ways of building a page store and log it in one place. The setters take their
 * argument by value, move it in and replace the old content whole.
 */
#include "ui/views/kz_text_box_page.h"

#include "engine/canvas/graphics/sprite.h"
#include "foundations/tools/kz_debug.h"
#include "foundations/tools/kz_scene.h"
#include "foundations/tools/kz_texts.h"

namespace vantor {

namespace {

template <class List>
std::string TagsOf(const std::optional<List>& list) {
  // An absent list gets its own mark, as it is distinct from an empty one.
  if (!list) return "NULL";
  ValueList tags;
  for (const auto& entry : *list) tags.emplace_back(entry.tag);
  return KzToolBox::ToStringF(tags);
}

}  // namespace

KzTextBoxPage::KzTextBoxPage(std::string id, std::string title, std::string text,
                             const std::string& titleImage, ImageList images, LinkList links)
    : KzTextBoxPage(
          std::move(id), std::move(title), std::move(text),
          titleImage.empty() ? KzToolBox::GetEmptySprite() : KzToolBox::LoadSprite(titleImage),
          std::move(images), std::move(links)) {}

KzTextBoxPage::KzTextBoxPage(std::string id, std::string title, std::string text,
                             std::shared_ptr<Sprite> titleImage, ImageList images, LinkList links)
    : ID(std::move(id)),
      Title(std::move(title)),
      Text(std::move(text)),
      TitleImage(std::move(titleImage)),
      Images(std::move(images)),
      Links(std::move(links)) {
  // The parameters have been moved from by now, so the log reads the members. The title image may
  // be null.
  KzDebug::Log(DebugType::Temp, "[TBPage '{0}': {1}\n{2}\n{3}\n{4}\n{5}]", ID, Title, Text,
               TitleImage ? TitleImage->Name() : "", TagsOf(Images), TagsOf(Links));
}

KzTextBoxPage& KzTextBoxPage::SetText(std::string text) {
  Text = std::move(text);
  return *this;
}

KzTextBoxPage& KzTextBoxPage::SetImages(ImageList images) {
  // The count is taken before the move, which would leave nothing reliable to count.
  KzDebug::Log(DebugType::Temp, "Images {0}", images ? images->size() : 0);
  Images = std::move(images);
  return *this;
}

KzTextBoxPage& KzTextBoxPage::SetLinks(LinkList links) {
  Links = std::move(links);
  return *this;
}

KzTextBoxPage& KzTextBoxPage::SetSeparators(std::vector<int32_t> separators) {
  Separators = std::move(separators);
  return *this;
}

}  // namespace vantor
