#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 and a free port, for tests of code
// that makes requests: each path answers with a set status and body, one
// connection at a time. A route with status 0 accepts and never answers,
// holding the connection until the server stops. Hostile answers for tests of
// what a client bears: a redirect, a body sent again and again with no length
// (up to a cap, so a client that keeps it all cannot take the machine), a
// body sent a byte at a time. Paths it does not know answer 404.
#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace support {

class HttpServer {
 public:
  struct Reply {
    Reply(int replyStatus = 200, std::string replyBody = {})
        : status(replyStatus), body(std::move(replyBody)) {}
    static Reply redirect(std::string to);
    // The body again and again with no length, this many bytes in all.
    static Reply repeated(std::string piece, size_t bytes);
    // The body one byte at a time, so many milliseconds apart.
    static Reply slow(std::string body, int millisecondsPerByte);

    int status = 200;
    std::string body;
    std::string location;  // sent as the Location header when not empty
    size_t repeatUpToBytes = 0;
    int millisecondsPerByte = 0;
  };

  explicit HttpServer(std::map<std::string, Reply> routes);
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;
  ~HttpServer();

  // "http://127.0.0.1:PORT" + path.
  std::string url(std::string_view path) const;
  int requests() const { return requests_; }

 private:
  void serve();
  void answer(int client);

  std::map<std::string, Reply> routes_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// A port on 127.0.0.1 that refuses connections: bound, so nothing else takes
// it, but never listening.
class ClosedPort {
 public:
  ClosedPort();
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;
  ~ClosedPort();
  std::string url(std::string_view path) const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace support
