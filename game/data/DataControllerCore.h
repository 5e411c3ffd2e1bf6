#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SystemStrings.h"
#include "game/data/Bytes.h"
#include "game/data/LocalSaveCopy.h"
#include "game/services/GooglePlaySaveData.h"

namespace Varnel::Data
{

// The record-independent half of a data controller: the cloud pipeline, the ready flag
// and the rules that keep progress from being lost.
//
// - Every change is first written to this process's local copy (LocalSaveCopy), then sent
//   by one exchange at a time with the cloud: open, read, merge, commit on the version
//   read. A commit that fails (or is not heard of) stays in the local copy and is sent
//   again with back-off until the games services take it, in later runs too; meanwhile
//   the player is told the cloud could not be reached (CloudSaveStatus).
// - The record grows from a known cloud version (the base). When the cloud holds another
//   version than the base - another device or process committed, or a commit of ours whose
//   answer was lost - both are merged (SaveMerge) instead of one overwriting the other.
// - Saves made before the first download are held and merged into the downloaded record;
//   copies left by a process that quit or crashed are merged in at the next start.
// - A download that finds unsent changes keeps the record in memory and merges.
// - Unreadable content is kept in a file of the data folder and reported; a fresh record is
//   never committed over it. An empty saved game is a new player only if it was never
//   written (no played time, no description); one that was written and is empty now is
//   treated as unreadable. When the cloud save is unreadable or was lost, this device's
//   copy is put back.
class DataControllerCore
{
public:
    virtual ~DataControllerCore();
    DataControllerCore(const DataControllerCore&) = delete;
    DataControllerCore& operator=(const DataControllerCore&) = delete;

    bool Ready() const { return m_Ready; }

    // Ready false; signed in: a download, whose completion sets Ready; signed out: a fresh
    // record (Ready stays false).
    virtual void Load();
    // Signed in: the record goes to the local copy, then to the cloud as compact UTF-8 JSON.
    // Signed out: nothing.
    virtual void Save();
    // A fresh record, then Save.
    virtual void Reset();

    // A change not yet known to be in the cloud (it is in the local copy).
    bool HasUnsentChanges() const;
    // Saves asked for while signed in since the controller was made. Saves close together
    // go to the cloud as one commit of the latest record.
    std::uint64_t SavesAskedFor() const { return m_SavesAskedFor; }

    // At quit: sends what every controller has unsent (without waiting out a back-off) and
    // waits while exchanges are in flight, for at most maxSeconds; wait(seconds) lets that
    // much time pass (default: sleep and run the main-thread dispatcher). True when nothing
    // is left unsent; what is left stays in the local copies for the next start.
    static bool FlushAll(double maxSeconds, const std::function<void(double)>& wait = {});

    // An exchange that has not finished after this long is taken as failed (its late
    // answer is ignored; a commit it made is recognised by its content at the next read).
    static constexpr double ExchangeTimeoutSeconds = 20.0;
    static constexpr double MaxRetrySeconds = 60.0;

    SystemStrings saveFile = SystemStrings::MainDataSaveFile;

protected:
    DataControllerCore();

    enum class DecodeResult
    {
        Record,
        Fresh,   // empty text or JSON null
        BadUtf8, // "Save data was corrupted"
        BadJson  // "Unable to deserialize data"
    };

    virtual std::string EncodeRecord() = 0;
    // Replaces the record on Record; leaves it alone otherwise.
    virtual DecodeResult DecodeRecord(std::string_view text) = 0;
    virtual void FreshRecord() = 0;
    // Whether text reads as a record (or as none, which gives a fresh one).
    virtual bool IsReadable(std::string_view text) = 0;
    // The SaveMerge of three readable texts (base may be null); nothing if one is unreadable.
    virtual std::optional<std::string> MergeTexts(const std::string* base, const std::string& mine,
                                                  const std::string& theirs) = 0;
    // SaveMerge::HoldsGains of three readable texts.
    virtual bool HoldsGains(const std::string& theirs, const std::string& base, const std::string& mine) = 0;

    // Records the record just made by the derived constructor as the fresh starting point.
    void NoteFreshRecord();

    // Writing true notifies the root object (again at every write of true).
    void SetReady(bool ready);

    GooglePlayGamesServices::GooglePlaySaveData& GooglePlaySaveDataInstance();

