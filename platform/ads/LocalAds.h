#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/IAdService.h"

namespace Platform
{

// Faults a test or the command line can force on the local adverts.
struct AdFaults
{
    std::optional<std::string> loadFailure; // the SDK's message; loads fail with it
    int remaining = -1;                     // loads the failure still applies to; -1 forever
    bool loadTimesOut = false;              // no answer: the load reports "Timeout" after timeoutSeconds
    bool showFails = false;                 // a loaded ad fails to play
    double loadSeconds = 0.5;               // real seconds before a load answers
    double timeoutSeconds = 8.0;            // real seconds a load waits for the network
};

// How long the ads run and when their close control starts to work, in real seconds.
struct AdTiming
{
    double interstitialSeconds = 5.0;
    double interstitialSkipAfter = 3.0;
    double rewardedSeconds = 6.0;
    double rewardedSkipAfter = 2.0;
};

// Stand-in for a phone's advertising SDK. Loads answer after a delay (or fail, or time
// out); a show puts a full-screen card with a countdown on screen through the presenter
// the game registers and ends it as watched when the countdown runs out, or as skipped
// when the player closes it once its close control works. Time is the engine's real time,
// so adverts run while the game is paused.
class LocalAds : public IAdService
{
public:
    // Told about the card to draw when an ad opens, and null when it closes.
    using Presenter = std::function<void(const AdShowing* showing)>;

    AdFaults& Faults() { return m_Faults; }
    AdTiming& Timing() { return m_Timing; }
    void SetPresenter(Presenter presenter) { m_Presenter = std::move(presenter); }

    void Initialize(const std::string& applicationId) override;
    bool Initialized() const { return !m_ApplicationId.empty(); }
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback callback) override;
    bool IsLoaded(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, ShowCallbacks callbacks) override;

    // The ad on screen, or null.
    const AdShowing* Showing() const { return m_Showing ? &*m_Showing : nullptr; }
    // Real seconds left of the countdown; 0 with nothing on screen.
    double Remaining() const;
    bool CanSkip() const;
    // The player's close control: ends the ad as skipped once it may be. False before.
    bool Skip();

    // Forgets every ad and the one on screen, without a word to anyone (the engine's clocks
    // and pending completions were reset). Faults and timings stay.
    void Reset();

private:
    enum class State
    {
        Idle,
        Loading,
        Loaded,
        Failed
    };
    struct Slot
    {
        AdFormat format;
        std::string adUnitId;
        State state = State::Idle;
        unsigned generation = 0;
    };
    Slot& SlotOf(AdFormat format, const std::string& adUnitId);
    const Slot* FindSlot(AdFormat format, const std::string& adUnitId) const;
    void AnswerLoad(AdFormat format, const std::string& adUnitId, unsigned generation, bool loaded,
                    const std::string& message, const LoadCallback& callback);
    void Finish(AdResult result);
    static void Deliver(std::function<void()> work, double delay = 0.0);

    AdFaults m_Faults;
    AdTiming m_Timing;
    Presenter m_Presenter;
    std::string m_ApplicationId;
    std::vector<Slot> m_Slots;
    std::optional<AdShowing> m_Showing;
    ShowCallbacks m_Current;
    unsigned m_ShowGeneration = 0;
    unsigned m_Advertiser = 0;
};

} // namespace Platform
