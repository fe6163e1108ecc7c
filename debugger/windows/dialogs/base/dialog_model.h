// The model every dialog and page of the debugger stands on, as its view
// (one generic view over the template, dialogs/qt) runs it:
//   - the controls' texts, disabled and shown states (DialogControls) that
//     the view shows and hands back before every step;
//   - the drop-down lists, report lists, list boxes and colour lists the
//     model fills, registered by control id (Bind...);
//   - the steps a person's input makes: a button, a selection moved, text
//     typed, a field entered or left, a row renamed in place or double
//     clicked;
//   - the field a refusing step puts the focus on (its text selected), the
//     default push button, and a step's request to end the dialog.
// A modal dialog adds its template, its set-up and OK; a page of a sheet
// is a DebPropertyPage (debugger/windows/dialogs/base/debug_sheet.h).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/ui/model/dialog_template.h"
#include "debugger/core/dialogs/data_exchange.h"
#include "debugger/windows/dialogs/base/controls.h"
#include "debugger/windows/dialogs/base/resize_rule.h"

class DebDialogModel {
 public:
  virtual ~DebDialogModel() = default;

  // The controls' state; a model over one of the core's dialogs hands out
  // that dialog's.
  virtual DialogControls& Controls() { return controls_; }
  virtual int& Focus() { return focus_; }

  // The user's input.
  virtual void OnCommand(int id) { (void)id; }
  virtual void OnSelChange(int id) { (void)id; }
  virtual void OnEditChange(int id) { (void)id; }
  virtual void OnSetFocus(int id) { (void)id; }
  virtual void OnKillFocus(int id) { (void)id; }
  // A row of a report list renamed in place; null text: the edit was
  // cancelled. False leaves the row as it was.
  virtual bool OnEndLabelEdit(int id, int row, const std::string* text) {
    return (void)id, (void)row, (void)text, false;
  }
  virtual void OnDoubleClick(int id, int row) { (void)id, (void)row; }

  // The controls the view makes of the model's lists.
  void BindCombo(int id, CHistoryComboBox& c) { combos_[id] = &c; }
  void BindColorCombo(int id, CDebColorComboBox& c) { colour_combos_[id] = &c; }
  void BindReport(int id, CReportListCtrl& l) { reports_[id] = &l; }
  void BindListBox(int id, CDebListBox& l) { list_boxes_[id] = &l; }
  void BindColorList(int id, CDebColorListBox& l) { colour_lists_[id] = &l; }
  const std::map<int, CHistoryComboBox*>& combos() const { return combos_; }
  const std::map<int, CDebColorComboBox*>& colour_combos() const { return colour_combos_; }
  const std::map<int, CReportListCtrl*>& reports() const { return reports_; }
  const std::map<int, CDebListBox*>& list_boxes() const { return list_boxes_; }
  const std::map<int, CDebColorListBox*>& colour_lists() const { return colour_lists_; }

  // The default push button (0: the template's), which Enter presses.
  int default_button = 0;
  // A step's end of the dialog with that button (0: it stays).
  int end_with = 0;
  // Set by an OnCancel that keeps the dialog open (a question answered
  // Cancel, a setting refused).
  bool cancel_refused = false;

  // Moves the focus to a field and selects its text.
  void FocusOn(int id) { Focus() = id; }

 private:
  DialogControls controls_;
  int focus_ = 0;
  std::map<int, CHistoryComboBox*> combos_;
  std::map<int, CDebColorComboBox*> colour_combos_;
  std::map<int, CReportListCtrl*> reports_;
  std::map<int, CDebListBox*> list_boxes_;
  std::map<int, CDebColorListBox*> colour_lists_;
};

// A dialog with its own window: its template, its set-up, OK (true closes)
// and Cancel. A modeless one stays open beside the windows; its Cancel
// only hides it.
class DebModalDialog : public DebDialogModel {
 public:
  virtual const ui::DialogSpec& Template() const = 0;
  virtual void OnInitDialog() {}
  virtual bool OnOK() { return true; }
  virtual void OnCancel() {}
  // A dialog a person may resize (never below its template's size) names
  // how its controls follow the size; none for a dialog of a fixed size.
  virtual std::vector<ControlAnchor> Anchors() const { return {}; }
};

// The template of an id among the debugger's dialogs and pages; null for
// one they do not have.
const ui::DialogSpec* DebDialogTemplate(int id);
