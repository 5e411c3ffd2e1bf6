#pragma once

#include "app/varnel/Options.h"

namespace VarnelApp
{

// Sets up folders, log, content and scenes, then runs the frame loop. Returns the exit code.
int RunGame(const Options& options);

} // namespace VarnelApp
