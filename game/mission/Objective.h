#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "game/mission/IObjective.h"

namespace Varnel::ObjectiveSystem
{

// Base of the concrete objectives. Objectives are shared data assets: their state lives
// from one Initialize() to the next, so every mission re-initialises them.
class Objective : public Engine::DataAsset, public IObjective
{
public:
    // Authored.
    std::string m_Id; // GUID text
    float m_Target = 1.0f;
    std::string m_Icon;
    std::string m_Description;

    Engine::Event<>& OnObjectiveMet() override { return m_OnObjectiveMet; }
    Engine::Event<>& OnObjectiveFailed() override { return m_OnObjectiveFailed; }
    Engine::Event<>& OnObjectiveProgressed() override { return m_OnObjectiveProgressed; }

    const std::string& Id() const override { return m_Id; }
    float Target() const override { return m_Target; }
    const std::string& Icon() const override { return m_Icon; }
    const std::string& Description() const override { return m_Description; }
    bool Met() override;
    float Progress() const override { return m_Progress; }
    // Stores, announces the progress, then announces the objective met when it reaches the target.
    virtual void SetProgress(float value);
    std::string ProgressDisplay() const override;
    std::string TargetDisplay() const override;
    std::string FullTargetDisplay() const override { return TargetDisplay(); }
    void Reset() override;

    bool Initialized() const { return initialized; }

protected:
    void CallOnObjectiveProgressed();
    void CallOnObjectiveMet();
    void CallOnObjectiveFailed();
    // The counting setter: round(clamp(value, 0, target)), announced, met at the target.
    void SetCountedProgress(float value);
    // The float's shortest general text: 3 -> "3", 2.5 -> "2.5".
    static std::string General(float value);

    bool initialized = false;
    float m_Progress = 0.0f;

private:
    Engine::Event<> m_OnObjectiveMet;
    Engine::Event<> m_OnObjectiveFailed;
    Engine::Event<> m_OnObjectiveProgressed;
};

} // namespace Varnel::ObjectiveSystem
