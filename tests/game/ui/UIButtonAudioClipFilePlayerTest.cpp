/*
 * Presses a button and checks which clip the shared interface player ends up playing. The fixture
 * builds a clip library with one entry, settings that point to it and an AudioClipPlayer, while a
 * button made by MakeButton carries just a clip name. A UIManager is the link between the two, so
 * one test creates it and the other leaves it out.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioClipLibrary.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioSettings.h"
#include "game/ui/UIButtonAudioClipFilePlayer.h"
#include "game/ui/UIManager.h"

using namespace Varnel::Audio;
using Engine::GameObject;

namespace
{

class UIButtonAudioClipFilePlayerTest : public VarnelTest::AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        library.library = {{"back", AudioClipName::BackButton, Clip(0.2f)}};
        settings.library = &library;
        GameObject* sounds = GameObject::Create("interface sounds");
        sounds->AddComponent<Engine::AudioSource>();
        interfacePlayer = &sounds->AddConfigured<AudioClipPlayer>(
            [&](AudioClipPlayer& p)
            {
                p.settings = &settings;
                // Nothing may play on its own, so that IsPlaying turning true can be put down to
                // the press.
                p.playOnAwake = false;
            });
    }

    Engine::Button& MakeButton(AudioClipName name)
    {
        GameObject* object = GameObject::Create("button");
        Engine::Button& button = object->AddComponent<Engine::Button>();
        object->AddConfigured<UIButtonAudioClipFilePlayer>([&](UIButtonAudioClipFilePlayer& p)
                                                           { p.clipName = name; });
        return button;
    }

    // Declared before the settings that point to it, so it is destroyed after them.
    AudioClipLibrary library;
    AudioSettings settings;
    AudioClipPlayer* interfacePlayer = nullptr;
};

TEST_F(UIButtonAudioClipFilePlayerTest, AClickPlaysTheButtonsSoundThroughTheInterfacePlayer)
{
    GameObject::Create("ui")->AddConfigured<Varnel::UIManager>([&](Varnel::UIManager& ui)
                                                               { ui.uIClipPlayer = interfacePlayer; });
    Engine::Button& button = MakeButton(AudioClipName::BackButton);

    button.Press();
    EXPECT_TRUE(interfacePlayer->IsPlaying());
    // The button knew only the name BackButton; getting this clip proves the lookup through the
    // settings' library.
    EXPECT_EQ(interfacePlayer->Clip(), library.library[0].clip);
    EXPECT_EQ(interfacePlayer->channel, AudioChannel::Sfx);
}

TEST_F(UIButtonAudioClipFilePlayerTest, WithoutAUIManagerAClickIsSilent)
{
    // Button, library and player are all in place here. Without a UIManager the press cannot reach
    // the player, and it has to end quietly rather than follow a null instance.
    Engine::Button& button = MakeButton(AudioClipName::BackButton);
    button.Press();
    EXPECT_FALSE(interfacePlayer->IsPlaying());
}

} // namespace
