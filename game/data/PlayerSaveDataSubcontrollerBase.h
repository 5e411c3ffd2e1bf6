#pragma once

#include <memory>

#include "game/data/PlayerSaveDataController.h"

namespace Varnel::Data
{

// A per-area view of the live progress record. It keeps no state of its own and always
// reads through to the record the save controller holds now, so a record replaced by a
// load is seen at once.
template <typename T> class PlayerSaveDataSubcontrollerBase
{
public:
    virtual ~PlayerSaveDataSubcontrollerBase() = default;

    static T& Instance()
    {
        if (!m_Instance)
        {
            m_Instance.reset(new T());
        }
        return *m_Instance;
    }

    PlayerSaveData& SaveData() { return PlayerSaveDataController::Instance().SaveData(); }
    const PlayerSaveData& SaveData() const { return PlayerSaveDataController::Instance().SaveData(); }

    virtual void Save() { PlayerSaveDataController::Instance().Save(); }
    virtual void Load() { PlayerSaveDataController::Instance().Load(); }
    virtual void Reset() = 0;

protected:
    PlayerSaveDataSubcontrollerBase() = default;

private:
    inline static std::unique_ptr<T> m_Instance;
};

} // namespace Varnel::Data
