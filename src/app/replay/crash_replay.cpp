/*
 * Keeps one recorder pointer, through which a sanitizer's death callback writes out a fight still
 * being recorded; in other builds it shrinks to an empty function.
 */
#include "app/replay/crash_replay.h"

#include "app/replay/recorder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TF_SANITIZED 1
#endif
#endif

#ifdef TF_SANITIZED
#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#endif

namespace app {

#ifdef TF_SANITIZED
namespace {
Recorder* watched = nullptr;

void dying() {
  if (!watched || !watched->recording()) return;
  watched->writeUnfinished();
  std::fprintf(stderr, "tetherfight: the replay of this fight: %s\n", watched->where().c_str());
}
}  // namespace

void watchForCrash(Recorder* recorder) {
  // One registration is enough: the callback reads watched when it runs, so later calls only swap
  // the pointer.
  static bool registered = false;
  if (!registered) {
    __sanitizer_set_death_callback(dying);
    registered = true;
  }
  watched = recorder;
}
#else
void watchForCrash(Recorder*) {}
#endif

}  // namespace app
