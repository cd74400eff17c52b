// Building objects from JSON: every field kind, references by path, parts,
// templates and copies of templates with changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/parse.h"
#include "engine/data/scene_catalog.h"
#include "engine/store/memory_store.h"
#include "support/harness.h"
#include "test_assets.h"

namespace {

using datatest::Gear;
using datatest::Marker;
using engine::Object;
using engine::ObjectRef;
using nlohmann::json;

// GoogleTest makes a new fixture object for each test, so each one writes into its own TempAssets
// folder. The types are registered in SetUp, before a test's JSON can name "Gear" or "Marker";
// doing so again for each test is harmless because registration is idempotent.
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { datatest::registerTestTypes(); }

  // Builds doc with a harness over the temp assets written so far.
  engine::LoadResult build(support::Harness& h, const char* doc) {
    // json::parse throws on malformed text, so a typo in a test's literal ends that test with an
    // exception and never reaches the loader as a failed result.
    return h.catalog().buildObjectsFromJson(h.world(), json::parse(doc), "inline");
  }

  datatest::TempAssets assets;
};

// Walks down from the given object one child name at a time. The path starts below that object, so
// the scene path "HERO/_BodyMain/Hand" becomes at(hero, "_BodyMain/Hand"). A missing step throws,
// which fails the test with the path in the message and lets callers use the returned reference
// without a null check.
Object& at(Object& from, const std::string& path) {
  Object* o = &from;
  for (const auto& part : engine::split(path, '/')) {
    o = o->child(part);
    // Checked inside the loop because the next step calls child() on this pointer.
    if (!o) throw std::runtime_error("no " + path);
  }
  return *o;
}

