/*
 * Keeps objects in a table of numbered slots and drives their components from creation through
 * awake, enable, start and the frame phases to destruction. An ObjectRef names a slot and a
 * generation, so it goes empty once its object is gone. Creating or cloning registers components
 * in lists that frame() walks phase by phase. Hooks may create or destroy while those walks run,
 * so removals are queued, list entries are nulled rather than erased, and flushDestroyed tidies up
 * late in the frame. Hooks run through guarded(), which records a StepAbort and lets the walk go
 * on.
 */
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

// The slot must still carry the generation the reference was made with. A reference to slot 5,
// generation 1, gives null once that object is destroyed and the slot moves to generation 2, even
// after a new object takes slot 5.
Object* ObjectRef::get() const {
  if (!world_ || generation_ == 0 || index_ >= world_->slots_.size()) return nullptr;
  const auto& slot = world_->slots_[index_];
  return slot.generation == generation_ ? slot.object.get() : nullptr;
}

// Throws instead of returning null, so callers such as sendMessage need no check of their own.
// Where an empty reference is expected, use get().
Object& ObjectRef::operator*() const {
  if (Object* o = get()) return *o;
  throw MissingReference("empty object reference");
}

ObjectRef Component::ref() const {
  return object_->ref();
}
World& Component::world() const {
  return object_->world();
}

// Needs awoken_ as well as the enabled and active flags, so a component still being built gets no
// phase hook or broadcast before its awake.
bool Component::isLive() const {
  return enabled_ && awoken_ && !destroying_ && object_->activeInHierarchy();
}

// enableSent_ records that onEnable was sent and not yet answered by onDisable, which keeps the
// two paired. It changes before the hook runs, so a nested call from inside the hook cannot send
// the same one twice.
void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  World& w = world();
  // A component that was disabled when runStarts last looked still waits in toStart_; without this
  // flag that list would not be looked at again.
  if (enabled) w.startsDue_ = true;
  if (!enabled && enableSent_) {
    enableSent_ = false;
    w.guarded(*this, [&] { onDisable(); });
  } else if (enabled && awoken_ && !enableSent_ && object_->activeInHierarchy() && !destroying_) {
    enableSent_ = true;
    w.guarded(*this, [&] { onEnable(); });
  }
}

// A count rather than a flag, so scopes can nest: an instantiate inside a scene build leaves
// building_ at 1 when its own scope ends.
BuildScope::BuildScope(World& w) : world_(w) {
  ++world_.building_;
}
BuildScope::~BuildScope() {
  --world_.building_;
}

World::World(Store& store, Clock& clock, Log& log, uint64_t seed)
    : store_(store), clock_(clock), log_(log), random_(seed) {
  // Room for a busy frame, so the first objects a fight destroys (its first
  // damage numbers) take no allocation either.
  constexpr size_t kBusyFrame = 64;
  dying_.reserve(kBusyFrame);
  delayedDestroys_.reserve(kBusyFrame);
  destroyQueue_.reserve(kBusyFrame);
  objectBatch_.reserve(kBusyFrame);
  freeSlots_.reserve(4 * kBusyFrame);
  roots_.reserve(4 * kBusyFrame);
}

World::~World() {
  // Tear down without hooks: components may look at each other while dying.
  for (auto& slot : slots_) slot.object.reset();
}

// Reuses the most recently freed slot, or adds one at the end. Objects live behind unique_ptr, so
// a growing slots_ does not move them and an Object& stays good while others are created.
ObjectRef World::allocate(std::string name, ObjectRef parent, bool asTemplate) {
  ++creations_;
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  ObjectRef ref(this, index, slots_[index].generation);
  slots_[index].object = std::make_unique<Object>(*this, ref, std::move(name));
  Object& o = *slots_[index].object;
  // Objects and components share one counter, so serials have gaps but keep rising. That is what
  // lets the push_back below leave roots_ sorted.
  o.serial_ = creations_;
  roots_.push_back(&o);  // the newest: last in creation order
  // Must be set before the indexing calls, which skip templates by this flag.
  o.template_ = asTemplate;
  o.activeInHierarchy_ = !asTemplate;
  indexName(o);
  indexTag(o);
  if (parent) o.setParent(parent, false);
  return ref;
}

