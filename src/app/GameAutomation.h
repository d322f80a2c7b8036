#pragma once

namespace headless {
class HeadlessRunner;
}

namespace app {

// The game's additions to the automation protocol.
void AddGameAutomation(headless::HeadlessRunner& runner);

}  // namespace app
