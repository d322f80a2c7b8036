/*
 * Drives a world through a line protocol: a non-blank input line is one JSON command and gets one
 * JSON line in reply. Run reads a line, HandleLine parses and range-checks it, and Dispatch runs a
 * built-in command or one registered with AddCommand. Exceptions thrown by a command become
 * replies with ok false, so a bad command does not end the session. The world advances here only
 * through Step. Log lines gather in pendingLog_ from construction until a state command hands them
 * out.
 */
#include "frontends/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace headless {

using nlohmann::json;
using platform::GameObject;

namespace {

// The first number in `value` outside the 32-bit signed range, said with where it stands (`at`,
// e.g. "cards[0][1]"); nothing when every number fits. No command takes a larger one, and a value
// cut down to fit would run something else than was asked.
std::optional<std::string> OutOfRange(const json& value, const std::string& at) {
  constexpr auto kMin = std::numeric_limits<int32_t>::min();
  constexpr auto kMax = std::numeric_limits<int32_t>::max();
  bool fits = true;
  // Unsigned comes first because is_number_integer is true for unsigned values too, and reading a
  // huge one as int64_t could make it negative. 3000000000 parses as unsigned and fails against
  // 2147483647.
  if (value.is_number_unsigned()) {
    fits = value.get<uint64_t>() <= static_cast<uint64_t>(kMax);
  } else if (value.is_number_integer()) {
    const auto i = value.get<int64_t>();
    fits = i >= kMin && i <= kMax;
  } else if (value.is_number_float()) {
    const double d = value.get<double>();
    fits = std::isfinite(d) && d >= kMin && d <= kMax;
  } else if (value.is_object()) {
    for (const auto& [key, item] : value.items())
      if (auto found = OutOfRange(item, at.empty() ? key : at + "." + key)) return found;
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      if (auto found = OutOfRange(value[i], at + "[" + std::to_string(i) + "]")) return found;
  }
  // Still true for strings, booleans and null, and for containers in which no item was out of
  // range.
  if (fits) return std::nullopt;
  return at + " is " + value.dump() + ", outside the 32-bit range " + std::to_string(kMin) + ".." +
         std::to_string(kMax);
}

}  // namespace

HeadlessRunner::HeadlessRunner(platform::World& world, float frameTime)
    : world_(world), frameTime_(frameTime) {
  // The sink captures this, so the destructor has to remove it; a line logged later would
  // otherwise reach a destroyed runner.
  sink_ = platform::Log::AddSink([this](const platform::LogLine& line) { pendingLog_.push_back(line); });
}

HeadlessRunner::~HeadlessRunner() {
  platform::Log::RemoveSink(sink_);
}

void HeadlessRunner::AddCommand(std::string name, Command command) {
  // Registering a name again replaces the earlier command. Dispatch compares the built-in names
  // first, so a command registered as "step" would not be reached.
  commands_[std::move(name)] = std::move(command);
}

void HeadlessRunner::AddStateField(std::string name, std::function<json()> field) {
  stateFields_.emplace_back(std::move(name), std::move(field));
}

void HeadlessRunner::Step(int frames) {
  // The quit request is checked before each frame, so the frame that raises it is the last one
  // run.
  for (int i = 0; i < frames && !world_.quitRequested(); ++i) world_.Step(frameTime_);
}

