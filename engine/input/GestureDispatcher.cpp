/*
 * Hands each input frame to the registered recognizers through one shared list of raw pointers.
 * Registration ignores duplicates, and removing an absent recognizer does nothing.
 */
#include "engine/input/GestureDispatcher.h"

#include <algorithm>

#include "engine/input/GestureRecognizer.h"

namespace Engine
{

GestureDispatcher& GestureDispatcher::Instance()
{
    static GestureDispatcher instance;
    return instance;
}

void GestureDispatcher::AddGesture(GestureRecognizer& gesture)
{
    if (!Contains(gesture))
    {
        m_Gestures.push_back(&gesture);
    }
}

void GestureDispatcher::RemoveGesture(const GestureRecognizer& gesture)
{
    std::erase(m_Gestures, &gesture);
}

bool GestureDispatcher::Contains(const GestureRecognizer& gesture) const
{
    return std::find(m_Gestures.begin(), m_Gestures.end(), &gesture) != m_Gestures.end();
}

void GestureDispatcher::Process(const InputFrame& frame)
{
    // Handlers may change m_Gestures, which would invalidate iterators over it, so the walk uses a
    // copy; a recognizer added meanwhile waits for the next frame.
    const std::vector<GestureRecognizer*> snapshot = m_Gestures;
    for (GestureRecognizer* gesture : snapshot)
    {
        if (Contains(*gesture))
        {
            gesture->Process(frame);
        }
    }
}

} // namespace Engine
