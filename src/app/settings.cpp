#include "app/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/input/key_bindings.h"
#include "engine/json/json_file.h"
#include "engine/json/load_report.h"
#include "engine/store/damaged_file.h"

namespace app {

namespace {

using Json = nlohmann::json;
using engine::DataPlace;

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

// A settings file read value by value: a value of the wrong kind or out of
// bounds is a line of the report and leaves its setting as it was, so what
// else the file holds still counts.
class Reader {
 public:
  explicit Reader(const std::string& file) : top_{file, {}, {}} {}

  engine::LoadReport report;
  const DataPlace& top() const { return top_; }

  void fault(const DataPlace& in, const char* key, const std::string& message) {
    report.error(in, message, {}, key);
  }
  // The object under key; nullptr when it is missing or (with a line) not one.
  const Json* object(const Json& in, const DataPlace& at, const char* key) {
    const Json* v = find(in, key);
    if (v && !v->is_object()) {
      fault(at, key, "expected an object");
      return nullptr;
    }
    return v;
  }
  void take(const Json& in, const DataPlace& at, const char* key, bool& out) {
    if (const Json* v = find(in, key)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        fault(at, key, "expected true or false");
    }
  }
  void take(const Json& in, const DataPlace& at, const char* key, std::string& out) {
    if (const Json* v = find(in, key)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        fault(at, key, "expected a text in quotes");
    }
  }
  void take(const Json& in, const DataPlace& at, const char* key, float& out) {
    if (const Json* v = find(in, key)) {
      if (v->is_number())
        out = v->get<float>();
      else
        fault(at, key, "expected a number");
    }
  }
  // A whole number from least to most (3.7, 800.0 and "800" are none); false
  // with a line when the value is wrong. expected, when given, is the one
  // line for both faults.
  bool whole(const Json& in, const DataPlace& at, const char* key, int least, int most, int& out,
             const std::string& expected = {}) {
    const Json* v = find(in, key);
    if (!v) return true;
    if (!v->is_number_integer()) {
      fault(at, key, expected.empty() ? "expected a whole number" : expected);
      return false;
    }
    const double d = v->get<double>();
    if (d < least || d > most) {
      fault(at, key,
            expected.empty()
                ? "must be from " + std::to_string(least) + " to " + std::to_string(most)
                : expected);
      return false;
    }
    out = static_cast<int>(d);
    return true;
  }

