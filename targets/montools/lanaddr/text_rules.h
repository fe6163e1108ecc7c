// The checks the LAN-address form makes of its texts before a Set.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lanaddr {

// Six hexadecimal groups of at most two characters, ":" between them;
// the first octet AND 3 must be 2 (locally administered, one station).
bool parse_local_mac(std::string_view text, std::array<uint8_t, 6>& out);
// Four decimal groups of at most three characters, "." between them,
// each at most 255; blanks before the first allowed. An empty group is 0.
bool parse_dotted(std::string_view text, std::array<uint8_t, 4>& out);
// A decimal number 0-65535, blanks around it allowed.
bool parse_port(std::string_view text, uint16_t& out);

}  // namespace lanaddr
