/*
 * Fills a heading from its PageUnlock value, which picks both the caption's translation key and
 * the colour shared by the title and the images.
 */
#include "screens/garage/items/item_grid_vantor.h"

#include "data/cars/reference_unit_vantor.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/typed_reads.h"
#include "foundations/localization/translate.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemGridVantor);

void ItemGridVantor::Initialize(const ValueList& parameters) {
  const auto page = ExtensionMethods::Get<PageUnlock>(parameters);
  // A page named "Ads" gives the key "label_ads".
  if (_title) _title->SetText(ExtensionMethods::Translate(ToLower("label_" + EnumName(page))));
  // Without colours the heading keeps those it has, and the fallback to entry 0 below would have
  // nothing to read.
  if (_pagesColor.empty()) return;

  const auto index = static_cast<size_t>(page);
  // With three colours, page 1 takes the second, and page 5 falls back to the first.
  const Color color = _pagesColor[index < _pagesColor.size() ? index : 0];
  for (const Ref<Image>& image : _images) image->SetColor(color);
  if (_title) _title->SetColor(color);
}

void ItemGridVantor::DestroySelf() { Destroy(&GetNode()); }

void ItemGridVantor::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("title", _title);
  fields("images", _images);
  fields("pagesColor", _pagesColor);
}

}  // namespace vantor
