#pragma once

#include <sys/types.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace automation {

// The game's executable in a child process, driven one automation command at a time over its
// standard input and output (the headless protocol, or the window's --script).
class GameProcess {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  // `args` starts with the executable's path; `env` is set in the child only, which starts with
  // no locale (LC_ALL, LC_MESSAGES and LANG unset), so it shows Chinese unless `env` or `args` ask
  // otherwise. The game's log goes to /dev/null unless `keepLog`.
  explicit GameProcess(const std::vector<std::string>& args, const Environment& env = {},
                       bool keepLog = false);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Writes one command line; false once the game has ended.
  bool Write(const nlohmann::json& command) { return WriteLine(command.dump()); }
  bool WriteLine(const std::string& line);
  // The game sees the end of its commands; replies can still be read.
  void CloseInput();
  // The next reply line, parsed; null at the end of the game's output.
  nlohmann::json ReadReply();
  // Sends one command and returns its reply; null once the game has ended.
  nlohmann::json Send(const nlohmann::json& command);
  // Sends a command and returns its reply; throws when the game has ended or says no.
  nlohmann::json Do(const nlohmann::json& command);
  // Ends the input and waits for the game; its exit code, -1 when it did not exit by itself.
  int Finish();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  char* line_ = nullptr;
  size_t capacity_ = 0;
  bool finished_ = false;
};

// Feeds every command line to a fresh run of the game, ends its input, and collects every reply
// until it exits. The lines are written before any reply is read, so they must fit the pipe.
struct Transcript {
  int exitCode = -1;
  std::vector<nlohmann::json> replies;
};
Transcript RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& lines);

}  // namespace automation
