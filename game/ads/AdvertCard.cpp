/*
 * Draws the advert that the local ad service is showing. The service calls Present when the advert
 * changes, which resets the remembered values and fills in the fixed texts; Update then reads the
 * remaining time each frame and moves the meter, countdown and close control. A static pointer
 * names the card that currently presents, so the back key can reach it without a reference.
 */
#include "game/ads/AdvertCard.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/LocalAds.h"

namespace Varnel::Ads
{

void AdvertCard::Awake()
{
    if (!ads)
    {
        return;
    }
    m_Current = this;
    // The presenter holds a bare pointer to this card, so OnDestroy has to withdraw it.
    ads->SetPresenter([this](const Platform::AdShowing* showing) { Present(showing); });
    // An advert already running is drawn at once instead of waiting for the presenter's next call.
    Present(ads->Showing());
}

void AdvertCard::OnDestroy()
{
    // When another card has already taken over, its presenter must stay, so only the current card
    // clears it.
    if (m_Current == this && ads)
    {
        ads->SetPresenter(nullptr);
        m_Current = nullptr;
    }
}

void AdvertCard::Present(const Platform::AdShowing* showing)
{
    m_ShownSeconds = -1;
    // In m_ShownSkip, -1 already means that closing is allowed, so -2 stands for nothing drawn yet
    // and forces the next Update to write the close control.
    m_ShownSkip = -2;
    if (panel && !GetGameObject().IsDestroyed())
    {
        panel->SetActive(showing != nullptr);
    }
    if (!showing)
    {
        return;
    }
    const bool rewarded = showing->format == Platform::AdFormat::Rewarded;
    if (kind)
    {
        kind->SetText(rewarded ? "REWARDED ADVERT" : "ADVERT");
    }
    if (advertiser)
    {
        advertiser->SetText(showing->advertiser);
    }
    // Fills the countdown, meter and close control now, so the panel doesn't show the previous
    // advert's values.
    Update();
}

void AdvertCard::Update()
{
    const Platform::AdShowing* showing = ads ? ads->Showing() : nullptr;
    if (!showing)
    {
        return;
    }
    const double remaining = ads->Remaining();
    if (meter)
    {
        // The meter fills as time passes: with 30 seconds in all and 12 remaining it stands at
        // 0.6. A duration of zero gives a full meter and avoids the division.
        meter->fillAmount =
            showing->duration > 0.0 ? static_cast<float>(1.0 - remaining / showing->duration) : 1.0f;
    }
    // Texts change only when the whole seconds do.
    const int seconds = static_cast<int>(std::ceil(remaining));
    if (countdown && seconds != m_ShownSeconds)
    {
        const bool rewarded = showing->format == Platform::AdFormat::Rewarded;
        countdown->SetText(rewarded ? "REWARD IN " + std::to_string(seconds)
                                    : "ENDS IN " + std::to_string(seconds));
        m_ShownSeconds = seconds;
    }
    const double elapsed = showing->duration - remaining;
    // Whole seconds until closing is allowed, rounded up: with skipAfter 5 and 2.5 seconds
    // elapsed, 2.5 are left and the text says 3.
    const int skipIn = ads->CanSkip() ? -1 : static_cast<int>(std::ceil(showing->skipAfter - elapsed));
    if (skipIn != m_ShownSkip)
    {
        m_ShownSkip = skipIn;
        if (closeButton)
        {
            closeButton->interactable = skipIn < 0;
        }
        if (closeText)
        {
            const bool rewarded = showing->format == Platform::AdFormat::Rewarded;
            closeText->SetText(skipIn >= 0 ? "CLOSE IN " + std::to_string(skipIn)
                                           : (rewarded ? "CLOSE: NO REWARD" : "CLOSE"));
        }
    }
}

void AdvertCard::HandleOnClose()
{
    if (ads)
    {
        ads->Skip();
    }
}

bool AdvertCard::TakeBackKey()
{
    if (!m_Current || !m_Current->ads || !m_Current->ads->Showing())
    {
        return false;
    }
    m_Current->HandleOnClose();
    return true;
}

void AdvertCard::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(panel);
    map.Remap(kind);
    map.Remap(advertiser);
    map.Remap(countdown);
    map.Remap(meter);
    map.Remap(closeButton);
    map.Remap(closeText);
}

} // namespace Varnel::Ads
