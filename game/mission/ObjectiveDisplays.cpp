/*
 * Shows objectives through three kinds of view: a live meter that follows the progress event, a
 * result view that reads the objective once, and a target view that shows only the goal.
 * GameplayObjectiveDisplay passes the running mission's objectives to its displays at Start. The
 * views do not own the objectives, and only the meter keeps its pointer after SetObjective, so it
 * alone has to unsubscribe.
 */
#include "game/mission/ObjectiveDisplays.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/IObjective.h"

namespace Varnel::ObjectiveSystem
{

namespace
{
void ShowIcon(Engine::Image* icon, const IObjective& objective)
{
    if (icon)
    {
        icon->sprite = objective.Icon();
    }
}
} // namespace

void ObjectiveProgressMeter::SetObjective(IObjective* bound)
{
    // Has to run while the old pointer and token are still held; otherwise the former objective
    // would keep refreshing this meter.
    Unsubscribe();
    objective = bound;
    if (!objective)
    {
        return;
    }
    ShowIcon(progressIcon, *objective);
    if (targetText)
    {
        targetText->SetText(objective->FullTargetDisplay());
    }
    m_Token = objective->OnObjectiveProgressed().Add([this] { Refresh(); }, this);
    // The event announces only later changes, so the current value is drawn here.
    Refresh();
}

void ObjectiveProgressMeter::Refresh()
{
    if (!objective || !progressText)
    {
        return;
    }
    progressText->SetText(objective->ProgressDisplay());
    // The colour follows Met() and not the size of the number: a revive limit starts as valid and
    // turns to failed when exceeded, while a kill count starts as failed and turns valid at its
    // target.
    progressText->color = objective->Met() ? valid : failed;
}

void ObjectiveProgressMeter::Unsubscribe()
{
    // The pointer doubles as the sign that a subscription is held, so a second call does nothing.
    if (objective)
    {
        objective->OnObjectiveProgressed().Remove(m_Token);
    }
    objective = nullptr;
}

void ObjectiveProgressMeter::OnDestroy()
{
    Unsubscribe();
}

void ObjectiveProgressMeter::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(progressText);
    map.Remap(progressIcon);
    map.Remap(targetText);
    // After this the meter is unbound and shows no progress until SetObjective is called again.
    objective = nullptr;
}

void ObjectiveCompleteDisplay::SetObjective(IObjective* objective)
{
    if (!objective)
    {
        // Null leaves the display as it was; nothing is cleared or hidden.
        return;
    }
    ShowIcon(progressIcon, *objective);
    // Asked before the progress text is read, because Met() may initialise the objective and so
    // change its progress. The text and the mark then share one answer.
    const bool met = objective->Met();
    if (progressText)
    {
        progressText->SetText(objective->ProgressDisplay());
        progressText->color = met ? success : failed;
    }
    if (targetText)
    {
        targetText->SetText(objective->FullTargetDisplay());
    }
    if (resultMark)
    {
        resultMark->sprite = met ? MetSprite : MissedSprite;
        resultMark->color = met ? success : failed;
    }
}

void ObjectiveCompleteDisplay::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(progressText);
    map.Remap(progressIcon);
    map.Remap(targetText);
    map.Remap(resultMark);
}

void ObjectiveTargetDisplay::SetObjective(IObjective* objective)
{
    if (!objective)
    {
        return;
    }
    ShowIcon(targetIcon, *objective);
    if (targetText)
    {
        // Written once, so a target that changes later shows only after another SetObjective.
        targetText->SetText(objective->FullTargetDisplay());
    }
}

void ObjectiveTargetDisplay::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(targetText);
    map.Remap(targetIcon);
}

void GameplayObjectiveDisplay::Start()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    IObjective* main = gameplay ? gameplay->MainObjective() : nullptr;
    // Without a mission the displays are bound to a null main objective and an empty list.
    const std::vector<IObjective*> sides = gameplay ? gameplay->SideObjectives() : std::vector<IObjective*>{};
    BindDisplays(mainObjectiveDisplay, main, sideObjectiveDisplays, sides);
}

void GameplayObjectiveDisplay::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(mainObjectiveDisplay);
    for (auto*& display : sideObjectiveDisplays)
    {
        map.Remap(display);
    }
}

} // namespace Varnel::ObjectiveSystem
