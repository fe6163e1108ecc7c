// What the exports every emulator and monitor module links in
// (module_exports.cpp) ask of the module.
#pragma once

#include <cstdint>

namespace emu {

// Where the module keeps its chip code and the last time-out it set.
int32_t& chip_code();
int32_t& device_timeout();
// The product id its USB device opens with.
int usb_product_id();
// Whether the target is reached over a LAN at all.
bool lan_offered();

}  // namespace emu
