/*
 * Binds the fields of the window and page settings to the names used for them in content, and
 * registers two of the types with the content system.
 */
#include "ui/windows/windows_config.h"

#include "engine/content/content.h"
#include "ui/windows/window.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowsConfig);
VANTOR_CONTENT_TYPE(PageEnabler);

void WindowSettings::Describe(Fields& fields) {
  // Not registered above: it is reached as an element of WindowsConfig's list.
  fields("Window", Window);
  fields("Pages", Pages);
}

void WindowsConfig::Describe(Fields& fields) { fields("Windows", Windows); }

void PageRelationship::Describe(Fields& fields) {
  fields("CurrentPage", CurrentPage);
  fields("PreviousPage", PreviousPage);
  fields("IsBattleRelation", _isBattleRelation);
}

void PageEnabler::Describe(Fields& fields) {
  fields("pages", _pages);
  fields("inverse", _inverse);
  fields("hideOnStart", _hideOnStart);
}

}  // namespace vantor