// The first Gear covers the field kinds, and the second gives the other spellings of the same
// values: a colour as numbers, an offset with three parts, a disabled component. "lives" is
// written 3.0 to show that a whole number in decimal form still fills an int.
TEST_F(LoaderTest, FillsEveryFieldKindAndObjectProperty) {
  support::Harness h(1, assets.root());
  auto result = build(h, R"([
    {"name": "Rig", "tag": "Player", "position": [1, 2, 3], "rotation": 30, "scale": 2,
     "components": [
       {"type": "Gear", "speed": 2.5, "lives": 3.0, "armed": true, "label": "hi", "aim": [1, -1],
        "offset": [4, 5], "tint": "#ff800080", "sprite": "hero/idle", "hit": "clang",
        "steps": [0.5, 1], "counts": [1, 2, 3], "words": ["a", "b"], "frames": ["f1", "f2"]},
       {"type": "Gear", "enabled": false, "tint": [0, 0.5, 1], "offset": [1, 2, 3]}]},
    {"name": "Off", "active": false, "scale": [2, 3]}
  ])");
  ASSERT_TRUE(result.ok()) << result.text();
  ASSERT_EQ(result.roots.size(), 2u);

  Object& rig = h.find("Rig");
  EXPECT_EQ(rig.tag(), "Player");
  EXPECT_EQ(rig.localPosition(), (engine::Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(rig.localRotation(), 30);
  // A single number scales x and y and leaves z at 1.
  EXPECT_EQ(rig.localScale(), (engine::Vec3{2, 2, 1}));
  auto gears = rig.getAll<Gear>();
  // Fatal on a mismatch, since both entries are indexed below.
  ASSERT_EQ(gears.size(), 2u);
  const Gear& g = *gears[0];
  EXPECT_FLOAT_EQ(g.speed, 2.5f);
  EXPECT_EQ(g.lives, 3);
  EXPECT_TRUE(g.armed);
  EXPECT_EQ(g.label, "hi");
  EXPECT_EQ(g.aim, (engine::Vec2{1, -1}));
  // With two numbers given, z becomes 0.
  EXPECT_EQ(g.offset, (engine::Vec3{4, 5, 0}));
  EXPECT_FLOAT_EQ(g.tint.r, 1);
  // "#ff800080" is read in pairs as red, green, blue, alpha: ff is 255/255 = 1, 80 is 128/255, 00
  // is 0, and the last 80 is an alpha of 128/255.
  EXPECT_FLOAT_EQ(g.tint.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(g.tint.b, 0);
  EXPECT_FLOAT_EQ(g.tint.a, 128 / 255.0f);
  EXPECT_EQ(g.sprite.id, "hero/idle");
  EXPECT_EQ(g.hit.id, "clang");
  EXPECT_EQ(g.steps, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(g.counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g.words, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(g.frames.size(), 2u);
  EXPECT_EQ(g.frames[1].id, "f2");
  EXPECT_TRUE(g.enabled());
  EXPECT_FALSE(gears[1]->enabled());
  // Three numbers leave alpha at 1.
  EXPECT_EQ(gears[1]->tint, (engine::Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(gears[1]->offset, (engine::Vec3{1, 2, 3}));

  // Taken from the load result because a lookup by name does not return an inactive object, as the
  // tryFind check below confirms.
  Object& off = *result.roots[1];
  EXPECT_FALSE(off.activeSelf());
  EXPECT_FALSE(h.world().tryFind("Off").get());
  EXPECT_EQ(off.localScale(), (engine::Vec3{2, 3, 1}));

  // Loaded objects are awake and their operations answer by name.
  EXPECT_TRUE(h.world().sendMessage(rig.ref(), "Poke", 2));
  // The message argument 2 reaches Gear::poke, which adds it to a count that started at 0.
  EXPECT_EQ(g.pokes, 2);
}

// "Early" targets "Later", the last object in the document, so the reference can be filled only
// once all the objects exist. The document here is an object with an "objects" list, while the
// test above passes a bare array; the loader takes both.
TEST_F(LoaderTest, PathsResolveAfterEverythingIsBuilt) {
  support::Harness h(1, assets.root());
  auto result = build(h, R"({"objects": [
    {"name": "Early", "components": [{"type": "Gear", "target": "Later"}]},
    {"name": "HERO", "children": [{"name": "_BodyMain", "children": [{"name": "Hand"}]}]},
    {"name": "Aimer", "components": [{"type": "Gear", "target": "HERO/_BodyMain/Hand",
                                      "links": ["HERO", null, "HERO/_BodyMain"]}]},
    {"name": "Later"}
  ]})");
  ASSERT_TRUE(result.ok()) << result.text();
  Object& hero = h.find("HERO");
  EXPECT_EQ(h.find("Early").require<Gear>().target, h.find("Later").ref());
  const Gear& aimer = h.find("Aimer").require<Gear>();
  EXPECT_EQ(aimer.target, at(hero, "_BodyMain/Hand").ref());
  // The null entry keeps its place as an empty reference, so "HERO/_BodyMain" stays at index 2.
  ASSERT_EQ(aimer.links.size(), 3u);
  EXPECT_EQ(aimer.links[0], hero.ref());
  EXPECT_TRUE(aimer.links[1].empty());
  EXPECT_EQ(aimer.links[2], at(hero, "_BodyMain").ref());
}

// Both "common" and "extra" include "deep/base", so Floor would appear twice if parts were not
// joined once. Include names are paths below scenes/parts without the .json ending.
TEST_F(LoaderTest, PartsJoinTheTopLevelOnceAndReadPathsInSceneTerms) {
  assets.write({
      {"scenes/parts/common.json",
       R"({"include": ["deep/base"],
           "objects": [{"name": "Camera", "components": [{"type": "Gear", "target": "Player"}]}]})"},
      {"scenes/parts/deep/base.json", R"({"objects": [{"name": "Floor"}]})"},
      {"scenes/parts/extra.json", R"({"include": ["deep/base"], "objects": [{"name": "Extra"}]})"},
  });
  support::Harness h(1, assets.root());
  auto result = build(h, R"({"include": ["common", "extra"], "objects": [{"name": "Player"}]})");
  ASSERT_TRUE(result.ok()) << result.text();
  std::vector<std::string> names;
  for (const ObjectRef& r : result.roots) names.push_back(r->name());
  // A part's includes come before its own objects, and the document's objects come last. "common"
  // brings Floor and then Camera, "extra" finds Floor already present and adds Extra, and Player
  // follows.
  EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Camera", "Extra", "Player"}));
  // Camera is written in a part but targets an object of the including document, so paths are
  // looked up in the joined scene.
  EXPECT_EQ(h.find("Camera").require<Gear>().target, h.find("Player").ref());
}

// Page ends up below Root, yet its Gear still says "Page/Button" and not "Root/Page/Button": a
// moved object's paths start at the object itself, so a part need not know how deep its parent
// sits.
TEST_F(LoaderTest, APartsObjectMovesUnderTheParentItNamesWithItsPathsReadFromItself) {
  assets.write({{"scenes/parts/page.json",
                 R"({"objects": [{"name": "Page", "parent": "Root", "position": [-100, 0],
                     "components": [{"type": "Gear", "target": "Page/Button"}],
                     "children": [{"name": "Button"}]}]})"}});
  support::Harness h(1, assets.root());
  auto result =
      build(h, R"({"include": ["page"], "objects": [{"name": "Root", "position": [5, 0]}]})");
  ASSERT_TRUE(result.ok()) << result.text();
  Object& page = h.find("Page");
  EXPECT_EQ(page.parentObject(), &h.find("Root"));
  // The position in the file is relative to the new parent: 5 + (-100) = -95.
  EXPECT_EQ(page.position(), (engine::Vec3{-95, 0, 0}));
  EXPECT_EQ(page.require<Gear>().target, h.find("Button").ref());

  // An unknown parent makes the load fail with a message that names it; it does not throw.
  auto orphan = build(h, R"([{"name": "Lost", "parent": "Nowhere"}])");
  EXPECT_FALSE(orphan.ok());
  EXPECT_NE(orphan.text().find("parent \"Nowhere\" is not an object of this scene"), std::string::npos)
      << orphan.text();
}

TEST_F(LoaderTest, TemplateReferencesPointAtKeptTemplatesAndCopiesPointIntoThemselves) {
  assets.write({
      {"templates/weapons/sword.json",
       R"({"name": "Sword",
           "components": [{"type": "Gear", "target": "Blade/Tip", "links": [".", "Blade"],
                           "spawn": {"template": "fx/spark"}}],
           "children": [{"name": "Blade", "children": [{"name": "Tip"}]}]})"},
      // A spark that spawns sparks: a template may name itself.
      {"templates/fx/spark.json",
       R"({"components": [{"type": "Marker", "value": 7},
                          {"type": "Gear", "spawn": {"template": "fx/spark"}}]})"},
  });
  support::Harness h(1, assets.root());
  // Gear::awakes is static and keeps counting across the tests of one run, so only the difference
  // from this value means anything.
  const int awakesBefore = Gear::awakes;
  auto result = build(h, R"([{"name": "Armory", "components": [
      {"type": "Gear", "spawn": {"template": "weapons/sword"}, "links": [{"template": "fx/spark"}]}]}])");
  ASSERT_TRUE(result.ok()) << result.text();
  const Gear& armory = h.find("Armory").require<Gear>();
  // The one awake is that of Armory's own Gear; the Gears inside the sword and spark templates add
  // none.
  EXPECT_EQ(Gear::awakes - awakesBefore, 1) << "template objects never wake";

  Object& sword = *armory.spawn;
  EXPECT_TRUE(sword.isTemplate());
  EXPECT_EQ(sword.name(), "Sword");
  // Neither a template nor its children can be found by name, so the test reaches them through the
  // references held by Armory's Gear.
  EXPECT_FALSE(h.world().tryFind("Sword").get());
  EXPECT_FALSE(h.world().tryFind("Blade").get());
  const Gear& inTemplate = sword.require<Gear>();
  EXPECT_EQ(inTemplate.target, at(sword, "Blade/Tip").ref());

  Object& spark = *armory.links.at(0);
  EXPECT_TRUE(spark.isTemplate());
  // spark.json gives no name, so the object takes the last part of its template path, "fx/spark".
  EXPECT_EQ(spark.name(), "spark");
  EXPECT_EQ(spark.require<Marker>().value, 7);
  // The template's reference to itself yields the one kept object, so loading it ends instead of
  // nesting sparks without limit.
  EXPECT_EQ(spark.require<Gear>().spawn, spark.ref());
  EXPECT_EQ(inTemplate.spawn, spark.ref());

  // Asked for again, by code, the same template comes back: one per world.
  EXPECT_EQ(h.catalog().loadTemplate(h.world(), "weapons/sword"), sword.ref());

  // Copying moves references that point inside the template to the matching objects of the copy,
  // and leaves those that point outside it as they were. The checks below cover both cases.
  Object& copy = *h.world().instantiate(sword.ref(), {5, 0, 0}, 0);
  EXPECT_EQ(copy.name(), "Sword(Clone)");
  EXPECT_FALSE(copy.isTemplate());
  const Gear& inCopy = copy.require<Gear>();
  EXPECT_EQ(inCopy.target, at(copy, "Blade/Tip").ref());
  ASSERT_EQ(inCopy.links.size(), 2u);
  // "." stands for the root of the template, which in the copy is the copy itself.
  EXPECT_EQ(inCopy.links[0], copy.ref());
  EXPECT_EQ(inCopy.links[1], at(copy, "Blade").ref());
  // The spark lies outside the sword's tree, so the copy shares the same kept template.
  EXPECT_EQ(inCopy.spawn, spark.ref());
}

