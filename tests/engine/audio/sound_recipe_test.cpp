/*
 * Follows a sound from JSON text to 16-bit samples. parseSoundRecipe fills a SoundRecipe and its
 * layers, loadSoundRecipe does the same from a path, and synthesize renders the recipe at 44100
 * samples a second. Bad input ends in a std::runtime_error whose text runs file, field, problem,
 * and the parsing tests hold it to that order. The synthesis tests skip JSON: they start from
 * test::sineRecipe, alter its one layer and measure the samples that come back.
 */
#include "engine/audio/sound_recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/sound_synth.h"
#include "signal.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(SoundRecipeTest, ReadsEveryFieldAndFillsDefaults) {
  SoundRecipe r = parseSoundRecipe(R"({
    "duration": 0.5, "volume": 0.7, "loop": true,
    "layers": [
      {"wave": "square", "hz": [400, 100], "at": 0.1, "length": 0.2, "attack": 0.01,
       "decay": 0.05, "gain": 0.5},
      {"wave": "noise"},
      {"wave": "triangle", "hz": 220}
    ]})",
                                   "x.json");
  EXPECT_FLOAT_EQ(r.duration, 0.5f);
  EXPECT_FLOAT_EQ(r.volume, 0.7f);
  EXPECT_TRUE(r.loop);
  ASSERT_EQ(r.layers.size(), 3u);
  const SoundLayer& a = r.layers[0];
  EXPECT_EQ(a.wave, Wave::Square);
  EXPECT_FLOAT_EQ(a.startHz, 400);
  EXPECT_FLOAT_EQ(a.endHz, 100);
  EXPECT_FLOAT_EQ(a.at, 0.1f);
  EXPECT_FLOAT_EQ(a.length, 0.2f);
  EXPECT_FLOAT_EQ(a.attack, 0.01f);
  EXPECT_FLOAT_EQ(a.decay, 0.05f);
  EXPECT_FLOAT_EQ(a.gain, 0.5f);
  const SoundLayer& noise = r.layers[1];
  EXPECT_EQ(noise.wave, Wave::Noise);
  // Noise needs no "hz", so its pitch stays 0. With no "length" given, the layer takes the clip's
  // whole 0.5 s.
  EXPECT_FLOAT_EQ(noise.startHz, 0);
  EXPECT_FLOAT_EQ(noise.length, 0.5f);
  EXPECT_FLOAT_EQ(noise.gain, 1);
  EXPECT_FLOAT_EQ(r.layers[2].startHz, 220);
  // A single number for "hz" sets both ends, so the pitch stays level; only the [start, end] form
  // makes a sweep.
  EXPECT_FLOAT_EQ(r.layers[2].endHz, 220);

  SoundRecipe plain =
      parseSoundRecipe(R"({"duration": 1, "layers": [{"wave": "saw", "hz": 50}]})", "y.json");
  EXPECT_FLOAT_EQ(plain.volume, 1);
  EXPECT_FALSE(plain.loop);
}

// One refused recipe: the text, the field the message must blame, and a fragment of the reason.
// The field reads "(file)" when the fault lies in the text as a whole and not in one value.
struct BadRecipe {
  const char* json;
  const char* field;
  const char* problem;
};

TEST(SoundRecipeTest, BadRecipesNameTheFileAndTheField) {
  // Some limits depend on defaults or sums. A layer at 0.5 s lasting 0.6 s would end at 1.1 s in a
  // 1 s clip. Attack and decay of 0.6 s each need 1.2 s, while the layer has only the default
  // length of 1 s. Column 14 in the 1e400 case is where the number itself begins, counting from 1.
  const BadRecipe cases[] = {
      {R"({"duration": 0.2, "layers": [{"wave": "sine", "hz": 440}])", "(file)", "not valid JSON"},
      {R"([1, 2])", "(file)", "JSON object"},
      {"{\"duration\": 1,\n \"duration\": 2}", "(file)", "key \"duration\" is written twice"},
      {R"({"duration": 1e400})", "(file)", "1:14: the number 1e400 is out of range"},
      {R"({"layers": [{"wave": "sine", "hz": 440}]})", "duration", "missing"},
      {R"({"duration": "long", "layers": [{"wave": "sine", "hz": 1}]})", "duration", "number"},
      {R"({"duration": 0, "layers": [{"wave": "sine", "hz": 1}]})", "duration", "more than 0"},
      {R"({"duration": 60, "layers": [{"wave": "sine", "hz": 1}]})", "duration", "outside"},
      {R"({"duration": 1, "volume": 2, "layers": [{"wave": "sine", "hz": 1}]})", "volume",
       "outside"},
      {R"({"duration": 1, "loop": 1, "layers": [{"wave": "sine", "hz": 1}]})", "loop",
       "true or false"},
      {R"({"duration": 1, "layer": []})", "layer", "unknown field"},
      {R"({"duration": 1})", "layers", "missing"},
      {R"({"duration": 1, "layers": []})", "layers", "non-empty"},
      {R"({"duration": 1, "layers": [3]})", "layers[0]", "object"},
      {R"({"duration": 1, "layers": [{"hz": 1}]})", "layers[0].wave", "missing"},
      {R"({"duration": 1, "layers": [{"wave": "sqare", "hz": 1}]})", "layers[0].wave",
       "unknown wave \"sqare\""},
      {R"({"duration": 1, "layers": [{"wave": "sine"}]})", "layers[0].hz", "missing"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "hz": [1, 2, 3]}]})", "layers[0].hz",
       "[start, end]"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "hz": [440, 0]}]})", "layers[0].hz",
       "outside"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "hz": 1}, {"wave": "saw", "hz": 1,
          "at": 0.5, "length": 0.6}]})",
       "layers[1].length", "past the clip's duration"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "hz": 1, "attack": 0.6, "decay": 0.6}]})",
       "layers[0].decay", "exceed the length"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "hz": 1, "gain": 0}]})", "layers[0].gain",
       "more than 0"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "hz": 1, "volume": 1}]})", "layers[0].volume",
       "unknown field"},
  };
  for (const BadRecipe& c : cases) {
    SCOPED_TRACE(c.json);
    // The ": " after the field makes the match exact: a message about layers[0].hz cannot pass for
    // one about layers[0].
    EXPECT_THAT(
        [&] { parseSoundRecipe(c.json, "sounds/bad.json"); },
        ::testing::ThrowsMessage<std::runtime_error>(AllOf(
            StartsWith(std::string("sounds/bad.json: ") + c.field + ": "), HasSubstr(c.problem))));
  }
}

