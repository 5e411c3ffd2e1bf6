#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class Material;
}

namespace Varnel
{

// Tints the sky and the environment of the scene and turns the sky slowly.
class GameSceneManager : public Engine::Component
{
public:
    GameSceneManager()
    {
        OnSceneColorChanged.Add([](Engine::Color) {});
    }
    GameSceneManager(const GameSceneManager& other)
        : Component(other), environment(other.environment), glows(other.glows), factor(other.factor)
    {
        OnSceneColorChanged.Add([](Engine::Color) {});
    }

    static GameSceneManager* Instance() { return m_Instance; }

    Engine::Event<Engine::Color> OnSceneColorChanged;
    Engine::Material* environment = nullptr; // authored; may be none
    Engine::Material* glows = nullptr;       // held, never tinted
    float factor = 0.125f;                   // hue step of the random tint
    Engine::Color colorShade = Engine::Color::White();

    void Awake() override;
    // Applies the selected level scene's shade.
    void Start() override;
    // Sky rotation: 1.5 degrees per second of scene time.
    void Update() override;
    // Leaves the shared materials untinted.
    void OnDestroy() override;

    void SetColor(const Engine::Color& color, bool changeGlows);
    // One of eight evenly spaced hues (with the default factor).
    void SetColor();
    void ResetColor() { SetColor(Engine::Color::White(), false); }

private:
    inline static GameSceneManager* m_Instance = nullptr;
};

} // namespace Varnel
