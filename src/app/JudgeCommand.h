#pragma once

namespace headless {
class HeadlessRunner;
}

namespace app {

// {"cmd":"judge","cards":[[suit,value],...]}: judges the cards, in the order given, as a selection
// of the hand, without touching the game. Replies with the hand type's code name and each card's
// counting flag.
void AddJudgeCommand(headless::HeadlessRunner& runner);

}  // namespace app
