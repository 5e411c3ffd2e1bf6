#pragma once

namespace Engine
{

enum class GestureState
{
    Possible,  // waiting, or watching touches that may become the gesture
    Began,     // the gesture was recognised this update
    Executing, // it goes on
    Ended,     // it finished normally
    EndPending,
    Failed // the touches turned out not to be this gesture
};

} // namespace Engine
