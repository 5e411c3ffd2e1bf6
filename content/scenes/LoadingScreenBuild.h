#pragma once

namespace Varnel::Content
{

// A full-screen loading panel over every other canvas of the scene: hidden until the
// scene's root starts a load, then a playing tip, the progress bar and its percentage.
void BuildLoadingScreen();

} // namespace Varnel::Content
