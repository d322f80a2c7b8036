/*
 * Assembles the whole scene in one pass: a local MainSceneParts goes from builder to builder,
 * gathering handles, until WireMainScene joins the areas.
 */
#include "scene/MainScene.h"

#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "scene/MainSceneParts.h"

namespace scene {

void BuildMainScene(platform::World& world) {
  MainSceneParts parts;
  parts.world = &world;
  BuildFlow(parts);
  BuildRecords(parts);
  BuildTween(parts);
  platform::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  parts.canvas = &canvas;
  // Later areas draw over earlier ones: the table first, the menu and popups last.
  BuildTable(parts);
  BuildPiles(parts);
  BuildHand(parts);
  BuildScoring(parts);
  // BuildShop copies the stack, qipaidui and pokerTable handles and writes through uiPanel, so
  // whatever fills those has to run earlier.
  BuildShop(parts);
  BuildForecast(parts);
  BuildScorePanel(parts);
  BuildGuide(parts);
  BuildHandTypes(parts);
  BuildLevels(parts);
  BuildPayout(parts);
  BuildMenu(parts);
  BuildHelp(parts);
  BuildPopups(parts);
  BuildAudio(parts);
  BuildCards(parts);
  WireMainScene(parts);
}

}  // namespace scene
