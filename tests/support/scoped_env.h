#pragma once
// An environment variable a test sets for a while; the value it had (or its
// absence) comes back when the guard goes, however the test ends.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace support {

class ScopedEnv {
 public:
  explicit ScopedEnv(std::string name) : name_(std::move(name)) {
    if (const char* v = std::getenv(name_.c_str())) saved_ = v;
  }
  ScopedEnv(std::string name, const char* value) : ScopedEnv(std::move(name)) { set(value); }
  ~ScopedEnv() { set(saved_ ? saved_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  // Null unsets it.
  void set(const char* value) const {
    value ? setenv(name_.c_str(), value, 1) : unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

}  // namespace support
