#pragma once
// Sound recipes: the game's clips are synthesized at start-up from these short
// JSON files (assets/sounds/NAME.json; the clip takes the file's name).
//
//   {
//     "duration": 0.15,     seconds, the clip's length (0 < d <= 10)
//     "volume": 0.9,        the clip's peak level, 0..1 (default 1): the layers
//                           are summed, then scaled so the loudest sample is this
//     "loop": false,        optional; the clip's default for voices that play it
//     "layers": [           at least one; all are mixed
//       {
//         "wave": "sine",   sine | square | saw | triangle | noise
//         "hz": [180, 50],  pitch in Hz, a number or a sweep [start, end] that
//                           glides exponentially over the layer; for noise it is
//                           how often a new random value is drawn (omit: every
//                           sample, white noise)
//         "at": 0.0,        seconds from the clip's start (default 0)
//         "length": 0.12,   seconds (default: to the clip's end)
//         "attack": 0.002,  seconds of linear fade-in (default 0)
//         "decay": 0.1,     seconds of fade-out at the layer's end, along a
//                           squared curve, which sounds less abrupt (default 0)
//         "gain": 1.0       the layer's weight in the mix, 0 < g <= 1 (default 1)
//       }
//     ]
//   }
//
// Unknown fields are errors, so a typo cannot silently drop a setting. Every
// error is a std::runtime_error reading "FILE: FIELD: what is wrong".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct SoundLayer {
  Wave wave = Wave::Sine;
  float startHz = 0;  // 0 for white noise
  float endHz = 0;
  float at = 0;
  float length = 0;
  float attack = 0;
  float decay = 0;
  float gain = 1;
};

struct SoundRecipe {
  float duration = 0;
  float volume = 1;
  bool loop = false;
  std::vector<SoundLayer> layers;
};

// `source` names the text in error messages (normally the file's path).
SoundRecipe parseSoundRecipe(std::string_view json, std::string_view source);
SoundRecipe loadSoundRecipe(const std::filesystem::path& file);

}  // namespace engine
