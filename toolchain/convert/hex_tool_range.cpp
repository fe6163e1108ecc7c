#include "toolchain/convert/hex_tool_range.h"

namespace convert {

bool hex_range_read(HexToolRun&, HexInputFormat, HexRangeImage&) { return false; }

}  // namespace convert
