// Prints every option each tool reads, one "program -name" line each,
// from the tools' own option tables and those of the frames they stand
// on: what the user's guide must name, and all it may name.
#include <cstdio>
#include <span>
#include <string_view>

#include "common/frame/console_options.h"
#include "common/frame/options.h"
#include "toolchain/asm/option_table.h"
#include "toolchain/convert/option_tables.h"
#include "toolchain/lib/options.h"
#include "toolchain/link/driver/options.h"

namespace {

void print(std::string_view program, std::span<const cap::Row> rows) {
  for (const cap::Row& row : rows)
    if (row.name && *row.name) std::printf("%.*s -%s\n", static_cast<int>(program.size()), program.data(), row.name);
}

}  // namespace

int main() {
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
  return 0;
}
