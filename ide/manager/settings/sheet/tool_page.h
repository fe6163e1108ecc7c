// What every page of the tool-option sheet offers the settings dialog, and
// what its sub-dialogs offer the page. Pages never touch the model: each
// completed edit goes into the page's record and, through the owner's
// ApplyPageChanges with the page's code, into the dialog's working copies.
//
// A page is made from its template; it gets its window the first time the
// sheet shows it (OnInitDialog runs then, once) and keeps it until the
// sheet goes. The dialog gives it its record once, then calls Refresh with
// the level of the selection whenever the selection changes, and
// CommitPendingEntries before the user may leave it.
#pragma once

#include <string>

#include "common/ui/model/dialog_template.h"

class CManGuiTolOpt;

// Page codes, in the sheet's fixed page order; ApplyPageChanges takes them.
inline constexpr int kManPageGeneral = 0, kManPageMcu = 1, kManPageCompiler = 2, kManPageAssembler = 3,
                     kManPageLinker = 4, kManPageLibrarian = 5, kManPageConverter = 6, kManPageDebug = 7;
inline constexpr int kManPageCount = 8;

// The levels Refresh is given: the selected member files, one project,
// several projects. Pages with member-level options switch to them for 0.
inline constexpr int kManLevelMembers = 0, kManLevelOneProject = 1, kManLevelProjects = 2;

// The settings dialog as a page sees it (the owner of the page's sheet).
class CManToolPageOwner {
 public:
  virtual ~CManToolPageOwner() = default;
  // Carries the page's record into the working copies of every selected
  // item and configuration, marks the dialog changed and enables Apply.
  virtual void ApplyPageChanges(int page_code) = 0;
  // The Apply button (6071): a text change enables it before the edit is
  // applied on focus loss.
  virtual void EnableApply(bool on) = 0;
  // The OK button (1); disabled for good once the sheet failed.
  virtual void EnableOk(bool on) = 0;
  // Nothing is left to apply: pending state cleared, Apply disabled.
  virtual void ClearPendingChanges() = 0;
  // The option text with its tool-option macros expanded for display.
  virtual std::string ExpandOptionText(const std::string& text) { return text; }
  // True while the debugger runs: the pages disable every choosing control.
  virtual bool IsDebugging() const { return false; }
};

// The page protocol. Every tool page derives from it.
class CManGuiToolPage {
 public:
  CManGuiToolPage(const ui::DialogSpec& spec, int page_code) : spec_(&spec), code_(page_code) {}
  virtual ~CManGuiToolPage() = default;
  CManGuiToolPage(const CManGuiToolPage&) = delete;
  CManGuiToolPage& operator=(const CManGuiToolPage&) = delete;

  const ui::DialogSpec& spec() const { return *spec_; }
  int template_id() const { return spec_->id; }
  int page_code() const { return code_; }
  // The tab's caption (empty: the template's).
  std::string title;
  // The help topic F1 opens while this page is active (0: the template id).
  int help_id = 0;
  int HelpId() const { return help_id != 0 ? help_id : template_id(); }
  // A slot the sheet fills until the page's own class exists; its view
  // shows an empty page.
  virtual bool IsPlaceholder() const { return false; }

  // The page's record (the dialog's page working record of this code),
  // given once before the sheet shows; none for a sheet shown alone.
  void SetRecord(void* record) { record_ = record; }
  void* record() const { return record_; }
  template <class R>
  R* record_as() const {
    return static_cast<R*>(record_);
  }

  CManGuiTolOpt* sheet() const { return sheet_; }
  CManToolPageOwner* owner() const;
  bool has_window() const { return created_; }
  // The sheet's failure flag (false without a sheet).
  bool IsSheetFailed() const;
  // Out of memory inside the page: sets the sheet's failure flag, tells
  // the user E4002W, disables OK and leaves nothing to apply.
  void ReportOutOfMemory();

  // Framework steps, as a property page has them.
  virtual bool OnInitDialog() { return true; }
  virtual bool OnSetActive() { return true; }
  virtual bool OnKillActive() { return true; }

  // The protocol the settings dialog and the series sheet call.
  // The control holding an invalid value, or 0 (all: every sub-dialog,
  // else only the one shown).
  virtual int CheckValues(int all) { return (void)all, 0; }
  // Reloads every control from the record for the level.
  virtual void Refresh(int level) { (void)level; }
  // Settles what is still being typed (the page asks the user itself);
  // 0 when the page must not be left.
  virtual int CommitPendingEntries() { return 1; }
  // The user picked another category in the page's drop-down list.
  virtual void OnCategoryChanged() {}
  // Renders the record's option text into the page's Options box.
  virtual void UpdateOptionText() {}

  // The control a step asks the view to focus (its text selected); the
  // view takes it after each step.
  void FocusControl(int id) { focus_ = id; }
  int TakeFocus() {
    const int id = focus_;
    focus_ = 0;
    return id;
  }
  // Asks the view to reload the controls from the page after a step.
  void RequestPush() { push_ = true; }
  bool TakePush() {
    const bool p = push_;
    push_ = false;
    return p;
  }

 private:
  friend class CManGuiTolOpt;
  const ui::DialogSpec* spec_;
  int code_;
  void* record_ = nullptr;
  CManGuiTolOpt* sheet_ = nullptr;
  bool created_ = false;
  bool push_ = false;
  int focus_ = 0;
};

// A sub-dialog of a page: a modeless child shown at (0, 40) of the page,
// one per category; it reaches its record and the failure flag through
// its page.
class CManGuiToolSubDialog {
 public:
  explicit CManGuiToolSubDialog(CManGuiToolPage& page) : page_(page) {}
  virtual ~CManGuiToolSubDialog() = default;
  CManGuiToolSubDialog(const CManGuiToolSubDialog&) = delete;
  CManGuiToolSubDialog& operator=(const CManGuiToolSubDialog&) = delete;

  CManGuiToolPage& page() const { return page_; }
  // The control whose text is not a valid value, or 0.
  virtual int FindInvalidControl() { return 0; }
  bool IsSheetFailed() const { return page_.IsSheetFailed(); }
  // The page's option text, unless the sheet failed.
  virtual void UpdatePageText() {
    if (!IsSheetFailed()) page_.UpdateOptionText();
  }
  // Loads every control of the sub-dialog from the record.
  virtual void Refresh() {}

 private:
  CManGuiToolPage& page_;
};
