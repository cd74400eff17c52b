#pragma once
// The player page's last fights: "b_fights" opens a panel listing the fights
// kept to be watched again (scene, result, length, date; newest first) and
// closes it again; a row's "b_watch<N>" asks the app to play that fight. The
// panel is shown and hidden by position, as the pages are.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class FightReplays : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<FightReplays>& b);

  engine::ObjectRef panel;              // set in the scene: shown at (0, 0), hidden far off
  std::vector<engine::ObjectRef> rows;  // set in the scene: each holds "t_fight" and "b_watch<N>"
  engine::ObjectRef emptyText;          // set in the scene: shown when no fight is kept

  void start() override;
  void update() override;

 private:
  void fill();
  void show(bool shown);

  bool shown_ = false;
};

// "3, victory, 0:48, 01-03 21:30"
std::string fightLine(const std::string& scene, const std::string& result, double seconds,
                      const std::string& date);

}  // namespace game
