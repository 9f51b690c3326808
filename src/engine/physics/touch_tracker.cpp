/*
 * Finds which touches began or ended by comparing this step's list with the last one. Update turns
 * overlaps into a sorted list with one touch per key, and Report then looks up each list's keys in
 * the other. Listeners can change the scene while being told, so colliders are checked again
 * before each report.
 */
#include "engine/physics/touch_tracker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/bullet/actor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace vantor {

void TouchTracker::Update(const std::vector<PhysicsWorld::Overlap>& overlaps) {
  // The last step's list becomes the previous one, and the older list's storage is reused. Update
  // should therefore run once a step.
  std::swap(_touches, _previous);
  _touches.clear();
  for (const PhysicsWorld::Overlap& overlap : overlaps) {
    Touch touch = MakeTouch(overlap);
    // Once begun, a touch lasts through the tiny gaps of a resting contact.
    if (overlap.isTouching || Contains(_previous, touch.key)) _touches.push_back(std::move(touch));
  }

  const auto isBefore = [](const Touch& a, const Touch& b) { return a.key < b.key; };
  const auto isSame = [](const Touch& a, const Touch& b) { return a.key == b.key; };
  // Sorting serves the binary search in Contains and brings equal keys together, so two bodies
  // that meet at several parts yield a single touch.
  std::sort(_touches.begin(), _touches.end(), isBefore);
  _touches.erase(std::unique(_touches.begin(), _touches.end(), isSame), _touches.end());
}

void TouchTracker::Report() {
  for (const Touch& touch : _touches) {
    if (!Contains(_previous, touch.key)) ReportBegin(touch);
  }
  for (const Touch& touch : _previous) {
    // Only triggers report an end; a solid touch just drops out of the list.
    if (touch.isTrigger && !Contains(_touches, touch.key)) ReportEnd(touch);
  }
}

TouchTracker::Touch TouchTracker::MakeTouch(const PhysicsWorld::Overlap& overlap) {
  const auto& [a, b] = overlap.actors;
  Touch touch;
  touch.isTrigger = a->GetKind() == Actor::Kind::Trigger || b->GetKind() == Actor::Kind::Trigger;
  touch.point = overlap.point;
  touch.key = touch.isTrigger ? Key(overlap.parts[0]->serial, overlap.parts[1]->serial)
                              : Key(a->Id(), b->Id());
  // Ordering the pair makes (7, 3) and (3, 7) the same key, whichever way round the overlap
  // arrives. The sides keep the overlap's order.
  if (touch.key.first > touch.key.second) std::swap(touch.key.first, touch.key.second);

  for (int i = 0; i < 2; ++i) {
    const Ref<RigidBody>& body = overlap.actors[i]->Body();
    touch.sides[i] = {overlap.parts[i]->collider, overlap.parts[i]->serial, body,
                      body ? body->Velocity() : Vec3()};
  }
  return touch;
}

bool TouchTracker::Contains(const std::vector<Touch>& touches, Key key) {
  // A binary search for the first key not below the wanted one, correct only while the list is
  // sorted.
  const auto found = std::partition_point(touches.begin(), touches.end(),
                                          [key](const Touch& touch) { return touch.key < key; });
  return found != touches.end() && found->key == key;
}

// False once either collider has been switched off, even if it is on again.
bool TouchTracker::IsCurrent(const Touch& touch) {
  return std::all_of(std::begin(touch.sides), std::end(touch.sides), [](const Side& side) {
    return side.collider && side.collider->_serial == side.serial;
  });
}

template <class Call>
void TouchTracker::TellBothSides(const Touch& touch, Call call) {
  for (int i = 0; i < 2; ++i) {
    const Side& own = touch.sides[i];
    const Side& other = touch.sides[1 - i];
    if (!own.collider) continue;

    const Ref<Node> node = own.body ? &own.body->GetNode() : &own.collider->GetNode();
    // The node, the other collider and the component count are read anew on each turn, because the
    // listener just called may have destroyed or removed them.
    for (int k = 0; node && other.collider && k < node->ComponentCount(); ++k) {
      auto* listener = dynamic_cast<ContactListener*>(&node->ComponentAt(k));
      if (listener) Guarded([&] { call(*listener, other); });
    }
  }
}

void TouchTracker::ReportBegin(const Touch& touch) {
  if (!IsCurrent(touch)) return;
  TellBothSides(touch, [&](ContactListener& listener, const Side& other) {
    if (touch.isTrigger) return listener.HandleTriggerEnter(*other.collider);
    listener.HandleContactBegin({other.collider, other.body, other.velocity, touch.point});
  });
}

void TouchTracker::ReportEnd(const Touch& touch) {
  if (!IsCurrent(touch)) return;
  // A trigger exit caused by a layer change is dropped here, when the two layers no longer meet.
  const LayerMask met{LayerTable::Get().MeetMask(touch.sides[0].collider->Layer())};
  if (!met.Contains(touch.sides[1].collider->Layer())) return;
  TellBothSides(touch, [](ContactListener& listener, const Side& other) {
    listener.HandleTriggerExit(*other.collider);
  });
}

}  // namespace vantor
