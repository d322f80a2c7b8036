#include "platform/util/Log.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace platform {
namespace {

struct LogState {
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
  LogLine line{level, std::string(text)};
  if (state.echo) std::cerr << '[' << LogLevelName(level) << "] " << line.text << '\n';
  // A sink may remove itself while being called; iterate over a copy of the list.
  const auto sinks = state.sinks;
  for (const auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  const int id = state.nextId++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
  State().echo = echo;
}

void Log::Reset() { State().echo = true; }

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