 private:
  static const Json* find(const Json& in, const char* key) {
    auto it = in.find(key);
    return it == in.end() ? nullptr : &*it;
  }
  DataPlace top_;
};

void readWindow(Reader& r, const Json& root, Settings& s) {
  const Json* w = r.object(root, r.top(), "window");
  if (!w) return;
  const DataPlace at = r.top().key("window");
  // The two sides are one size: with either wrong the size stays whole.
  int width = s.windowWidth, height = s.windowHeight;
  const bool wide = r.whole(*w, at, "width", kMinWindowWidth, kMaxWindowSide, width);
  const bool high = r.whole(*w, at, "height", kMinWindowHeight, kMaxWindowSide, height);
  if (wide && high) {
    s.windowWidth = width;
    s.windowHeight = height;
  }
  r.take(*w, at, "fullscreen", s.fullscreen);
}

void readSound(Reader& r, const Json& root, Settings& s) {
  const Json* sound = r.object(root, r.top(), "sound");
  if (!sound) return;
  const DataPlace at = r.top().key("sound");
  for (auto [key, volume] : {std::pair{"effects", &s.effectsVolume}, {"music", &s.musicVolume}}) {
    float v = *volume;
    r.take(*sound, at, key, v);
    if (v >= 0 && v <= 1)
      *volume = v;
    else
      r.fault(at, key, "a volume runs from 0 to 1");
  }
}

// Every action and key name is checked here, so a bad one is the file's
// fault; the actions that are right keep their keys.
void readKeys(Reader& r, const Json& root, Settings& s) {
  const Json* keys = r.object(root, r.top(), "keys");
  if (!keys) return;
  const DataPlace at = r.top().key("keys");
  for (const auto& [action, list] : keys->items()) {
    engine::Action a{};
    if (!engine::KeyBindings::actionNamed(action, a)) {
      r.fault(at, action.c_str(), "no action is called \"" + action + "\"");
      continue;
    }
    std::vector<std::string> names;
    bool texts = list.is_array();
    for (const Json& name : list)
      if (texts && name.is_string())
        names.push_back(name.get<std::string>());
      else
        texts = false;
    if (!texts) {
      r.fault(at, action.c_str(), "expected a list of key names such as [\"Left\", \"A\"]");
      continue;
    }
    engine::KeyBindings check;
    std::string error;
    if (check.bind(a, names, error))
      s.keys[action] = names;
    else
      r.fault(at, action.c_str(), error);
  }
}

void readReach(Reader& r, const Json& root, Settings& s) {
  std::string language = s.language;
  r.take(root, r.top(), "language", language);
  if (language.empty() || languageCode(language))
    s.language = language;
  else
    r.fault(r.top(), "language", "expected a language code such as \"ru\"");
  std::string palette = s.palette;
  r.take(root, r.top(), "palette", palette);
  if (palette == "standard" || palette == "colourBlind")
    s.palette = palette;
  else
    r.fault(r.top(), "palette", "expected \"standard\" or \"colourBlind\"");
  r.whole(root, r.top(), "interfaceScale", kMinInterfaceScale, kMaxInterfaceScale, s.interfaceScale,
          "expected a whole percent from " + std::to_string(kMinInterfaceScale) + " to " +
              std::to_string(kMaxInterfaceScale));
}

// What the player's own file may change.
void readPlayersPart(Reader& r, const Json& root, Settings& s) {
  if (!root.is_object()) {
    r.report.error(r.top(), "expected an object such as {\"window\": {...}}");
    return;
  }
  readWindow(r, root, s);
  readSound(r, root, s);
  readKeys(r, root, s);
  readReach(r, root, s);
}

// The report as one line: its first fault, and how many more there are.
std::string oneLine(const engine::LoadReport& report) {
  const std::vector<std::string>& faults = report.errors();
  std::string line = faults.front();
  if (faults.size() > 1) line += " (and " + std::to_string(faults.size() - 1) + " more)";
  return line;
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
  const engine::JsonFile parsed = engine::parseJsonText(contents(file), file.string());
  if (!parsed.ok()) throw std::runtime_error(parsed.error);
  Settings s;
  Reader r(file.string());
  readPlayersPart(r, parsed.doc, s);
  if (parsed.doc.is_object()) {
    const Json& j = parsed.doc;
    r.take(j, r.top(), "ads", s.ads);
    r.take(j, r.top(), "adServiceObject", s.adServiceObject);
    r.take(j, r.top(), "hostPlayerClass", s.hostPlayerClass);
    r.take(j, r.top(), "socialPage", s.socialPage);
    r.take(j, r.top(), "reachabilityAddress", s.reachabilityAddress);
    r.take(j, r.top(), "checkInternet", s.checkInternet);
    r.take(j, r.top(), "interstitialEverySeconds", s.interstitialEverySeconds);
  }
  if (!r.report.ok()) throw std::runtime_error(oneLine(r.report));
  return s;
}

std::string applyUserSettings(Settings& settings, const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
  std::string bytes;
  try {
    bytes = contents(file);
  } catch (const UnreadableFile& e) {
    return std::string(e.what()) + "; playing with the default settings";
  }
  const engine::JsonFile parsed = engine::parseJsonText(bytes, file.string());
  std::string fault = parsed.error;
  if (parsed.ok()) {
    Reader r(file.string());
    readPlayersPart(r, parsed.doc, settings);
    if (r.report.ok()) return {};
    fault = oneLine(r.report) + "; playing with the default settings for what is wrong";
  } else {
    fault += "; playing with the default settings";
  }
  // The player's own file is kept as it was: they may want to mend it.
  const std::string kept = engine::keepDamagedFile(file.string(), ec);
  return fault + (ec ? "" : " (the file is kept as " + kept + ")");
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
  // Starts from the default bindings, so actions missing from settings.keys keep theirs.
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

// A profile at "data/p.db" gives "data/settings.json"; a bare file name gives "settings.json" in
// the working directory.
std::filesystem::path userSettingsPath(const std::filesystem::path& profile) {
  return profile.parent_path() / "settings.json";
}

}  // namespace app
