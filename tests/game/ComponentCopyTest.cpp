/*
 * Copies components with engine::Instantiate and checks that settings travel with the copy while
 * live state does not. The first two tests hand one case per component type to
 * ExpectCopyKeepsSettings, which fills a settings struct, puts it on a new object under the
 * inactive holder, copies that object and compares the result with the struct. The last test
 * builds an object with two components by hand, gives them both settings and running values, and
 * reads the copy field by field. The fixture supplies the engine and the objects the references
 * point to.
 */
#include "app/RaceWatch.h"
#include "content/cars/CarDetail.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSound.h"
#include "game/menu/GI_Garage.h"
#include "game/menu/UI_AvatarSelection.h"
#include "game/menu/UI_CarSelection.h"
#include "game/race/CarExtras.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceUI.h"
#include "game/services/LoadingManager.h"
#include "game/services/SocialManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Every component with live state copies its settings struct whole. Each case sets settings away from
// their defaults on an inactive object (so nothing wakes), instantiates it and compares the copy's
// settings with the original's field by field (the structs compare every field they have). References
// point outside the copied object, so they keep their targets.
class ComponentCopy : public ::testing::Test
{
protected:
    // The holder is switched off before a test body runs, so each object later created beneath it
    // is inactive from its first moment.
    ComponentCopy() { holder.SetActive(false); }

    // C must expose a nested Settings type and a GetSettings method, and must convert to Settings
    // by reference, as a component deriving from its settings struct does. A failed ASSERT here
    // returns from this helper only, so the test goes on to the next component.
    template <class C> void ExpectCopyKeepsSettings(const std::function<void(typename C::Settings&)>& set)
    {
        typename C::Settings settings;
        set(settings);
        // A case that left the defaults in place would pass even if copying dropped every setting,
        // so it is refused before anything is built.
        ASSERT_FALSE(settings == typename C::Settings()) << "the case changes no setting";
        engine::GameObject& object = engine::GameObject::Create("Holder", &holder.transform());
        // The cast selects the settings part of the component, so the assignment replaces the
        // settings and leaves the component's other members as they were constructed.
        static_cast<typename C::Settings&>(object.AddComponent<C>()) = settings;
        const engine::GameObject& copy = engine::Instantiate(object);
        ASSERT_NE(copy.GetComponent<C>(), nullptr);
        // The comparison is with the local struct rather than with the source object, so a source
        // changed by the copying could not hide a lost value.
        EXPECT_TRUE(copy.GetComponent<C>()->GetSettings() == settings);
    }

    // Declared first because members are built in order and destroyed in reverse: the engine must
    // exist before the objects below are created and must outlive the references to them.
    engine::Engine engine;
    engine::GameObject& holder = engine::GameObject::Create("Holders");
    // This object lies outside the holder. A reference to something inside the copied object could
    // be redirected to its counterpart in the copy, and the comparison with the original settings
    // would then fail.
    engine::GameObject& elsewhere = engine::GameObject::Create("Elsewhere");
    engine::Text& text = elsewhere.AddComponent<engine::Text>();
    engine::Image& image = elsewhere.AddComponent<engine::Image>();
    engine::Slider& slider = elsewhere.AddComponent<engine::Slider>();
    engine::Button& button = elsewhere.AddComponent<engine::Button>();
    std::shared_ptr<const engine::AudioClip> clip = std::make_shared<engine::AudioClip>();
};

TEST_F(ComponentCopy, EngineComponentsKeepEverySetting)
{
    // The traces in this test share one scope, so they pile up: a failure in a later case prints
    // the earlier names too, with the current one at the top.
    SCOPED_TRACE("VehicleController");
    ExpectCopyKeepsSettings<engine::VehicleController>([&](engine::VehicleControllerSettings& s) {
        s.canControl = false;
        s.maxSpeedKmh = 212.0f;
        s.brakeTorque = 5100.0f;
        s.wheelDrive = engine::DriveLayout::ALL;
        s.chassis = &elsewhere;
        s.wheels.radius = 0.31f;
        s.torqueCurve = engine::TorqueCurve::Make(5000.0f);
        // A list is set beside plain numbers, a reference and nested structs, so the copy has to
        // carry each of these kinds of member.
        s.gears.topSpeedsKmh = {60.0f, 120.0f};
    });
    SCOPED_TRACE("Rigidbody");
    ExpectCopyKeepsSettings<engine::Rigidbody>([](engine::RigidbodySettings& s) {
        s.mass = 950.0f;
        s.centerOfMass = glm::vec3(0.0f, -0.3f, 0.1f);
        s.angularDamping = 0.2f;
    });
    SCOPED_TRACE("BoxCollider");
    ExpectCopyKeepsSettings<engine::BoxCollider>([](engine::ColliderSettings& s) { s.isTrigger = true; });
    SCOPED_TRACE("AiPath");
    ExpectCopyKeepsSettings<engine::AiPath>([](engine::AiPathSettings& s) {
        s.points = {glm::vec3(1.0f), glm::vec3(2.0f)};
        s.halfWidths = {4.0f, 5.0f};
    });
    SCOPED_TRACE("AudioSource");
    ExpectCopyKeepsSettings<engine::AudioSource>([&](engine::AudioSourceSettings& s) {
        // The clip is shared, so equality here means that the copy holds the same clip and not a
        // duplicate of it.
        s.clip = clip;
        s.volume = 0.4f;
    });
    SCOPED_TRACE("VehicleSound");
    ExpectCopyKeepsSettings<engine::VehicleSound>([&](engine::VehicleSoundSettings& s) {
        s.engineClip = clip;
        s.engineSettings.cylinders = 8;
        s.impactVolume = 0.9f;
    });
}

