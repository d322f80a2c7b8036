#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "automation_client/Commands.h"
#include "automation_client/GameProcess.h"

// The automation commands sent to the game a test runs: a refusal fails the test, and the run goes
// on so that what follows still shows.
class CheckedCommands : public automation::Commands {
 public:
  std::unique_ptr<automation::GameProcess> game;

 protected:
  nlohmann::json Do(const nlohmann::json& command) override {
    nlohmann::json reply = game->Send(command);
    EXPECT_TRUE(reply.is_object() && reply["ok"] == true) << command.dump() << " -> " << reply.dump();
    return reply;
  }
};
