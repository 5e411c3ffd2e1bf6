#pragma once

#include <vector>

#include "engine/input/InputFrame.h"

namespace Engine
{

class GestureRecognizer;

// The global list of recognizers fed by every input frame, in registration order.
// The dispatcher does not own them: whoever adds one removes it before it dies.
class GestureDispatcher
{
public:
    static GestureDispatcher& Instance();

    void AddGesture(GestureRecognizer& gesture);
    void RemoveGesture(const GestureRecognizer& gesture);
    bool Contains(const GestureRecognizer& gesture) const;
    std::size_t Count() const { return m_Gestures.size(); }

    // Feeds `frame` to every registered recognizer. Handlers may add or remove
    // recognizers meanwhile; one removed during the walk is not fed any more.
    void Process(const InputFrame& frame);
    void Clear() { m_Gestures.clear(); }

private:
    std::vector<GestureRecognizer*> m_Gestures;
};

} // namespace Engine
