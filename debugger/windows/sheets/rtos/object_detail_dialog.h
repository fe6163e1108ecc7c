// The detail dialogs of the real-time kernel's objects: one object's state
// as the kernel's records hold it (a task, a semaphore, an event flag, a
// mailbox, a memory pool, a cyclic or alarm handler, the ready queue of
// one priority, the timer and alarm queues), fields and lists of ids, a
// snapshot that is not refreshed while it shows.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "debugger/windows/dialogs/base/dialog_model.h"

class CRtosObjectDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRtosObjectDlg";
  struct Field {
    int id;
    const char* label;
    std::string value;
  };
  struct List {
    int id;
    const char* label;
  };

  // Reads object `number` of the kind (the object window's kind index)
  // and formats it; false when the read failed (its messages pending).
  bool Read(int kind, int number);
  const ui::DialogSpec& Template() const override { return spec_; }
  void OnInitDialog() override;
  void OnCommand(int id) override;

  int kind = 0, number = 0;
  int template_id = 0;
  std::vector<Field> fields;
  std::vector<List> lists;
  std::deque<CDebListBox> boxes;
  // The shown value of a field, by its control id ("" when none).
  std::string FieldText(int id) const;
  const CDebListBox* Box(int id) const;

 private:
  void field(int id, const char* label, std::string value) { fields.push_back({id, label, std::move(value)}); }
  CDebListBox& list(int id, const char* label);
  void build_template();
  std::vector<ui::ControlSpec> controls_;
  ui::DialogSpec spec_{};
  std::string caption_;
};

// The object window's detail: reads and shows the dialog modally; a
// failing read prints why and shows nothing. 1 when it showed.
int DebShowObjectDetail(int kind, int number);
