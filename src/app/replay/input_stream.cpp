/*
 * Turns a replay's frames and checkpoint hashes into bytes and back, and deflates, inflates and
 * checksums such bytes with zlib. Each frame opens with a flag byte, and only the fields it names
 * follow. Packing and unpacking walk the frames in the same order and carry the same running state
 * (delta, overrides, screen and each touch's last whole position), so a change on one side needs
 * its mirror on the other. The frame and checkpoint counts are not in the stream; the caller of
 * unpackFrames supplies them.
 */
#include "app/replay/input_stream.h"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <map>

namespace app {

namespace {

// The flag byte of a frame.
constexpr uint8_t kDeltaSame = 0, kDeltaTicks = 1, kDeltaRaw = 2, kDeltaMask = 3;
// The low two bits hold one of the delta kinds above; each of these is a bit of its own and says
// that the field follows.
constexpr uint8_t kHasEvents = 4, kHasOverrides = 8, kHasScreen = 16, kHasAnswers = 32;
// A window's frames last whole ticks of 1/1200 s (the game loop rounds them so).
constexpr float kTicksPerSecond = 1200;
// About 874 s. Floats hold whole numbers of this size exactly, so a tick count survives the trip
// through float.
constexpr uint32_t kMaxTicks = 1u << 20;
// The kind byte of an event: the kind in the low four bits, then flags.
constexpr uint8_t kNormalized = 16, kDown = 32, kRepeat = 64, kWholePosition = 128;
constexpr size_t kMaxCount = 1u << 24;  // no list of a sound file is longer
constexpr int64_t kMaxWhole = 1 << 20;  // pixels; farther positions are kept as floats

class Writer {
 public:
  std::string out;
  void byte(uint8_t b) { out.push_back(static_cast<char>(b)); }
  // Seven bits a byte, lowest first; the top bit says that more follow. 300 becomes 0xAC 0x02, and
  // values below 128 take one byte.
  void varint(uint64_t v) {
    while (v >= 0x80) {
      byte(static_cast<uint8_t>(v) | 0x80);
      v >>= 7;
    }
    byte(static_cast<uint8_t>(v));
  }
  // Folds the sign into the lowest bit so that small steps either way stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3.
  void signedVarint(int64_t v) {
    varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
  }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  void u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Stores the bit pattern, so the float comes back exactly, the sign of a zero included.
  void real(float f) { u32(std::bit_cast<uint32_t>(f)); }
  void text(const std::string& s) {
    varint(s.size());
    out += s;
  }
};

class Reader {
 public:
  explicit Reader(const std::string& in) : in_(in) {}
  bool done() const { return at_ == in_.size(); }
  uint8_t byte() {
    if (at_ >= in_.size()) throw ReplayError("its input stream ends early");
    return static_cast<uint8_t>(in_[at_++]);
  }
  // 64 bits need at most ten bytes of seven, so a tenth byte that still asks for more is an error.
  uint64_t varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b = byte();
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    throw ReplayError("its input stream holds a bad number");
  }
  // Undoes the folding: 3 gives 1 ^ -1, which is -2.
  int64_t signedVarint() {
    uint64_t v = varint();
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
  }
  // Refuses a count before a caller loops or allocates by it. Each listed item takes at least one
  // byte, so a count far beyond the bytes left cannot be right.
  size_t count() {
    uint64_t n = varint();
    if (n > kMaxCount || n > in_.size() - at_ + 1)
      throw ReplayError("its input stream holds a bad count");
    return static_cast<size_t>(n);
  }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
    return v;
  }
  uint64_t u64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(byte()) << (8 * i);
    return v;
  }
  float real() { return std::bit_cast<float>(u32()); }
  std::string text() {
    size_t n = count();
    // count() lets through one more than the bytes left. substr would just return a shorter
    // string, and at_ would then pass the end.
    if (n > in_.size() - at_) throw ReplayError("its input stream ends early");
    std::string s = in_.substr(at_, n);
    at_ += n;
    return s;
  }

 private:
  // Only a reference: the string must outlive the Reader.
  const std::string& in_;
  size_t at_ = 0;
};

// Pixel positions are whole numbers (kept as varints); -0 keeps its sign bit as a float.
bool whole(float v) {
  // NaN and infinity fail the first test, so writeEvent casts only values that an int64_t and a
  // float both hold exactly.
  return std::abs(v) < kMaxWhole && std::nearbyint(v) == v && !(v == 0 && std::signbit(v));
}

// Whole pixel positions go as the step from the touch's last one: a drag moves
// a few pixels a frame.
using LastPlaces = std::map<int64_t, std::pair<int64_t, int64_t>>;

