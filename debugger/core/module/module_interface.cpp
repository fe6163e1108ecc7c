// How the debugger module answers the host's module interface: start-up
// and shut-down, the About lines, the menu customisation, the status bar,
// the edit commands the host fans out, find settings, fonts and closing.
#include <unistd.h>

#include <array>
#include <cstring>
#include <iterator>
#include <span>
#include <string>

#include "common/ui/model/resources.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/host_frames.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/emulator_menu.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/about_lines.h"
#include "debugger/core/object/command_table.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/menu_tables.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/state/font_items.h"
#include "debugger/core/state/window_kinds.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "platform/registry_store.h"

namespace {

inline constexpr uint16_t kJapanese = 17;
inline constexpr uint16_t kSecondEnglish = 0x8000;
inline constexpr uint32_t kTextSection = 8001, kTextEntry = 8002, kTextFileNotFound = 61858;
inline constexpr int32_t kInfoSessionChanged = 11;

// The host's default keys for the debugger's commands.
struct DefaultKey {
  uint16_t key;
  bool shift, ctrl, alt;
  int command;
};
inline constexpr DefaultKey kDefaultKeys[] = {
    {116, false, false, false, 35550},  // F5: RunRun
    {117, false, false, false, 35552},  // F6: RunStepin
    {117, true, false, false, 35556},   // Shift+F6: RunStepout
    {118, false, false, false, 35554},  // F7: RunStepover
    {118, false, true, false, 35558},   // Ctrl+F7: RunCursor
    {120, false, false, false, 35567},  // F9: RunBrkset
    {120, false, false, true, 35561},   // Alt+F9: RunBreak
    {120, true, true, false, 35568},    // Shift+Ctrl+F9: RunBrkdelCd
    {122, false, true, false, 35405},   // Ctrl+F11: ViewSrcMix
    {68, true, true, true, 35806},      // Shift+Ctrl+Alt+D: the active window into the command window
};
static_assert(std::size(kDefaultKeys) == 10);

void copy_out(char* out, const std::string& text) {
  if (out) std::memcpy(out, text.c_str(), text.size() + 1);
}

int customize_item(CustomizeMenu menu, unsigned index, int* id, char* key_name, char* text, int* kind) {
  return DebEntry(0, [&] {
    std::string name, prompt;
    int row_id = 0, row_kind = 0;
    if (DebCustomizeItem(menu, index, &row_id, &name, &prompt, &row_kind) != 1) return 0;
    if (id) *id = row_id;
    if (kind) *kind = row_kind;
    copy_out(key_name, name);
    copy_out(text, prompt);
    return 1;
  });
}

// A named English resource library does not exist here: the module's own
// English texts serve. A name that does not exist is still reported, as
// the user set it.
void check_resource_library(CDebCore& core, bool second) {
  std::string entry = DebMessageText(kTextEntry, "");
  if (second) entry += '2';
  const std::string path = core.setup().profile().get_string(DebMessageText(kTextSection, ""), entry);
  if (path.empty() || ::access(path.c_str(), F_OK) == 0) return;
  DebMessageBox(kTextFileNotFound, kBoxOk, path);
}

}  // namespace

void InitDLL(void* common, const char* series, uint16_t language) {
  DebEntry([&] {
    const bool second = (language & kSecondEnglish) != 0;
    language = static_cast<uint16_t>(language & ~kSecondEnglish);
    // The windows' kinds exist before the core's window list makes them.
    DebRegisterWindowHolders();
    CDebCore* core = DebCreateCore();
    core->SetEnglishResources(language != kJapanese ? 1 : 0);
    core->SetSeriesText(series ? series : "");
    DebSetCommonInstance(common);
    if (language != kJapanese) check_resource_library(*core, second);
  });
}

int InitInstance() {
  return DebEntry(1, [] {
    if (CDebCore* core = DebGetCore()) core->OnInitInstance();
    DebAttachHostFrames();
    return 1;
  });
}

void SetStatusbar(void*, int, int pane1251, int pane1252, int pane1253, int pane1254, int pane1256) {
  DebEntry([&] {
    CDebCore* core = DebGetCore();
    if (!core) return;
    std::array<int, kPaneCount> panes = core->status_panes();
    panes[0] = pane1251, panes[1] = pane1252, panes[2] = pane1253, panes[3] = pane1254, panes[5] = pane1256;
    core->SetStatusbar(panes);
  });
}

