#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/services/IGooglePlayDriveData.h"
#include "game/services/ISavedGameService.h"

namespace Varnel::GooglePlayGamesServices
{

// The cloud adapter of one data controller: opens its saved game by name, reads the whole
// content and commits new content, and reports both through events.
//
// Every request gets an id (LastRequest right after the call that started it), and while
// OnDownloadData or OnUploadData is being raised CompletingRequest names the request that
// finished, so the controller can tell which of several overlapping requests it hears of.
// A download that an upload starts (nothing opened yet) only opens the saved game: its
// content is neither raised nor kept, and every commit sends the bytes handed to its own
// Upload, whatever was read in between.
class GooglePlaySaveData : public IGooglePlayDriveData
{
public:
    using RequestId = std::uint64_t;
    using ServiceProvider = std::function<ISavedGameService*()>;

    // The provider is asked at every request; it may return null (nothing is then done).
    GooglePlaySaveData(std::string filename, ServiceProvider provider);
    ~GooglePlaySaveData() override;
    GooglePlaySaveData(const GooglePlaySaveData&) = delete;
    GooglePlaySaveData& operator=(const GooglePlaySaveData&) = delete;

    const std::string& Filename() const { return m_Filename; }
    const Platform::Bytes& CloudData() const override { return m_CloudData; }
    void SetCloudData(Platform::Bytes data) override { m_CloudData = std::move(data); }
    const Platform::SavedGameMetadata& CurrentGame() const override { return m_CurrentGame; }

    // Signed out: nothing happens (LastRequest is then 0).
    void Download() override;
    void Upload(Platform::Bytes data);
    void Upload() override;
    void Delete();

    // Decides, from the content just read and the version it came from, what to commit
    // on that same version; nothing means no commit.
    using Decide = std::function<std::optional<Platform::Bytes>(const Platform::Bytes& content,
                                                                const Platform::SavedGameMetadata& game)>;
    // The status of the last step taken, and whether content was committed.
    using Done = std::function<void(Platform::RequestStatus status, bool committed)>;

    // Opens the saved game, reads its content and commits what decide returns on the
    // version read, as one request: a commit that finds another one came in between (two
    // devices or processes at once) fails instead of overwriting it, and the caller reads
    // again. With raiseDownload the content read is raised as a download (OnDownloadData)
    // before decide runs. Returns the request id (0 when signed out: nothing is done and
    // done is never called).
    RequestId Exchange(bool raiseDownload, Decide decide, Done done);

    RequestId LastRequest() const { return m_LastRequest; }
    RequestId CompletingRequest() const { return m_CompletingRequest; }

    // Completion handlers of requests made from outside the adapter (they count as loads).
    void HandleOnReadBinaryData(Platform::RequestStatus status, const Platform::Bytes& data) override;
    void HandleReadData(Platform::RequestStatus status, const Platform::SavedGameMetadata& game) override;
    void HandleWriteData(Platform::RequestStatus status, const Platform::SavedGameMetadata& game) override;

    // The downloaded content. Starts with one empty handler attached.
    Engine::Event<const Platform::Bytes&> OnDownloadData;
    // (success, status name) of every commit. Starts with one empty handler attached.
    Engine::Event<bool, const std::string&> OnUploadData;

private:
    enum class Origin
    {
        Load,   // asked for by the controller: its content is delivered
        Upload, // started by an upload to open the saved game: its content is dropped
    };
    struct Request
    {
        RequestId id = 0;
        Origin origin = Origin::Load;
    };

    ISavedGameService* SignedInService() const;
    // After an open: the service to go on with, none when the open failed (logged) or the
    // service is gone. The game opened becomes the current one.
    ISavedGameService* OpenedService(Platform::RequestStatus status, const Platform::SavedGameMetadata& game);
    Request NewRequest(Origin origin);
    void StartDownload(Origin origin);
    template <typename Handler> auto Guarded(Handler handler);

    void ReadCallback(const Request& request, Platform::RequestStatus status,
                      const Platform::SavedGameMetadata& game);
    void ReadCallbackForWrite(const Request& request, Platform::RequestStatus status,
                              const Platform::SavedGameMetadata& game, const Platform::Bytes& data);
    void ReadBinaryCallback(const Request& request, Platform::RequestStatus status,
                            const Platform::Bytes& data);
    void ExchangeRead(const Request& request, bool raiseDownload, const Decide& decide, const Done& done,
                      const Platform::SavedGameMetadata& game);
    void WriteCallback(const Request& request, Platform::RequestStatus status);
    void DeleteCallback(Platform::RequestStatus status, const Platform::SavedGameMetadata& game);

    std::string m_Filename;
    ServiceProvider m_Provider;
    Platform::Bytes m_CloudData;
    Platform::SavedGameMetadata m_CurrentGame;
    RequestId m_NextRequest = 0;
    RequestId m_LastRequest = 0;
    RequestId m_CompletingRequest = 0;
    // Completions hold a weak reference: one that arrives after the adapter is gone is dropped.
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

} // namespace Varnel::GooglePlayGamesServices
