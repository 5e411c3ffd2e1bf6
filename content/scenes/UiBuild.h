#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace Engine
{
class AnimatedPanel;
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

// Small builders for the screens' widgets, in reference pixels of a 720 x 1280 canvas.
namespace Varnel::Content::Ui
{

Engine::GameObject* Canvas(const std::string& name, int sortingOrder);
// A bare element at `anchor` (its pivot too), `size` and `position`, for a builder to fill.
Engine::GameObject* Element(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 size, glm::vec2 position = {0.0f, 0.0f});
// An image on `object` that takes taps: they stop there (a slider's track, a switch).
Engine::Image* Fill(Engine::GameObject& object, Engine::Color color, float cornerRadius = 0.0f);
// A full-parent panel with a background colour (Clear: no graphic, no hit area).
Engine::GameObject* Panel(Engine::GameObject& parent, const std::string& name, Engine::Color color);
// A coloured rectangle that lets taps through.
Engine::Image* Box(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                   glm::vec2 position, Engine::Color color);
Engine::Text* Label(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                    glm::vec2 position, const std::string& text, float fontSize);
Engine::Button* MakeButton(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 position, const std::string& text);
// The back arrow in a screen's top-left corner.
Engine::Button* BackArrow(Engine::GameObject& parent, const std::string& name);
// Makes `panel` slide in and out (AnimatedUIObject over an AnimatedPanel), starting hidden; it
// is switched off once hidden.
Engine::AnimatedPanel& Animated(Engine::GameObject& panel);

} // namespace Varnel::Content::Ui