// The head byte tells readEvent which fields follow, so the order of writes here is the format. A
// position with a fraction is written as two floats and leaves the touch's last place as it was,
// on both sides.
void writeEvent(Writer& w, const engine::InputEvent& e, LastPlaces& last) {
  const bool hasPosition =
      e.kind == engine::InputEvent::Begin || e.kind == engine::InputEvent::Move;
  const bool wholePosition = hasPosition && whole(e.position.x) && whole(e.position.y);
  w.byte(static_cast<uint8_t>(e.kind | (e.normalized ? kNormalized : 0) | (e.down ? kDown : 0) |
                              (e.repeat ? kRepeat : 0) | (wholePosition ? kWholePosition : 0)));
  w.signedVarint(e.touch);
  w.signedVarint(e.code);
  if (hasPosition) {
    if (wholePosition) {
      // A new touch starts at 0,0, so its first step is the position itself. A later move from x
      // 400 to 403 writes the step 3, a single byte.
      auto& [x, y] = last[e.touch];
      const auto nx = static_cast<int64_t>(e.position.x), ny = static_cast<int64_t>(e.position.y);
      w.signedVarint(nx - x);
      w.signedVarint(ny - y);
      x = nx;
      y = ny;
    } else {
      w.real(e.position.x);
      w.real(e.position.y);
    }
  }
  if (e.kind == engine::InputEvent::Stick || e.kind == engine::InputEvent::Wheel) w.real(e.value);
  if (e.kind == engine::InputEvent::Text) w.text(e.text);
}

engine::InputEvent readEvent(Reader& r, LastPlaces& last) {
  engine::InputEvent e;
  const uint8_t head = r.byte();
  // Text is taken as the highest kind: one added after it would be refused here until this test
  // changes.
  if ((head & 15) > engine::InputEvent::Text)
    throw ReplayError("its input stream holds an unknown event");
  e.kind = static_cast<engine::InputEvent::Kind>(head & 15);
  e.normalized = head & kNormalized;
  e.down = head & kDown;
  e.repeat = head & kRepeat;
  e.touch = r.signedVarint();
  e.code = static_cast<int>(r.signedVarint());
  if (e.kind == engine::InputEvent::Begin || e.kind == engine::InputEvent::Move) {
    if (head & kWholePosition) {
      auto& [x, y] = last[e.touch];
      x += r.signedVarint();
      y += r.signedVarint();
      // The writer uses steps only for positions below kMaxWhole, so a sum beyond that marks a
      // damaged stream.
      if (std::abs(x) >= kMaxWhole || std::abs(y) >= kMaxWhole)
        throw ReplayError("its input stream holds a bad position");
      e.position.x = static_cast<float>(x);
      e.position.y = static_cast<float>(y);
    } else {
      e.position.x = r.real();
      e.position.y = r.real();
    }
  }
  if (e.kind == engine::InputEvent::Stick || e.kind == engine::InputEvent::Wheel)
    e.value = r.real();
  if (e.kind == engine::InputEvent::Text) e.text = r.text();
  return e;
}

}  // namespace

std::string packFrames(const std::vector<ReplayFrame>& frames,
                       const std::vector<uint64_t>& checkpoints) {
  Writer w;
  w.out.reserve(frames.size() * 2 + checkpoints.size() * 8);
  // The starting -1 here and in lastScreen is meant to differ from a first frame's values, so that
  // both get written; unpackFrames refuses a first frame without them.
  float lastDelta = -1;
  // Points into the caller's frames, which stay put during the loop. Null stands for the empty
  // list that the reader starts with.
  const std::vector<std::pair<std::string, float>>* lastOverrides = nullptr;
  engine::Vec2 lastScreen{-1, -1};
  LastPlaces places;
  for (const ReplayFrame& f : frames) {
    uint8_t flags = 0;
    const float ticks = std::nearbyint(f.delta * kTicksPerSecond);
    // The division repeats the reader's own sum, so ticks are used only if they give back an equal
    // float. A delta of 1/60 s becomes 20 ticks: one byte in place of four.
    const bool inTicks = ticks >= 0 && ticks < kMaxTicks && ticks / kTicksPerSecond == f.delta;
    if (std::bit_cast<uint32_t>(f.delta) == std::bit_cast<uint32_t>(lastDelta))
      flags = kDeltaSame;
    else
      flags = inTicks ? kDeltaTicks : kDeltaRaw;
    // A list that turns empty is a change as well and is written with count 0; otherwise the
    // reader would carry the old one on.
    const bool overridesChanged =
        lastOverrides ? *lastOverrides != f.input.overrides : !f.input.overrides.empty();
    if (!f.input.events.empty()) flags |= kHasEvents;
    if (overridesChanged) flags |= kHasOverrides;
    if (f.input.screen != lastScreen) flags |= kHasScreen;
    if (!f.answers.empty()) flags |= kHasAnswers;
    w.byte(flags);
    if ((flags & kDeltaMask) == kDeltaTicks) w.varint(static_cast<uint64_t>(ticks));
    if ((flags & kDeltaMask) == kDeltaRaw) w.real(f.delta);
    if (flags & kHasEvents) {
      w.varint(f.input.events.size());
      for (const engine::InputEvent& e : f.input.events) writeEvent(w, e, places);
    }
    if (flags & kHasOverrides) {
      w.varint(f.input.overrides.size());
      for (const auto& [axis, value] : f.input.overrides) {
        w.text(axis);
        w.real(value);
      }
    }
    if (flags & kHasScreen) {
      w.real(f.input.screen.x);
      w.real(f.input.screen.y);
    }
    if (flags & kHasAnswers) {
      w.varint(f.answers.size());
      for (const engine::HostCallback& a : f.answers) {
        w.text(a.object);
        w.text(a.method);
        w.text(a.argument);
      }
    }
    lastDelta = f.delta;
    lastOverrides = &f.input.overrides;
    lastScreen = f.input.screen;
  }
  // Fixed eight bytes each: a varint would mostly make a 64-bit hash longer.
  for (uint64_t c : checkpoints) w.u64(c);
  return std::move(w.out);
}

