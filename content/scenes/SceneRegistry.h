#pragma once

namespace Varnel::Content
{

// Registers the builder of every scene path the game knows.
void RegisterScenes();

} // namespace Varnel::Content
