/*
 * Turns a Replay into bytes and back, and moves those bytes to and from files. Encoding writes
 * named text lines, then the packed input stream. Decoding reads the lines by name until the
 * stream line, checks the stream's size and checksum, and only then unpacks the frames. The
 * helpers come in pairs that must agree: hexFloat with number, hex64 with hex, carryLine with
 * parseCarry, keyLine with parseKey. Problems are thrown as ReplayError phrases such as "is
 * truncated", worded so that readReplayFile can put the path in front of them.
 */
#include "app/replay/replay.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "app/replay/input_stream.h"

namespace app {

namespace {

constexpr const char* kMagic = "tetherfight replay";

// Hexadecimal floating point keeps every bit of the value, where rounded decimal digits could
// shift it and make the replayed fight drift. number reads it back, since strtod accepts this
// form: 0.5 can be written as 0x1p-1.
std::string hexFloat(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%a", v);
  return buf;
}

std::string hex64(uint64_t v) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
  return buf;
}

// Does not return, so the parsers can call it in the middle of a check and carry on below as if
// the input were good.
[[noreturn]] void damaged(const std::string& why) {
  throw ReplayError("is damaged: " + why);
}

// Empty pieces are dropped, so repeated separators count as one and an empty value leaves no word
// at all. Writers must therefore give an empty text some visible form, as keyLine does.
std::vector<std::string> words(const std::string& s, char sep = ' ') {
  std::vector<std::string> out;
  std::string word;
  std::istringstream in(s);
  while (std::getline(in, word, sep))
    if (!word.empty()) out.push_back(word);
  return out;
}

double number(const std::string& s) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // strtod stops at the first character it cannot use, so anything left at end means trailing
  // junk: "1.5x" stops at the x and is refused. The empty text needs its own test because end then
  // already points at the terminator.
  if (s.empty() || *end) damaged("\"" + s + "\" is not a number");
  return v;
}

long long integer(const std::string& s) {
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (s.empty() || *end) damaged("\"" + s + "\" is not a whole number");
  return v;
}

uint64_t hex(const std::string& s) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(s.c_str(), &end, 16);
  if (s.empty() || *end) damaged("\"" + s + "\" is not a hexadecimal number");
  return v;
}

// Fields are separated by spaces and the parts of one field by commas. Primary, key and touch
// words appear only when there is something to tell, and key and touch repeat once per entry, in
// the order of their lists.
std::string carryLine(const engine::InputCarry& c) {
  std::string line = "pointer=" + hexFloat(c.pointer.x) + "," + hexFloat(c.pointer.y) +
                     " stick=" + hexFloat(c.stick.x) + "," + hexFloat(c.stick.y) +
                     " secondary=" + std::to_string(c.secondary) +
                     " paddrop=" + std::to_string(c.padDrop);
  // The word's presence carries hasPrimary, so parseCarry sets the flag when it meets the word and
  // leaves it at its default otherwise.
  if (c.hasPrimary) line += " primary=" + std::to_string(c.primary);
  for (int key : c.keys) line += " key=" + std::to_string(key);
  for (const engine::InputCarry::Touch& t : c.touches)
    line += " touch=" + std::to_string(t.id) + "," + hexFloat(t.position.x) + "," +
            hexFloat(t.position.y) + "," + (t.world ? "world" : "canvas");
  return line;
}