// Puts a root back at its place by age, not at the end: with serials 3, 8 and 12 in the list,
// serial 5 goes in before 8.
void World::addRoot(Object& o) {
  auto at = std::upper_bound(roots_.begin(), roots_.end(), o.serial_,
                             [](uint64_t serial, const Object* r) { return serial < r->serial_; });
  roots_.insert(at, &o);
}

// Relies on roots_ being sorted by serial_. An object that is not in the list is left alone.
void World::removeRoot(Object& o) {
  auto at = std::lower_bound(roots_.begin(), roots_.end(), o.serial_,
                             [](const Object* r, uint64_t serial) { return r->serial_ < serial; });
  if (at != roots_.end() && *at == &o) roots_.erase(at);
}

ObjectRef World::create(std::string name, ObjectRef parent) {
  return allocate(std::move(name), parent, false);
}

ObjectRef World::createTemplate(std::string name, ObjectRef parent) {
  return allocate(std::move(name), parent, true);
}

Object* World::resolve(const ObjectRef& ref) const {
  return ref.get();
}

void World::indexName(Object& o) {
  if (!o.template_) byName_[o.name_].push_back(o.self_.index());
}
// Looks the entry up under the current name_, so it must run before that name changes. The slot
// index would otherwise stay listed under the old name.
void World::unindexName(Object& o) {
  if (o.template_) return;
  auto it = byName_.find(o.name_);
  if (it == byName_.end()) return;
  std::erase(it->second, o.self_.index());
  if (it->second.empty()) byName_.erase(it);
}
void World::indexTag(Object& o) {
  if (!o.template_) byTag_[o.tag_].push_back(o.self_.index());
}
void World::unindexTag(Object& o) {
  if (o.template_) return;
  auto it = byTag_.find(o.tag_);
  if (it == byTag_.end()) return;
  std::erase(it->second, o.self_.index());
  if (it->second.empty()) byTag_.erase(it);
}

// Dereferences the slot without a null check. This holds because destroyNow takes an object out of
// the index before it frees it.
ObjectRef World::tryFind(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return {};
  for (uint32_t index : it->second) {
    const Object& o = *slots_[index].object;
    if (o.activeInHierarchy_) return o.self_;
  }
  return {};
}

ObjectRef World::find(std::string_view name) const {
  ObjectRef r = tryFind(name);
  if (!r.get()) throw MissingReference("no active object named \"" + std::string(name) + "\"");
  return r;
}

std::vector<ObjectRef> World::findAllWithTag(std::string_view tag) const {
  std::vector<ObjectRef> out;
  forEachWithTag(tag, [&](Object& o) { out.push_back(o.self_); });
  return out;
}

std::vector<ObjectRef> World::roots() const {
  std::vector<ObjectRef> out;
  forEachRoot([&](Object& o) { out.push_back(o.self_); });
  return out;
}

void World::registerComponent(Component& c) {
  ++creations_;
  // Cleared whatever state the component arrives with, so its awake and start are still to come.
  c.awoken_ = c.started_ = c.destroying_ = c.enableSent_ = false;
  if (c.object_->template_) return;  // templates are only copied; their copies register
  components_.push_back(&c);
  for (unsigned hook : {kHookFixedUpdate, kHookUpdate, kHookLateUpdate})
    if (c.type_->hooks & hook) phaseList(hook).push_back(&c);
  startsDue_ = true;
  if (c.type_->index < ofType_.size() && listed(c.type_->index))
    ofType_[c.type_->index].push_back(&c);
  // Waits here even when disabled or inactive; runStarts keeps it until it is live.
  toStart_.push_back(&c);
  // Inside a BuildScope the wake is left to awaken(), so that an awake can find the finished tree.
  if (building_ == 0 && c.object_->activeInHierarchy_) wake(c);
}

// Can be called again on a component that is already awake: awake runs once, and onEnable only
// when none is outstanding.
void World::wake(Component& c) {
  if (c.destroying_) return;
  startsDue_ = true;
  if (!c.awoken_) {
    // Set before the hook, so an awake that leads back here does not run twice, and one that fails
    // is not tried again.
    c.awoken_ = true;
    guarded(c, [&] { c.awake(); });
  }
  // The conditions are read after awake has run, because awake may have disabled the component,
  // hidden its object or queued its destruction.
  if (c.enabled_ && !c.enableSent_ && !c.destroying_ && c.object_->activeInHierarchy_) {
    c.enableSent_ = true;
    guarded(c, [&] { c.onEnable(); });
  }
}

