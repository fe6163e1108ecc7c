// The entry operations of the addressing modes: each stores its
// arguments and runs the mode's routine from the handler table, and the
// bank rule that every memory mode shares.
#include "targets/wd513s1/handlers.h"

namespace wd513s1 {
namespace {

uint32_t mode_of(const Target& t) { return t.fetch[1] & 31; }

}  // namespace


uint32_t ea_bank_address(Target& t, uint32_t offset, int bank_code) {
  uint32_t bank;
  if (bank_prefix_active(t)) {
    if (t.prefix.selector == kUSB && flag(t, kFlagS)) t.prefix.selector = kSSB;
    bank = t.r[t.prefix.selector];
  } else {
    switch (bank_code) {
      case 2:
      case 6: bank = t.r[kADB]; break;
      case 3:
      case 7: bank = t.r[stack_bank_index(t)]; break;
      case 30: bank = t.r[kPCB]; break;
      default: bank = t.r[kDTB]; break;
    }
  }
  return bank << 16 | (offset & 0xFFFF);
}

uint32_t ea_read(Target& t, int size, bool for_modify) {
  t.ea.size = static_cast<uint8_t>(size);
  t.ea.for_modify = for_modify;
  kHandlerTable[kEaReadBase + mode_of(t)](t);
  return t.ea.value;
}

uint32_t ea_read_pointer(Target& t) {
  t.ea.size = 4;
  kHandlerTable[kEaReadPointerBase + mode_of(t)](t);
  return t.ea.value;
}

void ea_write(Target& t, uint32_t value, int size) {
  t.ea.size = static_cast<uint8_t>(size);
  t.ea.value = value;
  kHandlerTable[kEaWriteBase + mode_of(t)](t);
}

uint32_t ea_address(Target& t) {
  kHandlerTable[kEaAddressBase + mode_of(t)](t);
  return t.ea.value;
}

}  // namespace wd513s1