    std::string JsonData() { return EncodeRecord(); }
    // False (with the log line) when the text was unreadable and a fresh record was taken.
    bool SetJsonData(std::string_view text);
    Bytes BinaryData();
    bool SetBinaryData(const Bytes& bytes);
    Bytes CompressedData();
    bool SetCompressedData(const Bytes& bytes);

    // A download made from outside the controller's own requests counts as a load.
    void HandleOnDownloadData(const Bytes& bytes);
    void HandleOnUploadData(bool success, const std::string& status);

private:
    enum class CloudKind
    {
        Record,     // readable (a record, or none)
        NewSave,    // empty and never written: a new player
        Emptied,    // empty although it was written before
        Unreadable, // not UTF-8 or not a record
    };

    std::string Filename() const;
    void TakeFreshRecord();
    bool IsFresh();
    CloudKind Classify(const Bytes& content, const Platform::SavedGameMetadata& game);
    std::optional<std::string> ReadableText(const Bytes& content);

    void RequestExchange();
    void StartExchange();
    std::optional<Bytes> Decide(std::uint64_t exchange, const std::string& player, const Bytes& content,
                                const Platform::SavedGameMetadata& game);
    void Finish(std::uint64_t exchange, Platform::RequestStatus status, bool committed);
    void ScheduleRetry(double seconds);
    void CancelRetry();

    void ApplyDownload(const std::string& player, const Bytes& content,
                       const Platform::SavedGameMetadata& game);
    void ApplyFirstDownload(const std::string& player, const Bytes& content,
                            const Platform::SavedGameMetadata& game);
    bool Absorb(const LocalSaveCopy::Content& copy, const Bytes& cloud);
    bool Restore(const std::vector<LocalSaveCopy::LeftBehind>& copies);
    std::optional<Bytes> PrepareCommit(const Bytes& content, const Platform::SavedGameMetadata& game);
    void AdoptCloud(const Bytes& content, std::optional<std::string> base);

    void OpenCopy(const std::string& player);
    bool WriteCopy();
    void ReportUnreadable(const Bytes& content, CloudKind kind, const Platform::SavedGameMetadata& game);
    // The path of the file the bytes were kept in; empty when they could not be kept.
    std::string KeepUnreadable(const Bytes& bytes);
    static void ApplyUnreadableLog(DecodeResult result);
    void ApplyUnreadable(DecodeResult result);
    DecodeResult Decode(const Bytes& bytes);

    std::unique_ptr<GooglePlayGamesServices::GooglePlaySaveData> m_GooglePlaySaveDataInstance;
    bool m_Ready = false;

    // Whose record is in memory, and whether the first download for that player is in.
    std::string m_Player;
    bool m_Downloaded = false;
    bool m_Held = false;
    // The cloud content the record grew from, and the text to merge against (the content,
    // or the fresh record a new player started from; none when unreadable).
    std::optional<Bytes> m_Cloud;
    std::optional<std::string> m_Base;
    std::string m_FreshText;
    // Content handed to a commit whose answer has not come.
    std::optional<Bytes> m_Sent;
    std::uint64_t m_SavesAskedFor = 0;
    std::uint64_t m_Changes = 0;     // saves made
    std::uint64_t m_Confirmed = 0;   // of those, how many are known to be in the cloud
    std::uint64_t m_SentChanges = 0; // how many m_Sent holds
    bool m_PushWanted = false;       // the cloud lost or broke our record: send it again
    std::optional<Bytes> m_LastKept; // unreadable content already kept in a file

    std::unique_ptr<LocalSaveCopy> m_Copy;
    std::vector<std::string> m_Absorbed;

    std::uint64_t m_NextExchange = 0;
    std::uint64_t m_Exchange = 0; // in flight, 0: none
    bool m_ExchangeIsLoad = false;
    bool m_LoadWanted = false;
    bool m_CommitAttempted = false;
    int m_Conflicts = 0; // commits refused in a row for a newer version
    int m_Failures = 0;
    std::uint64_t m_RetryGeneration = 0;
    bool m_RetryPending = false;
    std::shared_ptr<char> m_Alive = std::make_shared<char>();

    static std::vector<DataControllerCore*>& Controllers();
};

} // namespace Varnel::Data
