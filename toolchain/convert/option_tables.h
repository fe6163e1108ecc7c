// The option rows of the converters and HEX tools, beside those of the
// frames they stand on: what the user's guide is checked against.
#pragma once

#include <span>
#include <string_view>

#include "common/frame/option_row.h"

namespace convert {

// omf2srec, omf2hex, omf2ihex or omf2ehex; empty for another name.
std::span<const cap::Row> omf_tool_options(std::string_view program);
// srec2ihex, srec2ehex, ehex2srec and ihex2srec.
std::span<const cap::Row> cross_tool_options();
// ihexadj (ihex) or srecadj.
std::span<const cap::Row> adjuster_options(bool ihex);
// ihex2bin and srec2bin.
std::span<const cap::Row> to_binary_options();
// What every HEX tool reads before the console options.
std::span<const cap::Row> hex_tool_common_options();

}  // namespace convert
