/*
 * Copies the profile's coins and avatar into the bar, sends host requests through Request and
 * handles the host's two answers. Enabling refreshes the display; Start refreshes it again and
 * then asks the host to initialise, to which InitCallBack is the reply. The video reward goes
 * through the settings store first, and the profile and label take the value read back from there.
 */
#include "game/menu/UI_TopBar.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/Input.h"
#include "game/data/Coins.h"
#include "game/data/GAME.h"
#include "game/data/ProfileKeys.h"
#include "game/menu/UI_Notice.h"
#include "game/services/DesktopHostActivity.h"
#include "game/services/GameText.h"
#include "game/services/HostActivityBridge.h"

void UI_TopBar::OnEnable()
{
    // Enabling can come before the profile exists; the refresh is then left to Start, which logs
    // an error if it is still absent.
    if (GAME::instance) {
        UpdateUserDetails();
    }
}

void UI_TopBar::Start()
{
    UpdateUserDetails();
    Init();
}

void UI_TopBar::Update()
{
    // K and L feed in the same two answers the host can give: K hides the button, L shows it.
    if (engine::Input::GetKeyDown(engine::Key::K)) {
        InitCallBack("0");
    } else if (engine::Input::GetKeyDown(engine::Key::L)) {
        InitCallBack("1");
    }
}

void UI_TopBar::UpdateUserDetails()
{
    GAME* profile = GAME::instance.Get();
    if (!profile) {
        engine::Debug::LogError("The top bar has no profile to show");
        return;
    }
    if (engine::Text* coins = textCoins.Get()) {
        coins->text = engine::FormatN0(profile->user.coins);
    }
    if (engine::Image* avatar = imageAvatar.Get()) {
        avatar->picture =
            engine::Resources::LoadPicture("Avatars/" + std::to_string(profile->user.currentAvatarId));
    }
}

void UI_TopBar::Request(const std::string& logLine, const std::string& method)
{
    engine::Debug::Log(logLine);
    HostActivityBridge::Call(method);
}

void UI_TopBar::Init()
{
    Request("初始化渠道!!", "Init");
}

void UI_TopBar::ButtonVideo()
{
    Request("激励视频！！", "GameVideo");
}

void UI_TopBar::Kefuy()
{
    Request("更多精彩！！", "KeFu");
    // A phone's host opens its page over the game; the desktop has none, so the game answers itself.
    if (IsDesktopHost()) {
        UI_Notice::Post(Tr("桌面版没有客服页面。"));
    }
}

void UI_TopBar::YinSi()
{
    Request("隐私政策！！", "YinSi");
    if (IsDesktopHost()) {
        UI_Notice::Post(Tr(PRIVACY_TEXT));
    }
}

bool UI_TopBar::IsDesktopHost()
{
    // The system is looked up first, so Current is not called when no bridge is registered.
    return engine::Engine::Current().FindSystem<HostActivityBridge>() &&
           dynamic_cast<DesktopHostActivity*>(&HostActivityBridge::Current()) != nullptr;
}

void UI_TopBar::InitCallBack(const std::string& result)
{
    engine::Button* more = moreButton.Get();
    if (!more) {
        return;
    }
    if (result == "0") {
        more->gameObject().SetActive(false);
    } else if (result == "1") {
        more->gameObject().SetActive(true);
    }
}

void UI_TopBar::GameVideoCallBack()
{
    // A failed write leaves the stored balance as it was, and the profile reads that back.
    engine::Settings::SetInt(ProfileKeys::COINS,
                             Coins::Add(engine::Settings::GetInt(ProfileKeys::COINS, 0), VIDEO_REWARD));
    const int stored = engine::Settings::GetInt(ProfileKeys::COINS, 0);
    if (GAME* profile = GAME::instance.Get()) {
        // Assigned, not increased, so the profile agrees with the store even if the two differed
        // before.
        profile->user.coins = stored;
    }
    if (engine::Text* coins = textCoins.Get()) {
        coins->text = engine::FormatN0(stored);
    }
}
