// The debugger's addresses: 24 bits, 256 banks of 64 KB, some naming a
// single bit. Only the address word takes part in comparisons, range
// tests, arithmetic and range texts.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

inline constexpr uint32_t kAddressMask = 0xFFFFFF;

deb_addr* addr_clear(deb_addr* a);
// Bit above 7: error 15, the record unchanged.
int addr_set_bit(deb_addr* a, unsigned bit);
void addr_normalize_bit(deb_addr* a);
// Past 0xFFFFFF: the address pinned there and error 265.
int addr_add(uint32_t* address, uint32_t n);
// Below 0: error 13, the address unchanged.
int addr_sub(uint32_t* address, uint32_t n);
int addr_cmp(const deb_addr* a, const deb_addr* b);
int addr_cmp_u(const deb_addr* a, uint32_t n);
int addr_range_valid(const deb_addr_range* r);
int addr_range_contains(const deb_addr_range* r, const deb_addr* a);
uint32_t addr_clip_len(const deb_addr* a, uint32_t length);
uint32_t addr_min(const deb_addr* a, uint32_t n);
int addr_make_banked(uint32_t* out, uint32_t bank, uint32_t offset);
// Completes a 16-bit pointer with the bank of the register its pointer
// register selects (PCB, DTB, ADB or the stack bank).
int addr_bank_from_reg(uint32_t reg_id, uint32_t* address);
// Completes it by the pointer class (kind 5 and 6 pointers only).
int addr_bank_from_class(int pointer_kind, int pointer_class, uint32_t* address);

// Texts; the buffers are the caller's (7, 9 and 15 characters with the
// terminator suffice).
char* addr_to_hex(const deb_addr* a, char* buffer);
char* addr_ptr_to_hex(const uint32_t* address, char* buffer);
// A bit address as "%06lX:%01X", any other as "%06lX".
char* addr_to_text(const deb_addr* a, char* buffer, int flag);
char* addr_range_to_text(const deb_addr_range* r, char* buffer);
