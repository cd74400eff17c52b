#include "engine/json/json_file.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/json/load_report.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct DuplicateKey {
  std::string path;
  std::string key;
};

// Follows the parser through nested objects and arrays, so a repeated key can
// be named with its JSON path.
class DuplicateKeyWatch {
 public:
  bool operator()(int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        countElement();
        frames_.push_back({event == json::parse_event_t::array_start, 0, {}, {}});
        break;
      case json::parse_event_t::key: {
        Frame& f = frames_.back();
        f.key = parsed.get<std::string>();
        if (!f.keys.insert(f.key).second) throw DuplicateKey{path(), f.key};
        break;
      }
      case json::parse_event_t::value:
        countElement();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        frames_.pop_back();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool array;
    size_t count;
    std::set<std::string> keys;
    std::string key;
  };
  void countElement() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
  }
  // The path of the innermost open object.
  std::string path() const {
    std::string out;
    for (size_t i = 0; i + 1 < frames_.size(); ++i)
      out = frames_[i].array ? jsonIndex(out, frames_[i].count - 1) : jsonKey(out, frames_[i].key);
    return out;
  }
  std::vector<Frame> frames_;
};

// nlohmann's text starts "[json.exception.parse_error.101] parse error at
// line 3, column 5: "; we give the position our own way and keep the rest.
std::string parseReason(const std::string& what) {
  size_t at = what.find("parse error");
  if (at == std::string::npos) return what;
  size_t colon = what.find(": ", at);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The parser throws a number too large for a double (1e400) without its
// place; read again with a reader that keeps nothing, its error does say where.
class FaultFinder : public json::json_sax_t {
 public:
  size_t start = 0;  // of the token at fault
  std::string token;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(size_t) override { return true; }
  bool end_array() override { return true; }
  // position counts the bytes read, the token included.
  bool parse_error(size_t position, const std::string& last, const json::exception&) override {
    token = last;
    start = position >= last.size() ? position - last.size() : 0;
    return false;
  }
};

}  // namespace

std::string lineColumn(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

JsonFile parseJsonText(std::string_view text, const std::string& display) {
  JsonFile out;
  try {
    out.doc = json::parse(text.begin(), text.end(), DuplicateKeyWatch{}, true, true);
  } catch (const json::parse_error& e) {
    // e.byte counts from 1 and points at the last byte read.
    size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    out.where = lineColumn(text, offset);
    out.reason = parseReason(e.what());
    out.error = display + ":" + out.where + ": not valid JSON: " + out.reason;
  } catch (const json::out_of_range&) {
    FaultFinder finder;
    json::sax_parse(text.begin(), text.end(), &finder, json::input_format_t::json, true, true);
    out.where = lineColumn(text, finder.start);
    out.reason = "the number " + finder.token + " is out of range";
    out.error = display + ":" + out.where + ": " + out.reason;
  } catch (const DuplicateKey& d) {
    out.where = d.path.empty() ? std::string("(top)") : d.path;
    out.reason = "key \"" + d.key + "\" is written twice in one object";
    out.error = display + ": " + out.where + ": " + out.reason;
  }
  return out;
}

JsonFile readJsonFile(const std::filesystem::path& path, const std::string& display) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    JsonFile out;
    out.missing = true;
    out.error = display + ": no such file";
    return out;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    JsonFile out;
    out.error = display + ": cannot be read";
    return out;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseJsonText(text.str(), display);
}

}  // namespace engine
