/*
 * Builds the profile, achievements and leaderboards screens, plus the profile button and the
 * rating card that sit on another canvas. Each screen starts with the shared base, which sets up
 * the scene root, services, backdrop and back arrow, then adds its own labels and meters, and ends
 * with the loading screen. Widgets are created empty and handed to a display component, which gets
 * the profile manager where it needs one. Buttons are connected last, since their handlers call
 * into the component that was just configured. The manager may be null, and the screens are still
 * built then.
 */
#include "content/scenes/ProfileScenes.h"

#include <string>
#include <vector>

#include "content/ProfileContent.h"
#include "content/UiPalette.h"
#include "content/scenes/LoadingScreenBuild.h"
#include "content/scenes/SceneRoot.h"
#include "content/scenes/ShopBuild.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalList.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/economy/MoneyManager.h"
#include "game/levels/LoadScene.h"
#include "game/player/InputController.h"
#include "game/profile/AchievementDisplay.h"
#include "game/profile/AchievementList.h"
#include "game/profile/LeaderboardsDisplay.h"
#include "game/profile/PlayerProfileDisplay.h"
#include "game/profile/PlayerProfileManager.h"
#include "game/profile/RateUsNotification.h"
#include "game/profile/RateUsNotificationUI.h"
#include "game/profile/ShowAchievements.h"
#include "game/profile/ShowAchievementsButton.h"
#include "game/ui/BackButton.h"
#include "game/ui/UIManager.h"

