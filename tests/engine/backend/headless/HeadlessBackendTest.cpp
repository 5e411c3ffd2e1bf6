// The pointer lands on what is drawn, in any window the player makes: the portrait picture
// is placed 9 : 16 in the middle of the window (its rectangle is where the window draws
// the scene and the UI), and clicks and fingers given in window points are mapped onto it,
// through resizes, full screen and back, and a display of twice the density.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace
{

using Engine::PixelRect;

class HeadlessBackendTest : public VarnelTest::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        m_Backend.Open();
        Engine::GameObject* canvas = MakeCanvas();
        // Where the main menu has them: START low in the middle, the gear in the top corner.
        m_Start = AddButton("Start", canvas, {0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 160.0f});
        m_Gear = AddButton("Gear", canvas, {1.0f, 1.0f}, {110.0f, 110.0f}, {-80.0f, -90.0f});
    }

    Engine::GameObject* AddButton(const std::string& name, Engine::GameObject* canvas, glm::vec2 anchor,
                                  glm::vec2 size, glm::vec2 position)
    {
        Engine::GameObject* object = MakePanel(name, canvas, anchor, size, position);
        object->AddComponent<Engine::Button>().onClick.Add([this, name] { m_Clicked.push_back(name); });
        return object;
    }

    // Window points of the centre of `object` as drawn: its rectangle in the picture, moved to
    // where the picture is in the drawable, in points of `density` pixels each.
    static glm::vec2 DrawnCentre(const Engine::GameObject& object, const PixelRect& picture, float density)
    {
        const glm::vec2 inPicture = object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        return (inPicture + glm::vec2(static_cast<float>(picture.x), static_cast<float>(picture.y))) /
               density;
    }

    std::string ClickAt(glm::vec2 point)
    {
        m_Clicked.clear();
        m_Backend.SimulateMouseDown(point);
        InputFrame();
        m_Backend.SimulateMouseUp(point);
        InputFrame();
        return m_Clicked.empty() ? "" : m_Clicked.back();
    }

    std::string TapAt(glm::vec2 point, glm::vec2 window)
    {
        m_Clicked.clear();
        m_Backend.SimulateTouchDown(1, point / window);
        InputFrame();
        m_Backend.SimulateTouchUp(1, point / window);
        InputFrame();
        return m_Clicked.empty() ? "" : m_Clicked.back();
    }

    Engine::HeadlessBackend m_Backend;
    Engine::GameObject* m_Start = nullptr;
    Engine::GameObject* m_Gear = nullptr;
    std::vector<std::string> m_Clicked;
};

TEST_F(HeadlessBackendTest, AClickOrATapAtADrawnButtonsCentreHitsItAfterEveryWindowChange)
{
    struct Case
    {
        const char* what;
        glm::ivec2 window;   // points
        glm::ivec2 drawable; // pixels
        bool fullScreen;
        PixelRect picture; // where it is drawn, drawable pixels
    };
    // One window going through them in turn, as the player would resize it and press F11.
    const Case cases[] = {
        {"the first window, 9 : 16", {720, 1280}, {720, 1280}, false, {0, 0, 720, 1280}},
        {"landscape: bars left and right", {1280, 720}, {1280, 720}, false, {437, 0, 405, 720}},
        {"tall and narrow: bars above and below", {400, 900}, {400, 900}, false, {0, 94, 400, 711}},
        {"full screen", {1920, 1080}, {1920, 1080}, true, {656, 0, 608, 1080}},
        {"full screen left again", {720, 1280}, {720, 1280}, false, {0, 0, 720, 1280}},
        {"full screen once more", {1920, 1080}, {1920, 1080}, true, {656, 0, 608, 1080}},
        {"and left once more", {540, 960}, {540, 960}, false, {0, 0, 540, 960}},
        {"a 2x display", {360, 640}, {720, 1280}, false, {0, 0, 720, 1280}},
        {"a 2x display, landscape", {800, 600}, {1600, 1200}, false, {462, 0, 675, 1200}},
        {"a 2x display in full screen", {1280, 720}, {2560, 1440}, true, {875, 0, 810, 1440}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_Backend.SimulateWindow(c.window, c.drawable, c.fullScreen);
        ASSERT_EQ(Engine::Screen::Layout().Picture(), c.picture);
        EXPECT_EQ(Engine::Screen::Width(), c.picture.width);
        EXPECT_EQ(Engine::Screen::Height(), c.picture.height);
        EXPECT_EQ(Engine::Screen::FullScreen(), c.fullScreen);
        const float density = static_cast<float>(c.drawable.x) / static_cast<float>(c.window.x);
        const glm::vec2 start = DrawnCentre(*m_Start, c.picture, density);
        const glm::vec2 gear = DrawnCentre(*m_Gear, c.picture, density);
        EXPECT_EQ(ClickAt(start), "Start");
        EXPECT_EQ(ClickAt(gear), "Gear");
        EXPECT_EQ(TapAt(start, glm::vec2(c.window)), "Start");
        EXPECT_EQ(TapAt(gear, glm::vec2(c.window)), "Gear");
        // The window's own corner is a bar, or the picture's corner, where no button is.
        EXPECT_EQ(ClickAt({1.0f, 1.0f}), "");
    }
}

TEST_F(HeadlessBackendTest, TheButtonsStayInsideThePictureAndApartInAnyWindow)
{
    for (const glm::ivec2 window : {glm::ivec2(720, 1280), glm::ivec2(1280, 720), glm::ivec2(400, 900),
                                    glm::ivec2(3840, 1080), glm::ivec2(300, 1800)})
    {
        SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
        m_Backend.SimulateWindow(window, window);
        const glm::vec2 picture{static_cast<float>(Engine::Screen::Width()),
                                static_cast<float>(Engine::Screen::Height())};
        const auto inside = [&picture](const Engine::Rect& rect)
        {
            constexpr float Slack = 0.01f; // pixels of rounding
            return rect.x >= -Slack && rect.y >= -Slack && rect.XMax() <= picture.x + Slack &&
                   rect.YMax() <= picture.y + Slack;
        };
        const Engine::Rect start = m_Start->GetComponent<Engine::RectTransform>()->ScreenRect();
        const Engine::Rect gear = m_Gear->GetComponent<Engine::RectTransform>()->ScreenRect();
        EXPECT_TRUE(inside(start)) << "START is cut";
        EXPECT_TRUE(inside(gear)) << "the gear is cut";
        EXPECT_EQ(start.Intersect(gear).width * start.Intersect(gear).height, 0.0f);
        EXPECT_NEAR(Engine::Screen::AspectRatio(), 9.0f / 16.0f, 0.01f);
    }
}

TEST_F(HeadlessBackendTest, FocusChangesReachTheApplicationOnlyWhenTheyChangeSomething)
{
    std::vector<bool> heard;
    Engine::Application::OnFocusChanged().Add([&heard](bool focused) { heard.push_back(focused); });
    m_Backend.SimulateFocus(true); // focused from the start: nothing to say
    m_Backend.SimulateFocus(false);
    m_Backend.SimulateFocus(false); // lost, then minimised
    EXPECT_FALSE(Engine::Application::HasFocus());
    m_Backend.SimulateFocus(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

} // namespace
