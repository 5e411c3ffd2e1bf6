#pragma once

#include <memory>

#include "game/data/DataControllerCore.h"
#include "game/data/SaveJson.h"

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
    DataControllerBase() { SaveData(); }

    std::string EncodeRecord() override { return SaveJson::Write(SaveData()); }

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

private:
    inline static std::unique_ptr<TController> m_Instance;
    std::unique_ptr<TModel> m_SaveData;
};

} // namespace Varnel::Data
