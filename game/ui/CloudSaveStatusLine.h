#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "game/data/CloudSaveStatus.h"

namespace Engine
{
class Text;
}

namespace Varnel
{

// A small line at the foot of a screen about the cloud save: that it cannot be reached
// (progress is kept on this device meanwhile), that it could not be read, that this
// device's copy was put back, and that the cloud took the progress again. Nothing shows
// while all is well. The label sits on a child object, so hiding it stops nothing here.
class CloudSaveStatusLine : public Engine::Component
{
public:
    Engine::Text* label = nullptr;
    float noticeSeconds = 6.0f; // real seconds a one-off notice stays up

    // Awake: follows the status and shows the current one at once.
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnStatusChanged(const Data::CloudSaveStatus::Report& report);

    static constexpr const char* SavedAgainMessage = "PROGRESS SAVED TO THE CLOUD";

private:
    void Show(const char* message, bool forAWhile);
    Engine::Sequence HideLater(std::uint64_t shown);

    Engine::EventToken m_Token = 0;
    std::uint64_t m_Shown = 0;
    bool m_ShowingUnreachable = false;
};

} // namespace Varnel
