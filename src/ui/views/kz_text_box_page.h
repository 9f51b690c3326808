#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vantor {

class Sprite;

// Where a picture stands in a page.
struct KzTextBoxImage {
  std::string tag;
  Vec2 position;
};

// The part of a page that a link covers.
struct KzTextBoxLink {
  std::string tag;
  Vec2 position;
  Vec2 size;
};

// One instruction inside a text box's text.
struct KzTextBoxCommand {
  bool HasImage() const { return !image.empty(); }
  bool HasLink() const { return !link.empty(); }
  const std::string& Link() const { return HasLink() ? link : text; }

  int32_t index = 0;
  std::string image;
  std::string text;
  std::string link;
  int32_t pos = 0;
};

// One page of a paged text box.
struct KzTextBoxPage {
  using ImageList = std::optional<std::vector<KzTextBoxImage>>;
  using LinkList = std::optional<std::vector<KzTextBoxLink>>;

  // The title image is one of the element icons, or the empty sprite when it has no name.
  KzTextBoxPage(std::string id, std::string title, std::string text, const std::string& titleImage,
                ImageList images, LinkList links);
  KzTextBoxPage(std::string id, std::string title, std::string text,
                std::shared_ptr<Sprite> titleImage, ImageList images, LinkList links);

  KzTextBoxPage& SetText(std::string text);
  KzTextBoxPage& SetImages(ImageList images);
  KzTextBoxPage& SetLinks(LinkList links);
  KzTextBoxPage& SetSeparators(std::vector<int32_t> separators);

  std::string ID;
  std::string Title;
  std::string Text;
  std::shared_ptr<Sprite> TitleImage;
  ImageList Images;
  LinkList Links;
  std::vector<int32_t> Separators;
};

}  // namespace vantor
