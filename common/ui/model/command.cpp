/*
 * Keeps handlers by command number and asks a chain of targets in order. Being listed settles a
 * command: a target whose handler is empty still claims it, and later targets are not asked.
 */
#include "common/ui/model/command.h"

namespace ui {

void CommandTarget::on_command(int id, Run run, Update update) {
  handlers_[id] = Handler{std::move(run), std::move(update)};
}

bool CommandTarget::run(int id) {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return false;
  // A copy: the command may replace its own handler while it runs.
  Run run = it->second.run;
  if (run) run();
  return true;
}

bool CommandTarget::update(int id, CommandState& state) const {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return false;
  if (it->second.update) it->second.update(state);
  return true;
}

bool CommandChain::route(int id) const {
  for (CommandTarget* t : targets_)
    if (t != nullptr && t->lists(id)) return t->run(id);
  return false;
}

CommandState CommandChain::state(int id) const {
  CommandState s;
  for (const CommandTarget* t : targets_)
    if (t != nullptr && t->update(id, s)) return s;
  // Targets that do not list the command leave s untouched, so only enabled differs from the
  // defaults here.
  s.enabled = false;
  return s;
}

}  // namespace ui
