/*
 * Simulates an advertising SDK with one slot per format and ad unit and at most one ad on screen.
 * Load moves a slot to Loading and posts an answer, which AnswerLoad turns into Loaded or Failed;
 * Show needs a Loaded slot, empties it and starts the countdown. The countdown's end and Skip both
 * close the ad through Finish. Callbacks go through the main-thread dispatcher, while the
 * presenter is called directly. Generation numbers let posted work recognise that it has been
 * overtaken.
 */
#include "platform/ads/LocalAds.h"

#include <algorithm>
#include <array>

#include "engine/core/MainThreadDispatcher.h"

namespace Platform
{

namespace
{
// Made-up advertisers, so the card looks like an advert and names nobody real.
constexpr std::array<const char*, 4> Advertisers = {
    "NORTHWIND GLIDERS - Learn to soar this summer", "CRATER COLA - Fizz at altitude",
    "HELIO MAPS - Never lose the horizon", "PUFFIN BAY RESORT - Land somewhere warm"};
} // namespace

void LocalAds::Initialize(const std::string& applicationId)
{
    // An empty id is replaced because Initialized takes a non-empty id as its sign.
    m_ApplicationId = applicationId.empty() ? std::string("local") : applicationId;
}

LocalAds::Slot& LocalAds::SlotOf(AdFormat format, const std::string& adUnitId)
{
    const auto it =
        std::find_if(m_Slots.begin(), m_Slots.end(),
                     [&](const Slot& slot) { return slot.format == format && slot.adUnitId == adUnitId; });
    if (it != m_Slots.end())
    {
        return *it;
    }
    // Adding a slot can move the vector's storage, so a reference from an earlier SlotOf call must
    // not be kept across this one.
    m_Slots.push_back({format, adUnitId});
    return m_Slots.back();
}

const LocalAds::Slot* LocalAds::FindSlot(AdFormat format, const std::string& adUnitId) const
{
    const auto it =
        std::find_if(m_Slots.begin(), m_Slots.end(),
                     [&](const Slot& slot) { return slot.format == format && slot.adUnitId == adUnitId; });
    return it == m_Slots.end() ? nullptr : &*it;
}

void LocalAds::Load(AdFormat format, const std::string& adUnitId, LoadCallback callback)
{
    Slot& slot = SlotOf(format, adUnitId);
    slot.state = State::Loading;
    // The answer carries this number. If a second load of the unit makes it 2, the answer numbered
    // 1 no longer matches and is dropped with its callback. Loading again also gives up an ad that
    // was already loaded.
    const unsigned generation = ++slot.generation;
    if (!Initialized())
    {
        Deliver([this, format, adUnitId, generation, callback = std::move(callback)]
                { AnswerLoad(format, adUnitId, generation, false, "Not initialized", callback); });
        return;
    }
    if (m_Faults.loadTimesOut)
    {
        Deliver([this, format, adUnitId, generation, callback = std::move(callback)]
                { AnswerLoad(format, adUnitId, generation, false, "Timeout", callback); },
                m_Faults.timeoutSeconds);
        return;
    }
    std::string failure;
    // With remaining at 2, the next two loads that get here fail and bring it to 0, after which
    // loads succeed. A negative count is never lowered, so the failure lasts. Uninitialized and
    // timed-out loads return earlier and use up none of it.
    if (m_Faults.loadFailure && m_Faults.remaining != 0)
    {
        if (m_Faults.remaining > 0)
        {
            --m_Faults.remaining;
        }
        failure = *m_Faults.loadFailure;
    }
    Deliver([this, format, adUnitId, generation, failure, callback = std::move(callback)]
            { AnswerLoad(format, adUnitId, generation, failure.empty(), failure, callback); },
            m_Faults.loadSeconds);
}

void LocalAds::AnswerLoad(AdFormat format, const std::string& adUnitId, unsigned generation, bool loaded,
                          const std::string& message, const LoadCallback& callback)
{
    Slot& slot = SlotOf(format, adUnitId);
    if (slot.generation != generation || slot.state != State::Loading)
    {
        return; // a later load took over
    }
    // The state is settled before the callback runs, so the callback can show the ad or start
    // another load at once.
    slot.state = loaded ? State::Loaded : State::Failed;
    if (callback)
    {
        callback(loaded, message);
    }
}

bool LocalAds::IsLoaded(AdFormat format, const std::string& adUnitId) const
{
    const Slot* slot = FindSlot(format, adUnitId);
    return slot && slot->state == State::Loaded;
}

void LocalAds::Show(AdFormat format, const std::string& adUnitId, ShowCallbacks callbacks)
{
    const auto fail = [&callbacks](AdOutcome outcome, const std::string& message)
    {
        if (callbacks.finished)
        {
            Deliver(
                [finished = std::move(callbacks.finished), outcome, message] {
                    finished({outcome, message});
                });
        }
    };
    if (!IsLoaded(format, adUnitId))
    {
        fail(AdOutcome::NotLoaded, "No ad loaded");
        return;
    }
    // This comes before the slot is emptied, so an ad refused because another is on screen stays
    // loaded for a later try. A forced play failure below does use up its ad.
    if (m_Showing)
    {
        fail(AdOutcome::Failed, "Another ad is showing");
        return;
    }
    SlotOf(format, adUnitId).state = State::Idle; // one show per load
    if (m_Faults.showFails)
    {
        fail(AdOutcome::Failed, "The ad could not play");
        return;
    }
    const bool rewarded = format == AdFormat::Rewarded;
    AdShowing showing;
    showing.format = format;
    showing.adUnitId = adUnitId;
    // The counter walks through the four lines and wraps: 0, 1, 2, 3, then 0 again.
    showing.advertiser = Advertisers[m_Advertiser++ % Advertisers.size()];
    showing.startedAt = Engine::MainThreadDispatcher::Instance().Now();
    showing.duration = rewarded ? m_Timing.rewardedSeconds : m_Timing.interstitialSeconds;
    // The close control never waits longer than the ad itself: a 2 second ad with a 3 second skip
    // delay can be closed at 2.
    showing.skipAfter =
        std::min(showing.duration, rewarded ? m_Timing.rewardedSkipAfter : m_Timing.interstitialSkipAfter);
    m_Showing = showing;
    m_Current = std::move(callbacks);
    const unsigned generation = ++m_ShowGeneration;
    if (m_Presenter)
    {
        m_Presenter(&*m_Showing);
    }
    if (m_Current.opened)
    {
        Deliver(m_Current.opened);
    }
    if (m_Current.started)
    {
        Deliver(m_Current.started);
    }
    Deliver(
        [this, generation]
        {
            // A timer left over from an ad that was skipped or reset finds a newer generation and
            // must not end the ad that followed.
            if (m_ShowGeneration == generation && m_Showing)
            {
                Finish({AdOutcome::Watched, {}});
            }
        },
        showing.duration);
}

double LocalAds::Remaining() const
{
    if (!m_Showing)
    {
        return 0.0;
    }
    const double elapsed = Engine::MainThreadDispatcher::Instance().Now() - m_Showing->startedAt;
    // A 6 second ad started at 10 has 3.5 seconds left at 12.5. Past its end the result is held at
    // 0, since the closing work may not have run yet.
    return std::max(0.0, m_Showing->duration - elapsed);
}

bool LocalAds::CanSkip() const
{
    return m_Showing &&
           Engine::MainThreadDispatcher::Instance().Now() - m_Showing->startedAt >= m_Showing->skipAfter;
}

bool LocalAds::Skip()
{
    if (!CanSkip())
    {
        return false;
    }
    ++m_ShowGeneration; // the countdown's own end is void now
    Finish({AdOutcome::Skipped, {}});
    return true;
}

void LocalAds::Reset()
{
    m_Slots.clear();
    m_Showing.reset();
    m_Current = {};
    ++m_ShowGeneration;
}

void LocalAds::Finish(AdResult result)
{
    // The ad and its callbacks are taken out of the members before the presenter is called, so the
    // presenter already finds nothing on screen. The finished callback is posted, not called here,
    // and owns its copy of the result.
    m_Showing.reset();
    ShowCallbacks ended = std::move(m_Current);
    m_Current = {};
    if (m_Presenter)
    {
        m_Presenter(nullptr);
    }
    if (ended.finished)
    {
        Deliver([finished = std::move(ended.finished), result = std::move(result)] { finished(result); });
    }
}

void LocalAds::Deliver(std::function<void()> work, double delay)
{
    Engine::MainThreadDispatcher::Instance().Post(std::move(work), delay);
}

} // namespace Platform
