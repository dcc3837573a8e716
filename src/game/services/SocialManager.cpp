/*
 * Keeps one social entry across scenes and passes requests on to a service that can be exchanged.
 * The constructors and SetService together see to it that service is never null, which
 * ShowLeaderboard and Service() rely on.
 */
#include "game/services/SocialManager.h"

#include "engine/Engine.h"
#include "engine/scene/Instantiate.h"

engine::Weak<SocialManager> SocialManager::instance;

SocialManager::SocialManager() : service(std::make_unique<DesktopSocialService>()) {}

// The service has a single owner, so a copy starts with a desktop service of its own.
SocialManager::SocialManager(const SocialManager& other)
    : ComponentWith(other), service(std::make_unique<DesktopSocialService>())
{
}

void SocialManager::Awake()
{
    engine::DontDestroyOnLoad(gameObject());
    if (engine::Engine::Current().registry.Count<SocialManager>() > 1) {
        engine::Destroy(gameObject());
        return;
    }
    if (!instance) {
        instance = this;
    }
}

void SocialManager::ShowLeaderboard()
{
    service->ShowLeaderboard();
}

void SocialManager::ShareLink() {}

void SocialManager::SetService(std::unique_ptr<SocialService> newService)
{
    service = newService ? std::move(newService) : std::make_unique<DesktopSocialService>();
}
