#include "toolchain/drivers/chkdrv/check_items.h"

#include <cctype>

namespace chkdrv {
namespace {

constexpr std::size_t kS0 = 4, kPa = 12, kPn = 13;

// The item named at `at`, and how many characters it takes; length 0 when
// the character there names none.
struct ItemAt {
  std::size_t item = 0;
  std::size_t length = 0;
};

ItemAt item_at(std::string_view text, std::size_t at) {
  auto lower = [&](std::size_t i) {
    return i < text.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))) : '\0';
  };
  switch (lower(at)) {
    case 't': return {0, 1};
    case 'e': return {1, 1};
    case 'm': return {2, 1};
    case 'c': return {3, 1};
    case 'p':
      if (lower(at + 1) == 'a') return {kPa, 2};
      if (lower(at + 1) == 'n') return {kPn, 2};
      return {};
    case 's':
      if (lower(at + 1) >= '0' && lower(at + 1) <= '7') return {kS0 + static_cast<std::size_t>(lower(at + 1) - '0'), 2};
      return {};
    default: return {};
  }
}

}  // namespace

void apply_check_text(CheckItems& items, std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    bool on = true;
    std::size_t start = at;
    if (text[at] == 'X') {
      on = false;
      ++start;
    }
    ItemAt found = item_at(text, start);
    if (found.length == 0) {
      ++at;
      continue;
    }
    items[found.item] = on;
    at = start + found.length;
  }
}

std::string check_items_text(const CheckItems& items) {
  std::string text;
  for (std::size_t i = 0; i < kCheckItemCount; ++i) {
    if (!items[i]) continue;
    if (!text.empty()) text += ';';
    text += kCheckItemNames[i];
  }
  return text;
}

}  // namespace chkdrv
