// The update handlers of the menu commands as rules over the host's
// command-update record and its menus.
#include "debugger/core/object/command_update.h"

#include <iterator>

#include "common/ui/model/resources.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_kind.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/optional_features.h"
#include "debugger/engine/target/target_settings.h"

namespace {

// In the order the first match wins: 35601 falls to the event handler.
// 35520 is the one core-bodied id between 35519 and 35542; without a
// range it would stay enabled with no session, so it follows the rule
// like its neighbours. 35208 saves the coverage file again: it follows its
// row and waits for a coverage file to be named.
inline constexpr UpdateRange kUpdateRanges[] = {
    {35400, 35435, UpdateHandler::kWindow}, {35436, 35436, UpdateHandler::kWatch1},
    {35437, 35492, UpdateHandler::kWindow}, {35516, 35518, UpdateHandler::kWindow},
    {35497, 35515, UpdateHandler::kWindow}, {35550, 35578, UpdateHandler::kRun},
    {35581, 35581, UpdateHandler::kRun},    {35600, 35614, UpdateHandler::kEvent},
    {35700, 35745, UpdateHandler::kSetup},  {35493, 35494, UpdateHandler::kBar},
    {35535, 35535, UpdateHandler::kBar},    {35544, 35546, UpdateHandler::kWindow},
    {35543, 35543, UpdateHandler::kWindow}, {35601, 35601, UpdateHandler::kWindow},
    {35520, 35520, UpdateHandler::kWindow}, {35208, 35208, UpdateHandler::kFile},
};

// The host's menu positions the core keeps, in the order the host gives
// them (the customisation's).
inline constexpr int kPositionAddin = 0, kPositionView = 3, kPositionSetup = 4;
// The pop-ups greyed by position: the watch windows' in the view menu,
// the run pop-up, the reset and the cache pop-up of the Debug menu, the
// I/O-port pop-up of the set-up menu.
inline constexpr size_t kViewWatchPopup = 8, kDebugRunPopup = 0, kDebugResetItem = 2, kDebugCachePopup = 3,
                        kSetupPortPopup = 2;

// The captions the handlers write, in the session's language.
struct Caption {
  const char* en;
  const char* ja;
};
inline constexpr Caption kCaptionDebugStart{"Start &Debugging", "ﾃﾞﾊﾞｯｸﾞの開始(&D)"};     // string 8930
inline constexpr Caption kCaptionDebugEnd{"Stop &Debugging", "ﾃﾞﾊﾞｯｸﾞの終了(&D)"};       // string 8931
inline constexpr Caption kCaptionSequence3{"3-Level Se&quence...", "3ﾚﾍﾞﾙｼｰｹﾝｽ(&Q)..."};  // string 9399
inline constexpr Caption kCaptionSequence{"Se&quence...", "ｼｰｹﾝｽ(&Q)..."};              // string 9407

const char* in_language(const Caption& c) { return ui::in_language(c.en, c.ja); }

inline constexpr uint32_t kErrTargetDll = 8707;
inline constexpr int32_t kModel328 = 328, kModel336 = 336;
inline constexpr int32_t kEventModeTrace = 0, kEventModeMulti = 1;
inline constexpr int kFlagFirst = 35413, kFlagLast = 35420, kUserFlagFirst = 35500, kUserFlagLast = 35503;
inline constexpr int kFlagRegister = 35499;
inline constexpr int kCmdEditValue = 35438;

bool session_open(const CDebCore* core) { return core && core->IsSessionOpen(); }
bool target_open(const CDebCore* core) { return session_open(core) && core->IsTargetReady(); }
bool running(const CDebCore* core) { return core && core->IsTargetRunning(); }

// The emulator's model is asked once per target module: the pass must
// not talk to the target for a caption.
int32_t monitor_id(const CDebCore& core) {
  static const void* asked_of = nullptr;
  static int32_t id = 0;
  if (core.GetTargetDllHandle() != asked_of) {
    asked_of = core.GetTargetDllHandle();
    id = asked_of ? CallWvdiEnvGetMonitorID() : 0;
  }
  return id;
}

// A top-level menu of the host by the position it gave, one further to
// the right while the active child window is maximised.
ide::MenuEntry* host_popup(const CDebCore& core, int which) {
  ide::HostServicesLink* host = ide::host();
  ide::MenuEntry* bar = host ? host->main_menu() : nullptr;
  if (!bar) return nullptr;
  const int position = core.customize_position(which) + (host->child_maximised() ? 1 : 0);
  if (position < 0 || static_cast<size_t>(position) >= bar->items.size()) return nullptr;
  return &bar->items[static_cast<size_t>(position)];
}

void grey_by_position(const CDebCore* core, int which, size_t item, bool grey) {
  if (!core) return;
  ide::MenuEntry* popup = host_popup(*core, which);
  if (popup && item < popup->items.size()) popup->items[item].grayed = grey;
}

// After an execution error of the target module the run commands stay
// offered: the update that sees it takes the messages away.
bool take_target_error() {
  if (err_count() == 0 || err_number_at(0) != kErrTargetDll) return false;
  err_clear();
  return true;
}
bool last_error_rule(bool on) { return take_target_error() || on; }

bool address_selected(CDebCore& core, deb_addr* at = nullptr) {
  DebWindowQuery q;
  core.window_list().GetActiveSelection(q);
  if (q.selection_kind != kSelectionAddress) return false;
  if (at) *at = deb_addr{q.address, 0, 0};
  return true;
}

// Neither running nor without a main window, and the active child a
// debug window with an address selected.
bool cursor_command_ready(CDebCore& core, deb_addr* at = nullptr) {
  return !core.IsTargetRunning() && DebGetMainWnd() && core.window_list().GetActiveKind() != -1 &&
         address_selected(core, at);
}

// A real-time memory area's first word; a read that fails counts as 0.
int32_t realtime_area(int32_t number) {
  const int32_t pending = err_count();
  deb_addr area{};
  if (rtmem_map_read(&area, number) != 0) {
    while (err_count() > pending) err_remove(err_count() - 1);
    return 0;
  }
  return static_cast<int32_t>(area.address);
}

// The edit-value command is offered only with an item to edit: the
// active window is a variable window whose selected item may be written.
bool value_editable(CDebCore& core) {
  CDebWindowList& list = core.window_list();
  if (list.GetActiveKind() == -1) return false;
  CDebWindowKind* active = list.Kind(list.GetActiveKind());
  DebWindowQuery q;
  q.code = kQueryValueEditable;
  return active && active->Query(q) == 1;
}

void flag_update(CDebCore* core, ide::CommandUpdate& u, int32_t state) {
  if (!target_open(core) || state == -1) {
    u.enabled = false;
    return;
  }
  u.checked = state == 1;
  u.enabled = DebIsCommandEnabled(static_cast<int>(u.id));
}

void trace_box_update(CDebCore* core, ide::CommandUpdate& u) {
  if (!core || core->setup().debug_type() != kDebugEmulator) {
    u.enabled = false;
    return;
  }
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return;
  if (mode != kEventModeTrace && mode != kEventModeMulti) {
    u.enabled = false;
    return;
  }
  u.enabled = true;
  core->trace_toolbar().SetBoxText(u.id, core->exec_control().GetStatusText());
}

void window_update(CDebCore* core, ide::CommandUpdate& u) {
  const int id = static_cast<int>(u.id);
  if (id >= 35406 && id <= 35408) {
    if (!target_open(core)) {
      u.enabled = false;
      return;
    }
    const WindowDisplay& d = core->setup().display();
    u.checked = (id == 35406 ? d.source_display : id == 35407 ? d.source_multi : d.source_ask) != 0;
    return;
  }
  if (id >= kFlagFirst && id <= kFlagLast) {
    const CDebFlagBarState* s = core ? &core->flag_bar_state() : nullptr;
    return flag_update(core, u, s ? s->flags[static_cast<size_t>(id - kFlagFirst)] : -1);
  }
  if (id >= kUserFlagFirst && id <= kUserFlagLast) {
    const CDebFlagBarState* s = core ? &core->flag_bar_state() : nullptr;
    return flag_update(core, u, s ? s->user_flags[static_cast<size_t>(id - kUserFlagFirst)] : -1);
  }
  switch (id) {
    case kFlagRegister:
      // The register list itself comes with the flag bar's features.
      u.enabled = target_open(core) && core->flag_bar_state().register_choice != -1 && DebIsCommandEnabled(id);
      return;
    case 35440: u.enabled = DebIsCommandEnabled(35440) || DebIsCommandEnabled(35458); return;
    case 35492:
      if (running(core) && core->setup().debug_type() == kDebugEmulator && monitor_id(*core) == kModel328 &&
          realtime_area(0) == -1 && realtime_area(1) == -1) {
        u.enabled = false;
        return;
      }
      u.enabled = DebIsCommandEnabled(id);
      return;
    case 35544:
    case 35545: return trace_box_update(core, u);
    case kCmdEditValue: u.enabled = DebIsCommandEnabled(id) && core && value_editable(*core); return;
  }
  u.enabled = DebIsCommandEnabled(id);
}

void watch1_update(CDebCore* core, ide::CommandUpdate& u) {
  u.enabled = DebIsCommandEnabled(static_cast<int>(u.id));
  grey_by_position(core, kPositionView, kViewWatchPopup, !u.enabled);
}

void run_update(CDebCore* core, ide::CommandUpdate& u) {
  const int id = static_cast<int>(u.id);
  const bool session = session_open(core);
  bool on = false;
  switch (id) {
    case 35550:
      grey_by_position(core, kPositionAddin, kDebugRunPopup, !session);
      on = last_error_rule(DebIsCommandEnabled(id));
      break;
    case 35558:
    case 35559: on = last_error_rule(core && cursor_command_ready(*core)); break;
    case 35560:
      u.checked = power_on_debug_get() == 1;
      on = DebIsCommandEnabled(id);
      break;
    case 35561: on = DebIsCommandEnabled(id); break;
    case 35567: on = core && cursor_command_ready(*core); break;
    case 35570:
      on = DebIsCommandEnabled(id) && running(core);
      if (take_target_error()) on = false;
      break;
    case 35571:
      grey_by_position(core, kPositionAddin, kDebugResetItem, !session);
      on = last_error_rule(DebIsCommandEnabled(id));
      break;
    case 35572:
      DebSetMenuCaption(u, in_language(session ? kCaptionDebugEnd : kCaptionDebugStart));
      if (ide::HostServicesLink* host = ide::host()) host->redraw_menu_bar();
      u.enabled = true;
      return;
    case 35573: u.enabled = last_error_rule(DebIsCommandEnabled(id)); return;
    case 35575:
      on = DebIsCommandEnabled(id) && CallUviManDLLCheckExecute() == 0 && session && CallUviManDLLIsDebugProject();
      break;
    case 35577:
      on = DebIsCommandEnabled(id);
      grey_by_position(core, kPositionAddin, kDebugCachePopup, !on);
      break;
    case 35581: {
      deb_addr at{};
      on = core && cursor_command_ready(*core, &at) && brk_state_at(&at, nullptr) != 0;
      break;
    }
    default: on = last_error_rule(DebIsCommandEnabled(id)); break;
  }
  u.enabled = on && session;
}

void event_update(CDebCore* core, ide::CommandUpdate& u) {
  if (u.id == 35601) {
    const bool three_levels = core && core->setup().debug_type() == kDebugEmulator && monitor_id(*core) == kModel336;
    DebSetMenuCaption(u, in_language(three_levels ? kCaptionSequence3 : kCaptionSequence));
  }
  u.enabled = DebIsCommandEnabled(static_cast<int>(u.id));
}

void setup_update(CDebCore* core, ide::CommandUpdate& u) {
  const int id = static_cast<int>(u.id);
  if (id == 35703) grey_by_position(core, kPositionSetup, kSetupPortPopup, !session_open(core));
  if (id == 35727) {
    u.enabled = opt_feature_count() > 1 && DebIsCommandEnabled(id);
    return;
  }
  u.enabled = DebIsCommandEnabled(id);
}

void file_update(CDebCore* core, ide::CommandUpdate& u) {
  u.enabled = DebIsCommandEnabled(static_cast<int>(u.id)) && core && !core->setup().coverage_file().empty();
}

void bar_update(ide::CommandUpdate& u) {
  ide::HostServicesLink* host = ide::host();
  u.checked = host && host->bar_visible(DebControlBarOf(static_cast<int>(u.id)));
}

void set_caption(ide::CommandUpdate& u, std::string text) {
  if (!u.menu_item) return;
  if (const size_t tab = text.find('\t'); tab != std::string::npos) text.resize(tab);
  char key[256] = "";
  if (CallUviFrmGetDefineKeyString(static_cast<int32_t>(u.id), key) != 0) text.append("\t").append(key);
  u.menu_item->caption = text;
}

}  // namespace

