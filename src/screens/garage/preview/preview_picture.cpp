/*
 * Gives the image the showroom camera's target texture each time the component is enabled, or
 * switches the image off when there is no showroom.
 */
#include "screens/garage/preview/preview_picture.h"

#include "engine/canvas/graphics/image.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "screens/garage/preview/unit_preview.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

VANTOR_CONTENT_TYPE(PreviewPicture);

void PreviewPicture::HandleEnable() {
  const Ref<UnitPreview>& preview = WindowPresenter::Preview;
  const Ref<Image> image = GetNode().GetComponent<Image>();
  image->SetEnabled(static_cast<bool>(preview));
  if (preview) image->SetSprite(Sprite::FromTexture(preview->GetCamera()->TargetTexture()));
}

}  // namespace vantor
