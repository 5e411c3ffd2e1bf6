#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace Engine
{
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

// Small builders for the screens' widgets, in reference pixels of a 720 x 1280 canvas.
namespace Varnel::Content::Ui
{

Engine::GameObject* Canvas(const std::string& name, int sortingOrder);
// A full-parent panel with a background colour (Clear: no graphic, no hit area).
Engine::GameObject* Panel(Engine::GameObject& parent, const std::string& name, Engine::Color color);
Engine::Image* Box(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                   glm::vec2 position, Engine::Color color);
Engine::Text* Label(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                    glm::vec2 position, const std::string& text, float fontSize);
Engine::Button* MakeButton(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 position, const std::string& text);
// The back arrow in a screen's top-left corner.
Engine::Button* BackArrow(Engine::GameObject& parent, const std::string& name);

} // namespace Varnel::Content::Ui
