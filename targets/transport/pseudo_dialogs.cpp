#include "targets/transport/pseudo_dialogs.h"

#include <cstdio>

#include "common/msg/language.h"

namespace trans {
namespace {

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if ((text[i] | 0x20) != (prefix[i] | 0x20)) return false;
  return true;
}

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
  return 99;
}

struct Radix {
  std::string_view prefix;
  int base;
};
inline constexpr Radix kRadixPrefixes[] = {
    {"D'", 10}, {"0n", 10}, {"Q'", 8}, {"B'", 2}, {"H'", 16}, {"0x", 16},
};

bool in_range(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

std::optional<uint32_t> read_address_text(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string_view all = text;
  int base = 16;
  for (const Radix& r : kRadixPrefixes) {
    if (starts_with_nocase(text, r.prefix)) {
      base = r.base;
      text.remove_prefix(r.prefix.size());
      break;
    }
  }
  // Digits up to the first that is not one; what follows is the reason a
  // value of 0 is refused.
  uint64_t value = 0;
  for (char c : text) {
    int d = digit_value(c);
    if (d >= base) break;
    value = (value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d)) & 0xFFFFFFFFu;
  }
  if (value == 0) {
    for (char c : all)
      if (c != '0') return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

std::string entry_progress_text(unsigned entry, unsigned count) {
  const unsigned left = count > entry ? count - entry : 0u;
  char text[96];
  if (msg::message_language() == plat::kAscii)
    std::snprintf(text, sizeof text, "Entry %u / %u entries left", entry, left);
  else
    std::snprintf(text, sizeof text, "%u データ目 / あと%u データ", entry, left);
  return text;
}

int StatusDialog::exchange() {
  if (!in_range(stop_kind, 0, kStopKinds - 1)) return kStopKind;
  std::optional<uint32_t> a = read_address_text(address);
  if (!a) return kAddress;
  if (!in_range(choice1, 0, kChoice1Count - 1)) return kChoice1;
  if (!in_range(choice2, 0, kChoice2Count - 1)) return kChoice2;
  if (!in_range(number1, 0, 255)) return kNumber1;
  if (!in_range(number2, 0, 255)) return kNumber2;
  address_value = *a;
  return kAccepted;
}

int TraceStatusDialog::exchange() {
  if (on && !in_range(number, 0, 65535)) return kNumber;
  return kAccepted;
}

int TraceFrameDialog::exchange() {
  if (!in_range(choice, 0, 255)) return kChoice;
  std::optional<uint32_t> a1 = read_address_text(address1);
  if (!a1) return kAddress1;
  std::optional<uint32_t> a2 = read_address_text(address2);
  if (!a2) return kAddress2;
  if (!in_range(list1, 0, 255)) return kList1;
  if (!in_range(list2, 0, 255)) return kList2;
  address1_value = *a1;
  address2_value = *a2;
  return kAccepted;
}

int ListCountDialog::exchange() { return in_range(count, 0, 255) ? kAccepted : kCount; }

int ListEntryDialog::exchange() { return in_range(value, 0, 65535) ? kAccepted : kValue; }

}  // namespace trans
