// The built-in editor's document and view. The document is a file shown
// in one editor window: its title is the full path, with " *" while the
// text has unsaved edits. The view hosts the editor control: it loads and
// saves the file through it, mirrors the control's edits into the
// document, pushes the display settings into it, carries out the line
// jumps the program asks for, and answers the editor's commands.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/srcgui/editor/display_settings.h"
#include "common/srcgui/editor/editor_control.h"
#include "common/ui/model/command.h"

namespace srcgui {

// Commands of the editor view.
namespace editor_ids {
inline constexpr int kNew = 57600, kPrint = 57607, kPrintPreview = 57609, kPrintSetup = 57606;
inline constexpr int kUndo = 57643, kRedo = 57644, kCut = 57635, kCopy = 57634, kPaste = 57637;
inline constexpr int kDelete = 57632, kSelectAll = 57642, kFind = 33450, kReplace = 33500;
inline constexpr int kSettings = 33575, kFindInFiles = 33607, kSave = 57603;
inline constexpr int kControlId = 1052;
inline constexpr int kPopupMenu = 174;
}  // namespace editor_ids

// The keyword files of the three kinds, as the control looks for them in
// a folder and as the programs' customize sheets write them. The names
// are compared exactly: a file system that tells case apart has one name
// for each.
inline constexpr const char* kKeywordFileC = "CKWFile.txt";
inline constexpr const char* kKeywordFileAsm = "AsmKWFile.txt";
inline constexpr const char* kKeywordFileExt = "ExtKWFile.txt";
const char* keyword_file_of_kind(short kind);

// A file's modification time in nanoseconds; -1 when it cannot be read.
int64_t file_modification_time(const std::string& path);

class CIntEditorView;

class CIntEditorDoc {
 public:
  CIntEditorDoc() = default;
  void attach(CIntEditorView* view) { view_ = view; }
  CIntEditorView* first_view() const { return view_; }

  const std::string& title() const { return title_; }
  void SetTitle(std::string t);
  const std::string& path() const { return path_; }
  bool modified() const { return modified_; }
  void SetModifiedFlag(bool on) { modified_ = on; }
  bool read_only() const { return read_only_; }
  // The file's modification time when the document last read or wrote
  // it, so that a program can tell when another one changed the file.
  int64_t loaded_mtime() const { return loaded_mtime_; }

  // Opens the file: false (the file error shown) when it cannot be read.
  bool OnOpenDocument(const std::string& path);
  // Saves through the control; a failed save keeps the text, the mark and
  // the old file, and tells the user with the file error.
  bool OnSaveDocument(const std::string& path);
  // Asks whether to save a modified document: false when the user
  // cancels or the save failed.
  bool SaveModified();

  // After a save (the program refreshes its project tree).
  std::function<void()> on_saved;
  // The program's Save As: a name chosen and the text saved there; false
  // when cancelled or failed. A document that has no file yet is saved
  // through it (by Save and by the question before closing); unset, such
  // a document cannot be saved.
  std::function<bool()> save_as;
  // Save: to the document's file, or through save_as while it has none.
  bool Save();
  // The title changed (the window shows it).
  std::function<void(const std::string&)> on_title;

 private:
  CIntEditorView* view_ = nullptr;
  std::string title_;
  std::string path_;
  bool modified_ = false;
  bool read_only_ = false;
  int64_t loaded_mtime_ = -1;
};

// What the view asks of its window and of the program.
struct EditorViewHost {
  std::function<bool()> control_has_focus;
  std::function<bool()> clipboard_has_text;
  std::function<void()> redraw_now;
  std::function<void()> activate_frame;
  std::function<void()> new_document;
  std::function<void()> open_settings;
  std::function<void()> find_in_files;
  // The name the print legend shows for user functions.
  std::string user_function_legend = "User function";
  // The tag marks are the user's own (set and removed by his commands):
  // edits and jumps to a line leave them; otherwise a tag shows the line
  // a jump came to, and an edit or the next jump takes it away.
  bool tags_are_bookmarks = false;
};

class CIntEditorView : public ui::CommandTarget {
 public:
  CIntEditorView(CIntEditorDoc& doc, CUxoEd2& control, EditorViewHost host);

  CIntEditorDoc& document() { return doc_; }
  CUxoEd2& control() { return control_; }

  // What creation sets on the control: the language, no menu of its own,
  // the keyword files of each kind from the folder keyword_folder gives
  // for it, and the help file.
  void OnCreate(bool english, const std::function<std::string(short kind)>& keyword_folder,
                const std::string& help_file);

  void Activate();
  void ShowLine(long line, bool error_jump);
  void TagLine(long line);
  // Pushes the record into the control; a colour of -1 takes the
  // control's, which the record then keeps.
  void ApplySettings(EditorDisplaySettings& settings);

  long caret_line() const { return line_; }
  long caret_column() const { return column_; }

 private:
  void register_commands();
  void on_change();
  // The title's " *" and the document's flag as the text stands.
  void mark_modified(bool on);

  CIntEditorDoc& doc_;
  CUxoEd2& control_;
  EditorViewHost host_;
  long line_ = 1, column_ = 1;
};

}  // namespace srcgui
