// The edit-property sheet: the properties of what a debug window has
// selected, one page of six by the kind the opener passes. The load
// module, symbol and module pages only show; the source and file pages
// move a source file to another directory and change the source windows'
// tab width; the variable page chooses a scalar's display type, which the
// opener applies after OK.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debugger/core/dialogs/property_sheet.h"
#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "ide/shared/host_link.h"

inline constexpr int kTemplateSourcePage = 2124, kTemplateLoadModulePage = 2125, kTemplateSymbolPage = 2126,
                     kTemplateVariablePage = 2127, kTemplateModulePage = 2128;

// The source page (the last source view's file) and the file page (a file
// of the project's list) share their controls and their apply.
class CEditPropertySourcePage : public DebPropertyPage {
 public:
  static constexpr int kFileName = 2701, kDirectory = 2703, kRefer = 2704, kTabCombo = 2706, kSize = 2708,
                       kTime = 2710;
  // The tab widths offered, each shown as "D'%d".
  static constexpr int kTabChoices[] = {4, 8};

  CEditPropertySourcePage();
  bool OnInitDialog() override;
  bool OnApply() override;
  void OnCommand(int id) override;
  void OnEditChange(int id) override;
  void OnSelChange(int id) override;

  CHistoryComboBox tabs;
  std::string file_name;
  CDebFileName directory;
  std::string size_text, time_text;
  std::string full_path;
  bool tab_changed = false, directory_changed = false;

 protected:
  virtual bool is_file_page() const { return false; }
  // Fills the texts from the path (the file's size and time read).
  void describe(const std::string& path);
  bool exchange(bool save);
  bool move_source(const std::string& to);
  bool move_file(const std::string& to);
  bool change_tab();
  std::string joined() const;
};

class CEditPropertyFilePage : public CEditPropertySourcePage {
 public:
  bool OnInitDialog() override;

 protected:
  bool is_file_page() const override { return true; }
};

class CEditPropertyAbsolutePage : public DebPropertyPage {
 public:
  static constexpr int kFileName = 2712, kSize = 2714, kTime = 2716;
  CEditPropertyAbsolutePage();
  bool OnInitDialog() override;
  std::string file_name, size_text, time_text;
};

class CEditPropertySymbolPage : public DebPropertyPage {
 public:
  static constexpr int kName = 2718, kScope = 2720, kStorage = 2722, kAddress = 2724;
  CEditPropertySymbolPage();
  bool OnInitDialog() override;
  std::string name, scope, storage, address;
};

class CEditPropertyVariablePage : public DebPropertyPage {
 public:
  static constexpr int kTypeCombo = 2732, kExpression = 2726, kValue = 2728, kRadixText = 2730, kAddress = 2736;
  CEditPropertyVariablePage();
  bool OnInitDialog() override;
  void OnOK() override;
  // The caller's display-type codes (1, 2, 3, 5, 6; 0 for the byte and
  // anything else) to the page's own (0 byte ... 5 double precision).
  void SetDisplayType(int code);
  int GetDisplayType() const;
  int radix = 10;
  int type_fixed = 1;
  int display_type = 0;  // the page's own code
  CHistoryComboBox types;
  std::string expression, value, radix_text, address;
  // The codes of the combo's entries, by the CPU level.
  std::vector<int> codes;
};

class CEditPropertyModulePage : public DebPropertyPage {
 public:
  static constexpr int kModuleName = 2734;
  CEditPropertyModulePage();
  bool OnInitDialog() override;
  std::string module_name;
};

class CEditPropertySheet : public DebPropertySheet {
 public:
  CEditPropertySheet(int kind, int caption_id);
  int kind() const { return kind_; }
  bool close_only() const { return close_only_; }

  CEditPropertySourcePage source;
  CEditPropertyAbsolutePage absolute;
  CEditPropertySymbolPage symbol;
  CEditPropertyVariablePage variable;
  CEditPropertyModulePage module;
  CEditPropertyFilePage file;

 private:
  int kind_;
  bool close_only_;
};

// The sheet of a request (property_sheet.h of the core gives its form):
// made, filled from the request; after the run the variable page's type
// goes back into it.
std::unique_ptr<CEditPropertySheet> DebPropertySheetOf(const ide::DialogRequest& request);
void DebPropertySheetAnswer(CEditPropertySheet& sheet, ide::DialogRequest& request);
