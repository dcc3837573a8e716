/*
 * Converts a challenge to its stored word and back, and keeps the choice under one settings key.
 * Parse compares with what Name returns, so both directions share one set of words.
 */
#include "game/data/Challenge.h"

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"

namespace challenge_setting {

const char* Name(Challenge challenge)
{
    switch (challenge) {
    case Challenge::EASY:
        return "easy";
    case Challenge::HARD:
        return "hard";
    // NORMAL lands here, as would a value outside the enum, so a word that Parse accepts is
    // written in either case.
    default:
        return "normal";
    }
}

std::optional<Challenge> Parse(const std::string& text)
{
    for (Challenge challenge : {Challenge::EASY, Challenge::NORMAL, Challenge::HARD}) {
        if (text == Name(challenge)) {
            return challenge;
        }
    }
    return std::nullopt;
}

Challenge Read()
{
    // An absent key is the ordinary state before any choice, so it returns before the error line.
    if (!engine::Settings::HasKey(KEY)) {
        return Challenge::NORMAL;
    }
    const std::string stored = engine::Settings::GetString(KEY);
    const std::optional<Challenge> challenge = Parse(stored);
    if (!challenge) {
        engine::Debug::LogError(std::string("The stored challenge \"") + stored + "\" (" + KEY +
                                ") is not easy, normal or hard; racing at normal");
        return Challenge::NORMAL;
    }
    return *challenge;
}

bool Write(Challenge challenge)
{
    return engine::Settings::SetString(KEY, Name(challenge));
}

} // namespace challenge_setting
