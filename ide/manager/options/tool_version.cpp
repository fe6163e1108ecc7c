/*
 * Runs a tool with its version switch, sends the output to a temporary file and gives back the
 * first line. The run holds the builder's single operation slot, so it does not overlap a build.
 */
#include "ide/manager/options/tool_version.h"

#include <unistd.h>

#include <array>
#include <fstream>

#include "ide/manager/options/option_text.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"

namespace {

// The record of the version switch in the tables of the compiler, the
// assembler, the linker, the librarian and the converter.
constexpr std::array<int, 5> kVersionRecords = {15, 34, 48, 19, 5};

}  // namespace

int ManGetToolVersionText(int kind, const std::string& program, std::string& out) {
  out.clear();
  if (program.empty() || !ManQuotable(program) || kind < 0 || static_cast<size_t>(kind) >= kVersionRecords.size())
    return 0;
  const std::string name = ManGetToolSwitchName(kind, kVersionRecords[static_cast<size_t>(kind)]);
  if (name.empty()) return 0;
  const std::string command = ManCommandProgram(program) + " -" + name;
  std::string temp;
  if (!ManCreateTempFileName(temp)) return 0;
  // Without settings there is no builder, and the tool runs without taking the slot.
  CManBuilder* builder = ManGetSettings() != nullptr ? &ManGetSettings()->builder() : nullptr;
  if (builder != nullptr && !builder->BeginOperation(kManOpTool)) return 0;
  // No result of the run is looked at here: a program that prints nothing leaves an empty first
  // line, which gives 0 below.
  ManGetHost().exec_redirect_file(command, temp);
  if (builder != nullptr) builder->EndOperation();
  std::string line;
  {
    std::ifstream in(temp, std::ios::binary);
    std::getline(in, line);
  }
  ::unlink(temp.c_str());
  out = ManTrim(line);
  if (out.empty() || out[0] == '*') {
    out.clear();
    return 0;
  }
  return 1;
}
