/*
 * Runs the settings window: touches change volumes, screen mode, palette, interface size and keys,
 * and refresh() rewrites the labels from the values in force. update() is in one of two modes.
 * While waitingFor_ holds an action it listens for a key alone; otherwise it hands a touched
 * button to press() and lets drag() follow a held slider. The window keeps no copy of the
 * settings: they live in the audio device, the input module and the platform, which is told by
 * settingsChanged() after a change.
 */
#include "game/widgets/settings_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/canvas.h"
#include "engine/render/text_label.h"
#include "game/widgets/esc_close.h"
#include "game/widgets/window_on_camera.h"

namespace game {
namespace {

constexpr float kOffBelow = 0.04f;  // a slider this near its left end is off
// The order counts: index 0 is the effects volume and 1 the music, here, in kSliderValues and in
// setVolume().
constexpr std::array<const char*, 2> kSliders{"b_soundVolume", "b_musicVolume"};
constexpr std::array<const char*, 2> kSliderValues{"t_soundVolume", "t_musicVolume"};
// Indexed by engine::Action, so the titles must stand in the order of that enum, one for each
// action.
constexpr std::array<const char*, 6> kActionTitles{"Left", "Right", "Up", "Down", "Drop", "Pause"};
// The interface size steps by 10 percent from 90 to 150, then back to 90.
constexpr int kMinScale = 90;
constexpr int kMaxScale = 150;
constexpr const char* kHint = "Tap a key to change it";

// Null in a run without audio: refresh() then shows full volume and setVolume() does nothing.
engine::AudioDevice* device(engine::World& w) {
  auto* audio = w.module<engine::AudioModule>();
  return audio ? &audio->device() : nullptr;
}

void setText(engine::Object& o, const std::string& text) {
  o.require<engine::TextLabel>().text = text;
}

std::string keysText(const engine::KeyBindings& bindings, engine::Action action) {
  std::string out;
  for (const std::string& name : bindings.keyNames(action)) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "-" : out;
}

std::string keyButtonName(size_t action) {
  return "b_key_" + std::string(engine::KeyBindings::nameOf(static_cast<engine::Action>(action)));
}

// The interface size in percent as the platform keeps it; before the
// player picks one, the size the canvas was started with.
int interfaceScale(const engine::Platform& platform) {
  const std::string kept = platform.setting("interfaceScale");
  // Text that is no number reads as 0, which the next press of the size button raises to 90.
  if (!kept.empty()) return std::atoi(kept.c_str());
  return static_cast<int>(std::lround(engine::Canvas::interfaceScale() * 100));
}

}  // namespace

engine::ObjectRef SettingsWindow::open(engine::World& w, engine::ObjectRef windowTemplate) {
  return showOnCamera(w, windowTemplate, "settingsWindow");
}

engine::Object& SettingsWindow::part(const char* name) const {
  engine::Object* o = object().descendant(name);
  if (!o)
    throw engine::MissingReference("the settings window has no \"" + std::string(name) + "\"");
  return *o;
}

void SettingsWindow::awake() {
  // Puts the current values into the labels at once, in place of the template's texts.
  refresh();
}

void SettingsWindow::update() {
  engine::World& w = world();
  auto* input = w.module<engine::Input>();
  if (!input) return;
  // While a key button waits, Esc is the answer "keep the old key", never
  // "close the window"; the mark comes back the frame after.
  if (auto* mark = object().get<EscClose>()) mark->setEnabled(waitingFor_ < 0);
  if (waitingFor_ >= 0) {
    takeKey();
    return;
  }
  if (engine::Object* hit = engine::touchedObject(w)) {
    // The touched object may lie deeper in the window, so its parents are climbed; a touch on
    // anything outside this window is left alone.
    for (const engine::Object* o = hit; o; o = o->parentObject())
      if (o == &object()) {
        press(*hit);
        break;
      }
  }
  // Runs in the frame of the press too, so a tap already released is ended and saved here.
  drag();
}

void SettingsWindow::press(engine::Object& button) {
  engine::World& w = world();
  const std::string& name = button.name();
  auto& platform = engine::Platform::of(w);
  for (size_t i = 0; i < kSliders.size(); ++i)
    if (name == kSliders[i]) {
      // A tap sets the value where it lands; a held touch drags on from there.
      dragging_ = static_cast<int>(i);
      slideTo(w.module<engine::Input>()->touchBeganPosition());
    }
  if (name == "b_fullscreen") platform.requestFullscreen(!platform.fullscreen());
  if (name == "b_palette") {
    const bool safe = platform.setting("palette") == "colourBlind";
    platform.setSetting("palette", safe ? "standard" : "colourBlind");
    platform.settingsChanged();
  }
  if (name == "b_interfaceScale") {
    const int now = interfaceScale(platform);
    // Goes to the next full ten: 100 gives 110, 95 gives 100, 150 gives 90 again. A size below 90
    // comes up to 90.
    const int next = now >= kMaxScale ? kMinScale : std::max(kMinScale, (now / 10 + 1) * 10);
    platform.setSetting("interfaceScale", std::to_string(next));
    platform.settingsChanged();
  }
  for (size_t i = 0; i < engine::KeyBindings::kActions; ++i)
    if (name == keyButtonName(i)) {
      waitingFor_ = static_cast<int>(i);
      // update() has already set the mark for this frame, so it must go off here as well.
      // Otherwise Esc could still close the window before the next update.
      if (auto* mark = object().get<EscClose>()) mark->setEnabled(false);
      setText(*part(keyButtonName(i).c_str()).child("t_key"), "Press a key");
      setText(part("t_settingsHint"), std::string("Press the new key for ") + kActionTitles[i] +
                                          " (Esc keeps the old one)");
      // Leaves before refresh(), which would put the old key and the usual hint back over the two
      // prompts.
      return;
    }
  if (name == "b_resetSettings") {
    w.module<engine::Input>()->setBindings(engine::KeyBindings());
    if (engine::AudioDevice* d = device(w)) {
      d->setEffectsVolume(1);
      d->setMusicVolume(1);
    }
    engine::refreshVolumes(w);
    if (platform.fullscreen()) platform.requestFullscreen(false);
    platform.setSetting("palette", "standard");
    // Stored as a value and not cleared: with an empty setting interfaceScale() would fall back to
    // the canvas's own size, which need not be 100.
    platform.setSetting("interfaceScale", "100");
    platform.settingsChanged();
  }
  if (name == "b_closeSettings") {
    w.destroy(object().ref());
    // The window is going, so its labels are not refreshed.
    return;
  }
  refresh();
}

void SettingsWindow::drag() {
  if (dragging_ < 0) return;
  engine::World& w = world();
  // Used without a check here and in the helpers below, because update() goes no further when
  // there is no input module.
  auto& input = *w.module<engine::Input>();
  if (!input.touchHeld()) {
    dragging_ = -1;
    // Reported once on release, not for each step of the drag, and not at all if the volume stayed
    // the same.
    if (changed_) engine::Platform::of(w).settingsChanged();
    changed_ = false;
    return;
  }
  slideTo(input.touchPosition());
}

void SettingsWindow::slideTo(engine::Vec2 screen) {
  const auto& input = *world().module<engine::Input>();
  // dragging_ must be a valid slider index here; press() sets it before its call, and drag()
  // returns early on -1.
  const engine::Object& track = part(kSliders[static_cast<size_t>(dragging_)]);
  // The window may be shrunk to fit the view: the track is that much shorter.
  const float x = (input.screenToWorld(screen).x - track.position().x) / object().localScale().x;
  // The track's position is its middle, hence the half. With trackWidth 4 an x of 1 gives 0.75, an
  // x of -1.9 gives 0.025 and so counts as off, and a touch beyond either end stays at 0 or 1.
  float value = std::clamp(x / trackWidth + 0.5f, 0.0f, 1.0f);
  value = value < kOffBelow ? 0 : std::round(value * 100) / 100;  // whole percents
  setVolume(dragging_, value);
}

void SettingsWindow::setVolume(int slider, float value) {
  engine::World& w = world();
  engine::AudioDevice* d = device(w);
  if (!d) return;
  const float before = slider == 0 ? d->effectsVolume() : d->musicVolume();
  // A held but resting touch comes here every frame; an equal value ends it before any refresh or
  // a mark for saving.
  if (value == before) return;
  if (slider == 0)
    d->setEffectsVolume(value);
  else
    d->setMusicVolume(value);
  engine::refreshVolumes(w);
  changed_ = true;
  refresh();
}

void SettingsWindow::takeKey() {
  engine::World& w = world();
  auto& input = *w.module<engine::Input>();
  const engine::Key key = input.keyPressedThisFrame();
  // No key yet: the window goes on waiting, and touches stay unanswered meanwhile.
  if (key == 0) return;
  // Esc skips the binding but still ends the wait below, so the old keys stay.
  if (key != engine::kKeyEscape) {
    engine::KeyBindings bindings = input.bindings();
    // Changed on a copy, which takes effect when it is handed back to the input module.
    bindings.bindOnly(static_cast<engine::Action>(waitingFor_), key);
    input.setBindings(bindings);
    engine::Platform::of(w).settingsChanged();
  }
  waitingFor_ = -1;
  refresh();
}

void SettingsWindow::refresh() {
  engine::World& w = world();
  const engine::AudioDevice* d = device(w);
  for (size_t i = 0; i < kSliders.size(); ++i) {
    const float v = !d ? 1 : i == 0 ? d->effectsVolume() : d->musicVolume();
    engine::Object& track = part(kSliders[i]);
    if (engine::Object* fill = track.child("fill")) {
      // The floor keeps the width above zero when the volume is off.
      fill->setLocalScale({std::max(v * trackWidth, 0.001f), fill->localScale().y, 1});
      // Moves the middle so that the left end stays put: at 0.25 with trackWidth 4 the fill is 1
      // wide around -1.5, from -2 to -1, and the knob below lands on -1.
      fill->setLocalPosition({(v - 1) * trackWidth / 2, 0, fill->localPosition().z});
    }
    if (engine::Object* knob = track.child("knob"))
      knob->setLocalPosition({(v - 0.5f) * trackWidth, 0, knob->localPosition().z});
    const int percent = static_cast<int>(std::lround(v * 100));
    setText(part(kSliderValues[i]), percent == 0 ? "OFF" : std::to_string(percent) + "%");
  }
  const bool full = engine::Platform::of(w).fullscreen();
  setText(part("t_fullscreen"), full ? "ON" : "OFF");
  const auto& platform = engine::Platform::of(w);
  setText(part("t_palette"), platform.setting("palette") == "colourBlind" ? "ON" : "OFF");
  setText(part("t_interfaceScale"), std::to_string(interfaceScale(platform)) + "%");
  if (const auto* input = w.module<engine::Input>())
    for (size_t i = 0; i < engine::KeyBindings::kActions; ++i)
      setText(*part(keyButtonName(i).c_str()).child("t_key"),
              keysText(input->bindings(), static_cast<engine::Action>(i)));
  // Also ends the prompt for a new key, since takeKey() comes here once it has its answer.
  setText(part("t_settingsHint"), kHint);
}

void SettingsOpener::update() {
  engine::Object* hit = engine::touchedObject(world());
  // The name alone is not enough: a button that has lost its "Button" tag does not open the
  // window.
  if (hit && hit->name() == "b_settings" && hit->compareTag("Button"))
    SettingsWindow::open(world(), window);
}

void SettingsWindow::describe(engine::TypeBuilder<SettingsWindow>& b) {
  b.field("trackWidth", &SettingsWindow::trackWidth);
}

void SettingsOpener::describe(engine::TypeBuilder<SettingsOpener>& b) {
  b.field("window", &SettingsOpener::window);
}

}  // namespace game
