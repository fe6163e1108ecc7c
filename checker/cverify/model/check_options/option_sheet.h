// The check-option sheet (command 32802): the options of all four
// families held while it is open, so the target page can move between
// them without losing edits; Import, Export and Default beside OK,
// Cancel, Apply and Help. Whatever its end, the option files are written
// again from the store afterwards (RewriteAllOptionFiles).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "checker/cverify/model/check_options/check_store.h"
#include "checker/cverify/model/check_options/option_pages.h"
#include "common/ui/model/property_sheet.h"

namespace cverify::chkopt {

class COptionSheet : public ui::PropertySheet {
 public:
  // help_file: the checker's help file ("" for none).
  COptionSheet(CheckHost& host, std::string help_file = {});

  COptionPage1 page1;
  COptionPage2 page2;
  COptionPage3 page3;
  COptionPage5 page5;

  bool OnInitDialog() override;
  Result PressOther(int id) override;
  // Where the sheet was when it closed, for the next opening.
  void OnDestroy();

  void OnImport();
  void OnExport();
  void OnDefault();
  // A page reports itself changed or unchanged: Apply and Export follow
  // the last report.
  void OnPageChanged(bool changed);

  // The family loaders: one block from the store.
  void LoadCheckOpt(int family);

  CheckHost& host() { return host_; }
  bool japanese() { return host_.options().japanese(); }
  FamilyBlock& block(int family) { return blocks_[static_cast<size_t>(family)]; }
  const FamilyBlock& block(int family) const { return blocks_[static_cast<size_t>(family)]; }
  int first_visit = 0;
  int validate_on_leave = 0;
  std::string info_file;

 private:
  bool export_to(const std::string& path);
  CheckHost& host_;
  std::string help_file_;
  std::array<FamilyBlock, kFamilies> blocks_;
};

// The sheet as the main frame runs it: shown by show (the view's run),
// then the option files written again whatever its end; show's result.
// When a file could not be written the user is told that the next check
// uses the old options.
int run_check_options(CheckHost& host, const std::string& help_file,
                       const std::function<int(COptionSheet&)>& show);

}  // namespace cverify::chkopt
