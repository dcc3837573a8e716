#pragma once

// The platform's social service behind the game's leaderboard and share buttons.
class SocialService
{
public:
    virtual ~SocialService() = default;
    // Shows the service's leaderboard screen; the game waits for no answer.
    virtual void ShowLeaderboard() = 0;
};

// On a desktop there is no social service: the request is written to the debug log.
class DesktopSocialService : public SocialService
{
public:
    void ShowLeaderboard() override;
    int leaderboardRequests = 0;
};
