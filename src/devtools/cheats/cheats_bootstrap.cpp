/*
 * Creates the cheat containers, registers them with the panel and keeps them alive while they are
 * registered. The constructor then arranges groups and windows and, last, starts listening to the
 * panel's state. From there the handler moves the banner out of the way and back. Dispose undoes
 * the listening and the registrations, and the destructor calls it too.
 */
#include "devtools/cheats/cheats_bootstrap.h"

#include "devtools/cheats/ads_cheats.h"
#include "devtools/cheats/cheat_groups.h"
#include "devtools/cheats/common_cheats.h"
#include "devtools/cheats/debug_tools_cheats.h"
#include "devtools/cheats/economy_cheats.h"
#include "devtools/cheats/gameplay_cheats.h"
#include "devtools/cheats/progress_cheats.h"
#include "devtools/panel/contracts/cheats_list_window_data.h"
#include "devtools/panel/contracts/cheats_runtime_context.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "screens/windows_service.h"

namespace vantor {

namespace {

// The steps of ten leave room to put another group between two of these without renumbering.
constexpr std::pair<const char*, int32_t> kGroupOrders[] = {
    {CheatGroups::kEconomy, 0}, {CheatGroups::kProgress, 10},   {CheatGroups::kGameplay, 20},
    {CheatGroups::kAds, 30},    {CheatGroups::kDebugTools, 40},
};

}  // namespace

CheatsBootstrap::CheatsBootstrap(CheatsRuntimeContext& context, DataService& data,
                                 AbilityService& ability, WindowsService& windows, AdsService& ads,
                                 IMediationSdk& mediation)
    : _context(context), _windows(windows) {
  Register(std::make_unique<EconomyCheats>(data, windows));
  Register(std::make_unique<ProgressCheats>(data));
  Register(std::make_unique<GameplayCheats>(ability));
  Register(std::make_unique<AdsCheats>(ads, mediation));
  Register(std::make_unique<DebugToolsCheats>(windows));
  Register(std::make_unique<CommonCheats>(data, windows));
  ArrangePanel();

  _stateChanged = context.CheatPanelStateProvider().OnCheatPanelStateChanged.Add(
      this, &CheatsBootstrap::PanelStateChangedHandler);
}

CheatsBootstrap::~CheatsBootstrap() { Dispose(); }

void CheatsBootstrap::Dispose() {
  // Dropping the subscription first keeps panel events from reaching the handler during the
  // teardown.
  _stateChanged = {};
  // The exchange leaves the member empty, so a second Dispose finds nothing to remove. The loop
  // holds the old list, so each container is still alive when the registry is told to let go of
  // it.
  for (const auto& container : std::exchange(_containers, {})) {
    _context.CheatsRegistry().RemoveCheatsContainer(*container);
  }
}

void CheatsBootstrap::Register(std::unique_ptr<ICheatsContainer> container) {
  // Moving the pointer into the list later doesn't move the container, so this reference stays
  // good.
  ICheatsContainer& cheats = *container;
  try {
    _context.CheatsRegistry().AddCheatsContainer(cheats);
  } catch (const std::exception& error) {
    // A container that fails to register is logged and destroyed on return, and the remaining ones
    // still get their turn.
    return Log::Error(Format("[Cheats] Can't register cheats container {0}: {1}",
                             TypeName(typeid(cheats)), error.what()));
  }
  _containers.push_back(std::move(container));
}

void CheatsBootstrap::ArrangePanel() {
  for (const auto& [group, order] : kGroupOrders) {
    _context.CheatGroupsOrderService().SetOrderForGroup(group, order);
  }
  _context.UITabsRegistry().Unregister("SavesPanel");
  _context.WindowsDispatcher().RegisterCheatsWindow(
      {"VelmoraQuickCheats", "Quick Cheats",
       std::vector<std::string>(QUICK_CHEAT_IDS.begin(), QUICK_CHEAT_IDS.end()), false,
       CheatPanelWindowSize(520, 380)});
}

// A locked banner is neither hidden nor shown, hence the order in both cases.
void CheatsBootstrap::PanelStateChangedHandler(CheatPanelState state) {
  // Every state other than Opened is treated as closed and gives the banner back.
  if (state == CheatPanelState::Opened) {
    _windows.HideBanner();
    _windows.SetBannerLocked(true);
  } else {
    _windows.SetBannerLocked(false);
    _windows.RequestBanner();
  }
}

}  // namespace vantor
