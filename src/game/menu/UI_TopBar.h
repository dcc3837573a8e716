#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "game/services/HostCallbackReceiver.h"

#include <string>

// The top bar (panel "PANEL_TOP"): the player's avatar picture and coin balance, and the menu's
// meeting point with the host activity. It asks the host to initialise when it starts, sends the
// video, customer-service and privacy requests, and takes the host's two callbacks.
class UI_TopBar : public engine::ComponentOf<UI_TopBar>, public HostCallbackReceiver
{
public:
    static constexpr int VIDEO_REWARD = 50000; // coins per watched video

    engine::Weak<engine::Image> imageAvatar;  // the avatar picture "Avatars/" + currentAvatarId
    engine::Weak<engine::Text> textCoins;     // the coin balance in "N0" form
    engine::Weak<engine::Button> buttonVideo; // runs ButtonVideo
    engine::Weak<engine::Button> moreButton;  // runs Kefuy; the host's Init answer shows or hides it

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void UpdateUserDetails();
    void Init();
    void ButtonVideo();
    void Kefuy();
    void YinSi();

    // What the desktop shows for the privacy button, where no host page opens.
    static constexpr const char* PRIVACY_TEXT =
        "隐私政策：本游戏不收集、不发送任何个人信息，存档只保存在这台电脑上。";
    // The host is the desktop's stand-in, which shows no pages of its own.
    static bool IsDesktopHost();

    // "0" hides moreButton, "1" shows it; any other text changes nothing.
    void InitCallBack(const std::string& result) override;
    // Pays the video reward onto the stored balance, which the profile then takes.
    void GameVideoCallBack() override;

private:
    static void Request(const std::string& logLine, const std::string& method);
};
