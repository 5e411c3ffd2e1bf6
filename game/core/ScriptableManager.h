#pragma once

#include "engine/core/DataAsset.h"
#include "game/core/IScriptableManager.h"

namespace Varnel
{

// A data asset that outlives scene loads and sees each scene as one
// SceneAwake -> SceneStart -> SceneStop cycle, driven by the scene's GameManager in
// the order of its managers array.
class ScriptableManager : public Engine::DataAsset, public IScriptableManager
{
public:
    void SceneAwake() override = 0;
    void SceneStart() override = 0;
    void SceneStop() override = 0;
    // Never called by GameManager; kept for managers that may want a frame step.
    void SceneUpdate() override {}
};

} // namespace Varnel
