/*
 * Ties the saving steps of DataControllerCore to one concrete record type. The core works with
 * JSON text and calls the overrides here, which convert it through SaveJson and leave merging to
 * SaveMerge. Decoding or resetting replaces the whole record object, so a reference from
 * SaveData() must not be kept across a load, merge or reset.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/data/DataControllerCore.h"
#include "game/data/SaveJson.h"
#include "game/data/SaveMerge.h"

namespace Varnel::Data
{

// A data controller owning one record of type TModel, created on first request of
// Instance (main thread, no locking). TModel's default constructor gives a fresh record.
template <typename TController, typename TModel> class DataControllerBase : public DataControllerCore
{
public:
    static TController& Instance()
    {
        if (!m_Instance)
        {
            m_Instance.reset(new TController());
        }
        return *m_Instance;
    }

    // Ends the single instance; the next request makes a new one. For tests and shutdown.
    static void DestroyInstance() { m_Instance.reset(); }

    TModel& SaveData()
    {
        if (!m_SaveData)
        {
            m_SaveData = std::make_unique<TModel>();
        }
        return *m_SaveData;
    }

protected:
    // The fresh text is noted here and not in the core's constructor, because it needs
    // EncodeRecord, whose override does not take effect until this class is being constructed.
    DataControllerBase()
    {
        SaveData();
        NoteFreshRecord();
    }

    std::string EncodeRecord() override { return SaveJson::Write(SaveData()); }

    // Reads into a local record, so a failed read leaves the current one untouched. Fresh leaves
    // it untouched too: the caller must then put in the fresh record.
    DecodeResult DecodeRecord(std::string_view text) override
    {
        TModel record;
        switch (SaveJson::Read(text, record))
        {
        case SaveJson::ReadResult::Record:
            m_SaveData = std::make_unique<TModel>(std::move(record));
            return DecodeResult::Record;
        case SaveJson::ReadResult::Empty:
            return DecodeResult::Fresh;
        case SaveJson::ReadResult::Failed:
            break;
        }
        return DecodeResult::BadJson;
    }

    void FreshRecord() override { m_SaveData = std::make_unique<TModel>(); }

    bool IsReadable(std::string_view text) override
    {
        TModel record;
        return SaveJson::Read(text, record) != SaveJson::ReadResult::Failed;
    }

    std::optional<std::string> MergeTexts(const std::string* base, const std::string& mine,
                                          const std::string& theirs) override
    {
        std::optional<TModel> from;
        // A null base means that no common version is known and is passed on as null. A base that
        // is given but cannot be read stops the merge.
        if (base && !(from = Read(*base)))
        {
            return std::nullopt;
        }
        const std::optional<TModel> left = Read(mine);
        const std::optional<TModel> right = Read(theirs);
        if (!left || !right)
        {
            return std::nullopt;
        }
        return SaveJson::Write(SaveMerge::Merge(from ? &*from : nullptr, *left, *right));
    }

    bool HoldsGains(const std::string& theirs, const std::string& base, const std::string& mine) override
    {
        const std::optional<TModel> held = Read(theirs);
        const std::optional<TModel> from = Read(base);
        const std::optional<TModel> gained = Read(mine);
        // One unreadable text is enough for false, and the callers then keep counting changes from
        // the older base.
        return held && from && gained && SaveMerge::HoldsGains(*held, *from, *gained);
    }

private:
    // A text that reads as no record (empty, JSON null) gives a fresh one.
    static std::optional<TModel> Read(std::string_view text)
    {
        TModel record;
        if (SaveJson::Read(text, record) == SaveJson::ReadResult::Failed)
        {
            return std::nullopt;
        }
        return record;
    }

    inline static std::unique_ptr<TController> m_Instance;
    std::unique_ptr<TModel> m_SaveData;
};

} // namespace Varnel::Data
