#pragma once
// A damage or healing number: pops from 80 % to 110 % of its size, settles at
// 100 %, fades out and destroys its object (a pooled one is hidden for the
// next number instead). Enabled on a copy of "dmgText" or "restoreHp" (the
// templates carry it disabled).
#include "engine/core/component.h"

namespace game {

class dmgTextEffect : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<dmgTextEffect>& b);

  float timer = 0;
  float speed = 1.5f;
  float start_x = 1;
  int step = 0;
  float timer2 = 1;

  void start() override;
  void update() override;

  // Runs again from the beginning on a pooled number shown once more: the
  // state as `fresh` holds it, the pop measured from the scale at its next frame.
  void replay(const dmgTextEffect& fresh);

 private:
  void begin();
  bool pending_ = false;  // replayed: begins at its next update
};

}  // namespace game
