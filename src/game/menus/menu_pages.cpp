#include "game/menus/menu_pages.h"

namespace game {

// 0 - p rather than -p: a page at 0 shows with the root at +0, as it always did.
float pageRootX(engine::World& w, std::string_view page) {
  return 0 - w.find(page)->localPosition().x;
}

float stripY(engine::World& w, std::string_view subPage) {
  return 0 - w.find(subPage)->localPosition().y;
}

}  // namespace game
