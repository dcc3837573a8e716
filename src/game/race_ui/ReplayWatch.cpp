/*
 * Turns the race scene into a viewer once its race proves to be a replay. Update keeps asking
 * until the race is set up, then the answer stands, and for an ordinary race nothing more happens.
 * The keys call the same methods as the bar's buttons; pause and speed meet in ApplyTime, which
 * sets the engine's time scale and the status text. LateUpdate moves the camera only in the
 * trackside view, using places worked out once as the watch begins.
 */
#include "game/race_ui/ReplayWatch.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ChaseCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphics.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/race_ui/RaceLeave.h"
#include "game/race_ui/RaceUI.h"
#include "game/services/GameText.h"

#include <fmt/format.h>

#include <limits>

namespace {

// The HUD's driving controls, which drive nothing in a replay.
constexpr const char* DRIVING_CONTROLS[] = {
    "Button_Left", "Button_Right",  "Button_Throttle", "Button_Brake",  "Button_NOS",
    "Image_NOS",   "Image_NOSBack", "Button_Reset",    "Button_Camera", "Button_Pause"};

std::string SpeedWord(double speed)
{
    return speed == 0.5 ? "0.5×" : speed == 2.0 ? "2×" : "1×";
}

} // namespace

// False has two meanings, told apart by isChecked: the race is not set up yet, or it is and is no
// replay.
bool ReplayWatch::BeginIfReplay()
{
    const RaceUI* hud = gameObject().GetComponent<RaceUI>();
    RaceManager* manager = hud ? hud->raceManager.Get() : nullptr;
    if (!manager || !manager->IsRaceSetUp()) {
        return false; // asked again next frame
    }
    // Set before the replay test, so that an ordinary race is also asked about only once.
    isChecked = true;
    isWatching = manager->IsReplay();
    if (engine::GameObject* shown = bar.Get()) {
        shown->SetActive(isWatching);
    }
    if (!isWatching) {
        return false;
    }
    race = manager;
    if (engine::GameObject* camera = engine::GameObject::Find(RaceObjects::CAMERA)) {
        chase = camera->GetComponent<engine::ChaseCamera>();
    }
    // The controls are switched off one by one, not with their panel, so the panel's other
    // readouts stay. A name the panel lacks is skipped.
    if (engine::GameObject* ingame = hud->ingamePanel.Get()) {
        for (const char* name : DRIVING_CONTROLS) {
            if (engine::GameObject* control = ingame->FindChild(name)) {
                control->SetActive(false);
            }
        }
    }
    PlaceSpots(*manager);
    ShowState();
    return true;
}

void ReplayWatch::Update()
{
    // On the frame that finds a replay this falls through, so its key presses already count.
    if (!isChecked && !BeginIfReplay()) {
        return;
    }
    if (!isWatching) {
        return;
    }
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::SPACE) || Input::GetKeyDown(Key::P)) {
        TogglePause();
    }
    if (Input::GetKeyDown(Key::NUM1)) {
        HalfSpeed();
    }
    if (Input::GetKeyDown(Key::NUM2)) {
        NormalSpeed();
    }
    if (Input::GetKeyDown(Key::NUM3)) {
        DoubleSpeed();
    }
    if (Input::GetKeyDown(Key::C)) {
        NextView();
    }
    if (Input::GetKeyDown(Key::ESCAPE)) {
        Leave();
    }
}

void ReplayWatch::LateUpdate()
{
    const RaceManager* manager = race.Get();
    if (isWatching && manager && view == View::TRACKSIDE) {
        FollowFromSpot(*manager);
    }
}

void ReplayWatch::TogglePause()
{
    isPaused = !isPaused;
    ApplyTime();
}

// Choosing a speed also ends a pause. TogglePause leaves the speed alone, so 2×, pause and resume
// gives 2× again.
void ReplayWatch::SetSpeed(double scale)
{
    speed = scale;
    isPaused = false;
    ApplyTime();
}

void ReplayWatch::ApplyTime()
{
    engine::Time::SetTimeScale(isPaused ? 0.0 : speed);
    ShowState();
}

void ReplayWatch::ShowState()
{
    if (engine::Text* state = textState.Get()) {
        state->text = isPaused ? Tr("回放 · 暂停") : Tr("回放 · " + SpeedWord(speed));
    }
}

void ReplayWatch::NextView()
{
    view = view == View::CHASE ? View::TRACKSIDE : View::CHASE;
    // The chase camera and FollowFromSpot steer the same scene camera, so the chase must be off
    // while the trackside view places it. On the way back, Snap keeps the camera from starting its
    // chase at a distant trackside spot.
    if (engine::ChaseCamera* camera = chase.Get()) {
        camera->SetEnabled(view == View::CHASE);
        if (view == View::CHASE) {
            camera->Snap();
        }
    }
}

void ReplayWatch::Leave()
{
    RaceLeave::ToScene(race.Get(), RaceLeave::HOME_SCENE); // sets the time scale back to 1
}

void ReplayWatch::PlaceSpots(const RaceManager& manager)
{
    spots.clear();
    const auto& waypoints = manager.waypoints;
    const std::size_t count = waypoints.size();
    // With 10 waypoints the spots stand at 0, 3, 6 and 9. The modulo lets the last waypoint take
    // its direction from waypoint 0.
    for (std::size_t i = 0; i < count; i += SPOT_EVERY) {
        const engine::GameObject* here = waypoints[i].Get();
        const engine::GameObject* next = waypoints[(i + 1) % count].Get();
        if (!here || !next) {
            continue;
        }
        const glm::vec3 at = here->transform().Position();
        glm::vec3 along = next->transform().Position() - at;
        // Without the height difference the sideways vector is level and depends on the road's
        // heading alone.
        along.y = 0.0f;
        // Two waypoints at one place give no direction, and normalizing a zero vector would put
        // NaN into the spot.
        if (glm::length(along) < 1e-3f) {
            continue;
        }
        const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), along));
        // Alternate sides, so that the views differ from spot to spot.
        const float sign = (i / SPOT_EVERY) % 2 == 0 ? 1.0f : -1.0f;
        spots.push_back(at + side * (SPOT_SIDE * sign) + glm::vec3(0.0f, SPOT_HEIGHT, 0.0f));
    }
}

// From the trackside camera nearest the player's car, turned to it.
void ReplayWatch::FollowFromSpot(const RaceManager& manager)
{
    const engine::GameObject* car = manager.playerCarObject.Get();
    engine::GameObject* camera = engine::GameObject::Find(RaceObjects::CAMERA);
    if (!car || !camera || spots.empty()) {
        return;
    }
    const glm::vec3 target = car->transform().Position();
    // Starts at a real spot, so the pointer is valid whatever the distances are; on a tie the
    // earlier spot stays.
    const glm::vec3* nearest = &spots.front();
    float best = std::numeric_limits<float>::max();
    for (const glm::vec3& spot : spots) {
        const float distance = glm::length(spot - target);
        if (distance < best) {
            best = distance;
            nearest = &spot;
        }
    }
    camera->transform().SetPosition(*nearest);
    camera->transform().LookAt(target);
}
