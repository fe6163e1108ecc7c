#include "toolchain/convert/hex_tool_frame.h"

namespace convert {

HexToolOutputs::HexToolOutputs() = default;
HexToolOutputs::~HexToolOutputs() = default;
plat::OutputFile* HexToolOutputs::open(HexToolRun&, const std::string&, const char*) { return nullptr; }
bool HexToolOutputs::commit(HexToolRun&) { return false; }
void HexToolOutputs::discard() {}

int hex_tool_main(const HexToolProgram&, int, char**) { return 3; }
bool hex_tool_message(HexToolRun& run, HexMsg, std::string_view) { return run.failed = true, false; }
bool hex_tool_range_message(HexToolRun& run, HexMsg id, std::string_view, uint32_t, uint32_t) {
  return hex_tool_message(run, id);
}
int hex_tool_parse_number(std::string_view, uint32_t&) { return 2; }
bool hex_tool_number(HexToolRun&, std::string_view, std::string_view, uint32_t&) { return false; }
bool hex_tool_aborted() { return false; }
bool hex_tool_go_on(HexToolRun&) { return true; }
bool hex_tool_check_inputs(HexToolRun&) { return false; }
bool hex_tool_output_name(HexToolRun&, std::string_view, std::string&) { return false; }
bool hex_tool_not_an_input(HexToolRun&, const std::string&) { return false; }
bool hex_tool_distinct(HexToolRun&, const std::string&, std::span<const std::string>, HexMsg) { return false; }

}  // namespace convert
