/*
 * Starts the game as a child process and talks to it over two pipes, one JSON line each way. Do
 * pairs each command with one reply line, while Send leaves any reply unread. Finish closes the
 * input, reaps the child and must precede any reuse of its exit code.
 */
#include "GameClient.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace probe {

GameClient::GameClient(const std::vector<std::string>& args) {
  // Writing to a game that has ended then fails in Send, which throws, instead of killing this
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  int toGame[2];
  int fromGame[2];
  if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("no pipe");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("no fork");
  if (pid_ == 0) {
    dup2(toGame[0], STDIN_FILENO);
    dup2(fromGame[1], STDOUT_FILENO);
    // The game's log stays off the measurements unless asked for (SIJI_PROBE_LOG=1).
    if (!std::getenv("SIJI_PROBE_LOG"))
      if (std::FILE* quiet = std::fopen("/dev/null", "w")) dup2(fileno(quiet), STDERR_FILENO);
    close(toGame[1]);
    close(fromGame[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  close(toGame[0]);
  // While the parent held this write end, getline would never see the end of the output.
  close(fromGame[1]);
  in_ = fdopen(toGame[1], "w");
  out_ = fdopen(fromGame[0], "r");
}

GameClient::~GameClient() {
  if (pid_ > 0 && !finished_) {
    // Killed first, since the wait in Finish could otherwise block on a game that keeps running.
    kill(pid_, SIGKILL);
    Finish();
  }
}

void GameClient::Send(const nlohmann::json& command) {
  const std::string text = command.dump() + "\n";
  if (!in_ || std::fputs(text.c_str(), in_) < 0 || std::fflush(in_) != 0)
    throw std::runtime_error("the game has ended before " + command.dump());
}

nlohmann::json GameClient::Do(const nlohmann::json& command) {
  Send(command);
  char* line = nullptr;
  size_t capacity = 0;
  const ssize_t n = getline(&line, &capacity, out_);
  const std::string text = n > 0 ? std::string(line, static_cast<size_t>(n)) : std::string();
  // getline allocated the buffer, so it is freed before any of the throws below.
  std::free(line);
  if (text.empty()) throw std::runtime_error("no reply to " + command.dump());
  nlohmann::json reply = nlohmann::json::parse(text);
  if (reply["ok"] != true) throw std::runtime_error(command.dump() + " -> " + reply.dump());
  return reply;
}

int GameClient::Finish() {
  if (in_) std::fclose(in_);
  in_ = nullptr;
  int status = 0;
  waitpid(pid_, &status, 0);
  if (out_) std::fclose(out_);
  out_ = nullptr;
  finished_ = true;
  // A game ended by a signal has no exit code and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace probe
