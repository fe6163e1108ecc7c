// The calls through which the other modules find, open, query, save and
// edit the editor documents. A document is handed out as an opaque
// pointer and taken back only when it is one of ours.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ide/common/binders/binders.h"
#include "ide/common/docking/dock_prj.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/editor/file_checks.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/editor_documents.h"
#include "ide/common/shell/file_dialog.h"
#include "ide/common/shell/find_routing.h"
#include "ide/common/shell/profile.h"
#include "ide/common/shell/texts.h"
#include "ide/shared/host_link.h"
#include "ide/shared/window_font.h"
#include "common/ui/model/prompts.h"
#include "platform/paths.h"

namespace {

// The selection as the callers' buffers take it.
constexpr size_t kSelectionMax = 2047;

// The main window's notice that files a path among its recent text files.
inline constexpr uintptr_t kNoticeRecentSource = 9;

void note_recent_source(const std::string& path) {
  ide::MainWindowSink* main = ide::main_window();
  if (!main) return;
  ide::HostNotice n;
  n.message = ide::kNoticeStatus;
  n.wparam = kNoticeRecentSource;
  n.text = path;
  main->send(std::move(n));
}

cmn::CEditorDocs* docs() { return cmn::editor_docs(); }
cmn::CUxoEdDoc* active() { return docs() ? docs()->active() : nullptr; }
uxo::DUxoEd2* active_control() {
  cmn::CUxoEdDoc* d = active();
  return d && d->ctrl().exists() ? &d->ctrl().d() : nullptr;
}
cmn::CUxoEdDoc* ours(void* doc) {
  return docs() && docs()->owns(doc) ? static_cast<cmn::CUxoEdDoc*>(doc) : nullptr;
}
cmn::CUxoEdDoc* at(intptr_t* position) {
  if (!position || !docs() || *position <= 0) {
    if (position) *position = 0;
    return nullptr;
  }
  const auto& all = docs()->docs();
  const size_t i = static_cast<size_t>(*position - 1);
  cmn::CUxoEdDoc* d = i < all.size() ? all[i].get() : nullptr;
  *position = i + 1 < all.size() ? *position + 1 : 0;
  return d;
}

// The reload check of the active document with its own path.
void check_active() {
  if (cmn::CUxoEdDoc* d = active()) d->UpdateFile(d->path_name());
}

void show_output_bar() {
  if (cmn::dock() && cmn::dock()->CheckView(cmn::kOutputBarId) == 0) cmn::dock()->ToggleView(cmn::kOutputBarId);
}

template <typename Run>
int build_step(Run run) {
  show_output_bar();
  if (cmn::dock()) cmn::dock()->output().reset_error_line();
  cmn::CUviManWrap* man = cmn::manager_binder();
  if (!man) return -1;
  const int r = run(*man);
  check_active();
  return r;
}

}  // namespace

// --- finding and opening -----------------------------------------------------------

CMN_EXPORT void* UviCmnGetActiveUxoEdDocument() { return active(); }
CMN_EXPORT void* UviCmnGetActiveUxoEdView() {
  cmn::CUxoEdDoc* d = active();
  return d ? (d->view_handle ? d->view_handle : d) : nullptr;
}
CMN_EXPORT const char* UviCmnGetActiveFilename() { return active() ? active()->path_name().c_str() : nullptr; }
CMN_EXPORT void* UviCmnFindFilenameToDocTemplate(const char* path) {
  return path && docs() ? docs()->Find(path) : nullptr;
}
CMN_EXPORT intptr_t UviCmnGetFirstUxoEdDocument() { return docs() && !docs()->docs().empty() ? 1 : 0; }
CMN_EXPORT void* UviCmnGetNextUxoEdDocument(intptr_t* position) { return at(position); }
CMN_EXPORT intptr_t UviCmnGetFirstEditState() { return UviCmnGetFirstUxoEdDocument(); }
CMN_EXPORT const char* UviCmnGetNextEditState(intptr_t* position) {
  static std::string state;
  cmn::CUxoEdDoc* d = at(position);
  if (!d || !d->ctrl().exists()) return nullptr;
  const std::string pos = d->ctrl().d().GetCsrPos();
  size_t digits = 0;
  while (digits < pos.size() && pos[digits] >= '0' && pos[digits] <= '9') ++digits;
  state = d->path_name() + ":" + pos.substr(0, digits);
  return state.c_str();
}
CMN_EXPORT int UviCmnOpenFileLine(const char* path, int line) { return path ? cmn::open_file_line(path, line) : 0; }
CMN_EXPORT int UviCmnOpenFile(const char* path) { return UviCmnOpenFileLine(path, 1); }
CMN_EXPORT void UviCmnAddToRecentFileList(const char*) {}

