#pragma once
// The contact listener. Inside the world step it only writes down which
// colliders began to touch; the PhysicsWorld delivers the list after the step,
// when bodies may be made and destroyed again. Colliders made of several
// fixtures (a capsule) touch another collider once: a pair counts as touching
// from its first fixture contact to its last.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct ContactEvent {
  uintptr_t colliderA = 0;  // handles, as kept in the fixtures' user data
  uintptr_t colliderB = 0;
  Vec2 point;             // world units
  Vec2 relativeVelocity;  // A's velocity minus B's at the point, before the impact
  bool trigger = false;   // either fixture is a sensor
};

class ContactQueue final : public b2ContactListener {
 public:
  ContactQueue();
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Hands over the events queued since the last call.
  std::vector<ContactEvent>& take();
  // The world is going away: forget every touching pair and queued event.
  void clear();

 private:
  using Pair = std::pair<uintptr_t, uintptr_t>;
  static Pair pairOf(uintptr_t a, uintptr_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

  struct Touching {
    Pair pair;
    int contacts;  // fixture contacts of the pair
  };
  // Where the pair is in touching_, or would be.
  std::vector<Touching>::iterator place(Pair pair);
  // The count of the pair, inserted at 0 when new.
  int& countOf(Pair pair);

  std::vector<ContactEvent> queued_;
  std::vector<ContactEvent> handed_;
  // Sorted by pair; a few hundred at most, and a flat list keeps its room,
  // where a map would allocate for every pair that begins to touch.
  std::vector<Touching> touching_;
};

}  // namespace engine
