// A program's file chooser as its model runs it: an open or save dialog,
// or a folder choice, with its filter, start folder and default extension,
// the controls of an extra template below the file list, and the model's
// check of the chosen name. The view (ui::qt::FileChooser) is one modal
// dialog through the runner, answered by its template id (the extra
// template's, else kFileChooserTemplate): a script sets the name field
// (kFileNameControl) and the extras and presses OK, or answers it as a
// file dialog ("answer file PATH").
//
// The name the user gives is made whole before the model sees it: a
// relative name is taken in the shown folder, and a name without an
// extension gets the default one. An open chooser refuses a file that does
// not exist; a save chooser with the overwrite prompt asks before it takes
// an existing one. A model's refusal keeps the chooser open.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ui/model/dialog_template.h"

namespace ui {

// The standard file dialog's template and its file name field.
inline constexpr int kFileChooserTemplate = 1536, kFileNameControl = 1152;

class FileChooserModel {
 public:
  // kOpenMany: one or more existing files, typed as "a" "b" or one name.
  enum class Mode { kOpen, kSave, kFolder, kOpenMany };
  virtual ~FileChooserModel() = default;

  Mode mode = Mode::kOpen;
  std::string title;
  // Descriptions and patterns, each ended by "|" ("C (*.c;*.h)|*.c;*.h|").
  std::string filter;
  std::string default_extension;  // without the dot; empty for none
  std::string directory;          // the folder it opens in
  std::string file_name;          // the name field's first text
  bool overwrite_prompt = false;
  // The confirming button's text (empty: the chooser's own Open or Save).
  std::string accept_label;
  // The controls below the list, null for none.
  const DialogSpec* extra = nullptr;
  // F1: the help context (0: none) in the program's help file.
  unsigned help_context = 0;
  std::string help_file;
  // The questions' texts, "%1" the path.
  std::string overwrite_text = "%1 already exists.\nDo you want to replace it?";
  std::string not_found_text = "%1\nFile not found.\nCheck the file name.";

  // What was chosen, made whole, kept in one list whatever the mode: the
  // files of kOpenMany in their order, the one path of the other modes,
  // nothing after Cancel. path() is its first, so a reader of either form
  // sees the choice of every mode.
  const std::vector<std::string>& chosen() const { return chosen_; }
  std::string path() const { return chosen_.empty() ? std::string() : chosen_.front(); }
  // The chooser's answer (the view's, or a runner's that stands in for it).
  void set_chosen(std::vector<std::string> paths) { chosen_ = std::move(paths); }
  void set_chosen_path(std::string path) {
    chosen_.clear();
    if (!path.empty()) chosen_.push_back(std::move(path));
  }
  void clear_chosen() { chosen_.clear(); }
  // The filter shown first (by position), and the one in force at OK.
  int filter_index = 0;

  int template_id() const { return extra ? extra->id : kFileChooserTemplate; }
  // Once, before the chooser shows: the extras preset.
  virtual void OnInitDialog() {}
  // The name chosen: false keeps the chooser open (the model has shown why,
  // and names the control that gets the focus).
  virtual bool OnFileNameOK(const std::string& chosen) { return (void)chosen, true; }
  // kOpenMany: the files chosen (each existing) and the names as typed.
  virtual bool OnFileNamesOK(const std::vector<std::string>& chosen, const std::string& typed) {
    return (void)typed, chosen.empty() || OnFileNameOK(chosen.front());
  }
  int focus = 0;

 private:
  std::vector<std::string> chosen_;
};

struct FilterEntry {
  std::string name;
  std::vector<std::string> patterns;
};
// "Name|*.a;*.b|Other|*.*|" as entries (an unpaired last part is dropped).
std::vector<FilterEntry> parse_filter(std::string_view filter);
// The pattern matching its extension in either case: "*.abs" gives
// "*.abs" and "*.ABS"; a pattern of another form stays alone.
std::vector<std::string> either_case(const std::string& pattern);
// The name with ".ext" added when its last part has no extension.
std::string with_default_extension(const std::string& name, const std::string& extension);
// The typed name taken in the folder (unless absolute), with the default
// extension; empty for an empty name.
std::string chosen_path(const std::string& typed, const std::string& directory, const std::string& extension);
// The names of a name field: each in double quotes, or the text alone.
std::vector<std::string> split_file_names(std::string_view typed);
// The text with "%1" replaced by the argument.
std::string with_argument(const std::string& text, const std::string& argument);

}  // namespace ui
