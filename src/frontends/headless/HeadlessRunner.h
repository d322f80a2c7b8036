#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/World.h"
#include "platform/util/Log.h"

namespace headless {

// A command failed; the reply is {"ok":false,"error":what()}.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs a world without a window, driven by JSON lines: one command per input line, one JSON
// reply line per command. The protocol is described in docs/AUTOMATION.md.
class HeadlessRunner {
 public:
  HeadlessRunner(platform::World& world, float frameTime);
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  // A game-specific command: gets the request, returns the reply's extra fields or throws CommandError.
  using Command = std::function<nlohmann::json(const nlohmann::json& request)>;
  void AddCommand(std::string name, Command command);
  // A field added to every "state" reply.
  void AddStateField(std::string name, std::function<nlohmann::json()> field);

  // Handles one line and returns the reply line (without a newline).
  std::string HandleLine(std::string_view line);
  // Reads commands until end of input or a quit; returns the exit code.
  int Run(std::istream& in, std::ostream& out);

  // The longest command line, newline not counted. A longer one is answered with an error, read
  // to its end without being kept, and the run goes on.
  static constexpr size_t kMaxLineBytes = size_t{1} << 20;
  enum class LineRead { Line, TooLong, End };
  // The next line of `in` into `line`, without its newline (a last line may lack one). A line
  // longer than kMaxLineBytes is consumed to its end while at most that much is held; `line` is
  // then empty. End once the input is used up.
  static LineRead ReadLine(std::istream& in, std::string& line);
  // The reply line to a line longer than kMaxLineBytes.
  static std::string TooLongReply();
  // Reads the next line as Run does and gives its reply; nothing at end of input or when the line
  // is blank (then `ended` says which).
  std::optional<std::string> HandleNext(std::istream& in, bool& ended);

  // The most frames one "step" runs; a request for more is cut to this, so a single line cannot
  // hold the run for long. A harness may set a lower limit.
  static constexpr int kMaxStepFrames = 1'000'000;
  void SetStepLimit(int frames) { stepLimit_ = frames; }

  bool finished() const { return finished_; }
  nlohmann::json Tree() const;
  void Step(int frames);

 private:
  nlohmann::json Dispatch(const nlohmann::json& request);
  nlohmann::json Click(const nlohmann::json& request);
  nlohmann::json Pointer(const nlohmann::json& request, const std::string& kind);
  nlohmann::json State();

  platform::World& world_;
  float frameTime_;
  std::map<std::string, Command, std::less<>> commands_;
  std::vector<std::pair<std::string, std::function<nlohmann::json()>>> stateFields_;
  std::vector<platform::LogLine> pendingLog_;
  int sink_ = -1;
  int stepLimit_ = kMaxStepFrames;
  bool finished_ = false;
};

}  // namespace headless
