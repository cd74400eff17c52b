/*
 * Renders a recipe into samples in two passes. addLayer first sums each layer into a shared float
 * buffer, shaped by its oscillator or noise, gain and envelope; synthesize then finds the peak and
 * scales the sum to 16 bits. Layers may add up beyond 1 because nothing is clipped before that
 * scaling.
 */
#include "engine/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// xorshift32: cheap, and the same sequence everywhere.
class Noise {
 public:
  // A xorshift state of 0 would stay 0 for good; setting the lowest bit rules that out.
  explicit Noise(uint32_t seed) : state_(seed | 1u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

float oscillator(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    case Wave::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw:
      return static_cast<float>(2 * phase - 1);
    case Wave::Triangle:
      return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case Wave::Noise:
      break;
  }
  return 0;
}

// The decay is squared: halfway through the fade-out x is 0.5 and the level 0.25.
float envelope(const SoundLayer& layer, double t) {
  if (layer.attack > 0 && t < layer.attack) return static_cast<float>(t / layer.attack);
  double left = layer.length - t;
  if (layer.decay > 0 && left < layer.decay) {
    double x = std::max(0.0, left / layer.decay);
    return static_cast<float>(x * x);
  }
  return 1;
}

void addLayer(const SoundLayer& layer, uint32_t seed, std::vector<float>& mix) {
  const double rate = kClipSampleRate;
  size_t first = static_cast<size_t>(std::lround(layer.at * rate));
  size_t count = static_cast<size_t>(std::lround(layer.length * rate));
  // The inner min keeps the unsigned subtraction from wrapping when the layer starts past the end.
  count = std::min(count, mix.size() - std::min(first, mix.size()));
  Noise noise(seed);
  double glide = std::log(layer.endHz > 0 ? layer.endHz / layer.startHz : 1.0);
  double phase = 0;
  float held = noise.next();
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    // The glide is even in ratio, not in Hz: a sweep from 180 to 50 passes about 95 at its middle,
    // not 115.
    double hz = layer.startHz * std::exp(glide * t / layer.length);
    float value;
    if (layer.wave == Wave::Noise) {
      // At 11025 Hz the phase grows by 0.25 per sample, so a new value is drawn on every fourth
      // one.
      if (layer.startHz <= 0 || phase + hz / rate >= 1.0) held = noise.next();
      value = held;
    } else {
      value = oscillator(layer.wave, phase);
    }
    // Summing small steps, rather than multiplying hz by t, keeps the wave continuous while the
    // pitch changes.
    phase += hz / rate;
    phase -= std::floor(phase);
    mix[first + i] += value * layer.gain * envelope(layer, t);
  }
}

}  // namespace

std::vector<int16_t> synthesize(const SoundRecipe& recipe) {
  std::vector<float> mix(static_cast<size_t>(std::lround(recipe.duration * kClipSampleRate)));
  for (size_t i = 0; i < recipe.layers.size(); ++i)
    addLayer(recipe.layers[i], 0x9e3779b9u * static_cast<uint32_t>(i + 1), mix);

  float peak = 0;
  for (float v : mix) peak = std::max(peak, std::abs(v));
  // With volume 0.9 and peak 1.6 the scale is about 18431, so the loudest sample becomes 29490. A
  // silent mix gets 0 instead of a division by zero.
  float scale = peak > 0 ? recipe.volume * 32767.0f / peak : 0.0f;
  std::vector<int16_t> samples(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
  return samples;
}

}  // namespace engine
