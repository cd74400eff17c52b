#pragma once
// The log: a few fixed lines of the game (info), the host bridge's error line
// (error), and the engine's counted step failures (debug). Every line is kept
// in memory so tests can read it; info and error lines also go to stderr.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void debug(std::string_view text) { write(LogLevel::Debug, text); }
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  void clear() { lines_.clear(); }
  // Echo to stderr: off in tests, on in the game. Debug lines echo only when verbose.
  void setEcho(bool echo, bool verbose = false) {
    echo_ = echo;
    verbose_ = verbose;
  }

 private:
  std::vector<LogLine> lines_;
  bool echo_ = false;
  bool verbose_ = false;
  static constexpr size_t kKeepLines = 20000;  // oldest half dropped past this
};

}  // namespace engine
