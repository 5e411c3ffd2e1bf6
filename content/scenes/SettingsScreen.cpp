/*
 * Lays out the settings screen in code and hands its controls to the components that work them.
 * Build makes the full-screen panel first, because the rows, labels and key buttons are placed by
 * their distance below its top edge. Six numbered rows follow (four sliders, a switch and the
 * performance level), then the flight keys, which get their own KeyBindingsPanel on the same
 * object. SettingsPanel is added last, when the controls it points to exist. The row numbers, the
 * pitch and KeysTop share one vertical layout, so a change to one of them affects the others.
 */
#include "content/scenes/SettingsScreen.h"

#include <array>
#include <string>

#include "content/UiPalette.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/settings/KeyBindingsPanel.h"
#include "game/settings/SettingsPanel.h"

namespace Varnel::Content
{

namespace
{

using Engine::Color;
using Engine::GameObject;
using glm::vec2;

// Anchors are fractions of the parent, with y running from 0 at the bottom to 1 at the top.
// Positions given with Top are therefore negative to go down.
const vec2 Top{0.5f, 1.0f};
const vec2 Left{0.0f, 0.5f};
const vec2 Centre{0.5f, 0.5f};
constexpr float RowWidth = 560.0f;
constexpr float RowHeight = 56.0f;
constexpr float RowPitch = 112.0f;
// The 6 counts the rows numbered 0 to 5, which gives -230 - 6 * 112 = -902. A row numbered 6 would
// put its label at exactly this height, so adding a row in Build means raising this count too.
constexpr float KeysTop = -230.0f - 6.0f * RowPitch; // under the last row
constexpr float KeyPitch = 64.0f;

// Bold, in the screen's label colour.
Engine::Text* Write(GameObject& parent, const std::string& name, vec2 anchor, vec2 size, vec2 position,
                    const std::string& text, float fontSize,
                    Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter)
{
    Engine::Text* label = Ui::Label(parent, name, anchor, size, position, text, fontSize);
    label->bold = true;
    label->alignment = alignment;
    label->color = UiPalette::Get().settings.label;
    return label;
}

// A label above its control, rows counted down from the top of the panel.
GameObject& Row(GameObject& panel, const std::string& title, int row)
{
    // Row 0 has its label at -230 and its control at -286; row 5 has them at -790 and -846. Two
    // controls given the same number would lie on top of each other.
    const float y = -230.0f - row * RowPitch;
    Write(panel, title + " Label", Top, {RowWidth, 40.0f}, {0.0f, y}, title, 30.0f,
          Engine::TextAlignment::MiddleLeft);
    // The returned element is bare: the caller adds the track, switch or arrows to it.
    return *Ui::Element(panel, title, Top, {RowWidth, RowHeight}, {0.0f, y - 56.0f});
}

Engine::Slider* AddSlider(GameObject& panel, const std::string& title, int row)
{
    const UiPalette::Settings& colours = UiPalette::Get().settings;
    GameObject& object = Row(panel, title, row);
    Ui::Fill(object, colours.track, 12.0f);
    // The slider moves the fill's right anchor and the handle's anchors to the value.
    Engine::Image* fill = Ui::Box(object, "Fill", Left, {0.0f, 24.0f}, {0.0f, 0.0f}, colours.accent);
    fill->cornerRadius = 12.0f;
    Engine::Image* handle = Ui::Box(object, "Handle", Left, {44.0f, 44.0f}, {0.0f, 0.0f}, Color::White());
    handle->cornerRadius = 22.0f;
    // With the pivot in its middle and no offset, the handle is centred on the value's point of
    // the track, so at either end half of it reaches past the track.
    handle->GetRectTransform()->pivot = Centre;
    return &object.AddConfigured<Engine::Slider>(
        [&](Engine::Slider& slider)
        {
            slider.fillRect = fill->GetRectTransform();
            slider.handleRect = handle->GetRectTransform();
        });
}

// The Toggle sits on the 96 wide switch and not on the 560 wide row, so the empty part of the row
// does not belong to it.
Engine::Toggle* AddToggle(GameObject& panel, const std::string& title, int row)
{
    const UiPalette::Settings& colours = UiPalette::Get().settings;
    GameObject& line = Row(panel, title, row);
    GameObject& box = *Ui::Element(line, "Switch", Left, {96.0f, RowHeight});
    Ui::Fill(box, colours.track, 28.0f);
    // The mark is 16 smaller than the switch both ways, which leaves a rim of 8 all round. Its
    // radius of 20 is half its height, so its ends are round like those of the track.
    Engine::Image* check = Ui::Box(box, "On", Centre, {80.0f, 40.0f}, {0.0f, 0.0f}, colours.accent);
    check->cornerRadius = 20.0f;
    return &box.AddConfigured<Engine::Toggle>(
        [&](Engine::Toggle& toggle)
        {
            toggle.graphic = check;
            toggle.isOn = true;
        });
}

// anchorX is a fraction of the row's width: 0.08 of 560 is 44.8 from the left edge, and 0.92 is
// the same distance from the right.
Engine::Button* AddArrow(GameObject& line, const std::string& name, const std::string& glyph, float anchorX)
{
    GameObject& object = *Ui::Element(line, name, {anchorX, 0.5f}, {88.0f, RowHeight});
    Ui::Fill(object, UiPalette::Get().settings.accent, 14.0f);
    Write(object, "Label", Centre, {88.0f, RowHeight}, {0.0f, 0.0f}, glyph, 36.0f);
    return &object.AddComponent<Engine::Button>();
}

// A "press a key" row per flight action, two to a line.
void AddKeyRows(GameObject& panel)
{
    const UiPalette::Settings& colours = UiPalette::Get().settings;
    Write(panel, "FLIGHT KEYS Label", Top, {RowWidth, 40.0f}, {0.0f, KeysTop}, "FLIGHT KEYS", 30.0f,
          Engine::TextAlignment::MiddleLeft);
    // Both arrays are indexed by the action's number, so rows[i] and keyTexts[i] belong to the
    // same key. The loop must keep them in step.
    std::array<Engine::Button*, KeyBindingsPanel::RowCount> rows{};
    std::array<Engine::Text*, KeyBindingsPanel::RowCount> keyTexts{};
    constexpr float Width = 272.0f;
    for (std::size_t i = 0; i < KeyBindingsPanel::RowCount; ++i)
    {
        const auto action = static_cast<Engine::KeyBindings::Action>(i);
        // Even actions go left and odd ones right, at -144 and 144. With a width of 272 they span
        // -280 to -8 and 8 to 280, filling the 560 of a row with a gap of 16.
        const float x = (i % 2 == 0 ? -0.5f : 0.5f) * (Width + 16.0f);
        // Integer division puts two actions on a line: 0 and 1 at -958, 2 and 3 at -1022.
        const float y = KeysTop - 56.0f - static_cast<float>(i / 2) * KeyPitch;
        const std::string title = Engine::KeyBindings::ActionLabel(action);
        GameObject& row = *Ui::Element(panel, "Key " + title, Top, {Width, RowHeight}, {x, y});
        Ui::Fill(row, colours.track, 14.0f);
        Write(row, "Action", Left, {150.0f, RowHeight}, {14.0f, 0.0f}, title, 22.0f,
              Engine::TextAlignment::MiddleLeft);
        keyTexts[i] = Write(row, "Key", {1.0f, 0.5f}, {110.0f, RowHeight}, {-12.0f, 0.0f}, "", 24.0f,
                            Engine::TextAlignment::MiddleRight);
        rows[i] = &row.AddComponent<Engine::Button>();
    }
    // The message takes the fourth line, at -1150, which leaves room for three lines of keys, or
    // six actions. More actions need the 3 raised.
    Engine::Text* message = Write(panel, "Key Message", Top, {RowWidth + 60.0f, 40.0f},
                                  {0.0f, KeysTop - 56.0f - 3.0f * KeyPitch}, "", 22.0f);
    panel.AddConfigured<KeyBindingsPanel>(
        [&](KeyBindingsPanel& keys)
        {
            keys.rows = rows;
            keys.keyTexts = keyTexts;
            keys.message = message;
        });
}

} // namespace

SettingsScreen::Built SettingsScreen::Build(GameObject& canvasObject, SettingsManager* settingsManager)
{
    // The backdrop also stops taps from reaching what lies below.
    GameObject* root = Ui::Panel(canvasObject, "Settings Panel", UiPalette::Get().settings.backdrop);
    Write(*root, "Title", Top, {RowWidth, 80.0f}, {0.0f, -140.0f}, "SETTINGS", 54.0f);

    Engine::Slider* master = AddSlider(*root, "MASTER VOLUME", 0);
    Engine::Slider* music = AddSlider(*root, "MUSIC VOLUME", 1);
    Engine::Slider* sfx = AddSlider(*root, "EFFECTS VOLUME", 2);
    Engine::Slider* sensitivity = AddSlider(*root, "CONTROL SENSITIVITY", 3);
    Engine::Toggle* notifications = AddToggle(*root, "NOTIFICATIONS", 4);

    GameObject& performance = Row(*root, "PERFORMANCE", 5);
    Engine::Button* previous = AddArrow(performance, "Previous", "<", 0.08f);
    Engine::Button* next = AddArrow(performance, "Next", ">", 0.92f);
    Engine::Text* level =
        Write(performance, "Level", Centre, {300.0f, RowHeight}, {0.0f, 0.0f}, "MEDIUM", 34.0f);

    AddKeyRows(*root);

    SettingsPanel& panel = root->AddConfigured<SettingsPanel>(
        [&](SettingsPanel& p)
        {
            // The manager is stored as given, with no check for null here.
            p.settingsManager = settingsManager;
            p.masterSettings = master;
            p.musicSettings = music;
            p.sfxSettings = sfx;
            p.sensitivitySettings = sensitivity;
            p.notificationSettings = notifications;
            p.previousPerformanceSetting = previous;
            p.nextPerformanceSetting = next;
            p.currentPerformanceSetting = level;
        });
    // Both pointers lead to the same object, since the SettingsPanel is a component of root.
    return Built{root, &panel};
}

} // namespace Varnel::Content
