/*
 * Subscribes to the button's click in Awake and plays the inherited clip name and channel through
 * the interface player. That player is looked up on each click, so it need not exist yet when this
 * object awakes.
 */
#include "game/ui/UIButtonAudioClipFilePlayer.h"

#include "engine/ui/Button.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/ui/UIManager.h"

namespace Varnel::Audio
{

Engine::Button* UIButtonAudioClipFilePlayer::Btn()
{
    if (!m_Btn)
    {
        m_Btn = GetComponent<Engine::Button>();
    }
    return m_Btn;
}

void UIButtonAudioClipFilePlayer::Play()
{
    const UIManager* ui = UIManager::Instance();
    if (ui && ui->uIClipPlayer)
    {
        ui->uIClipPlayer->Play(clipName, channel, false);
    }
}

void UIButtonAudioClipFilePlayer::Awake()
{
    if (Engine::Button* button = Btn())
    {
        m_ClickToken = button->onClick.Add([this] { Play(); });
    }
}

void UIButtonAudioClipFilePlayer::OnDestroy()
{
    // Uses the cached pointer, not Btn(), so that teardown starts no new search; a zero token
    // means no click was ever subscribed.
    if (m_Btn && m_ClickToken != 0)
    {
        m_Btn->onClick.Remove(m_ClickToken);
    }
}

} // namespace Varnel::Audio
