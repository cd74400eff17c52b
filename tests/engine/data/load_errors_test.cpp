// Bad data is refused at load, with every fault on a line of its own naming
// the file, the line or JSON path, the object, the component and field, and
// what was expected.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/parse.h"
#include "engine/data/scene_catalog.h"
#include "engine/store/memory_store.h"
#include "test_assets.h"

namespace {

// One faulty scene with the lines that validate must report for it. The expected lines may stand
// in any order, but each must match a reported line in full: file, place, object and wording.
// Messages show files from assets/ down, without the location of the temporary folder, which is
// why they can be written out here.
struct ErrorCase {
  // Shown by SCOPED_TRACE when a check fails, to tell which case it was.
  const char* title;
  const char* scene;                         // assets/scenes/s.json
  // Keys are paths below the asset root, such as templates/bad/t.json, which a message shows as
  // assets/templates/bad/t.json. Faults are charged to the file they sit in: when part a includes
  // b and b includes a, the line names b.json, whose include closes the circle.
  std::map<std::string, std::string> files;  // other files of the asset folder
  std::vector<std::string> expected;         // each is one of the lines, word for word
  // Makes the number of lines count as well. This is what proves that a fault is not repeated: a
  // missing template copied as HERO gives one line, and the path HERO/_BodyMain, which cannot be
  // followed without it, gives none.
  bool nothingElse = false;                  // and there are no other lines
};

// Every expected line gives the place as a JSON path with indexes from 0, then the object by its
// names joined with "/". In objects[0].children[0].components[0].speed the object is "A/B". A key
// that itself holds "/" or "." goes in brackets and quotes, as in set["Body/Gear.speed"] or
// add["Body/Tip"][0], while a plain key follows a dot, as in add.Bdy. An object without a name of
// its own goes by the last part of its template path: "loop/a" is called "a".
const std::vector<ErrorCase>& cases() {
  static const std::vector<ErrorCase>
      all =
          {
              {"syntax error gives line and column",
               "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}\n",
               {},
               {"assets/scenes/s.json:3:18: not valid JSON: syntax error while parsing object key "
                "- "
                "unexpected '}'; expected string literal"},
               true},
              {"a number too large for a double gives line and column",
               "{\"objects\": [\n  {\"name\": \"A\", \"components\": [{\"type\": \"Gear\", "
               "\"speed\": -1e400}]}]}",
               {},
               {"assets/scenes/s.json:2:58: the number -1e400 is out of range"},
               true},
              {"a key written twice",
               R"({"objects": [{"name": "A", "components": [{"type": "Gear", "speed": 1, "speed": 2}]}]})",
               {},
               {R"(assets/scenes/s.json: objects[0].components[0]: key "speed" is written twice in one object)"},
               true},
              {"unknown component type and unknown field",
               R"({"objects": [{"name": "A", "components": [{"type": "Gearz"}, {"type": "Gear", "sped": 1}]}]})",
               {},
               {R"(assets/scenes/s.json: objects[0].components[0].type: object "A": unknown component type "Gearz")",
                R"(assets/scenes/s.json: objects[0].components[1].sped: object "A", component Gear, field "sped": unknown field; Gear has speed, lives, armed, label, aim, offset, tint, target, spawn, sprite, hit, steps, counts, words, links, frames)"},
               true},
              {"wrong values of every kind, all reported",
               R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Gear",
           "speed": "fast", "lives": 2.5, "armed": "yes", "label": 3, "aim": [1], "offset": [1, 2, 3, 4],
           "tint": [1, 0, 1.5], "target": 5, "sprite": null, "steps": [1, "x"], "links": "A"}]}]}]})",
               {},
               {R"(assets/scenes/s.json: objects[0].children[0].components[0].speed: object "A/B", component Gear, field "speed": expected a number, got "fast")",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].lives: object "A/B", component Gear, field "lives": expected a whole number, got 2.5)",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].armed: object "A/B", component Gear, field "armed": expected true or false, got "yes")",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].label: object "A/B", component Gear, field "label": expected a text in quotes, got 3)",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].aim: object "A/B", component Gear, field "aim": expected [x, y], got [1])",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].offset: object "A/B", component Gear, field "offset": expected [x, y] or [x, y, z], got [1,2,3,4])",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].tint: object "A/B", component Gear, field "tint": expected a colour: [r, g, b] or [r, g, b, a] with channels from 0 to 1, or "#rrggbb" or "#rrggbbaa", got [1,0,1.5])",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].target: object "A/B", component Gear, field "target": expected an object path such as "HERO/_BodyMain", a template such as {"template": "weapons/sword"}, or null; got 5)",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].sprite: object "A/B", component Gear, field "sprite": expected an art id in quotes, got null)",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].steps[1]: object "A/B", component Gear, field "steps": expected a number, got "x")",
                R"(assets/scenes/s.json: objects[0].children[0].components[0].links: object "A/B", component Gear, field "links": expected a list of object paths, templates or nulls, got "A")"},
               true},
              {"every reference leading nowhere",
               R"({"objects": [
           {"name": "A", "children": [{"name": "B"}],
            "components": [{"type": "Gear", "target": "ENEMY", "links": ["A/C", "A/B", "Twin", "A//B"],
                            "spawn": {"template": "no/such"}}]},
           {"name": "Twin"}, {"name": "Twin"}]})",
               {},
               {R"(assets/scenes/s.json: objects[0].components[0].target: object "A", component Gear, field "target": no object "ENEMY" at the top of the scene (a path starts at a top-level object of the scene))",
                R"(assets/scenes/s.json: objects[0].components[0].links[0]: object "A", component Gear, field "links": "A" has no child "C" (a path starts at a top-level object of the scene))",
                R"(assets/scenes/s.json: objects[0].components[0].links[2]: object "A", component Gear, field "links": 2 objects named "Twin" at the top of the scene; a path must lead to one object)",
                R"(assets/scenes/s.json: objects[0].components[0].links[3]: object "A", component Gear, field "links": "A//B" is not an object path (names joined by "/"))",
                R"(assets/scenes/s.json: objects[0].components[0].spawn: object "A", component Gear, field "spawn": template "no/such" not found: there is no assets/templates/no/such.json)"},
               true},
              {"a missing template is reported once, not again by paths through its copy",
               R"({"objects": [{"template": "gone/hero", "name": "HERO"},
                       {"name": "X", "components": [{"type": "Gear", "target": "HERO/_BodyMain"}]}]})",
               {},
               {R"(assets/scenes/s.json: objects[0].template: object "HERO": template "gone/hero" not found: there is no assets/templates/gone/hero.json)"},
               true},
              {"faults inside a template name the template file, once for all copies",
               R"({"objects": [{"template": "bad/t", "name": "One"}, {"template": "bad/t", "name": "Two"}]})",
               {{"templates/bad/t.json",
                 R"({"name": "T", "children": [{"name": "Arm",
             "components": [{"type": "Gear", "speed": "x", "target": "Leg"}]}]})"}},
               {R"(assets/templates/bad/t.json: children[0].components[0].speed: object "T/Arm", component Gear, field "speed": expected a number, got "x")", R"(assets/templates/bad/t.json: children[0].components[0].target: object "T/Arm", component Gear, field "target": the template's root has no child "Leg" (a path in a template starts below its root; "." is the root))"},
               true},
              {"include cycle and missing part",
               R"({"include": ["a", "nope"], "objects": []})",
               {{"scenes/parts/a.json", R"({"include": ["b"]})"},
                {"scenes/parts/b.json", R"({"include": ["a"]})"}},
               {R"(assets/scenes/parts/b.json: include[0]: include cycle: a -> b -> a)",
                R"(assets/scenes/s.json: include[1]: part "nope" not found: there is no assets/scenes/parts/nope.json)"},
               true},
              {"template cycle",
               R"({"objects": [{"template": "loop/a"}]})",
               {{"templates/loop/a.json", R"({"children": [{"template": "loop/b"}]})"},
                {"templates/loop/b.json", R"({"children": [{"template": "loop/a"}]})"}},
               {R"(assets/templates/loop/b.json: children[0].template: object "b/a": template cycle: loop/a -> loop/b -> loop/a (a template cannot hold a copy of itself))"},
               true},
              {"names that would climb out of their folder",
               R"({"include": ["../secret"], "objects": [{"template": "../../etc/passwd"},
           {"name": "A", "components": [{"type": "Gear", "spawn": {"template": "/abs"}}]}]})",
               {},
               {R"(assets/scenes/s.json: include[0]: "../secret" is not a part name; write the path below assets/scenes/parts without ".json", such as "fight/furniture")",
                R"(assets/scenes/s.json: objects[0].template: object "passwd": "../../etc/passwd" is not a template path; write the path below assets/templates without ".json", such as "fighter/hero")",
                R"(assets/scenes/s.json: objects[1].components[0].spawn: object "A", component Gear, field "spawn": "/abs" is not a template path; write the path below assets/templates without ".json", such as "fighter/hero")"},
               true},
              {"unknown and wrong keys of objects and scene files",
               R"({"extra": 1, "objects": [{"name": "A", "colour": [1, 0, 0]}, {"name": "B", "set": {}},
           {"tag": "NoName"}, {"name": "C/D"}, {"name": "E", "position": "left", "rotation": "up",
           "scale": [1], "active": 1, "children": {}}, 7]})",
               {},
               {R"(assets/scenes/s.json: extra: unknown key "extra"; a scene file holds "include" and "objects")",
                R"(assets/scenes/s.json: objects[0].colour: object "A": unknown key "colour"; an object takes name, tag, active, position, rotation, scale, components, children (and template, set for a copy of a template))",
                R"(assets/scenes/s.json: objects[1].set: object "B": "set" changes the fields of a copy and goes with "template")",
                R"(assets/scenes/s.json: objects[2]: an object needs a "name")",
                R"(assets/scenes/s.json: objects[3].name: a name cannot hold "/" (it joins names in object paths), got "C/D")",
                R"(assets/scenes/s.json: objects[4].position: object "E": expected [x, y] or [x, y, z], got "left")",
                R"(assets/scenes/s.json: objects[4].rotation: object "E": expected degrees (a number), got "up")",
                R"(assets/scenes/s.json: objects[4].scale: object "E": expected a number, [sx, sy] or [sx, sy, sz], got [1])",
                R"(assets/scenes/s.json: objects[4].active: object "E": expected true or false, got 1)",
                R"(assets/scenes/s.json: objects[4].children: object "E": expected a list of objects, got {})",
                R"(assets/scenes/s.json: objects[5]: expected an object such as {"name": "Box"}, got 7)"},
               true},
              {"changes to a copy that address nothing",
               R"({"objects": [{"template": "fighter/t", "name": "F", "set": {
           "Bdy/Marker.value": 1, "Body/Gear.speed": 2, "Body/Marker.valu": 3,
           "Body/Marker[1].value": 4, "Body/colour": 5, "Body/Marker.value": "x", "Body/Marker[x].value": 6}}]})",
               {{"templates/fighter/t.json",
                 R"({"children": [{"name": "Body", "components": [{"type": "Marker"}]}]})"}},
               {R"(assets/scenes/s.json: objects[0].set["Bdy/Marker.value"]: object "F": "F" has no child "Bdy")",
                R"(assets/scenes/s.json: objects[0].set["Body/Gear.speed"]: object "F/Body", component Gear: no component Gear to set here; it has Marker)",
                R"(assets/scenes/s.json: objects[0].set["Body/Marker.valu"]: object "F/Body", component Marker, field "valu": unknown field; Marker has value)",
                R"(assets/scenes/s.json: objects[0].set["Body/Marker[1].value"]: object "F/Body", component Marker: no component Marker[1] to set here; it has Marker)",
                R"(assets/scenes/s.json: objects[0].set["Body/colour"]: object "F/Body": "Body/colour" should end in Component.field, or in tag, active, position, rotation or scale)",
                R"(assets/scenes/s.json: objects[0].set["Body/Marker.value"]: object "F/Body", component Marker, field "value": expected a whole number, got "x")",
                R"(assets/scenes/s.json: objects[0].set["Body/Marker[x].value"]: object "F/Body": "Marker[x]" should be a component type, or Type[n] for the n-th one counting from 0)"},
               true},
              {"components added to children that are not there, or that are no components",
               R"({"objects": [{"template": "fighter/t", "name": "F", "add": {
           "Bdy": [{"type": "Marker"}], "Body": {"type": "Marker"}, "Body/Tip": [7]}},
           {"template": "fighter/t", "name": "G", "add": []}, {"name": "H", "add": {}}]})",
               {{"templates/fighter/t.json",
                 R"({"children": [{"name": "Body", "children": [{"name": "Tip"}]}]})"}},
               {R"(assets/scenes/s.json: objects[0].add.Bdy: object "F": "F" has no child "Bdy")",
                R"(assets/scenes/s.json: objects[0].add.Body: object "F/Body": expected a list of components [{"type": ...}, ...], got {"type":"Marker"})",
                R"(assets/scenes/s.json: objects[0].add["Body/Tip"][0]: object "F/Body/Tip": expected a component such as {"type": "Body", ...}, got 7)",
                R"(assets/scenes/s.json: objects[1].add: object "G": expected {"Child/Path": [components...], ...}, got [])",
                R"(assets/scenes/s.json: objects[2].add: object "H": "add" puts components on the children of a copy and goes with "template")"},
               true},
          };
  // Handed out by reference: the list is static, so the caller can walk it without a copy.
  return all;
}

