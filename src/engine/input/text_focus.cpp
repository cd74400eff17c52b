#include "engine/input/text_focus.h"

#include <SDL_keyboard.h>

#include "engine/core/object.h"
#include "engine/input/text_field.h"

namespace engine {

TextFocus::~TextFocus() {
  if (started_) SDL_StopTextInput();
}

TextField* TextFocus::live() const {
  Object* o = field_.get();
  TextField* f = o ? o->get<TextField>() : nullptr;
  return f && f->isLive() ? f : nullptr;
}

void TextFocus::press(ObjectRef hit) {
  Object* o = hit.get();
  TextField* pressed = o ? o->get<TextField>() : nullptr;
  if (pressed && !pressed->isLive()) pressed = nullptr;
  if (pressed && pressed == live()) return;
  if (started_) release();
  if (pressed) focus(*pressed);
}

void TextFocus::type(std::string_view utf8) {
  if (TextField* f = live()) f->type(utf8);
}

void TextFocus::key(SDL_Scancode key) {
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
  SDL_StartTextInput();
  started_ = true;
}

void TextFocus::release() {
  Object* o = field_.get();
  TextField* f = o ? o->get<TextField>() : nullptr;
  field_ = {};
  SDL_StopTextInput();
  started_ = false;
  if (!f) return;
  f->focused_.value = false;
  f->commit();
}

}  // namespace engine
