#pragma once
// Where the menu's pages and the sub-pages of its strips sit is written once,
// in each page's part file under assets/scenes/parts/menu/: the page object's
// own position under its parent. The menu moves a parent by that position
// negated to bring the page to the middle.
#include <string_view>

#include "engine/core/world.h"

namespace game {

// The menu root's x that shows the page object `page` ("wheelPage").
float pageRootX(engine::World& w, std::string_view page);
// A strip's local y that shows its sub-page object `subPage` ("200.Craft").
float stripY(engine::World& w, std::string_view subPage);

}  // namespace game
