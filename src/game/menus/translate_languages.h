#pragma once
// The second-language caption: at start it reads the device's language and
// ends there; the object's text stays as the scene set it, and `rus` and
// `canvass` wait unused.
#include <string>

#include "engine/core/component.h"

namespace game {

class translateLanguages : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<translateLanguages>& b);

  std::string rus;       // the second-language text; "*" would be a line break
  bool canvass = false;  // the text is an on-screen interface text, not a text label
  std::string language;  // computed: the device's language as read at start

  // Fails the step when the run has no platform module.
  void start() override;
};

}  // namespace game