// Shared by the tests that load scenes using Gear and Marker, the component types the JSON texts
// name.
class LoadErrors : public ::testing::Test {
 protected:
  // Runs before each test, so within one process the registration is repeated and has to put up
  // with types that are already there. Without it "Gear" would be reported as an unknown component
  // type and hide the fault a case is about.
  void SetUp() override { datatest::registerTestTypes(); }
};

// Writes each case to a folder of its own, validates scene "S" and compares the error text line by
// line. Validation has to go on after the first fault, since many cases expect several lines from
// one scene.
TEST_F(LoadErrors, EachFaultIsNamedWhereItSits) {
  for (const ErrorCase& c : cases()) {
    SCOPED_TRACE(c.title);
    // Made anew for each case, so a template or part written for one case cannot satisfy a
    // reference that should lead nowhere in the next.
    datatest::TempAssets assets;
    // The list of scenes maps the name "S" to s.json. Validate is asked for the name, while the
    // messages speak of the file.
    assets.write("scenes/scenes.json", R"({"scenes": {"S": "s.json"}})");
    assets.write("scenes/s.json", c.scene);
    // Adds the case's templates and scene parts; for many cases this map is empty.
    assets.write(c.files);
    // Created only after all files are in place, so it does not matter when the catalog reads
    // them.
    engine::SceneCatalog catalog(assets.root());
    std::string error;
    // An assertion, not an expectation: if a bad scene passes, there is no text to compare and the
    // test ends here, leaving the remaining cases unrun.
    ASSERT_FALSE(catalog.validate("S", error));
    // Faults are joined by line breaks, one to a line, so splitting there gives one entry per
    // fault. The count below relies on that, and on there being no empty line at the end.
    const std::vector<std::string> lines = engine::split(error, '\n');
    // Looks for the whole line, not a part of it, so a change to any message's wording has to be
    // made in the case list too. On failure the full error text is printed next to the missing
    // line.
    for (const std::string& want : c.expected)
      EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end())
          << "missing: " << want << "\ngot:\n"
          << error;
    // With every expected line found, an equal count means nothing else was reported, neither an
    // unrelated fault nor the same one twice.
    if (c.nothingElse) {
      EXPECT_EQ(lines.size(), c.expected.size()) << error;
    }
  }
}

