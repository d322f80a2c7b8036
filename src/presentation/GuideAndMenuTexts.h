#pragma once

// The texts of the first-game guide, the way back to the menu, the menu's leaderboard button and the
// lost game's summary of the run, together so that a table of languages can take them over.
namespace texts {

inline constexpr const char* kGuideBuy = "点商店里的一张牌，把它买进手牌";
inline constexpr const char* kGuideEndShopping = "买好了，点「结束购买」去出牌";
inline constexpr const char* kGuideSelect = "点手里的牌选中它们，凑成一手牌型";
inline constexpr const char* kGuidePlay = "选好了，点「出牌」打出";
inline constexpr const char* kGuideOnePlay = "每关只出一手：这一手的得分要达到目标";
inline constexpr const char* kGuideSkip = "跳过引导";

inline constexpr const char* kBackToMenu = "回到主菜单";
inline constexpr const char* kBackToMenuQuestion = "确定要回到主菜单吗？";
// The question's second line: "本关积分 52 将记入排行榜", or with nothing scored in the level yet the
// line that nothing will be.
inline constexpr const char* kBackToMenuNoteBefore = "本关积分 ";
inline constexpr const char* kBackToMenuNoteAfter = " 将记入排行榜";
inline constexpr const char* kBackToMenuNoteNothing = "本关尚无积分，不记入排行榜";
inline constexpr const char* kConfirm = "确定";
inline constexpr const char* kCancel = "取消";

inline constexpr const char* kMenuLeaderboard = "排行榜";

// The lost game's summary: "到达第 3 关 · 积分 120", then "最佳一手：兄弟 40 分" or, with no play
// scored, "最佳一手：无".
inline constexpr const char* kSummaryLevel = "到达第 ";
inline constexpr const char* kSummaryScore = " 关 · 积分 ";
inline constexpr const char* kSummaryBest = "最佳一手：";
inline constexpr const char* kSummaryPoints = " 分";
inline constexpr const char* kSummaryNoPlay = "无";

}  // namespace texts
