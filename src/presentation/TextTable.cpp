/*
 * Holds the game's texts in both languages and serves them as one flat list. The fixed lines come
 * first; the table's constructor then adds the card names, made by crossing the seasons with the
 * animals, and last the animals alone. The list is built on the first call and not changed
 * afterwards, so views and addresses taken from it stay good while the program runs. Texts are
 * looked up whole, so a Chinese side must match what the code shows character for character.
 */
#include "presentation/TextTable.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "presentation/HelpPanel.h"

namespace {

// One line per text: the Chinese as the game shows it, then the English. A "{}" is filled in by the
// code (a number, usually), in the same order in both. Hand-type names keep their Chinese name.
constexpr TextPair kLines[] = {
    // The menu and its help.
    {"四季牌", "Siji cards"},  // the window's title
    {"四季", "Siji"},
    {"春夏秋冬 · 十二生肖", "Four seasons · Twelve animals"},
    {"最高分：{}", "Best: {}"},
    {"开始游戏", "Start game"},
    {"玩法说明", "How to play"},
    {"返回", "Back"},
    {kHelpText,
     "You start with $10. The shop shows three cards: tap one, then “Buy” to put it in your hand. "
     "Buying needs $3 or more; the hand holds six. “Refresh” costs $1 for a new set; a selected "
     "hand card can be sold.\n"
     "\n"
     "Then press “Done buying” and tap hand cards to play them. The hand type sets the chips and "
     "the multiplier, and each scoring card adds its own chips: score = chips × multiplier. Before "
     "playing you may discard three times; discarded cards are not replaced.\n"
     "\n"
     "The play is scored at once. Reach the target to clear the level: your money becomes $20 "
     "and you may upgrade a card, which then gives more chips every level. Below the target the "
     "game ends and your score goes on the leaderboard.\n"
     "\n"
     "The shop's “Cash out”, once per level, turns the plays left into money."},
    // The settings.
    {"设置", "Settings"},
    {"声音：开", "Sound: on"},
    {"声音：关", "Sound: off"},
    {"音量", "Volume"},
    {"语言：中文", "Language: English"},
    {"关闭", "Close"},
    {"回到主菜单", "Back to menu"},
    {"确定要回到主菜单吗？", "Go back to the menu?"},
    {"本关积分 {} 将记入排行榜", "{} points go on the leaderboard"},
    {"本关尚无积分，不记入排行榜", "Nothing scored: no leaderboard entry"},
    // The first game's hints.
    {"点商店里的一张牌，把它买进手牌", "Tap a shop card to buy it"},
    {"买好了，点「结束购买」去出牌", "Then tap “Done buying”"},
    {"点手里的牌选中它们，凑成一手牌型", "Tap your cards to make a hand"},
    {"选好了，点「出牌」打出", "Ready? Tap “Play”"},
    {"每关只出一手：这一手的得分要达到目标", "One play per level: it must reach the target"},
    {"跳过引导", "Skip guide"},
    // The shop and the cards.
    {"商店", "Shop"},
    {"刷新 $1", "Refresh $1"},
    {"结束购买", "Done buying"},
    {"购买", "Buy"},
    {"升级", "Upgrade"},
    {"出售", "Sell"},
    {"加{}积分", "+{} chips"},
    {"余额不足！", "Not enough money!"},
    {"手牌已满6张，可点击手牌进行售卖腾出位置", "Your hand is full (6 cards): sell one to make room"},
    {"至少需要一张手牌！", "You need at least one card in hand!"},
    {"提现", "Cash out"},
    {"剩余出牌次数换金钱", "Plays left for money"},
    {"提现:${}", "Cash out: ${}"},
    {"每关可提现一次", "Once per level"},
    // The hand and the scoring display.
    {"手牌", "Hand"},
    {"出牌", "Play"},
    {"弃牌", "Discard"},
    {"按点数", "By rank"},
    {"按季节", "By season"},
    {"出牌次数 {}", "Plays {}"},
    {"弃牌次数 {}", "Discards {}"},
    {"至少需要出一张牌！", "Select at least one card to play!"},
    {"预计得分 {} · 达到目标", "Forecast {} · target met"},
    {"预计得分 {} · 还差 {} 分", "Forecast {} · {} short"},
    {"本手牌型", "This hand"},
    {"总分", "Total"},
    {"牌型", "Hands"},
    {"当前关卡：{}", "Level {}"},
    {"目标分数", "Target"},
    {"本关得分", "Level score"},
    {"最新得分", "Last score"},
    // The hand types and their table.
    {"同心协力", "Five 同心协力"},
    {"整个季节联合作战", "Straight flush 整个季节联合作战"},
    {"兄弟姐妹", "Four 兄弟姐妹"},
    {"三兄弟带两姐妹", "Full house 三兄弟带两姐妹"},
    {"整个季节", "Flush 整个季节"},
    {"联合作战", "Straight 联合作战"},
    {"三兄弟", "Three 三兄弟"},
    {"两兄弟", "Two pair 两兄弟"},
    {"兄弟", "Pair 兄弟"},
    {"单枪匹马", "High card 单枪匹马"},
    {"牌型一览", "Hand types"},
    {"积分", "Chips"},
    {"倍数", "Mult"},
    {"等级", "Level"},
    {"次数", "Played"},
    // Won and lost.
    {"过关奖励：升级一张牌", "Reward: upgrade one card"},
    {"选一张牌，按下它的“升级”", "Pick a card and press its “Upgrade”"},
    {"过关！", "Level cleared!"},
    {"下一关所需积分:{}", "Next target: {}"},
    {"下一关", "Next level"},
    {"游戏结束", "Game over"},
    {"当前积分:{}", "Score: {}"},
    {"成绩已记入排行榜", "Your score is on the leaderboard"},
    {"到达第 {} 关 · 积分 {}", "Reached level {} · score {}"},
    {"最佳一手：{} {} 分", "Best hand: {}, {} points"},
    {"最佳一手：无", "Best hand: none"},
    {"看视频重新开始", "Restart (video)"},
    {"排行榜", "Leaderboard"},
    {"退出游戏", "Quit game"},
    {"确定要退出游戏吗？", "Quit the game?"},
    {"确定", "OK"},
    {"取消", "Cancel"},
    {"看完一段视频广告，\n就能从头再来一局", "Watch a video ad\nto start a new game"},
    {"观看", "Watch"},
    {"视频广告 {} 秒", "Video ad {} s"},
};

// A card's name is its season and its animal: every pair is a line of its own, so a shown name
// changes language like any other text.
constexpr std::array<TextPair, 5> kSeasons = {
    {{"春", "Spring"}, {"夏", "Summer"}, {"秋", "Autumn"}, {"冬", "Winter"}, {"任意", "Any"}}};
// The size must equal the number of entries. With a larger one the rest would be empty pairs, and
// each season would get a nameless card such as "春" with the English "Spring " and a trailing
// space. One more animal here adds six lines to the table: one for each of the five seasons and
// one for itself.
constexpr std::array<TextPair, 13> kAnimals = {{{"猫", "Cat"},
                                                {"鼠", "Rat"},
                                                {"牛", "Ox"},
                                                {"虎", "Tiger"},
                                                {"兔", "Rabbit"},
                                                {"龙", "Dragon"},
                                                {"蛇", "Snake"},
                                                {"马", "Horse"},
                                                {"羊", "Goat"},
                                                {"猴", "Monkey"},
                                                {"鸡", "Rooster"},
                                                {"狗", "Dog"},
                                                {"猪", "Pig"}}};

struct Table {
  // A deque, because adding at its end leaves the strings already in it where they are. In a
  // vector, growth would move them, and the views in `lines` to short names, whose characters lie
  // inside the string object itself, would point at freed memory.
  std::deque<std::string> names;  // what the card names' views point into
  // May move its pairs as it grows during construction, which does no harm: a pair is only two
  // views. Once the constructor is done it must not grow, since others keep addresses of its
  // pairs.
  std::vector<TextPair> lines;

