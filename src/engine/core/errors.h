#pragma once
// The errors that end one component step and nothing else: a missing object,
// an empty reference, an unparsable number. The engine catches StepAbort at
// the step boundary, counts it per component type and logs it at debug level.
// Any other exception is a fault of ours and is not caught there.
#include <stdexcept>
#include <string>

namespace engine {

class StepAbort : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MissingReference : public StepAbort {
 public:
  using StepAbort::StepAbort;
};

class ParseFailure : public StepAbort {
 public:
  using StepAbort::StepAbort;
};

}  // namespace engine