TEST_F(LoadErrors, ArtAndSoundsTheGameDoesNotHoldAreNamedWhereTheyAreUsed) {
  datatest::TempAssets assets;
  // Two scenes in one catalog: S uses ids that do not exist, T only ones that do.
  assets.write("scenes/scenes.json", R"({"scenes": {"S": "s.json", "T": "t.json"}})");
  // Three ids here are misspelt: the sprite, the sound and the second of two frames. The first
  // frame is a known one, so the message has to point at frames[1] and not at the list as a whole.
  assets.write("scenes/s.json", R"({"objects": [{"name": "A", "components": [{"type": "Gear",
      "sprite": "hero/idel", "hit": "clank", "frames": ["hero/idle", "hero/rn"]}]},
      {"template": "fx/spark", "name": "B"}]})");
  // Holds one unknown sprite and one empty sound. Only the sprite appears among the expected
  // lines, because an empty id means no sound at all. The fault is charged to this file and not to
  // the scene that copies it, and the object is called "spark" after the file, as the template
  // gives no name.
  assets.write("templates/fx/spark.json",
               R"({"components": [{"type": "Gear", "sprite": "fx/sprak", "hit": ""}]})");
  assets.write("scenes/t.json", R"({"objects": [{"name": "A", "components": [{"type": "Gear",
      "sprite": "hero/idle", "hit": "clang", "frames": ["hero/idle"]}]}]})");
  engine::SceneCatalog catalog(assets.root());
  // The transparent std::less<> lets count take a string_view directly; with the default
  // comparison a std::string would have to be made for each lookup.
  const std::set<std::string, std::less<>> art{"hero/idle"}, sounds{"clang"};
  // The first function answers for art, the second for sounds. Both have the same signature, so
  // swapping them would still compile but would refuse "hero/idle" as art. They capture the two
  // sets by reference, so the sets must be alive whenever validate runs.
  catalog.setAssetIds({[&](std::string_view id) { return art.count(id) != 0; },
                       [&](std::string_view id) { return sounds.count(id) != 0; }});
  std::string error;
  ASSERT_FALSE(catalog.validate("S", error));
  // Compares the whole list, so here the order counts as well: frames, hit, sprite, although the
  // scene writes the sprite first, and then the template's line after those of the scene.
  EXPECT_EQ(
      engine::split(error, '\n'),
      (std::vector<std::string>{
          R"(assets/scenes/s.json: objects[0].components[0].frames[1]: object "A", component Gear, field "frames": no art "hero/rn")",
          R"(assets/scenes/s.json: objects[0].components[0].hit: object "A", component Gear, field "hit": no sound "clank")",
          R"(assets/scenes/s.json: objects[0].components[0].sprite: object "A", component Gear, field "sprite": no art "hero/idel")",
          R"(assets/templates/fx/spark.json: components[0].sprite: object "spark", component Gear, field "sprite": no art "fx/sprak")"}));
  // The same catalog, having just refused S, must still accept T: a failed validation may not
  // spoil the next one.
  EXPECT_TRUE(catalog.validate("T", error)) << error << " (an empty sound is none)";
}