void World::activateTree(Object& o) {
  if (!o.activeInHierarchy_) return;
  // Index loops: hooks may add components or children while we walk.
  for (size_t i = 0; i < o.components_.size(); ++i) wake(*o.components_[i]);
  for (size_t i = 0; i < o.children_.size(); ++i)
    if (Object* child = o.children_[i].get()) activateTree(*child);
}

// Goes by enableSent_, so only components that had an onEnable get an onDisable. Children that are
// already inactive are skipped with their subtrees.
void World::deactivateTree(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.enableSent_) {
      c.enableSent_ = false;
      guarded(c, [&] { c.onDisable(); });
    }
  }
  for (size_t i = 0; i < o.children_.size(); ++i)
    if (Object* child = o.children_[i].get(); child && child->activeInHierarchy_)
      deactivateTree(*child);
}

void World::awaken(ObjectRef root) {
  if (Object* o = root.get()) activateTree(*o);
}

// Marks the root the object has at this moment. unloadScene looks at the flag on roots only, so a
// later move to another parent is not followed.
void World::keepAlive(ObjectRef object) {
  if (Object* o = object.get()) o->root().keepAlive_ = true;
}

// With no delay the object still resolves until flushDestroyed. Queuing it twice does no harm,
// since the second reference is empty by the time it is reached.
void World::destroy(ObjectRef object, float delay) {
  if (!object.get()) return;
  if (delay > 0) {
    delayedDestroys_.push_back({delay, object});
    return;
  }
  object->destroyQueued_ = true;
  destroyQueue_.push_back(object);
}

void World::destroy(Component& component) {
  if (component.destroying_) return;
  // Takes effect at once: isLive() turns false, so phases and broadcasts pass the component by
  // although it is freed later.
  component.destroying_ = true;
  componentDestroyQueue_.push_back(&component);
}

// Reaches disabled and inactive components too, unlike broadcast; only those being destroyed are
// left out. An empty object reference throws.
bool World::sendMessage(ObjectRef object, std::string_view operation, const Value& value) {
  Object& o = *object;
  bool any = false;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (c->destroying_) continue;
    auto it = c->type_->operations.find(operation);
    if (it == c->type_->operations.end()) continue;
    any = true;
    guarded(*c, [&] { it->second(*c, value); });
  }
  return any;
}

void World::broadcast(std::string_view operation, const Value& value) {
  // By index: a listener may create components while the walk goes on.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    // Entries of removed components stay as null until eraseRemoved, and an earlier listener may
    // have switched this one off.
    if (!c || !c->isLive()) continue;
    auto it = c->type_->operations.find(operation);
    if (it != c->type_->operations.end()) guarded(*c, [&] { it->second(*c, value); });
  }
}

void World::after(float seconds, std::function<void()> fn, ObjectRef owner) {
  // hasOwner tells a timer that never had an owner from one whose owner is gone, since get() gives
  // null for both. New timers go to a separate list, so a callback can add one while runTimers
  // works.
  newTimers_.push_back({seconds, false, std::move(fn), owner, owner.world() != nullptr});
}

void World::afterRealtime(float seconds, std::function<void()> fn, ObjectRef owner) {
  newTimers_.push_back({seconds, true, std::move(fn), owner, owner.world() != nullptr});
}

