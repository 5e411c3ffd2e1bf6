/*
 * Colours the skybox and environment materials with the active level scene's shade and turns the
 * sky over time. Both SetColor forms and ResetColor end in the same overload, which stores the
 * shade, tints the materials present and then tells the listeners. The latest instance to awake is
 * the one Instance returns.
 */
#include "game/levels/GameSceneManager.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/levels/LevelManager.h"

namespace Varnel
{

void GameSceneManager::Awake()
{
    m_Instance = this;
}

void GameSceneManager::Start()
{
    if (LevelManager* levels = LevelManager::Instance(); levels && levels->ActiveScene())
    {
        SetColor(levels->ActiveScene()->levelShade, false);
    }
}

void GameSceneManager::Update()
{
    if (Engine::Material* sky = Engine::RenderSettings::Skybox())
    {
        // Taken from scene time instead of summed per frame, so frame rate adds no drift; 250 s
        // gives 375, wrapped to 15 degrees.
        const double degrees = std::fmod(Engine::Time::TimeSinceLevelLoad() * 1.5, 360.0);
        sky->SetFloat(Engine::ShaderProperties::Rotation, static_cast<float>(degrees));
    }
}

void GameSceneManager::OnDestroy()
{
    // This also raises OnSceneColorChanged with white, so listeners are called during destruction.
    ResetColor();
    // A newer manager may already have taken the slot, and it must stay.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void GameSceneManager::SetColor(const Engine::Color& color, bool /*changeGlows: glows keep their colour*/)
{
    colorShade = color;
    if (Engine::Material* sky = Engine::RenderSettings::Skybox())
    {
        sky->SetColor(Engine::ShaderProperties::Tint, color);
    }
    if (environment)
    {
        environment->SetColor(Engine::ShaderProperties::Color, color);
    }
    OnSceneColorChanged.Raise(colorShade);
}

void GameSceneManager::SetColor()
{
    // The upper bound is excluded, so k runs from 0 to 7; k = 3 gives hue 0.375.
    const int k = Engine::Random::Range(0, 8);
    SetColor(Engine::Color::HSVToRGB(static_cast<float>(k) * factor, 0.5f, 1.0f), true);
}

} // namespace Varnel
