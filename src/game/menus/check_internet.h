#pragma once
// The background reachability check: every 50 s of game time (at once on the
// first frame) it asks for the "reachabilityAddress" setting's page on a
// worker thread, and when the answer comes sets InternetStatus. With no
// address (the check turned off) it asks nothing and InternetStatus stays
// false. Nothing is shown to the player either way.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"
#include "engine/platform/http_probe.h"

namespace game {

class CheckInternet : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<CheckInternet>& b);

  static constexpr float kPeriod = 50;     // seconds of game time between checks
  static constexpr size_t kHtmlSize = 80;  // characters of the page kept

  bool InternetStatus = false;  // computed: the last check reached the page
  float timer = 0;              // computed: seconds to the next check
  // The last answer as GetHtmlFromUri gives it: for a status from 200 to 298
  // the page's first 80 characters, the positions the page did not fill
  // left as null characters; else "".
  std::string html;
  bool webPage = false;  // computed: html holds "schema.org/WebPage"; nothing reads it

  // Fails the step when the run has no platform module.
  void update() override;

  static std::string htmlOf(const engine::HttpProbe::Result& answer);

 private:
  engine::ResetOnCopy<std::unique_ptr<engine::HttpProbe>> probe_;
};

}  // namespace game
