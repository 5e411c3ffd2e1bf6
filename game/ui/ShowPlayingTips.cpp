/*
 * Fills the tip panel from one repeating sequence, which SetShow starts or stops. A request made
 * before Start is just remembered in m_Show, and Start then applies it.
 */
#include "game/ui/ShowPlayingTips.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PlayingTips.h"

namespace Varnel
{

void ShowPlayingTips::Start()
{
    m_Started = true;
    SetShow(m_Show);
}

void ShowPlayingTips::SetShow(bool value)
{
    m_Show = value;
    if (!m_Started)
    {
        return;
    }
    // Stopping first keeps a repeated SetShow(true) from leaving two rotations running side by
    // side.
    StopAllSequences();
    if (m_Show && tips && !tips->tips.empty())
    {
        StartSequence(Rotate());
    }
}

void ShowPlayingTips::ShowTip()
{
    const PlayingTip* tip = tips ? tips->RandomTip() : nullptr;
    if (!tip)
    {
        return;
    }
    if (icon)
    {
        icon->sprite = tip->icon;
    }
    if (message)
    {
        message->SetText(tip->message);
    }
    if (title)
    {
        title->SetText(tip->title);
    }
}

Engine::Sequence ShowPlayingTips::Rotate()
{
    while (m_Show)
    {
        // Each pick is independent, so the same tip may come up twice running.
        ShowTip();
        co_await Engine::WaitSeconds{frequency};
    }
}

void ShowPlayingTips::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(icon);
    map.Remap(message);
    map.Remap(title);
}

} // namespace Varnel
