// The set-up wizard: eleven pages over the working set-up record, walked by
// Back and Next with the skips the chosen debugger allows, Finish offered
// as soon as the required pages are done.
//
// Required pages put a bit in the pending set until their Next runs.
// Each page reads the record once at its first activation (some read it
// again when an earlier page's Next marks them) and hands its values back
// only through ApplyPagesToSetup, which the command calls after Finish.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "ide/manager/setup/wizard/wizard_data.h"

namespace setup_wizard {

class CWizSheet;

// /dev/ttyUSB* and /dev/ttyACM*, sorted.
std::vector<std::string> usb_serial_ports();

inline constexpr unsigned kPendingDebType = 0x1, kPendingIceType = 0x2, kPendingDevice = 0x4, kPendingMonLoad = 0x8;
inline constexpr unsigned kPendingAll = 0xF;

enum PageIndex : int {
  kStartPage,
  kDebTypPage,
  kIceTypPage,
  kPasswordPage,
  kMonLoadPage,
  kDevModePage,
  kClockPage,
  kSBatchPage,
  kTargetPage,
  kSessionPage,
  kEndPage,
  kPageCount
};

class CWizPage : public ui::PropertyPage {
 public:
  CWizPage(const ui::DialogSpec& spec, CWizSheet& wiz) : ui::PropertyPage(spec), wiz_(wiz) {}
  // The page's values into the record, when its dialog was ever made.
  void ApplyToSetup() {
    if (has_window()) apply();
  }
  void MarkToFill() { filled_ = false; }
  bool filled() const { return filled_; }
  // The fields' check as the page is left (false: the focus is named).
  virtual bool CheckFields() { return true; }
  bool OnKillActive() override { return CheckFields(); }
  bool OnWizardFinish() override;

 protected:
  virtual void apply() {}
  virtual void FillFromSetup() {}
  // Reads the record unless already filled.
  void FillOnce() {
    if (!filled_) {
      filled_ = true;
      FillFromSetup();
    }
  }
  // A landing on page p by Next or Back: the page next to it is passed on
  // the way, then the standard step runs.
  int LandNext(int p);
  int LandBack(int p);
  WizardSetup& setup();
  const WizardLists& lists() const;
  CWizSheet& wiz_;
  bool filled_ = false;
};

class CWizStartPage : public CWizPage {
 public:
  explicit CWizStartPage(CWizSheet& w);
  bool OnInitDialog() override;
  bool OnSetActive() override;
};

class CWizDebTypPage : public CWizPage {
 public:
  explicit CWizDebTypPage(CWizSheet& w);
  struct Item {
    std::string text;
    int kind;
  };
  std::vector<Item> items;
  int selected = -1;
  int K = 0;
  void Select(int index);
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

 protected:
  void FillFromSetup() override;
  void apply() override;
};

class CWizIceTypPage : public CWizPage {
 public:
  explicit CWizIceTypPage(CWizSheet& w);
  struct Item {
    std::string text;
    int cores;  // 0: the type offers no core choice
  };
  std::vector<Item> items;
  int selected = -1;
  std::string T;
  // The core choice shown for the selected type.
  bool cores_shown = false;
  int core_count = 0;
  int core_selected = 0;
  std::string core_label;
  int prompt_id = 0, group_id = 0;  // 0: the template's texts
  bool has_cores() const;
  void Select(int index);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

 protected:
  void FillFromSetup() override;
  void apply() override;

 private:
  void fill_cores(int count);
};

class CWizPasswordPage : public CWizPage {
 public:
  explicit CWizPasswordPage(CWizSheet& w);
  std::string text;
  uint32_t value = 0;
  bool CheckFields() override;
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

 protected:
  void FillFromSetup() override;
  void apply() override;
};

class CWizMonLoadPage : public CWizPage {
 public:
  explicit CWizMonLoadPage(CWizSheet& w);
  bool checked = true;
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

 protected:
  void FillFromSetup() override;
  void apply() override;
};

class CWizDevModePage : public CWizPage {
 public:
  explicit CWizDevModePage(CWizSheet& w);
  struct Item {
    std::string text;
    int kind;
  };
  std::vector<Item> devices;
  int device_kind = kDeviceRs;
  std::string device, port, baud, host, usb;
  std::vector<std::string> ports, bauds;
  // Layout by the device kind.
  bool details_shown = true, port_shown = true, host_shown = false, baud_shown = true;
  int port_label_id = 0;
  bool next_enabled = false;
  // The device combo's choice confirmed.
  void ChooseDevice(int index);
  // The port, baud or host text changed.
  void FieldsChanged();
  bool OnInitDialog() override;
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;
  // The serial devices offered after COM1 to COM4 (by default the USB
  // serial adapters present).
  static std::function<std::vector<std::string>()> extra_ports;

