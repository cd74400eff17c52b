#pragma once
// In a sanitizer build, a run that the sanitizer ends writes the replay of the
// fight it was in first, and names the file on stderr, so the abort can be
// played again. Elsewhere this does nothing.
namespace app {

class Recorder;

// The recorder whose fight a dying run writes; null to stop.
void watchForCrash(Recorder* recorder);

}  // namespace app
