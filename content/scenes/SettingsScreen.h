#pragma once

namespace Engine
{
class GameObject;
}

namespace Varnel
{
class SettingsManager;
class SettingsPanel;
} // namespace Varnel

namespace Varnel::Content
{

// Builds the settings screen with the UI toolkit: a full-screen panel with sliders for
// the master, music and effects volumes and the control sensitivity, a notifications
// switch, the performance level between two arrows and the flight keys.
class SettingsScreen
{
public:
    struct Built
    {
        Engine::GameObject* root = nullptr; // the panel: show and hide this object
        SettingsPanel* panel = nullptr;
    };

    // Under `canvasObject` (an object with a Canvas, or one under it).
    static Built Build(Engine::GameObject& canvasObject, SettingsManager* settingsManager);
};

} // namespace Varnel::Content
