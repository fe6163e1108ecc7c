// The words of a directive line: split at blanks; numbers hexadecimal,
// counts decimal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "targets/iface/records.h"

namespace dbgrun {

std::vector<std::string> split_words(const std::string& line);

// A 24-bit address in hexadecimal, with an optional ":BIT" (0-7) when
// bits are allowed.
bool address_word(const std::string& w, deb_addr& out, bool bit_allowed = false);
bool hex_word(const std::string& w, uint32_t& out, uint32_t max = 0xFFFFFFFF);
bool byte_word(const std::string& w, uint8_t& out);
bool count_word(const std::string& w, uint32_t& out, uint32_t max = 0x7FFFFFFF);
// The byte words from `first` on.
bool byte_words(const std::vector<std::string>& words, size_t first, std::vector<uint8_t>& out);

std::string hex6(uint32_t address);
std::string hex2(uint32_t byte);

}  // namespace dbgrun
