#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Builds the race HUD under parent: the object "RaceUI" (a canvas of 1280x720 reference pixels with
// the RaceUI component) and its four panels. Controls find their component by name when pressed, so
// the layout works the same in the template and in every copy of it.
//
// Object paths, for bots and tests (all under "RaceUI/"):
//   IngamePanel                     the in-race panel (UI_IngamePanel), always shown
//     StartLights/Light_0..Light_2  start lights, switched on one a second
//     Text_Position, Text_Lap, Text_Timer
//     Image_NOS                     nitro gauge (horizontal fill)
//     Button_NOS                    RaceUI::NOSOn on click; hidden during a burst
//     Button_Pause                  RaceUI::ShowPausePanel
//     Button_Camera                 RaceUI::ChangeCamera
//     Button_Reset                  RaceUI::ResetCar
//     Button_Throttle, Button_Brake RaceManager::YouMen / shaChe on press
//     Button_Left, Button_Right     RaceManager::LeftBtn / RightBtn on press, WuBtn on release
//   PausePanel                      UI_PausePanel; hidden until paused
//     Button_Resume, Button_Restart, Button_Home
//   WonPanel                        UI_WinPanel; hidden until the race is won
//     Text_LevelTitle, Text_Reward, Text_Position, Text_Time, Image_Track
//     Button_NextLevel, Button_Home, Button_Leaderboard, Button_Share
//   LostPanel                       UI_LosePanel; hidden until the race is lost
//     Text_LevelTitle, Text_Reward, Text_Position, Text_Time, Image_Track
//     Button_Restart, Button_Home, Button_Leaderboard
void BuildRaceUi(engine::GameObject& parent);

} // namespace content