bool DebUpdateHandlerOf(int id, UpdateHandler* out) {
  for (const UpdateRange& r : kUpdateRanges)
    if (id >= r.first && id <= r.last) {
      if (out) *out = r.handler;
      return true;
    }
  return false;
}

void DebRefreshMenuCaption(ide::CommandUpdate& update) {
  if (update.menu_item) set_caption(update, update.menu_item->caption);
}

void DebSetMenuCaption(ide::CommandUpdate& update, const std::string& text) { set_caption(update, text); }

int DebUpdateCommand(ide::CommandUpdate& update) {
  UpdateHandler handler;
  if (!DebUpdateHandlerOf(static_cast<int>(update.id), &handler)) return 0;
  DebRefreshMenuCaption(update);
  CDebCore* core = DebGetCore();
  switch (handler) {
    case UpdateHandler::kWindow: window_update(core, update); break;
    case UpdateHandler::kWatch1: watch1_update(core, update); break;
    case UpdateHandler::kRun: run_update(core, update); break;
    case UpdateHandler::kEvent: event_update(core, update); break;
    case UpdateHandler::kSetup: setup_update(core, update); break;
    case UpdateHandler::kBar: bar_update(update); break;
    case UpdateHandler::kFile: file_update(core, update); break;
  }
  return 1;
}
