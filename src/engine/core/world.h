#pragma once
// The world of a run: every object of the current scene and of the kept-alive
// ones, the lookups, the lifecycle, time, the random source, the clock, the
// log, the profile store and the engine modules.
//
// Frame order (frame()): input -> Start of components that have not started ->
// physics steps (FixedUpdate, world step, contact hooks) -> Update -> timed
// sequences -> LateUpdate -> destruction queue -> scene change -> profile
// commit -> drawing.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/collision.h"
#include "engine/core/log.h"
#include "engine/core/module.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene_source.h"
#include "engine/core/store.h"
#include "engine/core/string_hash.h"
#include "engine/core/time.h"
#include "engine/core/value.h"

namespace engine {

class World {
 public:
  World(Store& store, Clock& clock, Log& log, uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Services.
  Store& store() { return store_; }
  Clock& clock() { return clock_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  GameTime& time() { return time_; }
  float deltaTime() const { return time_.deltaTime; }
  float timeScale() const { return time_.timeScale; }
  void setTimeScale(float speed) { time_.timeScale = speed; }

  // Objects. A new object is active and a root unless a parent is given.
  ObjectRef create(std::string name, ObjectRef parent = {});
  // A template object: never awake, never updated, not found by name; only copied.
  ObjectRef createTemplate(std::string name, ObjectRef parent = {});
  Object* resolve(const ObjectRef& ref) const;
  // Copies an object (usually a template) with all it holds; the copy is named
  // after it followed by "(Clone)". References inside the copied tree point
  // into the copy; references outside stay.
  ObjectRef instantiate(ObjectRef source, Vec3 position, float rotation, ObjectRef parent = {});
  ObjectRef instantiate(ObjectRef source);
  // Takes effect at the end of the frame, or after delay seconds of game time.
  void destroy(ObjectRef object, float delay = 0);
  void destroy(Component& component);
  // Survives scene loads (the object's root is kept).
  void keepAlive(ObjectRef object);
  // "First instance wins": true when self became the instance of T (and is
  // kept alive); false when an earlier instance exists, in which case self's
  // object is destroyed.
  template <class T>
  bool claimFirstInstance(T& self);
  template <class T>
  T* instance() const;

  // Lookups. find: the first active object of that name (through an index),
  // throwing MissingReference when there is none; tryFind returns empty.
  ObjectRef find(std::string_view name) const;
  ObjectRef tryFind(std::string_view name) const;
  std::vector<ObjectRef> findAllWithTag(std::string_view tag) const;
  // Root objects in the order they were made, whatever slots earlier scenes
  // freed: a scene wakes, draws and answers "newest" in its own order.
  std::vector<ObjectRef> roots() const;
  // fn(Object&) for every root object there was when the walk began, in the
  // same order, without making the list roots() makes (drawing walks the
  // scene every frame).
  template <class Fn>
  void forEachRoot(Fn&& fn) const;
  // fn(Object&) for every active object with the tag, in the order
  // findAllWithTag gives, without making its list (a brain looks every
  // decision). fn must not change any object's tag.
  template <class Fn>
  void forEachWithTag(std::string_view tag, Fn&& fn) const;

  // Every component of exactly that type that is not a template's, in
  // creation order, kept up to date from the first ask on as they come and
  // go: for a type looked for every frame (the main camera), where walking
  // the scene would cost more than the answer.
  const std::vector<Component*>& componentsOfType(const TypeInfo& type);

  // Call by name: every component of the object that registered the operation
  // runs it; an object without one ignores the call. Returns whether any ran.
  bool sendMessage(ObjectRef object, std::string_view operation, const Value& value = {});
  // Call by name on every live component of the world that registered the
  // operation, in creation order: a notice to whoever listens, wherever it is.
  void broadcast(std::string_view operation, const Value& value = {});

  // Timed sequences: run fn after seconds of game time (or real time). When
  // owner is given and is gone by then, nothing runs.
  void after(float seconds, std::function<void()> fn, ObjectRef owner = {});
  void afterRealtime(float seconds, std::function<void()> fn, ObjectRef owner = {});

  // Scenes. requestScene checks the name against the build's list (one log
  // line and no change when it is not there) and loads at the frame's end.
  void setSceneSource(SceneSource* source) { scenes_ = source; }
  bool requestScene(const std::string& name);
  // Loads at once (start-up and tests); false with a log line on failure.
  bool loadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  // While kept, a scene change that comes due ends the scene for the modules
  // (sceneEnding) but loads nothing: a replay's world stays on its fight.
  void keepScene(bool keep) { keepScene_ = keep; }
  // Awake and enable a freshly built tree (used by the loader and instantiate).
  void awaken(ObjectRef root);

  // Modules, in the order they were added.
  void addModule(Module& module);
  template <class T>
  T* module() const {
    for (Module* m : modules_)
      if (auto* t = dynamic_cast<T*>(m)) return t;
    return nullptr;
  }

  // One frame of realDelta seconds of real time.
  void frame(float realDelta);
  // Objects and components made so far (templates and copies included): a
  // frame that makes none is a steady one.
  uint64_t creations() const { return creations_; }

  // Step failures caught at component-step boundaries, per component type.
  int failures(std::string_view typeName) const;
  int totalFailures() const;
  const std::map<std::string, int, std::less<>>& failureCounts() const { return failures_; }

  // Runs one component hook, catching the silent-failure errors.
  template <class Fn>
  void guarded(const Component& c, Fn&& fn);
  void guardedCall(std::string_view what, const std::function<void()>& fn);
  // Contact hooks, called by the physics module after its step.
  void dispatchCollision(Object& object, const Collision& collision, bool trigger);

 private:
  friend class Component;
  friend class Object;
  friend class ObjectRef;
  friend class BuildScope;
  struct Slot {
    std::unique_ptr<Object> object;
    uint32_t generation = 1;
  };
  struct DelayedDestroy {
    double remaining;  // s of game time
    ObjectRef object;
  };
  struct Timer {
    double remaining;
    bool realtime;
    std::function<void()> fn;
    ObjectRef owner;
    bool hasOwner;
  };

  ObjectRef allocate(std::string name, ObjectRef parent, bool asTemplate);
  void addRoot(Object& o);
  void removeRoot(Object& o);
  void indexName(Object& o);
  void unindexName(Object& o);
  void indexTag(Object& o);
  void unindexTag(Object& o);
  void registerComponent(Component& c);
  void activateTree(Object& o);
  void deactivateTree(Object& o);
  void wake(Component& c);
  // Queued for destruction, or below an object that is: on its way out.
  static bool leaving(const Object& o);
  void runStarts();
  void runPhase(unsigned hook);
  void runTimers();
  void flushDestroyed();
  void destroyNow(Object& o);
  void switchScene();
  void unloadScene();
  ObjectRef cloneTree(const Object& source, ObjectRef parent,
                      std::unordered_map<uint32_t, ObjectRef>& map,
                      std::vector<Component*>& copies);
  void recordFailure(std::string_view typeName, const std::exception& e);
  template <class Dead>
  void forgetComponents(Dead dead);
  bool listed(size_t type) const {
    return std::find(listedTypes_.begin(), listedTypes_.end(), type) != listedTypes_.end();
  }

  Store& store_;
  Clock& clock_;
  Log& log_;
  Random random_;
  GameTime time_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Object*> roots_;  // by Object::serial_, templates included
  StringMap<std::vector<uint32_t>> byName_;
  StringMap<std::vector<uint32_t>> byTag_;
  std::vector<Component*> components_;  // creation order; null where removed
  // The components of types with a fixed update, an update and a late update,
  // in creation order, null where removed: a phase visits only its own.
  std::vector<Component*> phaseLists_[3];
  std::vector<Component*>& phaseList(unsigned hook);
  void eraseRemoved();
  // A component was made, woken or enabled, or an object shown, since the
  // last look through toStart_: one waiting there may start now.
  bool startsDue_ = true;
  std::vector<std::vector<Component*>> ofType_;  // by TypeInfo::index, for the types asked for
  std::vector<size_t> listedTypes_;
  std::vector<Component*> toStart_;
  std::vector<Component*> startBatch_;  // the list runStarts walks
  std::vector<Object*> dying_;          // the trees destroyNow takes apart
  std::vector<ObjectRef> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<ObjectRef> objectBatch_;  // the lists flushDestroyed works on
  std::vector<Component*> componentBatch_;
  std::vector<Timer> timers_;
  std::vector<Timer> newTimers_;
  std::vector<DelayedDestroy> delayedDestroys_;  // a list of refs: no function to allocate
  std::vector<Module*> modules_;
  std::unordered_map<std::type_index, std::pair<ObjectRef, const Component*>> instances_;
  std::map<std::string, int, std::less<>> failures_;
  SceneSource* scenes_ = nullptr;
  std::string sceneName_;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  bool keepScene_ = false;
  bool removedComponents_ = false;
  int building_ = 0;  // while > 0, new components wait for awaken()
  uint64_t creations_ = 0;
};

template <class Fn>
void World::forEachRoot(Fn&& fn) const {
  const size_t n = roots_.size();
  for (size_t i = 0; i < n && i < roots_.size(); ++i)
    if (Object* o = roots_[i]; !o->template_) fn(*o);
}

template <class Fn>
void World::forEachWithTag(std::string_view tag, Fn&& fn) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return;
  for (uint32_t index : it->second)
    if (Object& o = *slots_[index].object; o.activeInHierarchy_) fn(o);
}

template <class Fn>
void World::guarded(const Component& c, Fn&& fn) {
  try {
    fn();
  } catch (const StepAbort& e) {
    recordFailure(c.type().name, e);
  }
}

template <class T>
bool World::claimFirstInstance(T& self) {
  auto it = instances_.find(typeid(T));
  if (it != instances_.end()) {
    Object* o = it->second.first.get();
    if (o && !o->destroying() && it->second.second != &self) {
      for (const auto& c : o->components())
        if (c.get() == it->second.second) {
          destroy(self.object().ref());
          return false;
        }
    }
  }
  instances_[typeid(T)] = {self.object().ref(), &self};
  keepAlive(self.object().ref());
  return true;
}

template <class T>
T* World::instance() const {
  auto it = instances_.find(typeid(T));
  if (it == instances_.end()) return nullptr;
  Object* o = it->second.first.get();
  if (!o) return nullptr;
  for (const auto& c : o->components())
    if (c.get() == it->second.second) return static_cast<T*>(c.get());
  return nullptr;
}

// RAII: objects created while it lives wait for World::awaken.
class BuildScope {
 public:
  explicit BuildScope(World& w);
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  World& world_;
};

}  // namespace engine
