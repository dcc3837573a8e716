/*
 * Draws the race's cars as marks on a small map. Each frame LateUpdate retries SetUp until the
 * race, the track's line and the parent object are there; after that it only moves the marks.
 * SetUp fits one MapFrame to the line, and ToMap uses that frame for every car, so side and margin
 * must have their values before setup succeeds.
 */
#include "game/race_ui/TrackMap.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/AiPath.h"
#include "game/data/Car.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/race/RoadSpot.h"

#include <algorithm>

namespace {

constexpr glm::vec4 PLAYER_COLOUR{0.25f, 0.6f, 1.0f, 1.0f};
constexpr glm::vec4 OPPONENT_COLOUR{1.0f, 0.3f, 0.22f, 1.0f};
constexpr glm::vec4 RIM_COLOUR{1.0f, 1.0f, 1.0f, 0.95f};

} // namespace

MapFrame MapFrame::Fit(const std::vector<glm::vec3>& line, float side, float margin)
{
    MapFrame frame;
    if (line.empty()) {
        return frame;
    }
    // Starting from the first point, not zero, keeps a track far from the world's origin from
    // being stretched to reach it.
    frame.low = frame.high = glm::vec2(line.front().x, line.front().z);
    for (const glm::vec3& p : line) {
        frame.low = glm::min(frame.low, glm::vec2(p.x, p.z));
        frame.high = glm::max(frame.high, glm::vec2(p.x, p.z));
    }
    // At least 1 m each way, so a line with no extent does not divide by zero below.
    const glm::vec2 extent = glm::max(frame.high - frame.low, glm::vec2(1.0f));
    const float room = std::max(side - 2.0f * margin, 1.0f);
    frame.scale = room / std::max(extent.x, extent.y);
    frame.origin = (glm::vec2(side) - extent * frame.scale) * 0.5f;
    return frame;
}

glm::vec2 MapFrame::ToMap(const glm::vec3& world) const
{
    // The z axis is flipped because map y runs down: the point (low.x, high.y) lands exactly on
    // origin, and a smaller world z lies lower on the map.
    return origin + glm::vec2(world.x - low.x, high.y - world.z) * scale;
}

void TrackMap::LateUpdate()
{
    if (!isSetUp && !SetUp()) {
        return;
    }
    for (const Mark& entry : cars) {
        const engine::GameObject* car = entry.car.Get();
        engine::GameObject* mark = entry.mark.Get();
        if (!mark) {
            continue;
        }
        // A car that no longer exists hides its mark; the entry stays, so the numbering of the
        // others holds.
        mark->SetActive(car != nullptr);
        if (car) {
            auto* rect = mark->GetComponent<engine::RectTransform>();
            // A car far off the track (thrown clear, on the grid behind the line) stays at the map's edge.
            rect->offset =
                glm::clamp(frame.ToMap(car->transform().Position()), glm::vec2(0.0f), glm::vec2(side));
        }
    }
}

// An index out of range or a mark that is gone gives (0, 0), which is also a valid corner
// position, so check MarkCount first.
glm::vec2 TrackMap::MarkAt(int n) const
{
    const engine::GameObject* mark = n >= 0 && n < MarkCount() ? cars[n].mark.Get() : nullptr;
    const auto* rect = mark ? mark->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->offset : glm::vec2(0.0f);
}

// Once the race has its cars: the frame from the track's line, the road picture, a mark per car. The
// opponents' marks are made first so that the player's is drawn over them.
bool TrackMap::SetUp()
{
    const engine::GameObject* managerObject = engine::GameObject::Find(RaceObjects::MANAGER);
    const RaceManager* race = managerObject ? managerObject->GetComponent<RaceManager>() : nullptr;
    const engine::AiPath* path = RoadSpot::FindPath();
    engine::GameObject* parent = marks.Get();
    if (!race || !race->IsRaceSetUp() || !path || path->Count() < 2 || !parent) {
        return false;
    }
    // Set only after all the checks have passed, so a failed try makes no marks and a successful
    // one is not repeated.
    isSetUp = true;
    frame = MapFrame::Fit(path->points, side, margin);
    const std::string picture = PICTURE_PATH + std::to_string(race->trackNumber);
    // The picture is optional: when nothing is drawn or the track has none, the marks still work.
    if (road && engine::Engine::Current().IsDrawn() && engine::Engine::Current().resources.Has(picture)) {
        road->picture = engine::Resources::LoadPicture(picture);
    }
    std::vector<const Car*> order;
    for (const Car* car : race->raceCars) {
        if (car->carType != Car::UserType::PLAYER) {
            order.push_back(car);
        }
    }
    // The player's car is put in front after the opponents were collected: cars A, player, B
    // become player, A, B.
    for (const Car* car : race->raceCars) {
        if (car->carType == Car::UserType::PLAYER) {
            order.insert(order.begin(), car);
        }
    }
    // Sized beforehand because the loop below fills the entries by index from the back.
    cars.resize(order.size());
    // Drawn in child order: opponents first, the player's (entry 0) last, on top.
    for (int n = static_cast<int>(order.size()) - 1; n >= 0; --n) {
        const bool isPlayer = n == 0;
        const float size = isPlayer ? PLAYER_MARK_SIZE : MARK_SIZE;
        engine::GameObject& rim = engine::GameObject::Create(
            isPlayer ? "Mark_Player" : "Mark_" + std::to_string(n), &parent->transform());
        // The rim is 4 wider than the dot, leaving 2 visible all round. For the player that is 20
        // round 16, and a corner radius of half the size makes each square a circle.
        engine::Place(rim, engine::Anchor::TOP_LEFT, glm::vec2(0.0f), glm::vec2(size + 4.0f));
        engine::Image& back = rim.AddComponent<engine::Image>();
        back.color = RIM_COLOUR;
        back.cornerRadius = (size + 4.0f) * 0.5f;
        back.raycastTarget = false;
        engine::GameObject& dot = engine::GameObject::Create("Dot", &rim.transform());
        engine::Place(dot, engine::Anchor::CENTER, glm::vec2(0.0f), glm::vec2(size));
        engine::Image& face = dot.AddComponent<engine::Image>();
        face.color = isPlayer ? PLAYER_COLOUR : OPPONENT_COLOUR;
        face.cornerRadius = size * 0.5f;
        face.raycastTarget = false;
        cars[n] = {order[n]->thisCarObject, &rim};
    }
    return true;
}
