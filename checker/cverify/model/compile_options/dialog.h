// The compile-option dialog: the options of one family at a time over
// the store of all four, the family switch, the gate an empty CPU type
// closes, and OK, which saves every family and rewrites its files. The
// view keeps the members below in step with its controls; each step
// here reads and writes only them and the records.
#pragma once

#include <string>
#include <vector>

#include "checker/cverify/model/check_options/check_store.h"
#include "checker/cverify/model/compile_options/compile_option_store.h"

namespace cverify::compopt {

// The sub-dialog a button asks for.
enum class SubDialog { kNone, kLanguage, kLevel, kOutput, kPrepro, kCommandLine };

class CCompOptDlg {
 public:
  // The store is loaded by OnInitDialog; the current family is the host's.
  explicit CCompOptDlg(chkopt::CheckHost& host);

  CompileOptionStore& store() { return store_; }
  const CompileOptionStore& store() const { return store_; }
  chkopt::CheckHost& host() { return host_; }

  void OnInitDialog();
  // A choice in the family list; false (65392 shown) when the CPU type is
  // empty: m_nTarget is back on the family shown.
  bool OnSelChangeTarget(int family);
  // The lists that take their value into the record at once.
  void OnSelChangeOptimizeLevel(int index);
  void OnSelChangeWarningLevel(int index);
  void OnSelChangeExecMode(int index);
  void OnSelChangeLanguage(int index);
  void OnSelChangeMemoryModel(int index);
  // True when the CPU type is given; else 65392 and the family restored.
  bool ValidateCpuType();
  void StoreControls();
  // False: the dialog stays open (CPU type empty, or a file not written).
  bool OnOK();
  // Buttons 202 to 205 and 154: the gate, then what the family opens.
  SubDialog OnButton(int button);
  // After the command-line button passed: the text the window shows.
  const std::string& command_line() const { return m_strCmdLine; }

  // The control states of the family shown.
  bool enabled(int control) const;
  bool visible(int control) const;

  // Members the controls show.
  int m_nTarget = 0, m_nShownTarget = 0;
  int m_nChip = 0, m_nLanguage = 0, m_nExecMode = 0, m_nOptimizeLevel = 0, m_nWarningLevel = 0;
  int m_nMemoryModel = 0, m_nFunctionInterface = 0;
  int m_bDebugInfo = 0, m_bStackInfo = 0, m_bSetConstRamArea = 0, m_bDefaultOptionFile = 0;
  std::string m_strCpuType, m_strOtherOpt, m_strCompilerSuffix;
  std::vector<std::string> chips;  // items of the chip list
  std::string cpu_item;            // the one item of the CPU box
  bool language_enabled = false;   // only with the Japanese resources

  // The family's CppComment and CommentIn, for the preprocessor sheet.
  int& cpp_comment(int family);
  int& comment_in(int family);
  TextList& includes(int family);
  TextList& macros(int family);
  const std::string& cpu_type_of(int family) const;

 private:
  void show_family(int family);
  chkopt::CheckHost& host_;
  CompileOptionStore store_;
  std::string m_strCmdLine;
};

// The chip list of a family: the 513 and 318 tables, else the one stored chip.
std::vector<std::string> chip_items(int family, const std::string& stored);

}  // namespace cverify::compopt
