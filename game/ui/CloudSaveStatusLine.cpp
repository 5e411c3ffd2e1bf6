/*
 * Turns cloud save reports into a label that is shown, replaced or hidden. A switch picks the text
 * and whether it is temporary; a temporary text starts a sequence that hides the label later. A
 * counter raised at every showing lets an old sequence see that its text has been replaced.
 */
#include "game/ui/CloudSaveStatusLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Text.h"

namespace Varnel
{

using Data::CloudSaveStatus;

void CloudSaveStatusLine::Awake()
{
    m_Token = CloudSaveStatus::OnChanged.Add(
        [this](const CloudSaveStatus::Report& report) { HandleOnStatusChanged(report); }, this);
    if (label)
    {
        label->GetGameObject().SetActive(false);
    }
    // Saved is left out because there is nothing to announce until an Unreachable report has been
    // handled.
    if (CloudSaveStatus::Current().state != CloudSaveStatus::State::Saved)
    {
        HandleOnStatusChanged(CloudSaveStatus::Current());
    }
}

void CloudSaveStatusLine::OnDestroy()
{
    CloudSaveStatus::OnChanged.Remove(m_Token);
}

void CloudSaveStatusLine::HandleOnStatusChanged(const CloudSaveStatus::Report& report)
{
    switch (report.state)
    {
    case CloudSaveStatus::State::Saved:
        // A save is announced only directly after an Unreachable report; ordinary saves stay
        // silent.
        if (m_ShowingUnreachable)
        {
            Show(SavedAgainMessage, true);
        }
        break;
    case CloudSaveStatus::State::Unreachable:
        Show(CloudSaveStatus::Message(report.state), false);
        break;
    case CloudSaveStatus::State::Unreadable:
    case CloudSaveStatus::State::Restored:
        Show(CloudSaveStatus::Message(report.state), true);
        break;
    }
    // Updated after the switch, because the Saved case needs the state of the previous report.
    m_ShowingUnreachable = report.state == CloudSaveStatus::State::Unreachable;
}

void CloudSaveStatusLine::Show(const char* message, bool forAWhile)
{
    if (!label)
    {
        return;
    }
    label->SetText(message);
    label->GetGameObject().SetActive(true);
    const std::uint64_t shown = ++m_Shown;
    if (forAWhile && GetGameObject().ActiveInHierarchy())
    {
        StartSequence(HideLater(shown));
    }
}

Engine::Sequence CloudSaveStatusLine::HideLater(std::uint64_t shown)
{
    co_await Engine::WaitRealSeconds{noticeSeconds};
    // If notice 1 was replaced by notice 2, its sequence wakes with shown 1 against m_Shown 2 and
    // leaves the label alone.
    if (shown == m_Shown && label)
    {
        label->GetGameObject().SetActive(false); // unless something newer is showing
    }
}

void CloudSaveStatusLine::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(label);
}

} // namespace Varnel