void SetStatusbarPON(void*, int pane1255) {
  DebEntry([&] {
    CDebCore* core = DebGetCore();
    if (!core) return;
    std::array<int, kPaneCount> panes = core->status_panes();
    panes[kPanePower] = pane1255;
    core->SetStatusbar(panes);
  });
}

void RefreshStatusbar() {
  DebEntry([] {
    if (CDebCore* core = DebGetCore()) core->RefreshStatusPanes();
  });
}

void SetCustomizeMenu() {
  DebEntry([] {
    if (CDebCore* core = DebGetCore()) core->SetCustomizeMenu();
  });
}

int SetCustomizeFuncFile(int pos, int, int* count) {
  return DebEntry(0, [&] { return DebGetCore()->CustomizeFile(pos, count); });
}
int SetCustomizeFuncEdit(int pos, int, int* count) {
  return DebEntry(0, [&] { return DebGetCore()->CustomizeEdit(pos, count); });
}
int SetCustomizeFuncView(int pos, int insert_at, int* count) {
  return DebEntry(0, [&] { return DebGetCore()->CustomizeView(pos, insert_at, count); });
}
int SetCustomizeFuncSetup(int pos, int insert_at, int* count) {
  return DebEntry(0, [&] { return DebGetCore()->CustomizeSetup(pos, insert_at, count); });
}
int SetCustomizeFuncWindow(int pos, int, int* count) {
  return DebEntry(0, [&] { return DebGetCore()->CustomizeWindow(pos, count); });
}
int SetCustomizeFuncHelp(int pos, int, int* count) {
  return DebEntry(0, [&] { return DebGetCore()->CustomizeHelp(pos, count); });
}
int SetCustomizeFuncViewBar(int pos, int sub, int insert_at) {
  return DebEntry(0, [&] { return DebGetCore()->CustomizeViewBar(pos, sub, insert_at); });
}
int SetCustomizeFuncAddin(int pos, int* count, char* name) {
  return DebEntry(0, [&] {
    std::string title;
    const int r = DebGetCore()->CustomizeAddin(pos, count, &title);
    copy_out(name, title);
    return r;
  });
}

int GetCustomizeFuncFileItem(unsigned index, int* id, char* key_name, char* text, int* kind) {
  return customize_item(CustomizeMenu::kFile, index, id, key_name, text, kind);
}
int GetCustomizeFuncViewItem(unsigned index, int* id, char* key_name, char* text, int* kind) {
  return customize_item(CustomizeMenu::kView, index, id, key_name, text, kind);
}
int GetCustomizeFuncSetupItem(unsigned index, int* id, char* key_name, char* text, int* kind) {
  return customize_item(CustomizeMenu::kSetup, index, id, key_name, text, kind);
}
int GetCustomizeFuncAddinItem(unsigned index, int* id, char* key_name, char* text, int* kind) {
  return customize_item(CustomizeMenu::kAddin, index, id, key_name, text, kind);
}
int GetCustomizeFuncEditItem(unsigned, int*, char*, char*, int*) {
  return DebEntry(0, [] { return 0; });
}
int GetCustomizeFuncWindowItem(unsigned, int*, char*, char*, int*) { return 0; }
int GetCustomizeFuncHelpItem(unsigned, int*, char*, char*, int*) { return 0; }

int GetCustomizeDefaultKey(int, uint16_t* keys, int* shift, int* ctrl, int* alt, int* commands) {
  return DebEntry(0, [&] {
    for (size_t i = 0; i < std::size(kDefaultKeys); ++i) {
      const DefaultKey& k = kDefaultKeys[i];
      keys[i] = k.key;
      shift[i] = k.shift, ctrl[i] = k.ctrl, alt[i] = k.alt;
      commands[i] = k.command;
    }
    return static_cast<int>(std::size(kDefaultKeys));
  });
}

void ReadyForInitInstance() {
  DebEntry([] {
    DebCreateManFuncWrap();
    DebCreateCmnFuncWrap();
    // An old CPU information is told; the module starts all the same.
    CDebCore::CheckCpuInfoVersion();
    if (CDebCore* core = DebGetCore()) core->BroadcastReadRegistry();
  });
}

