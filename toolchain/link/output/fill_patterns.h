// The arguments of -fill and -cs read into their entries, and the fill pattern.
// The readers are pure: a fault comes back as its message and the text
// it shows, for the option handler to report.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolchain/link/output/check_sums.h"

namespace lnk {

enum class Msg : uint16_t;

// One -fill option.
struct FillRequest {
  std::string_view text;  // the whole option text
  uint32_t start = 0;
  uint32_t end = 0;
  uint32_t value = 0;
  uint8_t width = 8;  // 8, 16 or 32 bits
  ByteOrder order = ByteOrder::kLittle;
};

// The four bytes the pattern repeats; the byte at address a is
// pattern[a % 4], so the pattern keeps to addresses, not to the range.
std::array<uint8_t, 4> fill_pattern(uint32_t value, uint8_t width, ByteOrder order);

struct OptionFault {
  Msg number;
  std::string text;
};

template <typename Request>
struct RequestReading {
  std::optional<Request> request;
  std::optional<OptionFault> fault;
};

// `argument`: the text after the option name; `option_text`: the whole
// option as messages show it (the entry read keeps it, so it must outlive it).
RequestReading<FillRequest> read_fill_request(std::string_view argument, std::string_view option_text);
RequestReading<CheckSumRequest> read_check_sum_request(std::string_view argument, std::string_view option_text);

}  // namespace lnk
