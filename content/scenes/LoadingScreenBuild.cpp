/*
 * Builds the loading panel, hides it, and leaves a small watcher on the canvas to open it. The
 * watcher polls the game root for a pending load, shows the panel and animates the label until the
 * first progress event, after which it stops writing to the label that LoadingBar also holds.
 */
#include "content/scenes/LoadingScreenBuild.h"

#include <string>

#include "content/ContentLibrary.h"
#include "content/UiPalette.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/LoadingBar.h"
#include "game/ui/CharacterMessage.h"

namespace Varnel::Content
{

namespace
{
using glm::vec2;
const vec2 Centre{0.5f, 0.5f};

// Opens the panel as soon as a load is asked for. Until the bar hears its first progress
// the percentage line reads "LOADING" with moving dots, so the screen never looks stuck.
class LoadingScreen : public Engine::Component
{
public:
    Engine::GameObject* panel = nullptr;
    Engine::Text* label = nullptr;

    void Update() override
    {
        GameManager* root = GameManager::Instance();
        if (!panel || !root || !root->SceneLoadPending())
        {
            return;
        }
        // The panel's own active flag serves as the "already opened" mark, so the reset and the
        // subscription below run once per opening and not every frame.
        if (!panel->ActiveSelf())
        {
            panel->SetActive(true);
            m_Waited = 0.0f;
            // No real dot count is -1, so the first pass always writes the text, even with zero
            // dots.
            m_Dots = -1;
            // The progress value is ignored; the first call alone is enough to stop the dots.
            root->OnSceneLoading.Add([this](float) { m_Progressing = true; }, this);
        }
        // Unscaled time keeps the dots moving while the game clock is stopped.
        m_Waited += Engine::Time::UnscaledDeltaTime();
        // One more dot every 0.4 seconds, starting over after three: 0.9 s gives 2 dots, and 1.7 s
        // gives 4 % 4 = 0.
        const int dots = static_cast<int>(m_Waited / 0.4f) % 4;
        if (!m_Progressing && label && dots != m_Dots)
        {
            m_Dots = dots;
            label->SetText("LOADING" + std::string(static_cast<std::size_t>(dots), '.'));
        }
    }
    void OnDestroy() override
    {
        if (GameManager* root = GameManager::Instance())
        {
            root->OnSceneLoading.RemoveOwner(this);
        }
    }

private:
    float m_Waited = 0.0f;
    int m_Dots = -1;
    bool m_Progressing = false;
};
} // namespace

void BuildLoadingScreen()
{
    Engine::GameObject* canvas = Ui::Canvas("Loading Canvas", 100);
    const UiPalette::Loading& colours = UiPalette::Get().loading;
    Engine::GameObject* panel = Ui::Panel(*canvas, "Loading Panel", colours.backdrop);
    Engine::Image* icon = Ui::Box(*panel, "Tip Icon", Centre, {120, 120}, {0, 250}, colours.tipIcon);
    Engine::Text* title = Ui::Label(*panel, "Tip Title", Centre, {600, 70}, {0, 130}, "", 48.0f);
    Engine::Text* message = Ui::Label(*panel, "Tip Message", Centre, {600, 140}, {0, 20}, "", 32.0f);
    auto& speech = panel->AddConfigured<Characters::CharacterMessage>([&](Characters::CharacterMessage& box)
                                                                      { box.characterMessage = message; });
    Ui::Box(*panel, "Loading Track", Centre, {520, 22}, {0, -200}, colours.track)->cornerRadius = 11.0f;
    // Same rectangle as the track and made after it, so the fill lies exactly over the track. It
    // starts empty.
    Engine::Image* meter = Ui::Box(*panel, "Loading Meter", Centre, {520, 22}, {0, -200}, colours.meter);
    meter->cornerRadius = 11.0f;
    meter->fillAmount = 0.0f;
    Engine::Text* label = Ui::Label(*panel, "Loading Label", Centre, {400, 50}, {0, -260}, "LOADING", 30.0f);
    panel->AddConfigured<LoadingBar>(
        [&](LoadingBar& bar)
        {
            bar.meter = meter;
            bar.label = label;
            bar.icon = icon;
            bar.title = title;
            bar.characterMessage = &speech;
            // Tips are read while the screen is being built, so the content library has to hold
            // them before this call.
            bar.playingTips = ContentLibrary::Instance().Tips();
        });
    panel->SetActive(false);
    // The watcher sits on the canvas because the panel starts inactive and could not open itself.
    canvas->AddConfigured<LoadingScreen>(
        [&](LoadingScreen& screen)
        {
            screen.panel = panel;
            screen.label = label;
        });
}

} // namespace Varnel::Content