// bot.json is itself a copy of hero.json, so B1 goes through two levels of template. H1 is built
// from the base after B1 and would show any change that leaked back into it.
TEST_F(LoaderTest, ACopyPutsComponentsOnNamedChildrenAfterTheirOwn) {
  assets.write({
      {"templates/fighter/hero.json",
       R"({"name": "Hero", "children": [{"name": "_BodyMain", "children": [{"name": "Arm"}],
           "components": [{"type": "Marker", "value": 1}]}]})"},
      {"templates/fighter/bot.json",
       R"({"template": "fighter/hero", "name": "Bot",
           "add": {"_BodyMain": [{"type": "Gear", "target": "_BodyMain/Arm"},
                                 {"type": "Marker", "value": 2}]},
           "set": {"_BodyMain/Marker[1].value": 3}})"},
  });
  support::Harness h(1, assets.root());
  auto result = build(h, R"([{"template": "fighter/bot", "name": "B1"},
                             {"template": "fighter/hero", "name": "H1"}])");
  ASSERT_TRUE(result.ok()) << result.text();
  Object& body = at(h.find("B1"), "_BodyMain");
  // The Marker from hero.json comes first, then the Gear and the Marker from "add".
  ASSERT_EQ(body.components().size(), 3u);
  const auto markers = body.getAll<Marker>();
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0]->value, 1);
  // The index in "Marker[1]" counts Markers alone, so the Gear between them is passed over. It
  // picks the added Marker, whose 2 is then replaced by 3.
  EXPECT_EQ(markers[1]->value, 3) << "set reaches what add put there";
  // The added Gear sits on _BodyMain, but its path "_BodyMain/Arm" is read from the root of the
  // copy.
  EXPECT_EQ(body.require<Gear>().target, at(body, "Arm").ref()) << "paths are the copy's own";
  EXPECT_EQ(at(h.find("H1"), "_BodyMain").components().size(), 1u) << "the template is untouched";
}

