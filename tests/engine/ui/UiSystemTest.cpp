/*
 * Checks how a point on the screen finds its button and how pointer events turn into press,
 * release and click. The fixture builds several canvases with buttons that overlap, are covered,
 * are switched off or sit under a common root, and each button notes its events in the journal.
 * Pointer events are queued and handled in order by the next frame, so the tests run a frame
 * before they look. Other tests change the screen size and check that the placement follows.
 */
#include "engine/ui/UiSystem.h"
#include "engine/EngineHarness.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace enginetest {
namespace {

using engine::Anchor;

// A menu on the 1280x720 reference canvas; every button notes its press, release and click.
class Ui : public EngineTest
{
protected:
    void SetUp() override
    {
        engine.log.SetEchoErrors(false);
        // A higher sort order wins even though its root comes first.
        engine::GameObject& popup = Make("Popup");
        popup.AddComponent<engine::Canvas>().sortOrder = 10;
        // Shares its centre, (100, 620) on the reference canvas, with Button_Behind further down,
        // so only the sort order decides which of the two gets the pointer.
        AddButton(popup, "Button_Ok", Anchor::BOTTOM_LEFT, {100, -100});

        engine::GameObject& canvas = Make("Canvas");
        canvas.AddComponent<engine::Canvas>();
        AddButton(canvas, "Button_Play", Anchor::CENTER, {0, 0});
        AddButton(canvas, "Button_Shop", Anchor::CENTER, {150, 0}); // later sibling, overlaps Play's right
        AddButton(canvas, "Button_Off", Anchor::TOP_LEFT, {100, 100}).gameObject().SetActive(false);
        AddButton(canvas, "Button_Locked", Anchor::TOP_RIGHT, {-100, 100}).interactable = false;
        engine::Button& icon = AddButton(canvas, "Button_Icon", Anchor::TOP, {0, 100});
        // The picture has no button of its own and is a child of one, so a hit on it has to be
        // passed up to the parent.
        Image(Make("Icon", &icon.gameObject()), Anchor::CENTER, {0, 0}, {50, 50});
        AddButton(canvas, "Button_Under", Anchor::BOTTOM, {0, -100});
        // A later sibling of 300x150 at the same centre as the 200x100 button, so no part of that
        // button is left in reach.
        Image(Make("Cover", &canvas), Anchor::BOTTOM, {0, -100}, {300, 150});
        AddButton(canvas, "Button_Seen", Anchor::LEFT, {150, 0});
        // Same size and place over its button as the cover has over its own, and different only in
        // this switch.
        Image(Make("Label", &canvas), Anchor::LEFT, {150, 0}, {300, 150}).raycastTarget = false;
        AddButton(canvas, "Button_Behind", Anchor::BOTTOM_LEFT, {100, -100}); // under the popup's button

        // Several canvases under one root, as a race's UI has.
        engine::GameObject& raceUi = Make("RaceUI");
        engine::GameObject& hud = Make("HUD", &raceUi);
        hud.AddComponent<engine::Canvas>();
        AddButton(hud, "Button_Pause", Anchor::TOP_LEFT, {300, 100});
        engine::GameObject& pedals = Make("Pedals", &raceUi);
        pedals.AddComponent<engine::Canvas>();
        AddButton(pedals, "Button_Gas", Anchor::BOTTOM_RIGHT, {-100, -100});
    }

