/*
 * Fills the briefing once at start, from the objectives the gameplay manager holds, then pauses
 * the game and leaves a sequence running that refreshes the booster line. The objective part is
 * not updated afterwards. Without a gameplay manager the displays are bound to no objectives and
 * nothing is paused, but the booster line still runs.
 */
#include "game/ui/StartGameScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Text.h"
#include "game/core/MathUtility.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/IObjective.h"
#include "game/mission/ObjectiveDisplays.h"

namespace Varnel
{

void StartGameScreen::Start()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    ObjectiveSystem::IObjective* main = gameplay ? gameplay->MainObjective() : nullptr;
    const std::vector<ObjectiveSystem::IObjective*> sides =
        gameplay ? gameplay->SideObjectives() : std::vector<ObjectiveSystem::IObjective*>{};
    ObjectiveSystem::BindDisplays(mainObjectiveDisplay, main, sideObjectiveDisplays, sides);
    if (sideObjectivesHeading)
    {
        // The list may hold null entries, so a non-empty list alone does not prove that there is a
        // side objective. The heading also needs at least one display below it.
        const bool any =
            std::any_of(sides.begin(), sides.end(), [](const auto* side) { return side != nullptr; });
        sideObjectivesHeading->SetActive(any && !sideObjectiveDisplays.empty());
    }
    if (mainObjectiveDescription)
    {
        // With no main objective the text is cleared, so that authored placeholder text does not
        // stay on screen.
        mainObjectiveDescription->SetText(main ? main->Description() : std::string());
    }
    if (gameplay)
    {
        gameplay->PauseGame();
    }
    StartSequence(BoosterCountdown());
}

std::string StartGameScreen::BoosterText(float secondsLeft)
{
    // Zero and negative times both count as already reset, so 0 or -5 gives the plain line without
    // a time.
    if (secondsLeft > 0.0f)
    {
        return "Booster prices reset in " + Utility::MathUtility::SecondsToTimeString(secondsLeft);
    }
    return "Booster prices reset";
}

// Refreshes the line at once and then every second; the loop has no end of its own.
Engine::Sequence StartGameScreen::BoosterCountdown()
{
    for (;;)
    {
        if (boosterResetTime)
        {
            // Only raised prices have a reset to count down to; a new record's window is dated
            // by its creation, with nothing bought in it.
            Data::PlayerInventoryDataController& inventory = Data::PlayerInventoryDataController::Instance();
            boosterResetTime->SetText(inventory.BoosterPurchaseMultiplier() > 0
                                          ? BoosterText(inventory.TimeToBoosterResetInSeconds())
                                          : std::string());
        }
        // Real seconds, because the briefing pauses the game and a wait on game time would stand
        // still with it.
        co_await Engine::WaitRealSeconds{1.0f};
    }
}

void StartGameScreen::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(mainObjectiveDisplay);
    for (auto*& display : sideObjectiveDisplays)
    {
        map.Remap(display);
    }
    map.Remap(sideObjectivesHeading);
    map.Remap(mainObjectiveDescription);
    map.Remap(boosterResetTime);
}

} // namespace Varnel
