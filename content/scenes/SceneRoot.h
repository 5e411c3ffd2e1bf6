#pragma once

namespace Engine
{
class GameObject;
}

namespace Varnel
{
class GameManager;
}

namespace Varnel::Content
{

// The root object every scene carries: GameManager with the run's managers in their order.
GameManager& BuildSceneRoot();

} // namespace Varnel::Content
