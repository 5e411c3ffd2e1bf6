/*
 * A speaker's caption and portrait are checked here, first on the character alone and then on a
 * speech box in a scene. A character turns its name and title into one caption in capitals, and
 * the box copies that caption, the portrait and the message into its text and image components.
 * The box remembers its current speaker between messages.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Character.h"
#include "game/ui/CharacterMessage.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::Characters::Character;
using Varnel::Characters::CharacterMessage;
using Varnel::Characters::CharacterName;

// The picture is overwritten even when it is left out, so recasting a character without one clears
// its portrait.
void Cast(Character& character, CharacterName name, const std::string& title, const std::string& picture = "")
{
    character.characterName = name;
    character.m_Title = title;
    character.picture = picture;
}

TEST(CharacterTest, ASpeakerIsNamedInCapitalsWithTheTitle)
{
    Character atlas;
    Cast(atlas, CharacterName::Atlas, "Squadron leader");
    EXPECT_EQ(atlas.ToString(), "ATLAS (SQUADRON LEADER)");
    Character vega;
    // An empty title still leaves its brackets in the caption.
    Cast(vega, CharacterName::Vega, "");
    EXPECT_EQ(vega.ToString(), "VEGA ()");
    // A value outside the enumeration has to give a printable text instead of a null pointer.
    EXPECT_STREQ(Varnel::Characters::ToString(static_cast<CharacterName>(42)), "?");
}

// A speech box with its name, portrait and message, as the loading screen builds one.
class CharacterMessageTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Cast(m_Atlas, CharacterName::Atlas, "Squadron leader", "portrait-atlas");
        Cast(m_Rigel, CharacterName::Rigel, "Engineer", "portrait-rigel");
        Engine::GameObject* box = Engine::GameObject::Create("Speech");
        m_Name = &Engine::GameObject::Create("Name", box)->AddComponent<Engine::Text>();
        m_Picture = &Engine::GameObject::Create("Picture", box)->AddComponent<Engine::Image>();
        m_Message = &Engine::GameObject::Create("Message", box)->AddComponent<Engine::Text>();
        // The box is given its components and first speaker inside the callback, and the frame
        // that follows lets it show them; the first test reads the caption without having sent a
        // message.
        m_Box = &box->AddConfigured<CharacterMessage>(
            [this](CharacterMessage& m)
            {
                m.characterName = m_Name;
                m.characterPicture = m_Picture;
                m.characterMessage = m_Message;
                m.character = &m_Atlas;
            });
        Frame();
    }
    Character m_Atlas;
    Character m_Rigel;
    CharacterMessage* m_Box = nullptr;
    Engine::Text* m_Name = nullptr;
    Engine::Image* m_Picture = nullptr;
    Engine::Text* m_Message = nullptr;
};

TEST_F(CharacterMessageTest, TheAuthoredSpeakerShowsFromTheStartAndAMessageWithoutOneKeepsThem)
{
    EXPECT_EQ(m_Name->GetText(), "ATLAS (SQUADRON LEADER)");
    EXPECT_EQ(m_Picture->sprite, "portrait-atlas");
    m_Box->SetMessage("Watch the towers.", &m_Rigel);
    EXPECT_EQ(m_Name->GetText(), "RIGEL (ENGINEER)");
    EXPECT_EQ(m_Picture->sprite, "portrait-rigel");
    EXPECT_EQ(m_Message->GetText(), "Watch the towers.");
    // A null speaker keeps the one shown last, which is Rigel, and does not go back to the
    // authored Atlas. The message itself is still replaced.
    m_Box->SetMessage("Keep your shield up.", nullptr);
    EXPECT_EQ(m_Name->GetText(), "RIGEL (ENGINEER)");
    EXPECT_EQ(m_Message->GetText(), "Keep your shield up.");
}

} // namespace
} // namespace VarnelTest
