#include "campaign/side_fight.h"

#include <array>

#include "campaign/tap.h"

namespace campaign {

namespace {
constexpr std::array<const char*, 3> kArenaKinds = {"b_1v1", "b_5players", "b_5noweapon"};
constexpr int kKinds = 1 + static_cast<int>(kArenaKinds.size());
}  // namespace

bool SideFights::openNext() {
  const int kind = next_;
  const std::string menu = runtime_.world().sceneName();
  const bool tapped = kind == 0 ? openSurvival() : openArena(kArenaKinds[kind - 1]);
  // The scene a button asks for loads between frames.
  if (!tapped || runtime_.world().sceneName() == menu) return false;
  next_ = (next_ + 1) % kKinds;
  return true;
}

bool SideFights::openSurvival() {
  // The story card comes first; one arrow to the right is the survival card.
  return tapNamed(runtime_, "b_story") && tapNamed(runtime_, "b_arrowRight") &&
         tapNamed(runtime_, "b_play");
}

bool SideFights::openArena(const char* kindButton) {
  return tapNamed(runtime_, "b_online") && tapNamed(runtime_, kindButton) &&
         tapNamed(runtime_, "b_playMultiplayer");
}

}  // namespace campaign
