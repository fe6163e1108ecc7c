/*
 * Runs a sheet's pages as a state machine without a window: the view reports presses and page
 * moves, and this code asks the pages, updates its state and calls back through the hooks in view,
 * each of which may be unset. Moves between pages go through activate, which creates a page on its
 * first visit; its callers decide whether the page being left is asked first. active_ is -1 while
 * no page is active, and start_ holds the page to open on until Open sets open_. Wizard steps take
 * the same route but get their target from the page's answer.
 */
#include "common/ui/model/property_sheet.h"

#include "common/ui/model/help.h"

namespace ui {

namespace {

// The row of a sheet's buttons as the original places them, right-aligned
// below the pages: OK, Cancel, Apply, Help.
struct ButtonRow {
  int id;
  const char* caption;
};
inline constexpr ButtonRow kButtonRow[] = {
    {kSheetOkId, "OK"}, {kSheetCancelId, "Cancel"}, {kSheetApplyId, "&Apply"}, {kSheetHelpId, "Help"}};
inline constexpr int kButtonWidth = 50, kButtonHeight = 14, kButtonGap = 4;

}  // namespace

PropertySheet::PropertySheet(int caption_id, std::string caption)
    : caption_id_(caption_id), caption_(std::move(caption)) {
  // x advances by 50 + 4, so the four buttons start at 0, 54, 108 and 162 and the row ends at 212.
  int x = 0;
  for (const ButtonRow& b : kButtonRow) {
    buttons_.push_back({b.id, b.caption, {x, 0, x + kButtonWidth, kButtonHeight}, true, false});
    x += kButtonWidth + kButtonGap;
  }
}

void PropertySheet::AddPage(PropertyPage& page) { InsertPage(GetPageCount(), page); }

void PropertySheet::InsertPage(int index, PropertyPage& page) {
  // The row holds addresses, so an object already in it is refused and a page must outlive its
  // place here. An index equal to the count appends.
  if (GetPageIndex(&page) >= 0 || index < 0 || index > GetPageCount()) return;
  page.sheet_ = this;
  pages_.insert(pages_.begin() + index, &page);
  // Keeps active_ on the same page: with active_ 1, inserting at 0 or 1 makes it 2, inserting at 2
  // leaves it. With no active page, -1 is below every accepted index.
  if (active_ >= index) ++active_;
  if (view.pages_changed) view.pages_changed();
}

void PropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  pages_.erase(pages_.begin() + index);
  if (start_ > index) --start_;
  if (active_ == index) {
    // The removed page is not asked: it is gone from the row already.
    active_ = -1;
    if (open_ && !pages_.empty()) activate(index > 0 ? index - 1 : 0);
  } else if (active_ > index) {
    --active_;
  }
  if (view.pages_changed) view.pages_changed();
}

int PropertySheet::GetPageIndex(const PropertyPage* page) const {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i] == page) return static_cast<int>(i);
  return -1;
}

// The pointer leads into buttons_, so it must not be kept across SetWizardMode, which rebuilds
// that list.
SheetButton* PropertySheet::button(int id) {
  for (SheetButton& b : buttons_)
    if (b.id == id) return &b;
  return nullptr;
}

void PropertySheet::SetDefaultButton(int id) {
  if (default_button_ == id) return;
  default_button_ = id;
  if (view.buttons_changed) view.buttons_changed();
}

// The index must be in range, as nothing here checks it, and the page being left is not asked.
bool PropertySheet::activate(int index) {
  PropertyPage& page = *pages_[static_cast<size_t>(index)];
  if (!page.created_) {
    // Marked before the hook and OnInitDialog run, so a handler that leads back here for the same
    // page does not initialise it twice.
    page.created_ = true;
    if (view.create_page) view.create_page(index);
    page.OnInitDialog();
  }
  const int before = active_;
  // Set ahead of OnSetActive so that the handler finds its own page active; a refusal puts the
  // former index back and skips show_page.
  active_ = index;
  if (!page.OnSetActive()) {
    active_ = before;
    return false;
  }
  // What the page loaded on its way in is shown with it.
  page.RequestPush();
  if (view.show_page) view.show_page(index);
  return true;
}

bool PropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return false;
  if (!open_) {
    start_ = index;
    return true;
  }
  if (index == active_) return true;
  if (PropertyPage* now = GetActivePage(); now && !now->OnKillActive()) {
    // The refusing page stays on view.
    if (view.show_page) view.show_page(active_);
    return false;
  }
  return activate(index);
}

bool PropertySheet::Open() {
  if (pages_.empty() || !OnInitDialog()) return false;
  // Set before the first activation, so that SetActivePage called from a page's handler moves at
  // once instead of only changing start_.
  open_ = true;
  if (start_ < 0 || start_ >= GetPageCount()) start_ = 0;
  activate(start_);
  return true;
}

PropertySheet::Result PropertySheet::PressOk() { return PressApply() ? (open_ = false, Result::kOk) : Result::kStay; }

