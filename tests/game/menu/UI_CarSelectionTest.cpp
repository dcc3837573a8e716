/*
 * Checks the garage display, browsing through the cars and buying them. The garage keeps one copy
 * of every car in the scene and shows a car by moving its copy to the display spot, so the tests
 * look at positions and not at active flags. Browsing changes the car on show, while the profile's
 * current car follows only onto owned cars; purchases must reach the store in one commit or leave
 * everything as it was. Coins and owned cars are put in the store before the menu boots. A final
 * test steps the rotating display by fixed frames.
 */
#include "game/menu/MenuFixture.h"

#include "engine/vehicle/ChassisLean.h"
#include "game/menu/GI_Garage.h"
#include "game/menu/Rotate.h"
#include "game/menu/UI_CarSelection.h"

#include <set>

namespace menutest {
namespace {

const char* RACE = "Canvas/PANEL_BOTTOM/ButtonRace";
const char* NEXT = "Canvas/PANEL_CARSELECTION/ButtonNext";
const char* PREVIOUS = "Canvas/PANEL_CARSELECTION/ButtonPrevious";
const char* BUY = "Canvas/PANEL_BOTTOM/ButtonBuyCar";
// Compared exactly with the local position of each copy, so it must match the garage's own display
// position to the last digit.
const glm::vec3 ON_DISPLAY{0.0f, 0.25f, 0.0f};

class CarSelectionTest : public MenuFixture
{
protected:
    GI_Garage& Garage() { return *engine::GameObject::Find("Garage")->GetComponent<GI_Garage>(); }
    UI_CarSelection& Cars() { return PanelComponent<UI_CarSelection>(P::PANEL_CARSELECTION); }
    // The ids of the display copies that stand on the display spot.
    std::vector<std::string> OnDisplay()
    {
        // Returns a list and not a single name, so a test that expects one entry also fails when
        // two cars stand on the spot or none does.
        std::vector<std::string> shown;
        engine::Transform& parent = Garage().carsParent->transform();
        for (int i = 0; i < parent.ChildCount(); ++i) {
            if (parent.GetChild(i).localPosition == ON_DISPLAY) {
                shown.push_back(parent.GetChild(i).gameObject().name);
            }
        }
        return shown;
    }
    void OpenCarSelection()
    {
        // Boot loads the profile, so a test has to fill the store before calling this.
        Boot();
        Tap(RACE);
    }
    std::string OwnedText() { return store->GetString("VZ_CarsOwned"); }
};

TEST_F(CarSelectionTest, GarageMakesOneParkedChassisPerCarAndShowsTheCurrentOne)
{
    store->SetString("VZ_CarsOwned", "0,4,");
    store->SetInt("VZ_Car", 4);
    Boot();
    engine::Transform& parent = Garage().carsParent->transform();
    Frames(1); // the templates' leftovers go at the end of the set-up frame
    ASSERT_EQ(parent.ChildCount(), 10);
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& copy = parent.GetChild(i).gameObject();
        SCOPED_TRACE(copy.name);
        EXPECT_EQ(copy.name, std::to_string(i));
        // Parked copies stay active too; they are out of sight because of where they stand. Only
        // car 4 is on the display spot, while car 0 is checked at 700 on all three axes.
        EXPECT_TRUE(copy.ActiveSelf());
        EXPECT_EQ(copy.GetComponent<engine::ChassisLean>(), nullptr);
    }
    EXPECT_EQ(OnDisplay(), std::vector<std::string>{"4"});
    EXPECT_EQ(parent.GetChild(0).localPosition, glm::vec3(700.0f));
    EXPECT_EQ(Garage().myCar->id, 4);
}

TEST_F(CarSelectionTest, UnusedCameraGoesOffAfterOneSecond)
{
    Boot();
    engine::GameObject& unused = *Garage().unusedCamera;
    // The two waits fall on either side of one second: 0.9 is too early, and 0.9 + 0.2 = 1.1 is
    // past it.
    Seconds(0.9);
    EXPECT_TRUE(unused.ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(unused.ActiveSelf());
}

TEST_F(CarSelectionTest, CamerasFollowTheLastActivatedPanel)
{
    Boot();
    GI_Garage& garage = Garage();
    EXPECT_TRUE(garage.cameraMoving3D->ActiveSelf());
    EXPECT_FALSE(garage.cameraStill3D->ActiveSelf());
    Tap(RACE);
    EXPECT_FALSE(garage.cameraMoving3D->ActiveSelf());
    EXPECT_TRUE(garage.cameraStill3D->ActiveSelf());
    Tap(RACE); // level selection keeps the still camera
    EXPECT_TRUE(garage.cameraStill3D->ActiveSelf());
    // Two steps back are needed, since level selection lies on top of car selection. The moving
    // camera returns with the main panel.
    Tap("Canvas/PANEL_BOTTOM/ButtonBack");
    Tap("Canvas/PANEL_BOTTOM/ButtonBack");
    EXPECT_TRUE(garage.cameraMoving3D->ActiveSelf());
    EXPECT_FALSE(garage.cameraStill3D->ActiveSelf());
}

TEST_F(CarSelectionTest, BrowsingWrapsAroundTheCatalogue)
{
    struct Case
    {
        int from;
        bool isNext;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {9, true, 0, "next from the last car is the first"},
        {0, false, 9, "previous from the first car is the last"},
        {4, true, 5, "next"},
        {4, false, 3, "previous"},
    };
    OpenCarSelection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Setting the index directly lets each row start anywhere without tapping through the
        // catalogue. The handler steps from this value: with ten cars, 9 + 1 wraps to 0 and 0 - 1
        // wraps to 9.
        Cars().currentCar = c.from;
        Tap(c.isNext ? NEXT : PREVIOUS);
        EXPECT_EQ(Cars().currentCar, c.expected);
        EXPECT_EQ(Garage().myCar->id, c.expected);
        EXPECT_EQ(OnDisplay(), std::vector<std::string>{std::to_string(c.expected)});
    }
}

TEST_F(CarSelectionTest, BrowsingOntoAnOwnedCarMakesItCurrentAndALockedOneDoesNot)
{
    store->SetString("VZ_CarsOwned", "0,2,");
    OpenCarSelection();
    auto& cars = Cars();
    Tap(NEXT); // 1: locked
    EXPECT_EQ(User().currentCarId, 0);
    // The locked car must not be stored as the current one. With -1 as the default, reading 0 also
    // shows that the key is really there.
    EXPECT_EQ(store->GetInt("VZ_Car", -1), 0);
    EXPECT_TRUE(cars.imageLocked->gameObject().ActiveSelf());
    EXPECT_TRUE(IsShown("PANEL_BOTTOM/ButtonBuyCar"));
    EXPECT_EQ(Canvas("PANEL_BOTTOM/ButtonBuyCar/TextPrice")->GetComponent<engine::Text>()->text, "5,000");
    EXPECT_EQ(cars.textNameOfCar->text, "ONYX");

    Tap(NEXT); // 2: owned
    EXPECT_EQ(User().currentCarId, 2);
    EXPECT_EQ(store->GetInt("VZ_Car", -1), 2) << "stored at once";
    EXPECT_FALSE(cars.imageLocked->gameObject().ActiveSelf());
    EXPECT_FALSE(IsShown("PANEL_BOTTOM/ButtonBuyCar"));
    EXPECT_EQ(cars.textNameOfCar->text, "DOMINION");
}

TEST_F(CarSelectionTest, RatingBarsFillToRatingOverTwenty)
{
    OpenCarSelection();
    // Stepping back from car 0 wraps to car 9. A rating of 18 fills 18 / 20 = 0.9 of the bar and
    // 14 fills 0.7; a fill of 0.3 on car 0 stands for a rating of 6.
    Tap(PREVIOUS); // 9: 18, 18, 14, 18
    EXPECT_FLOAT_EQ(Cars().imageBrakes->fillAmount, 0.9f);
    EXPECT_FLOAT_EQ(Cars().imageTopSpeed->fillAmount, 0.9f);
    EXPECT_FLOAT_EQ(Cars().imageHandling->fillAmount, 0.7f);
    Tap(NEXT); // 0: nitro 0
    EXPECT_FLOAT_EQ(Cars().imageNitro->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(Cars().imageTopSpeed->fillAmount, 0.3f);
}

TEST_F(CarSelectionTest, BuyingWithExactlyThePriceLeavesNoCoinsAndMakesTheCarCurrent)
{
    // Car 1 costs 5,000, so this balance is the smallest that can pay and leaves 5000 - 5000 = 0.
    store->SetInt("VZ_Coins", 5000);
    OpenCarSelection();
    Tap(NEXT);
    Tap(BUY);
    EXPECT_EQ(User().coins, 0);
    EXPECT_EQ(store->GetInt("VZ_Coins", -1), 0);
    EXPECT_EQ(OwnedText(), "0,1,");
    EXPECT_EQ(User().currentCarId, 1);
    EXPECT_EQ(store->GetInt("VZ_Car", -1), 1);
    EXPECT_FALSE(IsShown("PANEL_BOTTOM/ButtonBuyCar"));
    EXPECT_FALSE(Cars().imageLocked->gameObject().ActiveSelf());
    EXPECT_EQ(Canvas("PANEL_TOP/TextCoins")->GetComponent<engine::Text>()->text, "0");
    EXPECT_TRUE(engine.log.Contains("Unlocking Car Onyx"));
}

TEST_F(CarSelectionTest, BuyingOneCoinShortOpensTheNoMoneyPanelAndChangesNothing)
{
    store->SetInt("VZ_Coins", 4999);
    OpenCarSelection();
    Tap(NEXT);
    // Taken after browsing, so it holds whatever the taps before it stored, and a difference can
    // come only from the Buy tap.
    const auto before = store->All();
    Tap(BUY);
    // The balance follows the message without a space, so the expected text must join them in the
    // same way.
    EXPECT_TRUE(engine.log.Contains("Not enough cash to unlock this car4999"));
    EXPECT_TRUE(IsShown("PANEL_CARSELECTION/NoMoneyPanel"));
    EXPECT_EQ(store->All(), before);
    EXPECT_EQ(User().coins, 4999);
    EXPECT_EQ(User().carsOwned.size(), 1u);

    Tap("Canvas/PANEL_CARSELECTION/NoMoneyPanel/ButtonClose");
    EXPECT_FALSE(IsShown("PANEL_CARSELECTION/NoMoneyPanel"));
}

TEST_F(CarSelectionTest, PurchaseIsOneCommitWithTheCoinsFirst)
{
    store->SetInt("VZ_Coins", 9000);
    OpenCarSelection();
    Tap(NEXT);
    // Drops the commits made while booting and browsing, which leaves just those of the purchase.
    store->commits.clear();
    Tap(BUY);
    ASSERT_EQ(store->commits.size(), 1u) << "a kill can come before or after the purchase, never inside";
    EXPECT_EQ(store->commits[0].front(), "VZ_Coins");
    // The order is checked for the first key only. Comparing as sets leaves the other two free to
    // change places, but still fails on a missing or extra key.
    EXPECT_EQ(std::set<std::string>(store->commits[0].begin(), store->commits[0].end()),
              (std::set<std::string>{"VZ_Coins", "VZ_CarsOwned", "VZ_Car"}));
}

TEST_F(CarSelectionTest, RejectedPurchaseLeavesNoHalfPurchase)
{
    store->SetInt("VZ_Coins", 9000);
    OpenCarSelection();
    Tap(NEXT);
    const auto before = store->All();
    store->isRejecting = true; // another process holds the store file locked
    Tap(BUY);
    // Memory and store must agree after the refusal. If the profile kept the new balance or the
    // car, the screen would show a purchase that is gone at the next start.
    EXPECT_EQ(store->All(), before);
    EXPECT_EQ(User().coins, 9000) << "the profile reads what the store holds";
    EXPECT_EQ(User().carsOwned.size(), 1u);
    EXPECT_EQ(User().currentCarId, 0);
    EXPECT_TRUE(IsShown("PANEL_BOTTOM/ButtonBuyCar")) << "the car is still for sale";
    EXPECT_TRUE(Cars().imageLocked->gameObject().ActiveSelf());
    EXPECT_EQ(Canvas("PANEL_TOP/TextCoins")->GetComponent<engine::Text>()->text, "9,000");
    EXPECT_EQ(ErrorCount(), 1);

    store->isRejecting = false;
    Tap(BUY);
    EXPECT_EQ(User().coins, 4000) << "the next try goes through";
    EXPECT_EQ(OwnedText(), "0,1,");
}

TEST_F(CarSelectionTest, PricesAreTakenOnlyFromBalancesThatCanPay)
{
    struct Case
    {
        // Holds an integer or a text, which lets a row store coins under the wrong type.
        engine::SettingValue stored;
        bool isBought;
        int coinsAfter;
        engine::SettingValue storedAfter; // when nothing is bought
        const char* why;
    };
    // The first row starts from the largest 32-bit int and ends at 2147483647 - 5000 = 2147478647.
    // The other two both read as 0 coins but differ in the store: the negative number is replaced
    // by 0, while the text is left as it was.
    const Case cases[] = {
        {std::int64_t{2147483647}, true, 2147483647 - 5000, {}, "a full balance buys and keeps the rest"},
        {std::int64_t{-3000}, false, 0, std::int64_t{0},
         "a balance below zero is mended to 0 as the profile loads, and buys nothing"},
        {std::string("9000"), false, 0, std::string("9000"),
         "coins stored as a text read as none, with an error line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        store->DeleteAll();
        store->Put("VZ_Coins", c.stored);
        // On the first row nothing has booted yet and there is no instance. On later rows the
        // profile still holds the coins and cars of the row before, so it has to be read again
        // from the store that was just refilled.
        if (GAME::instance) {
            GAME::instance->RetrieveUserData(); // the holder outlives the menu scene
        }
        OpenCarSelection();
        Tap(NEXT);
        Tap(BUY);
        EXPECT_EQ(User().coins, c.coinsAfter);
        EXPECT_EQ(OwnedText(), c.isBought ? "0,1," : "0,");
        if (c.isBought) {
            EXPECT_EQ(store->GetInt("VZ_Coins"), c.coinsAfter);
        } else {
            // Reads the raw value with its type, since a read as an integer could not tell the
            // untouched text from a stored 0.
            EXPECT_EQ(store->Find("VZ_Coins"), c.storedAfter) << "nothing is taken from it";
        }
    }
}

TEST_F(CarSelectionTest, NoMoneyPanelIsClosedWhenCarSelectionOpensAgain)
{
    OpenCarSelection();
    Tap(NEXT);
    // No coins were put in the store, so the tap on Buy is refused and opens the panel. The test
    // then leaves with the panel still open, and opening car selection again has to close it.
    Tap(BUY);
    ASSERT_TRUE(IsShown("PANEL_CARSELECTION/NoMoneyPanel"));
    Tap("Canvas/PANEL_BOTTOM/ButtonBack");
    Tap(RACE);
    EXPECT_FALSE(IsShown("PANEL_CARSELECTION/NoMoneyPanel"));
}

TEST_F(CarSelectionTest, BuyingAnOwnedCarAgainTakesNoCoins)
{
    store->SetInt("VZ_Coins", 9000);
    OpenCarSelection();
    Cars().Button_Buy_Clicked(); // car 0 is owned: the Buy button is not even shown
    EXPECT_EQ(User().coins, 9000);
    EXPECT_EQ(OwnedText(), "0,");
}

TEST_F(CarSelectionTest, BackWithALockedCarShownPutsTheCurrentCarBackOnDisplay)
{
    store->SetString("VZ_CarsOwned", "0,1,");
    OpenCarSelection();
    Tap(NEXT); // 1: owned, becomes current
    Tap(NEXT); // 2: locked
    // The car on show and the current car now differ: 2 is displayed, but the profile stays at 1.
    // Leaving has to bring the display back to the profile's car, or the main panel would show a
    // car the player does not own.
    ASSERT_EQ(OnDisplay(), std::vector<std::string>{"2"});
    Tap("Canvas/PANEL_BOTTOM/ButtonBack");
    EXPECT_EQ(OnDisplay(), std::vector<std::string>{"1"});
    EXPECT_FALSE(IsShown("PANEL_BOTTOM/ButtonBuyCar"));

    Tap(RACE);
    EXPECT_EQ(Cars().currentCar, 1) << "re-entering starts from the profile's current car";
}

TEST(RotateTest, TurnsTwoDegreesAFrameAtFiftyFramesASecond)
{
    // This test has no fixture, so it makes its own engine, which must exist before the object is
    // created.
    engine::Engine engine;
    engine::GameObject& spinner = engine::GameObject::Create("Spinner");
    spinner.transform().SetEulerAngles({10.0f, 30.0f, 0.0f});
    Rotate& rotate = spinner.AddComponent<Rotate>();
    // One frame lasts 0.02 seconds, and 2 degrees in that time is a speed of 100 degrees per
    // second. The angle goes from 30 to 32 in the first frame.
    engine.Frame(1.0 / 50);
    const float first = rotate.angle.y;
    EXPECT_NEAR(first, 32.0f, 1e-3f);
    // Ten more frames add 10 * 2 = 20 degrees, which brings the angle to 52.
    for (int i = 0; i < 10; ++i) {
        engine.Frame(1.0 / 50);
    }
    EXPECT_NEAR(rotate.angle.y, first + 20.0f, 1e-3f);
    EXPECT_NEAR(rotate.angle.x, 10.0f, 1e-3f) << "the other angles stay where they started";
    const glm::vec3 forward = spinner.transform().Forward();
    // Reads the heading back from the transform, so the test also fails if the angle field
    // advances but the object does not turn. The tilt of 10 degrees shortens x and z by the same
    // factor and so does not change the heading.
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f, 52.0f, 0.05f);
}

} // namespace
} // namespace menutest
