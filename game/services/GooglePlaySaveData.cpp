/*
 * Runs the open, read, write and delete steps for one named saved game as chains of asynchronous
 * service calls. A chain starts by opening the game by name, and its later steps run in the
 * completions, which carry their own Request so that overlapping chains keep their ids apart. The
 * service pointer is not kept between steps: the provider is asked again, because the service may
 * be gone when a completion arrives. The chains share m_CloudData and m_CurrentGame, so a later
 * completion can replace what an earlier one left there. Results leave through the two events and,
 * for Exchange, through done.
 */
#include "game/services/GooglePlaySaveData.h"

#include "engine/core/Log.h"

namespace Varnel::GooglePlayGamesServices
{

using Platform::RequestStatus;

namespace
{

void LogFailedDownload(RequestStatus status)
{
    Engine::Log::Warning(std::string("Failed to download from GDrive: ") + Platform::ToString(status));
}

// Sets the completing request for the length of a raise.
class CompletingScope
{
public:
    CompletingScope(GooglePlaySaveData::RequestId& slot, GooglePlaySaveData::RequestId id) : m_Slot(slot)
    {
        m_Slot = id;
    }
    // Zero means that no request is completing. The destructor does the reset, so it also happens
    // when a handler throws.
    ~CompletingScope() { m_Slot = 0; }

private:
    GooglePlaySaveData::RequestId& m_Slot;
};

} // namespace

GooglePlaySaveData::GooglePlaySaveData(std::string filename, ServiceProvider provider)
    : m_Filename(std::move(filename)), m_Provider(std::move(provider))
{
    OnDownloadData.Add([](const Platform::Bytes&) {});
    OnUploadData.Add([](bool, const std::string&) {});
}

GooglePlaySaveData::~GooglePlaySaveData() = default;

// Wraps a completion so that it runs only while the adapter exists. The lambda holds a weak
// pointer to m_Alive, which expires with the adapter, so a handler that captured this is not
// entered afterwards. The check takes no lock and relies on completions and destruction sharing
// the main thread.
template <typename Handler> auto GooglePlaySaveData::Guarded(Handler handler)
{
    return [alive = std::weak_ptr<char>(m_Alive), handler = std::move(handler)](auto&&... args)
    {
        if (alive.expired())
        {
            return;
        }
        handler(args...);
    };
}

// Gives null without a provider, without a service or when signed out. Only the first step of a
// chain asks here; later steps do not check the sign-in again.
ISavedGameService* GooglePlaySaveData::SignedInService() const
{
    ISavedGameService* service = m_Provider ? m_Provider() : nullptr;
    return service && service->IsSignedIn() ? service : nullptr;
}

ISavedGameService* GooglePlaySaveData::OpenedService(RequestStatus status,
                                                     const Platform::SavedGameMetadata& game)
{
    if (status != RequestStatus::Success)
    {
        LogFailedDownload(status);
        return nullptr;
    }
    // Set before the provider is asked, so CurrentGame changes even if the service has gone and
    // the chain ends here.
    m_CurrentGame = game;
    return m_Provider ? m_Provider() : nullptr;
}

GooglePlaySaveData::Request GooglePlaySaveData::NewRequest(Origin origin)
{
    // Counting up before use makes the first id 1, which keeps 0 free for "no request".
    const Request request{++m_NextRequest, origin};
    m_LastRequest = request.id;
    return request;
}

void GooglePlaySaveData::Download()
{
    // Cleared first, so a call refused while signed out leaves 0 and not the id of an earlier
    // request.
    m_LastRequest = 0;
    StartDownload(Origin::Load);
}

void GooglePlaySaveData::StartDownload(Origin origin)
{
    ISavedGameService* service = SignedInService();
    if (!service)
    {
        return;
    }
    const Request request = NewRequest(origin);
    service->ReadSavedGame(
        m_Filename, Guarded([this, request](RequestStatus status, const Platform::SavedGameMetadata& game)
                            { ReadCallback(request, status, game); }));
}

void GooglePlaySaveData::Upload(Platform::Bytes data)
{
    // Kept even when signed out, so a later Upload() without an argument sends these bytes.
    m_CloudData = std::move(data);
    Upload();
}

void GooglePlaySaveData::Upload()
{
    m_LastRequest = 0;
    ISavedGameService* service = SignedInService();
    if (!service)
    {
        return;
    }
    if (!m_CurrentGame.IsOpen())
    {
        // The upload does not wait for this open. On a new adapter the open gets id 1 and the
        // upload below id 2, so LastRequest ends as 2, the id that OnUploadData is raised under.
        StartDownload(Origin::Upload);
    }
    const Request request = NewRequest(Origin::Upload);
    // The bytes are copied into the completion now, so a download or another Upload that replaces
    // m_CloudData before the open finishes does not change what this request commits.
    service->ReadSavedGame(
        m_Filename, Guarded([this, request, data = m_CloudData](RequestStatus status,
                                                                const Platform::SavedGameMetadata& game)
                            { ReadCallbackForWrite(request, status, game, data); }));
}

// Past the sign-in check, each outcome ends in one call of done, provided the service answers and
// the adapter still exists.
GooglePlaySaveData::RequestId GooglePlaySaveData::Exchange(bool raiseDownload, Decide decide, Done done)
{
    m_LastRequest = 0;
    ISavedGameService* service = SignedInService();
    if (!service)
    {
        return 0;
    }
    const Request request = NewRequest(raiseDownload ? Origin::Load : Origin::Upload);
    service->ReadSavedGame(
        m_Filename, Guarded(
                        [this, request, raiseDownload, decide = std::move(decide), done = std::move(done)](
                            RequestStatus status, const Platform::SavedGameMetadata& game)
                        {
                            // OpenedService does not fit here: its null covers both a failed open
                            // and a missing service, while done must get the open's own status or
                            // InternalError.
                            if (status != RequestStatus::Success)
                            {
                                LogFailedDownload(status);
                                done(status, false);
                                return;
                            }
                            m_CurrentGame = game;
                            ExchangeRead(request, raiseDownload, decide, done, game);
                        }));
    return request.id;
}

void GooglePlaySaveData::ExchangeRead(const Request& request, bool raiseDownload, const Decide& decide,
                                      const Done& done, const Platform::SavedGameMetadata& game)
{
    ISavedGameService* service = m_Provider ? m_Provider() : nullptr;
    if (!service)
    {
        done(RequestStatus::InternalError, false);
        return;
    }
    // The lambda copies game, decide and done, because the references passed in last only as long
    // as the open's completion.
    service->ReadBinaryData(
        game, Guarded(
                  [this, request, raiseDownload, decide, done, game](RequestStatus status,
                                                                     const Platform::Bytes& data)
                  {
                      if (status != RequestStatus::Success)
                      {
                          LogFailedDownload(status);
                          done(status, false);
                          return;
                      }
                      Engine::Log::Info(std::string("Downloaded data from GDrive successfully: ") +
                                        Platform::ToString(status));
                      if (raiseDownload)
                      {
                          // Stored before the raise, so a handler that reads CloudData finds the
                          // content it is being told about.
                          m_CloudData = data;
                          const CompletingScope scope(m_CompletingRequest, request.id);
                          OnDownloadData.Raise(data);
                      }
                      // The scope above has closed, so CompletingRequest is 0 while decide runs.
                      std::optional<Platform::Bytes> commit = decide(data, game);
                      ISavedGameService* writer = m_Provider ? m_Provider() : nullptr;
                      // Tested before the writer: with nothing to commit, a missing service does
                      // not matter and the exchange still counts as a success.
                      if (!commit)
                      {
                          done(RequestStatus::Success, false);
                          return;
                      }
                      if (!writer)
                      {
                          done(RequestStatus::InternalError, false);
                          return;
                      }
                      // Set before the result is known, so CloudData holds the bytes sent even if
                      // the write is then refused.
                      m_CloudData = *commit;
                      // Commits on the game captured at the open, not on m_CurrentGame, which
                      // another request may have replaced since. With a newer version the
                      // service's check would pass and overwrite content that decide never saw.
                      writer->WriteSavedGame(game, *commit,
                                             Guarded(
                                                 [this, request, done](RequestStatus writeStatus,
                                                                       const Platform::SavedGameMetadata&)
                                                 {
                                                     // OnUploadData is raised first, so its handlers have
                                                     // run by the time done is called.
                                                     WriteCallback(request, writeStatus);
                                                     done(writeStatus, writeStatus == RequestStatus::Success);
                                                 }));
                  }));
}

// Opens first because the service deletes by metadata, not by name. No request id is taken, so
// LastRequest keeps its value.
void GooglePlaySaveData::Delete()
{
    ISavedGameService* service = SignedInService();
    if (!service)
    {
        return;
    }
    service->ReadSavedGame(m_Filename,
                           Guarded([this](RequestStatus status, const Platform::SavedGameMetadata& game)
                                   { DeleteCallback(status, game); }));
}

void GooglePlaySaveData::ReadCallback(const Request& request, RequestStatus status,
                                      const Platform::SavedGameMetadata& game)
{
    ISavedGameService* service = OpenedService(status, game);
    if (!service)
    {
        return;
    }
    service->ReadBinaryData(game,
                            Guarded([this, request](RequestStatus readStatus, const Platform::Bytes& data)
                                    { ReadBinaryCallback(request, readStatus, data); }));
}

// Writes without reading what is there. The service refuses only commits made after this open, so
// earlier content from another device is replaced; Exchange is the call that looks at the content
// first.
void GooglePlaySaveData::ReadCallbackForWrite(const Request& request, RequestStatus status,
                                              const Platform::SavedGameMetadata& game,
                                              const Platform::Bytes& data)
{
    ISavedGameService* service = OpenedService(status, game);
    if (!service)
    {
        return;
    }
    service->WriteSavedGame(
        game, data,
        Guarded([this, request](RequestStatus writeStatus, const Platform::SavedGameMetadata&)
                { WriteCallback(request, writeStatus); }));
}

// Last step of a download. A failure is only logged: OnDownloadData is raised for content that was
// read, never for an error.
void GooglePlaySaveData::ReadBinaryCallback(const Request& request, RequestStatus status,
                                            const Platform::Bytes& data)
{
    if (status != RequestStatus::Success)
    {
        LogFailedDownload(status);
        return;
    }
    Engine::Log::Info(std::string("Downloaded data from GDrive successfully: ") + Platform::ToString(status));
    if (request.origin == Origin::Upload)
    {
        return; // opened only so that the upload has a saved game; its content is older than the upload's
    }
    m_CloudData = data;
    const CompletingScope scope(m_CompletingRequest, request.id);
    OnDownloadData.Raise(data);
}

// Raises OnUploadData for refused commits too, with false and the status name, so a controller can
// react to both results.
void GooglePlaySaveData::WriteCallback(const Request& request, RequestStatus status)
{
    {
        const CompletingScope scope(m_CompletingRequest, request.id);
        OnUploadData.Raise(status == RequestStatus::Success, Platform::ToString(status));
    }
    Engine::Log::Info(std::string("Uploaded file to GDrive with status: ") + Platform::ToString(status));
}

void GooglePlaySaveData::DeleteCallback(RequestStatus status, const Platform::SavedGameMetadata& game)
{
    if (status != RequestStatus::Success)
    {
        LogFailedDownload(status);
        return;
    }
    if (ISavedGameService* service = m_Provider ? m_Provider() : nullptr)
    {
        // This call takes no callback, so the result of the deletion is not reported to the
        // adapter.
        service->DeleteSavedGame(game);
    }
}

void GooglePlaySaveData::HandleOnReadBinaryData(RequestStatus status, const Platform::Bytes& data)
{
    // A default Request has id 0 and origin Load, so the content is stored and raised, with
    // CompletingRequest at 0 during the raise.
    ReadBinaryCallback(Request{}, status, data);
}

void GooglePlaySaveData::HandleReadData(RequestStatus status, const Platform::SavedGameMetadata& game)
{
    ReadCallback(Request{}, status, game);
}

void GooglePlaySaveData::HandleWriteData(RequestStatus status, const Platform::SavedGameMetadata&)
{
    WriteCallback(Request{}, status);
}

} // namespace Varnel::GooglePlayGamesServices