// Moves due timers out before running them. One added during update already loses this frame's
// time: after(0.05) with 0.02 s frames goes to 0.03, 0.01, then -0.01, and runs in the third
// frame. One added by a timer callback starts counting in the next frame.
void World::runTimers() {
  timers_.insert(timers_.end(), std::make_move_iterator(newTimers_.begin()),
                 std::make_move_iterator(newTimers_.end()));
  newTimers_.clear();
  std::vector<Timer> due;
  for (auto& t : timers_) {
    if (t.hasOwner && !t.owner.get()) {
      t.remaining = -1e30;  // owner gone: dropped without running
      continue;
    }
    t.remaining -= t.realtime ? time_.realDeltaTime : time_.deltaTime;
    if (t.remaining <= 0) due.push_back(std::move(t)), t.remaining = -1e30, t.fn = nullptr;
  }
  // Removes entries marked with -1e30 above, both the dropped ones and those moved to due. Timers
  // still waiting have more than 0 left.
  std::erase_if(timers_, [](const Timer& t) { return t.remaining <= -1e29; });
  // Counts in game time, so a time scale of 0 holds these back. destroy() without a delay adds to
  // destroyQueue_, not to the list being walked.
  for (DelayedDestroy& d : delayedDestroys_)
    if ((d.remaining -= time_.deltaTime) <= 0) destroy(d.object);
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.remaining <= 0; });
  for (auto& t : due) {
    // Checked again because an earlier callback in this batch may have loaded a scene at once and
    // removed the owner. An owner merely queued for destruction still counts as present.
    if (t.hasOwner && !t.owner.get()) continue;
    guardedCall("timed sequence", t.fn);
  }
}

// Only StepAbort ends here; any other exception passes on to the caller.
void World::guardedCall(std::string_view what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const StepAbort& e) {
    recordFailure(what, e);
  }
}

void World::recordFailure(std::string_view typeName, const std::exception& e) {
  auto it = failures_.find(typeName);
  if (it == failures_.end()) it = failures_.emplace(std::string(typeName), 0).first;
  ++it->second;
  log_.debug(std::string(typeName) + " step ended: " + e.what());
}

int World::failures(std::string_view typeName) const {
  auto it = failures_.find(typeName);
  return it == failures_.end() ? 0 : it->second;
}

int World::totalFailures() const {
  int total = 0;
  for (const auto& [name, n] : failures_) total += n;
  return total;
}

// Looks at the ancestors too, because destroyNow takes the whole tree below a queued object.
bool World::leaving(const Object& o) {
  for (const Object* p = &o; p; p = p->parentObject())
    if (p->destroyQueued_) return true;
  return false;
}

void World::runStarts() {
  // What waits there and was not live at its last look cannot have become
  // live unless something was made, woken, enabled or shown since.
  if (toStart_.empty() || !startsDue_) return;
  // Cleared before the walk, so a component made by a start sets it again and gets its own start
  // in the next frame.
  startsDue_ = false;
  // Two lists that trade places keep their room: no allocation per frame.
  // Starts may queue new components (into toStart_) while this walks.
  startBatch_.clear();
  startBatch_.swap(toStart_);
  for (size_t i = 0; i < startBatch_.size(); ++i) {
    Component* c = startBatch_[i];
    // Destroyed in the frame it was made (a window the first start removes):
    // it goes without ever starting.
    if (!c || c->started_ || c->destroying_ || leaving(*c->object_)) continue;
    if (!c->isLive()) {
      toStart_.push_back(c);  // starts when first shown or enabled
      continue;
    }
    // Set before the call, so a start that fails is not repeated, and the component goes on to its
    // phases.
    c->started_ = true;
    guarded(*c, [&] { c->start(); });
  }
}

std::vector<Component*>& World::phaseList(unsigned hook) {
  return phaseLists_[hook == kHookFixedUpdate ? 0 : hook == kHookUpdate ? 1 : 2];
}

// Shifts entries, so it must not run during an index walk over these lists; forgetComponents only
// writes nulls for that reason.
void World::eraseRemoved() {
  std::erase(components_, nullptr);
  for (std::vector<Component*>& list : phaseLists_) std::erase(list, nullptr);
  removedComponents_ = false;
}

void World::runPhase(unsigned hook) {
  // Components made during the phase wait for the next one.
  const std::vector<Component*>& list = phaseList(hook);
  // The size is fixed here, while list[i] is read afresh on each pass, so additions may reallocate
  // the vector without harm.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // Tested just before each call, since an earlier hook in the phase may have disabled or
    // destroyed this component.
    if (!c || !c->started_ || !c->isLive()) continue;
    switch (hook) {
      case kHookFixedUpdate:
        guarded(*c, [&] { c->fixedUpdate(); });
        break;
      case kHookUpdate:
        guarded(*c, [&] { c->update(); });
        break;
      default:
        guarded(*c, [&] { c->lateUpdate(); });
        break;
    }
  }
}