int OnCmdMsg(unsigned id, int code, void* extra, void* handler_info) {
  return DebEntry(0, [&] {
    CDebCore* core = DebGetCore();
    return core ? core->OnCmdMsg(id, code, extra, handler_info) : 0;
  });
}
int DeviceChange(uintptr_t, intptr_t) {
  return DebEntry(0, [] { return 0; });
}

int GetAboutMsgCount() {
  return DebEntry(0, [] { return DebAboutLineCount() - 1; });
}
// The host shows its own product line: it gets the others.
void GetAboutMsg(int index, char* text) {
  DebEntry([&] {
    if (index < 0 || index + 1 >= DebAboutLineCount()) return;
    copy_out(text, DebAboutLine(index + 1));
  });
}
int GetAboutHideMsgCount() {
  return DebEntry(0, [] { return 0; });
}
void GetAboutHideMsg(int, char*) {
  DebEntry([] {});
}

// The edit family: the host asks each module in turn and stops at the
// first that answers 1; asked to act (argument 1), the debugger runs the
// command on its active window.
namespace {
int not_handled() {
  return DebEntry(0, [] { return 0; });
}
// A command that answers 0 only when asked to act and it failed.
int acting(int act, CommandBody body) {
  return DebEntry(0, [act, body] { return act == 1 && body(nullptr) == -1 ? 0 : 1; });
}
// A command that answers 1 whatever it did.
int always(int act, CommandBody body) {
  return DebEntry(0, [act, body] {
    if (act == 1) body(nullptr);
    return 1;
  });
}
// The caller's words as the bodies read them: the focus condition, the
// direction and the perform switch (or the match case of a search).
DebCmdRequest words(uint32_t flags, int focus, int direction, int last) {
  DebCmdRequest r;
  r.flags = flags;
  r.value = focus, r.value2 = direction, r.value3 = last;
  return r;
}
int by_request(const DebCmdRequest& r, CommandBody body) {
  return DebEntry(0, [&r, body] { return body(&r) == 0 ? 1 : 0; });
}
}  // namespace
int EditUndo(int) { return not_handled(); }
int EditRedo(int) { return not_handled(); }
int EditCut(int) { return not_handled(); }
int EditCopy(int act) { return acting(act, DebCmdEditCopy); }
int EditPaste(int act) { return acting(act, DebCmdEditPaste); }
int EditDelete(int) { return not_handled(); }
int EditAllSelect(int act) { return acting(act, DebCmdEditSelectAll); }
int EditFindString(int act) { return always(act, DebCmdEditFindString); }
int EditFindNext(int act) { return always(act, DebCmdEditFindNext); }
int EditFindPrevious(int act) { return always(act, DebCmdEditFindPrevious); }
int EditReplaceString(int) { return not_handled(); }
int EditReplaceNext(int) { return not_handled(); }
int EditReplacePrevious(int) { return not_handled(); }
int EditReplaceAll(int) { return not_handled(); }
int EditJump(int act) { return always(act, DebCmdEditJumpActive); }
int EditProperty(int act) {
  return DebEntry(0, [act] {
    if (act != 1) return 1;
    CDebCore* core = DebGetCore();
    if (!core || core->window_list().GetActiveKind() == -1) return 0;
    DebCmdEditProperty(nullptr);
    return 1;
  });
}
int EditFindText(const char* text, int a, int b, int c) {
  DebCmdRequest r = words(kRequestText | kRequestValue | kRequestValue2 | kRequestValue3, a, b, c);
  r.text = text;
  return by_request(r, DebCmdEditFindText);
}
int EditBookMark(int a) { return by_request(words(kRequestValue3, 0, 0, a), DebCmdEditBookMark); }
int EditBookMarkSet(int a, int b) {
  return by_request(words(kRequestValue | kRequestValue3, a, 0, b), DebCmdEditBookMarkSet);
}
int EditBookMarkCurNext(int a, int b, int c) {
  return by_request(words(kRequestValue | kRequestValue2 | kRequestValue3, a, b, c), DebCmdEditBookMarkCurNext);
}
int EditBookMarkNext(int a, int b, int c) {
  return by_request(words(kRequestValue | kRequestValue2 | kRequestValue3, a, b, c), DebCmdEditBookMarkNext);
}
int EditBookMarkCurAllClear(int a, int b) {
  return by_request(words(kRequestValue | kRequestValue3, a, 0, b), DebCmdEditBookMarkCurAllClear);
}

