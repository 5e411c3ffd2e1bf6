#include "game/data/DataControllerCore.h"

#include <date/date.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/data/Compressor.h"
#include "game/data/FileManager.h"
#include "game/data/LocalTime.h"
#include "game/data/SaveHost.h"
#include "game/data/Utf8.h"

namespace Varnel::Data
{

using GooglePlayGamesServices::GooglePlaySaveData;

DataControllerCore::~DataControllerCore() = default;

GooglePlaySaveData& DataControllerCore::GooglePlaySaveDataInstance()
{
    if (!m_GooglePlaySaveDataInstance)
    {
        m_GooglePlaySaveDataInstance =
            std::make_unique<GooglePlaySaveData>(SystemStringsExtension::FileName(saveFile),
                                                 [] { return SaveHost::Current().SavedGameService(); });
        m_GooglePlaySaveDataInstance->OnDownloadData.Add([this](const Bytes& bytes)
                                                         { HandleOnDownloadData(bytes); });
        m_GooglePlaySaveDataInstance->OnUploadData.Add([this](bool success, const std::string& status)
                                                       { HandleOnUploadData(success, status); });
    }
    return *m_GooglePlaySaveDataInstance;
}

void DataControllerCore::SetReady(bool ready)
{
    m_Ready = ready;
    if (ready)
    {
        SaveHost::Current().DataReady();
    }
}

void DataControllerCore::Load()
{
    SetReady(false);
    if (SaveHost::Current().IsSignedIn())
    {
        GooglePlaySaveData& cloud = GooglePlaySaveDataInstance();
        cloud.Download();
        if (cloud.LastRequest() != 0)
        {
            m_Downloads[cloud.LastRequest()] = DownloadSnapshot{m_Changes, m_ConfirmedChanges};
        }
        return;
    }
    Reset();
}

void DataControllerCore::Save()
{
    if (!SaveHost::Current().IsSignedIn())
    {
        return;
    }
    if (!m_FirstDownloadApplied)
    {
        if (!m_SaveHeld)
        {
            Engine::Log::Info("Save of {} held until the saved game has been downloaded",
                              SystemStringsExtension::FileName(saveFile));
        }
        m_SaveHeld = true;
        return;
    }
    ++m_Changes;
    GooglePlaySaveData& cloud = GooglePlaySaveDataInstance();
    cloud.Upload(BinaryData());
    if (cloud.LastRequest() != 0)
    {
        m_Uploads[cloud.LastRequest()] = m_Changes;
    }
}

void DataControllerCore::Reset()
{
    FreshRecord();
    Save();
}

void DataControllerCore::HandleOnUploadData(bool success, const std::string&)
{
    const auto it = m_Uploads.find(GooglePlaySaveDataInstance().CompletingRequest());
    if (it == m_Uploads.end())
    {
        return;
    }
    if (success)
    {
        m_ConfirmedChanges = std::max(m_ConfirmedChanges, it->second);
    }
    m_Uploads.erase(it);
}

bool DataControllerCore::DownloadIsCurrent(GooglePlaySaveData::RequestId request)
{
    DownloadSnapshot snapshot{m_Changes, m_ConfirmedChanges};
    if (const auto it = m_Downloads.find(request); it != m_Downloads.end())
    {
        snapshot = it->second;
        m_Downloads.erase(it);
    }
    if (!m_FirstDownloadApplied)
    {
        return true; // the record in memory was never the player's
    }
    return snapshot.changes == m_Changes && snapshot.confirmed == snapshot.changes;
}

void DataControllerCore::HandleOnDownloadData(const Bytes& bytes)
{
    const std::string filename = SystemStringsExtension::FileName(saveFile);
    if (!DownloadIsCurrent(GooglePlaySaveDataInstance().CompletingRequest()))
    {
        Engine::Log::Info("Kept the record in memory: it has changes newer than the downloaded {}", filename);
        SetReady(true);
        return;
    }
    const DecodeResult result = Decode(bytes);
    if (result == DecodeResult::BadUtf8 || result == DecodeResult::BadJson)
    {
        KeepUnreadable(bytes);
        ApplyUnreadable(result);
    }
    if (m_SaveHeld)
    {
        Engine::Log::Info("Dropped the held save of {}: the downloaded record replaced it", filename);
        m_SaveHeld = false;
    }
    m_FirstDownloadApplied = true;
    SetReady(true);
    if (bytes.empty() && result == DecodeResult::Fresh)
    {
        // A saved game that was just created: store the new player's starting record at
        // once, so the account holds it from the first run on.
        Save();
    }
}

DataControllerCore::DecodeResult DataControllerCore::Decode(const Bytes& bytes)
{
    if (!Utf8::IsValid(bytes))
    {
        return DecodeResult::BadUtf8;
    }
    const DecodeResult result = DecodeRecord(Utf8::ToString(bytes));
    if (result == DecodeResult::Fresh)
    {
        FreshRecord();
    }
    return result;
}

void DataControllerCore::ApplyUnreadable(DecodeResult result)
{
    Engine::Log::Warning(result == DecodeResult::BadUtf8 ? "Save data was corrupted"
                                                         : "Unable to deserialize data");
    FreshRecord();
}

bool DataControllerCore::SetJsonData(std::string_view text)
{
    const DecodeResult result = DecodeRecord(text);
    if (result == DecodeResult::Fresh)
    {
        FreshRecord();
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
    const std::string text = JsonData();
    return Bytes(text.begin(), text.end());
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
        ApplyUnreadable(DecodeResult::BadUtf8);
        return false;
    }
    return SetJsonData(*text);
}

void DataControllerCore::KeepUnreadable(const Bytes& bytes)
{
    const std::filesystem::path folder = Engine::Paths::DataFolder();
    if (!Engine::Paths::EnsurePrivateFolder(folder))
    {
        Engine::Log::Error("Could not keep the unreadable saved game: no data folder");
        return;
    }
    const DateTime now = LocalTime::Now();
    const auto local = date::floor<std::chrono::milliseconds>(now + LocalTime::OffsetAt(now));
    const std::string stamp = date::format("%Y%m%d-%H%M%S", local);
    const std::string base = SystemStringsExtension::FileName(saveFile) + ".unreadable-" + stamp;
    std::filesystem::path path = folder / (base + ".bak");
    for (int copy = 2; std::filesystem::exists(path); ++copy)
    {
        path = folder / (base + "-" + std::to_string(copy) + ".bak");
    }
    if (!FileManager::WriteFile(path, bytes))
    {
        Engine::Log::Error("Could not keep the unreadable saved game in {}", path.string());
        return;
    }
    Engine::Log::Warning("Kept the unreadable saved game in {}", path.string());
}

} // namespace Varnel::Data