  // Copies the fixed lines first, so they keep their place ahead of the generated ones. Each
  // season then gives 14 lines, its own and 13 cards, which makes 70; the animals alone bring the
  // added lines to 83.
  Table() : lines(std::begin(kLines), std::end(kLines)) {
    for (const TextPair& season : kSeasons) {
      lines.push_back(season);
      for (const TextPair& animal : kAnimals) {
        // The reference is to the string inside the deque, not to the temporary sum, so a view of
        // it outlives this loop. "春" and "鼠" give "春鼠", with nothing between them; the English
        // side gets a space, "Spring Rat".
        const std::string& zh = names.emplace_back(std::string(season.zh) + std::string(animal.zh));
        const std::string& en = names.emplace_back(std::string(season.en) + " " + std::string(animal.en));
        lines.push_back({zh, en});
      }
    }
    // An animal shown without its season needs a line too, because a lookup does not search inside
    // longer names.
    lines.insert(lines.end(), kAnimals.begin(), kAnimals.end());
  }
};

}  // namespace

// The span covers the static table's own storage; callers may keep it, and pointers to its pairs,
// without copying.
std::span<const TextPair> TextTable() {
  // Built in place and not to be copied: a copy's lines would still view the first table's names.
  static const Table table;
  return table.lines;
}
