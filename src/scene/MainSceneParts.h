#pragma once

#include "platform/core/Handle.h"

namespace platform {
class Button;
class GameObject;
class World;
}  // namespace platform

class FlowManager;
class MenuCanvas;
class HelpPanel;
class Shangdian;
class PokerTable;
class Stack;
class Qipaidui;
class SettleTable;
class Jifen;
class PaiShengji;
class JiesuanWin;
class JiesuanLoss;
class GonggongTanchuang;
class UIPanel;
class UISuit;
class SettingsPanel;
class FirstGameGuide;

namespace scene {

// What each area's builder made, so that the final wiring step can set the references that run
// between areas. Each builder fills its own fields and reads only what earlier builders filled.
struct MainSceneParts {
  platform::World* world = nullptr;
  platform::GameObject* canvas = nullptr;  // the root every drawn area hangs under

  platform::Handle<FlowManager> flow;
  platform::Handle<UIPanel> uiPanel;
  platform::Handle<UISuit> uiSuit;
  platform::Handle<Shangdian> shangdian;
  platform::Handle<PokerTable> pokerTable;
  platform::Handle<Stack> stack;
  platform::Handle<Qipaidui> qipaidui;
  platform::Handle<SettleTable> settleTable;
  platform::Handle<Jifen> jifen;
  platform::Handle<PaiShengji> paiShengji;
  platform::Handle<JiesuanWin> jiesuanWin;
  platform::Handle<JiesuanLoss> jiesuanLoss;
  platform::Handle<GonggongTanchuang> gonggongTanchuang;
  platform::Handle<MenuCanvas> menu;
  platform::GameObject* menuObject = nullptr;
  platform::Handle<HelpPanel> helpPanel;
  platform::Button* menuSettings = nullptr;     // the menu's button that opens the settings panel
  platform::Button* menuLeaderboard = nullptr;  // the menu's button that opens the leaderboard
  platform::Handle<SettingsPanel> settings;
  platform::Handle<FirstGameGuide> guide;
};

// One builder per area, each in its own file, called in drawing order by BuildMainScene.
void BuildFlow(MainSceneParts& parts);
void BuildTween(MainSceneParts& parts);
void BuildTable(MainSceneParts& parts);
void BuildPiles(MainSceneParts& parts);
void BuildHand(MainSceneParts& parts);
void BuildScoring(MainSceneParts& parts);
void BuildShop(MainSceneParts& parts);
// The scoring display's forecast line, over the shop.
void BuildForecast(MainSceneParts& parts);
// The score panel along the top and the latest total in the middle of the table.
void BuildScorePanel(MainSceneParts& parts);
// The first game's hints, over the table and under the panels.
void BuildGuide(MainSceneParts& parts);
void BuildHandTypes(MainSceneParts& parts);
// The upgrade panel and the won-level and lost-game panels.
void BuildLevels(MainSceneParts& parts);
void BuildPayout(MainSceneParts& parts);
void BuildMenu(MainSceneParts& parts);
void BuildHelp(MainSceneParts& parts);
void BuildPopups(MainSceneParts& parts);
// The leaderboard store and the level-table loader; nothing drawn.
void BuildRecords(MainSceneParts& parts);
// The audio manager, and the settings panel with the mute toggle and the volume slider, drawn over
// every other area.
void BuildAudio(MainSceneParts& parts);
// The draw pile's look, the card template and the references of the cards and piles.
void BuildCards(MainSceneParts& parts);
// Sets the references between areas, after every area is built.
void WireMainScene(MainSceneParts& parts);

}  // namespace scene