void unpackFrames(const std::string& bytes, size_t frameCount, size_t checkpointCount,
                  std::vector<ReplayFrame>& frames, std::vector<uint64_t>& checkpoints) {
  Reader r(bytes);
  frames.clear();
  frames.reserve(frameCount);
  float delta = 0;
  std::vector<std::pair<std::string, float>> overrides;
  engine::Vec2 screen;
  LastPlaces places;
  for (size_t i = 0; i < frameCount; ++i) {
    ReplayFrame f;
    const uint8_t flags = r.byte();
    if ((flags & kDeltaMask) == kDeltaTicks)
      delta = static_cast<float>(r.varint()) / kTicksPerSecond;
    else if ((flags & kDeltaMask) == kDeltaRaw)
      delta = r.real();
    else if ((flags & kDeltaMask) != kDeltaSame || (i == 0))
      throw ReplayError("its input stream holds a bad frame");
    if (flags & kHasEvents) {
      const size_t n = r.count();
      for (size_t k = 0; k < n; ++k) f.input.events.push_back(readEvent(r, places));
    }
    if (flags & kHasOverrides) {
      overrides.clear();
      const size_t n = r.count();
      for (size_t k = 0; k < n; ++k) {
        // The name is read in a statement of its own because C++ leaves the order of a call's
        // arguments open, and the float must be read second.
        std::string axis = r.text();
        overrides.emplace_back(std::move(axis), r.real());
      }
    }
    if (flags & kHasScreen) {
      screen.x = r.real();
      screen.y = r.real();
    } else if (i == 0) {
      throw ReplayError("its input stream holds a bad frame");
    }
    if (flags & kHasAnswers) {
      const size_t n = r.count();
      for (size_t k = 0; k < n; ++k) {
        engine::HostCallback a;
        a.object = r.text();
        a.method = r.text();
        a.argument = r.text();
        f.answers.push_back(std::move(a));
      }
    }
    // Carried values are copied in even when this frame did not change them, so each ReplayFrame
    // is complete by itself.
    f.delta = delta;
    f.input.overrides = overrides;
    f.input.screen = screen;
    frames.push_back(std::move(f));
  }
  checkpoints.clear();
  for (size_t i = 0; i < checkpointCount; ++i) checkpoints.push_back(r.u64());
  if (!r.done()) throw ReplayError("its input stream holds more than its header says");
}

std::string deflateBytes(const std::string& raw) {
  // compressBound gives the worst case, so the output has room even for bytes that do not shrink;
  // compress2 then sets size to the length used.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("zlib could not compress a replay's input stream");
  out.resize(size);
  return out;
}

std::string inflateBytes(const std::string& packed, size_t rawSize) {
  std::string out(rawSize, '\0');
  uLongf size = static_cast<uLongf>(rawSize);
  const int status =
      uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()));
  // size goes in as the room and comes out as the bytes produced. Too much data fails in
  // uncompress, too little only in the size comparison.
  if (status != Z_OK || size != rawSize) throw ReplayError("its input stream does not unpack");
  return out;
}

uint32_t checksumOf(const std::string& bytes) {
  return static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace app