void SaveAllFiles() {
  DebEntry([] {
    CDebCore* core = DebGetCore();
    if (!core || !core->IsSessionOpen()) return;
    // Each file that has a name is saved to it; one without a name waits
    // for its own save command's chooser.
    DebCmdFileSaveAlias(nullptr);
    core->SaveSetupAs(nullptr, 1);
    DebCoverageSaveLast();
    DebShowPendingMessages();
  });
}

void CloseAllWindows() {
  DebEntry([] {
    if (CDebCore* core = DebGetCore()) core->window_list().CloseAll();
  });
}

// The debugger's find dialog tells its notices to the find handler itself
// (DebFindReplaceNotify); what the host forwards here is another module's
// dialog's, which the debugger leaves to it.
int FindReplaceCmd(uintptr_t, intptr_t) {
  return DebEntry(0, [] { return 0; });
}
// The find dialog's text: kept, then searched for in the way the dialog
// set (the answer stays 0: the dialog records its text either way).
int FindStringCmd(const char* text) {
  return DebEntry(0, [&] {
    CDebCore* core = DebGetCore();
    if (!core) return 0;
    core->SetFindText(text ? text : "");
    if (core->find_down()) DebCmdEditFindNext(nullptr);
    else DebCmdEditFindPrevious(nullptr);
    return 0;
  });
}
void SetFindDirect(int down) {
  DebEntry([&] {
    if (CDebCore* core = DebGetCore()) core->SetFindDown(down);
  });
}
void SetFindCase(int match_case) {
  DebEntry([&] {
    if (CDebCore* core = DebGetCore()) core->SetFindCase(match_case);
  });
}

// A file named on the host's command line joins the start-up files and
// is opened at once with the others listed. Only a file the debugger took
// answers 1: the host gives any other to its editor, so that a name
// without a session to open it in (a procedure, a "Makefile", a folder)
// is not dropped unseen.
int DisposeFileParameter(const char* file) {
  return DebEntry(0, [&] {
    CDebCore* core = DebGetCore();
    if (!core || !file || core->startup_options().AddFile(file) != 0) return -1;
    int opened = 0;
    core->startup_options().OpenFiles(nullptr, 0, &opened);
    return opened > 0 ? 1 : 0;
  });
}

int GetWindowFont(int* cursor, char* title, char* face, int* size, int* flags, int* kind, char* default_face,
                  int* default_size) {
  return DebEntry(0, [&] {
    CDebCore* core = DebGetCore();
    if (!core || !core->IsSessionOpen() || !cursor) return 0;
    DebFontItem item;
    if (DebNextFontItem(core->setup(), *cursor, item) == 0) return 0;
    // The dialog names a kind by its windows' title.
    const WindowKindRow* row = window_settings(item.kind);
    copy_out(title, row && row->title ? std::string(ui::text(static_cast<int>(row->title))) : item.title);
    copy_out(face, item.face);
    copy_out(default_face, item.default_face);
    if (size) *size = item.points;
    if (flags) *flags = static_cast<int>(item.dialog_flags);
    if (kind) *kind = item.kind;
    if (default_size) *default_size = item.default_points;
    return 1;
  });
}

void SetWindowFont(int, const char* face, int points, int kind) {
  DebEntry([&] {
    CDebCore* core = DebGetCore();
    if (!core) return;
    core->setup().set_kind_font(kind, points * 10, face ? face : "");
    // The open windows of the kind take the font at once, as from the
    // debugger's own font command.
    DebWindowRequest r;
    r.kind = kRequestFont;
    r.value = points * 10;
    r.text = face ? face : "";
    core->window_list().RequestKind(is_source_kind(kind) ? kKindSource : kind, r);
  });
}

int CanCloseModule() {
  return DebEntry(1, [] { return 1; });
}

void OnClose() {
  DebEntry([] {
    CDebCore* core = DebGetCore();
    if (!core) return;
    core->interpreter().Cancel();
    if (core->IsSessionOpen()) core->EndSession();
    CallUviCmnUpdateDebuggerInfo(kInfoSessionChanged, nullptr);
  });
}

int ExitInstance() {
  return DebEntry(1, [] {
    DebDetachHostFrames();
    return 1;
  });
}

void ExitDLL() {
  DebEntry([] {
    if (CDebCore* core = DebGetCore()) core->BroadcastWriteRegistry();
    DebDeleteCore();
    DebDeleteManFuncWrap();
    DebDeleteCmnFuncWrap();
  });
}
