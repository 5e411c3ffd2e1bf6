#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/SystemStrings.h"
#include "game/data/Bytes.h"
#include "game/services/GooglePlaySaveData.h"

namespace Varnel::Data
{

// The record-independent half of a data controller: the cloud pipeline, the ready flag
// and the ordering rules that keep progress from being lost.
//
// - Saves are held until the first download since start-up has been applied: before
//   that the record in memory is not the player's, and uploading it would replace the
//   cloud progress. A held save is dropped when the download replaces its record.
// - After that, a download replaces the record only if no change has been made since it
//   was asked for and every earlier change had been committed before it was asked for;
//   otherwise the record in memory is newer and is kept.
// - Unreadable downloaded content is copied to a file in the data folder before a fresh
//   record replaces it.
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
    // Signed in: the record goes to the cloud as compact UTF-8 JSON. Signed out: nothing.
    virtual void Save();
    // A fresh record, then Save.
    virtual void Reset();

    SystemStrings saveFile = SystemStrings::MainDataSaveFile;

protected:
    DataControllerCore() = default;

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

    void HandleOnDownloadData(const Bytes& bytes);
    void HandleOnUploadData(bool success, const std::string& status);

private:
    struct DownloadSnapshot
    {
        std::uint64_t changes = 0;   // changes made when the download was asked for
        std::uint64_t confirmed = 0; // of those, how many were known committed
    };

    DecodeResult Decode(const Bytes& bytes);
    void ApplyUnreadable(DecodeResult result);
    bool DownloadIsCurrent(GooglePlayGamesServices::GooglePlaySaveData::RequestId request);
    void KeepUnreadable(const Bytes& bytes);

    std::unique_ptr<GooglePlayGamesServices::GooglePlaySaveData> m_GooglePlaySaveDataInstance;
    bool m_Ready = false;
    bool m_FirstDownloadApplied = false;
    bool m_SaveHeld = false;
    std::uint64_t m_Changes = 0;
    std::uint64_t m_ConfirmedChanges = 0;
    std::map<GooglePlayGamesServices::GooglePlaySaveData::RequestId, std::uint64_t> m_Uploads;
    std::map<GooglePlayGamesServices::GooglePlaySaveData::RequestId, DownloadSnapshot> m_Downloads;
};

} // namespace Varnel::Data
