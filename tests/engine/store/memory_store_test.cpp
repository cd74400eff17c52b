/*
 * Checks how the in-memory key/value store treats kinds, overflow and unsaved changes. The first
 * tests use the plain store; the later ones use a subclass that overrides persist(), the hook
 * through which commit() and eraseAll() hand on a batch. What persist() returns decides whether
 * that batch is done or stays pending for the next commit.
 */
#include "engine/store/memory_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

TEST(MemoryStore, KeysKeepTheKindOfTheirLastWrite) {
  MemoryStore store;
  EXPECT_EQ(store.getInt("never"), 0);
  EXPECT_EQ(store.getString("never"), "");
  EXPECT_FALSE(store.has("never"));

  store.setInt("coins", 12);
  store.setString("name", "Ada");
  EXPECT_EQ(store.getInt("coins"), 12);
  EXPECT_EQ(store.getString("coins"), "");
  EXPECT_EQ(store.getString("name"), "Ada");
  EXPECT_EQ(store.getInt("name"), 0);
  EXPECT_TRUE(store.has("coins"));

  // Each key now changes kind. The old value must not linger: read as its former kind, a key gives
  // that kind's default, 0 or the empty string.
  store.setString("coins", "twelve");
  store.setInt("name", 3);
  EXPECT_EQ(store.getInt("coins"), 0);
  EXPECT_EQ(store.getString("coins"), "twelve");
  EXPECT_EQ(store.getString("name"), "");
  EXPECT_EQ(store.getInt("name"), 3);

  // A stored 0 reads the same as a key that was never written, so has() is what tells them apart.
  store.setInt("zero", 0);
  EXPECT_TRUE(store.has("zero"));
}

TEST(MemoryStore, AddIntSaturatesInsteadOfWrapping) {
  struct Case {
    int start;
    long long delta;
    int expected;
  };
  // The sum has to be clamped while still 64 bits wide. The low 32 bits of 1 << 40 are all zero,
  // so narrowing the delta first would give 0 where INT_MAX is expected.
  const Case cases[] = {
      {5, -3, 2},
      {INT_MAX - 1, 5, INT_MAX},
      {INT_MIN + 1, -5, INT_MIN},
      {0, 1LL << 40, INT_MAX},
      {0, -(1LL << 40), INT_MIN},
      {INT_MAX, LLONG_MIN + 1, INT_MIN},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    store.setInt("k", c.start);
    EXPECT_EQ(store.addInt("k", c.delta), c.expected) << c.start << " + " << c.delta;
    EXPECT_EQ(store.getInt("k"), c.expected);
  }
  MemoryStore store;
  // Text counts as 0 for the addition, and the result turns the key into an integer, so its text
  // is gone.
  store.setString("k", "text");
  EXPECT_EQ(store.addInt("k", 3), 3);
  EXPECT_EQ(store.getString("k"), "");
}

// Records what each commit hands on; fails while told to.
class RecordingStore : public MemoryStore {
 public:
  struct Seen {
    bool eraseFirst;
    std::vector<std::pair<std::string, std::string>> changes;  // key, value as text
  };
  std::vector<Seen> seen;
  bool fail = false;

 protected:
  // The batch is copied to text before the result is returned, so failed attempts appear in seen
  // as well and the copies don't depend on the store's later state.
  bool persist(const Batch& batch) override {
    Seen s{batch.eraseFirst, {}};
    for (const Change& change : batch.changes)
      s.changes.emplace_back(std::string(change.key), change.entry->kind == Kind::Int
                                                          ? std::to_string(change.entry->ivalue)
                                                          : change.entry->svalue);
    seen.push_back(std::move(s));
    return !fail;
  }
};

using Changes = std::vector<std::pair<std::string, std::string>>;

TEST(MemoryStore, CommitHandsOnOnlyWhatChangedAndOnlyOnce) {
  RecordingStore store;
  store.commit();
  EXPECT_TRUE(store.seen.empty());

  store.setInt("a", 1);
  store.setString("b", "x");
  // Two writes to one key before a commit merge into one change that carries the last value.
  store.setInt("a", 2);
  EXPECT_TRUE(store.pending());
  store.commit();
  ASSERT_EQ(store.seen.size(), 1u);
  EXPECT_FALSE(store.seen[0].eraseFirst);
  EXPECT_EQ(store.seen[0].changes, (Changes{{"a", "2"}, {"b", "x"}}));
  EXPECT_FALSE(store.pending());

  store.commit();
  store.setInt("a", 2);
  store.setString("b", "x");
  store.commit();
  EXPECT_EQ(store.seen.size(), 1u) << "rewriting a key's value is no change";
}

TEST(MemoryStore, FailedCommitStaysPendingForTheNext) {
  RecordingStore store;
  store.setInt("a", 1);
  store.fail = true;
  store.commit();
  EXPECT_TRUE(store.pending());
  EXPECT_EQ(store.getInt("a"), 1);

  store.fail = false;
  store.setInt("b", 2);
  store.commit();
  // The failed attempt was recorded first, so the retry is the second entry, and it carries the
  // old change together with the new one.
  ASSERT_EQ(store.seen.size(), 2u);
  EXPECT_EQ(store.seen[1].changes, (Changes{{"a", "1"}, {"b", "2"}}));
  EXPECT_FALSE(store.pending());
}

TEST(MemoryStore, EraseAllCommitsAtOnceAndRetriesUntilItHolds) {
  RecordingStore store;
  store.setInt("a", 1);
  store.commit();
  store.setInt("b", 2);
  store.fail = true;
  // The failing persist() doesn't undo the erase in memory: both keys are gone at once, and the
  // erase itself stays owed. The next commit therefore asks for it again, ahead of the write of c.
  store.eraseAll();
  ASSERT_EQ(store.seen.size(), 2u);
  EXPECT_TRUE(store.seen[1].eraseFirst);
  EXPECT_TRUE(store.seen[1].changes.empty()) << "a write before the erase is erased too";
  EXPECT_FALSE(store.has("a"));
  EXPECT_FALSE(store.has("b"));

  store.fail = false;
  store.setInt("c", 3);
  store.commit();
  ASSERT_EQ(store.seen.size(), 3u);
  EXPECT_TRUE(store.seen[2].eraseFirst);
  EXPECT_EQ(store.seen[2].changes, (Changes{{"c", "3"}}));
}

}  // namespace
}  // namespace engine
