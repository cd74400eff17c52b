/*
 * Checks how a World makes objects in bulk: copies of a template, whole scenes from a SceneSource,
 * and the registry that describes component types. The two small scene sources build objects in
 * code, so no asset files are needed. Scene changes asked for with requestScene wait for the end
 * of a frame, while loadSceneNow acts at once, and the tests hold ObjectRefs across both to see
 * what survived. Order matters throughout: roots are expected in the order they were created.
 */
#include "world_fixture.h"

using engine::ObjectRef;
using testing_components::journal;
using testing_components::Receiver;
using testing_components::Recorder;

namespace {

// The first Keeper to wake claims the place for its type and outlives scene changes; a later one
// is removed together with its object.
struct Keeper : engine::Component {
  void awake() override { world().claimFirstInstance(*this); }
};

struct FakeScenes : engine::SceneSource {
  std::vector<std::string> built;
  // Registers Keeper before any build can add one.
  FakeScenes() { engine::types().add<Keeper>("Keeper"); }
  bool contains(const std::string& name) const override { return name == "A" || name == "B"; }
  bool validate(const std::string&, std::string&) override { return true; }
  void build(engine::World& world, const std::string& name) override {
    built.push_back(name);
    auto o = world.create("scene-" + name);
    // Every scene brings its own Manager, so loading B after A creates the duplicate that has to
    // go.
    world.create("Manager").get()->add<Keeper>();
    (void)o;
  }
};

TEST_F(WorldTest, InstantiateCopiesATreeAndRepointsInnerReferences) {
  auto tmpl = world.createTemplate("Weapon");
  auto inner = world.createTemplate("blade", tmpl);
  inner->setLocalPosition({0, 1, 0});
  auto& outside = make("outside");
  {
    // Components and their fields are set inside one scope. The journal is still empty after it
    // closes, since nothing in a template wakes.
    engine::BuildScope scope(world);
    auto& r = tmpl->add<Receiver>();
    r.target = inner;
    // One reference into the template and one out of it: in a copy the first must lead to the
    // copy's own blade, the second still to the same outside object.
    r.list = {inner, outside.ref()};
    tmpl->add<Recorder>().label = "w";
  }
  EXPECT_FALSE(world.tryFind("Weapon"));  // templates are never found or woken
  EXPECT_TRUE(testing_components::journal().empty());

  auto parent = make("holder").ref();
  parent->setPosition({10, 0, 0});
  ObjectRef copy = world.instantiate(tmpl, {12, 3, 0}, 45, parent);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Weapon(Clone)");
  EXPECT_EQ(copy->parent(), parent);
  // The position is in world space: x is 12 although the parent stands at 10, not 22.
  EXPECT_NEAR(copy->position().x, 12, 1e-4);
  EXPECT_NEAR(copy->rotation(), 45, 1e-4);
  auto& r = copy->require<Receiver>();
  EXPECT_EQ(r.target.get(), copy->child("blade"));
  EXPECT_EQ(r.list[0].get(), copy->child("blade"));
  EXPECT_EQ(r.list[1], outside.ref());
  EXPECT_EQ(testing_components::journal(), (std::vector<std::string>{"w.awake", "w.enable"}));
  EXPECT_EQ(world.find("Weapon(Clone)"), copy);
}

TEST_F(WorldTest, ScenesLoadByNameAtFrameEndAndKeepAliveSurvives) {
  FakeScenes scenes;
  world.setSceneSource(&scenes);
  ASSERT_TRUE(world.loadSceneNow("A"));
  ObjectRef firstManager = world.find("Manager");
  ObjectRef sceneObject = world.find("scene-A");

  EXPECT_FALSE(world.requestScene("../../etc/passwd"));
  // A name the source does not contain is refused with one log line, and the current scene stays.
  EXPECT_EQ(log.lines().size(), 1u);
  frames(1);
  EXPECT_EQ(world.sceneName(), "A");
  EXPECT_TRUE(sceneObject.get());

  ASSERT_TRUE(world.requestScene("B"));
  EXPECT_EQ(world.sceneName(), "A");  // deferred to the frame's end
  frames(1);
  EXPECT_EQ(world.sceneName(), "B");
  EXPECT_FALSE(sceneObject.get());
  EXPECT_TRUE(world.find("scene-B"));
  // The first manager kept alive; the copy that came with B destroyed itself.
  EXPECT_TRUE(firstManager.get());
  EXPECT_EQ(world.instance<Keeper>(), firstManager->get<Keeper>());
  // Counts the managers one frame later, when the duplicate must have left the roots.
  frames(1);
  int managers = 0;
  for (auto r : world.roots()) managers += r->name() == "Manager";
  EXPECT_EQ(managers, 1);
}

// Every scene makes four roots, each with a part below it.
struct ListedScenes : engine::SceneSource {
  bool contains(const std::string&) const override { return true; }
  bool validate(const std::string&, std::string&) override { return true; }
  void build(engine::World& world, const std::string& name) override {
    for (int i = 0; i < 4; ++i) {
      auto o = world.create(name + std::to_string(i));
      // The label is the object's name, so its journal lines read "b0.awake" and so on. The part
      // below has no Recorder and writes nothing.
      auto& r = o->add<Recorder>();
      r.label = o->name();
      world.create("part", o);
    }
  }
};

TEST_F(WorldTest, EveryLoadWakesAndWalksRootsInTheOrderTheSceneMadeThem) {
  ListedScenes scenes;
  world.setSceneSource(&scenes);
  // Keeps only the awake lines, since waking also writes an enable line for each object.
  auto woken = [] {
    std::vector<std::string> lines;
    for (const std::string& line : journal())
      if (line.ends_with(".awake")) lines.push_back(line);
    return lines;
  };
  // The second round starts with "b" already loaded and goes through "c", so the order is checked
  // after a different history of freed slots.
  for (const char* first : {"a", "c"}) {
    SCOPED_TRACE(first);
    ASSERT_TRUE(world.loadSceneNow(first));  // frees slots the next scene reuses
    journal().clear();
    ASSERT_TRUE(world.loadSceneNow("b"));
    EXPECT_EQ(woken(), (std::vector<std::string>{"b0.awake", "b1.awake", "b2.awake", "b3.awake"}));
    std::vector<std::string> walked;
    world.forEachRoot([&](engine::Object& o) { walked.push_back(o.name()); });
    EXPECT_EQ(walked, (std::vector<std::string>{"b0", "b1", "b2", "b3"}));
  }
  // A child made a root again takes its place by age, not at the end.
  ObjectRef part = world.find("b1")->child("part")->ref();
  part->setParent({});
  std::vector<std::string> names;
  for (ObjectRef r : world.roots()) names.push_back(r->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b0", "b1", "part", "b2", "b3"}));
  // Taking a root out of the middle must leave the others in order, with no last one moved into
  // the gap.
  world.destroy(world.find("b2"));
  frames(1);
  names.clear();
  for (ObjectRef r : world.roots()) names.push_back(r->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b0", "b1", "part", "b3"}));
}

TEST_F(WorldTest, RegistryKnowsFieldsOperationsAndHooks) {
  const auto& info = engine::types().of<Receiver>();
  EXPECT_EQ(info.name, "Receiver");
  EXPECT_EQ(info.field("target")->kind, engine::FieldKind::Object);
  EXPECT_EQ(info.field("list")->kind, engine::FieldKind::ObjectList);
  EXPECT_EQ(info.field("missing"), nullptr);
  EXPECT_TRUE(info.operations.count("SetTarget"));
  // The mask covers the per-frame hooks a type overrides. Receiver has none; Recorder shows three,
  // although it records awake, start and others too.
  EXPECT_EQ(info.hooks, 0u);
  EXPECT_EQ(engine::types().of<Recorder>().hooks,
            engine::kHookFixedUpdate | engine::kHookUpdate | engine::kHookLateUpdate);
}

}  // namespace