// A "set" key is an optional child path, then either a component field such as "Gear.lives" or an
// object property such as "Shield/active". The scene's changes also reach into Weapon, a template
// nested in the hero template.
TEST_F(LoaderTest, CopiesOfTemplatesTakeTheirChangesAndKeepTheirOwnReferences) {
  assets.write({
      {"templates/fighter/hero.json",
       R"({"name": "Hero", "tag": "Fighter",
           "components": [{"type": "Gear", "lives": 3, "target": "_BodyMain"}],
           "children": [
             {"name": "_BodyMain",
              "components": [{"type": "Gear", "speed": 5, "target": "."},
                             {"type": "Marker", "value": 1}, {"type": "Marker", "value": 2}],
              "children": [{"template": "weapons/sword", "name": "Weapon",
                            "set": {"Gear.label": "held"}}]},
             {"name": "Shield"}]})"},
      {"templates/fighter/brute.json", R"({"template": "fighter/hero", "set": {"Gear.lives": 9}})"},
      {"templates/weapons/sword.json",
       R"({"components": [{"type": "Gear", "target": "Blade/Tip"}],
           "children": [{"name": "Blade", "children": [{"name": "Tip"}]}]})"},
  });
  support::Harness h(1, assets.root());
  auto result = build(h, R"([
    {"template": "fighter/hero", "name": "HERO", "position": [-3, 0],
     "set": {"Gear.lives": 5, "_BodyMain/Gear.speed": 12, "_BodyMain/Gear.target": "ENEMY",
             "_BodyMain/Marker[1].value": 20, "Shield/active": false,
             "_BodyMain/Weapon/Gear.speed": 1.5},
     "children": [{"name": "Badge"}]},
    {"template": "fighter/hero", "name": "ENEMY", "position": [3, 0]},
    {"template": "fighter/brute"}
  ])");
  ASSERT_TRUE(result.ok()) << result.text();

  Object& hero = h.find("HERO");
  Object& enemy = h.find("ENEMY");
  EXPECT_FALSE(hero.isTemplate());
  EXPECT_EQ(hero.tag(), "Fighter");
  EXPECT_EQ(hero.localPosition(), (engine::Vec3{-3, 0, 0}));
  EXPECT_EQ(hero.require<Gear>().lives, 5);
  EXPECT_EQ(hero.require<Gear>().target, at(hero, "_BodyMain").ref());
  Object& body = at(hero, "_BodyMain");
  EXPECT_FLOAT_EQ(body.require<Gear>().speed, 12);
  // A path given in the scene's "set" is read in the scene, so it can point at ENEMY, an object
  // listed after HERO. Paths written in the template stay within the copy.
  EXPECT_EQ(body.require<Gear>().target, enemy.ref());
  auto markers = body.getAll<Marker>();
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0]->value, 1);
  EXPECT_EQ(markers[1]->value, 20);
  EXPECT_FALSE(at(hero, "Shield").activeSelf());
  // Children listed beside "template" are added to those of the template and do not replace them.
  EXPECT_NE(hero.child("Badge"), nullptr);

  const Gear& weapon = at(body, "Weapon").require<Gear>();
  // Two layers of changes meet on this Gear: the label comes from the "set" in hero.json and the
  // speed from the "set" in the scene. The later one leaves the earlier one in place.
  EXPECT_EQ(weapon.label, "held");
  EXPECT_FLOAT_EQ(weapon.speed, 1.5f);
  // sword.json wrote "Blade/Tip" from its own root, and the path still holds with that root
  // renamed Weapon and placed under _BodyMain.
  EXPECT_EQ(weapon.target, at(body, "Weapon/Blade/Tip").ref());

  // The second copy is untouched by the first one's changes.
  Object& enemyBody = at(enemy, "_BodyMain");
  EXPECT_EQ(enemy.require<Gear>().lives, 3);
  EXPECT_FLOAT_EQ(enemyBody.require<Gear>().speed, 5);
  // The "." is written on _BodyMain's Gear but means the root of the template, so here it is ENEMY
  // and not the body.
  EXPECT_EQ(enemyBody.require<Gear>().target, enemy.ref());
  EXPECT_TRUE(at(enemy, "Shield").activeSelf());

  // Neither the scene entry nor brute.json gives a name, so the object is called after its own
  // template path, not "Hero" after the base template.
  Object& brute = h.find("brute");
  EXPECT_EQ(brute.require<Gear>().lives, 9);
  EXPECT_EQ(brute.require<Gear>().target, at(brute, "_BodyMain").ref());
}

TEST_F(LoaderTest, EachWorldKeepsItsOwnTemplates) {
  assets.write("templates/box.json", R"({"components": [{"type": "Marker", "value": 4}]})");
  engine::SceneCatalog catalog(assets.root());
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  // Both worlds share the catalog, store, clock and log, so a difference between the references
  // can come only from the world. Declared last, the worlds are destroyed before the objects
  // passed to them.
  engine::World first(store, clock, log), second(store, clock, log);
  ObjectRef a = catalog.loadTemplate(first, "box");
  ObjectRef b = catalog.loadTemplate(second, "box");
  ASSERT_TRUE(a.get() && b.get());
  EXPECT_EQ(a.world(), &first);
  EXPECT_EQ(b.world(), &second);
  // Loading the template for the second world has not displaced the one kept for the first.
  EXPECT_EQ(catalog.loadTemplate(first, "box"), a);

  // A missing template gives an empty reference and a log line that names the expected file, not
  // an exception.
  EXPECT_FALSE(catalog.loadTemplate(first, "nothing").get());
  EXPECT_TRUE(
      log.contains("template \"nothing\" not found: there is no assets/templates/nothing.json"));
}

}  // namespace
