#pragma once

#include <optional>
#include <string>

#include "app/varnel/Options.h"

namespace VarnelApp
{

// The options that name content (--scene, --scene-index, --level), checked once the
// scenes are registered and the catalogue is loaded. The problem in one sentence, or
// nothing when every value names something that exists.
std::optional<std::string> CheckSceneOptions(const Options& options);

} // namespace VarnelApp
