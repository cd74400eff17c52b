// Tests and benchmarks that lay out or draw text without a runtime use the
// fonts of the source tree, set before any test runs.
#include "engine/render/fonts.h"

namespace {
[[maybe_unused]] const bool kFontsSet =
    (engine::FontLibrary::shared().useFolder(TF_ASSET_DIR "/fonts"), true);
}  // namespace
