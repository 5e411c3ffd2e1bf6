/*
 * Fills a speech box from a speaker and a text, skipping the widgets that are not set. Speaker and
 * text are set independently, so a new message can appear while the name and portrait stay.
 */
#include "game/ui/CharacterMessage.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Character.h"

namespace Varnel::Characters
{

void CharacterMessage::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(characterHolder);
    map.Remap(characterName);
    map.Remap(characterPicture);
    map.Remap(characterMessage);
}

void CharacterMessage::SetCharacter(const Character* speaker)
{
    if (!speaker)
    {
        return;
    }
    if (characterName)
    {
        characterName->SetText(speaker->ToString());
    }
    if (characterPicture)
    {
        characterPicture->sprite = speaker->picture;
    }
}

void CharacterMessage::SetMessage(const std::string& message, const Character* speaker)
{
    // With a null speaker this changes nothing, and the text joins the speaker already shown.
    SetCharacter(speaker);
    SetMessage(message);
}

void CharacterMessage::SetMessage(const std::string& message)
{
    if (characterMessage)
    {
        characterMessage->SetText(message);
    }
}

} // namespace Varnel::Characters
