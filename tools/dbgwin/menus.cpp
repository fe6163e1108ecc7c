#include "tools/dbgwin/menus.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/menu_captions.h"
#include "debugger/core/object/menu_tables.h"
#include "debugger/windows/window_menu.h"
#include "ide/shared/host_link.h"

#include <deque>
#include <string_view>

#include "common/ui/model/resources.h"
#include "tools/dbgwin/dialog_menus.h"
#include "tools/dbgwin/menu_texts.h"

namespace dbgwin {
namespace {

// The layer's tables of the bar, made once.
struct MenuTables {
  std::vector<ui::StringEntry> strings;
  std::vector<ui::CommandInfo> commands;
  std::vector<ui::MenuEntry> entries;
  std::vector<int> ids;
  std::deque<std::string> prompts;  // the texts the prompt entries point into
};

// The commands that open the environment sheet on one of its pages, and
// the window colours.
inline constexpr int kEnvironmentPageCommands[] = {35711, 35713, 35717, 35714, 35715, 35716, 35719,
                                                   35720, 35721, 35722, 35725, 35726, 35732,
                                                   // The emulator's hardware and area pages.
                                                   35709, 35710, 35708, 35743, 35744, 35723,
                                                   // The port sheet's pages and the interrupts.
                                                   35704, 35705, 35706};

// The string ids of the prompts of the debugger's commands, apart from
// their captions.
inline constexpr int kPromptBase = 100000;

std::string without_mnemonic(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
    // A Japanese caption's mnemonic stands in parentheses at its end.
    if (text[i] == '(' && i + 3 < text.size() && text[i + 1] == '&' && text[i + 3] == ')') {
      i += 3;
      continue;
    }
    out += text[i];
  }
  return out;
}

// A command of the debugger: its caption as the menu text, and the caption
// without its mnemonic as its prompt and tip.
void add_module_command(MenuTables& t, int id) {
  const char* en = DebMenuCaption(id, false);
  const char* ja = DebMenuCaption(id, true);
  if (!en) en = "";
  if (!ja) ja = en;
  t.entries.push_back({ui::MenuEntry::Kind::kCommand, id, 0});
  t.strings.push_back({id, en, ja});
  const std::string& prompt_en = t.prompts.emplace_back(without_mnemonic(en));
  const std::string& prompt_ja = t.prompts.emplace_back(without_mnemonic(ja));
  t.strings.push_back({kPromptBase + id, prompt_en.c_str(), prompt_ja.c_str()});
  t.commands.push_back({id, kPromptBase + id, id, nullptr, nullptr, 0, false});
  t.ids.push_back(id);
}

MenuTables& tables() {
  static MenuTables t;
  if (!t.entries.empty()) return t;
  using K = ui::MenuEntry::Kind;
  DialogMenuTables dialogs{t.strings, t.commands, t.entries, t.ids};
  t.entries.push_back({K::kPopup, 0, kTextFile});
  DbgwinAddFileDialogEntries(dialogs);
  t.entries.push_back({K::kCommand, kCmdExit, 0});
  t.entries.push_back({K::kEnd, 0, 0});
  t.commands.push_back({kCmdExit, kTextExitPrompt, kTextExit, nullptr, nullptr, 0, false});
  DbgwinAddEditMenu(dialogs);
  t.entries.push_back({K::kPopup, 0, kTextDebugWindows});
  for (const WindowMenuItem& item : DebWindowMenuItems()) {
    if (item.command == kCmdShowSource) {
      t.entries.push_back({K::kCommand, kCmdShowSource, 0});
      t.commands.push_back({kCmdShowSource, kTextSourcePrompt, kTextSource, nullptr, nullptr, 0, false});
      t.ids.push_back(kCmdShowSource);
    } else {
      add_module_command(t, item.command);
    }
  }
  t.entries.push_back({K::kEnd, 0, 0});
  for (auto [where, text] : {std::pair{kInDebugMenu, kTextDebug}, std::pair{kInSetupMenu, kTextSetup}}) {
    t.entries.push_back({K::kPopup, 0, text});
    for (const MenuCommandText* c : DebModuleMenu(where)) add_module_command(t, c->id);
    if (where == kInSetupMenu) {
      // The environment sheet's pages, each its own entry as the IDE's
      // set-up menu has them.
      t.entries.push_back({K::kSeparator, 0, 0});
      for (int id : kEnvironmentPageCommands) add_module_command(t, id);
    }
    t.entries.push_back({K::kEnd, 0, 0});
  }
  return t;
}

const WindowMenuItem* window_item(int command) {
  for (const WindowMenuItem& item : DebWindowMenuItems())
    if (item.command == command) return &item;
  return nullptr;
}

std::string offered_on(uint8_t mask) {
  std::string kinds;
  for (auto [bit, text] : {std::pair{kCommandOnEmulator, kTextOnEmulator}, std::pair{kCommandOnSimulator, kTextOnSimulator},
                           std::pair{kCommandOnMonitor, kTextOnMonitor}}) {
    if (!(mask & bit)) continue;
    if (!kinds.empty()) kinds += ", ";
    kinds += ui::text(text);
  }
  return kinds;
}

std::string refusal_text(const CommandAvailability& a) {
  switch (a.refusal) {
    case CommandRefusal::kNoSession: return std::string(ui::text(kTextNoSession));
    case CommandRefusal::kRunning: return std::string(ui::text(kTextTargetRuns));
    case CommandRefusal::kOtherTarget:
      // A command no debugger offers (its row keeps it greyed everywhere)
      // names no target it would be offered on.
      if (offered_on(a.offered_on).empty()) return std::string(ui::text(kTextOnNoTarget));
      return format_text(kTextOtherTarget, offered_on(a.offered_on));
    case CommandRefusal::kNeedsKernel: return std::string(ui::text(kTextNeedsKernel));
    default: return std::string(ui::text(kTextNotNow));
  }
}

std::string prompt_of(int command) {
  const ui::CommandInfo* info = ui::command_info(command);
  return info ? ui::prompt_of(ui::text(info->string_id)) : std::string();
}

}  // namespace

