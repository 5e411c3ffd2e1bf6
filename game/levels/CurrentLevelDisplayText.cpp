/*
 * Writes the active level's type into a text on enable, leaving the old text when the manager,
 * level or text is missing.
 */
#include "game/levels/CurrentLevelDisplayText.h"

#include "engine/ui/Text.h"
#include "game/levels/LevelManager.h"

namespace Varnel
{

void CurrentLevelDisplayText::OnEnable()
{
    LevelManager* levels = LevelManager::Instance();
    const Level* level = levels ? levels->ActiveLevel() : nullptr;
    if (number && level)
    {
        number->SetText(LevelTypeExtension::ToValueString(level->type));
    }
}

} // namespace Varnel
