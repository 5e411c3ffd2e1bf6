#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel::ObjectiveSystem
{

class IObjective;

// In flight: the objective's icon and progress text, coloured valid while met; with a
// target text, the full target sentence beside it, so a side line says what it counts.
class ObjectiveProgressMeter : public Engine::Component
{
public:
    Engine::Text* progressText = nullptr;
    Engine::Image* progressIcon = nullptr;
    Engine::Text* targetText = nullptr;
    Engine::Color valid = Engine::Color::White();
    Engine::Color failed = Engine::Color::Red();

    void SetObjective(IObjective* bound);
    void Refresh();
    IObjective* Bound() const { return objective; }
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Unsubscribe();
    IObjective* objective = nullptr;
    Engine::EventToken m_Token = 0;
};

// On the level-completed panel: icon and progress text, coloured by the result; with a
// target text, the full target sentence, and with a result mark, a tick when met or a
// cross when not, so the player sees which objective cost a star.
class ObjectiveCompleteDisplay : public Engine::Component
{
public:
    Engine::Text* progressText = nullptr;
    Engine::Image* progressIcon = nullptr;
    Engine::Text* targetText = nullptr;
    Engine::Image* resultMark = nullptr;
    Engine::Color success = Engine::Color::Green();
    Engine::Color failed = Engine::Color::Red();

    static constexpr const char* MetSprite = "check";
    static constexpr const char* MissedSprite = "cross";

    void SetObjective(IObjective* objective);
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

// On the briefing: icon and the full target sentence.
class ObjectiveTargetDisplay : public Engine::Component
{
public:
    Engine::Text* targetText = nullptr;
    Engine::Image* targetIcon = nullptr;

    void SetObjective(IObjective* objective);
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

// Binds one display per objective: display i to side objective i while both exist;
// displays without an objective are hidden.
template <typename Display>
void BindDisplays(Display* mainDisplay, IObjective* main, const std::vector<Display*>& sideDisplays,
                  const std::vector<IObjective*>& sides);

// The cockpit's objective meters, bound at start.
class GameplayObjectiveDisplay : public Engine::Component
{
public:
    ObjectiveProgressMeter* mainObjectiveDisplay = nullptr;
    std::vector<ObjectiveProgressMeter*> sideObjectiveDisplays;

    void Start() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel::ObjectiveSystem

#include "game/mission/ObjectiveDisplays.inl"
