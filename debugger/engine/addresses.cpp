#include "debugger/engine/addresses.h"

#include <cstdio>

#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

inline constexpr uint32_t kErrAddressSpec = 13, kErrBitOffset = 15, kErrAddressPastMaximum = 265;

// The bank register of a pointer by its register.
struct PointerBank {
  uint32_t pointer_reg;
  uint32_t bank_reg;
};
inline constexpr uint32_t kRegPcb = 8, kRegDtb = 9, kRegAdb = 12, kRegSpb = 0x800A;
inline constexpr PointerBank kPointerBanks[] = {
    {6, kRegPcb},                                                       // PC
    {0x2000, kRegDtb}, {0x2027, kRegDtb}, {0x2127, kRegDtb},            // AL, RW0, RW1
    {0x2429, kRegDtb}, {0x2529, kRegDtb}, {0xFFFF, kRegDtb},            // RW4, RW5, none
    {0x2228, kRegAdb}, {0x262A, kRegAdb},                               // RW2, RW6
    {0x2328, kRegSpb}, {0x272A, kRegSpb},                               // RW3, RW7
};

}  // namespace

deb_addr* addr_clear(deb_addr* a) {
  *a = deb_addr{0, 0, 0};
  return a;
}

int addr_set_bit(deb_addr* a, unsigned bit) {
  if (bit > 7) return err_push(kErrBitOffset);
  a->bit_offset = static_cast<int32_t>(bit);
  a->is_bit_address = 1;
  return 0;
}

void addr_normalize_bit(deb_addr* a) {
  if (!a->is_bit_address) return;
  a->address = (a->address + static_cast<uint32_t>(a->bit_offset) / 8) & kAddressMask;
  a->bit_offset = static_cast<int32_t>(static_cast<uint32_t>(a->bit_offset) % 8);
}

int addr_add(uint32_t* address, uint32_t n) {
  const uint32_t sum = (*address + n) & kAddressMask;
  if (sum < (*address & kAddressMask) || uint64_t{*address & kAddressMask} + n > kAddressMask) {
    *address = kAddressMask;
    return err_push(kErrAddressPastMaximum);
  }
  *address = sum;
  return 0;
}

int addr_sub(uint32_t* address, uint32_t n) {
  if (*address < n) return err_push(kErrAddressSpec);
  *address -= n;
  return 0;
}

int addr_cmp(const deb_addr* a, const deb_addr* b) { return addr_cmp_u(a, b->address); }

int addr_cmp_u(const deb_addr* a, uint32_t n) { return a->address == n ? 0 : a->address > n ? 1 : -1; }

int addr_range_valid(const deb_addr_range* r) { return r->end.address >= r->start.address ? 1 : 0; }

int addr_range_contains(const deb_addr_range* r, const deb_addr* a) {
  return r->start.address <= a->address && a->address <= r->end.address ? 1 : 0;
}

uint32_t addr_clip_len(const deb_addr* a, uint32_t length) {
  const uint32_t room = 0x1000000 - (a->address & kAddressMask);
  return length >= room && a->address != 0 ? room : length;
}

uint32_t addr_min(const deb_addr* a, uint32_t n) { return a->address < n ? a->address : n; }

int addr_make_banked(uint32_t* out, uint32_t bank, uint32_t offset) {
  *out = ((bank << 16) & 0xFF0000) | (offset & 0xFFFF);
  return 0;
}

int addr_bank_from_reg(uint32_t reg_id, uint32_t* address) {
  for (const PointerBank& p : kPointerBanks) {
    if (p.pointer_reg != reg_id) continue;
    uint32_t bank = 0;
    if (int r = reg_read(p.bank_reg, &bank); r != 0) return r;
    *address = (*address & 0xFFFF) | ((bank << 16) & 0xFF0000);
    return 0;
  }
  return 0;
}

int addr_bank_from_class(int pointer_kind, int pointer_class, uint32_t* address) {
  if (pointer_class == 1) return 0;
  if (pointer_kind != 5 && pointer_kind != 6) return 0;
  uint32_t bank = 0;
  if (int r = reg_read(pointer_class == 6 ? kRegSpb : kRegDtb, &bank); r != 0) return r;
  *address = (*address & 0xFFFF) | (bank << 16);
  return 0;
}

char* addr_to_hex(const deb_addr* a, char* buffer) { return addr_ptr_to_hex(&a->address, buffer); }

char* addr_ptr_to_hex(const uint32_t* address, char* buffer) {
  std::snprintf(buffer, 7, "%06lX", static_cast<unsigned long>(*address & kAddressMask));
  return buffer;
}

char* addr_to_text(const deb_addr* a, char* buffer, int) {
  if (!a->is_bit_address) return addr_to_hex(a, buffer);
  const uint32_t offset = static_cast<uint32_t>(a->bit_offset);
  std::snprintf(buffer, 9, "%06lX:%01X", static_cast<unsigned long>((a->address + offset / 8) & kAddressMask),
                offset % 8);
  return buffer;
}

char* addr_range_to_text(const deb_addr_range* r, char* buffer) {
  std::snprintf(buffer, 15, "%06lX..%06lX", static_cast<unsigned long>(r->start.address & kAddressMask),
                static_cast<unsigned long>(r->end.address & kAddressMask));
  return buffer;
}
