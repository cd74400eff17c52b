#pragma once
// A host for the game's tests: it keeps every call in order, fails on request,
// and lets the test answer as the host application would.
#include <iosfwd>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/host/host.h"

namespace engine {

struct RecordedCall {
  std::string method;
  std::vector<HostArg> args;

  bool operator==(const RecordedCall&) const = default;
};

// "ShowBanner(7, 0.5f, \"top\")": how a recorded call reads in a test's failure.
std::string toString(const RecordedCall& call);
void PrintTo(const RecordedCall& call, std::ostream* out);

class RecordingHost final : public Host {
 public:
  // Records the call, then throws if it was told to fail for this method.
  void callVoid(const std::string& method, const std::vector<HostArg>& args) override;

  // Every call so far, failed ones included, oldest first.
  const std::vector<RecordedCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  // Calls to `method` throw HostCallError(message) until stopFailing().
  void failOn(const std::string& method, std::string message);
  // Every call throws HostCallError(message) until stopFailing().
  void failAll(std::string message);
  void stopFailing();

  // Queues the host's answer; the game sees it at its next drain().
  void answer(std::string object, std::string method, std::string text);

 private:
  std::vector<RecordedCall> calls_;
  std::unordered_map<std::string, std::string> failures_;
  std::optional<std::string> failAll_;
};

}  // namespace engine
