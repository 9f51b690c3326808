#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace vantor {

class Image;
class Label;
class Sprite;

// The top of the popup: a big logo, a small one beside a picture, or nothing.
class HeaderBlockController : public Component {
 public:
  void Setup(const std::shared_ptr<Sprite>& logo, const std::shared_ptr<Sprite>& topImage);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> _smallLogoImage;
  Ref<Image> _bigLogoImage;
  Ref<Image> _topImage;
  Ref<Node> _headerContainer;
  Ref<Node> _bigCompanyLogo;
  Ref<Node> _smallCompanyLogo;
  Ref<Node> _smallLogoExtraSpace;
  Ref<Node> _smallLogoTopImage;
};

// Takes the description's place in Hindi, whose font has no Latin letters for the company's name.
class HindiBlockController : public Component {
 public:
  void SetCompanyName(const std::string& companyName);

  void Describe(Fields& fields) override;

 private:
  Ref<Node> _shortCompanyNameBlock;
  Ref<Node> _longCompanyNameBlock;
  Ref<Label> _shortCompanyNameTextView;
  Ref<Label> _longCompanyNameTextView;
};

// Converts the text of the label on its node for the Hindi font.
class hindiGlyph : public Component {
 protected:
  void HandleStart() override;
};

}  // namespace vantor
