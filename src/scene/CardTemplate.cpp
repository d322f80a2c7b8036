#include "scene/CardTemplate.h"

#include "cards/Poker.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "scene/PlayLayout.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

using play_layout::kCardSize;
constexpr float kHalfHeight = kCardSize.y / 2;
// The price strip hangs under the card and the buttons under the strip.
constexpr float kStripHeight = 36;
constexpr float kStripY = -kHalfHeight - kStripHeight / 2;
constexpr platform::Vec2 kButtonSize{160, 64};
constexpr float kButtonY = kStripY - kStripHeight / 2 - 4 - kButtonSize.y / 2;
constexpr platform::Color kInk{0.12f, 0.2f, 0.16f, 1};
constexpr platform::Color kGold{0.98f, 0.84f, 0.45f, 1};
constexpr platform::Color kCream{0.96f, 0.93f, 0.85f, 1};
constexpr platform::Color kShade{0.1f, 0.12f, 0.14f, 0.85f};

// The template's pictures, looked up once for all the cards it makes.
struct CardLook {
  platform::SpriteRef white = platform::Resources::LoadSprite("ui/white");
  platform::SpriteRef back = platform::Resources::LoadSprite("ui/card_back");
  platform::SpriteRef panel = platform::Resources::LoadSprite("ui/panel");
  platform::SpriteRef button = platform::Resources::LoadSprite("ui/button");
};

platform::Text& Label(platform::GameObject& parent, const char* name, platform::Vec2 position,
                      platform::Vec2 size, int fontSize, platform::Color color) {
  return kit::AddText(kit::Place(parent, name, position, size), "", fontSize, color);
}

// A button under the card; only one of the three shows at a time, so they share the place.
template <bool (Poker::*Usable)() const>
platform::GameObject& CardButton(platform::GameObject& card, const CardLook& look, Poker& poker,
                                 const char* name, const char* caption, void (Poker::*handler)(),
                                 const char* handlerName) {
  platform::Button& button = kit::AddButton(card, name, {0, kButtonY}, kButtonSize, caption, look.button);
  platform::OnClick(button, poker.handle<Poker>(), handler, handlerName);
  platform::UsableWhen<Usable>(button, poker.handle<Poker>());
  button.gameObject().SetActive(false);
  return button.gameObject();
}

void BuildCard(platform::GameObject& card, const CardLook& look) {
  card.SetName("Poker");
  card.rect().sizeDelta = kCardSize;
  // The face: InitPoker gives it the record's picture.
  kit::AddImage(card, nullptr);
  Poker& poker = card.AddComponent<Poker>();

  // The level sits in the free space at the top of the art, between the two corner indices.
  platform::GameObject& badge = kit::Place(card, "LevelBadge", {0, kHalfHeight - 20}, {46, 34});
  kit::AddImage(badge, look.white, kInk).raycastTarget = false;
  poker.levelText = Label(badge, "Level", {0, 0}, {46, 34}, 24, kGold).handle<platform::Text>();

  platform::GameObject& prices = kit::Place(card, "Prices", {0, kStripY}, {kCardSize.x, kStripHeight});
  kit::AddImage(prices, look.white, kShade).raycastTarget = false;
  poker.buyText = Label(prices, "BuyPrice", {-42, 0}, {80, kStripHeight}, 26, kGold).handle<platform::Text>();
  poker.sellText =
      Label(prices, "SellPrice", {42, 0}, {80, kStripHeight}, 26, kCream).handle<platform::Text>();

  // A dark plate under the "+N", which the card's art would otherwise swallow.
  platform::GameObject& chipsBack = kit::Place(card, "ChipsBack", {0, 0}, {156, 80});
  kit::AddImage(chipsBack, look.panel, kShade).raycastTarget = false;
  poker.ChipsBack = chipsBack.handle();
  poker.chips = Label(card, "Chips", {0, 0}, {140, 70}, 50, kGold).handle<platform::Text>();

  // The frame of a card that counts in a play, along the face's edges; under the back.
  constexpr float kFrame = 12;
  platform::GameObject& mark = kit::Place(card, "Mark", {0, 0}, kCardSize);
  const struct {
    platform::Vec2 at;
    platform::Vec2 size;
  } bars[] = {{{0, kHalfHeight - kFrame / 2}, {kCardSize.x, kFrame}},
              {{0, -kHalfHeight + kFrame / 2}, {kCardSize.x, kFrame}},
              {{-kCardSize.x / 2 + kFrame / 2, 0}, {kFrame, kCardSize.y}},
              {{kCardSize.x / 2 - kFrame / 2, 0}, {kFrame, kCardSize.y}}};
  for (const auto& bar : bars)
    kit::AddImage(kit::Place(mark, "Bar", bar.at, bar.size), look.white, kGold).raycastTarget = false;
  poker.Mark = mark.handle();
  mark.SetActive(false);

  // Over the face and its labels while the card lies face down.
  platform::GameObject& back = kit::Place(card, "Back", {0, 0}, kCardSize);
  poker.IconBack = kit::AddImage(back, look.back).handle<platform::Image>();
  poker.IconBack->raycastTarget = false;

  // Shown while the pointer is over the card, just above it; no wider than a card and its gap, so the
  // rightmost hand card's stays on the canvas.
  // The hover (Card::MouseEnter) moves it over the card's own face when a label lies above.
  platform::GameObject& info = kit::Place(card, "Info", {0, kHalfHeight + 56}, {190, 100});
  kit::AddImage(info, look.panel, kShade).raycastTarget = false;
  poker.Name = Label(info, "Name", {0, 22}, {180, 44}, 34, kCream).handle<platform::Text>();
  poker.description = Label(info, "Description", {0, -24}, {180, 40}, 28, kGold).handle<platform::Text>();
  poker.Info = info.handle();
  info.SetActive(false);

  poker.ButtonBuy = CardButton<&Poker::CanBuyOrSell>(card, look, poker, "ButtonBuy", "购买",
                                                     &Poker::OnClickBuy, "Poker.OnClickBuy")
                        .handle();
  poker.ButtonUp = CardButton<&Poker::CanUpgrade>(card, look, poker, "ButtonUp", "升级",
                                                  &Poker::OnClickUpgrande, "Poker.OnClickUpgrande")
                       .handle();
  poker.ButtonSell = CardButton<&Poker::CanBuyOrSell>(card, look, poker, "ButtonSell", "出售",
                                                      &Poker::OnClickSell, "Poker.OnClickSell")
                         .handle();
}

}  // namespace

platform::Prefab CardTemplate() {
  return [look = CardLook{}](platform::GameObject& card) { BuildCard(card, look); };
}

}  // namespace scene
