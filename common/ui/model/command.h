// Commands by number, routed as the class library routes them: the active
// view, its document, its frame, then the application. A target lists the
// commands it handles, each with an optional update rule; the first target
// of the chain that lists a command runs it and decides its state. A
// command no target lists is disabled.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

// What an update rule sets on a command's menu item and button.
struct CommandState {
  bool enabled = true;
  bool checked = false;
  std::optional<std::string> text;  // a new menu text, when the rule sets one
};

class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  using Run = std::function<void()>;
  using Update = std::function<void(CommandState&)>;

  // Lists a command; without an update rule it is always enabled.
  void on_command(int id, Run run, Update update = {});
  bool lists(int id) const { return handlers_.count(id) != 0; }
  // Runs the command when listed; true when it was.
  bool run(int id);
  // Fills the state when listed; true when it was.
  bool update(int id, CommandState& state) const;

 private:
  struct Handler {
    Run run;
    Update update;
  };
  std::unordered_map<int, Handler> handlers_;
};

// The chain for one command, in routing order; null links are skipped.
class CommandChain {
 public:
  explicit CommandChain(std::vector<CommandTarget*> targets) : targets_(std::move(targets)) {}
  // True when a target ran it.
  bool route(int id) const;
  // The state the first target that lists the command gives it; disabled
  // when none does.
  CommandState state(int id) const;

 private:
  std::vector<CommandTarget*> targets_;
};

}  // namespace ui
