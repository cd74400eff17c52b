// One physics step of five ragdolls (torso, head and four limbs on hinges,
// each with a weapon on a tether) in a walled arena: through the engine
// (World::frame of 1/50 s, one step each, no other components) against the
// same world built on raw Box2D. BM_PhysicsEngineOverRaw steps both in turn
// and reports engine time over raw time as "ratio".
//
// The raw world is made in the order the engine makes things (bodies, then
// shapes, then joints) and every coordinate is a binary fraction, so both
// worlds run the very same simulation ("identical" reports it) and the ratio
// measures the engine's own cost, not two diverging games.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box2d_access.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/store/memory_store.h"

namespace {

using engine::Vec2;

constexpr int kFighters = 5;
constexpr float kStep = engine::GameTime::kFixedStep;
constexpr int kKickEvery = 25;  // steps; keeps the fighters awake and tumbling

// Both at and hinge are measured from the feet, so a joint anchor in a body's own frame is hinge
// minus that body's at.
struct Part {
  const char* name;
  Vec2 at;  // from the fighter's feet
  Vec2 size;
  bool round;
  float mass;
  Vec2 hinge;  // where it hangs from the torso; unused for the torso
};

// The torso must stay first: both arenas hang every later part from index 0. The order is also the
// creation order of the bodies, so it has to be shared by both worlds.
constexpr Part kParts[] = {
    {"Torso", {0, 1.5f}, {0.375f, 0.75f}, false, 3, {}},
    {"Head", {0, 2.125f}, {0.375f, 0.375f}, true, 1, {0, 1.9375f}},
    {"ArmL", {-0.4375f, 1.75f}, {0.5f, 0.125f}, false, 0.5f, {-0.1875f, 1.75f}},
    {"ArmR", {0.4375f, 1.75f}, {0.5f, 0.125f}, false, 0.5f, {0.1875f, 1.75f}},
    {"LegL", {-0.125f, 0.8125f}, {0.125f, 0.625f}, false, 1, {-0.125f, 1.125f}},
    {"LegR", {0.125f, 0.8125f}, {0.125f, 0.625f}, false, 1, {0.125f, 1.125f}},
};
// Indexes kParts, so it must follow any reordering there; 3 is ArmR. Its hand sits at x 0.4375 +
// 0.25 = 0.6875 and the weapon at 1.625, so the tether of length 1 starts slack at 0.9375.
constexpr int kArm = 3;       // the part holding the tether
constexpr float kLimit = 60;  // degrees either way at every hinge
constexpr Vec2 kWeaponAt{1.625f, 1.75f};
constexpr Vec2 kWeaponSize{0.25f, 0.25f};
constexpr float kWeaponMass = 1;
constexpr Vec2 kHand{0.25f, 0};  // on the arm
constexpr float kTether = 1;
constexpr float kFriction = 0.4f;
constexpr float kAngularDrag = 0.05f;

struct Wall {
  Vec2 at, size;
};
constexpr Wall kArena[] = {
    {{0, -0.5f}, {24, 1}}, {{-12, 6}, {1, 12}}, {{12, 6}, {1, 12}}, {{0, 12.5f}, {24, 1}}};

// Places the five fighters at x = -8, -4, 0, 4 and 8, inside the side walls, whose inner faces are
// at ±11.5.
float fighterX(int i) {
  return -8.0f + 4.0f * i;
}
// Box2D never collides two shapes sharing a negative group, so a fighter's parts and weapon pass
// through each other but hit other fighters. The + 1 keeps fighter 0 off group 0, which means no
// group.
int group(int fighter) {
  return -(fighter + 1);
}
// Neighbours are pushed opposite ways and each push reverses the last: at step 25 fighter 0 gets
// +4 and fighter 1 gets -4, at step 50 the signs swap. The upward 6 is constant.
Vec2 kick(int step, int fighter) {
  return {(step / kKickEvery + fighter) % 2 ? 4.0f : -4.0f, 6};
}

class EngineArena {
 public:
  EngineArena() {
    engine::registerPhysicsTypes();
    world_.addModule(physics_);
    {
      // The inner block ends this scope before the roots are awakened below.
      engine::BuildScope scope(world_);
      for (const Wall& w : kArena) {
        engine::Object& o = *world_.create("Wall");
        o.setPosition({w.at.x, w.at.y, 0});
        o.add<engine::Collider2D>().size = w.size;
      }
      for (int i = 0; i < kFighters; ++i) addFighter(i);
    }
    for (const engine::ObjectRef& r : world_.roots()) world_.awaken(r);
    for (engine::Object* t : torsoObjects_) torsos_.push_back(t->get<engine::Rigidbody2D>());
    // One untimed step on building; RawArena's constructor takes one too, and both must do so to
    // stay in step.
    world_.frame(kStep);
  }

