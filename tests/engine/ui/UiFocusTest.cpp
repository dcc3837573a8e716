/*
 * Checks how keys move a focus between buttons, when that focus is shown or hidden, and how Return
 * and Escape tap a button without a pointer. The fixture lays out a small grid with a default
 * button, one that refuses the focus, one that is covered and one for cancel. Key events are
 * queued and take effect in the next frame, and each button writes what it receives to the
 * journal.
 */
#include "engine/EngineHarness.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiSystem.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace enginetest {
namespace {

using engine::Anchor;
using engine::Key;

// Buttons on a 1280x720 canvas laid out as
//
//   A    B    C      (C asks for the focus first)
//   D   [E]  (F)     (E is a pedal, which takes no focus; F is under a cover)
//   Back             (a cancel button)
class Focus : public EngineTest
{
protected:
    void SetUp() override
    {
        engine::GameObject& canvas = Make("Canvas");
        canvas.AddComponent<engine::Canvas>();
        Add(canvas, "A", {200, 150});
        Add(canvas, "B", {640, 150});
        Add(canvas, "C", {1080, 150}).isDefaultFocus = true;
        Add(canvas, "D", {200, 360});
        Add(canvas, "E", {640, 360}).isFocusable = false;
        Add(canvas, "F", {1080, 360});
        // Made after F and thus drawn over it. It spans 930 to 1230 across and 260 to 460 down,
        // which hides F completely but leaves C, whose lower edge is at 190, in reach.
        engine::GameObject& cover = Make("Cover", &canvas);
        engine::Place(cover, Anchor::TOP_LEFT, {1080, 360}, {300, 200});
        cover.AddComponent<engine::Image>();
        Add(canvas, "Back", {200, 560}).isCancel = true;
    }
    // The centre is measured from the top left corner of the parent, so a button put in a popup
    // moves with that popup.
    engine::Button& Add(engine::GameObject& canvas, const std::string& name, glm::vec2 centre)
    {
        engine::GameObject& object = Make(name, &canvas);
        engine::Place(object, Anchor::TOP_LEFT, centre, {160, 80});
        object.AddComponent<engine::Image>();
        engine::Button& button = object.AddComponent<engine::Button>();
        button.AddPress([this, name] { journal.push_back(name + " press"); });
        button.AddRelease([this, name] { journal.push_back(name + " release"); });
        button.AddClick([this, name] { journal.push_back(name + " click"); });
        return button;
    }
    // Down and up fall in separate frames, so one Press takes two frames and the key is seen as
    // held in between.
    void Press(Key key)
    {
        engine.input.QueueKeyDown(key);
        Frames(1);
        engine.input.QueueKeyUp(key);
        Frames(1);
    }
    std::string Focused() const
    {
        const engine::Button* button = engine.ui.Focus().Focused();
        return button ? button->gameObject().name : "none";
    }
};

TEST_F(Focus, AppearsWithTheFirstKeyOnTheDefaultButtonAndGoesWithAPointer)
{
    Frames(1);
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(engine.ui.FocusedButton(), nullptr) << "no ring drawn for pointers";
    // If this key also moved the focus, B would have it, being the next button to the left of C.
    Press(Key::LEFT);
    EXPECT_EQ(Focused(), "C") << "the first key shows the focus where it starts, without moving it";
    EXPECT_THAT(Take(), IsEmpty());
    // An empty spot below Back, so the focus goes because a pointer was used and not because a
    // button was pressed.
    engine.input.QueuePointerDown({20, 700});
    Frames(1);
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(engine.ui.FocusedButton(), nullptr) << "the ring is hidden";
}

TEST_F(Focus, ArrowsMoveToTheNearestReachableButtonThatWay)
{
    // Only brings up the focus on C, which is where the route below starts.
    Press(Key::DOWN);
    struct Case
    {
        Key key;
        const char* focused;
        const char* why;
    };
    // One continuous route, each step starting where the last one ended, so the order of the rows
    // matters. From B, the centre of D is nearer than that of Back (210 down and 440 across
    // against 410 down and 440 across), yet Back is expected: plain distance does not decide. From
    // C, Back is 410 down but 880 across and no longer counts as below.
    const Case cases[] = {
        {Key::LEFT, "B", "the next one in its row"},
        {Key::DOWN, "Back", "only a pedal below: the nearest reachable one that way"},
        {Key::UP, "D", "the next one in its column"},
        {Key::UP, "A", "on up its column"},
        {Key::RIGHT, "B", "right"},
        {Key::RIGHT, "C", "right again"},
        {Key::DOWN, "C", "the covered button below is out of reach, and nothing else is that way"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Press(c.key);
        EXPECT_EQ(Focused(), c.focused);
    }
}

TEST_F(Focus, EnterTapsTheFocusedButtonWhichTheRingIsDrawnOn)
{
    Press(Key::RETURN);
    EXPECT_THAT(Take(), IsEmpty()) << "the first key only shows the focus";
    Press(Key::RETURN);
    EXPECT_THAT(Take(), ElementsAre("C press", "C release", "C click"));
    const engine::Button* focused = engine.ui.FocusedButton();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->gameObject().name, "C");
}

TEST_F(Focus, ASetFocusIsShownAndTheArrowsMoveOnFromIt)
{
    engine.ui.SetFocusedButton(engine::GameObject::Find("Canvas/D")->GetComponent<engine::Button>());
    Frames(1);
    EXPECT_EQ(Focused(), "D");
    // The focus is already shown, so this first key moves it at once instead of only bringing it
    // up.
    Press(Key::UP);
    EXPECT_EQ(Focused(), "A");
    // Clearing takes effect immediately, with no frame in between.
    engine.ui.SetFocusedButton(nullptr);
    EXPECT_EQ(Focused(), "none");
}

TEST_F(Focus, FocusOnAButtonThatGoesAwayMovesToTheDefault)
{
    Press(Key::LEFT);
    // The first key showed the focus on C and this one moves it to B.
    Press(Key::LEFT);
    EXPECT_EQ(Focused(), "B");
    engine::GameObject::Find("Canvas/B")->SetActive(false);
    // The loss is noticed during a frame, and the focus goes back to C, the default, rather than
    // to a neighbour of B.
    Frames(1);
    EXPECT_EQ(Focused(), "C");
}

TEST_F(Focus, EscapeTapsTheCancelButtonWhereverTheFocusIs)
{
    // No key was pressed before, so cancelling does not need the focus to be shown first.
    Press(Key::ESCAPE);
    EXPECT_THAT(Take(), ElementsAre("Back press", "Back release", "Back click"));
    // A popup with its own close, and a cancel button of the screen drawn over it: the popup's goes first.
    engine::GameObject& canvas = *engine::GameObject::Find("Canvas");
    engine::GameObject& popup = Make("Popup", &canvas);
    engine::Place(popup, Anchor::TOP_LEFT, {640, 560}, {400, 120});
    // The popup's top left corner is at (440, 500), so this button sits at (640, 560), the middle
    // of the popup.
    Add(popup, "Close", {200, 60}).isCancel = true;
    // Added after the popup as a later sibling, so it is drawn above it. Drawing order alone would
    // pick Exit.
    Add(canvas, "Exit", {1180, 680}).isCancel = true;
    Press(Key::ESCAPE);
    EXPECT_THAT(Take(), ElementsAre("Close press", "Close release", "Close click"));
    // Close goes out of use together with its parent. Back and Exit belong to the canvas and have
    // to be switched off one by one.
    popup.SetActive(false);
    engine::GameObject::Find("Canvas/Back")->SetActive(false);
    engine::GameObject::Find("Canvas/Exit")->SetActive(false);
    Press(Key::ESCAPE);
    EXPECT_THAT(Take(), IsEmpty()) << "no cancel button: nothing";
}

} // namespace
} // namespace enginetest