// Does not ask for started_, so a contact hook can reach a component before its start.
void World::dispatchCollision(Object& o, const Collision& collision, bool trigger) {
  unsigned hook = trigger ? kHookTrigger : kHookCollision;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (!(c->type_->hooks & hook) || !c->isLive()) continue;
    if (trigger)
      guarded(*c, [&] { c->onTriggerEnter(collision); });
    else
      guarded(*c, [&] { c->onCollisionEnter(collision); });
  }
}

template <class Dead>
void World::forgetComponents(Dead dead) {
  // Skips entries that are already null, because dead() may dereference its argument. The
  // components must still exist when this runs.
  auto gone = [&](const Component* c) { return c && dead(c); };
  std::replace_if(components_.begin(), components_.end(), gone, nullptr);
  for (std::vector<Component*>& list : phaseLists_)
    std::replace_if(list.begin(), list.end(), gone, nullptr);
  std::replace_if(startBatch_.begin(), startBatch_.end(), gone, nullptr);
  std::replace_if(componentBatch_.begin(), componentBatch_.end(), gone, nullptr);
  std::erase_if(toStart_, gone);
  std::erase_if(componentDestroyQueue_, gone);
  for (size_t type : listedTypes_) std::erase_if(ofType_[type], gone);
  removedComponents_ = true;
}

// The first ask for a type gathers its components from components_; after that registerComponent
// and forgetComponents keep the list. Ask again rather than hold the reference, since a first ask
// for a type with a higher index may resize ofType_ and move the lists.
const std::vector<Component*>& World::componentsOfType(const TypeInfo& type) {
  if (type.index >= ofType_.size()) ofType_.resize(type.index + 1);
  if (!listed(type.index)) {
    listedTypes_.push_back(type.index);
    for (Component* c : components_)
      if (c && c->type_ == &type) ofType_[type.index].push_back(c);
  }
  return ofType_[type.index];
}

// Repeats until both queues are empty, so what an onDisable or onDestroy hook queues goes in the
// same frame.
void World::flushDestroyed() {
  // The queues trade places with lists that keep their room; hooks may queue
  // more while a batch is taken apart.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    componentBatch_.clear();
    componentBatch_.swap(componentDestroyQueue_);
    for (size_t i = 0; i < componentBatch_.size(); ++i) {
      Component* c = componentBatch_[i];
      if (!c) continue;
      Object& o = *c->object_;
      if (c->enableSent_) {
        c->enableSent_ = false;
        guarded(*c, [&] { c->onDisable(); });
      }
      // A component that never awoke is removed without onDestroy.
      if (c->awoken_) guarded(*c, [&] { c->onDestroy(); });
      // Must come before the erase below, which frees the component, or the lists would keep a
      // dangling pointer.
      forgetComponents([c](const Component* other) { return other == c; });
      std::erase_if(o.components_, [c](const auto& p) { return p.get() == c; });
    }
    objectBatch_.clear();
    objectBatch_.swap(destroyQueue_);
    // When a parent and its child are both queued, whichever reference is already empty is passed
    // over.
    for (const ObjectRef& r : objectBatch_)
      if (Object* o = r.get()) destroyNow(*o);
  }
  if (removedComponents_) eraseRemoved();
}

namespace {
void collectTree(Object& o, std::vector<Object*>& out) {
  out.push_back(&o);
  for (const auto& c : o.children())
    if (Object* child = c.get()) collectTree(*child, out);
}
}  // namespace

