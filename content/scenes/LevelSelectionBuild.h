#pragma once

namespace Engine
{
class GameObject;
}

namespace Varnel::Content
{

// The main menu's two screens: the main screen (selected mission button, start) and the
// world list (an entry per catalogue scene with its progress and stars, completed worlds
// apart), switched by the selected-mission button and the list's back button.
void BuildLevelSelection(Engine::GameObject& canvas);

} // namespace Varnel::Content
