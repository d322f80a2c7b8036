#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "frontends/sdl/FontLocator.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Files.h"
#include "platform/util/Statics.h"
#include "presentation/TextFit.h"
#include "presentation/Texts.h"
#include "scene/Scenes.h"

namespace {

using platform::GameObject;
using platform::Vec2;

// The longest text each label the game writes can take: money and totals of six digits, the
// longest hand-type name, the longest message. A label whose scene text is empty must be listed,
// so a new label cannot slip past with nothing to measure. Paths under "Card/" are the card
// template's, and "Row/" stands for every row of a table.
const std::map<std::string, std::string> kLongest = {
    {"Canvas/Jifen/HurdleIndex", "当前关卡：9999"},
    {"Canvas/Jifen/TargetScore", "999999"},
    {"Canvas/Jifen/MaxJifen", "999999"},
    {"Canvas/ScoreLabel/Score", "999999"},
    {"Canvas/Scoring/Suit", "整个季节联合作战"},
    {"Canvas/Scoring/Chips", "99999"},
    {"Canvas/Scoring/Mult", "999"},
    {"Canvas/Scoring/Total", "999999"},
    {"Canvas/Scoring/Money", "$999999/20"},
    {"Canvas/Forecast", "预计得分 999999 · 还差 999999 分"},
    {"Canvas/Paidui/Count", "52/52"},
    {"Canvas/HandBack/PokerCount", "6/6"},
    {"Canvas/HandBar/PlayTimes", "出牌次数 4"},
    {"Canvas/HandBar/DiscardTimes", "弃牌次数 3"},
    {"Canvas/ShoupaiPopup/Message", "至少需要出一张牌！"},
    {"Canvas/ShangdianPopup/Message", "手牌已满6张，可点击手牌进行售卖腾出位置"},
    {"Canvas/UISuit/Row/Name", "整个季节联合作战"},
    {"Canvas/UISuit/Row/Chips", "9999"},
    {"Canvas/UISuit/Row/Mult", "999"},
    {"Canvas/UISuit/Row/Level", "99"},
    {"Canvas/UISuit/Row/Times", "9999"},
    {"Canvas/Jiesuan/NextJifen", "下一关所需积分:999999"},
    {"Canvas/JiesuanLoss/Jiesuanjifen", "当前积分:999999"},
    {"Canvas/JiesuanLoss/LossNowjifen", "当前积分:999999"},
    {"Canvas/JiesuanLoss/SummaryLevel", "到达第 9999 关 · 积分 999999"},
    {"Canvas/JiesuanLoss/SummaryBest", "最佳一手：整个季节联合作战 999999 分"},
    {"Canvas/Settings/BackToMenuConfirm/Note", "本关积分 999999 将记入排行榜"},
    {"Canvas/FirstGameGuide/Box/Hint", "点手里的牌选中它们，凑成一手牌型"},
    {"Canvas/UIPayout/TimesPanel/Money", "$$$$"},
    {"Canvas/UIPayout/TimesPanel/Cashout/Text", "提现:$9999"},
    {"Canvas/MenuCanvas/MaxScore", "最高分：999999"},
    {"Canvas/Rank/Row/Score", "999999"},
    {"Canvas/Settings/SoundToggle/Text", "声音：关"},
    {"Card/LevelBadge/Level", "99"},
    {"Card/Prices/BuyPrice", "$99"},
    {"Card/Prices/SellPrice", "$99"},
    {"Card/Chips", "+999"},
    {"Card/Info/Name", "冬猪"},
    {"Card/Info/Description", "加999积分"},
};

// A label's key in kLongest: the rows of a table share their columns' keys.
std::string Key(std::string path) {
  static const std::regex rows(R"(^(Canvas/UISuit/Row|Canvas/Rank/Row)(\d+|#\d+)?/)");
  return std::regex_replace(path, rows, "$1/");
}

struct Box {
  float x0, y0, x1, y1;  // canvas units
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
  bool Overlaps(const Box& o) const {
    constexpr float kTouch = 0.5f;  // boxes that only touch share an edge
    return x0 < o.x1 - kTouch && o.x0 < x1 - kTouch && y0 < o.y1 - kTouch && o.y0 < y1 - kTouch;
  }
};

Box CanvasBox(const GameObject& o) {
  const platform::CanvasBox b = o.rect().CanvasBounds();
  return {b.left, b.bottom, b.right, b.top};
}

// The Main scene as it loads, measured with the font the window draws with.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Statics::ResetAll();
    Texts::Set(language);  // before the scene is built, as the game sets it
    data = std::filesystem::temp_directory_path() / ("siji_layout_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::Files::SetDataFolderOverride(data);
    platform::Resources::SetRoot(SIJI_ASSETS_DIR);
    world = std::make_unique<platform::World>();
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
    world->Step(1.0f / 60);
    // A card of the template, at the hand area's scale, where its labels are drawn smallest.
    GameObject* hand = world->FindWithTag("Shoupaiqu");
    ASSERT_NE(hand, nullptr);
    card = &world->Instantiate(FlowManager::Instance()->stack->cardTemplate, hand);

    const auto file = sdlfront::FindFont(sdlfront::GameCharacters());
    ASSERT_TRUE(file) << "no font with the game's characters";
    ASSERT_EQ(TTF_Init(), 0);
    font = TTF_OpenFontIndex(file->path.c_str(), 32, file->index);
    ASSERT_NE(font, nullptr) << TTF_GetError();
  }
  void TearDown() override {
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    world.reset();
    platform::Files::SetDataFolderOverride(std::nullopt);
    std::filesystem::remove_all(data);
    platform::Statics::ResetAll();
  }

