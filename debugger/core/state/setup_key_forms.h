// The value forms the "Window" and "Book Mark" sections share beyond the
// typed keys of the set-up file: numbered keys, numbers and addresses as
// the user writes them, and the lists kept as runs of numbered keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/core/state/setup_file.h"
#include "targets/iface/records.h"

namespace setup_keys {

inline std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// A number as the user writes one; a plain number reads in the radix in
// force, one with its radix mark in that radix. False for a text that is
// none (its messages are not the user's to see).
bool read_number(const std::string& text, uint32_t& out);
// The number with its radix mark, so that a load in another radix reads
// the same value.
std::string number_text(uint32_t n);

// An address text as the address entries read one; false (messages
// dropped) when it does not evaluate.
bool read_address(const std::string& text, deb_addr& out);
std::string address_text(const deb_addr& a);

// A name the file keeps relative to the project's folder, made whole; a
// name below the folder made relative to it, any other kept as it is.
std::string absolute_in(const std::string& project, const std::string& name);
std::string relative_in(const std::string& project, const std::string& name);

// The numbered keys from n on are deleted while they hold a value.
void delete_numbered_from(CDebSetupFile& f, const char* prefix, int n);
// Numbers 0 on up to the first absent or empty key.
std::vector<std::string> read_strings(const CDebSetupFile& f, const char* prefix);
// The list from 0 on and the numbers past it deleted.
void write_strings(CDebSetupFile& f, const char* prefix, const std::vector<std::string>& list);

}  // namespace setup_keys