CMN_EXPORT int UviCmnUxoEdGetSelection(char* buffer) {
  uxo::DUxoEd2* c = active_control();
  if (!c) {
    if (buffer) buffer[0] = 0;
    return 0;
  }
  const std::string sel = c->GetSelText();
  if (buffer) {
    const size_t n = std::min(sel.size(), kSelectionMax);
    std::memcpy(buffer, sel.data(), n);
    buffer[n] = 0;
  }
  return static_cast<int>(sel.size());
}

CMN_EXPORT int UviCmnDispErr(const char* path, int line) {
  cmn::CUxoEdDoc* d = path && docs() ? docs()->Find(path) : nullptr;
  if (!d || !d->ctrl().exists()) return 0;
  d->ctrl().d().DispErr(line);
  return 1;
}
CMN_EXPORT int UviCmnResetErr(const char* path) {
  cmn::CUxoEdDoc* d = path && docs() ? docs()->Find(path) : nullptr;
  if (!d || !d->ctrl().exists()) return 0;
  d->ctrl().d().ResetErr();
  return 1;
}
CMN_EXPORT int UviCmnGetUxoEdInfo(void* doc, cmn::EditorInfo* info) {
  cmn::CUxoEdDoc* d = ours(doc);
  return d && info && d->GetInfo(*info) ? 1 : 0;
}
CMN_EXPORT int UviCmnGetCurrentUxoEdInfo(cmn::EditorInfo* info) { return UviCmnGetUxoEdInfo(active(), info); }
CMN_EXPORT void UviCmnUpdateFile(const char* path, void* doc) {
  if (cmn::CUxoEdDoc* d = ours(doc); d && path) d->UpdateFile(path);
}
CMN_EXPORT void UviCmnSaveCompileTargetFile(const char* path) {
  if (cmn::CUxoEdDoc* d = path && docs() ? docs()->Find(path) : nullptr) d->OnSaveDocument(d->path_name());
}
CMN_EXPORT int UviCmnCanSaveFile(const char* path) { return cmn::can_save_file(path); }
CMN_EXPORT void UviCmnSetEucCode(int euc) {
  cmn::CUxoEdDataBase* s = cmn::editor_store();
  if (!s) return;
  if (euc != 0) {
    s->SetKanjiCode(3);
    return;
  }
  const int code = cmn::profile().get_int(cmn::kSectionCommon, "UxoEdKanjiCode", -1);
  s->SetKanjiCode(code <= 0 ? 4 : code);
}

// --- file commands -----------------------------------------------------------------

CMN_EXPORT int UviCmnFileNew() {
  if (cmn::CUviManWrap* man = cmn::manager_binder(); man && man->DLLIsExternalEditor() != 0) {
    man->DLLOpenExternalEditor(nullptr, 1);
    return 1;
  }
  return docs() && docs()->New() ? 1 : 0;
}
CMN_EXPORT intptr_t UviCmnFileSave() { return active() && docs()->Save(active(), false) ? 1 : 0; }
CMN_EXPORT intptr_t UviCmnFileSaveAs() { return active() && docs()->Save(active(), true) ? 1 : 0; }
CMN_EXPORT int UviCmnFileSaveAllAskMode(int mode) {
  if (!docs()) return 1;
  // A copy: a document saved may not close, but the list must not move under the walk.
  std::vector<cmn::CUxoEdDoc*> all;
  for (const auto& d : docs()->docs()) all.push_back(d.get());
  for (cmn::CUxoEdDoc* d : all) {
    if (mode == 1) {
      if (!docs()->AskSave(d)) return 0;
    } else if (d->is_modified()) {
      docs()->Save(d, false);
    }
  }
  return 1;
}
CMN_EXPORT intptr_t UviCmnFileSaveAll() { return UviCmnFileSaveAllAskMode(1); }
CMN_EXPORT void UviCmnFilePrint() {
  if (uxo::DUxoEd2* c = active_control()) c->ShowPrinter();
}

// --- edit commands ------------------------------------------------------------------

