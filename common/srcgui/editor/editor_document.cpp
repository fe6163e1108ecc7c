/*
 * Ties a file on disk to the text in an editor control and keeps title, path, modified flag and
 * file time in step with it. The view attaches itself to the document when built; from then on the
 * document loads and saves through the view's control. Edits travel the other way, from the
 * control's events through the view into the title's mark and the document's flag. The view also
 * pushes display settings into the control and binds the editor commands. A document with no
 * attached view can be opened but not saved.
 */
#include "common/srcgui/editor/editor_document.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/paths.h"

namespace srcgui {

namespace {

constexpr std::string_view kChangedMark = " *";

bool ends_with_mark(const std::string& t) {
  // The length test comes first because the subtraction would wrap around for a title shorter than
  // the mark.
  return t.size() >= kChangedMark.size() && t.compare(t.size() - kChangedMark.size(), kChangedMark.size(), kChangedMark) == 0;
}

}  // namespace

const char* keyword_file_of_kind(short kind) {
  switch (kind) {
    case kKeywordC: return kKeywordFileC;
    case kKeywordAsm: return kKeywordFileAsm;
    case kKeywordExt: return kKeywordFileExt;
    // kKeywordUser has no fixed file name and ends here too, so callers must expect null.
    default: return nullptr;
  }
}

int64_t file_modification_time(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

void CIntEditorDoc::SetTitle(std::string t) {
  title_ = std::move(t);
  if (on_title) on_title(title_);
}

bool CIntEditorDoc::OnOpenDocument(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || ::access(path.c_str(), R_OK) != 0) {
    const int e = errno != 0 ? errno : EISDIR;
    ReportFileException(FileException{cause_of_failure(path, e), path});
    return false;
  }
  path_ = path;
  read_only_ = plat::read_only_file(path);
  SetTitle(path);
  // Taken before the read: a change while reading shows as a change.
  loaded_mtime_ = file_modification_time(path);
  // Without a view there is no text to load, and the document just takes the path, title and time.
  if (view_ != nullptr && !view_->control().LoadFile(path, kCodeShiftJis, read_only_)) {
    ReportFileException(FileException{cause_of_failure(path, errno != 0 ? errno : EIO), path});
    return false;
  }
  modified_ = false;
  return true;
}

bool CIntEditorDoc::OnSaveDocument(const std::string& path) {
  if (view_ == nullptr) return false;
  // Cleared so that a code left by an earlier call is not reported as the cause; EIO stands in
  // when the control fails without setting one.
  errno = 0;
  if (!view_->control().SaveFile(path, kCodeShiftJis)) {
    ReportFileException(FileException{cause_of_failure(path, errno != 0 ? errno : EIO), path});
    return false;
  }
  // Path, time and mark change only after the write has succeeded. The time is read anew so that
  // the document's own save does not look like a change by another program.
  path_ = path;
  loaded_mtime_ = file_modification_time(path);
  if (ends_with_mark(title_)) SetTitle(title_.substr(0, title_.size() - kChangedMark.size()));
  modified_ = false;
  if (on_saved) on_saved();
  return true;
}

bool CIntEditorDoc::SaveModified() {
  if (!modified_) return true;
  std::string name = title_;
  if (ends_with_mark(name)) name.resize(name.size() - kChangedMark.size());
  const std::string question = ui::language() == ui::Language::kJapanese ? name + " への変更を保存しますか?"
                                                                          : "Save changes to " + name + "?";
  const int answer = ui::message_box(question, ui::Icon::kQuestion, ui::Buttons::kYesNoCancel);
  if (answer == ui::kNo) return true;
  // An answer other than Yes or No counts as cancel.
  if (answer != ui::kYes) return false;
  return Save();
}

bool CIntEditorDoc::Save() {
  if (path_.empty() && save_as) return save_as();
  return OnSaveDocument(path_);
}

// The handlers capture this and nothing here takes them off again, so the view must outlive the
// events of the control and the document's use of its view pointer.
CIntEditorView::CIntEditorView(CIntEditorDoc& doc, CUxoEd2& control, EditorViewHost host)
    : doc_(doc), control_(control), host_(std::move(host)) {
  doc_.attach(this);
  control_.Change = [this] { on_change(); };
  control_.CursorPos = [this](long line, long column) {
    line_ = line;
    column_ = column;
  };
  // Undoing every edit since the file was read or saved makes the
  // document unchanged again; a redo changes it again.
  control_.ModifiedChanged = [this](bool modified) { mark_modified(modified); };
  register_commands();
}

// keyword_folder is called without a test, so it must be set; an empty std::function would throw.
void CIntEditorView::OnCreate(bool english, const std::function<std::string(short kind)>& keyword_folder,
                              const std::string& help_file) {
  control_.Lang(english);
  control_.DefPopMenu(false);
  for (short kind : {kKeywordC, kKeywordAsm, kKeywordExt}) control_.KWReset(keyword_folder(kind), kind);
  control_.HelpFileName(help_file);
}

void CIntEditorView::on_change() {
  if (!host_.tags_are_bookmarks) control_.ResetTagAllLines();
  mark_modified(true);
}

// The title itself records whether the mark is on, so repeated edits add it once: "a.c" becomes
// "a.c *" and stays so. SetTitle, and with it on_title, runs only when the mark changes, while the
// flag is set on each call.
void CIntEditorView::mark_modified(bool on) {
  const bool marked = ends_with_mark(doc_.title());
  if (on && !marked) doc_.SetTitle(doc_.title() + std::string(kChangedMark));
  if (!on && marked) doc_.SetTitle(doc_.title().substr(0, doc_.title().size() - kChangedMark.size()));
  doc_.SetModifiedFlag(on);
}

void CIntEditorView::Activate() {
  if (host_.activate_frame) host_.activate_frame();
  control_.SetFocus();
}

void CIntEditorView::ShowLine(long line, bool error_jump) {
  if (host_.redraw_now) host_.redraw_now();
  if (!host_.tags_are_bookmarks) control_.ResetTagAllLines();
  control_.JumpLine(line);
  // Without error_jump the control's error marks are left as they are.
  if (error_jump) {
    control_.ResetErr();
    control_.SetErr(line);
    control_.DispErr(line);
  }
}

void CIntEditorView::TagLine(long line) {
  if (host_.redraw_now) host_.redraw_now();
  control_.JumpLine(line);
  // The old tags go before SetTag, since the other order would remove the new one as well.
  control_.ResetTagAllLines();
  control_.SetTagCol(255, 128, 0);
  control_.SetTag(line);
}

void CIntEditorView::ApplySettings(EditorDisplaySettings& d) {
  CUxoEd2& c = control_;
  // Red sits in the lowest byte: 0x00FF8040 goes to the setter as 64, 128, 255. A field of -1 is
  // filled from the getter instead, and as it is a reference the caller's record keeps the colour.
  auto colour = [](int32_t& field, const std::function<int32_t()>& get, const std::function<void(short, short, short)>& set) {
    if (field == -1) {
      field = get();
      return;
    }
    set(static_cast<short>(red_of(field)), static_cast<short>(green_of(field)), static_cast<short>(blue_of(field)));
  };
#define M513_COLOUR(field, getter, setter) \
  colour(field, [&c] { return c.getter(); }, [&c](short r, short g, short b) { c.setter(r, g, b); })
  M513_COLOUR(d.c_key.colour, GetHlCCol, SetHlCCol);
  c.HlCKeyWd(d.c_key.enabled != 0);
  M513_COLOUR(d.cpp_key.colour, GetHlCppCol, SetHlCppCol);
  c.HlCppKeyWd(d.cpp_key.enabled != 0);
  M513_COLOUR(d.asm_key.colour, GetHlACol, SetHlACol);
  c.HlAKeyWd(d.asm_key.enabled != 0);
  M513_COLOUR(d.ext_key.colour, GetHlECol, SetHlECol);
  c.HlEKeyWd(d.ext_key.enabled != 0);
  // "/home/me/func.txt" splits into "/home/me" and "func.txt"; a bare "func.txt" gets the folder
  // ".". An empty setting leaves the control's user keywords alone.
  if (!d.user_func_file.empty()) {
    const size_t slash = d.user_func_file.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : d.user_func_file.substr(0, slash);
    const std::string name = slash == std::string::npos ? d.user_func_file : d.user_func_file.substr(slash + 1);
    c.KWResetEx(folder, name, kKeywordUser, true);
  }
  // Written out because these two members take the keyword kind as a further argument, which the
  // macro has no place for.
  colour(d.user_func.colour, [&c] { return c.GetHlKeywordCol(kKeywordUser); },
         [&c](short r, short g, short b) { c.SetHlKeywordCol(kKeywordUser, r, g, b); });
  c.HlKeyword(kKeywordUser, d.user_func.enabled != 0);
  M513_COLOUR(d.search_result_colour, GetFindCol, SetFindCol);
  M513_COLOUR(d.comment.colour, GetCommentCol, SetCommentCol);
  c.HlComment(d.comment.enabled != 0);
  M513_COLOUR(d.line.colour, GetNumberCol, SetNumberCol);
  c.DispNum(d.line.enabled != 0);
  M513_COLOUR(d.ret.colour, GetRetCol, SetRetCol);
  c.DispRet(d.ret.enabled != 0);
  M513_COLOUR(d.ruler.colour, GetRulerCol, SetRulerCol);
  c.DispRuler(d.ruler.enabled != 0);
  M513_COLOUR(d.wide_space.colour, GetSpCol, SetSpCol);
  c.DispSp(d.wide_space.enabled != 0);
  M513_COLOUR(d.eof.colour, GetEofCol, SetEofCol);
  c.DispEof(d.eof.enabled != 0);
  M513_COLOUR(d.tab.colour, GetTabCol, SetTabCol);
  c.DispTab(d.tab.enabled != 0);
  M513_COLOUR(d.error_tag_colour, GetErrCol, SetErrCol);
#undef M513_COLOUR
  c.TabNum(static_cast<short>(d.tab_number));
  c.AutoIndent(d.auto_indent != 0);
}

void CIntEditorView::register_commands() {
  namespace id = editor_ids;
  CUxoEd2& c = control_;
  // A host that gives no control_has_focus counts as unfocused, so Cut, Copy and Paste then do
  // nothing.
  auto focused = [this] { return host_.control_has_focus && host_.control_has_focus(); };
  auto selection = [&c](ui::CommandState& s) { s.enabled = c.SelLength() != 0; };
  on_command(id::kNew, [this] {
    if (host_.new_document) host_.new_document();
  });
  on_command(id::kSave, [this] { doc_.Save(); });
  on_command(id::kPrint, [&c] { c.MenuPrint(); });
  on_command(id::kPrintPreview, [this, &c] {
    // The name is handed over before the preview is made, so that its legend can show it.
    c.SetWideUseKeywordKindName(kKeywordUser, host_.user_function_legend);
    c.MenuPreview();
  });
  on_command(id::kPrintSetup, [&c] { c.ShowPrinter(); });
  on_command(id::kUndo, [&c] { c.Undo(); }, [&c](ui::CommandState& s) { s.enabled = c.UndoSts(); });
  on_command(id::kRedo, [&c] { c.Redo(); }, [&c](ui::CommandState& s) { s.enabled = c.RedoSts(); });
  // Cut, Copy and Paste act only while the control has the keyboard
  // focus: with the focus in a bar they are that bar's, not the text's.
  on_command(id::kCut, [&c, focused] { if (focused()) c.Cut(); }, selection);
  on_command(id::kCopy, [&c, focused] { if (focused()) c.Copy(); }, selection);
  on_command(id::kPaste, [&c, focused] { if (focused()) c.Paste(); }, [this](ui::CommandState& s) {
    s.enabled = host_.clipboard_has_text && host_.clipboard_has_text();
  });
  on_command(id::kDelete, [&c] { c.Clear(); }, selection);
  on_command(id::kSelectAll, [&c] { c.SelectAll(); });
  on_command(id::kFind, [&c] { c.ShowFind(); });
  on_command(id::kReplace, [&c] { c.ShowFindRep(); });
  on_command(id::kSettings, [this] {
    if (host_.open_settings) host_.open_settings();
  });
  on_command(id::kFindInFiles, [this] {
    if (host_.find_in_files) host_.find_in_files();
  });
}

}  // namespace srcgui
