// The player's settings.json is a file on their disk: any bytes may be found
// there. Reading it must never crash nor leave the settings out of bounds;
// a damaged file is kept aside and the defaults stay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "app/settings.h"
#include "scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzzing::ScratchDir dir("settings-json-fuzz");
  dir.clear();
  const std::filesystem::path file = dir.path() / "settings.json";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  app::Settings settings;
  const std::string line = app::applyUserSettings(settings, file);
  const bool inBounds = settings.windowWidth >= app::kMinWindowWidth &&
                        settings.windowWidth <= app::kMaxWindowSide &&
                        settings.windowHeight >= app::kMinWindowHeight &&
                        settings.windowHeight <= app::kMaxWindowSide;
  const bool keptOrTaken = line.empty() || !std::filesystem::exists(file);
  if (!inBounds || !keptOrTaken || line.find('\n') != std::string::npos) std::abort();
  app::keyBindings(settings);
  return 0;
}
