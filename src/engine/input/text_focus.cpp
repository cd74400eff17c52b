/*
 * Gives the keyboard to one field at a time and keeps SDL's text input running just as long.
 * field_ may outlive its object, so it is resolved again before use, while started_ remembers that
 * there is still a focus to end.
 */
#include "engine/input/text_focus.h"

#include <SDL_keyboard.h>

#include "engine/core/object.h"
#include "engine/input/text_field.h"

namespace engine {

namespace {

TextField* fieldOf(ObjectRef ref) {
  Object* o = ref.get();
  return o ? o->get<TextField>() : nullptr;
}

TextField* liveFieldOf(ObjectRef ref) {
  TextField* f = fieldOf(ref);
  return f && f->isLive() ? f : nullptr;
}

}  // namespace

TextFocus::~TextFocus() {
  if (started_) SDL_StopTextInput();
}

TextField* TextFocus::live() const {
  return liveFieldOf(field_);
}

void TextFocus::press(ObjectRef hit) {
  TextField* pressed = liveFieldOf(hit);
  // Pressing the focused field again neither commits nor reselects its text.
  if (pressed && pressed == live()) return;
  if (started_) release();
  if (pressed) focus(*pressed);
}

void TextFocus::type(std::string_view utf8) {
  if (TextField* f = live()) f->type(utf8);
}

void TextFocus::key(Key key) {
  TextField* f = live();
  if (!f) return;
  if (key == SDL_SCANCODE_BACKSPACE) f->backspace();
  if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) release();
}

void TextFocus::refresh() {
  if (started_ && !live()) release();
}

void TextFocus::focus(TextField& field) {
  field_ = field.object().ref();
  field.focused_.value = true;
  field.selected_.value = true;
  SDL_StartTextInput();
  started_ = true;
}

// Looks the field up with fieldOf, not live(), so a hidden field still commits. The focus is
// cleared before commit runs.
void TextFocus::release() {
  TextField* f = fieldOf(field_);
  field_ = {};
  SDL_StopTextInput();
  started_ = false;
  if (!f) return;
  f->focused_.value = false;
  f->selected_.value = false;
  f->commit();
}

}  // namespace engine
