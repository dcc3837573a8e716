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
//     Text_Position, Text_Lap, Text_Timer   place, lap and clock, top left and top centre
//     Text_LapTime, Text_BestLap    under the clock, side by side; empty until filled (RaceUI::textLapTime,
//                                   textBestLap), a whole line each, label included
//     Text_GhostGap                 under those; empty until filled (RaceUI::textGhostGap)
//     TrackMap                      the map (TrackMap), top left under the place and lap:
//       Image_Road, Marks/Mark_Player, Marks/Mark_1..  the road picture and a mark per car
//     Speedometer                   (Speedometer) bottom centre: Text_Speed, Label_Speed, Text_Gear,
//                                   Image_Speed (the bar toward the car's top speed)
//     WrongWay/Text_WrongWay        the wrong-way notice (WrongWay, on RaceUI), where the start lights
//                                   show; hidden until the car faces back along the road
//     Image_NOS                     nitro gauge (horizontal fill)
//     Button_NOS                    RaceUI::NOSOn on click; hidden during a burst
//     Button_Pause                  RaceUI::ShowPausePanel
//     Button_Camera                 RaceUI::ChangeCamera
//     Button_Reset                  RaceUI::ResetCar
//     Button_Throttle, Button_Brake RaceManager::YouMen / shaChe on press
//     Button_Left, Button_Right     RaceManager::LeftBtn / RightBtn on press, WuBtn on release
//                                   (these four pads: DrivingPads on IngamePanel draws them pressed by
//                                   any input and fades them while keys drive; `shown` is the mode)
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
