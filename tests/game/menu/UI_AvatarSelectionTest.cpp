/*
 * Checks the avatar grid: its locks and prices, selecting and buying, and the marker that glides
 * to the chosen item. Tests first put coins and owned avatars in the store, then boot the menu and
 * open the grid as a popup, so the seeding has to come before OpenAvatars. Most then wait for the
 * marker to rest before acting, and compare the store, the profile and the item objects with what
 * they were. A separate table checks the interpolation function with plain vectors.
 */
#include "game/menu/MenuFixture.h"

#include "game/menu/UI_AvatarSelection.h"
#include "game/menu/UI_TopBar.h"

namespace menutest {
namespace {

const char* OPEN = "Canvas/PANEL_TOP/ButtonAvatar";
// The grid items are named by their avatar id, so appending the id gives the full path to tap,
// such as the prefix followed by 3.
const std::string GRID = "Canvas/PANEL_AVATARSELECTION/Grid/Container/";

class AvatarSelectionTest : public MenuFixture
{
protected:
    void OpenAvatars()
    {
        // Boot runs here and not in a SetUp, which leaves each test room to fill the store before
        // the profile is loaded from it.
        Boot();
        Tap(OPEN);
    }
    UI_AvatarSelection& Avatars() { return PanelComponent<UI_AvatarSelection>(P::PANEL_AVATARSELECTION); }
    engine::GameObject& Item(int id) { return *Avatars().ItemOf(id); }
    engine::GameObject& Marker() { return *Avatars().imageSelected; }
    bool IsStatusShown(int id) { return Item(id).FindChild("Image_Status")->ActiveSelf(); }
    std::string Price(int id)
    {
        return Item(id).FindChild("Image_Status/Text_Price")->GetComponent<engine::Text>()->text;
    }
    // Runs frames until the marker rests, at most a few seconds.
    void SettleMarker()
    {
        // The flag may still be false right after an open or a selection, and the loop below would
        // then end at once and report a marker that has not set off yet.
        Seconds(0.15);
        // The limit of 300 frames makes a marker that fails to come to rest show up as a failed
        // check, not as a test that hangs.
        for (int i = 0; i < 300 && Avatars().isMoving; ++i) {
            Frames(1);
        }
    }
    bool RestsOn(int id)
    {
        // Being at the right spot is not enough: the marker must also have become a child of the
        // item. The exact comparison with zero works because landing puts it precisely on the
        // item, while a glide alone would leave a small remainder.
        return !Avatars().isMoving && Marker().transform().Parent() == &Item(id).transform() &&
               Marker().transform().localPosition == glm::vec3(0.0f);
    }
    int ItemCount()
    {
        return static_cast<int>(engine::GameObject::FindGameObjectsWithTag("AvatarItem").size());
    }
};

TEST_F(AvatarSelectionTest, OpeningShowsLocksWithPricesAndTheMarkerLandsOnTheCurrentAvatar)
{
    OpenAvatars();
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_AVATARSELECTION);
    EXPECT_TRUE(Panel(P::PANEL_MAIN).ActiveSelf()) << "opened as a popup";
    EXPECT_EQ(ItemCount(), 20);
    EXPECT_FALSE(IsStatusShown(0));
    EXPECT_EQ(Price(0), "");
    EXPECT_TRUE(IsStatusShown(19));
    EXPECT_EQ(Price(19), "75,000");
    EXPECT_EQ(Price(5), "8,000");
    EXPECT_EQ(Item(3).FindChild("Image_Status")->GetComponent<engine::Image>()->picture,
              Avatars().imageAvatarLocked);
    EXPECT_EQ(Item(7).GetComponent<engine::Image>()->picture, engine::Resources::LoadPicture("Avatars/7"));
    EXPECT_FALSE(Avatars().itemAvatar->ActiveSelf()) << "the template stays inactive";

