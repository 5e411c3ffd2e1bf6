#pragma once

namespace Engine
{
class GameObject;
}

namespace Varnel::Content
{

// The cockpit display of a mission: the strip of meters along the bottom of `canvas`,
// the cracked windscreen over the whole view, and the damage smoke behind `jet`.
// Built before the mission's panels, so that they draw over it.
void BuildCockpit(Engine::GameObject& canvas, Engine::GameObject& jet);

} // namespace Varnel::Content
