// Prints every option each tool reads, one "program -name" line each,
// from the tools' own option tables and those of the frames they stand
// on: what the user's guide must name, and all it may name. With
// --simulators it prints ccrun's choice of simulator for each CPU type
// instead, "TYPE MODULE CHIP_CODE SERIES" a line, as the guide's table
// of simulators must hold it.
#include <cstdio>
#include <span>
#include <string_view>

#include "common/frame/console_options.h"
#include "common/frame/options.h"
#include "toolchain/asm/option_table.h"
#include "toolchain/cc/parser/option_table.h"
#include "toolchain/convert/option_tables.h"
#include "toolchain/lib/options.h"
#include "toolchain/link/driver/options.h"
#include "tools/ccrun/options.h"
#include "tools/ccrun/simulator_choice.h"

namespace {

void print(std::string_view program, std::span<const cap::Row> rows) {
  for (const cap::Row& row : rows)
    if (row.name && *row.name) std::printf("%.*s -%s\n", static_cast<int>(program.size()), program.data(), row.name);
}

int simulators() {
  for (const cpui::CpuType& type : cpui::kCpuTypes) {
    const ccrun::SimulatorRow* row = ccrun::simulator_of(type.name);
    if (!row) continue;
    const std::string_view series = ccrun::series_of(type.chip_class);
    std::printf("%s %.*s %d %.*s\n", type.name, static_cast<int>(row->module.size()), row->module.data(),
                static_cast<int>(row->chip_code), static_cast<int>(series.size()), series.data());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--simulators") return simulators();
  print("qasm513s", std::span(qasm::kOptionTable, qasm::kOptionRows));
  print("qlnk513s", lnk::option_table());
  print("qlib513s", qlib::option_table());
  print("qlib513s", frame::console_options());
  print("qlib513s", frame::reader_version_option());
  for (const char* p : {"omf2srec", "omf2hex", "omf2ihex", "omf2ehex"}) {
    print(p, convert::omf_tool_options(p));
    print(p, frame::common_options());
    print(p, frame::console_options());
    print(p, frame::reader_version_option());
  }
  for (const char* p : {"srec2ihex", "srec2ehex", "ehex2srec", "ihex2srec"}) {
    print(p, convert::cross_tool_options());
    print(p, frame::common_options());
    print(p, frame::console_options());
  }
  const struct {
    const char* program;
    std::span<const cap::Row> own;
  } hex_tools[] = {{"ihexadj", convert::adjuster_options(true)},
                   {"srecadj", convert::adjuster_options(false)},
                   {"ihex2bin", convert::to_binary_options()},
                   {"srec2bin", convert::to_binary_options()}};
  for (const auto& t : hex_tools) {
    print(t.program, t.own);
    print(t.program, convert::hex_tool_common_options());
    print(t.program, frame::console_options());
  }
  // The standby check reads its one option itself.
  std::puts("stbycheck -Wf");
  print("ccores", cc::kOptions);
  print("ccrun", ccrun::kOptions);
  return 0;
}