    // The offset runs from the anchor to the button's centre, with y growing downwards:
    // BOTTOM_LEFT with {100, -100} puts the centre at (100, 620) on a 1280x720 canvas.
    engine::Button& AddButton(engine::GameObject& parent, const std::string& name, Anchor anchor,
                              glm::vec2 offset)
    {
        engine::GameObject& object = Make(name, &parent);
        Image(object, anchor, offset, {200, 100});
        engine::Button& button = object.AddComponent<engine::Button>();
        // The name is captured by value, as the callbacks are called long after this method has
        // returned.
        button.AddPress([this, name] { journal.push_back(name + " press"); });
        button.AddRelease([this, name] { journal.push_back(name + " release"); });
        button.AddClick([this, name] { journal.push_back(name + " click"); });
        return button;
    }
    engine::Image& Image(engine::GameObject& object, Anchor anchor, glm::vec2 offset, glm::vec2 size)
    {
        engine::Place(object, anchor, offset, size);
        return object.AddComponent<engine::Image>();
    }
    std::string ButtonAt(glm::vec2 point) const
    {
        const engine::Button* button = engine.ui.ButtonAt(point);
        return button ? button->gameObject().name : "none";
    }
};

TEST_F(Ui, PointerReachesTheTopmostActiveInteractableButton)
{
    struct Case
    {
        glm::vec2 point; // screen pixels on a 1280x720 screen
        const char* button;
        const char* why;
    };
    // At this screen size one canvas unit is one pixel. Play spans 540 to 740 across and Shop 690
    // to 890, so x = 560 meets Play alone while x = 720 lies on both.
    const Case cases[] = {
        {{560, 360}, "Button_Play", "only Play is here"},
        {{720, 360}, "Button_Shop", "the later sibling is on top"},
        {{100, 100}, "none", "an inactive button takes nothing"},
        {{1180, 100}, "none", "a button that cannot be used still shields what is under it"},
        {{640, 100}, "Button_Icon", "the picture inside a button presses the button"},
        {{640, 620}, "none", "a covering image shields the button under it"},
        {{150, 360}, "Button_Seen", "an image that takes no pointer lets it through"},
        {{100, 620}, "Button_Ok", "a canvas with a higher sort order is on top"},
        {{300, 100}, "Button_Pause", "a canvas under a root"},
        {{1180, 620}, "Button_Gas", "a second canvas under the same root"},
        {{20, 20}, "none", "empty space"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ButtonAt(c.point), c.button);
    }
}

TEST_F(Ui, PlacementScalesWithTheScreenHeightAndWideScreensGetRoomAtTheSides)
{
    // The scale comes from the height: 1080 / 720 = 1.5, and 2400 / 1.5 = 1600. The centre of the
    // canvas thus moves from x = 640 to x = 800, and Play now spans 700 to 900, which leaves its
    // old centre empty.
    engine.input.SetScreenSize({2400, 1080}); // scale 1.5, a canvas 1600 reference pixels wide
    EXPECT_EQ(ButtonAt({800 * 1.5f, 360 * 1.5f}), "Button_Play") << "the centre moved with the width";
    EXPECT_EQ(ButtonAt({640 * 1.5f, 360 * 1.5f}), "none");
    EXPECT_EQ(ButtonAt({(1600 - 100) * 1.5f, 620 * 1.5f}), "Button_Gas") << "kept to its corner";
    // A round trip: ScreenCentre answers in screen pixels, here (2250, 930), which is what
    // ButtonAt takes.
    EXPECT_EQ(ButtonAt(engine::UiSystem::ScreenCentre(*engine::GameObject::Find("Button_Gas"))),
              "Button_Gas");
}

TEST_F(Ui, StripsSpanTheScreenWidthAtTheirEdge)
{
    engine::GameObject& canvas = *engine::GameObject::Find("Canvas");
    engine::GameObject& top = Make("TopBar", &canvas);
    // For a stretched anchor the x offset is a margin on both sides, so 10 leaves a width of the
    // canvas minus 20. The y offset still gives the centre: 50 with a height of 100 spans 0 to
    // 100.
    engine::Place(top, Anchor::TOP_STRETCH, {10, 50}, {0, 100});
    engine::GameObject& bottom = Make("BottomBar", &canvas);
    engine::Place(bottom, Anchor::BOTTOM_STRETCH, {0, -40}, {0, 80});
    engine::GameObject& end = Make("End", &bottom);
    // Anchored to the strip and not to the canvas. Its centre is 50 in from the right end and it
    // is 100 wide, so its left edge is at the width minus 100, provided the strip itself has been
    // stretched.
    engine::Place(end, Anchor::RIGHT, {-50, 0}, {100, 80});
    // The reference shape, a wider one and a narrower one. Changing the screen size must move what
    // is already placed, since nothing is placed again inside the loop.
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(2400, 1080), glm::vec2(960, 720)}) {
        engine.input.SetScreenSize(screen);
        const float width = engine::Canvas::CanvasArea(screen).width;
        SCOPED_TRACE(width);
        const engine::UiRect t = top.GetComponent<engine::RectTransform>()->CanvasRect();
        EXPECT_FLOAT_EQ(t.x, 10.0f);
        EXPECT_FLOAT_EQ(t.y, 0.0f);
        EXPECT_FLOAT_EQ(t.width, width - 20.0f);
        EXPECT_FLOAT_EQ(t.height, 100.0f);
        const engine::UiRect b = bottom.GetComponent<engine::RectTransform>()->CanvasRect();
        // Rectangles are in canvas units, so the bottom edge stays at 720 even on the screen that
        // is 1080 pixels high.
        EXPECT_FLOAT_EQ(b.y, 720.0f - 80.0f);
        EXPECT_FLOAT_EQ(b.width, width);
        EXPECT_FLOAT_EQ(end.GetComponent<engine::RectTransform>()->CanvasRect().x, width - 100.0f)
            << "a control at the strip's end sits at the screen's edge";
    }
}

