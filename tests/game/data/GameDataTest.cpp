/*
 * Checks the game's catalogue of cars, avatars and levels, the lookups and copies made from it,
 * and the rule that one catalogue and one profile live on across scene loads. The tests create the
 * catalogue as a component and read its lists straight away, so adding the component is enough to
 * fill them. The records belong to the catalogue: lookups hand out pointers into it, while a clone
 * is a separate object owned by its caller.
 */
#include "game/data/HolderFixture.h"

#include "engine/scene/SceneManager.h"

using CatalogueTest = HolderFixture;

TEST_F(CatalogueTest, HolderFillsTenCarsTwentyAvatarsAndFiftyLevelsInTableOrder)
{
    GameData& data = MakeCatalogue();
    EXPECT_EQ(GameData::instance.Get(), &data);
    ASSERT_EQ(data.cars.size(), 10u);
    ASSERT_EQ(data.avatars.size(), 20u);
    ASSERT_EQ(data.levels.size(), 50u);
    // Position and id must agree throughout, because other tests use an id directly as an index
    // into these lists.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(data.cars[i]->id, i);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(data.avatars[i]->id, i);
    }
    EXPECT_EQ(data.cars[9]->carName, "Supremacy");
    EXPECT_EQ(data.cars[9]->carPrice, 1500000);
    EXPECT_EQ(data.cars[6]->brakes, 18.0f);
    EXPECT_EQ(data.avatars[0]->avatarPrice, 0);
    EXPECT_EQ(data.avatars[5]->avatarPrice, 8000);
    EXPECT_EQ(data.avatars[7]->avatarPrice, 8000);
}

TEST_F(CatalogueTest, LevelsAreTitledByIndexPlusOneAndNeverGetEasierOrCheaper)
{
    const GameData& data = MakeCatalogue();
    for (std::size_t i = 0; i < data.levels.size(); ++i) {
        SCOPED_TRACE(i);
        const Level& level = *data.levels[i];
        EXPECT_EQ(level.title, "关卡 " + std::to_string(i + 1));
        EXPECT_GE(level.trackNumber, 0);
        EXPECT_LE(level.trackNumber, 7);
        // Ten opponents and the player make up the eleven.
        EXPECT_LE(level.opponentCars, 10) << "the grid holds at most eleven cars";
        // The first level has nothing before it, and i is unsigned, so i - 1 would wrap round to a
        // huge index.
        if (i > 0) {
            EXPECT_GE(level.difficulty, data.levels[i - 1]->difficulty);
            EXPECT_GE(level.reward, data.levels[i - 1]->reward);
        }
    }
    // Index 9 is the tenth level, titled with 10. These fixed entries catch a table that is
    // shifted or altered yet still rises in order.
    const Level& tenth = *data.levels[9];
    EXPECT_EQ(tenth.title, "关卡 10");
    EXPECT_EQ(tenth.difficulty, 7);
    EXPECT_EQ(tenth.totalLaps, 3);
    EXPECT_EQ(tenth.trackNumber, 2);
    const Level& last = *data.levels[49];
    EXPECT_EQ(last.trackNumber, 4);
    EXPECT_EQ(last.opponentCars, 10);
    EXPECT_EQ(last.reward, 50000);
    EXPECT_EQ(last.totalLaps, 5);
    EXPECT_EQ(data.levels[0]->opponentCars, 2);
    EXPECT_EQ(data.levels[0]->reward, 500);
}

