#include "toolchain/convert/fill_option.h"

#include "toolchain/convert/frame_messages.h"
#include "toolchain/convert/option_number.h"

namespace convert {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<uint32_t> parse_option_number(std::string_view s) {
  uint32_t value = 0;
  if (read_option_number(trim(s), value) != OptionNumber::kRead) return std::nullopt;
  return value;
}

std::optional<FillArea> parse_fill(std::string_view text) {
  uint32_t n[3];
  for (int i = 0; i < 3; ++i) {
    const size_t comma = text.find(',');
    if ((i < 2) != (comma != std::string_view::npos)) return std::nullopt;
    const auto v = parse_option_number(text.substr(0, comma));
    if (!v) return std::nullopt;
    n[i] = *v;
    if (i < 2) text.remove_prefix(comma + 1);
  }
  return FillArea{static_cast<uint8_t>(n[0]), n[1], n[2]};
}

std::string take_comma_list(frame::Tokens& rest) {
  std::string value;
  if (const std::string* first = rest.take_value()) {
    value = *first;
    // "0xFF , 0x100 ,0x11F" arrives as several tokens.
    for (;;) {
      const std::string* next = rest.peek();
      if (!next) break;
      const bool joins = (!value.empty() && value.back() == ',') || (!next->empty() && (*next)[0] == ',');
      if (!joins) break;
      value += ' ';
      value += *next;
      rest.skip();
    }
  }
  return value;
}

std::optional<FillArea> take_fill(frame::Run& run, frame::Tokens& rest) {
  const std::string value = take_comma_list(rest);
  auto fill = parse_fill(value);
  if (!fill) frame::message(run, Msg::kBadParameter, frame::with_text(value.empty() ? "-p" : "-p " + value), true);
  return fill;
}

void check_fill_range(frame::Run& run, const FillArea& fill, uint32_t limit) {
  frame::Slots s = frame::with_text("-p");
  s.number1 = static_cast<int32_t>(fill.start);
  s.number2 = static_cast<int32_t>(fill.end);
  if (fill.start > limit || fill.end > limit)
    frame::message(run, Msg::kRangeBeyondForm, s, true);
  else if (fill.end < fill.start)
    frame::message(run, Msg::kRangeReversed, s, true);
}

}  // namespace convert
