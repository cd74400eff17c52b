// The build's fixed list of scenes: only listed names load, a refused scene
// changes nothing, and every scene the build lists loads and runs.
#include <gtest/gtest.h>

#include "engine/data/scene_catalog.h"
#include "support/harness.h"
#include "test_assets.h"

namespace {

using datatest::Gear;

// Each test writes its own small asset folder and reads it through a catalog, so the results do
// not depend on the scenes the build ships.
class CatalogTest : public ::testing::Test {
 protected:
  // The scenes name Gear as text, so the type must be registered before any of them is read.
  void SetUp() override { datatest::registerTestTypes(); }
  datatest::TempAssets assets;
};

// Bad holds a sound object before the faulty one. Were the scene built object by object and
// stopped at the fault, Intruder would be left in the world; instead the current scene stays
// whole.
TEST_F(CatalogTest, ARefusedSceneLeavesTheCurrentOneUntouched) {
  assets.write({
      {"scenes/scenes.json",
       R"({"first": "Good", "scenes": {"Good": "good.json", "Bad": "bad.json"}})"},
      {"scenes/good.json",
       R"({"objects": [{"name": "Keeper", "components": [{"type": "Gear"}]}]})"},
      {"scenes/bad.json",
       R"({"objects": [{"name": "Intruder", "components": [{"type": "Gear"}]},
                       {"name": "Broken", "components": [{"type": "Gear", "speed": "fast"}]}]})"},
  });
  support::Harness h(1, assets.root());
  ASSERT_TRUE(h.load("Good")) << h.log().lines().back().text;
  // Taken after Good has loaded, so its own Gear is already counted and any later increase would
  // come from Bad.
  const int awakes = Gear::awakes;

  std::string error;
  EXPECT_FALSE(h.catalog().validate("Bad", error));
  // Only part of the text is compared, because the full line also carries the file and the path
  // within it.
  EXPECT_NE(error.find(R"(object "Broken", component Gear, field "speed": expected a number)"),
            std::string::npos)
      << error;

  EXPECT_FALSE(h.load("Bad"));
  EXPECT_TRUE(h.log().contains("scene \"Bad\" was not loaded: assets/scenes/bad.json"));
  EXPECT_EQ(h.world().sceneName(), "Good");
  EXPECT_TRUE(h.world().tryFind("Keeper").get());
  EXPECT_FALSE(h.world().tryFind("Intruder").get());
  EXPECT_EQ(Gear::awakes, awakes) << "validating runs no component hooks";

  // Asked for in play, it is refused at the frame's end the same way.
  EXPECT_TRUE(h.world().requestScene("Bad"));
  // requestScene accepted the name because it is on the list; the faulty content is found only
  // when the change is carried out here.
  h.step();
  EXPECT_EQ(h.world().sceneName(), "Good");
  EXPECT_TRUE(h.world().tryFind("Keeper").get());
  EXPECT_FALSE(h.world().tryFind("Intruder").get());
}

TEST_F(CatalogTest, TheListRefusesFilesOutsideTheScenesFolder) {
  assets.write({
      {"scenes/scenes.json",
       R"({"first": "Ok", "scenes": {"Ok": "ok.json", "Up": "../x.json", "Abs": "/etc/x.json",
                                     "Back": "a\\b.json", "Text": "notes.txt", "Deep": "fight/arena.json"}})"},
      {"scenes/ok.json", R"({"objects": []})"},
      {"scenes/fight/arena.json", R"({"objects": [{"name": "Ring"}]})"},
      {"x.json", R"({"objects": [{"name": "Outside"}]})"},
  });
  // x.json exists one level above the scenes folder, so Up is refused for its path and not for
  // want of a file. A subfolder is fine, as Deep shows.
  engine::SceneCatalog catalog(assets.root());
  EXPECT_EQ(catalog.names(), (std::vector<std::string>{"Deep", "Ok"}));
  EXPECT_EQ(catalog.first(), "Ok");
  EXPECT_FALSE(catalog.contains("Up"));
  // Abs, Back, Text and Up are refused. Errors come in the order of the names, so Up is last at
  // index 3 although it is written before the others.
  ASSERT_EQ(catalog.listErrors().size(), 4u);
  EXPECT_EQ(
      catalog.listErrors()[3],
      R"(assets/scenes/scenes.json: scenes.Up: scene "Up": "../x.json" is not a plain file name below assets/scenes (a relative path ending in ".json", without "..", a leading "/" or "\"); the scene is left out)");
  std::string error;
  // A scene left out of the list is treated like one that was never there.
  EXPECT_FALSE(catalog.validate("Up", error));
  EXPECT_EQ(error, R"(scene "Up" is not in the build's scene list)");
  EXPECT_TRUE(catalog.validate("Deep", error)) << error;
}

TEST_F(CatalogTest, APlainListNamesFilesAfterTheirScenes) {
  assets.write({
      {"scenes/scenes.json", R"({"scenes": ["Alpha", "Beta", "Alpha"]})"},
      {"scenes/Alpha.json", R"({"objects": [{"name": "A"}]})"},
  });
  engine::SceneCatalog catalog(assets.root());
  // The second Alpha is dropped with an error. Beta stays listed although it has no file, which
  // shows only when it is validated.
  EXPECT_EQ(catalog.names(), (std::vector<std::string>{"Alpha", "Beta"}));
  // Without a "first" key, the list's first entry is the starting scene.
  EXPECT_EQ(catalog.first(), "Alpha");
  EXPECT_EQ(catalog.listErrors(),
            (std::vector<std::string>{
                R"(assets/scenes/scenes.json: scenes[2]: scene "Alpha" is listed twice)"}));
  std::string error;
  EXPECT_TRUE(catalog.validate("Alpha", error)) << error;
  EXPECT_FALSE(catalog.validate("Beta", error));
  EXPECT_EQ(error, "assets/scenes/Beta.json: no such file");
}

TEST(BuildScenes, AnUnknownNameIsRefusedWithOneLogLine) {
  support::Harness h;
  ASSERT_TRUE(h.load(h.catalog().first()));
  const size_t before = h.log().lines().size();
  // A name that is not listed is refused at once, unlike a listed scene with faulty content, which
  // fails at the frame's end.
  EXPECT_FALSE(h.world().requestScene("Nowhere"));
  ASSERT_EQ(h.log().lines().size(), before + 1);
  EXPECT_NE(h.log().lines().back().text.find("\"Nowhere\""), std::string::npos);
  h.step();
  EXPECT_EQ(h.world().sceneName(), h.catalog().first());
}

// The scene list itself is sound; every listed scene is loaded and played
// with the game's types by the app's tests.
TEST(BuildScenes, TheListIsSound) {
  engine::SceneCatalog catalog{TF_ASSET_DIR};
  // The message is evaluated only when the check fails, so front is never called on an empty list.
  EXPECT_TRUE(catalog.listErrors().empty()) << catalog.listErrors().front();
  ASSERT_FALSE(catalog.names().empty());
  EXPECT_TRUE(catalog.contains(catalog.first()));
}

TEST(BuildScenes, SandboxNestsItsObjects) {
  support::Harness h;
  ASSERT_TRUE(h.load("Sandbox"));
  engine::Object& weight = h.find("Weight");
  // The position is in world space, whatever the offsets of the objects above Weight.
  EXPECT_EQ(weight.position(), (engine::Vec3{3, 1, 0}));
  // root climbs to the top of the tree, so this holds however deep Weight hangs below Pendulum.
  EXPECT_EQ(weight.root().name(), "Pendulum");
  EXPECT_EQ(h.world().findAllWithTag("MainCamera").size(), 1u);
}

}  // namespace
