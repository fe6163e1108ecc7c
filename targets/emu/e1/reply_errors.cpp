// This firmware's error list: 6-byte entries (code, has-address flag,
// address as 32 bits big-endian) and its own code table, plugged into the
// command path's reply check when the module is loaded.
#include <algorithm>
#include <iterator>

#include "common/bytes/byte_reader.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/layer.h"

namespace {

struct CodeRow {
  uint8_t code;
  uint32_t error;
};
// Codes not listed, and the rows of 6, end the decoding with 9219.
inline constexpr CodeRow kCodes[] = {
    {0x00, 0},    {0x01, 5124}, {0x02, 1037}, {0x03, 1028}, {0x04, 1039}, {0x05, 1039}, {0x08, 6},
    {0x0D, 1025}, {0x0E, 1038}, {0x0F, 6},    {0x10, 6},    {0x11, 1028}, {0x12, 6},    {0x13, 6},
    {0x14, 6},    {0x16, 267},  {0x17, 6},    {0x18, 6},    {0x19, 1036}, {0x1A, 9217}, {0x1B, 6},
    {0x40, 1047}, {0x41, 1284}, {0x80, 6},
};
static_assert(std::size(kCodes) == 24);
constexpr bool ascending() {
  for (size_t i = 1; i < std::size(kCodes); ++i)
    if (kCodes[i - 1].code >= kCodes[i].code) return false;
  return true;
}
static_assert(ascending());

uint32_t error_of(uint8_t code) {
  const CodeRow* r = std::lower_bound(std::begin(kCodes), std::end(kCodes), code,
                                      [](const CodeRow& row, uint8_t c) { return row.code < c; });
  return r != std::end(kCodes) && r->code == code ? r->error : emu::kEndsDecoding;
}

emu::ErrorEntry read_six(const uint8_t* e) { return {e[0], e[1] != 0, bytes::get_be4(e + 2) & wvdi::kAddressMask}; }

constinit const emu::ErrorListFormat kSixByteEntries{6, read_six, error_of};

// Installed before any command can be sent (the monitor protocol's one-
// and two-byte commands go through the same reply check, which the layer
// installs).
bool install() {
  emu::set_error_list_format(&kSixByteEntries);
  return true;
}
[[maybe_unused]] const bool g_installed = install();

}  // namespace
