// The replace dialog (4309): finds and replaces in the active editor
// document through its control. A find after a replace, a replace after a
// find, another document or any change of the texts and options starts a
// new search; otherwise each press continues the last one.
#pragma once

#include <string>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/find_options.h"

namespace uxo {
class DUxoEd2;
}

namespace cmn {

class CUxoEdDoc;

inline constexpr int kReplaceDialog = 4309;
inline constexpr int kReplaceFind = 4430, kReplaceWith = 4441, kReplaceWord = 4431, kReplaceCase = 4432,
                     kReplaceRegular = 4433, kReplaceFuzzy = 4434, kReplaceUp = 4442, kReplaceDown = 4443,
                     kReplaceFromCaret = 4435, kReplaceFromTop = 4436, kReplaceFromEnd = 4437,
                     kReplaceFindNext = 4440, kReplaceOne = 4439, kReplaceAll = 4438;

class CReplaceDlg {
 public:
  // What the dialog's controls hold.
  std::string find, replace;
  ui::FindOptions options;

  // The find text from the active document's selection.
  void OnInitDialog();
  // Any change of a text, a check box or a radio button.
  void OnChange() { restart_ = true; }
  // The three action buttons.
  bool actions_enabled() const { return !find.empty(); }

  // -1 at the end of the search (after its message), else the control's
  // answer; 0 without an active document.
  int FindNext();
  int Replace();
  void ReplaceAll();

  bool restart() const { return restart_; }

 private:
  // The active document's control, with the switch to a new search when
  // the document or the kind of action changed; null without one.
  uxo::DUxoEd2* begin(bool find_action);

  bool restart_ = true;
  const void* last_doc_ = nullptr;
  bool last_was_find_ = true;
};

}  // namespace cmn
