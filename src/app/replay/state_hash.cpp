/*
 * Boils a world down to one 64-bit number for comparing two runs. Each object with a body or stats
 * gets a hash of its own; these are sorted and hashed together with the random source's state and
 * the game time.
 */
#include "app/replay/state_hash.h"

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/fight/stats.h"

namespace app {

namespace {

// FNV-1a, 64 bits.
class Fnv {
 public:
  void bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ull;
  }
  // Hashes the exact bits, with no tolerance: even 0.0 and -0.0 give different results.
  void real(float f) { word(std::bit_cast<uint32_t>(f)); }
  void word(uint64_t v) { bytes(&v, sizeof v); }
  // The terminating zero is included, so it marks where the name ends and the next value begins.
  void text(const std::string& s) { bytes(s.data(), s.size() + 1); }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// An object with neither body nor stats adds nothing itself, but its children are still visited.
void collect(const engine::Object& o, std::vector<uint64_t>& out) {
  const auto* body = o.get<engine::Rigidbody2D>();
  const auto* stats = o.get<game::Stats>();
  if (body || stats) {
    Fnv h;
    h.text(o.name());
    const engine::Vec3 p = o.position();
    h.real(p.x);
    h.real(p.y);
    h.real(o.rotation());
    if (body) {
      h.real(body->velocity().x);
      h.real(body->velocity().y);
      h.real(body->angularVelocity());
    }
    if (stats) h.real(stats->hp);
    h.word(o.activeInHierarchy());
    out.push_back(h.value());
  }
  for (const engine::ObjectRef& child : o.children())
    if (const engine::Object* c = child.get()) collect(*c, out);
}

}  // namespace

uint64_t stateHash(engine::World& world) {
  std::vector<uint64_t> parts;
  world.forEachRoot([&](engine::Object& root) { collect(root, parts); });
  // Sorting removes the order of the walk, which would otherwise change the result.
  std::sort(parts.begin(), parts.end());
  Fnv h;
  for (uint64_t part : parts) h.word(part);
  const engine::Random::State r = world.random().state();
  h.word(r.a);
  h.word(r.b);
  h.word(std::bit_cast<uint64_t>(world.time().time));
  return h.value();
}

std::string hashText(uint64_t hash) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, hash);
  return buf;
}

}  // namespace app