// Takes the words in whatever order they come. Repeated key and touch words add up, while a repeat
// of another word replaces the earlier value. An unknown word is an error, so a new field in
// carryLine needs a branch here too.
engine::InputCarry parseCarry(const std::string& text) {
  engine::InputCarry c;
  for (const std::string& word : words(text)) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos) damaged("a bad input word \"" + word + "\"");
    const std::string name = word.substr(0, eq);
    // For "touch=3,0x1p+0,0x1p+1,world" the name is "touch" and v holds four parts: the id 3, x 1,
    // y 2 and the space the touch belongs to.
    const std::vector<std::string> v = words(word.substr(eq + 1), ',');
    auto need = [&](size_t n) {
      if (v.size() != n) damaged("a bad input word \"" + word + "\"");
    };
    if (name == "pointer" || name == "stick") {
      need(2);
      engine::Vec2 p{static_cast<float>(number(v[0])), static_cast<float>(number(v[1]))};
      (name == "pointer" ? c.pointer : c.stick) = p;
    } else if (name == "secondary" || name == "paddrop") {
      need(1);
      (name == "secondary" ? c.secondary : c.padDrop) = integer(v[0]) != 0;
    } else if (name == "primary") {
      need(1);
      c.hasPrimary = true;
      c.primary = integer(v[0]);
    } else if (name == "key") {
      need(1);
      c.keys.push_back(static_cast<int>(integer(v[0])));
    } else if (name == "touch") {
      need(4);
      c.touches.push_back({integer(v[0]),
                           {static_cast<float>(number(v[1])), static_cast<float>(number(v[2]))},
                           v[3] == "world"});
    } else {
      damaged("an unknown input word \"" + word + "\"");
    }
  }
  return c;
}

std::string keyLine(const ReplayKey& k) {
  switch (k.kind) {
    case ReplayKey::Kind::Int:
      return "key i " + escapeWord(k.key) + " " + std::to_string(k.ivalue);
    case ReplayKey::Kind::String:
      // An empty value would vanish when words splits the line, so it is written as a single %.
      // That cannot be mistaken for a real percent sign, which escapeWord turns into %25.
      return "key s " + escapeWord(k.key) + " " + (k.svalue.empty() ? "%" : escapeWord(k.svalue));
    case ReplayKey::Kind::Absent:
      break;
  }
  return "key - " + escapeWord(k.key);
}

// The text is what follows "key " on the line: a kind letter, the escaped key and, for the kinds i
// and s, a value. Each kind must have exactly its number of words.
ReplayKey parseKey(const std::string& text) {
  const std::vector<std::string> v = words(text);
  ReplayKey k;
  if (v.size() < 2) damaged("a bad profile line \"" + text + "\"");
  k.key = unescapeWord(v[1]);
  // Kind is Absent by default, so a "-" line needs nothing more than its key.
  if (v[0] == "-" && v.size() == 2) return k;
  if (v.size() != 3) damaged("a bad profile line \"" + text + "\"");
  if (v[0] == "i") {
    k.kind = ReplayKey::Kind::Int;
    k.ivalue = static_cast<int>(integer(v[2]));
  } else if (v[0] == "s") {
    k.kind = ReplayKey::Kind::String;
    k.svalue = v[2] == "%" ? "" : unescapeWord(v[2]);  // a lone % is the empty text
  } else {
    damaged("a bad profile line \"" + text + "\"");
  }
  return k;
}

}  // namespace

// Spaces, line ends, '%', ',' and '=' are written as %XX, so every value is one word.
std::string escapeWord(const std::string& s) {
  std::string out;
  // The unsigned type matters: bytes from 0x80 up, as in UTF-8 text, would be negative in a signed
  // char, pass the test for 0x20 and below, and be escaped for nothing. "a b" becomes "a%20b".
  for (unsigned char c : s) {
    if (c <= 0x20 || c == '%' || c == ',' || c == '=' || c == 0x7f) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

std::string unescapeWord(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out.push_back(s[i]);
      continue;
    }
    unsigned v = 0;
    // Both digits must lie inside the text. In "a%4" the % is at index 1 and the second digit
    // would be at 3, past a text of size 3, so it is refused.
    if (i + 2 >= s.size() || std::sscanf(s.substr(i + 1, 2).c_str(), "%2x", &v) != 1)
      damaged("a bad %-escape in \"" + s + "\"");
    out.push_back(static_cast<char>(v));
    i += 2;
  }
  return out;
}

const char* gameVersion() {
  return TF_VERSION;
}

