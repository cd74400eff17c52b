#pragma once
// While the first lesson holds the fight, the camera glides to the opponent
// and back; from where it stands the usual view can leave a fighter it names
// at the view's edge or out of it. The view widens just enough that each
// named fighter, with his bar and name over his head, lies inside it, below
// the level's caption and, while a card is shown, above the card and the
// on-screen controls. The camera's captions and cards hang on it and widen
// with it, so they look the same on screen. Once the lesson lets the fight
// go, the view glides back to the usual one.
#include <initializer_list>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game::lesson {

class LessonZoom {
 public:
  // m of the usual view kept clear at its bottom: the card and the controls
  // under it while a card is shown, else a margin.
  static constexpr float kUnderCard = 2.75f;
  static constexpr float kBottomMargin = 0.3f;

  // What must lie in view: an object and how far it reaches around its
  // position, m.
  struct Shown {
    const engine::Object* object;
    float side, below, above;
  };
  // A fighter's body with his limbs to the sides and below, his bar and name
  // above his head.
  static Shown fighter(const engine::Object* body) { return {body, 0.6f, 1.35f, 2.0f}; }

  // Widens the view from where the camera now stands to show these (fewer:
  // narrows it back, never below the usual view); hidden ones do not count.
  void show(engine::World& w, std::initializer_list<Shown> shown, float bottomClear);
  // Glides back to the usual view by 2.5 × the real frame time; true once
  // there (or when the view never widened).
  bool settle(engine::World& w);
  float zoom() const { return zoom_; }

 private:
  void apply(engine::World& w, float zoom);

  bool taken_ = false;  // the usual view below is read
  float size_ = 0;
  float minWidth_ = 0;
  engine::Vec3 scale_{1, 1, 1};
  float zoom_ = 1;
};

}  // namespace game::lesson