namespace Varnel::Content
{

namespace
{
using glm::vec2;
const vec2 Centre{0.5f, 0.5f};
const vec2 Top{0.5f, 1.0f};
const vec2 Left{0.0f, 0.5f};
const vec2 Right{1.0f, 0.5f};
const Engine::Color Backdrop{0.03f, 0.06f, 0.12f, 1.0f};
const Engine::Color CardColour{0.06f, 0.10f, 0.18f, 0.92f};
const Engine::Color Track{1.0f, 1.0f, 1.0f, 0.12f};
const Engine::Color Muted{0.72f, 0.78f, 0.88f};
const Engine::Color Gold{1.0f, 0.84f, 0.2f};
const Engine::Color Done{0.45f, 0.95f, 0.55f};
const Engine::Color OwnRow{0.12f, 0.30f, 0.55f, 0.95f};

// Ui::Label takes no alignment, so it is set on the finished label; use this helper wherever text
// should start or end at an edge of its box.
Engine::Text* Aligned(Engine::GameObject& parent, const std::string& name, vec2 anchor, vec2 size,
                      vec2 position, const std::string& text, float fontSize, Engine::TextAlignment alignment)
{
    Engine::Text* label = Ui::Label(parent, name, anchor, size, position, text, fontSize);
    label->alignment = alignment;
    return label;
}

// A rounded card that takes taps, for rows and panels.
Engine::GameObject* Card(Engine::GameObject& parent, const std::string& name, vec2 anchor, vec2 size,
                         vec2 position)
{
    Engine::GameObject* card = Ui::Element(parent, name, anchor, size, position);
    Ui::Fill(*card, CardColour, 14.0f);
    return card;
}

// A track with its fill on top; the fill is what a display sets.
Engine::Image* Meter(Engine::GameObject& parent, const std::string& name, vec2 anchor, vec2 size,
                     vec2 position, Engine::Color color)
{
    // Track and fill share one rectangle and are siblings, so the track has to be built first to
    // lie underneath. A radius of half the height gives round ends: 11 for the 22 high rank meter.
    // The fill starts at zero, so the meter looks empty until a display sets it.
    Engine::Image* track = Ui::Box(parent, name + " Track", anchor, size, position, Track);
    track->cornerRadius = size.y * 0.5f;
    Engine::Image* fill = Ui::Box(parent, name, anchor, size, position, color);
    fill->cornerRadius = size.y * 0.5f;
    fill->fillAmount = 0.0f;
    return fill;
}

// What every profile screen has: the root, a plain backdrop, the money manager (rewards
// are paid through it), the balances, a title and a back arrow to `back`.
Engine::GameObject& ScreenBase(const char* canvasName, const std::string& title, SceneNames back)
{
    // The scene root comes first because it sets the interface player that SceneInterfacePlayer()
    // returns to the UIManager below. Asked earlier, it would return the player of the previous
    // scene or null.
    BuildSceneRoot();
    // The pause is set through a static call, not on an object of this scene, so it is cleared
    // here whatever the last scene left behind.
    GameManager::SetGamePaused(false);
    Engine::GameObject* services = Engine::GameObject::Create("Profile Services");
    services->AddConfigured<MoneyManager>([](MoneyManager& money) { ConfigureMoneyManager(money); });
    services->AddComponent<InputController>();
    Engine::GameObject* canvas = Ui::Canvas(canvasName, 0);
    // Later elements are drawn over earlier ones, so the full-screen backdrop must be the first
    // thing on the canvas.
    Ui::Panel(*canvas, std::string(canvasName) + " Backdrop", Backdrop);
    UIManager& ui =
        canvas->AddConfigured<UIManager>([](UIManager& u) { u.uIClipPlayer = SceneInterfacePlayer(); });
    // An empty title makes no label; the achievements screen uses that, because its title changes
    // with the family shown. Of the fixed titles, "PROFILE" has 7 characters and gets size 64,
    // while "LEADERBOARDS" has 12 and gets 52.
    if (!title.empty())
    {
        // A long title is set smaller, so it keeps clear of the back arrow in the corner.
        const float size = title.size() > 8 ? 52.0f : 64.0f;
        Ui::Label(*canvas, "Screen Title", Top, {600, 90}, {0, -156}, title, size);
    }
    BuildBalanceBar(*canvas);
    Engine::Button* backArrow = Ui::BackArrow(*canvas, "Profile Back");
    backArrow->GetGameObject().AddComponent<BackButton>();
    LoadSceneOnClick(*backArrow, back);
    BuildBuyCurrencyPanels(*canvas, ui, false);
    BuildStoreDialog(*canvas);
    return *canvas;
}

Engine::Button* Arrow(Engine::GameObject& parent, const std::string& name, vec2 position, const char* sprite)
{
    Engine::Button* arrow = Ui::MakeButton(parent, name, Top, {90, 90}, position, "");
    Engine::Image* icon =
        Ui::Box(arrow->GetGameObject(), name + " Icon", Centre, {50, 50}, {0, 0}, Engine::Color::White());
    icon->sprite = sprite;
    return arrow;
}

void BuildRankCard(Engine::GameObject& canvas, Profile::PlayerProfileManager* manager)
{
    Engine::GameObject* card = Card(canvas, "Rank Card", Top, {660, 300}, {0, -230});
    Engine::Text* name = Ui::Label(*card, "User Name", Centre, {620, 56}, {0, 100}, "", 44.0f);
    name->bold = true;
    Engine::Text* rank = Ui::Label(*card, "Rank", Centre, {620, 50}, {0, 44}, "", 36.0f);
    rank->color = Gold;
    Engine::Image* meter = Meter(*card, "Rank Meter", Centre, {580, 22}, {0, -16}, Gold);
    // The two captions are 290 wide and centred at -145 and 145, so together they span -290 to
    // 290, the same 580 as the meter above them: the current rank under its left end, the next one
    // under its right.
    Engine::Text* current = Aligned(*card, "Current Rank", Centre, {290, 36}, {-145, -56}, "", 24.0f,
                                    Engine::TextAlignment::MiddleLeft);
    current->color = Muted;
    Engine::Text* next = Aligned(*card, "Next Rank", Centre, {290, 36}, {145, -56}, "", 24.0f,
                                 Engine::TextAlignment::MiddleRight);
    next->color = Muted;
    Engine::Text* target = Ui::Label(*card, "Rank Target", Centre, {620, 40}, {0, -106}, "", 26.0f);
    card->AddConfigured<Profile::PlayerProfileDisplay>(
        [&](Profile::PlayerProfileDisplay& display)
        {
            display.manager = manager;
            display.userName = name;
            display.rank = rank;
            display.currentRank = current;
            display.nextRank = next;
            display.rankMeter = meter;
            display.target = target;
        });
    Engine::Button* boards =
        Ui::MakeButton(canvas, "Leaderboards Button", Top, {420, 96}, {0, -560}, "LEADERBOARDS");
    // The handler keeps this raw pointer, so the card must live as long as the button can be
    // pressed; both hang on the same canvas.
    Profile::PlayerProfileDisplay* display = card->GetComponent<Profile::PlayerProfileDisplay>();
    boards->onClick.Add([display] { display->ShowLeaderBoards(); });
}

// `family` may be null: the object is then named "Family Family", and the null is passed on to
// ShowAchievementsButton along with the rest. The title label starts empty either way, since
// `name` only names the object.
void BuildFamilyButton(Engine::GameObject& canvas, Profile::PlayerProfileManager* manager,
                       Profile::AchievementList* family, vec2 position)
{
    const std::string name = family ? family->achiementsTitle : "Family";
    Engine::GameObject* card = Card(canvas, name + " Family", Top, {320, 150}, position);
    // The button sits on the card itself, whose fill takes taps, so the whole 320 by 150 area
    // reacts and not just a caption inside it.
    Engine::Button& button = card->AddComponent<Engine::Button>();
    Engine::Text* title = Ui::Label(*card, "Title", Centre, {300, 44}, {0, 44}, "", 30.0f);
    title->bold = true;
    Engine::Text* progress = Ui::Label(*card, "Progress", Centre, {300, 36}, {0, 6}, "", 26.0f);
    Engine::Image* meter = Meter(*card, "Meter", Centre, {260, 12}, {0, -26}, Engine::Color::White());
    Engine::Text* rank = Ui::Label(*card, "Family Rank", Centre, {300, 32}, {0, -54}, "", 22.0f);
    rank->color = Muted;
    card->AddConfigured<Profile::ShowAchievementsButton>(
        [&](Profile::ShowAchievementsButton& shown)
        {
            shown.manager = manager;
            shown.family = family;
            shown.title = title;
            shown.progress = progress;
            shown.meter = meter;
            shown.rank = rank;
            shown.button = &button;
        });
}

// The entry every achievement of the list is copied from.
Profile::AchievementDisplay* BuildEntryPrototype(Engine::GameObject& parent)
{
    // The position does not matter here: the row is a template under an inactive parent, and its
    // copies go into a list that lays them out. What counts is that every part a copy needs is
    // already a child of this row.
    Engine::GameObject* row = Card(parent, "Achievement Entry", Top, {660, 124}, {0, 0});
    Engine::Image* icon = Ui::Box(*row, "Icon", Left, {56, 56}, {24, 14}, Engine::Color::White());
    Engine::Text* title =
        Aligned(*row, "Title", Left, {330, 36}, {96, 36}, "", 25.0f, Engine::TextAlignment::MiddleLeft);
    title->bold = true;
    Engine::Text* description =
        Aligned(*row, "Description", Left, {340, 44}, {96, 0}, "", 19.0f, Engine::TextAlignment::MiddleLeft);
    description->color = Muted;
    Engine::Image* meter = Meter(*row, "Meter", Left, {250, 10}, {96, -38}, Engine::Color::White());
    Engine::Text* percent =
        Aligned(*row, "Percent", Left, {90, 30}, {356, -38}, "0 %", 21.0f, Engine::TextAlignment::MiddleLeft);
    Engine::Image* rewardIcon =
        Ui::Box(*row, "Reward Icon", Right, {34, 34}, {-134, 26}, Engine::Color::White());
    Engine::Text* rewardText =
        Aligned(*row, "Reward", Right, {90, 36}, {-40, 26}, "", 26.0f, Engine::TextAlignment::MiddleLeft);
    // The button gets an empty caption of its own and a separate label on top, which sets the text
    // size to 26 directly.
    Engine::Button* collect = Ui::MakeButton(*row, "Collect", Right, {178, 52}, {-18, -28}, "");
    Ui::Label(collect->GetGameObject(), "Collect Text", Centre, {178, 52}, {0, 0}, "COLLECT", 26.0f);
    // Built after the reward and the collect button, so that it covers both once it is shown. It
    // starts hidden, and the entry receives it as `clearOverlay` to switch it on.
    Engine::GameObject* overlay = Ui::Element(*row, "Collected", Right, {196, 100}, {-10, 0});
    Engine::Image* overlayFace = Ui::Fill(*overlay, {0.05f, 0.22f, 0.12f, 0.95f}, 12.0f);
    // The face is only a picture; without this it would catch taps meant for whatever lies beneath
    // it.
    overlayFace->raycastTarget = false;
    Engine::Image* tick = Ui::Box(*overlay, "Tick", Centre, {40, 40}, {0, 18}, Done);
    tick->sprite = "check";
    Engine::Text* collectedText =
        Ui::Label(*overlay, "Collected Label", Centre, {190, 34}, {0, -22}, "COLLECTED", 22.0f);
    collectedText->color = Done;
    overlay->SetActive(false);
    return &row->AddConfigured<Profile::AchievementDisplay>(
        [&](Profile::AchievementDisplay& entry)
        {
            entry.icon = icon;
            entry.title = title;
            entry.description = description;
            entry.meter = meter;
            entry.progressText = percent;
            entry.rewardIcon = rewardIcon;
            entry.rewardText = rewardText;
            entry.clearOverlay = overlay;
            entry.collectButton = collect;
        });
}

// Makes one line of the standings and returns pointers to its parts for the display to fill. The
// same builder serves the ranked rows and the player's own row, so both keep the same columns.
Profile::LeaderboardsDisplay::Row BuildStandingRow(Engine::GameObject& parent, const std::string& name,
                                                   vec2 position)
{
    Engine::GameObject* row = Card(parent, name, Top, {660, 64}, position);
    Profile::LeaderboardsDisplay::Row built;
    // Card() returns the object only, so the image that its fill added is looked up again; the
    // display needs it to recolour the row.
    built.background = row->GetComponent<Engine::Image>();
    built.rank =
        Aligned(*row, "Rank", Left, {100, 50}, {24, 0}, "", 30.0f, Engine::TextAlignment::MiddleLeft);
    built.rank->color = Gold;
    built.player =
        Aligned(*row, "Player", Left, {320, 50}, {130, 0}, "", 30.0f, Engine::TextAlignment::MiddleLeft);
    built.score =
        Aligned(*row, "Score", Right, {220, 50}, {-24, 0}, "", 30.0f, Engine::TextAlignment::MiddleRight);
    // Rows stay hidden until there is a standing to put in them, so an empty or short board shows
    // no blank cards.
    row->SetActive(false);
    return built;
}
} // namespace

void BuildProfileScene()
{
    Profile::PlayerProfileManager* manager = ProfileContent::Manager();
    Engine::GameObject& canvas = ScreenBase("Profile Canvas", "PROFILE", SceneNames::MainMenu);
    BuildRankCard(canvas, manager);
    Engine::Text* heading =
        Ui::Label(canvas, "Achievements Heading", Top, {600, 50}, {0, -670}, "ACHIEVEMENTS", 32.0f);
    heading->color = Muted;
    // Without a manager this is an array of six null pointers, so the loop still lays out six
    // cards.
    const auto families = manager ? manager->Families() : std::array<Profile::AchievementList*, 6>{};
    for (std::size_t i = 0; i < families.size(); ++i)
    {
        // Two columns, filled row by row. For i = 3 the remainder is 1, so x = 170, and i / 2 is
        // 1, so y = -730 - 165 = -895. The division must stay in integers before the cast, or i =
        // 3 would give 1.5 rows. Cards are 320 by 150, which leaves gaps of 20 across and 15 down.
        const float x = i % 2 == 0 ? -170.0f : 170.0f;
        const float y = -730.0f - 165.0f * static_cast<float>(i / 2);
        BuildFamilyButton(canvas, manager, families[i], {x, y});
    }
    // Goes last on each screen, so that it covers everything built before it.
    BuildLoadingScreen();
}

void BuildAchievementsScene()
{
    Profile::PlayerProfileManager* manager = ProfileContent::Manager();
    Engine::GameObject& canvas = ScreenBase("Achievements Canvas", "", SceneNames::Profile);
    Engine::Text* title = Ui::Label(canvas, "Achievements Title", Top, {440, 110}, {0, -180}, "", 38.0f);
    title->bold = true;
    Engine::Button* previous = Arrow(canvas, "Previous Family", {-290, -190}, "back");
    Engine::Button* next = Arrow(canvas, "Next Family", {290, -190}, "next");
    Engine::GameObject* list = Ui::Element(canvas, "Achievement List", Top, {680, 970}, {0, -305});
    list->AddConfigured<Engine::VerticalList>([](Engine::VerticalList& l) { l.spacing = 10.0f; });
    // The parent is switched off, not the template itself. A copy placed in the list therefore
    // carries no inactive flag of its own and shows at once, while the original stays out of
    // sight.
    Engine::GameObject* prototypes = Ui::Element(canvas, "Achievement Prototypes", Top, {680, 124}, {0, 0});
    prototypes->SetActive(false);
    Profile::AchievementDisplay* entry = BuildEntryPrototype(*prototypes);
    // The component sits on the canvas, and both arrow handlers keep a reference to it; they are
    // valid only as long as it exists.
    auto& shown = canvas.AddConfigured<Profile::ShowAchievements>(
        [&](Profile::ShowAchievements& s)
        {
            s.manager = manager;
            s.title = title;
            s.listContainer = list;
            s.entryTemplate = entry;
        });
    // The argument is a step through the families, -1 for back and 1 for forward, so one method
    // serves both arrows.
    previous->onClick.Add([&shown] { shown.ShowNextFamily(-1); });
    next->onClick.Add([&shown] { shown.ShowNextFamily(1); });
    BuildLoadingScreen();
}

void BuildLeaderboardsScene()
{
    Engine::GameObject& canvas = ScreenBase("Leaderboards Canvas", "LEADERBOARDS", SceneNames::Profile);
    Engine::Button* previous = Arrow(canvas, "Previous Board", {-290, -262}, "back");
    Engine::Button* next = Arrow(canvas, "Next Board", {290, -262}, "next");
    Engine::Text* board = Ui::Label(canvas, "Board Title", Top, {460, 70}, {0, -262}, "", 38.0f);
    board->color = Gold;
    // Headings are anchored to the screen's corners, the rows to its centre, so the columns line
    // up at one width only. On a canvas 720 wide a 660 wide row leaves 30 at each side: 30 + 24 =
    // 54 for the rank and the score, 30 + 130 = 160 for the player. Change these offsets together
    // with those in BuildStandingRow().
    const struct
    {
        const char* text;
        vec2 anchor;
        vec2 position;
        Engine::TextAlignment alignment;
    } headings[] = {{"RANK", {0.0f, 1.0f}, {54, -362}, Engine::TextAlignment::MiddleLeft},
                    {"PILOT", {0.0f, 1.0f}, {160, -362}, Engine::TextAlignment::MiddleLeft},
                    {"SCORE", {1.0f, 1.0f}, {-54, -362}, Engine::TextAlignment::MiddleRight}};
    for (const auto& h : headings)
    {
        Engine::Text* label = Aligned(canvas, std::string(h.text) + " Heading", h.anchor, {200, 40},
                                      h.position, h.text, 24.0f, h.alignment);
        label->color = Muted;
    }
    using Profile::LeaderboardsDisplay;
    std::vector<LeaderboardsDisplay::Row> rows;
    for (int i = 0; i < LeaderboardsDisplay::RowCount; ++i)
    {
        // Rows are 64 high and 72 apart: -408, -480, -552 and so on. The tenth starts at -1056 and
        // ends at -1120; an eleventh would end at -1192 and run into the player's own row at
        // -1160.
        rows.push_back(BuildStandingRow(canvas, "Standing " + std::to_string(i + 1),
                                        {0.0f, -408.0f - 72.0f * static_cast<float>(i)}));
    }
    // A row apart from the list, in the player's colour from the start. The display also gets both
    // colours, so it can set a listed row to either one.
    LeaderboardsDisplay::Row own = BuildStandingRow(canvas, "Own Standing", {0.0f, -1160.0f});
    own.background->color = OwnRow;
    Engine::Text* message = Ui::Label(canvas, "Leaderboard Message", Centre, {600, 120}, {0, 60}, "", 30.0f);
    message->color = Muted;
    auto& display = canvas.AddConfigured<LeaderboardsDisplay>(
        [&](LeaderboardsDisplay& d)
        {
            d.boardTitle = board;
            d.message = message;
            d.rows = rows;
            d.playerRow = own;
            d.rowColor = CardColour;
            d.playerColor = OwnRow;
        });
    previous->onClick.Add([&display] { display.ShowNextBoard(-1); });
    next->onClick.Add([&display] { display.ShowNextBoard(1); });
    BuildLoadingScreen();
}

void BuildProfileButton(Engine::GameObject& canvas)
{
    // The lookup is by name, so the main screen has to be built before this is called, under
    // exactly this name. If it is not found, the button goes straight onto the canvas and would
    // not be hidden along with the main screen.
    Engine::GameObject* mainScreen = Engine::GameObject::Find("Main Screen");
    Engine::Button* profile = Ui::MakeButton(mainScreen ? *mainScreen : canvas, "Profile Button",
                                             {1.0f, 1.0f}, {190, 76}, {-80, -275}, "PROFILE");
    auto& load = profile->GetGameObject().AddConfigured<LoadScene>([](LoadScene& l)
                                                                   { l.sceneName = SceneNames::Profile; });
    // The handler refers to a component on the button's own object, so the two share one lifetime.
    profile->onClick.Add([&load] { load.HandleOnClick(); });
}

void BuildRateUsCard(Engine::GameObject& canvas)
{
    Profile::PlayerProfileManager* manager = ProfileContent::Manager();
    Profile::RateUsNotification* prompt = manager ? manager->rateUsNotification : nullptr;
    // Without a profile manager or a prompt there is nothing to answer, so no card is built at
    // all.
    if (!prompt)
    {
        return;
    }
    // Two layers are needed: the clear holder stays active and carries the component, while the
    // panel inside is what gets shown and hidden. On the panel itself, the component would be
    // switched off together with the card.
    Engine::GameObject* holder = Ui::Panel(canvas, "Rate Us", Engine::Color::Clear());
    Engine::GameObject* panel = Ui::Panel(*holder, "Rate Us Panel", {0.0f, 0.0f, 0.0f, 0.6f});
    Engine::GameObject* card = Card(*panel, "Rate Us Card", Centre, {600, 420}, {0, 0});
    Engine::Image* star = Ui::Box(*card, "Rate Star", Centre, {80, 80}, {0, 130}, Gold);
    star->sprite = "star";
    Ui::Label(*card, "Rate Title", Centre, {560, 56}, {0, 55}, "ENJOYING VARNEL?", 40.0f)->bold = true;
    Engine::Text* text = Ui::Label(*card, "Rate Message", Centre, {540, 80}, {0, -10},
                                   "A world completed! Would you rate the game? It helps a lot.", 26.0f);
    text->color = Muted;
    Engine::Button* rate = Ui::MakeButton(*card, "Rate Button", Centre, {240, 90}, {-130, -130}, "RATE");
    Engine::Button* later = Ui::MakeButton(*card, "Rate Later", Centre, {240, 90}, {130, -130}, "LATER");
    // The image is used without a check, so this relies on MakeButton() putting one on the
    // button's object.
    later->GetGameObject().GetComponent<Engine::Image>()->color = {0.20f, 0.24f, 0.32f, 0.95f};
    panel->SetActive(false);
    auto& ui = holder->AddConfigured<Profile::RateUsNotificationUI>(
        [&](Profile::RateUsNotificationUI& u)
        {
            u.notification = prompt;
            u.card = panel;
        });
    // Both answers go through the component and not straight to the prompt, so it can deal with
    // the card as well.
    rate->onClick.Add([&ui] { ui.Rate(); });
    later->onClick.Add([&ui] { ui.Dismiss(); });
}

} // namespace Varnel::Content
