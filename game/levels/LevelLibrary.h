#pragma once

#include <vector>

#include "engine/core/DataAsset.h"

namespace Varnel
{

class LevelScene;

// The campaign catalogue in play order. The scenes are data assets owned elsewhere.
class LevelLibrary : public Engine::DataAsset
{
public:
    std::vector<LevelScene*> scenes;

    int Count() const { return static_cast<int>(scenes.size()); }
    // None when index is outside the list.
    LevelScene* GetScene(int index) const;
    // -1 when absent.
    int GetSceneIndex(const LevelScene* scene) const;
    LevelScene* FirstScene() const { return GetScene(0); }
    // The next scene, wrapping to the first; the first for none or a scene not listed.
    LevelScene* GetSceneAfter(const LevelScene* scene) const;
};

} // namespace Varnel