CMN_EXPORT void UviCmnEditCut() {
  if (uxo::DUxoEd2* c = active_control()) c->Cut();
}
CMN_EXPORT void UviCmnEditCopy() {
  if (uxo::DUxoEd2* c = active_control()) c->Copy();
}
CMN_EXPORT void UviCmnEditPaste() {
  if (uxo::DUxoEd2* c = active_control()) c->Paste();
}
CMN_EXPORT void UviCmnEditDelete() {
  if (uxo::DUxoEd2* c = active_control()) c->Clear();
}
CMN_EXPORT int UviCmnEditUndo() {
  uxo::DUxoEd2* c = active_control();
  return c && c->UndoSts() ? c->Undo() : 0;
}
CMN_EXPORT int UviCmnEditUndoSts() { return active_control() ? active_control()->UndoSts() : 0; }
CMN_EXPORT int UviCmnEditRedo() {
  uxo::DUxoEd2* c = active_control();
  return c && c->RedoSts() ? c->Redo() : 0;
}
CMN_EXPORT int UviCmnEditRedoSts() { return active_control() ? active_control()->RedoSts() : 0; }
CMN_EXPORT int UviCmnEditAllUndo() {
  if (uxo::DUxoEd2* c = active_control())
    while (c->UndoSts() && c->Undo()) {
    }
  return 0;
}
CMN_EXPORT int UviCmnEditAllRedo() {
  if (uxo::DUxoEd2* c = active_control())
    while (c->RedoSts() && c->Redo()) {
    }
  return 0;
}
CMN_EXPORT void UviCmnEditSelectAll() {
  cmn::CDockPrj* d = cmn::dock();
  if (d && d->views() && d->views()->output_has_focus()) {
    d->output().GetSelectAllString(true);
    return;
  }
  if (uxo::DUxoEd2* c = active_control()) c->SelectAll();
}

// --- dialogs -----------------------------------------------------------------------

CMN_EXPORT void UviCmnUxoEdJumpLine() {
  if (active()) docs()->Command(active(), cmn::kCmdJumpLine);
}
CMN_EXPORT void UviCmnUxoEdReplace() {
  if (active()) docs()->Command(active(), cmn::kCmdReplace);
}
// The find dialogs are the window layer's; the find starts afresh.
CMN_EXPORT void UviCmnUxoEdFind() {
  if (uxo::DUxoEd2* c = active_control()) c->ResetFind();
  if (cmn::editor_dialogs().find) cmn::editor_dialogs().find();
}
CMN_EXPORT void UviCmnUxoEdFindFile() {
  if (cmn::editor_dialogs().find_in_files) cmn::editor_dialogs().find_in_files();
}
CMN_EXPORT void UviCmnMenuFileNewDlg() {
  if (cmn::editor_dialogs().file_new) cmn::editor_dialogs().file_new();
}
CMN_EXPORT void UviCmnProperty() {
  if (cmn::editor_dialogs().properties) cmn::editor_dialogs().properties();
}
CMN_EXPORT void UviCmnViewFont() {
  if (cmn::editor_dialogs().window_font) cmn::editor_dialogs().window_font();
}
CMN_EXPORT int UviCmnOpenFileDialog() {
  cmn::CDllManage* m = cmn::manage();
  if (!m) return 0;
  cmn::CUviCmnFileDialog dialog(std::string(cmn::text(m->cpp_mode ? cmn::kStrCppSourceFilter : cmn::kStrSourceFilter)),
                                m->source_dir);
  const std::vector<std::string> paths = cmn::choose_files(dialog);
  if (paths.empty()) return 0;
  // Each in its window, the last chosen active; the folder is remembered
  // even when one of them could not be opened (the user was told). Every
  // file opened goes into the main program's recent files, which itself
  // only hears of the active one.
  for (const std::string& p : paths)
    if (UviCmnOpenFile(p.c_str()) == 1) note_recent_source(p);
  m->source_dir = plat::directory_of(paths.front());
  return 1;
}

