#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"

namespace Engine
{
class AnimatedPanel;
class Text;
} // namespace Engine

namespace Varnel
{

class SelectScene;

// The main menu's mission list: one entry per catalogue scene, completed scenes in their
// own list, rebuilt on every ready signal of the save.
class ShowScenes : public Engine::Component
{
public:
    // Entry templates (components on object templates).
    SelectScene* unlockedSceneTemplate = nullptr;
    SelectScene* lockedSceneTemplate = nullptr;
    SelectScene* completedSceneTemplate = nullptr; // not used
    Engine::GameObject* availableSceneContainer = nullptr;
    Engine::GameObject* completeSceneContainer = nullptr;
    Engine::Text* starCountLabel = nullptr;
    Engine::AnimatedPanel* mainUI = nullptr;
    Engine::AnimatedPanel* levelUI = nullptr;
    std::vector<SelectScene*> instances;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void Build();
    // Back from the list to the main screen.
    void HandleOnClickSceneButton();

    // "n0": a whole number with thousands separators.
    static std::string FormatWhole(int value);

private:
    void ClearEntries();
};

} // namespace Varnel
