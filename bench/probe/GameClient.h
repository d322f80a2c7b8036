#pragma once

#include <sys/types.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace probe {

// The game's executable in a child process, driven one automation command at a time over its
// standard input and output (the headless protocol, or the window's --script).
class GameClient {
 public:
  explicit GameClient(const std::vector<std::string>& args);
  ~GameClient();
  GameClient(const GameClient&) = delete;
  GameClient& operator=(const GameClient&) = delete;

  // Sends a command and returns its reply; throws when the game has ended or says no.
  nlohmann::json Do(const nlohmann::json& command);
  // Sends a command whose reply may never come (the one that ends the game); returns at once.
  void Send(const nlohmann::json& command);
  // Ends the input and waits for the game; its exit code.
  int Finish();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  bool finished_ = false;
};

}  // namespace probe
