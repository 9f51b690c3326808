/*
 * Builds the developer tools where cheats are supported, and otherwise gives null. The factory
 * hands the event container to ComponentBase, instantiates the console under the scene, then
 * constructs the object, whose context is made before the bootstrap that takes it. The constructor
 * also publishes the context and the mediation SDK through static slots.
 */
#include "app/cheat_tools.h"

#include "devtools/page/window_development_presenter.h"
#include "devtools/panel/cheat_panel.h"
#include "devtools/panel/contracts/cheat_panel_bootstrap_asset.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "foundations/statics/component_base.h"
#include "foundations/statics/events_container_service.h"
#include "foundations/types/cheat_config.h"
#include "integrations/integrations.h"
#include "sdk/ads/mediation_sdk.h"

namespace vantor {

std::unique_ptr<CheatTools> CheatTools::CreateIfSupported(
    const Ref<Node>& scene, EventsContainerService& events, DataService& data,
    AbilityService& ability, WindowsService& windows, Integrations& integrations) {
  if (!CheatConfig::AreCheatsSupported()) return nullptr;

  // Filled before the template is instantiated, so the slot is already set when the console's
  // components come up.
  ComponentBase::SetEventsContainerService(&events);
  Instantiate(Content::LoadTemplate("Scene/Console"), {.parent = scene});
  return std::unique_ptr<CheatTools>(new CheatTools(data, ability, windows, integrations));
}

CheatTools::CheatTools(DataService& data, AbilityService& ability, WindowsService& windows,
                       Integrations& integrations)
    : _context(std::make_unique<CheatPanel>(
          Content::Load<CheatPanelBootstrapAsset>(CheatPanelBootstrapAsset::RESOURCES_PATH))),
      _bootstrap(_context, data, ability, windows, integrations.Ads(),
                 integrations.Sdk().mediation) {
  // The slot keeps the address of a member, so this object must stay where it was built.
  CheatsRuntimeContext::SetInstance(&_context);
  WindowDevelopmentPresenter::Mediation = &integrations.Sdk().mediation;
}

}  // namespace vantor
