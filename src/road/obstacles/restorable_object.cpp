/*
 * Copies a view's pose at construction and writes it back on each restart or revive.
 */
#include "road/obstacles/restorable_object.h"

#include "engine/scene/node.h"
#include "foundations/extensions/service_extensions.h"
#include "services/game_loop_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(RestorableObject);

// Despite the name this is the pose right now; the one to go back to is kept in the presenter.
Vec3 RestorableObject::DefaultPosition() const { return GetNode().Position(); }

void RestorableObject::SetDefaultPosition(Vec3 position) { GetNode().SetPosition(position); }

Quat RestorableObject::DefaultRotation() const { return GetNode().Rotation(); }

void RestorableObject::SetDefaultRotation(Quat rotation) { GetNode().SetRotation(rotation); }

// The view is checked before its pose is read, because _restorableObject is declared first.
RestorableObjectPresenter::RestorableObjectPresenter(GameLoopService& gameLoopService,
                                                     const Ref<IRestorable>& view)
    : _restorableObject(ThrowIfNull(view)),
      _cachedPosition(view->DefaultPosition()),
      _cachedRotation(view->DefaultRotation()) {
  // Restore is virtual, so a derived presenter's override runs through these same two
  // subscriptions.
  _subscriptions += gameLoopService.OnRestarted.Add(this, &RestorableObjectPresenter::Restore);
  _subscriptions += gameLoopService.OnRevived.Add(this, &RestorableObjectPresenter::Restore);
}

void RestorableObjectPresenter::Restore() {
  _restorableObject->SetDefaultPosition(_cachedPosition);
  _restorableObject->SetDefaultRotation(_cachedRotation);
}

}  // namespace vantor