TEST_F(ComponentCopy, GameComponentsKeepEverySetting)
{
    SCOPED_TRACE("RaceUI");
    ExpectCopyKeepsSettings<RaceUI>([&](RaceUISettings& s) {
        s.textTimer = &text;
        s.imageNOS = &image;
        s.buttonNOS = &button;
        s.lights = {&elsewhere, &elsewhere, &elsewhere};
    });
    SCOPED_TRACE("LoadingManager");
    ExpectCopyKeepsSettings<LoadingManager>([&](LoadingManagerSettings& s) {
        s.text = &text;
        s.slider = &slider;
        s.loadingSpeed = 2.0f;
    });
    SCOPED_TRACE("SocialManager");
    ExpectCopyKeepsSettings<SocialManager>([](SocialManagerSettings& s) {
        s.leaderboardID = "board";
        s.sharePicture = "picture.png";
    });
    SCOPED_TRACE("CarExtras");
    ExpectCopyKeepsSettings<CarExtras>([&](CarExtrasSettings& s) {
        s.nos = &elsewhere;
        s.nosSprite = &image;
    });
    SCOPED_TRACE("UI_CarSelection");
    ExpectCopyKeepsSettings<UI_CarSelection>([&](UI_CarSelectionSettings& s) {
        s.currentCar = 3;
        s.imageNitro = &image;
        s.textNameOfCar = &text;
    });
    SCOPED_TRACE("GI_Garage");
    ExpectCopyKeepsSettings<GI_Garage>([&](GI_GarageSettings& s) { s.cameraStill3D = &elsewhere; });
    SCOPED_TRACE("UI_AvatarSelection");
    ExpectCopyKeepsSettings<UI_AvatarSelection>([&](UI_AvatarSelectionSettings& s) {
        s.itemAvatar = &elsewhere;
        s.imageAvatarLocked = std::make_shared<engine::Picture>();
    });
    SCOPED_TRACE("CarDetail");
    ExpectCopyKeepsSettings<content::CarDetail>([](content::CarDetailSettings& s) {
        s.farBody = std::make_shared<engine::MeshData>();
        s.farDistance = 60.0f;
    });
    SCOPED_TRACE("RaceWatch");
    // A new summary is enough for this case, because the default setting is compared by pointer
    // and an allocated object differs from it.
    ExpectCopyKeepsSettings<app::RaceWatch>(
        [](app::RaceWatchSettings& s) { s.summary = std::make_shared<app::RaceSummary>(); });
}

TEST_F(ComponentCopy, LiveStateStartsAfresh)
{
    engine::GameObject& object = engine::GameObject::Create("Race", &holder.transform());
    RaceUI& hud = object.AddComponent<RaceUI>();
    // The one setting given to this component. It has to survive, which shows that the zeros
    // expected below do not come from a copy that lost everything.
    hud.textTimer = &text;
    hud.timer = 42;
    hud.nosValue = 0.7f;
    hud.isNOSOn = true;
    LoadingManager& loading = object.AddComponent<LoadingManager>();
    // A pending operation belongs to the component that started it. If the copy shared the
    // pointer, two components would follow the same load.
    loading.operation = std::make_shared<engine::AsyncOperation>();

    const engine::GameObject& copy = engine::Instantiate(object);
    const RaceUI& hudCopy = *copy.GetComponent<RaceUI>();
    EXPECT_EQ(hudCopy.textTimer.Get(), &text);
    EXPECT_EQ(hudCopy.timer, 0);
    EXPECT_EQ(hudCopy.nosValue, 0.0f);
    EXPECT_FALSE(hudCopy.isNOSOn);
    EXPECT_EQ(copy.GetComponent<LoadingManager>()->operation, nullptr) << "a copy has no load of its own";
}

} // namespace
