#include "platform/util/Log.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct LogState {
  // The game logs from one thread, but pictures and fonts are looked up on short-lived helper
  // threads that may warn at the same moment. Recursive, so a sink may itself write a line.
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return "error";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Info:
      return "info";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  LogLine line{level, std::string(text)};
  if (state.echo) std::cerr << '[' << LogLevelName(level) << "] " << line.text << '\n';
  // A sink may remove itself while being called; iterate over a copy of the list.
  const auto sinks = state.sinks;
  for (const auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  const int id = state.nextId++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  auto& sinks = state.sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  state.echo = echo;
}

void Log::Reset() {
  SetEchoToStderr(true);
}

LogCapture::LogCapture() {
  sink_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sink_);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

bool LogCapture::ContainsText(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace platform
