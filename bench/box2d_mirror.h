#pragma once
// The physics floor of a game world: a bare b2World holding copies of the
// game's bodies (shapes, masses, damping, bullets), hinges and tethers, and
// nothing else: no components, no contact queue, no interpolation. Before
// each of its steps it takes the game world's positions, velocities and sleep
// so the two step the same configuration, contact for contact; what the game's
// frame costs beyond that step is the game's own. It is made again when the
// game adds or removes a body or a joint.
//
// Moving a body by hand (SetTransform) drops the motion Box2D's broad phase
// predicts for it, so the next step re-sorts it at a cost the game never pays:
// the poses are taken only now and then (the step after is not a floor's),
// the velocities every step.
#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace bench {

class Box2dMirror {
 public:
  explicit Box2dMirror(b2World& game) : game_(game) { build(); }

  // Takes the game world's velocities and sleep, and with poses its
  // positions and angles too (not timed by the caller); false when the next
  // step is one after a pose was set by hand, or after the mirror was made.
  bool sync(bool poses) {
    bool natural = !poses;
    if (changed()) {
      build();
      natural = false;
    }
    for (const auto& [from, to] : bodies_) {
      if (poses) to->SetTransform(from->GetPosition(), from->GetAngle());
      to->SetLinearVelocity(from->GetLinearVelocity());
      to->SetAngularVelocity(from->GetAngularVelocity());
      to->SetAwake(from->IsAwake());
    }
    return natural;
  }
  // ... and steps it as the game steps its own.
  void step(float dt, int velocityIterations, int positionIterations) {
    world_->Step(dt, velocityIterations, positionIterations);
  }
  int bodyCount() const { return world_->GetBodyCount(); }
  int jointCount() const { return world_->GetJointCount(); }

 private:
  // The game's bodies and joints, in its lists' order, as last built.
  bool changed() const {
    size_t i = 0;
    for (const b2Body* b = game_.GetBodyList(); b; b = b->GetNext(), ++i)
      if (i >= bodies_.size() || bodies_[i].first != b) return true;
    if (i != bodies_.size()) return true;
    i = 0;
    for (const b2Joint* j = game_.GetJointList(); j; j = j->GetNext(), ++i)
      if (i >= joints_.size() || joints_[i] != j) return true;
    return i != joints_.size();
  }

  void build() {
    world_ = std::make_unique<b2World>(game_.GetGravity());
    world_->SetAllowSleeping(game_.GetAllowSleeping());
    world_->SetContinuousPhysics(game_.GetContinuousPhysics());
    bodies_.clear();
    joints_.clear();
    std::unordered_map<const b2Body*, b2Body*> copyOf;
    // Made oldest first, as the game made them: Box2D's lists put the newest first.
    std::vector<b2Body*> gameBodies;
    for (b2Body* b = game_.GetBodyList(); b; b = b->GetNext()) gameBodies.push_back(b);
    for (auto it = gameBodies.rbegin(); it != gameBodies.rend(); ++it) copyOf[*it] = copy(**it);
    for (b2Body* b : gameBodies) bodies_.push_back({b, copyOf[b]});
    std::vector<b2Joint*> gameJoints;
    for (b2Joint* j = game_.GetJointList(); j; j = j->GetNext()) gameJoints.push_back(j);
    for (auto it = gameJoints.rbegin(); it != gameJoints.rend(); ++it) copy(**it, copyOf);
    joints_.assign(gameJoints.begin(), gameJoints.end());
  }

  b2Body* copy(const b2Body& from) {
    b2BodyDef def;
    def.type = from.GetType();
    def.position = from.GetPosition();
    def.angle = from.GetAngle();
    def.linearVelocity = from.GetLinearVelocity();
    def.angularVelocity = from.GetAngularVelocity();
    def.linearDamping = from.GetLinearDamping();
    def.angularDamping = from.GetAngularDamping();
    def.allowSleep = from.IsSleepingAllowed();
    def.awake = from.IsAwake();
    def.fixedRotation = from.IsFixedRotation();
    def.bullet = from.IsBullet();
    def.enabled = from.IsEnabled();
    def.gravityScale = from.GetGravityScale();
    b2Body* to = world_->CreateBody(&def);
    for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.density = f->GetDensity();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      to->CreateFixture(&fd);
    }
    if (from.GetType() == b2_dynamicBody) {
      b2MassData mass;
      from.GetMassData(&mass);
      to->SetMassData(&mass);
    }
    return to;
  }

  void copy(b2Joint& from, const std::unordered_map<const b2Body*, b2Body*>& copyOf) {
    b2Body* a = copyOf.at(from.GetBodyA());
    b2Body* b = copyOf.at(from.GetBodyB());
    if (from.GetType() == e_revoluteJoint) {
      const auto& r = static_cast<const b2RevoluteJoint&>(from);
      b2RevoluteJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = r.GetLocalAnchorA();
      def.localAnchorB = r.GetLocalAnchorB();
      def.referenceAngle = r.GetReferenceAngle();
      def.enableLimit = r.IsLimitEnabled();
      def.lowerAngle = r.GetLowerLimit();
      def.upperAngle = r.GetUpperLimit();
      def.enableMotor = r.IsMotorEnabled();
      def.motorSpeed = r.GetMotorSpeed();
      def.maxMotorTorque = r.GetMaxMotorTorque();
      def.collideConnected = r.GetCollideConnected();
      world_->CreateJoint(&def);
    } else if (from.GetType() == e_distanceJoint) {
      const auto& d = static_cast<const b2DistanceJoint&>(from);
      b2DistanceJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = d.GetLocalAnchorA();
      def.localAnchorB = d.GetLocalAnchorB();
      def.length = d.GetLength();
      def.minLength = d.GetMinLength();
      def.maxLength = d.GetMaxLength();
      def.stiffness = d.GetStiffness();
      def.damping = d.GetDamping();
      def.collideConnected = d.GetCollideConnected();
      world_->CreateJoint(&def);
    }
  }

  b2World& game_;
  std::unique_ptr<b2World> world_;
  std::vector<std::pair<const b2Body*, b2Body*>> bodies_;
  std::vector<const b2Joint*> joints_;
};

}  // namespace bench
