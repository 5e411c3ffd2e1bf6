/*
 * Keeps a record in step with its saved game in the cloud and a copy on this device. Load and Save
 * lead to StartExchange, which runs one exchange at a time per controller: Decide takes in the
 * content read and returns the bytes to commit, then Finish notes the outcome and starts the next
 * exchange or a retry. m_Cloud and m_Base describe the cloud version the record grew from, m_Sent
 * a commit not yet confirmed, and m_Changes against m_Confirmed what is still to send. The
 * player's record must be downloaded before anything is committed.
 */
#include "game/data/DataControllerCore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <date/date.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Paths.h"
#include "game/data/CloudSaveStatus.h"
#include "game/data/Compressor.h"
#include "game/data/FileManager.h"
#include "game/data/LocalTime.h"
#include "game/data/SaveHost.h"
#include "game/data/Utf8.h"

namespace Varnel::Data
{

using GooglePlayGamesServices::GooglePlaySaveData;
using Platform::RequestStatus;

namespace
{

// A commit refused for a newer version is read again at once; this soon, not at once, so
// the refusal's own frame is over.
constexpr double kConflictRetrySeconds = 0.05;
// Refusals in a row taken for conflicts; after that a refusal counts as a failure (a commit
// the service will never take, too large say).
constexpr int kConflictsBeforeFailure = 5;
// One step of the wait in FlushAll; a limit of 2 seconds allows about 200 of them.
constexpr double kFlushSliceSeconds = 0.01;

std::string Text(const Bytes& bytes)
{
    return Utf8::ToString(bytes);
}

Bytes ToBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

} // namespace

std::vector<DataControllerCore*>& DataControllerCore::Controllers()
{
    // Never destroyed: controllers may outlive any other static at exit.
    static auto* controllers = new std::vector<DataControllerCore*>();
    return *controllers;
}

DataControllerCore::DataControllerCore()
{
    Controllers().push_back(this);
}

DataControllerCore::~DataControllerCore()
{
    std::erase(Controllers(), this);
}

std::string DataControllerCore::Filename() const
{
    return SystemStringsExtension::FileName(saveFile);
}

// Made on first use. The service is looked up through the current SaveHost whenever the callback
// runs, so it is not fixed at this point.
GooglePlaySaveData& DataControllerCore::GooglePlaySaveDataInstance()
{
    if (!m_GooglePlaySaveDataInstance)
    {
        m_GooglePlaySaveDataInstance = std::make_unique<GooglePlaySaveData>(
            Filename(), [] { return SaveHost::Current().SavedGameService(); });
        m_GooglePlaySaveDataInstance->OnDownloadData.Add([this](const Bytes& bytes)
                                                         { HandleOnDownloadData(bytes); });
        m_GooglePlaySaveDataInstance->OnUploadData.Add([this](bool success, const std::string& status)
                                                       { HandleOnUploadData(success, status); });
    }
    return *m_GooglePlaySaveDataInstance;
}

// Starts the history over: changes made from here on count from the fresh text, and no cloud
// version is known.
void DataControllerCore::NoteFreshRecord()
{
    m_FreshText = EncodeRecord();
    m_Base = m_FreshText;
    m_Cloud.reset();
}

// Unlike NoteFreshRecord this leaves m_Base and m_Cloud alone, so resetting a downloaded record is
// a change against the cloud's version and not a new start. The text is encoded again so that
// IsFresh compares with this very record.
void DataControllerCore::TakeFreshRecord()
{
    FreshRecord();
    m_FreshText = EncodeRecord();
}

bool DataControllerCore::IsFresh()
{
    return EncodeRecord() == m_FreshText;
}

void DataControllerCore::SetReady(bool ready)
{
    m_Ready = ready;
    if (ready)
    {
        SaveHost::Current().DataReady();
    }
}

// The counters cover saves made while a commit is under way: with m_Changes at 7 and m_Confirmed
// at 5, two saves are still to send. m_Sent counts as unsent until the cloud is known to hold it.
bool DataControllerCore::HasUnsentChanges() const
{
    return m_Held || m_Changes > m_Confirmed || m_Sent.has_value();
}

// Signed out, it drops everything tied to the last player. Signed in, it asks for a download,
// which runs now or right after the exchange under way.
void DataControllerCore::Load()
{
    SetReady(false);
    if (!SaveHost::Current().IsSignedIn())
    {
        // Nobody to load for: a fresh record that is nobody's, as before any sign-in.
        m_Player.clear();
        m_Downloaded = false;
        m_Held = false;
        m_Sent.reset();
        m_Changes = m_Confirmed = 0;
        m_Copy.reset();
        // The Save inside Reset returns at once while nobody is signed in, so the counters cleared
        // above stay at 0.
        Reset();
        m_Base = m_FreshText;
        m_Cloud.reset();
        return;
    }
    // Set before the check for a running exchange, because the StartExchange call that follows
    // that exchange reads it.
    m_LoadWanted = true;
    if (m_Exchange != 0)
    {
        if (!m_ExchangeIsLoad)
        {
            Engine::Log::Info(
                "Kept the record in memory: a save of {} is on its way, the download follows it", Filename());
        }
        return;
    }
    // A load asked for now does not wait for the rest of a back-off.
    CancelRetry();
    StartExchange();
}

void DataControllerCore::Save()
{
    ISaveHost& host = SaveHost::Current();
    if (!host.IsSignedIn())
    {
        return;
    }
    ++m_SavesAskedFor;
    ++m_Changes;
    const std::string player = host.PlayerId();
    // Until this player's record has been read, a save goes no further than the local copy. m_Held
    // remembers it, and ApplyFirstDownload merges it in if no record had been downloaded before.
    if (!m_Downloaded || player != m_Player)
    {
        if (!m_Held)
        {
            Engine::Log::Info("Save of {} held until the saved game has been downloaded", Filename());
        }
        m_Held = true;
        if (!m_Downloaded)
        {
            // The record grew from a fresh one; the copy keeps the change if this run ends first.
            if (!m_Copy || m_Copy->Player() != player)
            {
                OpenCopy(player);
            }
        }
        WriteCopy(); // after a change of player: the record and the copy are still the last one's
        return;
    }
    // The copy comes before the exchange, so where a copy is open the change is on disk even if
    // the run ends before the cloud answers.
    WriteCopy();
    RequestExchange();
}

void DataControllerCore::Reset()
{
    TakeFreshRecord();
    Save();
}

// Returning early loses nothing: the end of the running exchange or the pending retry leads back
// to StartExchange, which finds the changes through the counters.
void DataControllerCore::RequestExchange()
{
    if (m_Exchange != 0 || m_RetryPending)
    {
        return;
    }
    StartExchange();
}

void DataControllerCore::StartExchange()
{
    if (m_Exchange != 0)
    {
        return;
    }
    ISaveHost& host = SaveHost::Current();
    if (!host.IsSignedIn())
    {
        return;
    }
    // Nothing may be committed before the player's record has been read.
    const bool load = m_LoadWanted || !m_Downloaded;
    if (!load && !HasUnsentChanges() && !m_PushWanted)
    {
        return;
    }
    // Cleared as the exchange begins, so a Load called while it runs sets the flag again and gets
    // a download of its own.
    m_LoadWanted = false;
    m_CommitAttempted = false;
    // The number marks this exchange. An answer that arrives after a timeout carries an old
    // number, and Decide and Finish ignore it.
    const std::uint64_t id = ++m_NextExchange;
    const std::string player = host.PlayerId();
    m_Exchange = id;
    m_ExchangeIsLoad = load;
    const auto request = GooglePlaySaveDataInstance().Exchange(
        load,
        [this, id, player](const Bytes& content, const Platform::SavedGameMetadata& game)
        { return Decide(id, player, content, game); },
        [this, id](RequestStatus status, bool committed) { Finish(id, status, committed); });
    // A request number of 0 means that nothing was started. The exchange is closed again and a
    // wanted load stays wanted for the next call.
    if (request == 0)
    {
        m_Exchange = 0;
        m_LoadWanted = load;
        return;
    }
    // The posted callback may outlive the controller. The weak pointer expires with m_Alive and
    // tells the callback so.
    std::weak_ptr<char> alive = m_Alive;
    Engine::MainThreadDispatcher::Instance().Post(
        [this, alive, id]
        {
            // The pointer is tested first because m_Exchange may be read only while the controller
            // still exists. A different number means that the exchange has ended already.
            if (!alive.expired() && m_Exchange == id)
            {
                Engine::Log::Warning("No answer from the games services about {} in {} s", Filename(),
                                     ExchangeTimeoutSeconds);
                Finish(id, RequestStatus::TimeoutError, false);
            }
        },
        ExchangeTimeoutSeconds);
}

// Called between the read and the commit of one exchange. The bytes returned are committed over
// the content just read; nothing returned means no commit.
std::optional<Bytes> DataControllerCore::Decide(std::uint64_t exchange, const std::string& player,
                                                const Bytes& content, const Platform::SavedGameMetadata& game)
{
    if (exchange != m_Exchange)
    {
        return std::nullopt; // given up on: its late answer changes nothing
    }
    if (SaveHost::Current().PlayerId() != player)
    {
        m_LoadWanted = true; // another player signed in meanwhile: read theirs
        return std::nullopt;
    }
    if (m_ExchangeIsLoad)
    {
        ApplyDownload(player, content, game);
        // ApplyDownload calls out to the host and to status listeners, so the exchange is checked
        // again after it. With changes pending, the same content goes on to PrepareCommit, so one
        // exchange both loads and saves.
        if (exchange != m_Exchange || (!HasUnsentChanges() && !m_PushWanted))
        {
            return std::nullopt;
        }
    }
    std::optional<Bytes> commit = PrepareCommit(content, game);
    // Lets Finish tell a refused commit from a read that failed with the same status.
    m_CommitAttempted = commit.has_value();
    return commit;
}

// Closes the exchange. After success it looks for more work at once; after a failure it schedules
// a retry and keeps m_Sent, so that the next read can show whether the commit arrived after all.
void DataControllerCore::Finish(std::uint64_t exchange, RequestStatus status, bool committed)
{
    if (exchange != m_Exchange)
    {
        return;
    }
    // Must be cleared before StartExchange is called below, which does nothing while an exchange
    // is open.
    m_Exchange = 0;
    const bool wasLoad = m_ExchangeIsLoad;
    if (status == RequestStatus::Success)
    {
        if (committed && m_Sent)
        {
            // Confirms the count taken when the commit was prepared, not the present one. If 5
            // changes were sent and 2 more were saved meanwhile, those 2 remain unsent and the
            // StartExchange below sends them.
            m_Confirmed = std::max(m_Confirmed, m_SentChanges);
            const std::string sent = Text(*m_Sent);
            AdoptCloud(*m_Sent, sent);
            m_Sent.reset();
            m_PushWanted = false;
        }
        m_Failures = 0;
        m_Conflicts = 0;
        // Written again so that the copy on disk no longer lists the commit as unanswered.
        WriteCopy();
        const CloudSaveStatus::Report& report = CloudSaveStatus::Current();
        // The report is shared by all saved games, so this clears it only if it is about this one;
        // trouble with another game stays visible.
        if (report.state == CloudSaveStatus::State::Unreachable && report.savedGame == Filename())
        {
            Engine::Log::Info("The cloud took the progress of {} again", Filename());
            CloudSaveStatus::Set({CloudSaveStatus::State::Saved, Filename(), {}});
        }
        StartExchange(); // changes made meanwhile, or a load asked for meanwhile
        return;
    }
    if (wasLoad && !m_Downloaded)
    {
        m_LoadWanted = true; // the first download is tried again too
    }
    // The waits are 0.05, 0.1, 0.2, 0.4 and 0.8 seconds. A sixth refusal without a success in
    // between falls through to the failure path, and so do later ones until a success sets
    // m_Conflicts back to 0.
    if (status == RequestStatus::BadInputError && m_CommitAttempted && m_Conflicts < kConflictsBeforeFailure)
    {
        // Most likely another device or process committed since the read: read again soon,
        // a little later each time two writers keep meeting.
        ++m_Conflicts;
        Engine::Log::Info("The commit of {} met a newer version in the cloud; reading it again", Filename());
        ScheduleRetry(kConflictRetrySeconds * std::pow(2.0, m_Conflicts - 1));
        return;
    }
    ++m_Failures;
    // Waits 1, 2, 4, 8 seconds and so on up to MaxRetrySeconds. The exponent stops at 16, which
    // keeps the power small however long the outage lasts.
    const double wait = std::min(MaxRetrySeconds, std::pow(2.0, std::min(m_Failures - 1, 16)));
    Engine::Log::Warning("The cloud did not take {} ({}): it is kept on this device, next try in {} s",
                         Filename(), Platform::ToString(status), wait);
    CloudSaveStatus::Set({CloudSaveStatus::State::Unreachable, Filename(), Platform::ToString(status)});
    ScheduleRetry(wait);
}

// A posted callback is not taken back. Raising the generation makes older ones do nothing when
// they run, so at most one retry is in force.
void DataControllerCore::ScheduleRetry(double seconds)
{
    const std::uint64_t generation = ++m_RetryGeneration;
    m_RetryPending = true;
    std::weak_ptr<char> alive = m_Alive;
    Engine::MainThreadDispatcher::Instance().Post(
        [this, alive, generation]
        {
            // As with the timeout, the controller's existence is tested before one of its members
            // is read.
            if (alive.expired() || generation != m_RetryGeneration)
            {
                return;
            }
            m_RetryPending = false;
            StartExchange();
        },
        seconds);
}

void DataControllerCore::CancelRetry()
{
    ++m_RetryGeneration;
    m_RetryPending = false;
}

// Decides how content may be treated. A Record is decoded or merged and a NewSave gets the
// starting record, while Emptied and Unreadable are reported and a fresh record is not committed
// over them. Empty content with 0 seconds played but a description is Emptied, not NewSave.
DataControllerCore::CloudKind DataControllerCore::Classify(const Bytes& content,
                                                           const Platform::SavedGameMetadata& game)
{
    if (content.empty())
    {
        // Every commit the game makes adds played time and a description, so a saved game
        // without either was never written: a new player. One with them was emptied.
        const bool neverWritten = game.totalTimePlayedSeconds <= 0.0 && game.description.empty();
        return neverWritten ? CloudKind::NewSave : CloudKind::Emptied;
    }
    // Checked before the text is parsed, so IsReadable is given valid UTF-8.
    if (!Utf8::IsValid(content))
    {
        return CloudKind::Unreadable;
    }
    return IsReadable(Text(content)) ? CloudKind::Record : CloudKind::Unreadable;
}

std::optional<std::string> DataControllerCore::ReadableText(const Bytes& content)
{
    if (!Utf8::IsValid(content))
    {
        return std::nullopt;
    }
    std::string text = Text(content);
    return IsReadable(text) ? std::optional<std::string>(std::move(text)) : std::nullopt;
}

// Sets the pair together: m_Cloud holds the raw bytes for telling whether the cloud has moved,
// m_Base the text that a merge counts changes from. The base is empty when the content cannot
// serve as one.
void DataControllerCore::AdoptCloud(const Bytes& content, std::optional<std::string> base)
{
    m_Cloud = content;
    m_Base = std::move(base);
}

// Takes in a download for a player whose record is already here; the first one for a player goes
// to ApplyFirstDownload. The branches that return early leave the record in memory as it is.
void DataControllerCore::ApplyDownload(const std::string& player, const Bytes& content,
                                       const Platform::SavedGameMetadata& game)
{
    if (!m_Downloaded || player != m_Player)
    {
        ApplyFirstDownload(player, content, game);
        return;
    }
    if (m_Cloud && content == *m_Cloud)
    {
        SetReady(true);
        return;
    }
    // m_Cloud and m_Base stay at the older version here. PrepareCommit needs the difference to see
    // that a merge is due, and the old base to tell which changes are ours.
    if (HasUnsentChanges())
    {
        // The commit that follows merges the two.
        Engine::Log::Info("Kept the record in memory: it has changes newer than the downloaded {}",
                          Filename());
        SetReady(true);
        return;
    }
    const CloudKind kind = Classify(content, game);
    if (kind == CloudKind::Record)
    {
        Decode(content); // progress made elsewhere, and nothing here to add to it
        AdoptCloud(content, Text(content));
        SetReady(true);
        return;
    }
    // The cloud lost or broke the record this device holds: keep it and send it again.
    ReportUnreadable(content, kind, game);
    // There are no unsent changes at this point, so this flag is what makes the exchange go on to
    // a commit.
    m_PushWanted = true;
    SetReady(true);
}

// Builds the player's starting state from up to three sources: the cloud content, copies that
// earlier runs left on this device, and changes saved before the download. They are taken in that
// order, each merged into the result so far, and old copies are removed only after the result is
// written.
void DataControllerCore::ApplyFirstDownload(const std::string& player, const Bytes& content,
                                            const Platform::SavedGameMetadata& game)
{
    // Changes saved before the player's record arrived grew from a fresh record.
    const bool held = m_Held && !m_Downloaded;
    // Base and record are taken now because the steps below replace both.
    const std::optional<std::string> heldBase = m_Base;
    const std::string heldRecord = EncodeRecord();
    if (m_Copy && m_Copy->Player() != player)
    {
        m_Copy.reset(); // another player's: it stays on disk for their next sign-in
    }
    m_Player = player;
    m_Downloaded = true;
    m_Held = false;
    m_Sent.reset();
    m_Changes = m_Confirmed = m_SentChanges = 0;
    m_PushWanted = false;
    if (!m_Copy)
    {
        OpenCopy(player);
    }
    std::vector<LocalSaveCopy::LeftBehind> left;
    if (m_Copy)
    {
        left = m_Copy->TakeLeftBehind();
    }

    bool changed = false;
    const CloudKind kind = Classify(content, game);
    switch (kind)
    {
    case CloudKind::Record:
        Decode(content);
        AdoptCloud(content, Text(content));
        for (const LocalSaveCopy::LeftBehind& copy : left)
        {
            // Absorb merges into the record in memory, so with two copies the second is merged
            // into the outcome of the first.
            if (Absorb(copy.content, content))
            {
                Engine::Log::Info("Merged the copy {} that an earlier run left into {}", copy.name,
                                  Filename());
                changed = true;
            }
        }
        break;
    case CloudKind::NewSave:
        TakeFreshRecord();
        // The starting record serves as the base, so later merges count changes from it although
        // the cloud content is empty.
        AdoptCloud(content, m_FreshText);
        changed = Restore(left);
        break;
    case CloudKind::Emptied:
    case CloudKind::Unreadable:
        ReportUnreadable(content, kind, game);
        TakeFreshRecord();
        // No common version is known here, so the base stays empty and a later merge has to work
        // without one.
        AdoptCloud(content, std::nullopt);
        changed = Restore(left);
        break;
    }
    if (held)
    {
        // The held record is our side and the record built above is the other side. The base is
        // the fresh text the held changes grew from, so starting values do not pass for progress.
        if (const auto merged = MergeTexts(heldBase ? &*heldBase : nullptr, heldRecord, EncodeRecord()))
        {
            DecodeRecord(*merged);
            Engine::Log::Info("Merged the save of {} made before the download into the downloaded record",
                              Filename());
            changed = true;
        }
    }
    for (const LocalSaveCopy::LeftBehind& copy : left)
    {
        m_Absorbed.push_back(copy.name);
    }
    // The old files go only after this run's copy is written. If the write fails they stay on
    // disk, and their names stay in m_Absorbed for the next write. Success also proves that m_Copy
    // is set.
    if (WriteCopy())
    {
        for (const LocalSaveCopy::LeftBehind& copy : left)
        {
            m_Copy->Remove(copy);
        }
        m_Absorbed.clear();
    }
    // A saved game that was just created gets the new player's starting record at once, so
    // the account holds it from the first run on.
    if (changed || kind == CloudKind::NewSave)
    {
        // Counts as an unsent change, which makes Decide go on to commit in this same exchange.
        ++m_Changes;
    }
    SetReady(true);
}

// Merges what a left-behind copy has and the cloud lacks into the record in memory. Returns false,
// with the record unchanged, when the copy cannot be read, adds nothing or cannot be merged.
bool DataControllerCore::Absorb(const LocalSaveCopy::Content& copy, const Bytes& cloud)
{
    if (!IsReadable(copy.record))
    {
        return false;
    }
    // Which version the copy's changes count from: what it sent, if that reached the cloud;
    // else its base.
    std::optional<std::string> from = copy.base;
    // The starting point decides what counts as new. With a base of 100, 120 sent and a record of
    // 130, a cloud that equals the sent version leaves a change of 10; counted from the base it
    // would be 30.
    if (copy.sent && *copy.sent == cloud)
    {
        from = Text(*copy.sent);
    }
    else if (copy.cloud && *copy.cloud == cloud)
    {
        // The cloud still holds what the copy grew from, so the sent commit did not arrive and all
        // changes since the base count.
        from = copy.base;
    }
    else if (copy.sent && copy.base && ReadableText(cloud) &&
             HoldsGains(Text(cloud), *copy.base, Text(*copy.sent)))
    {
        from = Text(*copy.sent); // sent, then built on by another commit
    }
    // The copy's record equals its starting point, so it has nothing to add.
    if (from && *from == copy.record)
    {
        return false;
    }
    const auto merged = MergeTexts(from ? &*from : nullptr, copy.record, EncodeRecord());
    if (!merged)
    {
        return false;
    }
    DecodeRecord(*merged);
    return true;
}

// Used when the cloud gives no record. Joins the usable copies into one and decodes it; false
// leaves the caller's fresh record in place.
bool DataControllerCore::Restore(const std::vector<LocalSaveCopy::LeftBehind>& copies)
{
    std::optional<std::string> restored;
    bool cloudHadIt = false; // a copy grew from content the cloud no longer has
    for (const LocalSaveCopy::LeftBehind& copy : copies)
    {
        // Non-empty cloud content in a copy proves that the saved game once held something, which
        // later decides between a quiet first upload and a warning.
        const bool sawCloud = copy.content.cloud && !copy.content.cloud->empty();
        // A copy that never held more than a new player's starting record has nothing to put back.
        const bool heldProgress = sawCloud || !copy.content.base || *copy.content.base != copy.content.record;
        if (!heldProgress || !IsReadable(copy.content.record))
        {
            continue;
        }
        cloudHadIt = cloudHadIt || sawCloud;
        // The first usable copy is taken as it is, and later ones are merged into it without a
        // common base.
        restored = restored ? MergeTexts(nullptr, *restored, copy.content.record) : copy.content.record;
    }
    if (!restored)
    {
        return false;
    }
    DecodeRecord(*restored);
    if (!cloudHadIt)
    {
        // A first run that never reached the cloud: its progress simply goes up now.
        Engine::Log::Info("The progress an earlier run kept on this device goes into the new {}", Filename());
        return true;
    }
    Engine::Log::Warning("The saved game {} lost what it held; the progress kept on this device was put back",
                         Filename());
    // For an emptied or unreadable saved game, this replaces the Unreadable report that the caller
    // set just before.
    CloudSaveStatus::Set({CloudSaveStatus::State::Restored, Filename(), {}});
    return true;
}

// Works out the bytes to commit over the content just read, merging first if the cloud has moved
// since m_Cloud. It returns nothing if the merge fails, if a fresh record would replace lost
// content, or if the cloud already holds the result.
std::optional<Bytes> DataControllerCore::PrepareCommit(const Bytes& content,
                                                       const Platform::SavedGameMetadata& game)
{
    // Runs before the comparison with m_Cloud, so that our own commit counts as the known version
    // and is not merged with itself.
    if (m_Sent && content == *m_Sent)
    {
        // A commit whose answer was lost went through.
        m_Confirmed = std::max(m_Confirmed, m_SentChanges);
        AdoptCloud(content, Text(content));
        m_Sent.reset();
    }
    const bool unchanged = m_Cloud && content == *m_Cloud;
    const CloudKind kind = Classify(content, game);
    const std::string mine = EncodeRecord();
    std::string merged = mine;
    if (kind == CloudKind::Record && !unchanged)
    {
        const std::string theirs = Text(content);
        std::optional<std::string> from = m_Base;
        if (m_Sent && m_Base && HoldsGains(theirs, *m_Base, Text(*m_Sent)))
        {
            from = Text(*m_Sent); // our unanswered commit went through and was built on
        }
        // m_Base still belongs to the older cloud version, so both sides' changes are measured
        // from the version they share. A failed merge commits nothing and keeps m_Sent for the
        // next try.
        const auto result = MergeTexts(from ? &*from : nullptr, mine, theirs);
        if (!result)
        {
            return std::nullopt;
        }
        if (*result != mine)
        {
            Engine::Log::Info("Merged {} with the version another device or run committed", Filename());
        }
        merged = *result;
    }
    else if (kind == CloudKind::Emptied || kind == CloudKind::Unreadable)
    {
        ReportUnreadable(content, kind, game); // once per content: kept in a file and said
        if (IsFresh())
        {
            return std::nullopt; // never a fresh record over a saved game that holds (or held) something
        }
    }
    m_Sent.reset();
    // What the record grows from once content is taken as the cloud's version.
    const std::optional<std::string> base =
        unchanged ? m_Base
                  : (kind == CloudKind::Record ? std::optional<std::string>(Text(content)) : std::nullopt);
    const Bytes out = ToBytes(merged);
    // The cloud already holds exactly this record, so all changes count as confirmed without a
    // commit.
    if (out == content)
    {
        AdoptCloud(content, base);
        m_Confirmed = m_Changes;
        m_PushWanted = false;
        WriteCopy();
        return std::nullopt;
    }
    if (merged != mine)
    {
        DecodeRecord(merged); // the record takes in what the other side had
    }
    // The record now contains the cloud's side, so the base moves to that version even though the
    // commit may still fail. The next merge then does not count the other side's changes as ours.
    AdoptCloud(content, base);
    m_Sent = out;
    m_SentChanges = m_Changes;
    // Written before the bytes go out. If the run ends without an answer, the next one finds in
    // the copy what was sent and can compare it with the cloud.
    WriteCopy();
    return out;
}

// Without a folder or a player id m_Copy stays empty; saving goes on without a local copy and
// WriteCopy returns false.
void DataControllerCore::OpenCopy(const std::string& player)
{
    m_Copy.reset();
    const std::filesystem::path folder = SaveHost::Current().LocalCopyFolder();
    if (folder.empty() || player.empty())
    {
        return;
    }
    m_Copy = LocalSaveCopy::Create(folder, player, Filename());
}

bool DataControllerCore::WriteCopy()
{
    if (!m_Copy)
    {
        return false;
    }
    // Uses the copy's own player because m_Player is not set to the new player until the first
    // download. The cloud version, the base and any unanswered commit go in with the record, since
    // Absorb needs them to judge what is new.
    return m_Copy->Write({m_Copy->Player(), Filename(), m_Cloud, m_Base, EncodeRecord(), m_Sent, m_Absorbed});
}

void DataControllerCore::ReportUnreadable(const Bytes& content, CloudKind kind,
                                          const Platform::SavedGameMetadata& game)
{
    // The same content comes by more than once, from the download, from PrepareCommit and from
    // retries. Remembering it avoids another backup file and another message each time.
    if (m_LastKept && *m_LastKept == content)
    {
        return; // kept and said already
    }
    m_LastKept = content;
    std::string detail;
    if (content.empty())
    {
        Engine::Log::Warning(
            "The saved game {} is empty although it was saved before (played {} s, \"{}\"): it is "
            "not taken as a new player",
            Filename(), game.totalTimePlayedSeconds, game.description);
        detail = "empty";
    }
    else
    {
        // Logs without touching the record, unlike ApplyUnreadable, because the record in memory
        // may be what gets sent back to the cloud.
        ApplyUnreadableLog(Utf8::IsValid(content) ? DecodeResult::BadJson : DecodeResult::BadUtf8);
        detail = KeepUnreadable(content);
    }
    (void)kind;
    CloudSaveStatus::Set({CloudSaveStatus::State::Unreadable, Filename(), detail});
}

void DataControllerCore::HandleOnDownloadData(const Bytes& bytes)
{
    if (GooglePlaySaveDataInstance().CompletingRequest() != 0)
    {
        return; // one of this controller's own exchanges, handled there
    }
    ISaveHost& host = SaveHost::Current();
    // Content that arrives outside an exchange is applied in the same way, but there is no open
    // commit to answer with, so pending changes ask for an exchange of their own.
    ApplyDownload(host.PlayerId(), bytes, GooglePlaySaveDataInstance().CurrentGame());
    if (HasUnsentChanges() || m_PushWanted)
    {
        RequestExchange();
    }
}

void DataControllerCore::HandleOnUploadData(bool, const std::string&)
{
    // Every commit is one of the controller's exchanges; their outcome arrives there.
}

// Replaces the record if the bytes hold one, or puts in a fresh one if they read as empty. On bad
// bytes the record stays as it was, and the caller decides what follows.
DataControllerCore::DecodeResult DataControllerCore::Decode(const Bytes& bytes)
{
    if (!Utf8::IsValid(bytes))
    {
        return DecodeResult::BadUtf8;
    }
    const DecodeResult result = DecodeRecord(Text(bytes));
    if (result == DecodeResult::Fresh)
    {
        TakeFreshRecord();
    }
    return result;
}

void DataControllerCore::ApplyUnreadableLog(DecodeResult result)
{
    Engine::Log::Warning(result == DecodeResult::BadUtf8 ? "Save data was corrupted"
                                                         : "Unable to deserialize data");
}

// For the setters below: here a failed read does cost the current record, which is replaced by a
// fresh one.
void DataControllerCore::ApplyUnreadable(DecodeResult result)
{
    ApplyUnreadableLog(result);
    TakeFreshRecord();
}

// Changes the record in memory only. It is not counted as a change or sent until Save is called,
// and the same holds for SetBinaryData and SetCompressedData.
bool DataControllerCore::SetJsonData(std::string_view text)
{
    const DecodeResult result = DecodeRecord(text);
    if (result == DecodeResult::Fresh)
    {
        TakeFreshRecord();
    }
    if (result == DecodeResult::BadJson || result == DecodeResult::BadUtf8)
    {
        ApplyUnreadable(DecodeResult::BadJson);
        return false;
    }
    return true;
}

Bytes DataControllerCore::BinaryData()
{
    return ToBytes(JsonData());
}

bool DataControllerCore::SetBinaryData(const Bytes& bytes)
{
    const DecodeResult result = Decode(bytes);
    if (result == DecodeResult::BadUtf8 || result == DecodeResult::BadJson)
    {
        ApplyUnreadable(result);
        return false;
    }
    return true;
}

Bytes DataControllerCore::CompressedData()
{
    return Compressor::Zip(JsonData());
}

bool DataControllerCore::SetCompressedData(const Bytes& bytes)
{
    const std::optional<std::string> text = Compressor::Unzip(bytes);
    if (!text)
    {
        // Unzip does not say why it failed, so a damaged gzip stream and text that is not UTF-8
        // are logged alike.
        ApplyUnreadable(DecodeResult::BadUtf8);
        return false;
    }
    return SetJsonData(*text);
}

// Writes the bytes unchanged to a new file in the data folder and returns its path, or an empty
// string on failure, which then becomes the report's detail.
std::string DataControllerCore::KeepUnreadable(const Bytes& bytes)
{
    const std::filesystem::path folder = Engine::Paths::DataFolder();
    if (!Engine::Paths::EnsurePrivateFolder(folder))
    {
        Engine::Log::Error("Could not keep the unreadable saved game: no data folder");
        return {};
    }
    const DateTime now = LocalTime::Now();
    // Rounded down to milliseconds, which %S prints as a fraction such as 05.250, so two files
    // from the same second usually differ in name.
    const auto local = date::floor<std::chrono::milliseconds>(now + LocalTime::OffsetAt(now));
    const std::string stamp = date::format("%Y%m%d-%H%M%S", local);
    const std::string base = Filename() + ".unreadable-" + stamp;
    std::filesystem::path path = folder / (base + ".bak");
    // If the name is taken, the next ones end in -2, -3 and so on, so an earlier backup is not
    // overwritten.
    for (int copy = 2; std::filesystem::exists(path); ++copy)
    {
        path = folder / (base + "-" + std::to_string(copy) + ".bak");
    }
    if (!FileManager::WriteFile(path, bytes))
    {
        Engine::Log::Error("Could not keep the unreadable saved game in {}", path.string());
        return {};
    }
    Engine::Log::Warning("Kept the unreadable saved game in {}", path.string());
    return path.string();
}

// Gives unsent progress a last chance to reach the cloud before quitting, and returns whether all
// of it got there. It blocks the caller for about maxSeconds at most, plus whatever time the
// waiting steps themselves take.
bool DataControllerCore::FlushAll(double maxSeconds, const std::function<void(double)>& wait)
{
    const std::function<void(double)> pass = wait ? wait
                                                  : [](double seconds)
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        // The dispatcher is run from here because this call blocks its caller; posted answers,
        // retries and timeouts would otherwise wait until it returns.
        Engine::MainThreadDispatcher& dispatcher = Engine::MainThreadDispatcher::Instance();
        dispatcher.RunDue(dispatcher.Now() + seconds);
    };
    const auto startWaiting = []
    {
        bool busy = false;
        for (DataControllerCore* controller : Controllers())
        {
            // One more try each; a failure during the wait is not tried again (its back-off
            // is not waited out), a conflict is read again at once.
            if (controller->m_Exchange == 0 && controller->m_Downloaded && controller->HasUnsentChanges() &&
                (!controller->m_RetryPending || controller->m_Conflicts > 0))
            {
                controller->CancelRetry();
                controller->StartExchange();
            }
            busy = busy || controller->m_Exchange != 0;
        }
        return busy;
    };
    for (DataControllerCore* controller : Controllers())
    {
        // Clearing pending retries lets the first pass start these controllers at once. A retry
        // that is pending later must then come from a failure during this wait.
        controller->CancelRetry();
    }
    // startWaiting comes first in the condition, so exchanges are started even with a limit of 0.
    // The time is counted in slices, not read from a clock.
    for (double waited = 0.0; startWaiting() && waited < maxSeconds; waited += kFlushSliceSeconds)
    {
        pass(kFlushSliceSeconds);
    }
    bool allSent = true;
    for (DataControllerCore* controller : Controllers())
    {
        // Also true for saves held because no download ever arrived, which the loop above could
        // not send.
        if (controller->HasUnsentChanges())
        {
            allSent = false;
            Engine::Log::Warning(
                "Quitting before the cloud took the progress of {}: it is kept on this device "
                "and sent at the next start",
                controller->Filename());
        }
    }
    return allSent;
}

} // namespace Varnel::Data
