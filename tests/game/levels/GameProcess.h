#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

// The game's executable, run headless and driven one command at a time, so a test can read the
// tree before it decides what to press next.
class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& args) {
    std::signal(SIGPIPE, SIG_IGN);  // a game that has ended makes a write fail, not the test die
    int toGame[2];
    int fromGame[2];
    if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("no fork");
    if (pid_ == 0) {
      dup2(toGame[0], STDIN_FILENO);
      dup2(fromGame[1], STDOUT_FILENO);
      if (std::FILE* quiet = std::fopen("/dev/null", "w")) dup2(fileno(quiet), STDERR_FILENO);
      close(toGame[1]);
      close(fromGame[0]);
      std::vector<char*> argv;
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(toGame[0]);
    close(fromGame[1]);
    in_ = fdopen(toGame[1], "w");
    out_ = fdopen(fromGame[0], "r");
  }
  ~GameProcess() {
    if (pid_ > 0 && !finished_) {
      kill(pid_, SIGKILL);
      Finish();
    }
    if (line_) std::free(line_);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Sends one command and returns its reply; null once the game has ended.
  nlohmann::json Send(const nlohmann::json& command) {
    const std::string text = command.dump() + "\n";
    if (!in_ || std::fputs(text.c_str(), in_) < 0 || std::fflush(in_) != 0) return nullptr;
    const ssize_t n = getline(&line_, &capacity_, out_);
    if (n <= 0) return nullptr;
    return nlohmann::json::parse(std::string(line_, static_cast<size_t>(n)));
  }

  // Ends the input and waits for the game; its exit code.
  int Finish() {
    if (in_) std::fclose(in_);
    in_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    if (out_) std::fclose(out_);
    out_ = nullptr;
    finished_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  char* line_ = nullptr;
  size_t capacity_ = 0;
  bool finished_ = false;
};
