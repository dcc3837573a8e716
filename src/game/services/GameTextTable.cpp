/*
 * Supplies the rows that the lookup behind Tr searches, and names the challenge settings through
 * that same lookup. The Chinese form is the key and is compared byte for byte, so spaces and the
 * width of punctuation count: "胜利!" has a narrow mark and "逆行！" a wide one. A Chinese form changed
 * here must change in the code that writes it too, or the English game shows it in Chinese. Row
 * order matters only among pattern rows that fit the same text, and between duplicates, where the
 * first one counts.
 */
#include "game/services/GameText.h"

// Add a row beside the texts of its screen. Keep the English short enough for the control it sits in:
// the drawn tests report any text that overflows its rectangle in either language.
const std::vector<GameTextRow>& GameTextRows()
{
    // The rows are built on the first call and stay constant, because the lookup keeps pointers to
    // them. One Chinese form has one English form for the whole game, so two meanings need two
    // Chinese forms: "暂停" is "Paused" on the panel, while "暂停比赛" is "Pause" for the control. In a
    // pattern row both forms need the "{}", since a value has no place in an English form without
    // it.
    static const std::vector<GameTextRow> rows = {
        // Start-up and loading
        {"街道为赛场  ·  灯光为号令", "The streets are the track  ·  the lights give the start"},
        {"提示：入弯前松开油门，出弯再全力加速",
         "Tip: lift off before a corner, then full throttle out of it"},

        // Menu: bars and the main panel
        {"返回", "Back"},
        {"评分", "Rate"},
        {"更多游戏", "More games"},
        {"排行榜", "Leaderboard"},
        {"比赛", "Race"},
        {"隐私", "Privacy"},
        {"更多", "More"},
        {"五十关 · 十辆赛车 · 八条赛道", "50 levels · 10 cars · 8 tracks"},
        {"已赢关卡", "Levels won"},
        {"最远", "Furthest"},
        {"设置", "Settings"},
        {"退出", "Quit"},
        {"方向键/十字键 选择    Enter/A 确定    Esc/B 返回",
         "Arrows/d-pad choose    Enter/A confirm    Esc/B back"},

        {"已购买 {}", "Bought {}"},
        {"已购买头像", "Avatar bought"},
        {"购买未能保存", "The purchase could not be saved"},
        {"桌面版没有客服页面。", "The desktop game has no service page."},
        {"隐私政策：本游戏不收集、不发送任何个人信息，存档只保存在这台电脑上。",
         "Privacy: the game collects and sends no personal data; the profile stays on this computer."},

        // Menu: car selection
        {"性能", "Performance"},
        {"极速", "Top speed"},
        {"氮气", "Nitro"},
        {"操控", "Handling"},
        {"刹车", "Brake"},
        {"金币不足", "Not enough coins"},

        // Menu: level selection
        {"关卡 {}", "Level {}"},
        {"赢下前一关即可解锁", "Win the level before to unlock"},
        {"奖励", "Reward"},
        {"难度", "Difficulty"},
        {"总圈数: {}", "Laps: {}"},
        {"对手: {}", "Opponents: {}"},
        {"赛车: {}", "Car: {}"},

        // Menu: avatar selection
        {"选择头像", "Choose avatar"},

        // Race HUD
        {"名次", "Place"},
        {"圈数", "Lap"},
        {"时间", "Time"},
        {"视角", "Camera"},
        {"复位", "Reset"},
        {"油门", "Throttle"},
        {"本圈", "This lap"},
        {"最快圈", "Best lap"},
        {"逆行！", "WRONG WAY"},

        // Race panels
        {"暂停", "Paused"},
        {"继续", "Resume"},
        {"重新开始", "Restart"},
        {"主页", "Home"},
        {"胜利!", "Victory!"},
        {"失败", "Defeat"},
        {"分享", "Share"},
        {"下一关", "Next level"},
        {"本场", "This race"},
        {"最佳", "Best"},
        {"新纪录!", "New record!"},
        {"最快圈纪录!", "Lap record!"},
        {"键盘  方向键/WASD 驾驶   N/空格 氮气   C 视角   R 复位   Esc/P 暂停",
         "Keys  Arrows/WASD drive   N/Space nitro   C camera   R reset   Esc/P pause"},
        {"手柄  RT 油门   LT 刹车   摇杆 转向   X 氮气   Y 视角   Back 复位   Start 暂停",
         "Pad  RT throttle   LT brake   stick steer   X nitro   Y camera   Back reset   Start pause"},

        // Settings panel
        {"通用", "General"},
        {"键盘", "Keys"},
        {"手柄", "Controller"},
        {"声音", "Sound"},
        {"音效音量", "Effects volume"},
        {"音乐音量", "Music volume"},
        {"挑战", "Challenge"},
        {"幽灵车", "Ghost car"},
        {"画质", "Graphics"},
        {"转向灵敏度", "Steering"},
        {"屏幕按键", "Touch buttons"},
        {"语言", "Language"},
        {"开", "On"},
        {"关", "Off"},
        {"简单", "Easy"},
        {"普通", "Normal"},
        {"困难", "Hard"},
        {"低", "Low"},
        {"高", "High"},
        {"自动", "Automatic"},
        {"始终", "Always"},
        {"从不", "Never"},
        {"中文", "Chinese"},
        {"英文", "English"},
        {"左转", "Steer left"},
        {"右转", "Steer right"},
        {"暂停比赛", "Pause"},
        {"未设置", "None"},
        {"按下按键…", "Press a key…"},
        {"按下手柄按键…", "Press a button…"},
        {"默认按键", "Defaults"},
        {"重置存档", "Reset profile"},
        {"重置存档？", "Reset the profile?"},
        {"金币、赛车、头像、已解锁的关卡、纪录和回放都将清除，设置保留。",
         "Coins, cars, avatars, unlocked levels, records and replays are all cleared; the settings stay."},
        {"重置", "Reset"},
        {"取消", "Cancel"},

        // Replays: the won and lost panels, the watch's bar.
        {"观看回放", "Watch replay"},
        {"回放 · {}", "Replay · {}"},
        {"回放 · 暂停", "Replay · paused"},
        {"离开", "Leave"},
    };
    return rows;
}

// The name is looked up afresh on each call, so a caller that keeps the string must ask again
// after a change of language.
std::string ChallengeName(PlayerSettings::Challenge challenge)
{
    // With no default case, a compiler that checks enum switches can point out a newly added
    // setting here.
    switch (challenge) {
    case PlayerSettings::Challenge::EASY:
        return Tr("简单");
    case PlayerSettings::Challenge::HARD:
        return Tr("困难");
    case PlayerSettings::Challenge::NORMAL:
        break;
    }
    // NORMAL ends here, and so does any value outside the three cases, so every path returns a
    // name.
    return Tr("普通");
}
