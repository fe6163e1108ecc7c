/*
 * Builds 24-character time texts from the platform's clock and file times, and rewrites such a
 * text by fixed character positions. The padding keeps the day two digits wide, which the
 * rewriting copies unchanged.
 */
#include "toolchain/asm/time_text.h"

#include <cstring>

#include "platform/clock.h"

namespace qasm {
namespace {

struct Month {
  const char* name;
  const char* number;
};
inline constexpr Month kMonths[] = {
    {"Jan", "01"}, {"Feb", "02"}, {"Mar", "03"}, {"Apr", "04"}, {"May", "05"}, {"Jun", "06"},
    {"Jul", "07"}, {"Aug", "08"}, {"Sep", "09"}, {"Oct", "10"}, {"Nov", "11"}, {"Dec", "12"},
};
static_assert(std::size(kMonths) == 12);

const char* month_number(std::string_view name) {
  for (const Month& m : kMonths)
    if (name == m.name) return m.number;
  return "**";
}

std::string day_padded(std::string text) {
  // Index 8 is the tens place of the day: "Thu Jan  1" becomes "Thu Jan 01".
  if (text.size() > 8 && text[8] == ' ') text[8] = '0';
  return text;
}

}  // namespace

std::string time_text(std::time_t t) { return day_padded(plat::ctime_text(t)); }

std::string current_time_text(bool fixed) { return fixed ? kFixedTime : day_padded(plat::ctime_text(plat::output_time())); }

std::optional<std::string> file_time_text(const std::string& name, bool fixed) {
  std::time_t t;
  // The file is examined even when fixed is set, so a missing file gives nullopt in both modes.
  if (!plat::file_mtime(name, t)) return std::nullopt;
  return fixed ? std::string(kFixedTime) : time_text(t);
}

std::string date_form(const std::string& text) {
  // "Www Mmm dd hh:mm:ss yyyy"
  if (text.size() < 24) return text;
  std::string out;
  out.reserve(19);
  // The year fills positions 20 to 23, hence the least length of 24 above.
  out.append(text, 20, 4);
  out += '-';
  out += month_number(std::string_view(text).substr(4, 3));
  out += '-';
  out.append(text, 8, 2);
  out += ' ';
  out.append(text, 11, 8);
  return out;
}

}  // namespace qasm
