/*
 * Answers HTTP requests from a background thread, one client at a time: it accepts a connection,
 * reads up to the blank line that ends the headers, looks the path up in the routes, writes one
 * shape of reply and closes. The constructor sets the routes, listener and port before the thread
 * starts and nothing changes them until it is joined, so they need no lock. The stop flag and the
 * request count cross threads and are atomic. The waiting loops look at the flag between short
 * polls, which lets the destructor's join return.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace support {
namespace {

constexpr int kWaitMilliseconds = 20;  // between looks at the stop flag

// A socket bound to 127.0.0.1 on a port the system picks; returns the port.
int bindLoopback(int fd) {
  // The zeroed sin_port asks the system for a free port; getsockname then reads the chosen one
  // back into the same struct.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("test server: cannot bind 127.0.0.1");
  return ntohs(address.sin_port);
}

bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  // A timeout (0) and an error (-1) both count as not readable, while a hang-up counts as
  // readable, so the recv that follows reports it.
  return poll(&p, 1, kWaitMilliseconds) > 0;
}

std::string loopbackUrl(int port, std::string_view path) {
  return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

}  // namespace

HttpServer::Reply HttpServer::Reply::redirect(std::string to) {
  Reply r(302);
  r.location = std::move(to);
  return r;
}

HttpServer::Reply HttpServer::Reply::repeated(std::string piece, size_t bytes) {
  Reply r(200, std::move(piece));
  r.repeatUpToBytes = bytes;
  return r;
}

HttpServer::Reply HttpServer::Reply::slow(std::string body, int millisecondsPerByte) {
  Reply r(200, std::move(body));
  r.millisecondsPerByte = millisecondsPerByte;
  return r;
}

HttpServer::HttpServer(std::map<std::string, Reply> routes) : routes_(std::move(routes)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("test server: no socket");
  port_ = bindLoopback(listener_);
  if (listen(listener_, 8) != 0) throw std::runtime_error("test server: cannot listen");
  thread_ = std::thread([this] { serve(); });
}

HttpServer::~HttpServer() {
  stop_ = true;
  // The thread must end before the listener closes, or it could poll a descriptor number already
  // reused elsewhere.
  thread_.join();
  close(listener_);
}

std::string HttpServer::url(std::string_view path) const {
  return loopbackUrl(port_, path);
}

void HttpServer::serve() {
  while (!stop_) {
    if (!readable(listener_)) continue;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    answer(client);
    close(client);
  }
}

void HttpServer::answer(int client) {
  std::string request;
  char buffer[1024];
  while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
    if (!readable(client)) continue;
    const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<size_t>(n));
  }
  // Unknown paths and routes that never answer count too.
  ++requests_;
  // "GET /path HTTP/1.1"
  const size_t from = request.find(' ') + 1;
  // For "GET /a HTTP/1.1" from is 4 and the next space is at 6, so two characters give "/a"; a
  // query string stays part of the path.
  const std::string path = request.substr(from, request.find(' ', from) - from);
  auto it = routes_.find(path);
  const Reply reply = it != routes_.end() ? it->second : Reply{404, "not found"};
  if (reply.status == 0) {
    while (!stop_)
      if (readable(client) && recv(client, buffer, sizeof(buffer), 0) <= 0) return;
    return;
  }
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n";
  if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
  // A repeated body carries no length, so its end is the closed connection.
  if (reply.repeatUpToBytes == 0)
    head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  // The client may hang up before reading it all: no SIGPIPE for that.
  auto sent = [client](std::string_view bytes) {
    return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  };
  if (reply.millisecondsPerByte > 0) {
    if (!sent(head)) return;
    for (const char byte : reply.body) {
      if (stop_ || !sent(std::string_view(&byte, 1))) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(reply.millisecondsPerByte));
    }
    return;
  }
  if (reply.repeatUpToBytes > 0) {
    // An empty piece would never fill the chunk below.
    if (!sent(head) || reply.body.empty()) return;
    std::string chunk;
    while (chunk.size() < 65536) chunk += reply.body;
    // The cap is checked before each chunk: with a one-byte piece and a cap of 100000, two chunks
    // of 65536 go out.
    for (size_t total = 0; !stop_ && total < reply.repeatUpToBytes; total += chunk.size())
      if (!sent(chunk)) return;
    return;
  }
  sent(head + reply.body);
}

ClosedPort::ClosedPort() {
  socket_ = socket(AF_INET, SOCK_STREAM, 0);
  if (socket_ < 0) throw std::runtime_error("test server: no socket");
  port_ = bindLoopback(socket_);
}

ClosedPort::~ClosedPort() {
  close(socket_);
}

std::string ClosedPort::url(std::string_view path) const {
  return loopbackUrl(port_, path);
}

}  // namespace support
