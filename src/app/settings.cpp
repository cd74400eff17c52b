#include "app/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/input/key_bindings.h"
#include "engine/store/damaged_file.h"

namespace app {

namespace {
template <class T>
void read(const nlohmann::json& j, const char* key, T& out, const std::string& file) {
  if (!j.contains(key)) return;
  try {
    out = j.at(key).get<T>();
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": \"" + key + "\": " + e.what());
  }
}

// A settings file that cannot be read is no damage: the file stays as it is.
struct UnreadableFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole file, opened only when it is a regular file: a FIFO or a device
// in its place would block the start or never end.
std::string contents(const std::filesystem::path& file) {
  const std::string name = file.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw UnreadableFile(name + ": cannot read the settings file");
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw UnreadableFile(name + ": not a regular file");
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      ::close(fd);
      throw UnreadableFile(name + ": cannot read the settings file");
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

nlohmann::json parse(const std::filesystem::path& file) {
  const std::string bytes = contents(file);
  try {
    nlohmann::json j = nlohmann::json::parse(bytes);
    if (!j.is_object()) throw std::runtime_error(file.string() + ": expected an object");
    return j;
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

// A side of the window in whole pixels within the bounds a window can take;
// anything else (3.7, 1e30, text) is the file's fault.
void readSide(const nlohmann::json& w, const char* key, int least, int& out,
              const std::string& name) {
  if (!w.contains(key)) return;
  const nlohmann::json& v = w.at(key);
  const std::string where = name + ": \"window\": \"" + key + "\": ";
  if (!v.is_number_integer()) throw std::runtime_error(where + "expected a whole number");
  const double side = v.get<double>();
  if (side < least || side > kMaxWindowSide)
    throw std::runtime_error(where + "must be from " + std::to_string(least) + " to " +
                             std::to_string(kMaxWindowSide));
  out = static_cast<int>(side);
}

void readWindow(const nlohmann::json& j, Settings& s, const std::string& name) {
  if (!j.contains("window")) return;
  const nlohmann::json& w = j["window"];
  if (!w.is_object()) throw std::runtime_error(name + ": \"window\": expected an object");
  readSide(w, "width", kMinWindowWidth, s.windowWidth, name);
  readSide(w, "height", kMinWindowHeight, s.windowHeight, name);
  read(w, "fullscreen", s.fullscreen, name);
}

void readSound(const nlohmann::json& j, Settings& s, const std::string& name) {
  if (!j.contains("sound")) return;
  const nlohmann::json& sound = j["sound"];
  read(sound, "effects", s.effectsVolume, name);
  read(sound, "music", s.musicVolume, name);
  for (float v : {s.effectsVolume, s.musicVolume})
    if (!(v >= 0 && v <= 1))
      throw std::runtime_error(name + ": \"sound\": a volume runs from 0 to 1");
}

// Every action and key name is checked here, so a bad one is the file's fault.
void readKeys(const nlohmann::json& j, Settings& s, const std::string& name) {
  std::map<std::string, std::vector<std::string>> keys;
  read(j, "keys", keys, name);
  for (const auto& [action, names] : keys) {
    engine::Action a{};
    if (!engine::KeyBindings::actionNamed(action, a))
      throw std::runtime_error(name + ": \"keys\": no action is called \"" + action + "\"");
    engine::KeyBindings check;
    std::string error;
    if (!check.bind(a, names, error))
      throw std::runtime_error(name + ": \"keys\": \"" + action + "\": " + error);
    s.keys[action] = names;
  }
}

void readReach(const nlohmann::json& j, Settings& s, const std::string& name) {
  read(j, "language", s.language, name);
  if (!s.language.empty() && !languageCode(s.language))
    throw std::runtime_error(name + ": \"language\": expected a language code such as \"ru\"");
  read(j, "palette", s.palette, name);
  if (s.palette != "standard" && s.palette != "colourBlind")
    throw std::runtime_error(name + ": \"palette\": expected \"standard\" or \"colourBlind\"");
  if (j.contains("interfaceScale")) {
    const nlohmann::json& v = j["interfaceScale"];
    if (!v.is_number_integer() || v.get<double>() < kMinInterfaceScale ||
        v.get<double>() > kMaxInterfaceScale)
      throw std::runtime_error(name + ": \"interfaceScale\": expected a whole percent from " +
                               std::to_string(kMinInterfaceScale) + " to " +
                               std::to_string(kMaxInterfaceScale));
    s.interfaceScale = v.get<int>();
  }
}
}  // namespace

bool languageCode(const std::string& code) {
  auto lower = [&](size_t i) { return code[i] >= 'a' && code[i] <= 'z'; };
  auto upper = [&](size_t i) { return code[i] >= 'A' && code[i] <= 'Z'; };
  size_t n = 0;
  while (n < code.size() && n < 3 && lower(n)) ++n;
  if (n < 2) return false;
  if (n == code.size()) return true;
  return code.size() == n + 3 && code[n] == '_' && upper(n + 1) && upper(n + 2);
}

Settings loadSettings(const std::filesystem::path& file) {
  Settings s;
  const nlohmann::json j = parse(file);
  const std::string name = file.string();
  readWindow(j, s, name);
  readSound(j, s, name);
  readKeys(j, s, name);
  readReach(j, s, name);
  read(j, "ads", s.ads, name);
  read(j, "adServiceObject", s.adServiceObject, name);
  read(j, "hostPlayerClass", s.hostPlayerClass, name);
  read(j, "socialPage", s.socialPage, name);
  read(j, "reachabilityAddress", s.reachabilityAddress, name);
  read(j, "checkInternet", s.checkInternet, name);
  read(j, "interstitialEverySeconds", s.interstitialEverySeconds, name);
  return s;
}

std::string applyUserSettings(Settings& settings, const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
  Settings changed = settings;
  try {
    const nlohmann::json j = parse(file);
    readWindow(j, changed, file.string());
    readSound(j, changed, file.string());
    readKeys(j, changed, file.string());
    readReach(j, changed, file.string());
  } catch (const UnreadableFile& e) {
    return std::string(e.what()) + "; playing with the default settings";
  } catch (const std::runtime_error& e) {
    const std::string kept = engine::keepDamagedFile(file.string(), ec);
    return std::string(e.what()) + "; playing with the default settings" +
           (ec ? "" : " (the file is kept as " + kept + ")");
  }
  settings = changed;
  return {};
}

namespace {
// A volume as the file shows it: whole percents, 0.49 rather than 0.4900000095.
double percent(float volume) {
  return std::round(static_cast<double>(volume) * 100) / 100;
}
}  // namespace

bool saveUserSettings(const Settings& settings, const std::filesystem::path& file,
                      std::string& error) {
  namespace fs = std::filesystem;
  const nlohmann::json j = {
      {"window",
       {{"width", settings.windowWidth},
        {"height", settings.windowHeight},
        {"fullscreen", settings.fullscreen}}},
      {"sound",
       {{"effects", percent(settings.effectsVolume)}, {"music", percent(settings.musicVolume)}}},
      {"keys", settings.keys},
      {"language", settings.language},
      {"palette", settings.palette},
      {"interfaceScale", settings.interfaceScale}};
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  const fs::path temporary = file.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << j.dump(2) << '\n';
    out.close();
    if (!out) {
      error = "cannot write " + temporary.string();
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    error = "cannot write " + file.string() + ": " + ec.message();
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

engine::KeyBindings keyBindings(const Settings& settings) {
  engine::KeyBindings bindings;
  for (const auto& [action, names] : settings.keys) {
    engine::Action a{};
    std::string error;
    // The files were checked as they were read.
    if (engine::KeyBindings::actionNamed(action, a)) bindings.bind(a, names, error);
  }
  return bindings;
}

void keepKeys(Settings& settings, const engine::KeyBindings& bindings) {
  settings.keys.clear();
  for (size_t i = 0; i < engine::KeyBindings::kActions; ++i) {
    const auto action = static_cast<engine::Action>(i);
    settings.keys[std::string(engine::KeyBindings::nameOf(action))] = bindings.keyNames(action);
  }
}

std::filesystem::path userSettingsPath(const std::filesystem::path& profile) {
  return profile.parent_path() / "settings.json";
}

}  // namespace app
