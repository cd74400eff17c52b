#pragma once
// One HTTP GET on a worker thread, so that a slow or dead network never holds
// up a frame: start() returns at once, poll() hands the answer over once it
// has come. Only http and https, a few redirects, short timeouts; the body is
// kept only up to its first characters. Destroying the probe aborts a running
// request at once and waits for its thread, which then ends promptly.
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class HttpProbe {
 public:
  struct Timeouts {
    long connectSeconds = 5;
    long totalSeconds = 10;
  };
  struct Result {
    int status = 0;  // the HTTP status; 0 when no answer came (refused, timed out, bad address)
    // The body's first UTF-8 characters, at most keepCharacters of them and
    // never more than 4 bytes each.
    std::string head;
  };

  explicit HttpProbe(size_t keepCharacters = 80) : HttpProbe(keepCharacters, Timeouts{}) {}
  HttpProbe(size_t keepCharacters, Timeouts timeouts);
  HttpProbe(const HttpProbe&) = delete;
  HttpProbe& operator=(const HttpProbe&) = delete;
  ~HttpProbe();

  // Starts a request; ignored while the previous one is still running or its
  // answer waits to be polled, so no answer is ever dropped.
  void start(std::string url);
  bool running() const { return worker_.joinable() && !done_; }
  // The finished request's result, once; nothing while it runs or when none was started.
  std::optional<Result> poll();

 private:
  void run(std::string url);
  void finish();

  size_t keep_;
  Timeouts timeouts_;
  std::thread worker_;
  std::atomic<bool> done_{false};
  std::atomic<bool> abort_{false};
  void* multi_ = nullptr;         // the request's CURLM; woken from here to abort it
  std::optional<Result> result_;  // written by the worker before done_
};

}  // namespace engine
