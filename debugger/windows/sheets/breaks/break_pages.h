// The pages of the break-point sheet. Every page is a CRunBrkPage, whose
// OnJump the sheet's Jump button calls (non-zero keeps the sheet open).
// The plain code and data pages show the engine's code or data breaks,
// edit one break at a time in their fields and set it with Set; a detail
// dialog gives its action and command list. Their fields' edits stay
// pending (the sheet and a page change ask string 8360) until set.
#pragma once

#include <string>

#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "debugger/windows/sheets/breaks/break_list.h"

class CRunBrkSheet;
class CRunBrkDetailDlg;

inline constexpr int kTemplateCodeBreakPage = 2203, kTemplateDataBreakPage = 2204;
inline constexpr int kCodeBreakDetail = 2205, kCodeBreakDetailPlain = 2206, kDataBreakDetail = 2207,
                     kDataBreakDetailPlain = 2208;
inline constexpr int kJumpButton = 5052;
inline constexpr uint32_t kAskApplyBreak = 8360;

class CRunBrkPage : public DebPropertyPage {
 public:
  using DebPropertyPage::DebPropertyPage;
  // Shows the selected break's place: 0 when it did (the sheet closes).
  virtual int OnJump() { return -1; }
  // Sets the pending edit: true when the engine took it.
  virtual bool ApplyPending() { return true; }
  // Leaving the page or the sheet with an edit not yet set: 8360, Yes
  // sets it. False keeps the page (or the sheet) open.
  bool AskApplyPending();
  CRunBrkSheet* brk_sheet() const;
  bool modified = false;
};

bool BrkTargetRunning();
// A break's place in the source windows, and in the memory window.
void BrkShowInSource(const deb_addr& at);
void BrkShowInMemory(const deb_addr& at);

// The control ids and engine services of one of the list pages.
struct BrkPageSpec {
  int template_id, title_id;
  int address, address_label, pass, pass_label, set, detail, list, enable, disable, remove, remove_all;
  int detail_template, plain_detail_template;
  BrkCountFn count;
  BrkGetFn get;
  int (*set_break)(const BreakRecord*);
  BrkOperationFn cancel, enable_break, disable_break;
  int (*find_at)(const deb_addr*, BreakRecord*);
  int (*cancel_all)(const DebCmdRequest*);
};

// The code and data pages' shared body.
class CRunBrkListPage : public CRunBrkPage {
 public:
  explicit CRunBrkListPage(const BrkPageSpec& spec);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnKillActive() override;
  bool OnApply() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  bool ApplyPending() override;
  void Reload();
  void UpdateButtons();

  BrkList list;
  DebValue address;
  DebValue pass_count;
  BrkRow templ;  // the last selected break; Set starts from it
  int action = 1;
  std::string command;  // the commands joined by ';'
  int capabilities = 0;

 protected:
  virtual void ExchangeExtra(CDataExchange& dx) { (void)dx; }
  virtual void FillRecord(BreakRecord& r) { (void)r; }
  virtual void TakeRecord(const BreakRecord& r) { (void)r; }
  virtual void OnInitColumns();
  // The page's own values in and out of the detail dialog.
  virtual void DetailIn(CRunBrkDetailDlg& d) { (void)d; }
  virtual void DetailOut(const CRunBrkDetailDlg& d) { (void)d; }
  bool RunDetail(int template_id);
  bool Exchange(bool save);
  // Set's step: the engine's answer (-1 when the fields were refused).
  int SetBreak();
  void MarkModified();
  const BrkPageSpec& spec_;
};

class CRunBrkCodePage : public CRunBrkListPage {
 public:
  CRunBrkCodePage();
  int OnJump() override;
};

class CRunBrkDataPage : public CRunBrkListPage {
 public:
  static constexpr int kRead = 3185, kWrite = 3186;
  CRunBrkDataPage();
  void OnCommand(int id) override;
  int OnJump() override;
  int read = 1, write = 1;

 protected:
  void ExchangeExtra(CDataExchange& dx) override;
  void FillRecord(BreakRecord& r) override;
  void TakeRecord(const BreakRecord& r) override;
  void OnInitColumns() override;
  void DetailIn(CRunBrkDetailDlg& d) override;
  void DetailOut(const CRunBrkDetailDlg& d) override;
};

// The break-detail dialog of both pages: the address, the pass count, the
// action and the command list (lines in the edit, joined by ';' for the
// engine), and on the data page the read and write attributes.
class CRunBrkDetailDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRunBrkDetailDlg";
  static constexpr int kCodeAddress = 3222, kCodePass = 3224, kCodeBreak = 3226, kCodeNoBreak = 3227,
                       kCodeCommands = 3229;
  static constexpr int kDataAddress = 3231, kDataPass = 3233, kDataRead = 3235, kDataWrite = 3236,
                       kDataBreak = 3238, kDataNoBreak = 3239, kDataCommands = 3241;
  explicit CRunBrkDetailDlg(int template_id);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  void OnCommand(int id) override;
  bool data() const { return template_id_ == kDataBreakDetail || template_id_ == kDataBreakDetailPlain; }

  DebValue address, pass_count;
  int read = 1, write = 1;
  int action = 1;
  std::string command;  // joined by ';'

 private:
  int id(int code, int data_id) const { return data() ? data_id : code; }
  bool exchange(bool save);
  int template_id_;
};

// The command list's two forms: ';' between commands, one a line.
std::string BrkCommandLines(const std::string& joined);
std::string BrkCommandJoined(const std::string& lines);
