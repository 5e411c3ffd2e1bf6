#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class Image;
}

namespace Varnel
{

// Shows the selected level scene's wallpaper and follows every change of selection.
class SceneThemedImage : public Engine::Component
{
public:
    Engine::Image* img = nullptr; // the image on the same object, found on start

    void Start() override;
    void OnDestroy() override;
    void HandleOnSelectedLevelChanged();

private:
    Engine::EventToken m_Subscription = 0;
    bool m_Subscribed = false;
};

} // namespace Varnel
