// Included first, before a file's own header, by the files that synthesize the game's
// sounds and music: that runs at every start-up and in the debug-build tests, so their
// functions are optimised in every build. A pragma, not a build flag: -O2 or -O3 on the
// whole file composes music markedly slower than -O3 with these functions at O2.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O2")
#endif
