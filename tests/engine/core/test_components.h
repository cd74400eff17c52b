/*
 * Provides the components the world tests attach to objects, each leaving a trace of what the
 * engine did to it. Recorder writes hook names to the shared journal, Counter and Fragile count,
 * and Receiver keeps the result of the last operation called by name. registerTestTypes must run
 * before a test relies on their names, fields or operations; the world fixture does this in its
 * constructor.
 */
#pragma once
// Small components that record what the engine does to them.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace testing_components {

// A static inside an inline function is one object for the whole program, so every source file
// that includes this header shares the list, and entries stay until someone clears them.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

struct Recorder : engine::Component {
  // Prefixes the entries, so a test can tell which recorder wrote them. It is registered as a
  // field below.
  std::string label = "r";
  void awake() override { journal().push_back(label + ".awake"); }
  void onEnable() override { journal().push_back(label + ".enable"); }
  void onDisable() override { journal().push_back(label + ".disable"); }
  void start() override { journal().push_back(label + ".start"); }
  void fixedUpdate() override { journal().push_back(label + ".fixed"); }
  void update() override { journal().push_back(label + ".update"); }
  void lateUpdate() override { journal().push_back(label + ".late"); }
  void onDestroy() override { journal().push_back(label + ".destroy"); }
};

struct Counter : engine::Component {
  int updates = 0;
  int fixed = 0;
  void update() override { ++updates; }
  void fixedUpdate() override { ++fixed; }
};

// Fails in every update when told to, like a step that meets a missing object.
struct Fragile : engine::Component {
  bool fail = true;
  int reached = 0;
  void update() override {
    // The lookup throws, so the increment after it is skipped and reached counts only the steps
    // that ran to their end.
    if (fail) world().find("nobody-has-this-name");
    ++reached;
  }
};

struct Receiver : engine::Component {
  engine::ObjectRef target;  // copied templates re-point this into the copy
  std::vector<engine::ObjectRef> list;
  std::string got;
  void SetNumber(int v) { got = "int " + std::to_string(v); }
  void SetSpeed(float v) { got = "float " + std::to_string(v); }
  void SetText(std::string v) { got = "text " + v; }
  // The handle is tested first because using an empty one throws.
  void SetTarget(engine::ObjectRef v) { got = v ? "object " + v->name() : "object none"; }
  void Ping() { got = "ping"; }
};

// Runs again for every test built on the fixture, so registering a type twice under one name has
// to work. The names given here are the ones failure counts and sendMessage go by.
inline void registerTestTypes() {
  using namespace engine;
  types().add<Recorder>("Recorder",
                        [](TypeBuilder<Recorder>& b) { b.field("label", &Recorder::label); });
  types().add<Counter>("Counter");
  types().add<Fragile>("Fragile");
  types().add<Receiver>("Receiver", [](TypeBuilder<Receiver>& b) {
    b.field("target", &Receiver::target)
        .field("list", &Receiver::list)
        .op("SetNumber", &Receiver::SetNumber)
        .op("SetSpeed", &Receiver::SetSpeed)
        .op("SetText", &Receiver::SetText)
        .op("SetTarget", &Receiver::SetTarget)
        .op("Ping", &Receiver::Ping);
  });
}

}  // namespace testing_components