  // A label's path, with the card template's own labels under "Card".
  std::string PathOf(const GameObject& o) const {
    std::string path = o.Path();
    const std::string cardPath = card->Path();
    if (path.starts_with(cardPath + "/")) return "Card" + path.substr(cardPath.size());
    return path;
  }

  // Every object under the canvas, shown or not: panels wait hidden or aside.
  template <class Fn>
  void ForEachUnderCanvas(Fn fn) {
    world->ForEachObject([&](GameObject& o) {
      if (o.Path().starts_with("Canvas/")) fn(o);
    });
  }

  std::filesystem::path data;
  std::unique_ptr<platform::World> world;
  GameObject* card = nullptr;
  TTF_Font* font = nullptr;
  Language language = Language::Chinese;
};

// The same scene built in English. The longest values are the Chinese ones as English shows them;
// the labels the game fits to one line (a long name is drawn smaller) are measured at that size.
class EnglishLayoutTest : public LayoutTest {
 protected:
  EnglishLayoutTest() { language = Language::English; }
};

const std::set<std::string> kFittedToOneLine = {"Canvas/Scoring/Suit", "Card/Info/Name",
                                                "Canvas/JiesuanLoss/SummaryBest"};
// Values that may run longer in English than the Chinese longest: measured as well.
const std::multimap<std::string, std::string> kAlsoInEnglish = {
    {"Card/Info/Name", "夏鸡"},
    {"Canvas/Settings/BackToMenuConfirm/Note", "本关尚无积分，不记入排行榜"},
    {"Canvas/FirstGameGuide/Box/Hint", "点商店里的一张牌，把它买进手牌"},
    {"Canvas/FirstGameGuide/Box/Hint", "买好了，点「结束购买」去出牌"},
    {"Canvas/FirstGameGuide/Box/Hint", "选好了，点「出牌」打出"},
    {"Canvas/Forecast", "预计得分 999999 · 达到目标"},
    {"Canvas/JiesuanLoss/SummaryBest", "最佳一手：无"},
};

// Each label's longest text drawn as the window draws it, at the default window (half the canvas)
// and at a phone's full size: it must stay on one line per line of its own, no wider and no taller
// than its box, since the window wraps a text at its box's width.
TEST_F(LayoutTest, EveryTextFitsItsBoxAtTheLongestValueItCanTake) {
  int measured = 0;
  std::vector<std::string> unlisted;
  std::set<std::string> met;
  ForEachUnderCanvas([&](GameObject& o) {
    const auto* text = o.GetComponent<platform::Text>();
    if (!text) return;
    const std::string path = PathOf(o);
    const auto listed = kLongest.find(Key(path));
    if (listed != kLongest.end()) met.insert(listed->first);
    const std::string* longest = listed != kLongest.end() ? &listed->second : &text->text;
    if (longest->empty()) {
      unlisted.push_back(path);
      return;
    }
    const Box box = CanvasBox(o);
    const float scaleY = box.h() / o.rect().sizeDelta.y;  // what the draw list multiplies the font by
    for (const float window : {0.5f, 1.0f}) {
      TTF_SetFontSize(font,
                      static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scaleY * window)));
      const int wrap = static_cast<int>(box.w() * window) / 8 * 8;  // as the painter wraps
      std::istringstream lines(*longest);
      int rows = 0;
      for (std::string line; std::getline(lines, line); ++rows) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, line.c_str(), &w, &h), 0);
        EXPECT_LE(w, wrap) << path << ": \"" << line << "\" at " << window << " of the canvas";
      }
      EXPECT_LE(static_cast<float>(rows * TTF_FontLineSkip(font)), box.h() * window + 1)
          << path << ": \"" << *longest << "\" runs taller than its box at " << window << " of the canvas";
    }
    ++measured;
  });
  EXPECT_TRUE(unlisted.empty()) << "labels with no text and no longest value: "
                                << testing::PrintToString(unlisted);
  for (const auto& [path, value] : kLongest)
    EXPECT_TRUE(met.count(path)) << path << " is listed but not in the scene";
  EXPECT_GT(measured, 100);
}