bool PropertySheet::PressApply() {
  if (PropertyPage* now = GetActivePage(); now && !now->OnKillActive()) return false;
  for (size_t i = 0; i < pages_.size(); ++i) {
    PropertyPage& page = *pages_[i];
    if (!page.created_) continue;
    if (!page.OnApply()) {
      // The active page has already agreed to be left, so this move does not ask it again. If page
      // 1 of three created pages refuses, page 0 has been applied by now and stays so.
      if (active_ != static_cast<int>(i)) activate(static_cast<int>(i));
      else if (view.show_page) view.show_page(active_);
      return false;
    }
  }
  return true;
}

// OnKillActive is not asked, so fields that a page would refuse do not hold up Cancel.
PropertySheet::Result PropertySheet::PressCancel() {
  if (!OnClose()) return Result::kStay;
  for (PropertyPage* page : pages_)
    if (page->created_) page->OnCancel();
  open_ = false;
  return Result::kCancel;
}

PropertySheet::Result PropertySheet::PressOther(int id) {
  if (id == kSheetHelpId) {
    const PropertyPage* page = GetActivePage();
    // A page with template id 130 asks for topic 0x20082; with no active page the topic is
    // 0x20000.
    request_help({HelpRequest::Kind::kContext, {}, 0x20000u + static_cast<unsigned>(page ? page->template_id() : 0)});
  }
  return Result::kStay;
}

// Back spans 0 to 50, Next and Finish both 50 to 100, Cancel 108 to 158 and Help 162 to 212. OK
// and Apply leave the list, so button() answers null for them afterwards.
void PropertySheet::SetWizardMode() {
  wizard_ = true;
  struct Row {
    int id;
    const char* caption;
    int x;
    bool shown;
  };
  // Finish sits hidden under Next; a wizard that wants both shows it.
  const Row rows[] = {{kWizardBackId, "< &Back", 0, true},
                      {kWizardNextId, "&Next >", kButtonWidth, true},
                      {kWizardFinishId, "Finish", kButtonWidth, false},
                      {kSheetCancelId, "Cancel", 2 * kButtonWidth + 2 * kButtonGap, true},
                      {kSheetHelpId, "Help", 3 * kButtonWidth + 3 * kButtonGap, true}};
  buttons_.clear();
  for (const Row& r : rows) buttons_.push_back({r.id, r.caption, {r.x, 0, r.x + kButtonWidth, kButtonHeight}, r.shown});
  default_button_ = kWizardNextId;
}

void PropertySheet::EnableButton(int id, bool on) {
  SheetButton* b = button(id);
  // An unchanged state calls no hook, so a page can set its buttons after every edit without
  // causing redraws.
  if (!b || b->enabled == on) return;
  b->enabled = on;
  if (view.buttons_changed) view.buttons_changed();
}

void PropertySheet::ShowButton(int id, bool on) {
  SheetButton* b = button(id);
  if (!b || b->shown == on) return;
  b->shown = on;
  if (view.buttons_changed) view.buttons_changed();
}

void PropertySheet::ActivateInPassing(int index) {
  if (index >= 0 && index < GetPageCount()) activate(index);
}

PropertySheet::Result PropertySheet::wizard_step(int answer, int standard) {
  if (answer == kWizardStay) {
    if (view.show_page) view.show_page(active_);
    return Result::kStay;
  }
  // A handler that passed over pages answers 0 from the page before its
  // landing: the standard step counts from the page now active.
  const int to = answer > 0 ? answer : active_ + standard;
  // From page 1, Next with answer 0 goes to 1 + 1 = 2, and answer 4 goes to page 4. Back on the
  // first page gives -1 and Next on the last gives the count; both stay put.
  if (to >= 0 && to < GetPageCount() && to != active_) activate(to);
  return Result::kStay;
}

// A greyed or hidden step does nothing, however it is pressed (a click,
// Enter on the default Next, a script): a page keeps Next greyed until its
// fields allow moving on, and Finish until the required pages are done.
bool PropertySheet::step_usable(int id) {
  const SheetButton* b = button(id);
  // An id without a record counts as usable, and outside a wizard no step is held back here.
  return !wizard_ || !b || (b->enabled && b->shown);
}

PropertySheet::Result PropertySheet::PressBack() {
  PropertyPage* now = GetActivePage();
  if (!now || !step_usable(kWizardBackId)) return Result::kStay;
  // Back does not ask OnKillActive, so a page with unfinished fields can still be left backwards.
  return wizard_step(now->OnWizardBack(), -1);
}

PropertySheet::Result PropertySheet::PressNext() {
  PropertyPage* now = GetActivePage();
  if (!now || !step_usable(kWizardNextId)) return Result::kStay;
  // A refusal is handled as an answer to stay, which shows the page again; the 0 plays no part
  // then.
  if (!now->OnKillActive()) return wizard_step(kWizardStay, 0);
  return wizard_step(now->OnWizardNext(), 1);
}

PropertySheet::Result PropertySheet::PressFinish() {
  if (!step_usable(kWizardFinishId)) return Result::kStay;
  // OnWizardFinish is the only question the page gets here, since OnKillActive is not asked.
  if (PropertyPage* now = GetActivePage(); now && !now->OnWizardFinish()) {
    if (view.show_page) view.show_page(active_);
    return Result::kStay;
  }
  open_ = false;
  return Result::kOk;
}

}  // namespace ui
