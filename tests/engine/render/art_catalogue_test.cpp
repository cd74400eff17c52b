/*
 * Feeds art to an ArtCatalogue from the shipped folder and from JSON strings, then checks the
 * shapes, colours and bounds that come out. Bad input goes through one parameterised test: each
 * BadArt pairs a text with words its error must contain, and the catalogue it is loaded into
 * already holds one art, so clashes and partial loads show up. The last tests call the
 * triangulator directly and judge it by area rather than by an exact list of triangles, which
 * leaves it free to cut an outline in its own way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/art.h"
#include "engine/render/triangulate.h"

namespace {

using engine::ArtCatalogue;
using engine::ArtError;
using engine::Vec2;

TEST(ArtCatalogue, ShippedArtLoadsWithTheStarterSet) {
  ArtCatalogue art;
  art.loadDirectory(TF_ASSET_DIR "/art");
  for (const char* id : {"square", "circle", "fighter/body", "fighter/head_round", "fighter/limb",
                         "weapon/sword", "weapon/axe", "weapon/hammer", "weapon/mace", "ui/button",
                         "ui/joystick_base", "ui/joystick_knob", "fx/star", "fx/spark", "fx/flame",
                         "bar/fill", "bar/frame", "backdrop/hills"})
    EXPECT_TRUE(art.contains(id)) << id;
  // The list is flat, three entries to a triangle, so 6 entries mean the square is cut into two.
  const engine::Art& square = *art.find("square");
  ASSERT_EQ(square.shapes.size(), 1u);
  EXPECT_EQ(square.shapes[0].triangles.size(), 6u);
  // The radius reaches a corner of the unit square: half a unit each way gives sqrt(0.25 + 0.25),
  // about 0.707.
  EXPECT_NEAR(square.boundsRadius, std::sqrt(0.5f), 1e-5f);
}

TEST(ArtCatalogue, FilesMayHoldCommentsAndSayWhereTheyBreak) {
  ArtCatalogue art;
  art.loadText(
      "// the dot of an i\n{\"dot\": [{\"type\": \"circle\", /* small */ \"radius\": 0.1}]}",
      "dots.json");
  EXPECT_TRUE(art.contains("dot"));
  try {
    // The comma after "circle" is left out on the text's second line. The parser notices at the
    // next token, "radius", which fills columns 21 to 28, and the position reported is that
    // token's last character, hence 2:28.
    art.loadText("{\"x\": [\n  {\"type\": \"circle\" \"radius\": 1}]}", "bad.json");
    FAIL() << "no error";
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.json: not valid JSON: 2:28: "), std::string::npos)
        << e.what();
  }
}