// Labels and buttons that share a parent are laid out side by side, never one over another: the
// strip's numbers, the bar's buttons, a table's columns, a panel's lines. A card's three buttons
// share one place, as only one of them shows at a time.
TEST_F(LayoutTest, NoLabelOrButtonOverlapsASibling) {
  const std::set<std::string> oneAtATime = {"Card/ButtonBuy", "Card/ButtonUp", "Card/ButtonSell"};
  int pairs = 0;
  ForEachUnderCanvas([&](GameObject& parent) {
    std::vector<const GameObject*> laid;
    for (const auto& child : parent.children())
      if (child->GetComponent<platform::Text>() || child->GetComponent<platform::Button>())
        laid.push_back(child.get());
    for (size_t i = 0; i < laid.size(); ++i)
      for (size_t j = i + 1; j < laid.size(); ++j) {
        if (oneAtATime.count(PathOf(*laid[i])) && oneAtATime.count(PathOf(*laid[j]))) continue;
        ++pairs;
        EXPECT_FALSE(CanvasBox(*laid[i]).Overlaps(CanvasBox(*laid[j])))
            << PathOf(*laid[i]) << " overlaps " << PathOf(*laid[j]);
      }
  });
  EXPECT_GT(pairs, 100);
}

}  // namespace

namespace {

// English runs longer: a caption of a button must stay on one line, any other text may wrap (the
// help, a long hand-type name in the table) but, wrapped as the window wraps it, no taller than its
// box. Measured at the default window and at a phone's full size, as above.
TEST_F(EnglishLayoutTest, EveryEnglishTextFitsItsBoxAtTheLongestValueItCanTake) {
  int measured = 0;
  ForEachUnderCanvas([&](GameObject& o) {
    const auto* text = o.GetComponent<platform::Text>();
    if (!text) return;
    const std::string path = PathOf(o);
    const auto listed = kLongest.find(Key(path));
    std::vector<std::string> values{Texts::Tr(listed != kLongest.end() ? listed->second : text->text)};
    const auto [also, end] = kAlsoInEnglish.equal_range(Key(path));
    for (auto it = also; it != end; ++it) values.push_back(Texts::Tr(it->second));
    for (const std::string& longest : values) {
      if (longest.empty()) continue;  // the Chinese test makes sure every such label is listed
      int fontSize = text->fontSize;
      if (kFittedToOneLine.count(Key(path)))
        fontSize = FittingFontSize(longest, o.rect().sizeDelta.x, fontSize);
      const bool caption = o.parent() && o.parent()->GetComponent<platform::Button>();
      const Box box = CanvasBox(o);
      const float scaleY = box.h() / o.rect().sizeDelta.y;
      for (const float window : {0.5f, 1.0f}) {
        TTF_SetFontSize(font, static_cast<int>(std::lround(static_cast<float>(fontSize) * scaleY * window)));
        const int wrap = static_cast<int>(box.w() * window) / 8 * 8;
        if (caption || kFittedToOneLine.count(Key(path))) {
          int w = 0, h = 0;
          ASSERT_EQ(TTF_SizeUTF8(font, longest.c_str(), &w, &h), 0);
          EXPECT_LE(w, wrap) << path << ": \"" << longest << "\" wraps at " << window << " of the canvas";
        }
        SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(
            font, longest.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
        ASSERT_NE(drawn, nullptr) << TTF_GetError();
        EXPECT_LE(static_cast<float>(drawn->h), box.h() * window + 1)
            << path << ": \"" << longest << "\" runs taller than its box at " << window << " of the canvas";
        EXPECT_LE(drawn->w, std::max(wrap, 1)) << path;
        SDL_FreeSurface(drawn);
      }
      ++measured;
    }
  });
  EXPECT_GT(measured, 100);
}

}  // namespace
