// Japanese double-byte codes. Texts are bytes and are never converted on
// output except between Shift-JIS and EUC, which map onto each other
// arithmetically through JIS X 0208 row and cell numbers.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Lead bytes: Shift-JIS 0x81-0x9F and 0xE0-0xFC; EUC 0xA1-0xFE.
bool is_sjis_pair(unsigned char first, unsigned char second);
bool is_euc_pair(unsigned char first, unsigned char second);

// Converts one pair; false when the pair does not map.
bool sjis_pair_to_euc(unsigned char& first, unsigned char& second);
bool euc_pair_to_sjis(unsigned char& first, unsigned char& second);

// Whole-text conversions: pairs are converted, single bytes kept, a lone
// lead byte at the end kept.
std::string sjis_to_euc(std::string_view sjis);
std::string euc_to_sjis(std::string_view euc);

}  // namespace plat
