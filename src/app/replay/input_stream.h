#pragma once
// The input stream of a replay: every frame's time, input and host answers,
// then the checkpoint hashes, as compact bytes (a flag byte a frame, varints,
// floats only where they are not whole), deflated by zlib.
#include <cstdint>
#include <string>
#include <vector>

#include "app/replay/replay.h"

namespace app {

std::string packFrames(const std::vector<ReplayFrame>& frames,
                       const std::vector<uint64_t>& checkpoints);
// The inverse of packFrames for the counts the header gives; ReplayError when
// the bytes do not hold them.
void unpackFrames(const std::string& bytes, size_t frameCount, size_t checkpointCount,
                  std::vector<ReplayFrame>& frames, std::vector<uint64_t>& checkpoints);

std::string deflateBytes(const std::string& raw);
// ReplayError when the bytes do not inflate to exactly rawSize bytes.
std::string inflateBytes(const std::string& packed, size_t rawSize);
uint32_t checksumOf(const std::string& bytes);

}  // namespace app
