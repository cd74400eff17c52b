/*
 * Checks which profile path is chosen for different values of XDG_DATA_HOME and HOME, setting both
 * for one case at a time and putting the old values back afterwards.
 */
#include "engine/store/profile_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or unsets one variable for the test's lifetime.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer getenv returned. An empty
    // optional means the variable was unset, and the destructor unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultProfilePath, FollowsTheUsersDataFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset and HOME takes over; without a usable HOME
  // the path falls back to the current folder.
  const Case cases[] = {
      {"/data", "/home/p", "/data/tetherfight/profile.db"},
      {nullptr, "/home/p", "/home/p/.local/share/tetherfight/profile.db"},
      {"", "/home/p", "/home/p/.local/share/tetherfight/profile.db"},
      {"relative/dir", "/home/p", "/home/p/.local/share/tetherfight/profile.db"},
      {nullptr, nullptr, "./tetherfight-profile.db"},
      {nullptr, "", "./tetherfight-profile.db"},
  };
  for (const Case& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(defaultProfilePath(), c.expected) << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
                                                << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace engine
