#pragma once
// The only way a name from a data file or the scene list becomes a file path:
// it must be a plain relative path below its folder, written with '/', and
// must not climb out of it.
#include <string_view>

namespace engine {

// True for "fight/arena.json" or "fighter/hero"; false for "", "../x", "a/./b",
// "a//b", "/abs", "C:x", "a\\b" and anything with a control character.
bool isPlainRelativePath(std::string_view path);

// "fighter/hero" -> "hero": the last part of a '/'-separated path.
std::string_view lastPart(std::string_view path);

}  // namespace engine
