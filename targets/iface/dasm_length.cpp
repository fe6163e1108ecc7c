#include "targets/iface/dasm_decode.h"

#include "targets/iface/dasm_maps.h"

namespace dasm {

bool length_needs_second_byte(int32_t chip, uint8_t b0) {
  const OneByteEntry& e = kMap[b0];
  switch (e.route) {
    case Route::kOneByte: return format_info(e.format).ea;
    case Route::kInvalid: return false;
    case Route::kBlockMap: return chip == cpui::kChipCodeF;
    default: return true;
  }
}

uint8_t instruction_length(int32_t chip, const uint8_t* bytes) {
  const uint8_t b0 = bytes[0];
  const OneByteEntry& e = kMap[b0];
  if (!length_needs_second_byte(chip, b0)) return 1 + format_info(e.format).bytes;
  const uint8_t b1 = bytes[1];
  uint8_t count = 0;
  switch (e.route) {
    case Route::kOneByte: count = ea_bytes(b1) + format_info(e.format).bytes; break;
    case Route::kBitMap: count = bit_count(kGroups[b1 >> 3]); break;
    case Route::kBlockMap: count = block_count(b1); break;
    case Route::kStringMap: count = string_count(string_range(b1, chip)); break;
    case Route::kSecondMap: count = second_count(second_entry(b1, chip)); break;
    case Route::kEaMap: count = ea_cell_count(ea_cell(b0, b1), b1); break;
    case Route::kInvalid: break;
  }
  return 1 + count;
}

}  // namespace dasm
