// What the exports every emulator and monitor module links in
// (module_exports.cpp) ask of the module.
#pragma once

#include <cstdint>

struct WvdiDebInformation;

namespace emu {

// What the debugger-information records of the family's modules differ
// in: the target kind, the lists offered (the first list's words) and
// the four limits; the second list, the serial speeds, is the same.
struct DebInformationShape {
  int32_t kind;
  int32_t list_count;
  const int32_t* first_list;
  int32_t limits[4];
};
WvdiDebInformation* fill_deb_information(WvdiDebInformation* info, const DebInformationShape& shape);

// Where the module keeps its chip code and the last time-out it set.
int32_t& chip_code();
int32_t& device_timeout();
// The product id its USB device opens with.
int usb_product_id();
// Whether the target is reached over a LAN at all.
bool lan_offered();
// The chip code a WvdiEnvSetChip argument selects; false for an argument
// that names none. The family's table unless the module has its own.
bool chip_of_argument(int32_t argument, int32_t* code);
// Whether the device's time-out is the transport's alone (no emulator
// command); the family sends it with command 0xE0 unless the module says.
bool timeout_in_transport();

}  // namespace emu
