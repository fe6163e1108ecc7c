// The option summary window: the complete compiler option text of the
// owner's family and every setting of it in words, by category. Values
// are read from the owner's record at each selection, so a later change
// shows on the next one; the option text changes only on Refresh.
#pragma once

#include <string>
#include <vector>

#include "checker/cverify/model/compile_options/dialog.h"

namespace cverify::compopt {

class CCompOptSummaryDlg {
 public:
  explicit CCompOptSummaryDlg(CCompOptDlg& owner) : owner_(owner) {}
  void OnInitDialog();
  void Refresh();
  void OnCategoryChange(int category);
  void OnItemChange(int entry);

  int family() const { return family_; }
  int category() const { return category_; }
  int entry() const { return entry_; }
  std::string caption_suffix() const { return owner_.m_strCompilerSuffix; }
  const std::vector<std::string>& items() const { return items_; }
  const std::string& option_text() const { return option_text_; }
  const std::string& value_text() const { return value_text_; }

  // The labels of a category for a family, and an entry's value now.
  std::vector<std::string> labels(int category) const;
  std::string value(int category, int entry) const;

 private:
  CCompOptDlg& owner_;
  int family_ = -1, category_ = 0, entry_ = 0;
  std::vector<std::string> items_;
  std::string option_text_, value_text_;
};

}  // namespace cverify::compopt