TEST_F(Ui, TapByPathPressesReleasesAndClicksAsAFingerWould)
{
    EXPECT_TRUE(engine::UiSystem::Tap("Canvas/Button_Play"));
    EXPECT_THAT(journal, IsEmpty()) << "the touch arrives with the next frame";
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Play press", "Button_Play release", "Button_Play click"));

    // True only says that an active object was found and a touch queued at its place. The touch
    // then goes through the normal search for the topmost target, so it can still end on something
    // else.
    EXPECT_TRUE(engine::UiSystem::Tap("Button_Under"));
    Frames(1);
    EXPECT_THAT(Take(), IsEmpty()) << "the cover took the touch";

    // With no active object by that name nothing is queued, and the caller learns it from the
    // result as well as from the log.
    EXPECT_FALSE(engine::UiSystem::Tap("Button_Off"));
    EXPECT_TRUE(LoggedError("No active object to touch at Button_Off"));
}

TEST_F(Ui, HeldControlIsReleasedWhenThePointerLifts)
{
    EXPECT_TRUE(engine::UiSystem::Hold("Button_Gas"));
    // Three frames but a single press: holding does not repeat it.
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("Button_Gas press"));
    EXPECT_TRUE(engine.input.IsPointerHeld());
    // Given no position, the pointer lifts where it last was, still over the button, and so the
    // release counts as a click.
    engine.input.QueuePointerUp();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Gas release", "Button_Gas click"));
}

TEST_F(Ui, LiftingRightAfterAHoldLiftsWhereItWasHeld)
{
    EXPECT_TRUE(engine::UiSystem::Hold("Button_Gas"));
    // No frame has run since the hold, so the lift has to take its position from the touch still
    // waiting in the queue.
    engine.input.QueuePointerUp();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Gas press", "Button_Gas release", "Button_Gas click"));
}

TEST_F(Ui, EachPointerHoldsItsOwnButton)
{
    constexpr int THUMB = 1, OTHER_THUMB = 2;
    engine.input.QueuePointerDown({1180, 620}, THUMB);      // Button_Gas
    engine.input.QueuePointerDown({300, 100}, OTHER_THUMB); // Button_Pause
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Gas press", "Button_Pause press"));
    // Lifting one pointer must leave the other's button held, which the lookup by pointer number
    // below confirms.
    engine.input.QueuePointerUp(OTHER_THUMB);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Pause release", "Button_Pause click"));
    EXPECT_EQ(engine.ui.HeldBy(THUMB),
              engine::GameObject::Find("Button_Gas")->GetComponent<engine::Button>());
    engine.input.QueuePointerUp(THUMB);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Gas release", "Button_Gas click"));
}

