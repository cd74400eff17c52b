#pragma once
// The tints of world buttons that screens switch on and off: grey while the
// button is untagged (it does not respond), green on the shop screens while
// it does.
#include "engine/core/math.h"

namespace game {

inline constexpr engine::Color kDisabledButtonTint{0.5f, 0.5f, 0.5f, 1};
inline constexpr engine::Color kEnabledButtonTint{0, 1, 0, 1};

}  // namespace game
