#include "game/services/GameText.h"

// Add a row beside the texts of its screen. Keep the English short enough for the control it sits in:
// the drawn tests report any text that overflows its rectangle in either language.
const std::vector<GameTextRow>& GameTextRows()
{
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
        {"方向键/十字键 选择    Enter/A 确定    Esc/B 返回",
         "Arrows/d-pad choose    Enter/A confirm    Esc/B back"},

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

        // Menu: avatar selection
        {"选择头像", "Choose avatar"},

        // Race HUD
        {"名次", "Place"},
        {"圈数", "Lap"},
        {"时间", "Time"},
        {"视角", "Camera"},
        {"复位", "Reset"},
        {"油门", "Throttle"},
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
        {"键盘  方向键/WASD 驾驶   N/空格 氮气   C 视角   R 复位   Esc/P 暂停",
         "Keys  Arrows/WASD drive   N/Space nitro   C camera   R reset   Esc/P pause"},
        {"手柄  RT 油门   LT 刹车   摇杆 转向   X 氮气   Y 视角   Back 复位   Start 暂停",
         "Pad  RT throttle   LT brake   stick steer   X nitro   Y camera   Back reset   Start pause"},
        // Replays: the won and lost panels, the watch's bar, level selection.
        {"观看回放", "Watch replay"},
        {"回放", "Replay"},
        {"回放 · {}", "Replay · {}"},
        {"回放 · 暂停", "Replay · paused"},
        {"暂停/继续", "Pause"},
        {"离开", "Leave"},
        {"观看纪录", "Watch record"},
    };
    return rows;
}
