#include "engine/backend/sdl/FrameDamage.h"

namespace Engine
{

void FrameDamage::Push(const GlRegion& changed, const GlRegion& whole)
{
    if (!(whole == m_Whole))
    {
        // Every region kept was of another window.
        m_Whole = whole;
        m_Known = 0;
    }
    m_Newest = (m_Newest + 1) % MaxAge;
    m_Changes[m_Newest] = GlRegion::Intersection(changed, whole);
    m_Known = std::min(m_Known + 1, MaxAge + 1);
}

GlRegion FrameDamage::ToRedraw(int age) const
{
    // The first frame after an invalidation has nothing drawn whole to build on.
    if (age <= 0 || age > MaxAge || age >= m_Known)
    {
        return m_Whole;
    }
    GlRegion redraw;
    for (int back = 0; back < age; ++back)
    {
        redraw = GlRegion::Union(redraw, m_Changes[(m_Newest + MaxAge - back) % MaxAge]);
    }
    return redraw;
}

} // namespace Engine
