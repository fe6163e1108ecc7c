// The modal sub-dialogs of the compile-option dialog: language, the
// details of one optimisation level, and the output and section names.
// Each copies its values out of the owner's record when it opens and
// back only on OK; Cancel leaves the record as it was.
#pragma once

#include <string>
#include <vector>

#include "checker/cverify/model/compile_options/dialog.h"

namespace cverify::compopt {

// The caption of a sub-dialog: its own followed by the family's suffix.
std::string sub_caption(const std::string& own, const CCompOptDlg& owner);

class CCompOptLangDlg {
 public:
  explicit CCompOptLangDlg(CCompOptDlg& owner) : owner_(owner) {}
  void OnInitDialog();
  void OnOK();
  int m_nLangSignChar = -1, m_nLangSignBit = -1, m_nLangLevel = -1;
  int m_bLangIntLib = 0, m_bLangVolatile = 0, m_bLangITRON = 0;

 private:
  CCompOptDlg& owner_;
};

// One dialog for the three families: the 742 one has four more radio
// groups and the scheduling box, and no parameter-area box.
class CCompOptLevelDlg {
 public:
  explicit CCompOptLevelDlg(CCompOptDlg& owner);
  int family() const { return family_; }
  int level() const { return level_; }
  int template_id() const;
  // The level's name (empty for a level outside 0 to 6).
  std::string level_name() const;
  void OnInitDialog();
  void OnOK();
  // The enabling rules of the inline boxes.
  void OnNoInlineClicked(bool on);
  void OnInlineFuncClicked(bool on);
  void OnInlineLineClicked(bool on);
  bool enabled(int control) const;
  bool visible(int control) const;

  // Radio groups (-1 none), check boxes (0, 1) and the two texts.
  int floating = -1, code_address = -1, data_address = -1, static_data = -1, param = -1;
  int param_area = 0, eopt = 0, alias = 0, schedule = 0, unroll = 0, inline_std = 0;
  int inline_all = 0, inline_func = 0, inline_line = 0;
  std::string names, line_limit;

 private:
  bool detailed() const { return level_ >= 1 && level_ < kLevels; }
  CCompOptDlg& owner_;
  int family_, level_;
};

class CCompOptOutputDlg {
 public:
  explicit CCompOptOutputDlg(CCompOptDlg& owner);
  int family() const { return family_; }
  int template_id() const;
  // Appended to the caption: the memory model's name for the 513 family.
  std::string caption_extra() const;
  void OnInitDialog();
  void OnOK();
  // The family's sections in the dialog's order, with their kind words.
  const std::vector<std::string>& section_names() const { return sections_; }
  std::vector<std::string> kind_words() const;

  int assemble_list = 0, c_comment = 0;
  std::vector<OutputSection> values;  // one per section name

 private:
  template <class Set>
  void copy_in(const Set& set);
  template <class Set>
  void copy_out(Set& set) const;
  CCompOptDlg& owner_;
  int family_, model_;
  std::vector<std::string> sections_;
};

// The name of a memory model (empty outside 0 to 3) and of a level.
std::string memory_model_name(int model);
std::string optimize_level_name(int level);
std::string warning_level_name(int level);

}  // namespace cverify::compopt
