/*
 * Starts a race scene directly, from a ladder level or a replay, and follows the race scenes that
 * load during the run. Both start functions finish their checks before they store or cue anything,
 * and load the scene last. The hook then works from outside the scene: called after each frame, it
 * notices a new load by the load count and adds a watch that writes into a summary the hook
 * shares. That summary outlives the scene, so the report can still be made after the race has
 * unloaded.
 */
#include "app/RaceRun.h"

#include "app/Autopilot.h"
#include "content/startup/StartupScene.h"
#include "engine/Engine.h"
#include "game/data/GameData.h"
#include "game/data/Level.h"
#include "game/data/RaceHandOff.h"
#include "game/data/RaceScene.h"
#include "game/data/ReplayDesk.h"

namespace app {

RaceStart StartRace(engine::Engine& engine, int levelIndex)
{
    content::AddLongLivedHolders();
    const GameData* catalogue = GameData::instance.Get();
    // Without a catalogue the ladder counts as empty, so the range check refuses every index
    // before the pointer is used.
    const int levelCount = catalogue ? static_cast<int>(catalogue->levels.size()) : 0;
    if (levelIndex < 0 || levelIndex >= levelCount) {
        engine::Debug::LogError("--race " + std::to_string(levelIndex) + ": the ladder has levels 0 to " +
                                std::to_string(levelCount - 1));
        return RaceStart::NO_SUCH_LEVEL;
    }
    const Level& level = *catalogue->levels[levelIndex];
    const std::string scene = RaceScene::Name(level.trackNumber);
    const int index = engine.scenes.IndexOf(scene);
    if (index < 0) {
        engine::Debug::LogError("--race " + std::to_string(levelIndex) + ": the game has no scene " + scene);
        return RaceStart::NO_SUCH_LEVEL;
    }
    // Stored only after the level and its scene are known to exist, so a refused start leaves the
    // hand-off as it was.
    if (!RaceHandOff::Store(levelIndex, level)) {
        engine::Debug::LogError("--race " + std::to_string(levelIndex) +
                                ": the race hand-off cannot be stored, so the race is not run");
        return RaceStart::NOT_HANDED_OVER;
    }
    engine.scenes.LoadSceneNow(index);
    return RaceStart::STARTED;
}

bool StartReplay(engine::Engine& engine, Replay replay, std::string& outWhy)
{
    content::AddLongLivedHolders();
    const GameData* catalogue = GameData::instance.Get();
    const int levelCount = catalogue ? static_cast<int>(catalogue->levels.size()) : 0;
    if (replay.levelIndex < 0 || replay.levelIndex >= levelCount) {
        outWhy = "its level " + std::to_string(replay.levelIndex) + " is not on the ladder";
        return false;
    }
    if (!catalogue->GetCarById(replay.carId)) {
        outWhy = "its car " + std::to_string(replay.carId) + " is not in the catalogue";
        return false;
    }
    const int index = engine.scenes.IndexOf(RaceScene::Name(replay.trackNumber));
    if (index < 0) {
        outWhy = "its track " + std::to_string(replay.trackNumber) + " is not in the game";
        return false;
    }
    // The cue must be in place before the scene loads. The move empties replay, which is why the
    // scene index is looked up first.
    ReplayDesk::Get().Cue(std::move(replay));
    engine.scenes.LoadSceneNow(index);
    return true;
}

RaceSceneHook::RaceSceneHook(const engine::Engine& engine, bool useAutopilot, float autopilotSkill)
    : useAutopilot(useAutopilot), autopilotSkill(autopilotSkill), logMark(engine.log.Lines().size())
{
}

void RaceSceneHook::AfterFrame(engine::Engine& engine)
{
    // The watch learns of a failed start in its own first Update, so this applies in a frame after
    // the one that added it. Only the first failure is kept.
    if (watch && watch->HasFailedToStart() && summary->error.empty()) {
        summary->error = FirstErrorSince(engine, sceneMark);
    }
    // The mark of the previous frame's end is needed because the load has already logged its lines
    // by now. With 40 lines before and 3 logged while loading, logMark becomes 43 but sceneMark is
    // set to 40, so the search covers those 3.
    const std::size_t mark = logMark;
    logMark = engine.log.Lines().size();
    if (engine.scenes.LoadCount() == seenLoadCount) {
        return;
    }
    seenLoadCount = engine.scenes.LoadCount();
    const engine::Scene* scene = engine.scenes.ActiveScene();
    if (!scene || !RaceScene::Is(scene->Name())) {
        return;
    }
    sceneMark = mark;
    // Created after the scene's own objects, so it is unloaded before them and still sees the race.
    engine::GameObject& object = engine::GameObject::Create("RaceWatch");
    RaceWatch& added = object.AddComponent<RaceWatch>();
    added.summary = summary;
    watch = &added;
    // A replay drives itself: the bot would only press buttons that do nothing in it.
    if (useAutopilot && !ReplayDesk::Get().HasCue()) {
        object.AddComponent<Autopilot>().skill = autopilotSkill;
    }
}

std::string RaceSceneHook::FirstErrorSince(const engine::Engine& engine, std::size_t line) const
{
    const auto& lines = engine.log.Lines();
    for (std::size_t i = line; i < lines.size(); ++i) {
        if (lines[i].level == engine::LogLevel::ERROR) {
            return lines[i].text;
        }
    }
    const engine::Scene* scene = engine.scenes.ActiveScene();
    return "The race in " + (scene ? scene->Name() : std::string("this scene")) + " cannot start";
}

bool RaceSceneHook::IsRaceFinished() const
{
    return watch && watch->IsFinished();
}

nlohmann::json RaceSceneHook::ReportFields()
{
    // A live watch would otherwise sum up only when its scene unloads. Without one, the summary
    // still holds what the last watch left.
    if (watch) {
        watch->Summarize();
    }
    return RaceFields(*summary);
}

} // namespace app
