#pragma once
// The profile as the world sees it during a recorded fight: every call goes
// on to the real store, and the first look at each key (before the fight
// writes it) is noted with the value found, which is what a replay needs of
// the profile to play that fight again.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/replay.h"
#include "engine/core/store.h"
#include "engine/store/memory_store.h"

namespace app {

class ProfileTap final : public engine::Store {
 public:
  explicit ProfileTap(engine::MemoryStore& store) : store_(store) {}

  // From now on every first look is noted (the notes of before are dropped).
  void startNoting();
  void stopNoting() { noting_ = false; }
  const std::vector<ReplayKey>& noted() const { return noted_; }

  int getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;
  void setString(std::string_view key, std::string_view value) override;
  bool has(std::string_view key) const override;
  void eraseAll() override;
  void commit() override { store_.commit(); }
  void checkpoint() override { store_.checkpoint(); }

 private:
  void look(std::string_view key) const;
  void wrote(std::string_view key);

  engine::MemoryStore& store_;
  bool noting_ = false;
  mutable std::set<std::string, std::less<>> touched_;
  mutable std::vector<ReplayKey> noted_;
};

}  // namespace app
