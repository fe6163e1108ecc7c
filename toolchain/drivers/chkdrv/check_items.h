// The rule check's items (--check) and the text the tools get after -h.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace chkdrv {

// In the order the tools get them.
inline constexpr std::string_view kCheckItemNames[] = {
    "t", "e", "m", "c", "s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "pa", "pn"};
inline constexpr std::size_t kCheckItemCount = std::size(kCheckItemNames);
static_assert(kCheckItemCount == 14);

using CheckItems = std::array<bool, kCheckItemCount>;

// Letters switch items on, an upper-case X before one switches it off,
// anything else (the ":" the rule checker's window writes) is passed over.
void apply_check_text(CheckItems& items, std::string_view text);

// "t;e;pa"; empty when no item is on (the tools then get no -h).
std::string check_items_text(const CheckItems& items);

}  // namespace chkdrv
