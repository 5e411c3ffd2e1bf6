/*
 * Holds one pending question as a stored callback: Ask finds the scene's dialog, Show stores the
 * callback and opens the panel, and Close hides the panel and gives the answer. Every question is
 * answered through its callback, with false when it cannot be asked.
 */
#include "game/ui/StoreConfirmationDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/AnimatedUIObject.h"

namespace Varnel
{

void StoreConfirmationDialog::Ask(const std::string& title, const std::string& priceText, Answer answer)
{
    if (!m_Instance)
    {
        answer(false);
        return;
    }
    m_Instance->Show(title, priceText, std::move(answer));
}

void StoreConfirmationDialog::Awake()
{
    if (!m_Instance)
    {
        m_Instance = this;
    }
}

void StoreConfirmationDialog::OnDestroy()
{
    if (m_Answer)
    {
        Close(false);
    }
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void StoreConfirmationDialog::Show(const std::string& title, const std::string& priceText, Answer answer)
{
    // A stored callback means a question is still open. The newcomer is refused at once and the
    // first question stays on screen untouched.
    if (m_Answer)
    {
        answer(false); // one purchase at a time
        return;
    }
    m_Answer = std::move(answer);
    if (message)
    {
        message->SetText("Buy " + title + "\nfor " + priceText + "?");
    }
    AnimatedUIObject::SetShown(panel, true);
}

void StoreConfirmationDialog::Close(bool confirmed)
{
    // The callback is taken out before it runs, so it may ask a new question without being refused
    // as a second one. The explicit null is needed because a moved-from std::function is not
    // guaranteed to be empty.
    Answer answer = std::move(m_Answer);
    m_Answer = nullptr;
    if (!GetGameObject().IsDestroyed())
    {
        AnimatedUIObject::SetShown(panel, false);
    }
    if (answer)
    {
        answer(confirmed);
    }
}

} // namespace Varnel
