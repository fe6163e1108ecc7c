#include "targets/iface/instruction_group.h"

#include "common/bytes/byte_reader.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/layer.h"

namespace wvdi {
namespace {

// Bit 31 of a slot's first word marks the last slot of a group.
inline constexpr uint32_t kGroupEndBit = 0x80000000;

}  // namespace

int32_t instruction_group_top(deb_addr* address, const uint8_t* bytes, int32_t count, MemoryReader read) {
  if (!address) return cb::err_push(kErrAddress);
  deb_addr at = *address;
  at.address &= kAddressMask;
  if (at.address == 0) return 0;

  // Where the debugger's line information knows the address it also
  // knows how many slots into its group the address lies.
  DebSourcePosition position{};
  deb_addr line_start = at;
  uint32_t slots = 0;
  if (cb::info_line_start_of_address(&at, &position) != 0 &&
      cb::info_address_of_source_pos(&position, &line_start, &slots) != 0) {
    if (int32_t r = addr_sub(&at, kSlotSize * slots); r != 0) return r;
    address->address = at.address;
    return 0;
  }

  deb_addr before = at;
  if (int32_t r = addr_sub(&before, kSlotSize); r != 0) return r;
  uint8_t word[4];
  if (bytes && count >= static_cast<int32_t>(kSlotSize)) {
    for (int i = 0; i < 4; ++i) word[i] = bytes[count - static_cast<int32_t>(kSlotSize) + i];
  } else if (!read || !read(before.address, word, 4)) {
    return -1;
  }
  return bytes::get_target4(word) & kGroupEndBit ? 0 : -1;
}

}  // namespace wvdi
