#include "frontends/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace headless {

using nlohmann::json;
using platform::GameObject;

HeadlessRunner::HeadlessRunner(platform::World& world, float frameTime)
    : world_(world), frameTime_(frameTime) {
  sink_ = platform::Log::AddSink([this](const platform::LogLine& line) { pendingLog_.push_back(line); });
}

HeadlessRunner::~HeadlessRunner() {
  platform::Log::RemoveSink(sink_);
}

void HeadlessRunner::AddCommand(std::string name, Command command) {
  commands_[std::move(name)] = std::move(command);
}

void HeadlessRunner::AddStateField(std::string name, std::function<json()> field) {
  stateFields_.emplace_back(std::move(name), std::move(field));
}

void HeadlessRunner::Step(int frames) {
  for (int i = 0; i < frames && !world_.quitRequested(); ++i) world_.Step(frameTime_);
}

std::string HeadlessRunner::HandleLine(std::string_view line) {
  json reply;
  const json request = json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (request.is_discarded() || !request.is_object()) {
    reply = {{"ok", false}, {"error", "malformed command: expected a JSON object"}};
  } else {
    try {
      reply = Dispatch(request);
      reply["ok"] = true;
    } catch (const std::exception& e) {
      reply = {{"ok", false}, {"error", e.what()}};
    }
  }
  if (world_.quitRequested()) finished_ = true;
  // Text from the game may hold any bytes; never let a reply fail to encode.
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

int HeadlessRunner::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!finished_ && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << HandleLine(line) << '\n' << std::flush;
  }
  return world_.exitCode();
}

json HeadlessRunner::Dispatch(const json& request) {
  const auto cmd = request.value("cmd", std::string());
  if (cmd == "step") {
    // Counted in double so that any number the request holds can be compared with the limit
    // before it becomes an int.
    double frames = 1;
    if (request.contains("frames")) {
      const json& n = request["frames"];
      if (!n.is_number_integer() || (!n.is_number_unsigned() && n.get<int64_t>() < 0))
        throw CommandError("frames must be a non-negative integer");
      frames = n.get<double>();
    } else if (request.contains("seconds")) {
      if (!request["seconds"].is_number() || request["seconds"].get<double>() < 0)
        throw CommandError("seconds must be a non-negative number");
      frames = std::ceil(request["seconds"].get<double>() / frameTime_ - 1e-9);
    }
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

json HeadlessRunner::Pointer(const json& request, const std::string& kind) {
  if (!request.contains("path") || !request["path"].is_string()) throw CommandError(kind + " needs a path");
  GameObject* o = world_.FindByPath(request["path"].get<std::string>());
  if (!o || !o->activeInHierarchy())
    throw CommandError("no active object at " + request["path"].get<std::string>());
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
  for (const auto& [name, field] : stateFields_) reply[name] = field();
  json log = json::array();
  for (const auto& l : pendingLog_)
    log.push_back({{"level", platform::LogLevelName(l.level)}, {"text", l.text}});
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
      if (!c->alive() || c.get() == &r) continue;
      json fields = json::object();
      c->Describe(fields);
      fields["type"] = c->TypeName();
      fields["enabled"] = c->enabled();
      components.push_back(fields);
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