  void step(int n) {
    // Kicks come before the step, as in RawArena::step. Callers count from 1, so the first falls
    // on step 25.
    if (n % kKickEvery == 0)
      for (int i = 0; i < kFighters; ++i) torsos_[i]->addImpulse(kick(n, i));
    world_.frame(kStep);
  }
  b2Vec2 torso(int i) const { return box2dBody(*torsos_[i])->GetPosition(); }

 private:
  void addFighter(int i) {
    engine::Object& root = *world_.create("Fighter" + std::to_string(i));
    root.setPosition({fighterX(i), 0, 0});
    std::vector<engine::Object*> parts;
    for (const Part& p : kParts) {
      engine::Object& o = *world_.create(p.name, root.ref());
      o.setLocalPosition({p.at.x, p.at.y, 0});
      auto& body = o.add<engine::Rigidbody2D>();
      body.setMass(p.mass);
      body.setAngularDrag(kAngularDrag);
      auto& c = o.add<engine::Collider2D>();
      c.shape = p.round ? "circle" : "box";
      c.size = p.size;
      c.radius = p.size.x * 0.5f;
      c.friction = kFriction;
      c.group = group(i);
      // Only the torso finds the list empty, so it gets no hinge. For ArmR the anchor is (0.1875 -
      // 0.4375, 0) = (-0.25, 0) on the arm and (0.1875, 0.25) on the torso.
      if (!parts.empty()) {
        auto& h = o.add<engine::HingeJoint2D>();
        h.connectedBody = parts[0]->ref();
        h.anchor = p.hinge - p.at;
        h.connectedAnchor = p.hinge - kParts[0].at;
        h.useLimits = true;
        h.lowerAngle = -kLimit;
        h.upperAngle = kLimit;
      }
      parts.push_back(&o);
    }
    torsoObjects_.push_back(parts[0]);
    engine::Object& weapon = *world_.create("Weapon" + std::to_string(i));
    weapon.setPosition({fighterX(i) + kWeaponAt.x, kWeaponAt.y, 0});
    auto& body = weapon.add<engine::Rigidbody2D>();
    body.setMass(kWeaponMass);
    body.setBullet(true);
    auto& c = weapon.add<engine::Collider2D>();
    c.size = kWeaponSize;
    c.friction = kFriction;
    c.group = group(i);
    auto& tether = weapon.add<engine::DistanceJoint2D>();
    tether.connectedBody = parts[kArm]->ref();
    tether.connectedAnchor = kHand;
    tether.distance = kTether;
  }

  engine::MemoryStore store_;
  engine::FixedClock clock_;
  engine::Log log_;
  engine::PhysicsWorld physics_;
  // Declared after the store, clock, log and physics module, so they exist before the world is
  // built and are destroyed after it.
  engine::World world_{store_, clock_, log_, 1};
  std::vector<engine::Object*> torsoObjects_;
  std::vector<engine::Rigidbody2D*> torsos_;
};

class RawArena {
 public:
  RawArena() : world_(b2Vec2(0, -9.81f)) {
    // Remembers what each body still needs, because shapes and masses are added only once all the
    // bodies exist.
    struct Made {
      b2Body* body;
      Vec2 size;
      bool round;
      float mass;
      int group;
    };
    std::vector<Made> made;
    for (int i = 0; i < kFighters; ++i) {
      for (const Part& p : kParts)
        made.push_back(
            {body({fighterX(i) + p.at.x, p.at.y}, false), p.size, p.round, p.mass, group(i)});
      made.push_back({body({fighterX(i) + kWeaponAt.x, kWeaponAt.y}, true), kWeaponSize, false,
                      kWeaponMass, group(i)});
    }
    // Walls are static, the default body type, and get group 0, so they collide with every
    // fighter. Their place between the fighters' bodies and the fighters' shapes is part of the
    // creation order.
    for (const Wall& w : kArena) {
      b2BodyDef def;
      def.position.Set(w.at.x, w.at.y);
      shape(*world_.CreateBody(&def), w.size, false, 0);
    }
    for (const Made& m : made) {
      shape(*m.body, m.size, m.round, m.group);
      setMass(*m.body, m.mass);
    }
    // Six parts and a weapon make 7 entries per fighter in made: fighter 2 has its torso at index
    // 14 and its weapon, k = 6, at 20.
    const size_t perFighter = std::size(kParts) + 1;
    for (int i = 0; i < kFighters; ++i) {
      auto partBody = [&](size_t k) { return made[i * perFighter + k].body; };
      for (size_t k = 1; k < std::size(kParts); ++k) {
        b2RevoluteJointDef h;
        h.bodyA = partBody(0);
        h.bodyB = partBody(k);
        const Vec2 a = kParts[k].hinge - kParts[0].at;
        const Vec2 b = kParts[k].hinge - kParts[k].at;
        h.localAnchorA.Set(a.x, a.y);
        h.localAnchorB.Set(b.x, b.y);
        h.enableLimit = true;
        // Box2D takes radians, while the engine's hinge is given kLimit in degrees.
        h.lowerAngle = -kLimit * engine::kDegToRad;
        h.upperAngle = kLimit * engine::kDegToRad;
        world_.CreateJoint(&h);
      }
      b2DistanceJointDef d;
      // The anchor on the weapon stays at its default, the body's origin. With a minimum of 0, a
      // maximum of 1 and no stiffness the joint acts as a rope, pulling only when taut.
      d.bodyA = partBody(std::size(kParts));
      d.bodyB = partBody(kArm);
      d.localAnchorB.Set(kHand.x, kHand.y);
      d.length = d.maxLength = kTether;
      d.minLength = 0;
      world_.CreateJoint(&d);
      torsos_.push_back(partBody(0));
    }
    // The iteration counts, here and in step(), have to equal the engine's own or the two
    // simulations part.
    world_.Step(kStep, 8, 3);
  }