// The find and bookmark routing over the modules, and the common
// module's own answers to it.
CMN_EXPORT int UviCmnEditFindText(int direction, int do_it) { return cmn::RouteFindText(direction, do_it); }
CMN_EXPORT int UviCmnEditBookMarkSet(int do_it) { return cmn::RouteBookMarkSet(do_it); }
CMN_EXPORT int UviCmnEditBookMarkCurNext(int forward, int do_it) { return cmn::RouteBookMarkCurNext(forward, do_it); }
CMN_EXPORT int UviCmnEditBookMarkNext(int forward, int do_it) { return cmn::RouteBookMarkNext(forward, do_it); }
CMN_EXPORT int UviCmnEditBookMarkCurAllClear(int do_it) { return cmn::RouteBookMarkCurAllClear(do_it); }
CMN_EXPORT int UviCmnEditBookMarkAllClear(int do_it) { return cmn::BookMarkAllClear(do_it); }
CMN_EXPORT void SetFindStartPos(int value) {
  if (cmn::CDllManage* m = cmn::manage()) m->find_start_pos = value;
}
CMN_EXPORT void SetFindWord(int value) {
  if (cmn::CDllManage* m = cmn::manage()) m->find_word = value;
}
CMN_EXPORT void SetFindReg(int value) {
  if (cmn::CDllManage* m = cmn::manage()) m->find_reg = value;
}
CMN_EXPORT void SetFindAmbig(int value) {
  if (cmn::CDllManage* m = cmn::manage()) m->find_ambig = value;
}
CMN_EXPORT int EditFindText(const char* text, int focus_only, int forward, int match_case) {
  return cmn::EditFindText(text, focus_only, forward, match_case);
}
CMN_EXPORT int EditBookMark(int open) { return cmn::EditBookMark(open); }
CMN_EXPORT int EditBookMarkSet(int focus_only, int do_it) { return cmn::EditBookMarkSet(focus_only, do_it); }
CMN_EXPORT int EditBookMarkCurNext(int focus_only, int forward, int do_it) {
  return cmn::EditBookMarkCurNext(focus_only, forward, do_it);
}
CMN_EXPORT int EditBookMarkCurAllClear(int focus_only, int do_it) {
  return cmn::EditBookMarkCurAllClear(focus_only, do_it);
}

// --- window fonts ------------------------------------------------------------------

namespace {

constexpr int kLogicalDpi = 96;
void put(char* out, const std::string& text) {
  if (!out) return;
  const size_t n = std::min(text.size(), static_cast<size_t>(ide::kWindowFontText - 1));
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

}  // namespace

// The editor's font (the store's) and the output window's.
CMN_EXPORT int GetWindowFont(int* index, char* name, char* face, int* size, int* flags, int* id, char* default_face,
                             int* default_size) {
  if (!index || (*index != 0 && *index != 1)) return 0;
  const bool editor = *index == 0;
  std::string f;
  int points = 0;
  if (editor) {
    const cmn::CUxoEdDataBase* s = cmn::editor_store();
    f = s ? s->FontName() : std::string(cmn::kDefaultEditorFace);
    points = s ? s->FontSize() : cmn::kDefaultEditorSize;
  } else {
    const cmn::OutputFont of = cmn::dock() ? cmn::dock()->output().font : cmn::OutputFont{};
    f = of.face;
    points = (std::abs(of.height) * 72 + kLogicalDpi / 2) / kLogicalDpi;
  }
  put(name, std::string(cmn::text(editor ? cmn::kStrEditorFonts : cmn::kStrOutputFonts)));
  put(face, f);
  put(default_face, editor ? "FixedSys" : "system");
  if (size) *size = points;
  if (default_size) *default_size = 14;
  if (flags) *flags = editor ? 0x1004101 : 0x1000101;
  if (id) *id = editor ? cmn::kStrEditorFonts : cmn::kStrOutputFonts;
  ++*index;
  return 1;
}

CMN_EXPORT void SetWindowFont(int, const char* face, int points, int id) {
  if (!face || points <= 0) return;
  if (id == cmn::kStrEditorFonts) {
    cmn::CUxoEdDataBase* s = cmn::editor_store();
    if (!s) return;
    s->SetFontName(face);
    s->SetFontSize(points);
    if (docs()) docs()->ApplyToAll();
  } else if (id == cmn::kStrOutputFonts && cmn::dock()) {
    cmn::OutputFont f;
    f.face = face;
    f.height = (points * kLogicalDpi + 36) / 72;
    cmn::dock()->output().SetOutputFont(f);
  }
}

// --- builds ------------------------------------------------------------------------

CMN_EXPORT int UviCmnBuild() {
  return build_step([](cmn::CUviManWrap& m) { return m.Build(); });
}
CMN_EXPORT int UviCmnMake() {
  return build_step([](cmn::CUviManWrap& m) { return m.Make(); });
}
CMN_EXPORT int UviCmnCompile() {
  return build_step([](cmn::CUviManWrap& m) { return m.Compile(); });
}
CMN_EXPORT int UviCmnCoaAnalyze(int kind) {
  return build_step([kind](cmn::CUviManWrap& m) { return m.CoaAnalyze(kind); });
}
CMN_EXPORT void UviCmnAbort() {
  show_output_bar();
  if (cmn::CUviManWrap* man = cmn::manager_binder()) man->Abort();
}
CMN_EXPORT void UviCmnEndExec() { check_active(); }
