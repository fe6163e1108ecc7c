/*
 * Opens the setup sheets and dialogs and carries out the window commands for font, refresh and
 * dump. Most handlers only choose a dialog name and a page and pass them to sheet or modal, which
 * ignore how the dialog was closed. The environment commands use their command number as the page
 * number. Commands that act on a window go to the focused page or the active window, and the
 * communication-log switch is kept in one variable for the whole program.
 */
#include "debugger/core/menu/setup_menu.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "common/ui/model/resources.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/log_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/pages/page_list.h"

namespace {

inline constexpr char kPortSheet[] = "CSetupPortSheet";
inline constexpr char kInterruptDialog[] = "CDebExtIntDlg";
inline constexpr char kEnvSheet[] = "CSetupEnvSheet";
inline constexpr char kColourDialog[] = "CSetupColorDlg";
inline constexpr char kFontDialog[] = "CFontDialog";
inline constexpr uint32_t kPortSheetTitle = 8144, kEnvSheetTitle = 8146, kAskEndSession = 8076;
inline constexpr int32_t kEnvDebugAreaPage = 35708;
inline constexpr int32_t kPortsGeneral = 0, kPortsInput = 1, kPortsOutput = 2;
// The IDE's strings 8112 and 8113.
const char* not_supported() {
  return ui::in_language("Sorry!! This command is not supported", "このｺﾏﾝﾄﾞは現在ｻﾎﾟｰﾄされていません");
}
inline constexpr int32_t kSetupNameSize = 520;
inline constexpr int32_t kNoticeEnvironment = 1;
inline constexpr int32_t kInfoEnvironment = 12;
inline constexpr int32_t kHideDump = 1;

// Screen fonts, no vertical ones, no script choice, no simulated styles;
// some kinds take fixed-pitch fonts only.
inline constexpr uint32_t kAnyFont = 0x1801001, kFixedFont = 0x1805001;
// A kind in neither list, and not a source kind, gets no font dialog.
inline constexpr int32_t kAnyFontKinds[] = {kKindSymbol, kKindLocal,  kKindWatch1, kKindWatch2,
                                            kKindWatch3, kKindWatch4, kKindObject};
inline constexpr int32_t kFixedFontKinds[] = {kKindAssembly,    kKindRegister, kKindMemory,   kKindCommand,
                                              kKindTrace,       kKindCoverage, kKindPerformance, kKindTerminal,
                                              kKindSequence,    kKindSequenceGraph};

// Written by DebCmdCommLog and read through DebCommLogSwitch. It can hold values other than 0 and
// 1, since a request may set it directly.
int32_t g_comm_log = 0;

template <size_t N>
bool listed(const int32_t (&ids)[N], int32_t id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Returns 0 however the sheet is closed; DebEnvSheetAnswer is the way to learn the answer.
int sheet(const char* name, uint32_t title, int32_t page) {
  ide::DialogRequest d;
  d.name = name;
  d.page = page;
  d.texts = {DebMessageText(title, "")};
  DebShowDialog(d);
  return 0;
}

int env_sheet(int32_t command) { return sheet(kEnvSheet, kEnvSheetTitle, DebEnvSheetPage(command)); }

int modal(const char* name) {
  ide::DialogRequest d;
  d.name = name;
  DebShowDialog(d);
  return 0;
}

}  // namespace

// A command listed in kEnvPages is its own page number. Any other gives 0, the page DebCmdEnvSheet
// asks for when it names none.
int32_t DebEnvSheetPage(int32_t command) { return listed(kEnvPages, command) ? command : 0; }

// Returns 0 for a kind whose font cannot be chosen, and DebCmdWindowFont stops on that. Source
// kinds are found by is_source_kind, so they are not in the fixed-pitch list.
uint32_t DebWindowFontFlags(int32_t kind) {
  if (listed(kAnyFontKinds, kind)) return kAnyFont;
  if (listed(kFixedFontKinds, kind) || is_source_kind(kind)) return kFixedFont;
  return 0;
}

int32_t DebCommLogSwitch() { return g_comm_log; }

// The port commands share one sheet; only the page differs.
int DebCmdPortSheet(const DebCmdRequest*) { return sheet(kPortSheet, kPortSheetTitle, kPortsGeneral); }
int DebCmdInputPorts(const DebCmdRequest*) { return sheet(kPortSheet, kPortSheetTitle, kPortsInput); }
int DebCmdOutputPorts(const DebCmdRequest*) { return sheet(kPortSheet, kPortSheetTitle, kPortsOutput); }
int DebCmdInterruptDialog(const DebCmdRequest*) { return modal(kInterruptDialog); }
int DebCmdEnvSheet(const DebCmdRequest*) { return env_sheet(0); }
int DebCmdEnvGo(const DebCmdRequest*) { return env_sheet(35711); }
int DebCmdEnvStep(const DebCmdRequest*) { return env_sheet(35713); }
int DebCmdEnvBreak(const DebCmdRequest*) { return env_sheet(35717); }
int DebCmdEnvWatch(const DebCmdRequest*) { return env_sheet(35714); }
int DebCmdEnvRadix(const DebCmdRequest*) { return env_sheet(35715); }
int DebCmdEnvMcu(const DebCmdRequest*) { return env_sheet(35716); }
int DebCmdEnvMonitoring(const DebCmdRequest*) { return env_sheet(35719); }
int DebCmdEnvDirectory(const DebCmdRequest*) { return env_sheet(35720); }
int DebCmdEnvTabSize(const DebCmdRequest*) { return env_sheet(35721); }
int DebCmdEnvErrorOutput(const DebCmdRequest*) { return env_sheet(35722); }
int DebCmdEnvLoad(const DebCmdRequest*) { return env_sheet(35726); }
int DebCmdEnvAccessProhibited(const DebCmdRequest*) { return env_sheet(35745); }
int DebCmdEnvAccessWidth(const DebCmdRequest*) { return env_sheet(35725); }
// Also the emulator code-break page's Debug area button.
int DebCmdEnvDebugArea(const DebCmdRequest*) { return env_sheet(kEnvDebugAreaPage); }
int DebCmdEnvEmulation(const DebCmdRequest*) { return env_sheet(35709); }
int DebCmdEnvEvent(const DebCmdRequest*) { return env_sheet(35710); }
int DebCmdEnvParallelPort(const DebCmdRequest*) { return env_sheet(35723); }
int DebCmdEnvRealtimeArea(const DebCmdRequest*) { return env_sheet(35743); }

// Opens the same sheet as env_sheet but returns the dialog's answer instead of 0.
int DebEnvSheetAnswer(int32_t command) {
  ide::DialogRequest d;
  d.name = kEnvSheet;
  d.page = DebEnvSheetPage(command);
  d.texts = {DebMessageText(kEnvSheetTitle, "")};
  return DebShowDialog(d);
}
int DebCmdEnvClock(const DebCmdRequest*) { return env_sheet(35744); }

int DebCmdCustomize(const DebCmdRequest*) {
  // Without a host there is nowhere to show the message, and the command still returns 0.
  if (ide::HostServicesLink* host = ide::host()) host->message_box({not_supported(), ide::kBoxOk, 0});
  return 0;
}

int DebCmdSetupWizard(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  // Asked before anything changes: Cancel leaves the session as it is and returns -1.
  if (DebMessageBox(kAskEndSession, kBoxOkCancel, "") == kAnswerCancel) return -1;
  char name[kSetupNameSize + 1] = "";
  // Choosing no file returns 0 with the old session still open.
  if (CallUviManDLLSelectDebsupfile(name, kSetupNameSize) <= 0 || !*name) return 0;
  // The session ends only once a new setup file is known, and the new one starts only if the old
  // one closed.
  if (core->IsSessionOpen() && core->EndSession() != 0) return -1;
  return core->StartSession(0, name);
}

int DebCmdEnvInitialize(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  // The defaults must be in place before the session is set up again, or it would start from the
  // old settings. The IDE is told last, when the new state holds.
  core->setup().SetDefaults();
  core->ReinitSession(request_has(request, kRequestValue) ? request->value : 0);
  DebShowPendingMessages();
  core->NotifyHostStatus(kNoticeEnvironment, nullptr, 1);
  CallUviCmnUpdateDebuggerInfo(kInfoEnvironment, nullptr);
  return 0;
}

int DebCmdWindowFont(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  CDebWindowList& list = core->window_list();
  const int32_t kind = list.GetActiveKind();
  // Kind -1 means no active window; it gives 0 flags like a kind without a font, and the command
  // ends.
  const uint32_t flags = kind == -1 ? 0 : DebWindowFontFlags(kind);
  if (flags == 0) return 0;
  const SetupFont font = core->setup().kind_font(kind);
  ide::DialogRequest d;
  d.name = kFontDialog;
  d.texts = {font.face};
  // The size in tenths goes first and the font flags second; after OK the chosen size is read back
  // from the first place.
  d.values = {font.tenths, static_cast<int32_t>(flags)};
  // Even after OK, a reply without a face name or a size changes nothing.
  if (DebShowDialog(d) != ide::kAnswerOk || d.texts.empty() || d.texts[0].empty() || d.values.empty()) return 0;
  DebWindowRequest r;
  r.kind = kRequestFont;
  r.value = d.values[0];
  r.text = d.texts[0];
  // All source windows are addressed through kKindSource, so a font chosen in one of them goes to
  // that kind.
  list.RequestKind(is_source_kind(kind) ? kKindSource : kind, r);
  return 0;
}

int DebCmdWindowColor(const DebCmdRequest*) { return modal(kColourDialog); }

int DebCmdWindowRefresh(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  // The project bar's page with the focus is the window the user means.
  CDebPageList& pages = core->page_list();
  // A non-zero result from the focused page ends the command; with 0, or with no focused page, the
  // active window is refreshed instead.
  if (pages.GetFocusedPage() && pages.SendEventToFocused(nullptr) != 0) return 0;
  core->window_list().ForActive(nullptr);
  return 0;
}

int DebCmdWindowRefreshAll(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  // Pages and windows are kept in separate lists, so both must be refreshed.
  core->page_list().RefreshAllPages();
  core->window_list().UpdateAllPlain();
  return 0;
}

int DebCmdCommLog(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  // The switch can change only during an open session, so the device call below is not made
  // without one.
  if (!core || !core->IsSessionOpen()) return 0;
  // A value in the request is taken as it is; otherwise the switch flips, so 0 becomes 1 and any
  // other value, 2 for example, becomes 0.
  g_comm_log = request_has(request, kRequestValue) ? request->value : (g_comm_log ? 0 : 1);
  // The log's lines go to the command window unless "@OM" sends the
  // debugger's output to the IDE's output window.
  if (g_comm_log == 1 && !core->GetOmOption() && !core->window_list().HasWindowKind(kKindCommand))
    DebCmdViewCommand(nullptr);
  // Comes after the command window is opened, so the window is there before the device starts
  // reporting.
  CallWvdiDeviceSetMonitor(g_comm_log);
  return 0;
}

int DebCmdDumpWindow(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  // The manager's project page dumps itself.
  if (CallUviManPrjPageIsFocus()) {
    CallUviManHideFunction(kHideDump, 0);
    return 0;
  }
  // A focused page takes precedence over the active window, and only one of them dumps.
  if (core->page_list().GetFocusedPage()) {
    PageRequest dump{kPageDump, nullptr};
    core->page_list().RequestFocused(&dump);
    return 0;
  }
  DebWindowQuery q;
  q.code = kQueryDump;
  CDebWindowList& list = core->window_list();
  q.name = list.GetActiveSourceName();
  // Kind -1 must not reach the list, and a kind that has no object is passed over silently.
  if (list.GetActiveKind() != -1)
    if (CDebWindowKind* kind = list.Kind(list.GetActiveKind())) kind->Query(q);
  return 0;
}
