/*
 * Starts a program with its standard input and output joined to two pipes, then trades one line of
 * JSON each way per command. The constructor forks; Send and Do write a line through WriteLine and
 * block in ReadReply until a line or the end of output comes. Finish closes the input before it
 * waits, and the destructor kills a child that was not waited for. RunToEnd puts these steps in
 * order for a whole script.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace automation {

GameProcess::GameProcess(const std::vector<std::string>& args, const Environment& env, bool keepLog) {
  std::signal(SIGPIPE, SIG_IGN);  // a game that has ended makes a write fail, not the caller die
  int toGame[2];
  int fromGame[2];
  // Close-on-exec: a game started later must not hold this one's input open, or this one never
  // sees its input end (dup2 gives the child's own standard streams without the flag).
  if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("no fork");
  // Only the child runs this block, and it leaves it by execv or _exit, so it never reaches the
  // parent's code below.
  if (pid_ == 0) {
    dup2(toGame[0], STDIN_FILENO);
    dup2(fromGame[1], STDOUT_FILENO);
    if (!keepLog)
      if (std::FILE* quiet = std::fopen("/dev/null", "w")) dup2(fileno(quiet), STDERR_FILENO);
    close(toGame[1]);
    close(fromGame[0]);
    // The game's language follows the locale: the child has none unless `env` gives one.
    for (const char* locale : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(locale);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv failed. The parent then reads a null reply, and Finish returns 127.
    _exit(127);
  }
  // The parent drops its copies of the child's ends: with fromGame[1] still open here, ReadReply
  // would block instead of seeing the end of the output.
  close(toGame[0]);
  close(fromGame[1]);
  in_ = fdopen(toGame[1], "w");
  out_ = fdopen(fromGame[0], "r");
}

GameProcess::~GameProcess() {
  // After Finish the process is reaped and its id may belong to another, so a finished game is not
  // signalled.
  if (pid_ > 0 && !finished_) {
    kill(pid_, SIGKILL);
    Finish();
  }
  // The buffer that getline allocated and grew across the ReadReply calls.
  std::free(line_);
}

bool GameProcess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  return in_ && std::fputs(text.c_str(), in_) >= 0 && std::fflush(in_) == 0;
}

void GameProcess::CloseInput() {
  if (in_) std::fclose(in_);
  in_ = nullptr;
}

nlohmann::json GameProcess::ReadReply() {
  if (!out_) return nullptr;
  const ssize_t n = getline(&line_, &capacity_, out_);
  if (n <= 0) return nullptr;
  return nlohmann::json::parse(std::string(line_, static_cast<size_t>(n)));
}

nlohmann::json GameProcess::Send(const nlohmann::json& command) {
  if (!Write(command)) return nullptr;
  return ReadReply();
}

nlohmann::json GameProcess::Do(const nlohmann::json& command) {
  if (!Write(command)) throw std::runtime_error("the game has ended before " + command.dump());
  nlohmann::json reply = ReadReply();
  if (reply.is_null()) throw std::runtime_error("no reply to " + command.dump());
  if (reply["ok"] != true) throw std::runtime_error(command.dump() + " -> " + reply.dump());
  return reply;
}

int GameProcess::Finish() {
  // A game that reads commands until its input ends would not exit while the pipe is open, and
  // waitpid would block.
  CloseInput();
  int status = 0;
  waitpid(pid_, &status, 0);
  if (out_) std::fclose(out_);
  out_ = nullptr;
  finished_ = true;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Transcript RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& lines) {
  GameProcess game(args);
  for (const auto& line : lines)
    if (!game.WriteLine(line)) break;
  game.CloseInput();
  Transcript t;
  for (nlohmann::json reply = game.ReadReply(); !reply.is_null(); reply = game.ReadReply())
    t.replies.push_back(std::move(reply));
  t.exitCode = game.Finish();
  return t;
}

}  // namespace automation
