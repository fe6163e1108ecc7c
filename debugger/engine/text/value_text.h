// Values and addresses as text in a radix, as the displays and messages
// write them.
#pragma once

#include "debugger/engine/records.h"

// Room a value text needs: a sign, a prefix, 64 binary digits, a suffix.
inline constexpr int kValueTextSize = 80;

// out gets the text of the value in the radix (0: the current one), with
// the radix prefix when asked; null for a kind other than 0, 1 and 3 or a
// radix other than 2, 8, 10 and 16.
char* val_to_text(char* out, const typed_value* value, int radix, int with_prefix);
// The 24-bit address as an integer of 3 bytes.
char* addr_value_to_text(char* out, const deb_addr* addr, int radix, int with_prefix);
// The "%06lX" writers of the address record.
char* addr_hex_text(const deb_addr* addr, char* out);
char* addr_to_hex_text(const deb_addr* addr, char* out, int flag);
