#include "app/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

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
}  // namespace

Settings loadSettings(const std::filesystem::path& file) {
  Settings s;
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot read the settings file");
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  const std::string name = file.string();
  if (j.contains("window")) {
    read(j["window"], "width", s.windowWidth, name);
    read(j["window"], "height", s.windowHeight, name);
  }
  read(j, "ads", s.ads, name);
  read(j, "adServiceObject", s.adServiceObject, name);
  read(j, "hostPlayerClass", s.hostPlayerClass, name);
  read(j, "socialPage", s.socialPage, name);
  read(j, "reachabilityAddress", s.reachabilityAddress, name);
  read(j, "checkInternet", s.checkInternet, name);
  read(j, "interstitialEverySeconds", s.interstitialEverySeconds, name);
  return s;
}

}  // namespace app
