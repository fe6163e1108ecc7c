// The debugger's options (tool kind 5) of a project: the debugger's other
// parameters, which the project's entry keeps as its other text, and the
// copy of the Boot ROM settings the settings dialog hands it. The debugger
// has no option file and no command line.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/options/tool_option.h"

class DbgSettingsSummary;

inline constexpr int kDbgBootRomNotSet = -1;

class CToolOptionDbg : public CToolOption {
 public:
  CToolOptionDbg() = default;
  ~CToolOptionDbg() override;
  // The items of the summary the user changed that the object keeps.
  void ApplyChangeSet(const DbgSettingsSummary* summary);

  int GetToolKind() const override { return 5; }
  int SetOption(int index, const ManOptionValue& value, int item, int reserved = 0) override;
  // The option text is not read; a non-empty other text joins the
  // parameters after one blank. Always 1.
  int LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                  const int32_t* abi_type) override;
  // The parameters, where the option file would be: the entry's option
  // text stays empty.
  std::string RenderOptions(int for_entry, int without_inputs, int complete) override;
  void SetOtherOptions(std::string_view text) override { parameters_ = std::string(text); }
  std::string GetOtherOptions() const override { return parameters_; }

  const std::vector<std::string>& GetBootRomPaths() const { return boot_rom_paths_; }
  int GetBootRomExecution() const { return boot_rom_execution_; }

 private:
  std::string parameters_;
  std::vector<std::string> boot_rom_paths_;
  int boot_rom_execution_ = kDbgBootRomNotSet;
};