// Works in stages over the whole tree: onDisable everywhere, then onDestroy, then unlinking, then
// freeing. During the hooks each object of the tree still resolves, so components can reach one
// another.
void World::destroyNow(Object& root) {
  // The trees being taken apart share one list that keeps its room. Each
  // call walks its own stretch by index: a hook may destroy more at once (a
  // scene unload), which adds to the list and takes its part off again.
  const size_t first = dying_.size();
  collectTree(root, dying_);
  const size_t last = dying_.size();
  for (size_t t = first; t < last; ++t) dying_[t]->destroying_ = true;
  for (size_t t = first; t < last; ++t)
    for (size_t i = 0; i < dying_[t]->components_.size(); ++i) {
      Component& c = *dying_[t]->components_[i];
      if (c.enableSent_) {
        c.enableSent_ = false;
        guarded(c, [&] { c.onDisable(); });
      }
    }
  for (size_t t = first; t < last; ++t)
    for (size_t i = 0; i < dying_[t]->components_.size(); ++i) {
      Component& c = *dying_[t]->components_[i];
      if (c.awoken_ && !c.destroying_) {
        // Set first, so a destroy() of this component from inside its own hook is ignored.
        c.destroying_ = true;
        guarded(c, [&] { c.onDestroy(); });
      }
    }
  if (Object* parent = root.parentObject())
    std::erase(parent->children_, root.self_);
  else
    removeRoot(root);
  // The objects marked destroying that are still here are this tree's.
  forgetComponents([](const Component* c) { return c->object_->destroying_; });
  for (size_t t = first; t < last; ++t) {
    Object* o = dying_[t];
    // Both index removals read the object's name and tag, so they come before the reset.
    unindexName(*o);
    unindexTag(*o);
    uint32_t index = o->self_.index();
    Slot& slot = slots_[index];
    // Empties the references still held to this slot. After the largest value the count wraps to
    // 0, which get() treats as no object, so it moves on to 1.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(index);
    slot.object.reset();
  }
  // Drops only this call's stretch: an outer call holding entries 0 to 2 finds them intact after a
  // nested one has used 3 and 4.
  dying_.resize(first);
}

// Copies parents before children and notes each source slot with its copy in map. References
// inside the copies still point at the source until instantiate remaps them.
ObjectRef World::cloneTree(const Object& source, ObjectRef parent,
                           std::unordered_map<uint32_t, ObjectRef>& map,
                           std::vector<Component*>& copies) {
  ObjectRef ref = allocate(source.name_, parent, false);
  Object& o = *ref;
  map[source.self_.index()] = ref;
  o.setTag(source.tag_);
  o.localPosition_ = source.localPosition_;
  o.localRotation_ = source.localRotation_;
  o.localScale_ = source.localScale_;
  o.touchTransform();
  o.activeSelf_ = source.activeSelf_;
  Object* p = parent.get();
  // Worked out anew rather than copied, because a template source is inactive while its copy
  // should follow its new parent, or count as under an active one when it is a root.
  o.refreshActive(p ? p->activeInHierarchy_ : true);
  for (const auto& c : source.components_) {
    if (c->destroying_) continue;
    Component& copy = o.attach(c->type_->copy(*c), *c->type_);
    // Written directly, not through setEnabled, so no hook runs while the tree is half built.
    copy.enabled_ = c->enabled_;
    copies.push_back(&copy);
  }
  for (const auto& child : source.children_)
    if (Object* s = child.get()) cloneTree(*s, ref, map, copies);
  return ref;
}

// Remaps in a second pass, once the whole tree exists, because a field may refer to a part that is
// cloned later.
ObjectRef World::instantiate(ObjectRef source, Vec3 position, float rotation, ObjectRef parent) {
  Object& src = *source;
  std::unordered_map<uint32_t, ObjectRef> map;
  std::vector<Component*> copies;
  ObjectRef copy;
  {
    BuildScope scope(*this);
    copy = cloneTree(src, {}, map, copies);
    auto remap = [&](ObjectRef& r) {
      // The map is keyed by slot index alone, so a stale reference whose slot now holds a source
      // object would match wrongly. Empty references and those of another world stay as they are.
      if (r.world() != this || !r.get()) return;
      if (auto it = map.find(r.index()); it != map.end()) r = it->second;
    };
    for (Component* c : copies)
      for (const FieldInfo& f : c->type_->fields) {
        // Works through the type's registered fields only; a reference kept in any other member is
        // not redirected here.
        if (f.kind == FieldKind::Object) remap(*static_cast<ObjectRef*>(f.address(*c)));
        if (f.kind == FieldKind::ObjectList)
          for (auto& r : *static_cast<std::vector<ObjectRef>*>(f.address(*c))) remap(r);
      }
    Object& c = *copy;
    c.setName(src.name_ + "(Clone)");
    if (parent.get()) c.setParent(parent, false);
    c.setPosition(position);
    c.setRotation(rotation);
  }
  // During a scene build this is left to loadSceneNow, which awakens the roots when the build is
  // done.
  if (building_ == 0) awaken(copy);
  return copy;
}

ObjectRef World::instantiate(ObjectRef source) {
  Object& src = *source;
  return instantiate(source, src.position(), src.rotation());
}

