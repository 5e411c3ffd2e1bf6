#pragma once

namespace Engine
{
class GameObject;
}

namespace Varnel::Content
{

// The cloud-save status line at the foot of a canvas, above everything built before it.
void BuildCloudSaveStatus(Engine::GameObject& canvas);

} // namespace Varnel::Content