TEST_F(Ui, ButtonHeldByTwoPointersIsPressedByTheFirstAndReleasedByTheLast)
{
    engine.input.QueuePointerDown({560, 360}, 1);
    // Both points lie on Play and left of x = 690, where Shop begins to cover it.
    engine.input.QueuePointerDown({580, 370}, 2);
    // The first pointer lifts in the same frame, yet no release is noted, because the second one
    // still holds the button.
    engine.input.QueuePointerUp(1);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Play press"));
    engine.input.QueuePointerMove({20, 20}, 2);
    engine.input.QueuePointerUp({20, 20}, 2);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Play release")) << "the last pointer lifted off it: no click";
}

// Held controls take a pointer sliding between them; an ordinary button keeps the pointer it got.
TEST_F(Ui, PointerSlidesBetweenHeldControlsButNotOffOrdinaryButtons)
{
    engine::GameObject& pedals = *engine::GameObject::Find("RaceUI/Pedals");
    // The three controls stand in one column, at y = 360, 510 and 620, each 100 high and without
    // overlap. Button_Pause is left as it was, to serve as the ordinary button.
    for (auto* button : {&AddButton(pedals, "Button_Left", Anchor::RIGHT, {-100, 0}),
                         &AddButton(pedals, "Button_Right", Anchor::RIGHT, {-100, 150}),
                         engine::GameObject::Find("Button_Gas")->GetComponent<engine::Button>()}) {
        button->isSlidable = true;
    }
    const glm::vec2 left{1180, 360}, right{1180, 510}, gas{1180, 620}, empty{640, 450}, pause{300, 100};
    // The press lands before the move is handled, so Left gets a full press and release in one
    // frame. It gets no click, as the pointer was not lifted on it.
    engine.input.QueuePointerDown(left);
    engine.input.QueuePointerMove(right);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Left press", "Button_Left release", "Button_Right press"));
    engine.input.QueuePointerMove(empty);
    engine.input.QueuePointerMove(pause); // an ordinary button takes no sliding pointer
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Right release"));
    // The pointer is still down but holds nothing now, and may still press the next slidable
    // control it reaches.
    engine.input.QueuePointerMove({700, 450});
    engine.input.QueuePointerMove(gas); // only the last move of a frame counts
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Gas press"));
    engine.input.QueuePointerUp(gas);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Gas release", "Button_Gas click"));

    // The reverse case: Gas accepts sliding pointers, but this one belongs to Pause, so Gas hears
    // nothing. Pause gets its release without a click because the pointer lifted elsewhere.
    engine.input.QueuePointerDown(pause);
    engine.input.QueuePointerMove(gas);
    engine.input.QueuePointerUp(gas);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Pause press", "Button_Pause release"))
        << "a pointer that went down on an ordinary button keeps it, and clicks nothing elsewhere";
}

TEST_F(Ui, LiftingElsewhereReleasesWithoutAClick)
{
    engine.input.QueuePointerDown({560, 360});
    engine.input.QueuePointerMove({20, 20});
    // The release still comes, so whatever the press started can be ended. Only the click depends
    // on where the pointer lifts.
    engine.input.QueuePointerUp({20, 20});
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Play press", "Button_Play release"));
}

TEST_F(Ui, ButtonThatBecomesUnusableWhileHeldDoesNotClick)
{
    engine.input.QueuePointerDown({560, 360});
    Frames(1);
    // Changed between press and lift. The pointer lifts on the button itself, so it is this switch
    // alone that holds back the click, while the release still pairs with the press.
    engine::GameObject::Find("Button_Play")->GetComponent<engine::Button>()->interactable = false;
    engine.input.QueuePointerUp({560, 360});
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Button_Play press", "Button_Play release"));
}

} // namespace
} // namespace enginetest
