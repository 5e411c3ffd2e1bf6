#pragma once

#include "app/varnel/Options.h"

namespace VarnelApp
{

// `varnel save validate FILE`: 0 when valid, 1 with one line per problem otherwise.
int ValidateSave(const Options& options);

} // namespace VarnelApp