bool World::requestScene(const std::string& name) {
  if (!scenes_ || !scenes_->contains(name)) {
    log_.error("scene \"" + name + "\" is not in the build's scene list; staying in \"" +
               sceneName_ + "\"");
    return false;
  }
  // A later request in the same frame replaces this one.
  pendingScene_ = name;
  hasPendingScene_ = true;
  return true;
}

void World::switchScene() {
  // Cleared first, so a scene requested by an awake during the load stays pending for the end of
  // the next frame.
  hasPendingScene_ = false;
  if (keepScene_) {
    for (Module* m : modules_) m->sceneEnding(*this);
    return;
  }
  loadSceneNow(pendingScene_);
}

// Checks the name and validates the scene before touching anything, so a failure there leaves the
// current scene running.
bool World::loadSceneNow(const std::string& name) {
  if (!scenes_ || !scenes_->contains(name)) {
    log_.error("scene \"" + name + "\" is not in the build's scene list");
    return false;
  }
  std::string error;
  if (!scenes_->validate(name, error)) {
    log_.error("scene \"" + name + "\" was not loaded: " + error);
    return false;
  }
  for (Module* m : modules_) m->sceneEnding(*this);
  unloadScene();
  sceneName_ = name;
  for (Module* m : modules_) m->sceneStarting(*this);
  {
    BuildScope scope(*this);
    scenes_->build(*this, name);
  }
  // Walks a copy of the root list. Kept-alive roots are in it too, but wake() does not repeat
  // their awake; roots made by an awake here are not in it and wake as they register.
  for (const ObjectRef& r : roots()) awaken(r);
  for (Module* m : modules_) m->sceneLoaded(*this);
  store_.checkpoint();
  return true;
}

void World::unloadScene() {
  // Each reference is resolved again, because a hook of one tree may have removed another root.
  for (const ObjectRef& r : roots())
    if (Object* o = r.get(); o && !o->keepAlive_) destroyNow(*o);
  destroyQueue_.clear();
  eraseRemoved();
  // Keeps leftover time of the old scene from causing fixed steps in the new one.
  time_.accumulator = 0;
  for (Module* m : modules_) m->sceneUnloading(*this);
}

void World::addModule(Module& module) {
  // Only the pointer is kept, so the module must outlive its use by the world.
  modules_.push_back(&module);
}

// Time scale affects deltaTime and time, while realDeltaTime and realTime follow the real clock.
void World::frame(float realDelta) {
  time_.realDeltaTime = realDelta;
  time_.deltaTime = realDelta * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realTime += realDelta;
  ++time_.frame;
  for (Module* m : modules_) m->beginFrame(*this);
  runStarts();

  const float frameDelta = time_.deltaTime;
  time_.accumulator += frameDelta;
  int steps = 0;
  // A hair of slack so 1/50 s frames step exactly once despite rounding.
  while (time_.accumulator >= GameTime::kFixedStep * 0.9999f &&
         steps < GameTime::kMaxCatchUpSteps) {
    time_.inFixedStep = true;
    // deltaTime reads as the fixed step for hooks and modules during physics; the frame's own
    // value is put back after the loop.
    time_.deltaTime = GameTime::kFixedStep;
    runPhase(kHookFixedUpdate);
    for (Module* m : modules_) m->physicsStep(*this, GameTime::kFixedStep);
    time_.accumulator -= GameTime::kFixedStep;
    ++steps;
  }
  // The slack can take slightly more than was there: 0.99995 of a step minus a whole one leaves
  // -0.00005, which is set to zero.
  if (time_.accumulator < 0) time_.accumulator = 0;
  if (steps == GameTime::kMaxCatchUpSteps && time_.accumulator > GameTime::kFixedStep)
    time_.accumulator = 0;  // too far behind: drop the backlog rather than spiral
  time_.inFixedStep = false;
  time_.deltaTime = frameDelta;

  runPhase(kHookUpdate);
  runTimers();
  runPhase(kHookLateUpdate);
  // Runs after LateUpdate, so objects queued earlier in the frame still resolve there, and before
  // the scene change, so their hooks run in the scene they belong to.
  flushDestroyed();
  if (hasPendingScene_) switchScene();
  store_.commit();
  for (Module* m : modules_) m->endFrame(*this);
}

}  // namespace engine
