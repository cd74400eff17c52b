/*
 * Stores log lines in memory for later searching and can echo them to stderr.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string_view text) {
  // Dropping half at once keeps the costly shift of the remaining lines rare.
  if (lines_.size() >= kKeepLines) lines_.erase(lines_.begin(), lines_.begin() + kKeepLines / 2);
  lines_.push_back({level, std::string(text)});
  if (echo_ && (level != LogLevel::Debug || verbose_))
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

bool Log::contains(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
