/*
 * Gives the data tests a throwaway asset folder on disk and makes their component types known to
 * the engine. The constructor creates the folder, write fills it with files below root(), and the
 * destructor deletes the whole tree. Registration binds the JSON field names to members of Gear
 * and Marker, and "Poke" to a method callable by message.
 */
#include "test_assets.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace datatest {

TempAssets::TempAssets() {
  // The process id keeps test programs running side by side apart; the counter does the same for
  // folders within one process.
  static std::atomic<int> serial{0};
  base_ = std::filesystem::temp_directory_path() /
          ("tf-data-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  root_ = base_ / "assets";
  std::filesystem::create_directories(root_);
}

TempAssets::~TempAssets() {
  // With an error code, remove_all reports file system errors without throwing, which a destructor
  // must not do.
  std::error_code ec;
  std::filesystem::remove_all(base_, ec);
}

void TempAssets::write(const std::string& relative, const std::string& text) const {
  const std::filesystem::path path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void TempAssets::write(const std::map<std::string, std::string>& files) const {
  for (const auto& [relative, text] : files) write(relative, text);
}

void registerTestTypes() {
  engine::types().add<Gear>("Gear", [](engine::TypeBuilder<Gear>& b) {
    b.field("speed", &Gear::speed)
        .field("lives", &Gear::lives)
        .field("armed", &Gear::armed)
        .field("label", &Gear::label)
        .field("aim", &Gear::aim)
        .field("offset", &Gear::offset)
        .field("tint", &Gear::tint)
        .field("target", &Gear::target)
        .field("spawn", &Gear::spawn)
        .field("sprite", &Gear::sprite)
        .field("hit", &Gear::hit)
        .field("steps", &Gear::steps)
        .field("counts", &Gear::counts)
        .field("words", &Gear::words)
        .field("links", &Gear::links)
        .field("frames", &Gear::frames)
        .op("Poke", &Gear::poke);
  });
  engine::types().add<Marker>(
      "Marker", [](engine::TypeBuilder<Marker>& b) { b.field("value", &Marker::value); });
}

}  // namespace datatest
