// Property sheets as models: a sheet of pages, each made from its own
// template, run in the order the original class library gives its steps.
//
//   - A page gets its window the first time it is shown: OnInitDialog
//     runs then, once; a page never shown has no window.
//   - Moving to another page (a tab, SetActivePage once open) first asks
//     the active page's OnKillActive: false keeps it. The new page then
//     gets OnSetActive.
//   - OK asks the active page's OnKillActive (false: the sheet stays),
//     then calls OnApply of every page that has a window, in page order.
//     A page answering false keeps the sheet open with that page made the
//     active one; the pages after it are not applied. The base OnApply
//     calls OnOK and answers true.
//   - Cancel (the Close button of a sheet that acts at once) asks the
//     sheet's OnClose (false keeps it open), then calls OnCancel of every
//     page with a window.
//   - A sheet whose pages follow a choice beside it inserts and removes
//     pages while open; a page is in the row once. The active page stays
//     active unless it is the one removed: then the page before it is
//     shown, without asking the removed one.
//
// The sheet's own buttons (OK, Cancel, Apply, Help) are records the
// program lays out before the sheet opens; a page may make one of its own
// buttons the sheet's default push button. A view shows the sheet, makes a
// page's controls when the model asks, and moves the focus to the control
// a refusing step names.
//
// Subclass PropertyPage for each page and PropertySheet for the sheet,
// AddPage each page (the pages outlive the sheet's run), then let a view
// run it: ui::qt::PropertySheetView shows it through the runner, so a test
// answers it by the sheet's id.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ui/model/canvas.h"
#include "common/ui/model/dialog_template.h"

namespace ui {

class PropertySheet;

class PropertyPage {
 public:
  explicit PropertyPage(const DialogSpec& spec) : spec_(&spec) {}
  virtual ~PropertyPage() = default;
  PropertyPage(const PropertyPage&) = delete;
  PropertyPage& operator=(const PropertyPage&) = delete;

  const DialogSpec& spec() const { return *spec_; }
  int template_id() const { return spec_->id; }
  // The tab's caption (empty: the template's).
  std::string title;
  bool has_window() const { return created_; }
  PropertySheet* sheet() const { return sheet_; }
  bool modified() const { return modified_; }
  void SetModified(bool on = true) { modified_ = on; }

  virtual bool OnInitDialog() { return true; }
  virtual bool OnSetActive() { return true; }
  virtual bool OnKillActive() { return true; }
  virtual bool OnApply() {
    OnOK();
    return true;
  }
  virtual void OnOK() {}
  virtual void OnCancel() {}
  // Wizard mode: Back and Next answer 0 for the standard step, -1 to stay,
  // or the index of the page to land on; Finish answers false to stay.
  virtual int OnWizardBack() { return 0; }
  virtual int OnWizardNext() { return 0; }
  virtual bool OnWizardFinish() { return true; }

  // The control a step asks the view to focus (its text selected); the
  // view takes it after each step.
  void FocusControl(int id) { focus_ = id; }
  int TakeFocus() {
    const int id = focus_;
    focus_ = 0;
    return id;
  }
  // Asks the view to show the page's values again after the step (a view
  // that shows only the pages that changed; activation asks it too).
  void RequestPush() { push_ = true; }
  bool TakePush() {
    const bool p = push_;
    push_ = false;
    return p;
  }

 private:
  friend class PropertySheet;
  const DialogSpec* spec_;
  PropertySheet* sheet_ = nullptr;
  bool created_ = false;
  bool modified_ = false;
  bool push_ = false;
  int focus_ = 0;
};

// The sheet's buttons as the original numbers them.
inline constexpr int kSheetOkId = 1, kSheetCancelId = 2, kSheetHelpId = 9, kSheetApplyId = 12321;
// The id the sheet's tab control answers to (a script selects a page there).
inline constexpr int kSheetTabId = 12320;
// A wizard's buttons.
inline constexpr int kWizardBackId = 0x3023, kWizardNextId = 0x3024, kWizardFinishId = 0x3025;
// What a wizard page's Back or Next answers to stay where it is.
inline constexpr int kWizardStay = -1;

struct SheetButton {
  int id = 0;
  std::string caption;  // English; shown translated
  Rect rect;            // dialog units, in the row below the pages
  bool shown = true;
  bool group = false;
  bool enabled = true;
};

class PropertySheet {
 public:
  // The caption's string id (0: the text).
  explicit PropertySheet(int caption_id, std::string caption = {});
  virtual ~PropertySheet() = default;
  PropertySheet(const PropertySheet&) = delete;
  PropertySheet& operator=(const PropertySheet&) = delete;