std::string HeadlessRunner::HandleLine(std::string_view line) {
  json reply;
  const json request = json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (request.is_discarded() || !request.is_object()) {
    reply = {{"ok", false}, {"error", "malformed command: expected a JSON object"}};
  } else if (const auto outside = OutOfRange(request, "")) {
    const auto cmd = request.find("cmd");
    const std::string name = cmd != request.end() && cmd->is_string() ? cmd->get<std::string>() : "command";
    reply = {{"ok", false}, {"error", name + ": " + *outside}};
  } else {
    try {
      reply = Dispatch(request);
      // Set after the command has filled its reply, so it replaces a field of the same name. A
      // command returning null still yields an object, holding just ok.
      reply["ok"] = true;
    } catch (const std::exception& e) {
      reply = {{"ok", false}, {"error", e.what()}};
    }
  }
  // The game can ask to quit during a step or a click as well; the reply to that command is still
  // returned before Run stops.
  if (world_.quitRequested()) finished_ = true;
  // Text from the game may hold any bytes; never let a reply fail to encode.
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Reads in fixed chunks so that a line without end cannot fill memory. An overlong line is still
// consumed up to its newline, which leaves the stream at the start of the next command.
HeadlessRunner::LineRead HeadlessRunner::ReadLine(std::istream& in, std::string& line) {
  line.clear();
  bool tooLong = false;
  bool readAny = false;
  char chunk[64 * 1024];
  const auto keep = [&](std::streamsize n) {
    if (tooLong) return;
    if (line.size() + static_cast<size_t>(n) > kMaxLineBytes) {
      tooLong = true;
      std::string().swap(line);  // give back what was held
      return;
    }
    line.append(chunk, static_cast<size_t>(n));
  };
  for (;;) {
    in.getline(chunk, sizeof chunk);
    const std::streamsize n = in.gcount();
    if (in.bad()) return LineRead::End;
    // Tested before fail(), because reaching the end with nothing read sets both flags. A last
    // line without a newline is returned as a line, and the call after it reports End.
    if (in.eof()) {  // the input's end, maybe after a last line without a newline
      keep(n);
      if (!readAny && n == 0) return LineRead::End;
      break;
    }
    readAny = true;
    if (in.fail()) {  // the chunk filled up before the newline
      // A full chunk sets the fail flag, and until it is cleared getline reads nothing, so the
      // loop would never finish. A line of 65545 characters arrives as 65535 here, then as 10 plus
      // the newline.
      in.clear();
      keep(n);
      continue;
    }
    keep(n - 1);  // the newline was counted
    break;
  }
  if (tooLong) return LineRead::TooLong;
  return LineRead::Line;
}

std::string HeadlessRunner::TooLongReply() {
  return json{
      {"ok", false},
      {"error", "line too long: a command line holds at most " + std::to_string(kMaxLineBytes) + " bytes"}}
      .dump();
}

// Returns nothing both for a blank line and at the end of input; `ended` tells the two apart.
std::optional<std::string> HeadlessRunner::HandleNext(std::istream& in, bool& ended) {
  std::string line;
  ended = false;
  switch (ReadLine(in, line)) {
    case LineRead::End:
      ended = true;
      return std::nullopt;
    case LineRead::TooLong:
      return TooLongReply();
    case LineRead::Line:
      break;
  }
  if (line.find_first_not_of(" \t\r") == std::string::npos) return std::nullopt;
  return HandleLine(line);
}

int HeadlessRunner::Run(std::istream& in, std::ostream& out) {
  bool ended = false;
  while (!finished_ && !ended)
    if (const auto reply = HandleNext(in, ended)) out << *reply << '\n' << std::flush;
  return world_.exitCode();
}

json HeadlessRunner::Dispatch(const json& request) {
  // A missing cmd ends as an unknown command; one that is not a string throws here, and HandleLine
  // reports it.
  const auto cmd = request.value("cmd", std::string());
  if (cmd == "step") {
    // Counted in double so that any number the request holds can be compared with the limit
    // before it becomes an int.
    double frames = 1;
    // With neither field the command runs one frame; frames wins when both are given.
    if (request.contains("frames")) {
      const json& n = request["frames"];
      if (!n.is_number_integer() || (!n.is_number_unsigned() && n.get<int64_t>() < 0))
        throw CommandError("frames must be a non-negative integer");
      frames = n.get<double>();
    } else if (request.contains("seconds")) {
      if (!request["seconds"].is_number() || request["seconds"].get<double>() < 0)
        throw CommandError("seconds must be a non-negative number");
      // Part frames round up, and the small subtraction keeps rounding noise below 1e-9 from
      // adding a frame. With a frame time of 0.25, 1 second gives 4 frames and 1.1 seconds give 5.
      frames = std::ceil(request["seconds"].get<double>() / frameTime_ - 1e-9);
    }
    // Clamped before the cast, since converting a double too large for int is undefined. A request
    // above stepLimit_ is cut to it without an error, so the caller should read the returned frame
    // to see how far the world came.
    Step(static_cast<int>(std::clamp(frames, 0.0, static_cast<double>(stepLimit_))));
    return {{"frame", world_.frame()}, {"time", world_.time()}};
  }
  if (cmd == "click") return Click(request);
  if (cmd == "tap" || cmd == "enter" || cmd == "leave") return Pointer(request, cmd);
  if (cmd == "tree") return {{"tree", Tree()}};
  if (cmd == "state") return State();
  if (cmd == "quit") {
    world_.Quit(0);
    finished_ = true;
    return json::object();
  }
  if (auto it = commands_.find(cmd); it != commands_.end()) return it->second(request);
  throw CommandError("unknown command: " + cmd);
}

json HeadlessRunner::Click(const json& request) {
  platform::Button* target = nullptr;
  if (request.contains("handler")) {
    const auto handler = request["handler"].is_string() ? request["handler"].get<std::string>() : "";
    // The handler must match exactly one button: with several matches the command fails rather
    // than press whichever came first.
    std::vector<platform::Button*> found;
    for (auto* b : world_.FindObjectsOfType<platform::Button>())
      if (b->HasListener(handler)) found.push_back(b);
    if (found.empty()) throw CommandError("no active button is wired to " + handler);
    if (found.size() > 1)
      throw CommandError(std::to_string(found.size()) + " active buttons are wired to " + handler);
    target = found.front();
  } else if (request.contains("path") && request["path"].is_string()) {
    GameObject* o = world_.FindByPath(request["path"].get<std::string>());
    if (!o) throw CommandError("no object at " + request["path"].get<std::string>());
    target = o->GetComponent<platform::Button>();
    if (!target || !target->isActiveAndEnabled()) throw CommandError("no active button at " + o->Path());
  } else {
    throw CommandError("click needs a handler or a path");
  }
  // The rule is asked once, by the click itself: a refused click is an error, never a silent ok.
  if (!target->Click()) throw CommandError("the button is not interactable: " + target->gameObject().Path());
  return {{"path", target->gameObject().Path()}};
}

// Unlike Click, this takes an active object of any kind, and it fails when nothing there handles
// the event.
json HeadlessRunner::Pointer(const json& request, const std::string& kind) {
  if (!request.contains("path") || !request["path"].is_string()) throw CommandError(kind + " needs a path");
  GameObject* o = world_.FindByPath(request["path"].get<std::string>());
  if (!o || !o->activeInHierarchy())
    throw CommandError("no active object at " + request["path"].get<std::string>());
  // The object's local origin, mapped to canvas coordinates, serves as the pointer position.
  const platform::Vec2 at = o->rect().LocalToCanvas().Apply({0, 0});
  bool handled = false;
  if (kind == "tap") handled = platform::PointerInput::SendClick(*o, at);
  if (kind == "enter") handled = platform::PointerInput::SendEnter(*o, at);
  if (kind == "leave") handled = platform::PointerInput::SendExit(*o, at);
  if (!handled) throw CommandError("nothing at " + o->Path() + " handles " + kind);
  return {{"path", o->Path()}};
}

json HeadlessRunner::State() {
  json reply{{"frame", world_.frame()}, {"time", world_.time()}, {"scene", world_.activeSceneName()}};
  // A registered field named frame, time or scene replaces the built-in value, while one named log
  // is itself replaced below.
  for (const auto& [name, field] : stateFields_) reply[name] = field();
  json log = json::array();
  for (const auto& l : pendingLog_)
    log.push_back({{"level", platform::LogLevelName(l.level)}, {"text", l.text}});
  // Each line is handed out once, so the next state reply holds only what was logged since this
  // one.
  pendingLog_.clear();
  reply["log"] = log;
  return reply;
}

json HeadlessRunner::Tree() const {
  json tree = json::array();
  world_.ForEachObject([&](GameObject& o) {
    const platform::RectTransform& r = o.rect();
    json entry{{"path", o.Path()},
               {"name", o.name()},
               {"tag", o.tag()},
               {"active", o.activeInHierarchy()},
               {"activeSelf", o.activeSelf()},
               {"rect",
                {{"x", r.anchoredPosition.x},
                 {"y", r.anchoredPosition.y},
                 {"w", r.sizeDelta.x},
                 {"h", r.sizeDelta.y},
                 {"scale", {r.localScale.x, r.localScale.y, r.localScale.z}},
                 {"rotation", r.rotation},
                 {"order", o.siblingIndex()}}}};
    json components = json::array();
    for (const auto& c : o.components()) {
      // The rect transform is left out because its values already stand under "rect".
      if (!c->alive() || c.get() == &r) continue;
      json fields = json::object();
      c->Describe(fields);
      // Written after Describe, so type and enabled win over component fields of the same names.
      fields["type"] = c->TypeName();
      fields["enabled"] = c->enabled();
      components.push_back(fields);
      // Text and handlers are lifted to the object's own entry, where a label or a handler name
      // for click can be found without searching the components. With two texts on one object the
      // later one stays.
      if (auto* text = dynamic_cast<const platform::Text*>(c.get())) entry["text"] = text->text;
      if (auto* button = dynamic_cast<const platform::Button*>(c.get())) {
        json names = json::array();
        for (const auto& l : button->listeners()) names.push_back(l.name);
        entry["handlers"] = names;
      }
    }
    entry["components"] = components;
    tree.push_back(entry);
  });
  return tree;
}

}  // namespace headless
