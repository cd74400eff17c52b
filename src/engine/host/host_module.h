#pragma once
// Connects a Host to the world: once per frame, on the main thread, it lets
// the host advance and delivers every queued answer by name to the scene
// object it names.
#include "engine/core/module.h"
#include "engine/host/host.h"

namespace engine {

class HostModule final : public Module {
 public:
  explicit HostModule(Host& host) : host_(host) {}
  Host& host() { return host_; }
  void beginFrame(World& world) override;

 private:
  Host& host_;
};

}  // namespace engine
