#pragma once

#include "engine/scene/Component.h"
#include "game/services/SocialService.h"

#include <memory>
#include <string>

struct SocialManagerSettings
{
    std::string leaderboardID; // the game's leaderboard at the service; may stay empty
    std::string gameTitle;
    std::string androidStoreLink;
    std::string iosStoreLink;
    std::string shareMessage;
    std::string sharePicture;

    bool operator==(const SocialManagerSettings&) const = default;
};

// The game's single entry to social features. One lives for the whole game by the same rule as the
// sound player: it survives scene loads, a later duplicate destroys its own object at creation, and
// everyone reaches the live one through instance. The share settings are kept for a share that this
// game does not make.
class SocialManager : public engine::ComponentWith<SocialManager, SocialManagerSettings>
{
public:
    SocialManager();
    SocialManager(const SocialManager& other);

    // The live social service holder; reads as none before the first one exists.
    static engine::Weak<SocialManager> instance;

    void Awake() override;

    // Asks the service for its leaderboard screen; no leaderboard id is passed.
    void ShowLeaderboard();
    // Sharing is not offered: nothing happens.
    void ShareLink();

    void SetService(std::unique_ptr<SocialService> newService);
    SocialService& Service() { return *service; }

private:
    std::unique_ptr<SocialService> service;
};
