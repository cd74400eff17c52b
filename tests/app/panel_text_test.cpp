// The end-of-fight panels as a player reads them: over a story level's
// caption, no two texts may lie over each other once the panel has opened.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/text_label.h"
#include "game/fight/main_config.h"
#include "game/profile/first_start.h"
#include "game/profile/keys.h"
#include "support/harness.h"

namespace {

// One label's rectangle, with y growing upwards so that bottom is below top. The label's own
// position is kept in at, because layersOfOne compares positions and not edges.
struct Box {
  std::string name, text;
  float left, right, bottom, top;
  engine::Vec2 at;
};

// The rectangle comes from the preferred size times the scale without its sign, so a mirrored
// label still has left below right, as overlap needs. With width 4 at x = 1, "left" spans 1 to 5,
// "right" spans -3 to 1, and other alignments are centred, -1 to 3. Height is centred on the
// position in each case.
Box boxOf(const engine::TextLabel& label) {
  const engine::Object& o = label.object();
  const engine::Vec3 p = o.position();
  const engine::Vec2 scale = o.lossyScale();
  const float w = label.preferredWidth() * std::fabs(scale.x);
  const float h = label.preferredHeight() * std::fabs(scale.y);
  const float left = label.alignment == "left"    ? p.x
                     : label.alignment == "right" ? p.x - w
                                                  : p.x - w / 2;
  return {o.name(), label.text, left, left + w, p.y - h / 2, p.y + h / 2, {p.x, p.y}};
}

// An inactive object ends the walk for its whole branch, so hidden texts give no box.
void collect(const engine::Object& o, std::vector<Box>& out) {
  if (!o.activeInHierarchy()) return;
  if (const auto* label = o.get<engine::TextLabel>(); label && !label->text.empty())
    out.push_back(boxOf(*label));
  for (const engine::ObjectRef& child : o.children())
    if (const engine::Object* c = child.get()) collect(*c, out);
}

// Strict comparisons: boxes that only share an edge, such as 0 to 2 and 2 to 3, do not overlap.
bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// A caption drawn as a shadow, a rim and a face is one text.
bool layersOfOne(const Box& a, const Box& b) {
  // The distance matters as well as the text: the same word shown twice further apart is still
  // checked for overlap.
  return a.text == b.text && (a.at - b.at).length() < 0.15f;
}

TEST(PanelTexts, NoTwoTextsOfAnEndOfFightPanelOverlapOverTheLevelCaption) {
  for (const char* language : {"en", "ru"})
    for (const char* panel : {"victoryMainPrefab", "defeatMainPrefab"}) {
      SCOPED_TRACE(std::string(panel) + " in " + language);
      support::HarnessConfig c;
      c.language = language;
      support::Harness h(c);
      game::ensureFirstStart(h.runtime().store(), h.world().random());
      h.store().setString(game::keys::kStoryLevel, "3");
      ASSERT_TRUE(h.load("3"));
      h.step(30);
      game::MainConfig& config = game::requireMainConfig(h.world());
      if (std::string(panel) == "victoryMainPrefab")
        config.Victory();
      else
        config.Defeat();
      h.step(8 * 60);  // the title, then the rewards, then the buttons

      // Panel and caption share one list, so the pairs below cover texts within each as well as
      // between the two.
      std::vector<Box> boxes;
      collect(h.find(panel), boxes);
      collect(h.find("levelCaption"), boxes);
      // Guards against an empty pass: without boxes the loops below would check nothing. Four
      // boxes give six pairs.
      ASSERT_GT(boxes.size(), 3u);
      for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
          if (!layersOfOne(boxes[i], boxes[j])) {
            EXPECT_FALSE(overlap(boxes[i], boxes[j]))
                << "\"" << boxes[i].text << "\" (" << boxes[i].name << ") lies over \""
                << boxes[j].text << "\" (" << boxes[j].name << ")";
          }
    }
}

}  // namespace