void register_menus() {
  MenuTables& t = tables();
  static bool registered = false;
  if (registered) return;
  registered = true;
  DbgwinRegisterMenuTexts();
  DbgwinRegisterDialogMenuTexts();
  ui::register_strings(t.strings);
  ui::register_commands(t.commands);
  ui::register_menu({kMenuBar, t.entries});
}

const std::vector<int>& menu_commands() { return tables().ids; }

bool is_window_entry(int command) { return window_item(command) != nullptr; }

void update_menu_command(int command, ui::CommandState& state, std::string& status) {
  status = prompt_of(command);
  if (const WindowMenuItem* item = window_item(command)) {
    const WindowMenuState s = DebWindowMenuState(*item);
    state.enabled = s.refusal == WindowRefusal::kNone;
    if (s.refusal == WindowRefusal::kRule) status = refusal_text(s.rule);
    if (s.refusal == WindowRefusal::kNotInProgram) status = std::string(ui::text(kTextNotInProgram));
    if (command == kCmdShowSource || !state.enabled) return;
  }
  // The debugger's own update pass decides the rest: its handlers also
  // grey what the session state refuses beyond the rule.
  ide::CommandUpdate u;
  u.id = static_cast<uint32_t>(command);
  u.enabled = state.enabled;
  u.checked = state.checked;
  if (OnCmdMsg(static_cast<unsigned>(command), ide::kCommandUpdate, &u, nullptr)) {
    state.enabled = u.enabled;
    state.checked = u.checked;
  }
  if (!state.enabled && status == prompt_of(command)) status = refusal_text(DebCommandAvailability(command));
}

std::string format_text(int id, const std::string& value) {
  const std::string pattern(ui::text(id));
  const size_t at = pattern.find("%s");
  return at == std::string::npos ? pattern : pattern.substr(0, at) + value + pattern.substr(at + 2);
}

std::string plain_caption(int command) {
  const ui::CommandInfo* info = ui::command_info(command);
  return info ? without_mnemonic(ui::text(info->menu_id)) : std::string();
}

}  // namespace dbgwin
