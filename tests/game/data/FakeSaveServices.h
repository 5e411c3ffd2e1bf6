#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "game/data/ISaveHost.h"
#include "game/data/SaveHost.h"

namespace VarnelTest
{

// An in-memory saved-game service that behaves like the real one: every completion is
// posted to the main-thread dispatcher after a per-call delay. A read sees the content as
// it was when it was asked for; a commit takes effect when its completion is delivered,
// unless another commit came after the version it was opened on. Failures can be forced
// per call kind.
class FakeSavedGameService : public Varnel::GooglePlayGamesServices::ISavedGameService
{
public:
    enum class Call
    {
        Open,
        Read,
        Commit
    };

    bool signedIn = true;
    Platform::Bytes content;
    Platform::SavedGameMetadata stored{"", 0.0, "", "test-device", 0};
    std::map<Call, double> delay{{Call::Open, 0.1}, {Call::Read, 0.1}, {Call::Commit, 0.1}};
    std::map<Call, Platform::RequestStatus> failure;
    std::vector<double> openDelays;       // if any, the delays of the next opens, in order
    bool loseCommitAnswers = false;       // commits take effect, their answers never come
    std::vector<Platform::Bytes> commits; // content of every commit that took effect
    int deletes = 0;
    int opens = 0;
    int reads = 0;

    bool IsSignedIn() const override { return signedIn; }

    void ReadSavedGame(const std::string& filename, SavedGameCallback callback) override
    {
        ++opens;
        double wait = delay[Call::Open];
        if (!openDelays.empty())
        {
            wait = openDelays.front();
            openDelays.erase(openDelays.begin());
        }
        Engine::MainThreadDispatcher::Instance().Post(
            [this, filename, callback]
            {
                const Platform::RequestStatus status = StatusOf(Call::Open);
                if (status == Platform::RequestStatus::Success)
                {
                    stored.filename = filename;
                }
                callback(status,
                         status == Platform::RequestStatus::Success ? stored : Platform::SavedGameMetadata{});
            },
            wait);
    }

    void WriteSavedGame(const Platform::SavedGameMetadata& game, const Platform::Bytes& data,
                        SavedGameCallback callback) override
    {
        Post(Call::Commit,
             [this, game, data, callback]
             {
                 Platform::RequestStatus status = StatusOf(Call::Commit);
                 if (status == Platform::RequestStatus::Success && game.sequence != stored.sequence)
                 {
                     status = Platform::RequestStatus::BadInputError; // committed since it was opened
                 }
                 if (status == Platform::RequestStatus::Success)
                 {
                     content = data;
                     commits.push_back(data);
                     stored.totalTimePlayedSeconds = game.totalTimePlayedSeconds + 60.0;
                     stored.description = "Saved";
                     ++stored.revision;
                     ++stored.sequence;
                 }
                 if (!loseCommitAnswers)
                 {
                     callback(status, stored);
                 }
             });
    }

    void ReadBinaryData(const Platform::SavedGameMetadata&, BinaryCallback callback) override
    {
        ++reads;
        Post(Call::Read,
             [this, callback, snapshot = content]
             {
                 const Platform::RequestStatus status = StatusOf(Call::Read);
                 callback(status, status == Platform::RequestStatus::Success ? snapshot : Platform::Bytes{});
             });
    }

    void DeleteSavedGame(const Platform::SavedGameMetadata&) override
    {
        ++deletes;
        content.clear();
        stored.totalTimePlayedSeconds = 0.0; // opened again, it is a new saved game
        stored.description.clear();
        ++stored.sequence;
    }

    // Content committed by someone else (another device), as a new version.
    void SetContent(const std::string& text)
    {
        content.assign(text.begin(), text.end());
        ++stored.sequence;
    }
    std::string ContentText() const { return std::string(content.begin(), content.end()); }

private:
    template <typename Work> void Post(Call call, Work work)
    {
        Engine::MainThreadDispatcher::Instance().Post(work, delay[call]);
    }
    Platform::RequestStatus StatusOf(Call call) const
    {
        const auto it = failure.find(call);
        return it == failure.end() ? Platform::RequestStatus::Success : it->second;
    }
};

// The running game as the save pipeline sees it: signed in exactly when the service is.
class FakeSaveHost : public Varnel::Data::ISaveHost
{
public:
    FakeSavedGameService service;
    int readyCount = 0;
    std::string player = "ace";
    std::filesystem::path localCopyFolder; // empty: no local copies

    FakeSaveHost() { Varnel::Data::SaveHost::Override(this); }
    ~FakeSaveHost() override { Varnel::Data::SaveHost::Override(nullptr); }

    bool IsSignedIn() const override { return service.signedIn; }
    void DataReady() override { ++readyCount; }
    Varnel::GooglePlayGamesServices::ISavedGameService* SavedGameService() override { return &service; }
    std::string PlayerId() const override { return service.signedIn ? player : std::string(); }
    std::filesystem::path LocalCopyFolder() const override { return localCopyFolder; }
};

// Runs the dispatcher's completions for the next `seconds` of real time.
inline void Advance(double seconds = 1.0)
{
    Engine::MainThreadDispatcher& dispatcher = Engine::MainThreadDispatcher::Instance();
    // Small steps, so that completions posted by completions run within the same span.
    const double end = dispatcher.Now() + seconds;
    while (dispatcher.Now() < end)
    {
        dispatcher.RunDue(std::min(end, dispatcher.Now() + 0.01));
    }
}

// Puts the process in a fixed time zone for the life of the object.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
        {
            m_Previous = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_Previous)
        {
            setenv("TZ", m_Previous->c_str(), 1);
        }
        else
        {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_Previous;
};

} // namespace VarnelTest
