/*
 * Defines the scene callbacks a manager answers: awake, start, per-frame update and stop.
 */
#pragma once

namespace Varnel
{

class IScriptableManager
{
public:
    virtual ~IScriptableManager() = default;
    virtual void SceneAwake() = 0;
    virtual void SceneStart() = 0;
    virtual void SceneUpdate() = 0;
    virtual void SceneStop() = 0;
};

} // namespace Varnel
