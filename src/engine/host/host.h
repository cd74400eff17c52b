#pragma once
// Calling the host application (the Android activity, or a stand-in on desktop)
// by method name with boxed arguments, and the host calling a game object's
// operation back by name. Answers may arrive on any thread: they are queued
// here and drained by the main thread once per frame.
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// An argument boxed for the host: a 32-bit int, a float or a text.
using HostArg = std::variant<int, float, std::string>;

// A host call that failed: the class is missing, the activity is empty, there
// is no such method, or the method threw. what() is the failure's message.
class HostCallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The host calling back: object name, operation name, one text argument.
struct HostCallback {
  std::string object;
  std::string method;
  std::string argument;
};

class Host {
 public:
  virtual ~Host() = default;
  // Calls a void method of the host's current activity; throws HostCallError.
  virtual void callVoid(const std::string& method, const std::vector<HostArg>& args) = 0;
  // Called once per frame on the main thread, before components run; a stand-in
  // host uses it to advance its own state (cards, countdowns). realDelta in seconds.
  virtual void tick(float realDelta) { (void)realDelta; }

  // Thread-safe: the host side queues an answer for the main thread.
  void post(HostCallback callback);
  // Main thread: takes every queued answer, oldest first.
  std::vector<HostCallback> drain();

 private:
  std::mutex mutex_;
  std::vector<HostCallback> queue_;
};

}  // namespace engine
