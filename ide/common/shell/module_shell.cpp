/*
 * Holds the module's three long-lived objects in one static record and answers the host's calls
 * through them. A command is offered to the active editor's view, then to the docking manager,
 * then to the user tools, and key presses go to the tools' filter. Closing is staged:
 * CanCloseModule may refuse, OnClose stores settings while the objects still live, and ExitDLL
 * destroys them. Events from the manager and the debugger open or close editor documents.
 */
#include "ide/common/shell/module_shell.h"

#include <cstdlib>
#include <memory>

#include "common/ui/model/command.h"
#include "common/ui/model/prompts.h"
#include "ide/common/binders/binders.h"
#include "ide/common/docking/dock_prj.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/entries/entry_tables.h"
#include "ide/common/module/exports.h"
#include "ide/common/runner/cmd_runner.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/editor_documents.h"
#include "ide/common/shell/profile.h"
#include "ide/common/shell/texts.h"
#include "ide/common/shell/window_system.h"
#include "ide/common/tools/tool_tree.h"
#include "ide/shared/host_link.h"
#include "platform/paths.h"
#include "platform/shared_library.h"
#include "platform/registry_store.h"
#include "platform/version_block.h"

namespace cmn {
namespace {

struct Objects {
  std::unique_ptr<CDockPrj> dock;
  std::unique_ptr<CCmdRunner> runner;
  std::unique_ptr<CDllManage> manage;
};

// The record is built on first use, so it does not depend on the order in which static objects are
// initialised.
Objects& objects() {
  static Objects o;
  return o;
}

bool file_exists(const std::string& path) { return !path.empty() && plat::file_exists(path); }

// The runner's events: the window system's when there is one, else the
// main window's posted notices (a console host).
void pump_events() {
  // A window system whose pump returns false falls through to the main window's sink.
  if (const WindowSystem* w = window_system(); w && w->pump && w->pump()) return;
  if (ide::MainWindowSink* sink = ide::main_window()) sink->pump();
}

}  // namespace

CDllManage* manage() { return objects().manage.get(); }
CDockPrj* dock() { return objects().dock.get(); }
CCmdRunner* runner() { return objects().runner.get(); }

void program_version(int& major, int& minor) {
  const plat::ModuleVersion program =
      plat::read_module_version(plat::resolve_links("/proc/self/exe"), plat::kFileVersionKey);
  major = program.numbers[0];
  minor = program.numbers[1];
}

void InitDLL(const char* series, uint16_t language) {
  // The language is set first so that texts fetched during the set-up below already come in it.
  set_japanese(language == kJapaneseLanguage);
  Objects& o = objects();
  // The null checks let a second call keep the objects already made; CDllManage then still holds
  // the series and language of the first.
  if (!o.dock) {
    o.dock = std::make_unique<CDockPrj>();
    o.dock->LoadSettings(profile());
  }
  if (!o.runner) {
    o.runner = std::make_unique<CCmdRunner>();
    o.runner->set_display([](const std::string& line) { UviCmnDisplayString(line.c_str(), 0); });
    o.runner->set_pump(pump_events);
  }
  if (!o.manage) o.manage = std::make_unique<CDllManage>(series ? series : "", language);
  // The C++ and extended-keyword modes: an IDE of version 50 or later, or
  // the profile's switches.
  int major = 0, minor = 0;
  program_version(major, minor);
  plat::AppProfile& p = profile();
  // Major version 50 turns both modes on whatever the profile says; 49, or 0 when no version was
  // found, leaves each to its own switch.
  o.manage->cpp_mode = major >= 50 || p.get_int(kSectionCommon, "CppMode", 0) != 0;
  o.manage->keyword_mode = major >= 50 || p.get_int(kSectionCommon, "KeyWdEx", 0) != 0;
  // The address of InitDLL itself identifies this module's file, which gives the module's
  // directory rather than the program's.
  editor_init(*o.manage, plat::directory_of(plat::module_path_of(reinterpret_cast<const void*>(&InitDLL))));
}

// The editor control must be one the documents can drive; its settings
// come after the check.
int InitInstance() {
  if (!manage()) return 0;
  if (!editor_start(*manage())) {
    // A failed editor start takes everything down again, so manage(), dock() and runner() are null
    // after the 0.
    ExitDLL();
    return 0;
  }
  return 1;
}

void ReadyForInitInstance() {
  CDllManage* m = manage();
  CDockPrj* d = dock();
  if (!m || !d) return;
  // The host must have filled the module list by now, since the binders are made from the pointers
  // these slots hold at this moment.
  make_binders(m->instance(kManagerSlot), m->instance(kDebuggerSlot), m->instance(0));
  if (const WindowSystem* w = window_system(); w && w->main_window) {
    // The saved docking state is applied only once the bar was really created.
    if (const intptr_t main = w->main_window(); main != 0 && UviCmnCreateDockingBar(main) != 0) d->LoadStateDocking();
  }
  CToolTree& tools = m->tools();
  // The tools are loaded before the page is made from them, and also when there is no window
  // system to show a page.
  tools.Load(registry());
  if (const WindowSystem* w = window_system(); w && w->make_tools_page && d->views())
    w->make_tools_page(tools, profile().get_int(kSectionCommon, "EnableToolsPage", 0) != 0);
}

int OnCmdMsg(unsigned id, int code, void* extra) {
  CDockPrj* d = dock();
  CDllManage* m = manage();
  if (!d || !m) return 0;
  const int command = static_cast<int>(id);
  // The active editor window's view comes first, as the active view does.
  ui::CommandTarget* view = nullptr;
  if (CEditorDocs* e = editor_docs(); e && e->active() && !e->active()->views().empty())
    view = e->active()->views().front();
  // The first target that runs the command ends the chain, so a view can take an id ahead of the
  // docking manager and the tools.
  if (code == ide::kCommandRun)
    return (view && view->run(command)) || d->commands().run(command) || m->tools().commands().run(command) ? 1 : 0;
  // The answer 1 says that some target knows the command, not that it is enabled; that stands in
  // the record the host passed as extra.
  if (code == ide::kCommandUpdate && extra) {
    ui::CommandState state;
    if (!(view && view->update(command, state)) && !d->commands().update(command, state) &&
        !m->tools().commands().update(command, state))
      return 0;
    auto* u = static_cast<ide::CommandUpdate*>(extra);
    u->enabled = state.enabled;
    u->checked = state.checked;
    return 1;
  }
  return 0;
}

int PreTranslateMessage(const ide::HostMessage* message) {
  CDllManage* m = manage();
  if (!m || !message || message->message != ide::kMessageKeyDown) return 0;
  return m->tools().FilterKey(static_cast<uint16_t>(message->wparam)) ? 1 : 0;
}

int CanCloseModule() {
  EditorDocuments* docs = editor_documents();
  // A running tool or file search refuses the close before any save question is asked.
  if ((runner() && runner()->running()) || (docs && docs->find_in_files_running())) {
    ui::message_box(text(kStrToolRunning), ui::Icon::kWarning);
    return 0;
  }
  if (docs && !docs->ask_save_all()) return 0;
  return 1;
}

void OnClose() {
  UviCmnStopCommand();
  editor_save_settings();
  plat::AppProfile& p = profile();
  if (CDockPrj* d = dock()) d->SaveSettings(p);
  if (CDllManage* m = manage()) {
    m->tools().Save(registry());
    // The tree lets go of its view before the page is dropped below, so that it keeps no pointer
    // to a view that is gone.
    m->tools().set_view(nullptr);
  }
  if (const WindowSystem* w = window_system(); w && w->drop_tools_page) w->drop_tools_page();
  p.flush();
}

int ExitInstance() {
  if (CCmdRunner* r = runner()) r->CloseEvent();
  return 1;
}

void ExitDLL() {
  // The editor side was started with a reference to CDllManage, so it stops before that object is
  // deleted. Deleting CDllManage also writes the remembered folders.
  editor_stop();
  Objects& o = objects();
  o.dock.reset();
  o.runner.reset();
  o.manage.reset();
  delete_binders();
  delete_main_entries();
}

// A workspace opened (7): the files it had open come back at their lines;
// one closing (8): the editor documents close.
void UpdateManagerInfo(int event) {
  if (event == 7) {
    CUviManWrap* man = manager_binder();
    if (!man) return;
    intptr_t position = man->GetFirstEditState();
    // Positions are expected to fall to 0: 3, 2, 1, 0 visits three entries. If the position stays
    // at 3, that entry is still handled and the loop then ends.
    while (position != 0) {
      const intptr_t before = position;
      const char* entry = man->GetNextEditState(&position);
      if (entry) {
        const std::string text(entry);
        // The last colon: a drive's colon is part of the path.
        const size_t colon = text.rfind(':');
        if (colon != std::string::npos) {
          const std::string path = text.substr(0, colon);
          if (file_exists(path)) open_file_line(path, std::atoi(text.c_str() + colon + 1));
        }
      }
      // A manager that does not count down must not hold the IDE.
      if (position >= before) break;
    }
  } else if (event == 8) {
    if (EditorDocuments* docs = editor_documents()) docs->close_all();
  }
}

void UpdateDebuggerInfo(int kind, intptr_t) {
  // Documents close only for kind 11 in debug mode, and only if the manager's own check then
  // agrees.
  if (kind != 11 || UviFrmGetDebugMode() == 0) return;
  CUviManWrap* man = manager_binder();
  if (!man || man->DLLCheckDbgStartupCloseEditor() == 0) return;
  if (EditorDocuments* docs = editor_documents()) docs->close_all();
}

void send_command(int id) {
  const CFrmEntry* frame = frame_entries();
  if (frame && frame->slot(kFrmSendMsg)) {
    UviFrmSendMsg(id);
    return;
  }
  OnCmdMsg(static_cast<unsigned>(id), ide::kCommandRun, nullptr);
}

void set_status_text(const std::string& text) {
  // Without a host the text is dropped.
  if (ide::HostServicesLink* h = ide::host()) h->set_pane_text(0, text);
}

}  // namespace cmn