std::string encodeReplay(const Replay& r) {
  // The stream is built before the header because the header's last line tells its packed size,
  // its raw size and its checksum.
  const std::string raw = packFrames(r.frames, r.checkpoints);
  const std::string packed = deflateBytes(raw);
  std::ostringstream h;
  h << kMagic << " " << Replay::kFormat << "\n";
  // Comes right after the format line, so that a file of another version is reported as such
  // before its later lines are parsed under this version's rules.
  h << "version " << r.version << "\n";
  h << "scene " << escapeWord(r.scene) << "\n";
  h << "random " << hex64(r.random.a) << " " << hex64(r.random.b) << "\n";
  h << "time " << hexFloat(r.gameTime) << " " << hexFloat(r.realTime) << " " << r.frame << " "
    << hexFloat(r.timeScale) << "\n";
  const engine::LocalTime& c = r.clock;
  h << "clock " << c.year << " " << c.month << " " << c.day << " " << c.hour << " " << c.minute
    << " " << c.second << "\n";
  if (r.autoplay) h << "autoplay " << *r.autoplay << "\n";
  // Written without escaping, as the bindings hold spaces, commas and equals signs of their own.
  // The decoder takes the whole rest of the line, so the text must not contain a line end.
  h << "keys " << r.keys << "\n";
  h << "input " << carryLine(r.carry) << "\n";
  h << "result " << escapeWord(r.result) << "\n";
  h << "length " << hexFloat(r.length) << "\n";
  for (const ReplayKey& k : r.profile) h << keyLine(k) << "\n";
  h << "end " << (r.endState ? hex64(*r.endState) : "none") << "\n";
  h << "frames " << r.frames.size() << "\n";
  h << "checkpoints " << r.checkpoints.size() << "\n";
  char check[16];
  std::snprintf(check, sizeof check, "%08x", checksumOf(packed));
  // Must stay the last header line: the decoder stops reading text here and takes the very next
  // byte as the start of the packed stream.
  h << "stream " << packed.size() << " " << raw.size() << " " << check << "\n";
  return h.str() + packed;
}

