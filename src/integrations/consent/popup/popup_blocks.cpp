#include "integrations/consent/popup/popup_blocks.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "integrations/consent/text/unicode_to_kruti.h"

namespace vantor {

VANTOR_CONTENT_TYPE(HeaderBlockController);
VANTOR_CONTENT_TYPE(HindiBlockController);
VANTOR_CONTENT_TYPE(hindiGlyph);

void HeaderBlockController::Setup(const std::shared_ptr<Sprite>& logo,
                                  const std::shared_ptr<Sprite>& topImage) {
  const bool isBig = logo && !topImage;
  const bool isSmall = logo && topImage;
  _bigLogoImage->SetSprite(logo);
  _smallLogoImage->SetSprite(logo);
  _topImage->SetSprite(topImage);

  _headerContainer->SetActive(isBig || isSmall);
  _bigCompanyLogo->SetActive(isBig);
  _smallCompanyLogo->SetActive(isSmall);
  _smallLogoExtraSpace->SetActive(isSmall);
  _smallLogoTopImage->SetActive(isSmall);
}

void HeaderBlockController::Describe(Fields& fields) {
  fields("smallLogoImage", _smallLogoImage);
  fields("bigLogoImage", _bigLogoImage);
  fields("topImage", _topImage);
  fields("headerContainer", _headerContainer);
  fields("bigCompanyLogo", _bigCompanyLogo);
  fields("smallCompanyLogo", _smallCompanyLogo);
  fields("smallLogoExtraSpace", _smallLogoExtraSpace);
  fields("smallLogoTopImage", _smallLogoTopImage);
}

void HindiBlockController::SetCompanyName(const std::string& companyName) {
  constexpr size_t kLongName = 12;
  const bool isLong = CharacterCount(companyName) >= kLongName;
  _shortCompanyNameBlock->SetActive(!isLong);
  _longCompanyNameBlock->SetActive(isLong);
  (isLong ? _longCompanyNameTextView : _shortCompanyNameTextView)->SetText(companyName);
}

void HindiBlockController::Describe(Fields& fields) {
  fields("shortCompanyNameBlock", _shortCompanyNameBlock);
  fields("longCompanyNameBlock", _longCompanyNameBlock);
  fields("shortCompanyNameTextView", _shortCompanyNameTextView);
  fields("longCompanyNameTextView", _longCompanyNameTextView);
}

void hindiGlyph::HandleStart() {
  const auto label = GetNode().GetComponent<Label>();
  label->SetText(UnicodeToKruti::Convert(label->Text()));
}

}  // namespace vantor
