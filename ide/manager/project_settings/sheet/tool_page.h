// What every page of the tool-option sheet offers the settings dialog, and
// what its sub-dialogs offer the page. Pages never touch the model: each
// completed edit goes into the page's record and, through the owner's
// ApplyPageChanges with the page's code, into the dialog's working copies.
//
// A page is a property page made from its template; it gets its window the
// first time the sheet shows it (OnInitDialog runs then, once) and keeps it
// until the sheet goes. The dialog gives it its record once, then calls
// Refresh with the level of the selection whenever the selection changes,
// and CommitPendingEntries before the user may leave it.
#pragma once

#include <string>

#include "common/ui/model/property_sheet.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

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

// The page protocol. Every tool page derives from it, a property page of
// the sheet.
class CManGuiToolPage : public ui::PropertyPage {
 public:
  CManGuiToolPage(const ui::DialogSpec& spec, int page_code) : PropertyPage(spec), code_(page_code) {}

  int page_code() const { return code_; }
  // The help topic F1 opens while this page is active (0: the template id).
  int help_id = 0;
  int HelpId() const { return help_id != 0 ? help_id : template_id(); }
  // A slot the sheet fills until the page's own class exists; its view
  // shows an empty page.
  virtual bool IsPlaceholder() const { return false; }

  // The page takes its record among the dialog's page working records,
  // given once before the sheet shows; a page without one (a sheet shown
  // alone, a placeholder) takes nothing.
  virtual void BindRecords(ManPrjSetRecords& records) { (void)records; }

  // The tool sheet the page is on (none before it is added to one).
  CManGuiTolOpt* sheet() const;
  CManToolPageOwner* owner() const;
  // The sheet's failure flag (false without a sheet).
  bool IsSheetFailed() const;
  // Out of memory inside the page: sets the sheet's failure flag, tells
  // the user E4002W, disables OK and leaves nothing to apply.
  void ReportOutOfMemory();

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

 private:
  int code_;
};

// A page's record, by its class: what the page edits.
template <class Record>
class ManPageRecord {
 public:
  void SetRecord(Record* record) { record_ = record; }
  Record* record() const { return record_; }

 private:
  Record* record_ = nullptr;
};

// A page that edits a record of that class (Base: the page class it
// extends); it takes its own among the dialog's records.
template <class Record, class Base = CManGuiToolPage>
class CManGuiToolPageOf : public Base, public ManPageRecord<Record> {
 public:
  using Base::Base;
  void BindRecords(ManPrjSetRecords& records) override { this->SetRecord(&records.template Of<Record>()); }
};

// The record of that class a page edits (none when the page edits
// another, or has none yet).
template <class Record>
Record* ManToolPageRecord(const CManGuiToolPage& page) {
  const auto* holder = dynamic_cast<const ManPageRecord<Record>*>(&page);
  return holder != nullptr ? holder->record() : nullptr;
}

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
