#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Varnel
{

// The in-game dialog in which the player confirms or cancels a store purchase. The scene's
// dialog answers the store; a scene without one, or one removed while asking, cancels.
class StoreConfirmationDialog : public Engine::Component
{
public:
    using Answer = std::function<void(bool confirmed)>;

    static StoreConfirmationDialog* Instance() { return m_Instance; }
    // Asks the current scene's dialog, or cancels at once when there is none.
    static void Ask(const std::string& title, const std::string& priceText, Answer answer);

    // Authored: the panel shown while asking (a child, so this stays awake) and its text.
    Engine::GameObject* panel = nullptr;
    Engine::Text* message = nullptr;

    bool Asking() const { return static_cast<bool>(m_Answer); }
    // BUY and CANCEL.
    void Confirm() { Close(true); }
    void Cancel() { Close(false); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const std::string& title, const std::string& priceText, Answer answer);
    void Close(bool confirmed);

    Answer m_Answer;
    inline static StoreConfirmationDialog* m_Instance = nullptr;
};

} // namespace Varnel