    SettleMarker();
    EXPECT_TRUE(RestsOn(0));
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AvatarSelectionTest, SelectingAnOwnedAvatarStoresItAndMovesTheMarker)
{
    store->SetString("VZ_AvatarsOwned", "0,3,");
    store->SetInt("VZ_Coins", 700);
    OpenAvatars();
    SettleMarker();
    // The address serves as the item's identity. The same address after the tap means that the
    // grid kept its objects, and a different one means that it was rebuilt.
    engine::GameObject* itemBefore = &Item(3);
    Tap(GRID + "3");
    EXPECT_EQ(store->GetInt("VZ_Avatar", -1), 3) << "stored at once";
    EXPECT_EQ(&Item(3), itemBefore) << "a selection does not rebuild the grid";
    SettleMarker();
    EXPECT_TRUE(RestsOn(3));
    EXPECT_EQ(PanelComponent<UI_TopBar>(P::PANEL_TOP).imageAvatar->picture,
              engine::Resources::LoadPicture("Avatars/3"));
    EXPECT_EQ(User().coins, 700);
}

TEST_F(AvatarSelectionTest, BuyingWithExactlyThePriceRebuildsTheGridWithTheAvatarOwned)
{
    // Avatar 2 costs 2,000, so the purchase leaves 2000 - 2000 = 0 coins. This is the boundary at
    // which the price can still be paid; the test with 1,999 covers the other side.
    store->SetInt("VZ_Coins", 2000);
    OpenAvatars();
    SettleMarker();
    engine::GameObject* itemBefore = &Item(2);
    Tap(GRID + "2");
    EXPECT_EQ(User().coins, 0);
    // The default of -1 tells a stored zero apart from a missing key.
    EXPECT_EQ(store->GetInt("VZ_Coins", -1), 0);
    EXPECT_EQ(store->GetString("VZ_AvatarsOwned"), "0,2,");
    EXPECT_EQ(store->GetInt("VZ_Avatar", -1), 2);
    EXPECT_EQ(Canvas("PANEL_TOP/TextCoins")->GetComponent<engine::Text>()->text, "0");
    // The check that follows the frame also covers the cleanup: had the old items remained next to
    // the new ones, the count would be 40 and not 20.
    Frames(1);
    EXPECT_NE(&Item(2), itemBefore) << "rebuilt";
    EXPECT_EQ(ItemCount(), 20);
    EXPECT_FALSE(IsStatusShown(2));
    EXPECT_EQ(Price(2), "");
    SettleMarker();
    EXPECT_TRUE(RestsOn(2));
}

TEST_F(AvatarSelectionTest, PurchaseIsOneCommitAndARejectedOneLeavesNoHalfPurchase)
{
    store->SetInt("VZ_Coins", 2500);
    OpenAvatars();
    SettleMarker();
    const auto before = store->All();
    engine::GameObject* itemBefore = &Item(2);
    // The store now refuses writes, so the tap reaches the purchase but cannot save it. Coins,
    // owned avatars and current avatar must then all read as before, and the text in the top bar
    // must agree with them.
    store->isRejecting = true;
    Tap(GRID + "2");
    EXPECT_EQ(store->All(), before);
    EXPECT_EQ(User().coins, 2500);
    EXPECT_EQ(User().avatarsOwned.size(), 1u) << "not given away";
    EXPECT_EQ(User().currentAvatarId, 0);
    EXPECT_EQ(&Item(2), itemBefore) << "the grid is not rebuilt";
    EXPECT_TRUE(IsStatusShown(2));
    EXPECT_EQ(Canvas("PANEL_TOP/TextCoins")->GetComponent<engine::Text>()->text, "2,500");
    EXPECT_EQ(ErrorCount(), 1);

    store->isRejecting = false;
    // Clearing the list here leaves only the commits of the second tap to be counted.
    store->commits.clear();
    Tap(GRID + "2");
    ASSERT_EQ(store->commits.size(), 1u);
    // The coins are the last key written in this commit. The purchase of a car writes them first,
    // so the two flows are checked for different orders.
    EXPECT_EQ(store->commits[0].back(), "VZ_Coins");
    EXPECT_EQ(store->GetInt("VZ_Coins"), 500);
    EXPECT_EQ(store->GetString("VZ_AvatarsOwned"), "0,2,");
    EXPECT_EQ(store->GetInt("VZ_Avatar"), 2);
}

TEST_F(AvatarSelectionTest, OneCoinShortChangesNothingAtAll)
{
    store->SetInt("VZ_Coins", 1999);
    OpenAvatars();
    SettleMarker();
    const auto storeBefore = store->All();
    engine::GameObject* itemBefore = &Item(2);
    // Taken after the marker has settled, so that the notice about the coins is the single new
    // line the tap may add.
    const int linesBefore = static_cast<int>(engine.log.Lines().size());
    Tap(GRID + "2");
    Seconds(0.5);
    EXPECT_EQ(store->All(), storeBefore);
    EXPECT_EQ(User().coins, 1999);
    EXPECT_EQ(&Item(2), itemBefore);
    EXPECT_TRUE(IsStatusShown(2));
    EXPECT_TRUE(RestsOn(0));
    // The player is told why, and nothing else is logged.
    ASSERT_EQ(static_cast<int>(engine.log.Lines().size()), linesBefore + 1);
    EXPECT_EQ(engine.log.Lines().back().text, "Notice: 金币不足");
}

TEST_F(AvatarSelectionTest, MarkerGlidesAShareOfTheWayAndLandsOnlyWithinTheRestDistance)
{
    // Owning avatar 19 makes picking it a selection and not a purchase. It also lies far from
    // avatar 0 in the grid, which gives the glide enough distance to measure.
    store->SetString("VZ_AvatarsOwned", "0,19,");
    OpenAvatars();
    SettleMarker();
    Avatars().SelectAvatar(&Item(19));
    Seconds(0.1);
    ASSERT_TRUE(Avatars().isMoving);
    // The target is a world position, so the distances below use the marker's world position too
    // and do not depend on which object is its parent.
    const glm::vec3 target = Avatars().vTarget;
    EXPECT_EQ(target, Item(19).transform().Position());
    float previous = glm::distance(Marker().transform().Position(), target);
    int frames = 0;
    while (Avatars().isMoving && frames < 300) {
        Frames(1);
        ++frames;
        // The flag is tested again after the frame, because the frame that lands puts the distance
        // at zero, and that would fail the lower bound. While the marker is still moving it must
        // be at least the rest distance away and nearer than one frame earlier.
        if (Avatars().isMoving) {
            const float now = glm::distance(Marker().transform().Position(), target);
            EXPECT_GE(now, UI_AvatarSelection::REST_DISTANCE);
            EXPECT_LT(now, previous) << "closes in every frame";
            previous = now;
        }
    }
    EXPECT_GT(frames, 10) << "a glide, not a jump";
    EXPECT_TRUE(RestsOn(19));
}

TEST_F(AvatarSelectionTest, CloseButtonStepsBackToThePanelBelow)
{
    OpenAvatars();
    Tap("Canvas/PANEL_AVATARSELECTION/ButtonClose");
    EXPECT_FALSE(Panel(P::PANEL_AVATARSELECTION).ActiveSelf());
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN);
    EXPECT_FALSE(IsShown("PANEL_BOTTOM/ButtonBack"));
}

