#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cards/PokerInfo.h"
#include "cards/Suit.h"
#include "flow/Singleton.h"
#include "platform/core/Handle.h"

class Tag;

// The game's static tables: the card table (also the draw pile's storage) and the hand-type tables.
class DataManager : public Singleton<DataManager> {
 public:
  std::vector<PokerInfo> PokerInfos;
  std::map<Suit, std::string> Names;
  std::map<Suit, int32_t> Chips;
  std::map<Suit, int32_t> Mult;
  std::vector<std::string> RoundName;
  std::vector<platform::Handle<Tag>> Tags;  // the badges' shared list; nothing fills it yet
  std::vector<std::string> Words;

  // Appends the card records of the text resource `path`, one per non-empty line.
  void LoadPoker(std::string_view path);
  // Sets the names, chips and multipliers of the 11 hand types from the text resource `path`. A
  // hand type that the resource does not reach and no earlier load set gets an empty name and
  // 0 chips and 0 multiplier, with a warning naming it.
  void LoadSuit(std::string_view path);
  // The same two readers on text already in memory; `path` names it in the log lines.
  void LoadPokerText(std::string_view path, std::string_view text);
  void LoadSuitText(std::string_view path, std::string_view text);

  // The card record at `index` of the card table; a table too short for it throws
  // std::out_of_range with a message naming both, so the step that needed it stops with an error.
  PokerInfo& PokerAt(size_t index);

  // Called as a draw pile starts. The first game of a run deals from the table as it stands. A
  // later game (after a restart) first gets every card back once on the pile's 52 places, as
  // the table was first loaded: the earlier game's hand, shop and discard pile went with their
  // scene, and the records they held would otherwise be missing from the pile or doubled in it.
  void PrepareNewGameDeck();

 private:
  // The card lines read before any stop; `faceless` gets the picture names that name no picture.
  void ReadPokerLines(std::string_view path, std::string_view text, std::vector<std::string>& faceless);
  void ReadSuitLines(std::string_view path, std::string_view text);
  // Gives each hand type that no load has set an empty name, 0 chips and 0 multiplier.
  void FillMissingSuits(std::string_view path);

  std::vector<PokerInfo> deckAsLoaded_;  // the first 52 records of the first load
  bool deckDealt_ = false;
};
