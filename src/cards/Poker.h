#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cards/Card.h"
#include "cards/PokerInfo.h"
#include "platform/core/Routine.h"

// A playing card on the table: the record it was made from, its name, chip value, level and prices,
// its buy, upgrade and sell buttons, and its wobble. Made from the card template wherever a card is
// shown; card objects never move between the shop, the upgrade panel and the hand.
class Poker : public Card {
 public:
  PokerInfo info;
  platform::Handle<platform::Text> chips;  // "+N" of its chip value; shown only while the card scores
  platform::Handle<platform::GameObject> ChipsBack;  // behind `chips`, shown and hidden with it
  platform::Handle<platform::GameObject> Mark;       // the frame of a card that counts, while it is played
  int32_t chips_value = 0;
  int32_t levelScore = 0;  // the part of chips_value that the card's level brings
  int32_t level = 0;
  int32_t buyPrice = 0;
  int32_t sellPrice = 0;
  platform::Handle<platform::Text> levelText;
  platform::Handle<platform::Text> buyText;
  platform::Handle<platform::Text> sellText;
  platform::Handle<platform::GameObject> ButtonBuy;
  platform::Handle<platform::GameObject> ButtonUp;
  platform::Handle<platform::GameObject> ButtonSell;
  bool inShop = false;
  bool inShengji = false;
  bool shaking = false;
  bool toRight = false;
  float deltaZ = 0;          // the wobble angle, degrees
  bool isEffective = false;  // counts in the judged hand
  // How a card that does not count looks on the table of a play.
  static constexpr platform::Color kDimmed{0.42f, 0.42f, 0.42f, 1};
  // The rank names by card value; 1 and 14 name the same animal.
  std::array<std::string, 15> mapping = {"-",  "猫", "鼠", "牛", "虎", "兔", "龙", "蛇",
                                         "马", "羊", "猴", "鸡", "狗", "猪", "猫"};

  // Takes `poker` as the card's record and lies face down. The creator calls it right after making
  // the card. A value outside 0..14 is refused: false, an error line, and the card object is
  // destroyed, so no card stands on the table with a value the tables cannot hold.
  bool InitPoker(const PokerInfo& poker);
  // Sizes the name in the info box so that it stays on one line (after a change of language too).
  void FitName();
  void ReverseBack(bool back);
  void IsInShop(bool v);
  void IsInShengji(bool t);
  // On the table of a play: a card that counts is framed, one that does not is dimmed, so the
  // player sees which cards the scoring will add.
  void ShowInPlay(bool counts);
  // The scoring effect: the chip label and the chips for `wait` seconds, and the pulse.
  void PlayEffect(float wait);
  using Card::Playing;
  platform::Routine Playing(float wait);
  void LevelUp();
  // Whether the tween is moving the card, or will before its movement ends. Meanwhile it takes no
  // tap, which would lift it off its path, and its buy and sell buttons do nothing, as a purchase
  // or a sale destroys it under the movement.
  bool IsMoving() const;
  // Whether its buttons act now. The upgrade slides the panel away and requests the won-level panel,
  // so it waits for the game to be at rest (the panel's deal and slide included).
  bool CanBuyOrSell() const { return !IsMoving(); }
  bool CanUpgrade() const;
  void OnClickBuy();
  void OnClickSell();
  void OnClickUpgrande();

  void OnPointerClick(const platform::PointerEvent& e) override;
  void Describe(nlohmann::json& fields) const override;

  // The season's name by suit: "春夏秋冬", anything else "任意".
  static std::string SeasonName(int32_t suit);
  // Chips a card of `value` brings before its level: 14 scores 11, 10 to 13 score 10.
  static int32_t BaseChips(int32_t value);

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  void ShowChips(bool shown);
};
