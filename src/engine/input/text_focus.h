#pragma once
// Which TextField has the keyboard, and the system's text input that goes
// with it (started while one has, stopped when none has).
// Input drives it with the frame's touches, typed text and keys.
#include <string_view>

#include "engine/core/object_ref.h"
#include "engine/input/key.h"

namespace engine {

class TextField;

class TextFocus {
 public:
  TextFocus() = default;
  TextFocus(const TextFocus&) = delete;
  TextFocus& operator=(const TextFocus&) = delete;
  ~TextFocus();

  // A touch began on hit (empty: on the canvas or on nothing): a live field
  // there takes the focus, and the field that had it commits.
  void press(ObjectRef hit);
  void type(std::string_view utf8);
  // Backspace edits; Enter and the keypad's Enter commit.
  void key(Key key);
  // At the start of a frame: a field hidden since it took the focus commits
  // and loses it; one destroyed only loses it.
  void refresh();

  ObjectRef field() const { return field_; }
  bool textInputStarted() const { return started_; }

 private:
  TextField* live() const;
  void focus(TextField& field);
  // Drops the focus; the field commits unless its object is gone.
  void release();

  ObjectRef field_;
  bool started_ = false;  // a field has the focus (its object may be gone since)
};

}  // namespace engine
