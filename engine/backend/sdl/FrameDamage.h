#pragma once

#include <array>

#include "engine/backend/sdl/GlRegion.h"

namespace Engine
{

// What each of the last few frames changed in the window, so that a back buffer still
// holding an older frame is brought up to date by redrawing only what changed since: on
// software GL every pixel drawn costs the processor, and a menu changes a few.
class FrameDamage
{
public:
    // Changes older than this are not kept: an older back buffer is drawn whole.
    static constexpr int MaxAge = 4;

    // The back buffer's contents are unknown (a new size, a screenshot's extra draw): the
    // frames until the next whole one redraw everything.
    void Invalidate() { m_Known = 0; }
    // What this frame changes from the last in a window of `whole` pixels (empty: nothing).
    void Push(const GlRegion& changed, const GlRegion& whole);
    // What to redraw of this frame in a back buffer holding the frame `age` frames before it
    // (1: the last one): the changes since, or the whole window when `age` is 0 (contents
    // unknown) or reaches back past what is kept.
    GlRegion ToRedraw(int age) const;

private:
    std::array<GlRegion, MaxAge> m_Changes{};
    int m_Newest = 0; // index of this frame's change
    int m_Known = 0;  // frames pushed since the last invalidation, at most MaxAge + 1
    GlRegion m_Whole;
};

} // namespace Engine
