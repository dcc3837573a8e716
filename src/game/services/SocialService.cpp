/*
 * Counts and logs leaderboard requests without showing a screen.
 */
#include "game/services/SocialService.h"

#include "engine/core/Log.h"

void DesktopSocialService::ShowLeaderboard()
{
    ++leaderboardRequests;
    engine::Debug::Log("Social service: show the leaderboard");
}
