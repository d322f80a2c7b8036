#include "scene/CardTemplate.h"

#include "cards/Poker.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

// The card art is drawn at this size.
constexpr platform::Vec2 kCardSize{150, 210};
constexpr platform::Color kInk{0.12f, 0.2f, 0.16f, 1};
constexpr platform::Color kGold{0.98f, 0.84f, 0.45f, 1};
constexpr platform::Color kCream{0.96f, 0.93f, 0.85f, 1};
constexpr platform::Color kShade{0.1f, 0.12f, 0.14f, 0.85f};

platform::Text& Label(platform::GameObject& parent, const char* name, platform::Vec2 position,
                      platform::Vec2 size, int fontSize, platform::Color color) {
  return kit::AddText(kit::Place(parent, name, position, size), "", fontSize, color);
}

// A button under the card; only one of the three shows at a time, so they share the place.
platform::GameObject& CardButton(platform::GameObject& card, Poker& poker, const char* name,
                                 const char* caption, void (Poker::*handler)(), const char* handlerName) {
  platform::Button& button = kit::AddButton(card, name, {0, -178}, {140, 60}, caption);
  platform::OnClick(button, poker.handle<Poker>(), handler, handlerName);
  button.gameObject().SetActive(false);
  return button.gameObject();
}

void BuildCard(platform::GameObject& card) {
  card.SetName("Poker");
  card.rect().sizeDelta = kCardSize;
  // The face: InitPoker gives it the record's picture.
  kit::AddImage(card, nullptr);
  Poker& poker = card.AddComponent<Poker>();

  platform::GameObject& badge = kit::Place(card, "LevelBadge", {0, 84}, {40, 32});
  kit::AddImage(badge, "ui/white", kInk).raycastTarget = false;
  poker.levelText = Label(badge, "Level", {0, 0}, {40, 32}, 22, kGold).handle<platform::Text>();

  platform::GameObject& prices = kit::Place(card, "Prices", {0, -124}, {150, 34});
  kit::AddImage(prices, "ui/white", kShade).raycastTarget = false;
  poker.buyText = Label(prices, "BuyPrice", {-38, 0}, {70, 34}, 24, kGold).handle<platform::Text>();
  poker.sellText = Label(prices, "SellPrice", {38, 0}, {70, 34}, 24, kCream).handle<platform::Text>();

  poker.chips = Label(card, "Chips", {0, 0}, {120, 60}, 44, kGold).handle<platform::Text>();

  // Over the face and its labels while the card lies face down.
  platform::GameObject& back = kit::Place(card, "Back", {0, 0}, kCardSize);
  poker.IconBack = kit::AddImage(back, "ui/card_back").handle<platform::Image>();
  poker.IconBack->raycastTarget = false;

  platform::GameObject& info = kit::Place(card, "Info", {0, 180}, {220, 110});
  kit::AddImage(info, "ui/panel", kShade).raycastTarget = false;
  poker.Name = Label(info, "Name", {0, 22}, {210, 44}, 32, kCream).handle<platform::Text>();
  poker.description = Label(info, "Description", {0, -24}, {210, 40}, 26, kGold).handle<platform::Text>();
  poker.Info = info.handle();
  info.SetActive(false);

  poker.ButtonBuy =
      CardButton(card, poker, "ButtonBuy", "购买", &Poker::OnClickBuy, "Poker.OnClickBuy").handle();
  poker.ButtonUp =
      CardButton(card, poker, "ButtonUp", "升级", &Poker::OnClickUpgrande, "Poker.OnClickUpgrande").handle();
  poker.ButtonSell =
      CardButton(card, poker, "ButtonSell", "出售", &Poker::OnClickSell, "Poker.OnClickSell").handle();
}

}  // namespace

platform::Prefab CardTemplate() {
  return BuildCard;
}

}  // namespace scene
