#pragma once

#include "platform/services/SavedGameTypes.h"

namespace Varnel::Data
{

using Bytes = Platform::Bytes;

} // namespace Varnel::Data