Replay decodeReplay(const std::string& bytes, const std::string& thisVersion) {
  Replay r;
  size_t at = 0;
  // Leaves at just past the line end it found, so after the stream line at points to the first
  // stream byte. When no line end is left it returns false and at stays put.
  auto nextLine = [&](std::string& line) {
    const size_t end = bytes.find('\n', at);
    if (end == std::string::npos) return false;
    line = bytes.substr(at, end - at);
    at = end + 1;
    return true;
  };
  std::string line;
  // Two checks keep two problems apart: a file without the magic text is no replay at all, while
  // one with the magic text but another format number is named as such.
  if (!nextLine(line) || line.rfind(kMagic, 0) != 0) throw ReplayError("is not a replay");
  if (line != std::string(kMagic) + " " + std::to_string(Replay::kFormat))
    throw ReplayError("is a replay of another format (\"" + line + "\"; this game reads \"" +
                      kMagic + " " + std::to_string(Replay::kFormat) + "\")");
  std::map<std::string, bool> seen;
  size_t frames = 0, checkpoints = 0;
  while (true) {
    if (!nextLine(line)) throw ReplayError("is truncated: its header ends early");
    const size_t space = line.find(' ');
    const std::string name = line.substr(0, space);
    // Keeps the text after the first space untouched for the lines that do their own splitting,
    // while v holds the same text cut into words.
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    const std::vector<std::string> v = words(rest);
    auto need = [&](size_t n) {
      if (v.size() != n) damaged("a bad header line \"" + line + "\"");
    };
    seen[name] = true;
    if (name == "version") {
      need(1);
      r.version = v[0];
      if (!thisVersion.empty() && r.version != thisVersion)
        throw ReplayError("was recorded by version " + r.version + " of the game; this is " +
                          thisVersion);
    } else if (name == "scene") {
      need(1);
      r.scene = unescapeWord(v[0]);
    } else if (name == "random") {
      need(2);
      r.random = {hex(v[0]), hex(v[1])};
    } else if (name == "time") {
      need(4);
      r.gameTime = number(v[0]);
      r.realTime = number(v[1]);
      r.frame = integer(v[2]);
      r.timeScale = static_cast<float>(number(v[3]));
    } else if (name == "clock") {
      need(6);
      engine::LocalTime& c = r.clock;
      int* fields[] = {&c.year, &c.month, &c.day, &c.hour, &c.minute, &c.second};
      for (size_t i = 0; i < 6; ++i) *fields[i] = static_cast<int>(integer(v[i]));
    } else if (name == "autoplay") {
      need(1);
      r.autoplay = static_cast<int>(integer(v[0]));
    } else if (name == "keys") {
      r.keys = rest;
    } else if (name == "input") {
      r.carry = parseCarry(rest);
    } else if (name == "result") {
      need(1);
      r.result = unescapeWord(v[0]);
    } else if (name == "length") {
      need(1);
      r.length = number(v[0]);
    } else if (name == "key") {
      r.profile.push_back(parseKey(rest));
    } else if (name == "end") {
      need(1);
      // With "none" endState stays unset, which differs from a hash that happens to be zero.
      if (v[0] != "none") r.endState = hex(v[0]);
    } else if (name == "frames") {
      need(1);
      frames = static_cast<size_t>(integer(v[0]));
    } else if (name == "checkpoints") {
      need(1);
      checkpoints = static_cast<size_t>(integer(v[0]));
    } else if (name == "stream") {
      need(3);
      break;
    } else {
      damaged("an unknown header line \"" + line + "\"");
    }
  }
  // Result, length, autoplay and key lines may be missing and then keep Replay's defaults. The
  // stream line needs no entry, as the loop above can only be left normally through it.
  for (const char* required : {"version", "scene", "random", "time", "clock", "keys", "input",
                               "end", "frames", "checkpoints"})
    if (!seen[required]) damaged(std::string("its header has no \"") + required + "\" line");
  // line still holds the stream line that ended the loop, and 7 is the length of "stream " with
  // its space. The loop has already made sure that three words follow.
  const std::vector<std::string> s = words(line.substr(7));
  const long long packedSize = integer(s[0]), rawSize = integer(s[1]);
  // Negative sizes would become huge once cast to size_t. The raw size is capped at 1 << 30 bytes,
  // 1 GiB, before it is handed to inflateBytes.
  if (packedSize < 0 || rawSize < 0 || rawSize > (1ll << 30))
    damaged("a bad header line \"" + line + "\"");
  const std::string packed = bytes.substr(at);
  // Too few bytes is told apart from too many: the first is a file cut short, the second one with
  // something appended.
  if (packed.size() < static_cast<size_t>(packedSize))
    throw ReplayError("is truncated: its input stream has " + std::to_string(packed.size()) +
                      " of " + std::to_string(packedSize) + " bytes");
  if (packed.size() > static_cast<size_t>(packedSize)) damaged("bytes follow its input stream");
  if (checksumOf(packed) != static_cast<uint32_t>(hex(s[2])))
    damaged("its input stream fails its check");
  // Runs only after the checksum has matched. A ReplayError from inflating or unpacking is
  // rethrown through damaged, so its line starts like the other damage reports.
  try {
    unpackFrames(inflateBytes(packed, static_cast<size_t>(rawSize)), frames, checkpoints, r.frames,
                 r.checkpoints);
  } catch (const ReplayError& e) {
    damaged(e.what());
  }
  return r;
}

Replay readReplayFile(const std::string& path, bool anyVersion) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ReplayError(path + " cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  try {
    return decodeReplay(bytes.str(), anyVersion ? "" : gameVersion());
  } catch (const ReplayError& e) {
    throw ReplayError(path + " " + e.what());
  }
}

bool writeReplayFile(const std::string& path, const Replay& replay, std::string& error) {
  const std::string bytes = encodeReplay(replay);
  // Written beside and renamed over, so a reader never meets half a file.
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the test below. Without it a
    // failed last write could go unnoticed and the partial file would be renamed into place.
    out.close();
    if (!out) {
      error = "cannot write the replay " + path;
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot write the replay " + path;
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace app
