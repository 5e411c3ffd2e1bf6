/*
 * Builds the settings panel in code under a given canvas object. Element makes the positioned
 * objects, Fill and Write give them an image or a text, and Row puts a label above a control area;
 * AddSlider, AddToggle and AddArrow combine these into controls. Build creates the controls first
 * and adds the SettingsPanel last, because its configuring callback needs the finished pointers.
 */
#include "content/SettingsScreen.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/settings/SettingsPanel.h"

namespace Varnel::Content
{

namespace
{

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;

const Color Backdrop{0.04f, 0.07f, 0.12f, 0.94f};
const Color Track{0.18f, 0.24f, 0.33f, 1.0f};
const Color Accent{0.16f, 0.72f, 0.95f, 1.0f};
const Color Label{0.86f, 0.92f, 1.0f, 1.0f};

// Title, row labels and control areas share this width and a centred anchor, which keeps their
// edges in line.
constexpr float RowWidth = 560.0f;
constexpr float RowHeight = 56.0f;

// Attaches the RectTransform at once; AddSlider depends on that when it fetches the component
// later.
GameObject& Element(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                    glm::vec2 position = {0.0f, 0.0f})
{
    GameObject* object = GameObject::Create(name, &parent);
    object->AddComponent<RectTransform>().Place(anchor, size, position);
    return *object;
}

Engine::Image& Fill(GameObject& object, const Color& color, float cornerRadius = 0.0f)
{
    auto& image = object.AddComponent<Engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Engine::Text& Write(GameObject& object, const std::string& text, float size, bool bold,
                    Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter)
{
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.bold = bold;
    label.alignment = alignment;
    label.color = Label;
    return label;
}

// A label above its control, rows counted down from the top of the panel.
GameObject& Row(GameObject& panel, const std::string& title, int row)
{
    // Rows are 130 apart and a control lies 56 below its label: row 0 has them at -250 and -306,
    // row 5 at -900 and -956.
    const float y = -250.0f - row * 130.0f;
    GameObject& label = Element(panel, title + " Label", {0.5f, 1.0f}, {RowWidth, 40.0f}, {0.0f, y});
    Write(label, title, 30.0f, true, Engine::TextAlignment::MiddleLeft);
    return Element(panel, title, {0.5f, 1.0f}, {RowWidth, RowHeight}, {0.0f, y - 56.0f});
}

Engine::Slider* AddSlider(GameObject& panel, const std::string& title, int row)
{
    GameObject& object = Row(panel, title, row);
    Fill(object, Track, 12.0f);
    // The slider moves the fill's right anchor and the handle's anchors to the value.
    GameObject& fill = Element(object, "Fill", {0.0f, 0.5f}, {0.0f, 24.0f});
    // Fill and handle take no taps, which leaves them to the row object that carries the slider.
    // The fill has no width of its own: at half value its right anchor makes it 280 of the 560
    // wide. Radius 12 is half its height of 24, so its ends are fully round.
    Fill(fill, Accent, 12.0f).raycastTarget = false;
    GameObject& handle = Element(object, "Handle", {0.0f, 0.5f}, {44.0f, 44.0f});
    // Makes the handle's middle, not an edge, mark the value; at half value it spans 258 to 302.
    handle.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    Fill(handle, Color::White(), 22.0f).raycastTarget = false;
    // The callback captures locals by reference, so it has to run before this function returns.
    return &object.AddConfigured<Engine::Slider>(
        [&](Engine::Slider& slider)
        {
            slider.fillRect = fill.GetComponent<RectTransform>();
            slider.handleRect = handle.GetComponent<RectTransform>();
        });
}

Engine::Toggle* AddToggle(GameObject& panel, const std::string& title, int row)
{
    GameObject& line = Row(panel, title, row);
    GameObject& box = Element(line, "Switch", {0.0f, 0.5f}, {96.0f, RowHeight});
    Fill(box, Track, 28.0f);
    // Centred, 80 by 40 inside 96 by 56 leaves a margin of 8 on each side.
    GameObject& check = Element(box, "On", {0.5f, 0.5f}, {80.0f, 40.0f});
    Fill(check, Accent, 20.0f).raycastTarget = false;
    return &box.AddConfigured<Engine::Toggle>(
        [&](Engine::Toggle& toggle)
        {
            toggle.graphic = check.GetComponent<Engine::Image>();
            toggle.isOn = true;
        });
}

// `anchorX` is a share of the row's width: 0.08 of 560 puts the anchor at 44.8 and 0.92 at 515.2,
// equally far from either end.
Engine::Button* AddArrow(GameObject& line, const std::string& name, const std::string& glyph, float anchorX)
{
    GameObject& object = Element(line, name, {anchorX, 0.5f}, {88.0f, RowHeight});
    Fill(object, Accent, 14.0f);
    GameObject& text = Element(object, "Label", {0.5f, 0.5f}, {88.0f, RowHeight});
    Write(text, glyph, 36.0f, true);
    return &object.AddComponent<Engine::Button>();
}

} // namespace

SettingsScreen::Built SettingsScreen::Build(GameObject& canvasObject, SettingsManager* settingsManager)
{
    GameObject* root = GameObject::Create("Settings Panel", &canvasObject);
    root->AddComponent<RectTransform>().Stretch();
    Fill(*root, Backdrop); // also stops taps from reaching what lies below
    GameObject& title = Element(*root, "Title", {0.5f, 1.0f}, {RowWidth, 80.0f}, {0.0f, -140.0f});
    Write(title, "SETTINGS", 54.0f, true);

    // Row numbers are set by hand; two controls with the same number would lie on top of each
    // other.
    Engine::Slider* master = AddSlider(*root, "MASTER VOLUME", 0);
    Engine::Slider* music = AddSlider(*root, "MUSIC VOLUME", 1);
    Engine::Slider* sfx = AddSlider(*root, "EFFECTS VOLUME", 2);
    Engine::Slider* sensitivity = AddSlider(*root, "CONTROL SENSITIVITY", 3);
    Engine::Toggle* notifications = AddToggle(*root, "NOTIFICATIONS", 4);

    GameObject& performance = Row(*root, "PERFORMANCE", 5);
    Engine::Button* previous = AddArrow(performance, "Previous", "<", 0.08f);
    Engine::Button* next = AddArrow(performance, "Next", ">", 0.92f);
    GameObject& levelText = Element(performance, "Level", {0.5f, 0.5f}, {300.0f, RowHeight});
    // "MEDIUM" is only the text at creation; the panel receives this object as
    // currentPerformanceSetting.
    Engine::Text* level = &Write(levelText, "MEDIUM", 34.0f, true);

    SettingsPanel& panel = root->AddConfigured<SettingsPanel>(
        [&](SettingsPanel& p)
        {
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
    return Built{root, &panel};
}

} // namespace Varnel::Content
