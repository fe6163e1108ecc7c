// The IDE's one modeless find dialog as a model: it searches the active
// editor's control, or hands the search to the debugger module when a
// debugger window is active. A second find-next continues the search;
// any change of text, option or document starts a new one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/find_options.h"
#include "ide/editor/control/member_interface.h"

namespace cmn {

inline constexpr int kFindTemplate = 4308;

struct FindServices {
  // The active editor's document (its identity) and control; none when no
  // editor is active.
  std::function<void*()> active_document;
  std::function<uxo::DUxoEd2*()> active_control;
  // An MDI child is active and the debugger's wrapper exists.
  std::function<bool()> debugger_window;
  std::function<std::string()> debugger_selection;
  // The debugger module's export of that name called with the value;
  // false when it does not export it.
  std::function<bool(const char* name, int value)> debugger_option;
  // FindStringCmd; none when the module lacks it.
  std::function<std::optional<int>(const std::string&)> debugger_find;
  std::function<std::vector<std::string>()> history;
  std::function<void(const std::string&)> add_history;
  std::function<void(const std::string&)> add_find_box_history;
};
FindServices module_find_dialog_services();

// A debugger window is active: some child window is, no editor is, and
// the debugger's binder exists. Its selection (at most 2048 characters)
// and the debugger module's export by name.
bool debugger_window_active();
std::string debugger_selection_text();
void* debugger_export(const char* name);

class FindDialog {
 public:
  explicit FindDialog(FindServices services);

  // The controls as the view shows them.
  std::string text;
  std::vector<std::string> history;
  ui::FindOptions options;
  bool visible = false;

  bool find_next_enabled() const { return find_next_; }
  bool find_all_enabled() const { return find_all_; }
  // Position, whole word, regular expression and fuzzy: only for an editor.
  bool editor_options_enabled() const { return editor_target_; }
  bool editor_target() const { return editor_target_; }
  bool new_search() const { return new_search_; }

  // The view's Find command and UviCmnUxoEdFind (after ResetFind).
  void Show();
  void Prepare();
  void SetTarget(bool editor);
  void RefillHistory();
  // The text edited, the box focused or an entry chosen.
  void TextChanged();
  // A click on one of the option controls.
  void OptionClicked() { new_search_ = true; }
  // The options the module's find commands use.
  struct Options {
    int direction, start_pos, word, match_case, regex, fuzzy;
  };
  Options CurrentOptions() const;
  // Find next; the result of the control (-1: nothing more), 0 otherwise.
  int FindNext();
  void FindAll();
  void Cancel() { visible = false; }

 private:
  void record_history();
  FindServices s_;
  bool new_search_ = true;
  void* last_doc_ = nullptr;
  bool editor_target_ = false;
  bool find_next_ = false, find_all_ = false;
};

}  // namespace cmn
