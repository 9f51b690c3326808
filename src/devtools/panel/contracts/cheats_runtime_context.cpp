/*
 * Forwards each service request to the backend it owns and keeps the shared instance in step with
 * the external commands bridge. Dispose ends the backend and then withdraws this context from both
 * slots; the destructor calls it too.
 */
#include "devtools/panel/contracts/cheats_runtime_context.h"

#include "devtools/panel/contracts/guards.h"

namespace vantor {

CheatsRuntimeContext::CheatsRuntimeContext(std::unique_ptr<ICheatsRuntimeContextBackend> backend)
    : _backend(ClassExtensions::ThrowIfNull(std::move(backend), "backend")) {}

void CheatsRuntimeContext::SetInstance(const Ref<CheatsRuntimeContext>& context) {
  _instance = context;
  // The bridge is a member of the context and dies with it, so its slot must not outlast the
  // instance.
  if (!context) return CheatExternalCommandsBridge::ResetInstance();
  CheatExternalCommandsBridge::SetInstance(&context->_externalCommandsBridge);
}

ICheatsRegistry& CheatsRuntimeContext::CheatsRegistry() { return _backend->CheatsRegistry(); }

ICheatPanelTabsRegistry& CheatsRuntimeContext::UITabsRegistry() {
  return _backend->UITabsRegistry();
}

ICheatPanelStateProvider& CheatsRuntimeContext::CheatPanelStateProvider() {
  return _backend->CheatPanelStateProvider();
}

ICheatGroupsOrderService& CheatsRuntimeContext::CheatGroupsOrderService() {
  return _backend->CheatGroupsOrderService();
}

ICheatPanelWindowsDispatcher& CheatsRuntimeContext::WindowsDispatcher() {
  return _backend->WindowsDispatcher();
}

void CheatsRuntimeContext::Dispose() {
  // The flag is set before the work, so a second call, such as the destructor's, does nothing.
  if (std::exchange(_disposed, true)) return;

  _backend->Dispose();
  // If another context has since become the instance, it stays in place.
  if (_instance == this) SetInstance(nullptr);
}

}  // namespace vantor
