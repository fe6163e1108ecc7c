/*
 * Holds one block of options per family while the sheet is open and coordinates the pages that
 * edit them. OnInitDialog loads the blocks from the store, the pages change them in memory, and
 * the target and macro pages write them back in OnApply. Pages report through set_modified, which
 * also switches Apply and Export. run_check_options spans the whole life of the sheet and rewrites
 * the option files at its end, even after Cancel.
 */
#include "checker/cverify/model/check_options/option_sheet.h"

#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/customize/customize_sheet.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify::chkopt {

namespace {

constexpr int kButtonStep = 54, kButtonWidth = 50, kButtonHeight = 14;

}  // namespace

void OptionPage::set_modified(bool on) {
  SetModified(on);
  sheet_.OnPageChanged(on);
}

void OptionPage::first_visit() {
  if (!sheet_.first_visit) return;
  // Cleared before the loop, so a page whose activation calls first_visit again returns at once
  // instead of starting another round.
  sheet_.first_visit = 0;
  const int self = sheet_.GetPageIndex(this);
  for (int i = 0; i < sheet_.GetPageCount(); ++i)
    if (i != self) sheet_.SetActivePage(i);
  sheet_.SetActivePage(self);
}

COptionSheet::COptionSheet(CheckHost& host, std::string help_file)
    : ui::PropertySheet(ids::kCaption), page1(*this), page2(*this), page3(*this), page5(*this), host_(host),
      help_file_(std::move(help_file)) {
  set_id(ids::kCheckOptions);
  AddPage(page1);
  AddPage(page2);
  AddPage(page3);
  AddPage(page5);
  // Default on the left, Import and Export beside it, the sheet's own
  // four after them.
  for (ui::SheetButton& b : buttons()) {
    // Makes room for three buttons: those already there move right by 3 * 54 = 162, and the new
    // ones start at 0, 54 and 108, each 50 wide. This has to come before the push_back below, or
    // the new ones would move too.
    b.rect.left += 3 * kButtonStep;
    b.rect.right += 3 * kButtonStep;
  }
  const std::pair<int, const char*> own[] = {
      {ids::kDefault, "&Default"}, {ids::kImport, "&Import..."}, {ids::kExport, "&Export..."}};
  int x = 0;
  for (const auto& [id, caption] : own) {
    ui::SheetButton b;
    b.id = id;
    b.caption = caption;
    b.rect = {x, 0, x + kButtonWidth, kButtonHeight};
    b.group = id == ids::kImport;
    buttons().push_back(b);
    x += kButtonStep;
  }
  // Nothing to apply until a page changes.
  button(ui::kSheetApplyId)->enabled = false;
  // Opens on the page index OnDestroy stored, or on the target page at 0 when there is none.
  SetActivePage(host_.options().profile().get_int(kStartUpSection, "IndexChkOpt", 0));
}

bool COptionSheet::OnInitDialog() {
  page1.set_target(host_.current_family());
  for (int f = 0; f < kFamilies; ++f) LoadCheckOpt(f);
  first_visit = 1;
  validate_on_leave = 1;
  return true;
}

void COptionSheet::LoadCheckOpt(int family) {
  KeySession session(host_.options());
  blocks_[static_cast<size_t>(family)] = load_block(session.keys(), family, japanese());
}

ui::PropertySheet::Result COptionSheet::PressOther(int id) {
  switch (id) {
    case ids::kImport: OnImport(); break;
    case ids::kExport: OnExport(); break;
    case ids::kDefault: OnDefault(); break;
    case ui::kSheetHelpId: {
      const int page = GetActiveIndex();
      if (page >= 0 && page < static_cast<int>(ids::kPageHelp.size()))
        show_help(help_file_, ids::kPageHelp[static_cast<size_t>(page)]);
      break;
    }
    default: break;
  }
  return Result::kStay;
}

void COptionSheet::OnPageChanged(bool changed) {
  button(ui::kSheetApplyId)->enabled = changed;
  button(ids::kExport)->enabled = !changed;
  if (view.buttons_changed) view.buttons_changed();
}

void COptionSheet::OnDefault() {
  if (GetActivePage() == &page1) {
    // Lets OnKillActive save the page without refusing an empty CPU type, which the default below
    // replaces for a valid target.
    validate_on_leave = 0;
    page1.OnKillActive();
    validate_on_leave = 1;
  }
  const int f = page1.target();
  if (f >= 0 && f < kFamilies) {
    FamilyBlock& b = block(f);
    b.chip = default_chip(f);
    b.cpu = default_cpu(f);
    b.kinds = kDefaultKinds[static_cast<size_t>(f)];
    b.kinds[kLanguage] = japanese() ? 0 : 1;
  }
  page5.reset_pending = true;
  // The target page works on its own copy of the block. Without this reload its next save_block
  // would put the old values back over the defaults.
  if (page1.has_window()) page1.OnSetActive();
  if (page5.has_window()) page5.OnSetActive();
  if (auto* p = dynamic_cast<OptionPage*>(GetActivePage())) p->set_modified(true);
}

void COptionSheet::OnDestroy() {
  // With no active page the stored index stays as it was.
  if (GetActiveIndex() < 0) return;
  host_.options().profile().write_int(kStartUpSection, "IndexChkOpt", GetActiveIndex());
  host_.options().profile().flush();
}

int run_check_options(CheckHost& host, const std::string& help_file,
                      const std::function<int(COptionSheet&)>& show) {
  bool ok = true;
  int result = ui::kCancel;
  {
    COptionSheet sheet(host, help_file);
    if (show) result = show(sheet);
    sheet.OnDestroy();
    ok = RewriteAllOptionFiles(host);
  }
  // The inner scope has already destroyed the sheet, so the warning comes after it is gone.
  if (!ok) ui::message_box(ui::text(ids::kOldOptionsKept), ui::Icon::kWarning);
  return result;
}

}  // namespace cverify::chkopt
