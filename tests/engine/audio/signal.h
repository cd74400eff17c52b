#pragma once
// Measures of rendered sound for the audio tests.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine::test {

inline float peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

inline float rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

inline int zeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

// Index one past the last sample louder than `floor`.
inline size_t soundingLength(const std::vector<float>& s, float floor = 1e-3f) {
  for (size_t i = s.size(); i > 0; --i)
    if (std::abs(s[i - 1]) > floor) return i;
  return 0;
}

// A plain sine with no fades: its level is exactly `volume`.
inline SoundRecipe sineRecipe(float hz, float seconds, float volume, bool loop = false) {
  SoundRecipe recipe;
  recipe.duration = seconds;
  recipe.volume = volume;
  recipe.loop = loop;
  SoundLayer layer;
  layer.wave = Wave::Sine;
  layer.startHz = layer.endHz = hz;
  layer.length = seconds;
  recipe.layers.push_back(layer);
  return recipe;
}

}  // namespace engine::test