TEST(SoundRecipeTest, FilesThatCannotBeReadOrParsedNameThePath) {
  auto dir = std::filesystem::temp_directory_path() / "tf_sound_recipe_test";
  std::filesystem::create_directories(dir);
  auto broken = dir / "broken.json";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before loadSoundRecipe opens it.
  std::ofstream(broken) << R"({"duration": 1, "layers": [{"wave": "sine", "hz": -5}]})";
  EXPECT_THAT([&] { loadSoundRecipe(broken); },
              ::testing::ThrowsMessage<std::runtime_error>(
                  HasSubstr(broken.string() + ": layers[0].hz: -5 is outside")));
  EXPECT_THAT([&] { loadSoundRecipe(dir / "absent.json"); },
              ::testing::ThrowsMessage<std::runtime_error>(
                  HasSubstr((dir / "absent.json").string() + ": (file): cannot be read")));
  std::filesystem::remove_all(dir);
}

TEST(SoundSynthTest, ScalesThePeakToTheVolumeAndShapesTheEnvelope) {
  SoundRecipe recipe = test::sineRecipe(441, 0.2f, 0.5f);
  recipe.layers[0].attack = 0.05f;
  recipe.layers[0].decay = 0.05f;
  std::vector<int16_t> pcm = synthesize(recipe);
  // 0.2 s at 44100 samples a second gives 8820 samples, one channel.
  ASSERT_EQ(pcm.size(), 8820u);
  int peak = 0;
  for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // A volume of 0.5 puts the peak at half of 32767, about 16383; the 2 leaves room for rounding.
  EXPECT_NEAR(peak, 0.5 * 32767, 2);
  EXPECT_EQ(pcm.front(), 0);
  EXPECT_LE(std::abs(pcm.back()), 2);
  // A quarter into the attack the level is a quarter of the peak.
  int early = 0;
  // The 0.05 s attack spans 2205 samples, so a quarter of it falls near sample 551. One cycle of
  // 441 Hz is 100 samples, so this window is sure to hold a crest.
  for (size_t i = 500; i < 600; ++i) early = std::max(early, std::abs(static_cast<int>(pcm[i])));
  EXPECT_NEAR(early, 0.25 * peak, 0.03 * peak);
}

TEST(SoundSynthTest, ASweepGlidesFromTheStartToTheEndPitch) {
  SoundRecipe recipe = test::sineRecipe(200, 1, 1);
  recipe.layers[0].endHz = 800;
  std::vector<int16_t> pcm = synthesize(recipe);
  auto crossings = [&](size_t from, size_t to) {
    int n = 0;
    // Each change of sign adds 1; a sample of exactly 0 counts as positive.
    for (size_t i = from + 1; i < to; ++i) n += (pcm[i - 1] < 0) != (pcm[i] < 0);
    return n;
  };
  // 0.1 s windows at the start and end: about 2 × 200 × 0.1 and 2 × 800 × 0.1 crossings.
  EXPECT_NEAR(crossings(0, 4410), 2 * 215 * 0.1, 4);
  // The pitch is still climbing to 800 Hz here, so the window is judged by a mean of 750 Hz: 150
  // crossings, give or take 6.
  EXPECT_NEAR(crossings(44100 - 4410, 44100), 2 * 750 * 0.1, 6);
}

}  // namespace
}  // namespace engine
