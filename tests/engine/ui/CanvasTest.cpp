/*
 * Checks which graphics a canvas lists for drawing and in what order. The fixture builds a canvas
 * with the children A and B, and A1 below A; the tests then disable, move, nest or destroy parts
 * of that tree and compare Drawn with the expected names. The list has to match the hierarchy
 * whenever it is asked for, since most checks follow a change directly without a frame in between.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace
{

using Engine::Canvas;
using Engine::GameObject;

class CanvasDrawListTest : public VarnelTest::UiFixture
{
protected:
    // A is created before B, which makes it the earlier sibling. The base SetUp has to run before
    // any object is made.
    void SetUp() override
    {
        UiFixture::SetUp();
        m_Root = MakeCanvas();
        m_Canvas = m_Root->GetComponent<Canvas>();
        m_A = MakePanel("A", m_Root, {0.5f, 0.5f}, {100.0f, 100.0f});
        m_A1 = MakeRect("A1", m_A, {0.5f, 0.5f}, {50.0f, 50.0f});
        m_A1->AddComponent<Engine::Text>().SetText("A1");
        m_B = MakePanel("B", m_Root, {0.5f, 0.5f}, {100.0f, 100.0f});
    }

    // The draw list as object names, in drawing order.
    std::vector<std::string> Drawn() const
    {
        std::vector<std::string> names;
        // Asks the canvas afresh on each call, so the names reflect the tree as it is now.
        for (const Engine::Graphic* graphic : m_Canvas->Graphics())
        {
            names.push_back(graphic->GetGameObject().Name());
        }
        return names;
    }

    GameObject* m_Root = nullptr;
    Canvas* m_Canvas = nullptr;
    GameObject* m_A = nullptr;
    GameObject* m_A1 = nullptr;
    GameObject* m_B = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(CanvasDrawListTest, GraphicsDrawInHierarchyOrderParentsBeforeChildren)
{
    m_Root->AddComponent<Engine::Image>(); // on the canvas itself: under everything
    EXPECT_EQ(Drawn(), (Names{"Canvas", "A", "A1", "B"}));
    EXPECT_EQ(&m_Canvas->Graphics(), &m_Canvas->Graphics()) << "kept between calls, not rebuilt";
}

TEST_F(CanvasDrawListTest, DisablingAndEnablingKeepsTheHierarchyPlace)
{
    // Only A's own image is switched off. The object stays active, so its child A1 goes on
    // drawing.
    m_A->GetComponent<Engine::Image>()->SetEnabled(false);
    EXPECT_EQ(Drawn(), (Names{"A1", "B"}));
    m_A->SetActive(false);
    EXPECT_EQ(Drawn(), (Names{"B"})) << "an inactive parent takes its children out";
    m_A->SetActive(true);
    EXPECT_EQ(Drawn(), (Names{"A1", "B"}));
    m_A->GetComponent<Engine::Image>()->SetEnabled(true);
    EXPECT_EQ(Drawn(), (Names{"A", "A1", "B"})) << "back before its child, not at the end";
}

TEST_F(CanvasDrawListTest, ReparentingMovesAGraphicToItsNewPlace)
{
    // Detaching and attaching again puts A behind B among the siblings, and A1 moves along with
    // it.
    m_A->GetTransform().SetParent(nullptr);
    m_A->GetTransform().SetParent(&m_Root->GetTransform()); // now the last child
    EXPECT_EQ(Drawn(), (Names{"B", "A", "A1"}));
    // B becomes a child of A1 and is drawn after it. The expected order is depth first: a parent,
    // then its whole subtree, then the next sibling.
    m_B->GetTransform().SetParent(&m_A1->GetTransform());
    EXPECT_EQ(Drawn(), (Names{"A", "A1", "B"}));
}

TEST_F(CanvasDrawListTest, AGraphicBelongsToTheNearestCanvasOnly)
{
    GameObject* otherRoot = MakeCanvas("Other", 1);
    const Canvas* other = otherRoot->GetComponent<Canvas>();
    m_B->GetTransform().SetParent(&otherRoot->GetTransform());
    EXPECT_EQ(Drawn(), (Names{"A", "A1"}));
    // Fatal, because the next line reads the first entry without a check.
    ASSERT_EQ(other->Graphics().size(), 1u);
    EXPECT_EQ(other->Graphics()[0]->GetGameObject().Name(), "B");

    // A canvas nested under A draws A1 on its own turn, not in the outer list.
    m_A1->AddComponent<Canvas>();
    EXPECT_EQ(Drawn(), (Names{"A"}));
    // B goes with its parent. The outer list must be unaffected, as B had already left it when it
    // was moved.
    GameObject::Destroy(otherRoot);
    Frame();
    EXPECT_EQ(Drawn(), (Names{"A"}));
}

TEST_F(CanvasDrawListTest, AnInactiveCanvasDrawsNothingAndComesBackWhole)
{
    m_Root->SetActive(false);
    // The canvas component still exists while its object is inactive, so the pointer can be used;
    // only its list is empty.
    EXPECT_TRUE(m_Canvas->Graphics().empty());
    m_Root->SetActive(true);
    EXPECT_EQ(Drawn(), (Names{"A", "A1", "B"}));
}

} // namespace