TEST_F(AvatarSelectionTest, ClosingMidGlideStopsItAndReopeningStartsAfresh)
{
    store->SetString("VZ_AvatarsOwned", "0,19,");
    OpenAvatars();
    SettleMarker();
    Avatars().SelectAvatar(&Item(19));
    Seconds(0.2);
    // Guards the test's premise: closing has to happen during the glide, or the check after it
    // would prove nothing.
    ASSERT_TRUE(Avatars().isMoving);
    Tap("Canvas/PANEL_AVATARSELECTION/ButtonClose");
    EXPECT_FALSE(Avatars().isMoving);
    Tap(OPEN);
    SettleMarker();
    // The selection was already stored when the glide began, so the reopened grid leads the marker
    // to 19 even though the first glide was cut short.
    EXPECT_TRUE(RestsOn(19));
    EXPECT_EQ(ItemCount(), 20);
}

TEST(SlerpPosition, TurnsAndStretchesByTheFraction)
{
    struct Case
    {
        glm::vec3 from, to;
        float t;
        glm::vec3 expected;
        const char* why;
    };
    // The expected values follow from turning the direction and blending the length separately.
    // Halfway between two perpendicular vectors of length 10 is 45 degrees, where both parts are
    // 10 * 0.7071 = 7.071. From 10 to 20 at 0.15 the length is 10 + 1.5 = 11.5. The origin has no
    // direction to turn from, so a quarter of the way to 4 is simply 1.
    const Case cases[] = {
        {{10, 0, 0}, {0, 10, 0}, 0.5f, {7.0710678f, 7.0710678f, 0}, "half the angle, same length"},
        {{10, 0, 0}, {20, 0, 0}, 0.15f, {11.5f, 0, 0}, "same direction: only the length moves"},
        {{2, 0, 0}, {0, 4, 0}, 1.0f, {0, 4, 0}, "the whole way"},
        {{0, 0, 0}, {0, 4, 0}, 0.25f, {0, 1, 0}, "from the origin it is a straight blend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const glm::vec3 got = SlerpPosition(c.from, c.to, c.t);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(got.z, c.expected.z, 1e-4f);
    }
    // A straight blend of opposite vectors passes through the origin at the halfway point and has
    // length 0 there. The check is on the length alone, because the plane in which the turn
    // happens is not determined by the two vectors.
    const glm::vec3 opposite = SlerpPosition({5, 0, 0}, {-5, 0, 0}, 0.5f);
    EXPECT_NEAR(glm::length(opposite), 5.0f, 1e-4f) << "opposite directions still turn";
}

} // namespace
} // namespace menutest
