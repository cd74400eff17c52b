#pragma once
// A store that remembers every write in order, over a MemoryStore, so a test
// can name exactly which keys an operation wrote. A write of failOn throws the
// way a missing scene object ends a step.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/errors.h"
#include "engine/store/memory_store.h"

namespace game::test {

class RecordingStore : public engine::Store {
 public:
  using Value = std::variant<int, std::string>;

  int getInt(std::string_view key) const override { return inner_.getInt(key); }
  std::string getString(std::string_view key) const override { return inner_.getString(key); }
  bool has(std::string_view key) const override { return inner_.has(key); }
  void setInt(std::string_view key, int value) override { write(key, value); }
  void setString(std::string_view key, std::string_view value) override {
    write(key, std::string(value));
  }
  void eraseAll() override {
    inner_.eraseAll();
    values.clear();
  }
  void commit() override { inner_.commit(); }

  std::vector<std::string> writes;                   // every write, in order
  std::map<std::string, Value, std::less<>> values;  // the last write of each key
  std::string failOn;

 private:
  void write(std::string_view key, Value value) {
    if (key == failOn) throw engine::MissingReference("cut short at " + failOn);
    writes.emplace_back(key);
    if (auto* i = std::get_if<int>(&value))
      inner_.setInt(key, *i);
    else
      inner_.setString(key, std::get<std::string>(value));
    values.insert_or_assign(std::string(key), std::move(value));
  }

  engine::MemoryStore inner_;
};

}  // namespace game::test