  // The id a runner and a test answer the sheet by: its first page's
  // template id, unless the sheet names its own.
  int id() const { return id_ != 0 ? id_ : pages_.empty() ? 0 : pages_.front()->template_id(); }
  void set_id(int id) { id_ = id; }
  int caption_id() const { return caption_id_; }
  const std::string& caption() const { return caption_; }
  // A page already in the row is not added again.
  void AddPage(PropertyPage& page);
  void InsertPage(int index, PropertyPage& page);
  void RemovePage(int index);
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  PropertyPage& GetPage(int index) const { return *pages_[static_cast<size_t>(index)]; }
  int GetPageIndex(const PropertyPage* page) const;
  int GetActiveIndex() const { return active_; }
  PropertyPage* GetActivePage() const { return active_ < 0 ? nullptr : pages_[static_cast<size_t>(active_)]; }
  bool is_open() const { return open_; }

  // Before the sheet opens: the page it opens on (false for an index it
  // does not have). Once open: a move to that page, which the active page
  // may refuse.
  bool SetActivePage(int index);

  // The view's calls. Open lays the buttons out (OnInitDialog; false: the
  // sheet does not open) and shows the first page.
  bool Open();
  enum class Result { kStay, kOk, kCancel };
  // A sheet whose OK acts otherwise (a Reset that keeps it open) takes it.
  virtual Result PressOk();
  Result PressCancel();
  // Apply: as OK, but the sheet stays open (true when every page applied).
  bool PressApply();
  // A button of the sheet that is not OK, Cancel or Apply. Help, unless
  // the sheet answers it otherwise, asks the program's help for the active
  // page's topic (0x20000 plus the page's template id).
  virtual Result PressOther(int id);
  // A page's step ends the sheet as that button would (a jump that shows
  // its place closes the sheet as Cancel does); the view ends it after
  // the step.
  void EndDialog(Result how) { end_ = how; }
  Result TakeEnd() {
    const Result r = end_;
    end_ = Result::kStay;
    if (r != Result::kStay) open_ = false;
    return r;
  }

  // Wizard mode, before the sheet opens: no tabs, and the buttons Back,
  // Next, Finish (hidden where Next stands), Cancel and Help in their row.
  void SetWizardMode();
  bool is_wizard() const { return wizard_; }
  // Back and Next: the page's answer, else the standard step (Next asks
  // OnKillActive first). Finish: the page's answer, then the sheet ends as
  // OK ends it (no page is applied: the wizard hands its pages over
  // itself).
  Result PressBack();
  Result PressNext();
  Result PressFinish();
  // A wizard step moving over a page on its way: the page is activated
  // (made if need be, shown) without asking the one it leaves.
  void ActivateInPassing(int index);
  void EnableButton(int id, bool on);
  void ShowButton(int id, bool on);

  // The sheet's initialisation: its button layout; false: it does not open.
  virtual bool OnInitDialog() { return true; }
  // The Close (Cancel) button: false keeps the sheet open.
  virtual bool OnClose() { return true; }

  std::vector<SheetButton>& buttons() { return buttons_; }
  const std::vector<SheetButton>& buttons() const { return buttons_; }
  SheetButton* button(int id);
  // The default push button: the sheet's OK, or a page's button the page
  // made the default (DM_SETDEFID).
  int default_button() const { return default_button_; }
  void SetDefaultButton(int id);

  // The view's part: it makes a page's controls (its window) when asked,
  // shows the active page, and redraws the buttons after a change.
  struct ViewHooks {
    std::function<void(int index)> create_page;
    std::function<void(int index)> show_page;
    std::function<void()> buttons_changed;
    std::function<void()> pages_changed;
  };
  ViewHooks view;

 private:
  bool activate(int index);
  int id_ = 0, caption_id_;
  std::string caption_;
  std::vector<PropertyPage*> pages_;
  std::vector<SheetButton> buttons_;
  int active_ = -1, start_ = 0;
  int default_button_ = kSheetOkId;
  bool open_ = false, wizard_ = false;
  Result wizard_step(int answer, int standard);
  bool step_usable(int id);
  Result end_ = Result::kStay;
};

// A sheet that holds pages of one class only, and hands them out as such.
template <class Page>
class PropertySheetOf : public PropertySheet {
 public:
  using PropertySheet::PropertySheet;
  void AddPage(Page& page) { PropertySheet::AddPage(page); }
  void InsertPage(int index, Page& page) { PropertySheet::InsertPage(index, page); }
  Page& GetPage(int index) const { return static_cast<Page&>(PropertySheet::GetPage(index)); }
  Page* GetActivePage() const { return static_cast<Page*>(PropertySheet::GetActivePage()); }

 private:
  // A page of another class does not go in.
  using PropertySheet::AddPage;
  using PropertySheet::InsertPage;
};

}  // namespace ui
