/*
 * Keeps a scene object's place in the tree, its world transform, its active state and its
 * component list. The local transform setters bump a version down the subtree, and the next world
 * read rebuilds the cached transform through the parents. World-space setters convert into the
 * parent's space and then go through the local setters. Changes of name, tag, parent and active
 * state also call into the World, and the order of those calls around the field writes matters.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, ObjectRef self, std::string name)
    : world_(world), self_(self), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setName(std::string name) {
  if (name == name_) return;
  // The call passes no name, so it has to run while name_ still holds the old one.
  world_.unindexName(*this);
  name_ = std::move(name);
  world_.indexName(*this);
}

void Object::setTag(std::string tag) {
  if (tag == tag_) return;
  world_.unindexTag(*this);
  tag_ = std::move(tag);
  world_.indexTag(*this);
}

Object* Object::parentObject() const {
  return parent_.get();
}

void Object::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  Object* p = parentObject();
  // A root has no parent to ask: it counts as under an active parent unless it is a template.
  bool parentActive = p ? p->activeInHierarchy_ : !template_;
  bool was = activeInHierarchy_;
  // Runs before the flags below change, while activateTree runs after them. Under an inactive
  // parent neither runs and only activeSelf_ changes.
  if (was && !active) world_.deactivateTree(*this);
  refreshActive(parentActive);
  if (!was && activeInHierarchy_) world_.activateTree(*this);
}

void Object::refreshActive(bool parentActive) {
  const bool was = activeInHierarchy_;
  // Each child keeps its own activeSelf_, so a child switched off by itself stays off when its
  // parent comes back on.
  activeInHierarchy_ = parentActive && activeSelf_ && !template_;
  if (activeInHierarchy_ && !was) world_.startsDue_ = true;
  for (const auto& c : children_)
    if (Object* o = c.get()) o->refreshActive(activeInHierarchy_);
}

void Object::touchTransform() {
  ++transformVersion_;
  for (const auto& c : children_)
    if (Object* o = c.get()) o->touchTransform();
}

void Object::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touchTransform();
}

void Object::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  touchTransform();
}

void Object::setLocalScale(Vec3 s) {
  localScale_ = s;
  touchTransform();
}

const Object::WorldTransform& Object::worldTransform() const {
  // The cache starts at version ~0u and the object at 0, so the first read computes.
  if (worldCache_.version == transformVersion_) return worldCache_;
  float c = 1, s = 0;
  if (localRotation_ != 0) {  // most objects are unrotated: no trigonometry
    c = std::cos(localRotation_ * kDegToRad);
    s = std::sin(localRotation_ * kDegToRad);
  }
  const Vec2 xAxis{c * localScale_.x, s * localScale_.x};
  const Vec2 yAxis{-s * localScale_.y, c * localScale_.y};
  WorldTransform w;
  if (const Object* parent = parentObject()) {
    const WorldTransform& p = parent->worldTransform();
    w.xAxis = p.xAxis * xAxis.x + p.yAxis * xAxis.y;
    w.yAxis = p.xAxis * yAxis.x + p.yAxis * yAxis.y;
    // A parent at (10, 0), turned 90 degrees with scale 2, has xAxis (0, 2); a child at local (1,
    // 0) lands at (10, 2).
    w.origin = p.xAxis * localPosition_.x + p.yAxis * localPosition_.y + p.origin;
    w.z = p.z + localPosition_.z;
    w.rotation = p.rotation + localRotation_;
    // A plain product of the scales along the chain; skew from a rotated child under an unevenly
    // scaled parent shows in the axes only.
    w.scale = {p.scale.x * localScale_.x, p.scale.y * localScale_.y};
  } else {
    w.xAxis = xAxis;
    w.yAxis = yAxis;
    w.origin = localPosition_.xy();
    w.z = localPosition_.z;
    w.rotation = localRotation_;
    w.scale = {localScale_.x, localScale_.y};
  }
  w.version = transformVersion_;
  worldCache_ = w;
  return worldCache_;
}

Vec2 Object::transformPoint(Vec2 local) const {
  const WorldTransform& w = worldTransform();
  return w.xAxis * local.x + w.yAxis * local.y + w.origin;
}

// Undoes the outermost ancestor first, then this object's offset, rotation and scale in that
// order. An axis with scale 0 cannot be inverted and gives 0.
Vec2 Object::inverseTransformPoint(Vec2 world) const {
  Vec2 p = world;
  if (Object* parent = parentObject()) p = parent->inverseTransformPoint(world);
  p = rotate(p - localPosition_.xy(), -localRotation_);
  return {localScale_.x != 0 ? p.x / localScale_.x : 0,
          localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec3 Object::position() const {
  const WorldTransform& w = worldTransform();
  return {w.origin.x, w.origin.y, w.z};
}

void Object::setPosition(Vec3 p) {
  Object* parent = parentObject();
  if (!parent) return setLocalPosition(p);
  Vec2 xy = parent->inverseTransformPoint(p.xy());
  // z is subtracted directly because worldTransform adds it up without scale or rotation.
  setLocalPosition({xy.x, xy.y, p.z - parent->position().z});
}

float Object::rotation() const {
  return worldTransform().rotation;
}

void Object::setRotation(float degrees) {
  Object* parent = parentObject();
  setLocalRotation(parent ? degrees - parent->rotation() : degrees);
}

Vec2 Object::lossyScale() const {
  return worldTransform().scale;
}

Object::Axes Object::worldAxes() const {
  const WorldTransform& w = worldTransform();
  return {w.xAxis, w.yAxis, w.origin};
}

// Built from the summed rotation alone, so it has unit length and ignores scale, mirroring
// included.
Vec2 Object::right() const {
  return rotate({1, 0}, rotation());
}
Vec2 Object::up() const {
  return rotate({0, 1}, rotation());
}

void Object::setParent(ObjectRef parent, bool keepWorld) {
  Object* newParent = parent.get();
  // Starts at the new parent itself and runs before any change, so a throw leaves the tree as it
  // was.
  for (Object* p = newParent; p; p = p->parentObject())
    if (p == this) throw std::logic_error("setParent: " + name_ + " would become its own ancestor");
  // Read before relinking; afterwards these would be worked out from the new parent.
  Vec3 pos = position();
  float rot = rotation();
  Vec2 scale = lossyScale();
  Object* old = parentObject();
  if (old) std::erase(old->children_, self_);
  parent_ = newParent ? parent : ObjectRef{};
  // Appended last, so setting the same parent again moves the object to the end of its siblings.
  if (newParent) newParent->children_.push_back(self_);
  if (!old && newParent) world_.removeRoot(*this);
  if (old && !newParent) world_.addRoot(*this);
  if (keepWorld) {
    Vec2 ps = newParent ? newParent->lossyScale() : Vec2{1, 1};
    // World scale 2 under a parent of scale 4 becomes local 0.5. Written without a version bump,
    // which the setters below supply.
    localScale_ = {ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0, localScale_.z};
    setRotation(rot);
    setPosition(pos);
  }
  // With keepWorld false this is the only bump, and without it the subtree would go on reading
  // transforms cached under the old parent.
  touchTransform();
  bool was = activeInHierarchy_;
  bool parentActive = newParent ? newParent->activeInHierarchy_ : !template_;
  if (was && !(parentActive && activeSelf_)) world_.deactivateTree(*this);
  refreshActive(parentActive);
  if (!was && activeInHierarchy_) world_.activateTree(*this);
}

Object* Object::child(std::string_view childName) const {
  for (const auto& c : children_)
    if (Object* o = c.get(); o && o->name_ == childName) return o;
  return nullptr;
}

Object* Object::descendant(std::string_view childName) const {
  for (const auto& c : children_) {
    Object* o = c.get();
    if (!o) continue;
    if (o->name_ == childName) return o;
    // A child's whole subtree is searched before its next sibling, so a deep match can win over a
    // later direct child.
    if (Object* d = o->descendant(childName)) return d;
  }
  return nullptr;
}

Object& Object::root() {
  Object* o = this;
  while (Object* p = o->parentObject()) o = p;
  return *o;
}

Component& Object::addComponent(const TypeInfo& type) {
  return attach(type.create(), type);
}

Component& Object::attach(std::unique_ptr<Component> c, const TypeInfo& type) {
  // Owner and type are set before registration, since component lookups read the type. The
  // returned reference survives growth of the list, which moves the pointers and not the
  // components.
  c->object_ = this;
  c->type_ = &type;
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_.registerComponent(ref);
  return ref;
}

void Object::throwMissingComponent(const char* typeName) const {
  throw MissingReference("object \"" + name_ + "\" has no component " + typeName);
}

}  // namespace engine