// A load that fails halfway has to undo itself: no objects in the world, no component woken, no
// half-used template kept.
TEST_F(LoadErrors, AFailedLoadLeavesNothingBehind) {
  datatest::TempAssets assets;
  // This template is sound, so the load below gets hold of it before failing for another reason.
  assets.write("templates/ok.json", R"({"components": [{"type": "Marker"}]})");
  engine::SceneCatalog catalog(assets.root());
  // The world is given the store, the clock and the log, so they are declared first and outlive
  // it.
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world(store, clock, log);
  // The counter is static and shared by all Gear components, so earlier tests may have raised it.
  // Only the difference says anything about this load.
  const int awakesBefore = datatest::Gear::awakes;
  // The two references are chosen to fail in part: "spawn" names a template that exists, while
  // "target" names an object that does not. The name "inline" at the end stands in for a file, as
  // this JSON comes from none.
  auto result = catalog.buildObjectsFromJson(
      world, nlohmann::json::parse(R"([{"name": "Half", "components": [{"type": "Gear",
          "spawn": {"template": "ok"}, "target": "Nowhere"}]}])"),
      "inline");
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.roots.empty());
  EXPECT_EQ(datatest::Gear::awakes, awakesBefore);
  // Runs a frame before looking at the roots, so that anything left waiting to be woken or added
  // by the failed load would show itself.
  world.frame(1.0f / 60);
  EXPECT_TRUE(world.roots().empty());
  // The template it loaded on the way went too, and loads afresh when asked.
  engine::ObjectRef again = catalog.loadTemplate(world, "ok");
  ASSERT_TRUE(again.get());
  // The template's JSON has no "name", so the object is called after its file.
  EXPECT_EQ(again->name(), "ok");
}

}  // namespace