TEST_F(CatalogueTest, LookupsReturnTheCataloguesOwnRecordOrNone)
{
    const GameData& data = MakeCatalogue();
    struct Case
    {
        int id;
        bool isCar;
        bool isAvatar;
        const char* why;
    };
    // There are 10 cars but 20 avatars, so ids 10 to 19 find an avatar and no car. The cases sit
    // on both sides of each end.
    const Case cases[] = {
        {0, true, true, "first of both"},           {9, true, true, "last car"},
        {10, false, true, "one past the cars"},     {19, false, true, "last avatar"},
        {20, false, false, "one past the avatars"}, {-1, false, false, "negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Car* car = data.GetCarById(c.id);
        UserAvatar* avatar = data.GetAvatarById(c.id);
        // These stop the test on a mismatch, so the lists below are never indexed with an id
        // outside their range.
        ASSERT_EQ(car != nullptr, c.isCar);
        ASSERT_EQ(avatar != nullptr, c.isAvatar);
        if (car) {
            EXPECT_EQ(car, data.cars[c.id].get()) << "the record itself, not a copy";
        }
        if (avatar) {
            EXPECT_EQ(avatar, data.avatars[c.id].get());
        }
    }
    EXPECT_EQ(data.GetCarById(0)->carName, "Hydra");
    EXPECT_EQ(data.GetAvatarById(19)->avatarPrice, 75000);
    EXPECT_EQ(ErrorCount(), 0) << "a lookup miss writes no message";
}

TEST_F(CatalogueTest, CloneCopiesTheCatalogueFieldsAndNoneOfTheRaceState)
{
    const GameData& data = MakeCatalogue();
    Car& original = *data.GetCarById(8);
    engine::GameObject& body = engine::GameObject::Create("Car");
    // Every race field gets a value other than its default; otherwise a clone that wrongly copied
    // one could not be told from a fresh record.
    original.thisCarObject = &body;
    original.carType = Car::UserType::PLAYER;
    original.currentLap = 2;
    original.currentWaypoint = 4;
    original.waypointsInCurrentLap = {0, 1, 2, 3, 4};
    original.distanceToPreviousWaypoint = 12.5f;

    // The source is the catalogue's own record, so race progress made on the copy has to stay out
    // of it.
    const std::unique_ptr<Car> copy = GameData::CloneCarObject(original);
    EXPECT_NE(copy.get(), &original);
    EXPECT_EQ(copy->id, 8);
    EXPECT_EQ(copy->carName, "Daydream");
    EXPECT_EQ(copy->carPrice, 1000000);
    EXPECT_EQ(copy->topSpeed, 16.0f);
    EXPECT_EQ(copy->nitro, 15.0f);
    EXPECT_EQ(copy->handling, 10.0f);
    EXPECT_EQ(copy->brakes, 17.0f);
    EXPECT_EQ(copy->currentLap, 0);
    EXPECT_EQ(copy->currentWaypoint, 0);
    EXPECT_TRUE(copy->waypointsInCurrentLap.empty());
    EXPECT_EQ(copy->distanceToPreviousWaypoint, 0.0f);
    EXPECT_EQ(copy->carType, Car::UserType::AI);
    EXPECT_FALSE(copy->thisCarObject);

    // Writing to the copy afterwards shows that the two waypoint lists share no storage.
    copy->AddWaypointForLap(7);
    EXPECT_EQ(original.waypointsInCurrentLap, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(CatalogueTest, HoldersSurviveSceneLoadsAndALaterDuplicateDestroysItself)
{
    // Each scene places its own pair of holders, as the start-up scene does when it is loaded again.
    for (const char* name : {"First", "Second"}) {
        engine.scenes.Register(name, [](const std::shared_ptr<void>&) {
            engine::GameObject::Create("GameData").AddComponent<GameData>();
            engine::GameObject::Create("GAME").AddComponent<GAME>();
        });
    }
    // Scenes are numbered in the order they were registered, so 0 is "First" and 1 is "Second".
    engine.scenes.LoadSceneNow(0);
    GameData* firstCatalogue = GameData::instance.Get();
    GAME* firstProfile = GAME::instance.Get();
    ASSERT_NE(firstCatalogue, nullptr);
    ASSERT_NE(firstProfile, nullptr);
    firstProfile->user.coins = 777; // changed in memory only: a reload would lose it

    // Unlike LoadSceneNow, this only asks for the change. The frames that follow carry out the
    // load and let the second pair of holders remove themselves.
    engine.scenes.LoadScene(1);
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);

    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "Second");
    // The instance must still be the very same object: pointers handed out before the load would
    // dangle if the newcomer had taken over.
    EXPECT_EQ(GameData::instance.Get(), firstCatalogue);
    EXPECT_EQ(GAME::instance.Get(), firstProfile);
    // A count of one shows that the duplicates are really gone, not just ignored by the instance
    // pointer.
    EXPECT_EQ(engine.registry.Count<GameData>(true), 1);
    EXPECT_EQ(engine.registry.Count<GAME>(true), 1);
    EXPECT_EQ(firstCatalogue->cars.size(), 10u);
    EXPECT_EQ(firstCatalogue->avatars.size(), 20u);
    EXPECT_EQ(firstCatalogue->levels.size(), 50u);
    EXPECT_EQ(firstProfile->user.coins, 777) << "the live profile is not reloaded by the newcomer";
    EXPECT_EQ(engine.log.Count("Cars owned by the user are 0,"), 1) << "only the first holder loaded";
}
