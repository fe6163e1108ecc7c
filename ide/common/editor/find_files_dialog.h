// The IDE's modeless find-in-files dialog as a model: the text, the file
// types and the folder with their histories, the two checks, its idle and
// searching states, and a hidden editor control made without a window
// that runs the search on its worker. The progress and every hit go to
// the output window, whose double click opens the file at the line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ide/common/shell/texts.h"
#include "ide/editor/control/member_interface.h"

namespace cmn {

inline constexpr int kFindFilesTemplate = 4310;
inline constexpr int kFindFilesControlId = 4519;

// A text of the module's (texts.h) in its language.
std::string FindText(int id);
// The text with its "%s" / "%1!s!", "%2!lu!" inserts filled in order.
std::string FindTextWith(int id, const std::vector<std::string>& args);

// What the dialog asks of the rest of the module; the module's own
// services by default (module_find_services).
struct FindFilesServices {
  std::function<void(const std::string&)> display;  // into the output window
  std::function<bool()> output_has_focus;
  std::function<std::string()> output_selection;
  std::function<std::optional<std::string>()> editor_selection;    // none without an active editor
  std::function<std::optional<std::string>()> debugger_selection;  // none without a debugger window
  std::function<std::string()> find_box_text;
  std::function<std::string()> project_dir;  // empty without a project
  // 0 the texts, 1 the folders, 2 the file types.
  std::function<std::vector<std::string>(int which)> history;
  std::function<void(int which, const std::string&)> add_history;
  std::function<void(const std::string&)> add_find_box_history;
};
FindFilesServices module_find_services();

// The module's histories read by index until the service says -1, with an
// entry longer than the buffer fetched again at its length.
std::vector<std::string> ReadHistory(int (*get)(int, char*, int));

class FindFilesDialog : public uxo::DUxoEd2Events {
 public:
  explicit FindFilesDialog(FindFilesServices services);

  // The hidden control, once made: its language and the module's size
  // limit (0: the control's own).
  void SetControl(uxo::DUxoEd2* control, bool japanese, int32_t max_size);
  uxo::DUxoEd2* control() const { return control_; }

  // The boxes and checks as the view shows them.
  std::string text, types, folder;
  std::vector<std::string> text_history, folder_history, type_history;
  bool whole_word = false, match_case = false;
  bool visible = false;

  bool searching() const { return searching_; }
  bool start_enabled() const { return start_enabled_; }
  bool abort_enabled() const { return searching_; }
  bool cancel_enabled() const { return !searching_; }
  // The title bar's close.
  bool close_enabled() const { return !searching_; }

  // Shown by the editor view's command: histories, then prepare.
  void Show();
  void Prepare();
  void RefillHistories();
  // After an edit or a list choice in one of the three boxes.
  void Changed();
  // The folder chooser's answer (none: cancelled).
  void FolderChosen(const std::optional<std::string>& folder_chosen);
  // Start: true when the control started the search.
  bool Start();
  void Abort();
  // Cancel: aborts a running search and hides the dialog.
  void Cancel();

  // The hidden control's events.
  void HitText(const std::string& path, int32_t line, const std::string& text) override;
  void FindResultCreated(const std::string& path, int32_t total) override;

  // The line the output window gets for a hit.
  static std::string HitLine(const std::string& path, int32_t line, const std::string& text);
  // Such a line read back: the first "(digits) : " whose path before it is
  // an existing file (a path or a text may hold the form too). False for
  // any other line.
  static bool ParseHitLine(const std::string& line, std::string& path, int32_t& number);

 private:
  void enter_idle();
  FindFilesServices s_;
  uxo::DUxoEd2* control_ = nullptr;
  std::string searched_;
  bool searching_ = false;
  bool start_enabled_ = false;
};

}  // namespace cmn
