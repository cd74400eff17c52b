#pragma once
// Turns a recipe into 16-bit mono samples. Deterministic: the noise comes from
// a fixed seed per layer, so a clip sounds the same on every start.
#include <cstdint>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine {

constexpr int kClipSampleRate = 44100;

std::vector<int16_t> synthesize(const SoundRecipe& recipe);

}  // namespace engine
