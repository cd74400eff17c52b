/*
 * Records each host call before deciding whether it fails, so a test can also check the calls that
 * threw. A failure set for every method wins over one set for a single method, and both last until
 * stopFailing. Answers go out through post and leave no trace among the recorded calls.
 */
#include "engine/host/recording_host.h"

#include <ostream>
#include <sstream>

namespace engine {

namespace {

// The suffix and quotes keep types apart: float 2 prints as 2f, int 2 as 2.
struct ArgWriter {
  std::ostream& out;
  void operator()(int value) const { out << value; }
  void operator()(float value) const { out << value << 'f'; }
  void operator()(const std::string& value) const { out << '"' << value << '"'; }
};

}  // namespace

std::string toString(const RecordedCall& call) {
  std::ostringstream out;
  out << call.method << '(';
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    if (i > 0) out << ", ";
    std::visit(ArgWriter{out}, call.args[i]);
  }
  out << ')';
  return out.str();
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in RecordedCall's namespace.
void PrintTo(const RecordedCall& call, std::ostream* out) {
  *out << toString(call);
}

void RecordingHost::callVoid(const std::string& method, const std::vector<HostArg>& args) {
  calls_.push_back({method, args});
  if (failAll_) throw HostCallError(*failAll_);
  if (auto it = failures_.find(method); it != failures_.end()) throw HostCallError(it->second);
}

void RecordingHost::failOn(const std::string& method, std::string message) {
  failures_[method] = std::move(message);
}

void RecordingHost::failAll(std::string message) {
  failAll_ = std::move(message);
}

void RecordingHost::stopFailing() {
  failures_.clear();
  failAll_.reset();
}

void RecordingHost::answer(std::string object, std::string method, std::string text) {
  post({std::move(object), std::move(method), std::move(text)});
}

}  // namespace engine
