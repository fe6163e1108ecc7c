/*
 * Carries out the menu commands: Run turns a command id into a call of one of the methods or
 * straight into a module, and hands back the outcome, mostly 0 or -1. The work is done by the
 * manager, common and debugger modules behind the Call... functions; editing commands go to the
 * active editor first and otherwise fan out to the modules in their slots. Opening and making a
 * workspace share an order: end a running debug session, change the project, then bring status bar
 * and title up to date. Language, switches, recent files and the frame are read through app_, and
 * the frame is tested for null before use.
 */
#include "ide/main/commands/command_bodies.h"

#include <array>
#include <cstring>

#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "ide/main/about/help_files.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/dialogs/file_type_dialog.h"
#include "ide/main/dialogs/key_dialogs.h"
#include "ide/main/dialogs/version_dialog.h"
#include "ide/main/frame/main_frame.h"
#include "ide/main/modules/binders/common_binder.h"
#include "ide/main/modules/binders/debugger_binder.h"
#include "ide/main/modules/binders/manager_binder.h"
#include "ide/main/modules/fan_outs.h"
#include "ide/main/profile/settings.h"
#include "ide/main/texts/strings.h"

namespace hq {
namespace {

// Both the size of the name arrays and the length told to the modules, so the two must change
// together.
inline constexpr int kNameBuffer = 521;

bool editor_active() { return CallUviCmnGetActiveUxoEdDocument() != nullptr; }
bool debugging() { return CallUxDebCheckDebug() != 0; }
// Turns a module's own idea of success into the 0 or -1 of a command body; the caller writes the
// test, since the modules don't agree on which value means success.
int done_if(bool ok) { return ok ? 0 : -1; }

// An edit command with just two targets: the editor's function when an editor document is active,
// else the export fanned out to the modules. Commands that also look at the output window or
// another target are cases in Edit instead.
struct EditRoute {
  int even_id;
  void (*editor)();
  Export fan;
};
inline constexpr EditRoute kEditRoutes[] = {
    {33100, CallUviCmnEditUndo, Export::kEditUndo},        {33102, CallUviCmnEditRedo, Export::kEditRedo},
    {33104, CallUviCmnEditCut, Export::kEditCut},          {33110, CallUviCmnEditDelete, Export::kEditDelete},
    {33122, CallUviCmnUxoEdReplace, Export::kEditReplaceString}, {33130, CallUviCmnUxoEdJumpLine, Export::kEditJump},
};

}  // namespace

// Cancelling the question about the debug session gives -1, as a failed creation does, and
// LoadModule relies on that to stop.
int IdeCommandBodies::NewWorkspace() {
  if (debugging()) {
    if (!EndDebuggingAsked()) return -1;
  }
  // Title and status bar are refreshed on failure too, because the debug session may already have
  // been ended above.
  if (CallUviManCreateNewProject() == 0) {
    TitleAndStatus();
    return -1;
  }
  if (app_.frame()) app_.frame()->RefreshStatusbar();
  std::array<char, kNameBuffer> file{}, dir{};
  // The file name serves only as a test that a project is there; the folder alone goes to the
  // debugger as its source base.
  if (CallUviManDLLGetProjectFilename(file.data(), kNameBuffer) && CallUviManDLLGetProjectDir(dir.data(), kNameBuffer))
    CallUxDebPathSetSourceBaseName(dir.data(), 0);
  if (app_.frame()) app_.frame()->PostNotice(kNoticeTitle);
  return 0;
}

// True means the session has been told to end, so callers may go on to change the project; false
// means the user cancelled and nothing was touched. Callers test debugging() first, as the
// question is put regardless.
bool IdeCommandBodies::EndDebuggingAsked() {
  const bool english = app_.englishUi() != 0;
  if (ui::message_box(pair_text(8108, english), ui::Icon::kQuestion, ui::Buttons::kOkCancel, 0) == ui::kCancel)
    return false;
  CallUxDebRunDbgEnd();
  return true;
}

void IdeCommandBodies::TitleAndStatus() {
  if (!app_.frame()) return;
  app_.frame()->RefreshStatusbar();
  app_.frame()->PostNotice(kNoticeTitle);
}

int IdeCommandBodies::OpenWorkspace(const CommandArgs& args) {
  const bool english = app_.englishUi() != 0;
  // Cancel leaves the session and the old workspace as they were.
  if (debugging() && !EndDebuggingAsked()) return 0;
  // The value is a set of bits and counts only with its flag: 1 asks for the start-up open, 2
  // keeps the debugger from starting. LoadModule passes 2, so start_up is false and no_debug_start
  // true.
  const int value = (args.flags & kArgValue) ? args.value : 0;
  const bool start_up = (value & 1) != 0, no_debug_start = (value & 2) != 0;
  StartSwitches& sw = app_.switches();
  int opened;
  // The start-up bit wins over a given text. With neither, the manager's own open call runs
  // without a path.
  if (start_up) {
    if (sw.askBeforeAutoStart &&
        ui::message_box(pair_text(8124, english), ui::Icon::kQuestion, ui::Buttons::kYesNo, 0) == ui::kNo)
      return 0;
    opened = CallUviManDLLStartupOpenProject();
  } else if (args.flags & kArgText) {
    opened = CallUviManDLLOpenProject(args.text.c_str());
  } else {
    opened = CallUviManOpenProject();
  }
  // Comes before the test of the result, so the display is also renewed when the open failed after
  // a session was ended.
  TitleAndStatus();
  if (opened == 0) return -1;
  // Build wins when both switches are set. The outcome is not looked at: the workspace is open
  // whatever becomes of the build, and the command still returns 0.
  if (sw.buildAfterOpen) CallUviCmnBuild();
  else if (sw.makeAfterOpen) CallUviCmnMake();
  std::array<char, kNameBuffer> file{}, dir{};
  if (CallUviManDLLGetProjectFilename(file.data(), kNameBuffer)) {
    if (CallUviManDLLGetProjectDir(dir.data(), kNameBuffer)) CallUxDebPathSetSourceBaseName(dir.data(), 0);
    if (!no_debug_start) {
      bool start_debug = true;
      if (sw.askBeforeAutoStart &&
          ui::message_box(pair_text(8126, english), ui::Icon::kQuestion, ui::Buttons::kYesNo, 0) == ui::kNo)
        start_debug = false;
      // Both start at 0, so the debugger stays off unless the manager sets the first one; the
      // second is passed on to the start call.
      int wanted = 0, setup = 0;
      CallUviManGetDebugStartFlag(&wanted, &setup);
      if (start_debug && wanted) CallUxDebRunDbgStart(setup);
    }
  }
  if (app_.frame()) app_.frame()->PostNotice(kNoticeTitle);
  return 0;
}

int IdeCommandBodies::LoadSource(const CommandArgs& args) {
  if (!debugging()) return 0;
  const std::string text = (args.flags & kArgText) ? args.text : std::string();
  return CallUxDebFileLoadSource(text.c_str(), (args.flags & kArgLine) ? args.line : 1);
}

int IdeCommandBodies::Find() {
  CallUviCmnUxoEdFind();
  return 0;
}

// The workspace entry belongs to the program and is tested first; the other entries carry the
// function to run, which may be null. Cancel and an empty choice both end as done, with 0.
int IdeCommandBodies::FileNew() {
  FileTypeChoice choice(FileTypeDialogKind::kNew);
  choice.Fill(app_.module_slots(), app_.englishUi() != 0, {});
  if (RunFileTypeDialog(choice) != ui::kOk || choice.chosen() == kNoChoice) return 0;
  if (choice.chosen() == kWorkspaceEntry) return NewWorkspace();
  if (choice.chosen_call()) choice.chosen_call()();
  return 0;
}

int IdeCommandBodies::FileOpen() {
  FileTypeChoice choice(FileTypeDialogKind::kOpen);
  choice.Fill(app_.module_slots(), app_.englishUi() != 0, {});
  if (RunFileTypeDialog(choice) != ui::kOk || choice.chosen() == kNoChoice) return 0;
  // An empty record has no flags, so this takes the path without a name and may start the debugger
  // afterwards.
  if (choice.chosen() == kWorkspaceEntry) return OpenWorkspace({});
  if (choice.chosen() == kLoadModuleEntry) return LoadModule();
  // 1: the module opened a file in an editor window.
  if (choice.chosen_call() && choice.chosen_call()() == 1) {
    // The path is asked for after the open, when the new file is the active one; null and empty
    // names are kept out of the recent list.
    const char* path = CallUviCmnGetActiveFilename();
    if (path && *path) AddRecentSourceFile(app_.recent_sources(), path);
  }
  return 0;
}

int IdeCommandBodies::FileSave() {
  std::array<char, 520> workspace{};
  std::string name;
  // The length is bounded by the buffer, so a name filling all 520 bytes without a terminator is
  // not read past its end. Without a workspace the name stays empty.
  if (CallUviManDLLGetWorkspace(workspace.data(), static_cast<int>(workspace.size())))
    name.assign(workspace.data(), strnlen(workspace.data(), workspace.size()));
  FileTypeChoice choice(FileTypeDialogKind::kSave);
  choice.Fill(app_.module_slots(), app_.englishUi() != 0, name);
  if (RunFileTypeDialog(choice) != ui::kOk || choice.chosen() == kNoChoice) return 0;
  if (choice.chosen() == kWorkspaceEntry) return SaveWorkspace();
  if (choice.chosen_call()) choice.chosen_call()();
  return 0;
}

int IdeCommandBodies::FileSaveAs() {
  FileTypeChoice choice(FileTypeDialogKind::kSaveAs);
  choice.Fill(app_.module_slots(), app_.englishUi() != 0, {});
  if (RunFileTypeDialog(choice) != ui::kOk) return 0;
  // The dialog has no entry of the program's own.
  if (choice.chosen_call()) choice.chosen_call()();
  return 0;
}

// Brings about what loading needs, step by step: a project, then a debug session, then the load
// itself. Cancel at either question gives -1, and the last call's result is returned as it is.
int IdeCommandBodies::LoadModule() {
  const bool english = app_.englishUi() != 0;
  if (CallUviManDLLGetProject(nullptr, 0) == 0) {
    const int answer =
        ui::message_box(pair_text(8104, english), ui::Icon::kQuestion, ui::Buttons::kYesNoCancel, 0);
    if (answer == ui::kCancel) return -1;
    // Yes makes a workspace, No opens one. The value 2 stops OpenWorkspace from starting the
    // debugger, since the start is asked about separately below.
    const int r = answer == ui::kYes ? NewWorkspace() : OpenWorkspace({kArgValue, {}, 2});
    if (r != 0) return -1;
  }
  if (!debugging()) {
    if (ui::message_box(pair_text(8106, english), ui::Icon::kQuestion, ui::Buttons::kOkCancel, 0) == ui::kCancel)
      return -1;
    if (CallUxDebRunDbgStart(0) == -1) return -1;
  }
  return CallUxDebFileLoadObject();
}

int IdeCommandBodies::SaveWorkspace() { return done_if(CallUviManSaveWorkspace() != 0); }

int IdeCommandBodies::SaveAll() {
  // The modules save only during a debug session, and before the editor does; the command's result
  // comes from the editor's save alone.
  if (debugging()) FanSaveAllFiles(app_.module_slots());
  return done_if(CallUviCmnFileSaveAllAskMode(0) != 0);
}

int IdeCommandBodies::Print() {
  if (editor_active()) CallUviCmnFilePrint();
  return 0;
}

int IdeCommandBodies::Close() {
  // The active editor document closes through its window, with its save
  // question; otherwise the debugger closes its file window.
  if (editor_active()) {
    if (app_.frame()) app_.frame()->CloseDocumentWindows(true);
  } else if (CallUxDebCheckActiveMDI()) {
    CallUxDebFileClose();
  }
  return 0;
}

// Ends the debug session without the question that NewWorkspace and OpenWorkspace put, and before
// the project closes.
int IdeCommandBodies::CloseWorkspace() {
  if (debugging()) CallUxDebRunDbgEnd();
  CallUviManCloseProject();
  TitleAndStatus();
  return 0;
}

// Takes the even id of a pair, as Run computes it. The cases have their own order of targets; the
// rest goes through kEditRoutes, and an id in neither gives -1.
int IdeCommandBodies::Edit(int even_id) {
  const ModuleSlots& slots = app_.module_slots();
  switch (even_id) {
    case 33106:
      // The first match takes the copy: output window, editor, the debugger's own window, then the
      // modules. Moving a later test up would change which selection is copied when two of them
      // hold.
      if (CallUviCmnOutputIsFocus()) CallUviCmnEditCopy();
      else if (editor_active()) CallUviCmnEditCopy();
      else if (CallUxDebGetActivePfmWindow()) CallUxDebPfmCopy();
      else FanEdit(slots, Export::kEditCopy, 1);
      return 0;
    case 33108:
      if (editor_active()) CallUviCmnEditPaste();
      else if (!CallUviCmnOutputIsFocus()) FanEdit(slots, Export::kEditPaste, 1);
      return 0;
    case 33112:
      if (CallUviCmnOutputIsFocus() || editor_active()) CallUviCmnEditSelectAll();
      else FanEdit(slots, Export::kEditAllSelect, 1);
      return 0;
    case 33142:
      if (editor_active()) CallUviCmnEditAllUndo();
      return 0;
    case 33144:
      if (editor_active()) CallUviCmnEditAllRedo();
      return 0;
    default: break;
  }
  for (const EditRoute& r : kEditRoutes)
    if (r.even_id == even_id) {
      if (editor_active()) r.editor();
      else FanEdit(slots, r.fan, 1);
      return 0;
    }
  return -1;
}

int IdeCommandBodies::NotSupported() {
  ui::message_box(pair_text(kStrNotSupported, app_.englishUi() != 0), ui::Icon::kNone, ui::Buttons::kOk, 0);
  return 0;
}

// The notice is shown first, whatever follows. With no earlier search text the command then fails
// with -1; otherwise the modules get the export for the id, 33128 falling through to replace all.
int IdeCommandBodies::ReplaceAgain(int even_id) {
  NotSupported();
  // The frame keeps no search text of its own: the newest of the find
  // dialog's texts is the one a find ran with last.
  const std::vector<std::string>& texts = app_.find_texts().entries();
  if (texts.empty() || texts.front().empty()) return -1;
  const Export fan = even_id == 33124   ? Export::kEditReplaceNext
                     : even_id == 33126 ? Export::kEditReplacePrevious
                                        : Export::kEditReplaceAll;
  FanEdit(app_.module_slots(), fan, 1);
  return 0;
}

int IdeCommandBodies::Property() {
  std::array<char, kNameBuffer> item{};
  // An item selected in the project comes first. Next the modules, if the debugger claims the
  // command or no editor is active; the editor is left for last.
  if (CallUviManDLLGetPrjSelectItem(item.data(), kNameBuffer)) CallUviManProperty();
  else if (CallUxDebCheckPrjWinProperty() || !editor_active()) FanEdit(app_.module_slots(), Export::kEditProperty, 1);
  else CallUviCmnProperty();
  return 0;
}

// The value reaches the modules as it is, 0 without its flag. Each case has its own test of
// success: the fan-out must give exactly 1, the others anything but 0.
int IdeCommandBodies::Bookmark(int even_id, const CommandArgs& args) {
  const int v = (args.flags & kArgValue) ? args.value : 0;
  switch (even_id) {
    case 33146: return done_if(FanEditBookMark(app_.module_slots(), v) == 1);
    case 33148: return done_if(CallUviCmnEditBookMarkSet(v) != 0);
    case 33150: return done_if(CallUviCmnEditBookMarkCurNext(1, v) != 0);
    case 33152: return done_if(CallUviCmnEditBookMarkCurNext(0, v) != 0);
    case 33154: return done_if(CallUviCmnEditBookMarkNext(1, v) != 0);
    case 33156: return done_if(CallUviCmnEditBookMarkNext(0, v) != 0);
    case 33158: return done_if(CallUviCmnEditBookMarkCurAllClear(v) != 0);
    case 33160:
    case 33162:
    case 33164: {
      // For these three ids the line picks the target, not the id: 0 the editor's marks, 1 and 2
      // the debugger's source and memory marks. A record without the line flag is refused.
      if (!(args.flags & kArgLine)) return -1;
      if (args.line == 0) return done_if(CallUviCmnEditBookMarkAllClear(v) != 0);
      if (args.line == 1) return done_if(CallUxDebEditBookMarkAllClearSrc(v) != 0);
      if (args.line == 2) return done_if(CallUxDebEditBookMarkAllClearMem(v) != 0);
      return -1;
    }
    default: return -1;
  }
}

int IdeCommandBodies::SetActiveProject(const CommandArgs& args) {
  if (!(args.flags & kArgValue)) return -1;
  // A copy, because the lookup takes the number by pointer. A null name, as for a number with no
  // project, gives -1 and leaves the active project alone.
  int n = args.value;
  const char* name = CallUviManDLLGetProjectNameList(&n);
  if (!name) return -1;
  CallUviManDLLSetActiveProject(name);
  return 0;
}

int IdeCommandBodies::RunTool(const CommandArgs& args) {
  if (!(args.flags & kArgValue)) return -1;
  int n = args.value;
  // The lookup steps n past the tool it names: the item's own index runs.
  if (CallUviManGetToolMenu(&n)) CallUviManExecTool(args.value);
  return 0;
}

// Here 0 is the module's success, while Make and Build below fail only on -1 and count every other
// value as done.
int IdeCommandBodies::Compile() { return done_if(CallUviCmnCompile() == 0); }
int IdeCommandBodies::Make() { return CallUviCmnMake() == -1 ? -1 : 0; }
int IdeCommandBodies::Build() { return CallUviCmnBuild() == -1 ? -1 : 0; }

int IdeCommandBodies::CloseWindow() {
  // The active sub-window, the editor's or a module's, through its own
  // close: an entry named so that did nothing would leave the user
  // wondering.
  if (app_.frame() && app_.frame()->window()) app_.frame()->window()->close_active_window();
  return 0;
}

int IdeCommandBodies::CloseAllWindows() {
  // Every editor document's window first, each with its save question;
  // then the modules close theirs.
  if (app_.frame()) app_.frame()->CloseDocumentWindows(false);
  FanCloseAllWindows(app_.module_slots());
  return 0;
}

int IdeCommandBodies::ToggleLanguage() {
  // Sets the new language before the help files are looked up and the menus rebuilt, so that these
  // steps find it in force. An englishUi of 0 passes true and turns English on.
  app_.set_language(app_.englishUi() == 0);
  FindHelpFiles(app_);
  if (app_.frame()) {
    app_.frame()->SwitchMenuLanguage();
    app_.frame()->InitTitleAndMenus();
    app_.frame()->redraw_menu_bar();
    app_.frame()->PostNotice(kNoticeModules);
  }
  return 0;
}

int IdeCommandBodies::ToggleAutoStartQuestion() {
  // A reference into the shared switches, so the next OpenWorkspace already asks, or no longer
  // asks, its two questions.
  int& ask = app_.switches().askBeforeAutoStart;
  ask = ask ? 0 : 1;
  return 0;
}

int IdeCommandBodies::HelpContents(bool topics) {
  ui::HelpRequest request;
  request.kind = topics ? ui::HelpRequest::Kind::kKeyword : ui::HelpRequest::Kind::kContents;
  request.file = ui::help_file();
  ui::request_help(request);
  return 0;
}

int IdeCommandBodies::SupportInfo() {
  // An empty path means no text file was found; the command then does nothing and still returns 0.
  const std::string path = FindSupportTextFile(app_);
  if (!path.empty()) CallUviCmnOpenFile(path.c_str());
  return 0;
}

int IdeCommandBodies::About() {
  ShowVersionDialog(app_);
  return 0;
}

int IdeCommandBodies::DefineKeys(bool hidden) {
  ShowKeyDefineDialog(app_, hidden);
  // The menus' key texts follow the table.
  if (app_.frame() && app_.frame()->window()) app_.frame()->window()->menu_changed();
  return 0;
}

int IdeCommandBodies::KeyList(bool hidden) {
  ShowKeyList(app_, hidden);
  return 0;
}

bool IdeCommandBodies::ChooseMenuFunction(std::string& name, std::string& description) {
  // The hq:: is needed: inside the class the plain name finds this member and hides the free
  // function.
  return hq::ChooseMenuFunction(app_, name, description);
}

// True means the id was recognised and result is set; false leaves result untouched, so the caller
// must not read it then.
bool IdeCommandBodies::Run(int id, int& result) {
  // Two neighbouring ids share one command: 33000 and 33001 both become 33000. The cases below
  // therefore list even numbers only.
  const int e = id & ~1;
  // Two ways to finish: plain stores a result already computed, call runs a function that returns
  // nothing and stores 0. Module functions whose value is dropped use plain with ", 0".
  auto plain = [&](int r) { return result = r, true; };
  auto call = [&](void (*f)()) { return f(), result = 0, true; };
  // The id's distance from the start of its range, halved, is the index: 33304 gives project 2,
  // and 33416 in the next range gives tool 2.
  if (e >= 33300 && e <= 33318) return plain(SetActiveProject({kArgValue, {}, (e - 33300) / 2}));
  if (e >= 33412 && e <= 33474) return plain(RunTool({kArgValue, {}, (e - 33412) / 2}));
  if (e >= 33146 && e <= 33158) return plain(Bookmark(e, {kArgValue, {}, 1}));
  // The same halving picks the line for Bookmark: 33160 gives 0, 33162 gives 1 and 33164 gives 2.
  if (e >= 33160 && e <= 33164) return plain(Bookmark(e, {kArgValue | kArgLine, {}, 1, 0, (e - 33160) / 2}));
  // The hidden commands are single ids, not pairs.
  if (id >= 33700 && id <= 33711) {
    switch (id) {
      case 33700: return plain(ToggleLanguage());
      case 33703: return plain((CallUxDebSetupFont(), 0));
      case 33704: return plain((CallUxDebSetupColor(), 0));
      case 33710: return plain(ToggleAutoStartQuestion());
      case 33701: case 33711: return plain(About());
      case 33707: return plain(DefineKeys(true));
      case 33708: return plain(KeyList(true));
      // Recognised but without effect: the answer is still true, with result 0.
      case 33702: case 33705: case 33706: case 33709: return plain(0);
      default: return false;
    }
  }
  switch (e) {
    case 33000: return plain(FileNew());
    case 33002: return plain(NewWorkspace());
    case 33004: return plain((CallUviCmnFileNew(), 0));
    case 33006: return plain(FileOpen());
    case 33008: return plain(OpenWorkspace({}));
    case 33010: return plain(LoadSource({}));
    case 33012: return plain(FileSave());
    case 33014: return plain(SaveWorkspace());
    case 33016: return plain(FileSaveAs());
    case 33018: return plain(SaveAll());
    case 33020: return plain(Print());
    case 33022: return plain(Close());
    case 33024: return plain(CloseWorkspace());
    case 33100: case 33102: case 33104: case 33106: case 33108: case 33110: case 33112:
    case 33122: case 33130: case 33142: case 33144: return plain(Edit(e));
    case 33114: return plain(Find());
    case 33116: return plain((CallUviCmnEditFindText(1, 1), 0));
    case 33118: return plain((CallUviCmnEditFindText(0, 1), 0));
    case 33120: return call(CallUviCmnUxoEdFindFile);
    case 33124: case 33126: case 33128: return plain(ReplaceAgain(e));
    case 33132: return call(CallUviCmnOutputSearchPreviewErrorLine);
    case 33134: return call(CallUviCmnOutputSearchNextErrorLine);
    case 33136: return call(CallUviCmnOutputSearchTopErrorLine);
    case 33138: return call(CallUviCmnOutputSearchBottomErrorLine);
    case 33140: return plain(Property());
    // Uses the bookmark bar's find tool only while that bar exists and its window is visible;
    // otherwise the ordinary find runs.
    case 33166:
      if (void* bar = CallUviCmnGetBookMarkToolBar();
          bar && app_.frame() && app_.frame()->window() && app_.frame()->window()->handle_visible(bar))
        return call(CallUviCmnFindTool);
      return plain(Find());
    case 33200: return call(CallUviCmnPrjViewstate);
    case 33202: return call(CallUviCmnOutputViewstate);
    case 33212: return call(CallUviCmnViewFont);
    case 33320: return plain((CallUviManAddNewProject(), 0));
    case 33322: return plain((CallUviManAddExistProject(), 0));
    case 33324: return call(CallUviManSetProjectMember);
    case 33326: return call(CallUviManSetProjectMemberDir);
    case 33328: return call(CallUviManSetStdInfo);
    case 33330: return call(CallUviManSetToolOption);
    case 33332: return call(CallUviManSetCustomizeBuild);
    case 33334: return call(CallUviManSetSubProject);
    case 33336: return call(CallUviManAddConstruct);
    case 33338: return call(CallUviManSetBuildConstruct);
    case 33340: return call(CallUviManAnalyzeInclude);
    case 33342: return plain(Compile());
    case 33344: return plain(Make());
    case 33346: return plain(Build());
    case 33348: return call(CallUviCmnAbort);
    case 33400: return call(CallUviManSetEnvironment);
    case 33402: return call(CallUviManSetTool);
    case 33404: return call(CallUviManSetEditor);
    case 33406: return call(CallUviManSetErrorJump);
    case 33408: return plain(DefineKeys(false));
    case 33410: return plain(KeyList(false));
    case 33512: return plain((CallUxDebWindowRefresh(), 0));
    case 33514: return plain((CallUxDebWindowRefreshAll(), 0));
    case 33516: return plain(CloseWindow());
    case 33518: return plain(CloseAllWindows());
    case 33600: return plain(HelpContents(false));
    case 33602: return plain(HelpContents(true));
    case 33604: return plain(SupportInfo());
    case 33606: return plain(About());
    default: break;
  }
  return false;
}

}  // namespace hq