// One art holds all three kinds, so the checks by index also show that shapes keep the order of
// the file. The colours cover hex with alpha, a list of three and a list of four numbers, and none
// at all.
TEST(ArtCatalogue, ReadsEveryShapeKindAndColourForm) {
  ArtCatalogue art;
  art.loadText(R"({"a": [
      {"type": "polygon", "points": [[0,0],[1,0],[0,1]], "color": "#ff000080",
       "outline": {"width": 0.1, "color": [0, 0, 1]}},
      {"type": "circle", "center": [2, 0], "radius": 0.5, "color": [0, 1, 0, 0.5]},
      {"type": "line", "points": [[0,0],[0,3]], "width": 0.2}]})",
               "mem");
  const engine::Art& a = *art.find("a");
  ASSERT_EQ(a.shapes.size(), 3u);
  // The last hex pair, 80, is 128 of 255, so alpha is slightly over a half.
  EXPECT_EQ(a.shapes[0].color, (engine::Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(a.shapes[0].outlineColor, (engine::Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(a.shapes[0].outlineWidth, 0.1f);
  EXPECT_EQ(a.shapes[1].kind, engine::Shape::Kind::Circle);
  EXPECT_EQ(a.shapes[1].color, (engine::Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(a.shapes[2].color, engine::Color{});  // white when left out
  // The line decides the radius: its far end is 3 from the origin and half its width of 0.2 adds
  // 0.1. The circle reaches only 2 + 0.5 = 2.5.
  EXPECT_FLOAT_EQ(a.boundsRadius, 3.1f);
}

struct BadArt {
  const char* json;
  std::string mustSay;
};

class ArtErrors : public ::testing::TestWithParam<BadArt> {};

// Loading is all or nothing per file. The catalogue starts with the one art from first.json and
// must still hold just that one after the failure, even when a valid art stands before the broken
// one, as "ok" does in one of the cases.
TEST_P(ArtErrors, NameTheFileTheIdAndTheField) {
  ArtCatalogue art;
  art.loadText(R"({"taken": [{"type": "circle", "radius": 1}]})", "first.json");
  try {
    art.loadText(GetParam().json, "bad.json");
    FAIL() << "no error for " << GetParam().json;
  } catch (const ArtError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("bad.json"), std::string::npos) << m;
    EXPECT_NE(m.find(GetParam().mustSay), std::string::npos) << m;
  }
  EXPECT_EQ(art.size(), 1u) << "a failed file adds nothing";
}

// Messages count shapes from 1 but points from 0: "shape 2" is the second shape, while "points[1]"
// is the second point. A field inside an outline is named by its path, as in "outline.colr". The
// number 1e400 is too large for a double and is reported as invalid JSON, not as a bad radius.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtErrors,
    ::testing::Values(
        BadArt{R"({"x": [ {"type": "circle", "radius": 1} )", "not valid JSON"},
        BadArt{R"({"x": [{"type": "circle", "radius": 1e400}]})", "not valid JSON"},
        BadArt{R"([1, 2])", "expected an object of art ids"},
        BadArt{R"({"ok": [{"type": "circle", "radius": 1}], "x": {"type": "circle"}})",
               "art \"x\": expected a list of shapes"},
        BadArt{R"({"x": [{"type": "circle"}]})",
               "art \"x\": shape 1 (circle): field \"radius\": missing"},
        BadArt{R"({"x": [{"type": "circle", "radius": -1}]})",
               "field \"radius\": expected a number above 0"},
        BadArt{R"({"x": [{"type": "circle", "radius": 1, "colour": "#fff"}]})",
               "field \"colour\": unknown field"},
        BadArt{R"({"x": [{"type": "blob"}]})",
               "field \"type\": expected \"polygon\", \"circle\" or \"line\""},
        BadArt{R"({"x": [{"type": "line", "points": [[0, 0]], "width": 1}]})",
               "field \"points\": expected at least 2 points"},
        BadArt{R"({"x": [{"type": "line", "points": [[0, 0], [1]], "width": 1}]})",
               "field \"points[1]\": expected a point [x, y]"},
        BadArt{
            R"({"x": [{"type": "circle", "radius": 1}, {"type": "circle", "radius": 1, "color": "red"}]})",
            "shape 2 (circle): field \"color\": expected \"#rrggbb\""},
        BadArt{R"({"x": [{"type": "circle", "radius": 1, "color": [2, 0, 0]}]})",
               "field \"color\""},
        BadArt{R"({"x": [{"type": "polygon", "points": [[0,0],[1,1],[1,0],[0,1]]}]})",
               "field \"points\": the outline crosses itself"},
        BadArt{
            R"({"x": [{"type": "circle", "radius": 1, "outline": {"width": 0.1, "colr": "#000"}}]})",
            "field \"outline.colr\": unknown field"},
        BadArt{R"({"taken": [{"type": "circle", "radius": 1}]})",
               "already defined in first.json"}));

TEST(ArtCatalogue, MissingFilesAndFoldersAreErrors) {
  ArtCatalogue art;
  EXPECT_THROW(art.loadFile("/nonexistent/art.json"), ArtError);
  EXPECT_THROW(art.loadDirectory("/nonexistent/art"), ArtError);
}

// Adds up the triangles' areas, where tris holds three indices into p for each. The cross product
// is twice a triangle's signed area, positive when its corners turn counterclockwise with y up.
// Checking the sign of each one matters because a flipped triangle could otherwise cancel an
// overlap and leave the sum right.
float area(const std::vector<Vec2>& p, const std::vector<int>& tris) {
  float sum = 0;
  for (size_t i = 0; i < tris.size(); i += 3) {
    Vec2 a = p[tris[i]], b = p[tris[i + 1]], c = p[tris[i + 2]];
    float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    EXPECT_GT(cross, 0) << "triangles turn the same way and are not flat";
    sum += cross / 2;
  }
  return sum;
}

TEST(Triangulate, CoversConcaveOutlinesExactlyInEitherWinding) {
  // An L shape (area 3) with a straight run of three points on its bottom edge.
  std::vector<Vec2> l{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_NEAR(area(l, engine::triangulate(l)), 3, 1e-5);
  // The same corners clockwise: the triangles must still come out counterclockwise, or the sign
  // check in area fails.
  std::vector<Vec2> reversed(l.rbegin(), l.rend());
  EXPECT_NEAR(area(reversed, engine::triangulate(reversed)), 3, 1e-5);
  // A five-pointed star: ten corners, eight triangles.
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    float a = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
    // Even corners are the tips at 0.5 and odd ones the notches at 0.2, so every second corner
    // turns inward.
    float r = i % 2 ? 0.2f : 0.5f;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  auto tris = engine::triangulate(star);
  // An outline of n corners splits into n - 2 triangles, here 10 - 2 = 8.
  EXPECT_EQ(tris.size(), 8u * 3);
  // Lines from the centre cut the star into ten equal triangles with sides 0.5 and 0.2 and an
  // angle of 36 degrees between them, each of area half the product of the sides times the sine;
  // together about 0.294.
  EXPECT_NEAR(area(star, tris), 10 * 0.5f * 0.5f * 0.2f * std::sin(3.14159265f / 5), 1e-4);
}

}  // namespace

namespace {

TEST(Triangulate, TellsConvexOutlinesFromOnesWithAnInwardCorner) {
  using engine::Vec2;
  EXPECT_TRUE(engine::isConvex({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_TRUE(engine::isConvex({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));             // either winding
  EXPECT_TRUE(engine::isConvex({{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}));  // a straight corner
  EXPECT_FALSE(engine::isConvex({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
  // Two points enclose no area, so they do not count as convex.
  EXPECT_FALSE(engine::isConvex({{0, 0}, {1, 1}}));
}

}  // namespace
