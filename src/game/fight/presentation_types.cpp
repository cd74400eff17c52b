/*
 * Enters the presentation components in the engine's type registry, giving each type a name and
 * binding names to its fields and methods. The strings are what data and calls by name go by, so a
 * C++ member can be renamed while its string has to stay. No component is created here.
 */
#include "game/fight/presentation_types.h"

#include "engine/core/type_registry.h"
#include "game/fight/arrow_enemy.h"
#include "game/fight/camera_movement.h"
#include "game/fight/camera_shake.h"
#include "game/fight/dialog_texts.h"
#include "game/fight/dmg_text_effect.h"
#include "game/fight/edge_arrows.h"
#include "game/fight/game_manager.h"
#include "game/fight/hp_bar.h"
#include "game/fight/level_text_num.h"
#include "game/fight/line_render_pivots.h"
#include "game/fight/number_pool.h"
#include "game/fight/red_marker.h"
#include "game/fight/rotate_z.h"
#include "game/fight/weapon_arrow.h"

namespace game {

void registerPresentationTypes() {
  using engine::TypeBuilder;
  engine::TypeRegistry& t = engine::types();
  t.add<CameraMovement>("CameraMovement", [](TypeBuilder<CameraMovement>& b) {
    using C = CameraMovement;
    b.field("speed", &C::speed).field("posCorrection", &C::posCorrection);
    b.field("hero", &C::hero).field("view", &C::view);
    b.field("minY", &C::minY).field("maxY", &C::maxY);
    b.field("minX", &C::minX).field("maxX", &C::maxX);
    b.op("FieldView", &C::FieldView);
  });
  t.add<CameraShake>("CameraShake", [](TypeBuilder<CameraShake>& b) {
    b.field("shakeStrange", &CameraShake::shakeStrange).field("side", &CameraShake::side);
    b.field("timer", &CameraShake::timer);
    b.op("ShakeCamera", &CameraShake::ShakeCamera);
  });
  // A number template needs this component: NumberPool::show() and showNumber() both require it on
  // the number they return.
  t.add<dmgTextEffect>("dmgTextEffect", [](TypeBuilder<dmgTextEffect>& b) {
    using D = dmgTextEffect;
    b.field("timer", &D::timer).field("speed", &D::speed).field("start_x", &D::start_x);
    b.field("step", &D::step).field("timer2", &D::timer2);
  });
  t.add<NumberPool>("NumberPool", [](TypeBuilder<NumberPool>& b) {
    // size must not be negative, as awake() casts it to an unsigned count for reserve; 0 makes no
    // copies ahead and leaves them to show(). A template with copy set would prepare none either.
    b.field("size", &NumberPool::size).field("copy", &NumberPool::copy);
  });
  t.add<hpBar>("hpBar", [](TypeBuilder<hpBar>& b) {
    b.field("hpbar", &hpBar::hpbar).field("parnt", &hpBar::parnt);
  });
  t.add<lerpVector3>("lerpVector3", [](TypeBuilder<lerpVector3>& b) {
    b.field("mainHpBar", &lerpVector3::mainHpBar);
  });
  t.add<levelTextNum>("levelTextNum", [](TypeBuilder<levelTextNum>& b) {
    b.field("texts", &levelTextNum::texts).field("texts1", &levelTextNum::texts1);
    b.field("texts2", &levelTextNum::texts2);
  });
  t.add<dialogTexts>("dialogTexts", [](TypeBuilder<dialogTexts>& b) {
    // The name has to match the object that carries the match controller.
    b.looksUp({"_MainConfig"});
    using D = dialogTexts;
    b.field("dialogText", &D::dialogText).field("nextObject", &D::nextObject);
    b.field("falseActive", &D::falseActive).field("alwaysOn", &D::alwaysOn);
    b.field("finishStage", &D::finishStage).field("eng", &D::eng).field("rus", &D::rus);
    b.field("timer", &D::timer);
  });
  t.add<arrowEnemy>("arrowEnemy", [](TypeBuilder<arrowEnemy>& b) {
    // Stats compares with this same name to tell the player's fighter from the bots, so the two
    // have to change together.
    b.looksUp({"HERO"});
    b.field("parentBot", &arrowEnemy::parentBot).field("Hero", &arrowEnemy::Hero);
  });
  t.add<EdgeArrows>("EdgeArrows", [](TypeBuilder<EdgeArrows>& b) {
    b.field("arrowTemplate", &EdgeArrows::arrowTemplate).field("margin", &EdgeArrows::margin);
    b.field("bottomClear", &EdgeArrows::bottomClear);
  });
  t.add<weaponArrow>("weaponArrow",
                     [](TypeBuilder<weaponArrow>& b) { b.field("weapon", &weaponArrow::weapon); });
  t.add<redMarker>("redMarker", [](TypeBuilder<redMarker>& b) {
    // timer is a delay that ends below 0.5: a value of 2 starts the count just after 1.5 s.
    // nullNum is recounted from 0 on each update after that, so a value set in the data does not
    // last.
    b.field("timer", &redMarker::timer).field("objects", &redMarker::objects);
    b.field("nullNum", &redMarker::nullNum).field("gift", &redMarker::gift);
  });
  // start() overwrites prn with the object's parent, whatever the data holds.
  t.add<onRedMarker>("onRedMarker",
                     [](TypeBuilder<onRedMarker>& b) { b.field("prn", &onRedMarker::prn); });
  t.add<lineRenderPivots>("lineRenderPivots", [](TypeBuilder<lineRenderPivots>& b) {
    b.field("a", &lineRenderPivots::a).field("b", &lineRenderPivots::b);
  });
  t.add<rotatePingPongZ>("rotatePingPongZ", [](TypeBuilder<rotatePingPongZ>& b) {
    using R = rotatePingPongZ;
    // timer and side set where the swing begins. update() clamps timer to 0..maxTime, so 3 with a
    // maxTime of 1 begins at 1, and a maxTime of 0 or less stops the turning.
    b.field("maxTime", &R::maxTime).field("speed", &R::speed).field("timer", &R::timer);
    b.field("timer2", &R::timer2).field("side", &R::side);
  });
  // No describing function is passed, as rotateZ has no fields: its rate is a constant in its
  // source file.
  t.add<rotateZ>("rotateZ");
  t.add<GameManager>("GameManager", [](TypeBuilder<GameManager>& b) {
    using G = GameManager;
    b.field("bigGameTimer", &G::bigGameTimer).field("bigGameTimerTemp", &G::bigGameTimerTemp);
    b.field("rateItDelay", &G::rateItDelay);
  });
}

}  // namespace game
