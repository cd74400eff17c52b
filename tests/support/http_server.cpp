/*
 * Answers HTTP requests from a fixed route table on one background thread over loopback sockets.
 * The constructor opens the listener and starts the thread, which takes a client, reads up to the
 * blank line that ends the headers, looks the path up and replies before it accepts the next. Each
 * accept and recv waits on a short poll first, so the thread notices the destructor's stop flag
 * instead of blocking.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace support {
namespace {

constexpr int kWaitMilliseconds = 20;  // between looks at the stop flag

// A socket bound to 127.0.0.1 on a port the system picks; returns the port.
int bindLoopback(int fd) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  // The zeroed address asks for port 0, meaning any free one; getsockname then reads back which
  // port was given.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("test server: cannot bind 127.0.0.1");
  return ntohs(address.sin_port);
}

bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  // A hang-up also counts as readable, so the recv that follows sees the end; a timeout gives
  // false and callers look at the flag again.
  return poll(&p, 1, kWaitMilliseconds) > 0;
}

std::string loopbackUrl(int port, std::string_view path) {
  return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

}  // namespace

HttpServer::HttpServer(std::map<std::string, Reply> routes) : routes_(std::move(routes)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("test server: no socket");
  port_ = bindLoopback(listener_);
  if (listen(listener_, 8) != 0) throw std::runtime_error("test server: cannot listen");
  // Started last, because serve() uses the listener at once.
  thread_ = std::thread([this] { serve(); });
}

HttpServer::~HttpServer() {
  // The flag must come before the join, or the join never returns; the listener closes only once
  // the thread is done with it.
  stop_ = true;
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
  // Counted before the reply goes out, so a client holding its answer is already included.
  ++requests_;
  // "GET /path HTTP/1.1"
  const size_t from = request.find(' ') + 1;
  // For "GET /a HTTP/1.1", from is 4 and the next space is at 6, giving "/a".
  const std::string path = request.substr(from, request.find(' ', from) - from);
  auto it = routes_.find(path);
  const Reply reply = it != routes_.end() ? it->second : Reply{404, "not found"};
  if (reply.status == 0) {
    // Reads and drops what the client sends, until it hangs up or the server stops.
    while (!stop_)
      if (readable(client) && recv(client, buffer, sizeof(buffer), 0) <= 0) return;
    return;
  }
  const std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                               " Test\r\nContent-Length: " + std::to_string(reply.body.size()) +
                               "\r\nConnection: close\r\n\r\n" + reply.body;
  // The client may hang up before reading it all: no SIGPIPE for that.
  send(client, response.data(), response.size(), MSG_NOSIGNAL);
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