  void step(int n) {
    if (n % kKickEvery == 0)
      for (int i = 0; i < kFighters; ++i) {
        const Vec2 k = kick(n, i);
        torsos_[i]->ApplyLinearImpulseToCenter({k.x, k.y}, true);
      }
    world_.Step(kStep, 8, 3);
  }
  b2Vec2 torso(int i) const { return torsos_[i]->GetPosition(); }

 private:
  b2Body* body(Vec2 at, bool bullet) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(at.x, at.y);
    def.angularDamping = kAngularDrag;
    def.bullet = bullet;
    return world_.CreateBody(&def);
  }

  static void shape(b2Body& b, Vec2 size, bool round, int groupIndex) {
    b2FixtureDef fd;
    b2PolygonShape box;
    b2CircleShape circle;
    if (round) {
      circle.m_radius = size.x * 0.5f;
      fd.shape = &circle;
    } else {
      const float hx = size.x * 0.5f, hy = size.y * 0.5f;
      // Set builds its own hull and starting corner, so SetAsBox could give another vertex order
      // and disturb the match with the engine.
      const b2Vec2 corners[] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
      box.Set(corners, 4);
      fd.shape = &box;
    }
    // Gives a provisional mass equal to the shape's area, which setMass then rescales.
    fd.density = 1;
    fd.friction = kFriction;
    fd.filter.groupIndex = static_cast<int16>(groupIndex);
    b.CreateFixture(&fd);
  }

  // A set mass that keeps the shape's centre and spread of mass.
  static void setMass(b2Body& b, float mass) {
    b2MassData m;
    b.GetMassData(&m);
    const float c2 = b2Dot(m.center, m.center);
    // Box2D's inertia is about the body's origin: shift it to the centre of mass, scale it by the
    // mass ratio, shift it back. The torso goes from mass 0.28125 to 3, so its inertia grows by
    // 10.67. The old mass is read here, so it is overwritten only afterwards; it must not be zero.
    m.I = (m.I - m.mass * c2) * (mass / m.mass) + mass * c2;
    m.mass = mass;
    b.SetMassData(&m);
  }

  b2World world_;
  std::vector<b2Body*> torsos_;
};

void BM_PhysicsEngine(benchmark::State& state) {
  EngineArena arena;
  int n = 0;
  for (auto _ : state) arena.step(++n);
}
BENCHMARK(BM_PhysicsEngine);

void BM_PhysicsRaw(benchmark::State& state) {
  RawArena arena;
  int n = 0;
  for (auto _ : state) arena.step(++n);
}
BENCHMARK(BM_PhysicsRaw);

// Alternating the two worlds within one loop exposes both to the same machine conditions, and the
// same n gives them the same kicks.
void BM_PhysicsEngineOverRaw(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  EngineArena engineArena;
  RawArena rawArena;
  std::chrono::duration<double> engineTime{}, rawTime{};
  int n = 0;
  for (auto _ : state) {
    ++n;
    const auto t0 = Clock::now();
    engineArena.step(n);
    const auto t1 = Clock::now();
    rawArena.step(n);
    const auto t2 = Clock::now();
    engineTime += t1 - t0;
    rawTime += t2 - t1;
    // The benchmark's reported time is the engine's step alone; the raw step appears only in the
    // counters.
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  bool identical = true;
  // Compares floats exactly, with no tolerance, and only the torsos' final positions.
  for (int i = 0; i < kFighters; ++i) identical &= engineArena.torso(i) == rawArena.torso(i);
  state.counters["engine_us"] = 1e6 * engineTime.count() / n;
  state.counters["raw_us"] = 1e6 * rawTime.count() / n;
  state.counters["ratio"] = engineTime / rawTime;
  state.counters["identical"] = identical;
}
BENCHMARK(BM_PhysicsEngineOverRaw)->UseManualTime();

}  // namespace
