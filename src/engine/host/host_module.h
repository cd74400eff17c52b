#pragma once
// Connects a Host to the world: once per frame, on the main thread, it lets
// the host advance and delivers every queued answer by name to the scene
// object it names. For replays, a tap sees every answer delivered, and a feed
// gives the answers of the frame in place of the host's.
#include <functional>
#include <vector>

#include "engine/core/module.h"
#include "engine/host/host.h"

namespace engine {

class HostModule final : public Module {
 public:
  using Tap = std::function<void(const HostCallback&)>;
  using Feed = std::function<void(std::vector<HostCallback>&)>;

  explicit HostModule(Host& host) : host_(host) {}
  Host& host() { return host_; }
  void beginFrame(World& world) override;
  void setTap(Tap tap) { tap_ = std::move(tap); }
  void setFeed(Feed feed) { feed_ = std::move(feed); }

 private:
  Host& host_;
  Tap tap_;
  Feed feed_;
};

}  // namespace engine
