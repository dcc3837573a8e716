/*
 * Starts a race without the menus and follows the races that the game loads. StartRace stores the
 * level's values in the settings and then loads its track, while RaceSceneHook notices each newly
 * loaded track and puts a watch in it. The hook and its watches share one summary, which is where
 * the report fields come from.
 */
#include "app/RaceRun.h"

#include "app/Autopilot.h"
#include "content/startup/StartupScene.h"
#include "engine/core/Engine.h"
#include "game/data/GameData.h"
#include "game/data/Level.h"
#include "game/data/ProfileKeys.h"

namespace app {

namespace {
bool IsRaceScene(const std::string& name)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // Track3 passes and MyTrack does not.
    return name.rfind("Track", 0) == 0;
}
} // namespace

bool StartRace(engine::Engine& engine, int levelIndex)
{
    content::AddLongLivedHolders();
    const GameData* catalogue = GameData::instance.Get();
    // Without a catalogue the count is 0, so every index is refused below before anything is
    // dereferenced.
    const int levelCount = catalogue ? static_cast<int>(catalogue->levels.size()) : 0;
    if (levelIndex < 0 || levelIndex >= levelCount) {
        engine::Debug::LogError("--race " + std::to_string(levelIndex) + ": the ladder has levels 0 to " +
                                std::to_string(levelCount - 1));
        return false;
    }
    const Level& level = *catalogue->levels[levelIndex];
    engine::Settings::SetInt(ProfileKeys::LEVEL, levelIndex);
    engine::Settings::SetInt(ProfileKeys::TRACK_NUMBER, level.trackNumber);
    engine::Settings::SetInt(ProfileKeys::DIFFICULTY, level.difficulty);
    engine::Settings::SetInt(ProfileKeys::TOTAL_LAPS, level.totalLaps);
    const std::string scene = "Track" + std::to_string(level.trackNumber);
    const int index = engine.scenes.IndexOf(scene);
    if (index < 0) {
        engine::Debug::LogError("--race " + std::to_string(levelIndex) + ": the game has no scene " + scene);
        return false;
    }
    engine.scenes.LoadSceneNow(index);
    return true;
}

void RaceSceneHook::AfterFrame(engine::Engine& engine)
{
    // Compares load counts, not scene names, so restarting the same track still gets a new watch.
    if (engine.scenes.LoadCount() == seenLoadCount) {
        return;
    }
    seenLoadCount = engine.scenes.LoadCount();
    const engine::Scene* scene = engine.scenes.ActiveScene();
    if (!scene || !IsRaceScene(scene->Name())) {
        return;
    }
    // Created after the scene's own objects, so it is unloaded before them and still sees the race.
    engine::GameObject& object = engine::GameObject::Create("RaceWatch");
    RaceWatch& added = object.AddComponent<RaceWatch>();
    added.summary = summary;
    watch = &added;
    if (useAutopilot) {
        object.AddComponent<Autopilot>();
    }
}

bool RaceSceneHook::IsRaceFinished() const
{
    return watch && watch->IsFinished();
}

nlohmann::json RaceSceneHook::ReportFields()
{
    // Brings the summary up to date when the run stops in the middle of a race. With no watch, the
    // fields come from the summary as it stands.
    if (watch) {
        watch->Summarize();
    }
    return RaceFields(*summary);
}

} // namespace app