 protected:
  void FillFromSetup() override;
  void apply() override;

 private:
  void fill_devices();
  void fill_bauds();
  void layout();
  void next_rule();
  bool matches(const DebuggerEntry& d) const;
};

class CWizClockPage : public CWizPage {
 public:
  static constexpr uint32_t kMinFreq = 1, kMaxFreq = 64;  // MHz
  explicit CWizClockPage(CWizSheet& w);
  std::string freq_text;
  uint32_t freq = 1;
  int choice = 1;  // 0 enable, 1 disable
  bool speed_shown = true;
  bool CheckFields() override;
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

 protected:
  void FillFromSetup() override;
  void apply() override;
};

// A file-open dialog filling an edit: the full path, or empty on Cancel.
// Without one the manager's open-file dialog asks, its folder remembered
// in the batch files' slot.
inline constexpr int kBatchFolderSlot = 6;
struct BatchBrowse {
  std::function<std::string(const std::string& initial, int filter_id, int title_id, int slot)> pick;
};

class CWizSBatchPage : public CWizPage {
 public:
  explicit CWizSBatchPage(CWizSheet& w);
  std::string path;
  void Browse();
  bool CheckFields() override;
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

 protected:
  void FillFromSetup() override;
  void apply() override;
};

class CWizTargetPage : public CWizPage {
 public:
  explicit CWizTargetPage(CWizSheet& w);
  bool auto_load = false;
  std::string before, after;
  void Browse(int edit_id);
  bool CheckFields() override;
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

 protected:
  void FillFromSetup() override;
  void apply() override;
};

class CWizSessionPage : public CWizPage {
 public:
  explicit CWizSessionPage(CWizSheet& w);
  int choice = 0;  // 0 all items, 1 chosen items
  std::array<int, kSessionItems> flags;
  bool choose_enabled() const { return choice == 1; }
  // The session dialog: true and the flags on OK.
  static std::function<bool(std::array<int, kSessionItems>&)> run_dialog;
  void Choose();
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

 protected:
  void FillFromSetup() override;
  void apply() override;
};

class CWizEndPage : public CWizPage {
 public:
  explicit CWizEndPage(CWizSheet& w);
  bool OnSetActive() override;
  int OnWizardBack() override;
};

class CWizSheet : public ui::PropertySheet {
 public:
  // The record is the command's working record; the lists outlive the run.
  CWizSheet(WizardSetup& setup, const WizardLists& lists, int first_page = 0);
  CWizSheet(std::string caption, WizardSetup& setup, const WizardLists& lists, int first_page = 0);

  WizardSetup& setup() { return setup_; }
  const WizardLists& lists() const { return lists_; }
  unsigned pending() const { return pending_; }
  void SetPending(unsigned mask) { pending_ = mask; }
  void ClearPending(unsigned bit) { pending_ &= ~bit; }
  void UpdateFinishButton();
  void ApplyPagesToSetup();
  bool OnInitDialog() override;
  // Finish's work before the sheet closes, on the page it was pressed on.
  void FinishFrom(int page);
  BatchBrowse browse;

  // K and T as the pages hold them.
  int K() const;
  const std::string& T() const { return ice_.T; }
  // E: the first debugger entry of kind K named T.
  const DebuggerEntry* E() const;
  // N(k): the target entries of kind k.
  int N(int kind) const;
  // The first debugger entry of any kind named T (empty names never match).
  const DebuggerEntry* NamedT() const;
  const DebuggerEntry* FirstOfKind(int kind) const;
  bool AnyOfKindLacks(int kind, unsigned flag) const;

  CWizStartPage start_;
  CWizDebTypPage debtyp_;
  CWizIceTypPage ice_;
  CWizPasswordPage password_;
  CWizMonLoadPage monload_;
  CWizDevModePage devmode_;
  CWizClockPage clock_;
  CWizSBatchPage sbatch_;
  CWizTargetPage target_;
  CWizSessionPage session_;
  CWizEndPage end_;

 private:
  void add_pages(int first_page);
  WizardSetup& setup_;
  const WizardLists& lists_;
  unsigned pending_ = 0;
  // The module the set-up file held when the wizard opened.
  std::string file_target_;
};

}  // namespace setup_wizard
