#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Error, Warning, Info };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log. Lines go to standard error (unless muted) and to every attached sink, so the
// automation interface and tests can see exactly what the game wrote.
class Log {
 public:
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Write(LogLevel level, std::string_view text);

  using Sink = std::function<void(const LogLine&)>;
  // Returns an id for RemoveSink. Sinks are called in the order they were added.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Headless runs keep standard error quiet when asked; the sinks still see every line.
  static void SetEchoToStderr(bool echo);

  // Restores echoing; for tests that start from a clean process state. Sinks are owned by
  // whoever added them (LogCapture removes its own), so a capture made before a reset keeps working.
  static void Reset();
};

// Collects every line written while it lives. Tests use it to assert on the game's messages.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(LogLevel level, std::string_view text) const;
  bool ContainsText(std::string_view fragment) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_ = -1;
};

}  // namespace platform
