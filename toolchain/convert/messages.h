// The numbers of the converters' own messages (their texts and severities
// are in the converters' message file).
#pragma once

#include <cstdint>

namespace convert {

enum class Msg : uint16_t {
  kRangeBeyondForm = 122,   // $1 the option, #1 start, #2 end
  kRangeReversed = 123,     // $1 the option, #1 start, #2 end
  kStartIgnored = 136,      // ihex2srec: an 03 record
  kChecksum = 137,          // $1 the input
  kFormat = 138,            // $1 the input
  kNotAbsolute = 139,       // $1 the input
  kLinkedWithWarnings = 140,
  kAddressBeyondForm = 141, // #1 the address
  kAddressWrap = 142,       // #1 the address
  kNoRange = 143,           // -adjust: no -ran and no data
  kEntryWithI16 = 503,
  kNoEntry = 504,           // $1 the input
};
inline constexpr Msg kConverterMessages[] = {
    Msg::kRangeBeyondForm, Msg::kRangeReversed, Msg::kStartIgnored,     Msg::kChecksum,
    Msg::kFormat,          Msg::kNotAbsolute,   Msg::kLinkedWithWarnings, Msg::kAddressBeyondForm,
    Msg::kAddressWrap,     Msg::kNoRange,       Msg::kEntryWithI16,       Msg::kNoEntry,
};

}  // namespace convert
