/*
 * Applies one option word to the settings, which keep their defaults until a word changes them.
 * Whole words are compared first; the rest are told apart by single characters at fixed positions,
 * with words starting "513" going to their own switch. Effects add up from call to call, so where
 * two words write the same field or bit the later one wins. A word that fits no row changes
 * nothing and is not reported.
 */
#include "toolchain/cc/co/driver/be_option.h"

#include <cstdlib>

namespace cc {

namespace {

enum class Flags : uint8_t { kCode, kTarget };

// One exact word and the bit it sets or clears; a pair of rows on the same bit makes an on and off
// switch.
struct WholeWord {
  const char* word;
  Flags flags;
  uint32_t bit;
  bool set;
};

// Tested in this order, before any of the rows by characters.
constexpr WholeWord kWholeWords[] = {
    {"varname", Flags::kCode, 0x400, true},
    {"xvarname", Flags::kCode, 0x400, false},
    {"costnode", Flags::kCode, 0x800, true},
    {"xcostnode", Flags::kCode, 0x800, false},
    {"513dirsec_align1", Flags::kTarget, 0x02, true},
    {"513dirsec_align2", Flags::kTarget, 0x02, false},
    {"513ivtsec_locatable", Flags::kTarget, 0x04, true},
    {"513xivtsec_locatable", Flags::kTarget, 0x04, false},
    {"513oldabi", Flags::kTarget, 0x08, false},
    {"513newabi", Flags::kTarget, 0x08, true},
    {"513enh0017", Flags::kTarget, 0x10, true},
    {"513xenh0017", Flags::kTarget, 0x10, false},
    {"513enh0013", Flags::kTarget, 0x20, true},
    {"513xenh0013", Flags::kTarget, 0x20, false},
    {"513enh0006", Flags::kTarget, 0x40, true},
    {"513xenh0006", Flags::kTarget, 0x40, false},
    {"schar", Flags::kCode, 0x1000, true},
    {"uchar", Flags::kCode, 0x1000, false},
    {"513enh0032", Flags::kTarget, 0x80, true},
    {"513xenh0032", Flags::kTarget, 0x80, false},
    {"513enh0033", Flags::kTarget, 0x100, true},
    {"513xenh0033", Flags::kTarget, 0x100, false},
    {"513output_regpass", Flags::kTarget, 0x200, true},
    {"513xoutput_regpass", Flags::kTarget, 0x200, false},
    {"513insert_nop_for_16fx", Flags::kTarget, 0x400, true},
};

// The character at i, or 0 past the end (the word's terminating zero).
char at(std::string_view w, size_t i) { return i < w.size() ? w[i] : '\0'; }

// The C library's decimal conversion: 0 when nothing parses.
int32_t number_from(std::string_view w, size_t i) {
  // A word that ends before its number gives 0, not the -1 the field starts with: "513ilm" sets
  // ilm to 0.
  if (i >= w.size()) return 0;
  return static_cast<int32_t>(std::strtol(std::string(w.substr(i)).c_str(), nullptr, 10));
}

// A word that ends early gives an empty string, so the optional it is stored in still counts as
// given.
std::string text_from(std::string_view w, size_t i) { return i < w.size() ? std::string(w.substr(i)) : std::string(); }

// "be<k>=n,n:n": the numbers into control set k; numbers outside 0-127
// are outside the set and left out.
void control_numbers(BeSettings& be, int set, std::string_view list) {
  size_t i = 0;
  while (i < list.size()) {
    // Any character that is not a digit separates numbers, so "3-5" names 3 and 5, not a range.
    if (list[i] < '0' || list[i] > '9') {
      ++i;
      continue;
    }
    uint32_t n = 0;
    while (i < list.size() && list[i] >= '0' && list[i] <= '9') {
      // Growth stops once n reaches 1000, so a long run of digits cannot overflow and still fails
      // the test below: "12345" stays at 1234.
      if (n < 1000) n = n * 10 + static_cast<uint32_t>(list[i] - '0');
      ++i;
    }
    // Bits count from the high end of each byte: number 10 in set 3 is byte 1 of control[2], mask
    // 0x80 >> 2 = 0x20.
    if (n < 128) be.control[static_cast<size_t>(set - 1)][n / 8] |= static_cast<uint8_t>(0x80 >> (n % 8));
  }
}

void series_word(BeSettings& be, std::string_view w) {
  // "513series=kq" and the chip number.
  const std::string chip = text_from(w, 12);
  // Any other chip number leaves the series as it was.
  if (chip == "51050") be.chip_series = 0;
  else if (chip == "51100") be.chip_series = 1;
  else if (chip == "51300") be.chip_series = 2;
}

// Index 3 is the first character after "513". Positions past the end read as 0 and match no case,
// so short words need no length check.
void series_513(BeSettings& be, std::string_view w) {
  switch (at(w, 3)) {
    case 'D':
      if (at(w, 4) == 'T' && at(w, 5) == 'B' && at(w, 6) == '0') be.chip_flags |= 0x08;
      break;
    case 'E': be.chip_flags |= 0x04; break;
    case 'F': be.chip_flags |= 0x02; break;
    case 'a': be.chip_flags |= 0x100; break;
    case 'b':
      switch (at(w, 10)) {
        // 0x0F joins the four bits that 'l', 's', 't1' and 't2' set one at a time; 0x1000 stays
        // separate.
        case 'a': be.bit_operation_flags |= 0x0F; break;
        case 'd': be.bit_operation_flags |= 0x1000; break;
        case 'l': be.bit_operation_flags |= 0x01; break;
        // The one assignment among these cases: it also drops the bits earlier words set.
        case 'n': be.bit_operation_flags = 0; break;
        case 's': be.bit_operation_flags |= 0x02; break;
        case 't':
          if (at(w, 11) == '1') be.bit_operation_flags |= 0x04;
          else if (at(w, 11) == '2') be.bit_operation_flags |= 0x08;
          break;
      }
      break;
    case 'c': be.chip_flags |= 0x80; break;
    case 'e': be.chip_flags |= 0x20; break;
    case 'i':
      if (at(w, 4) == 'n') be.chip_flags |= 0x200;
      else be.ilm = number_from(w, 7);
      break;
    case 'n': be.chip_flags |= 0x01; break;
    case 'r':
      if (at(w, 4) == 'a') be.chip_flags |= 0x40;
      else if (at(w, 4) == 'e') be.register_bank = number_from(w, 11);
      break;
    case 's':
      if (at(w, 4) == 'e') series_word(be, w);
      else if (at(w, 4) == 's') be.chip_flags |= 0x10;
      break;
    case 'u':
      if (at(w, 10) == 'n') be.u2mult &= ~1u;
      break;
    case 'v':
      if (at(w, 18) == 'c') be.target_flags |= 0x01;
      else if (at(w, 18) == 'd') be.target_flags &= ~0x01u;
      break;
  }
}

}  // namespace

void be_option(BeSettings& be, std::string_view w) {
  for (const WholeWord& row : kWholeWords) {
    // The return below matters as much as the match: "varname" would otherwise reach the 'v' row
    // and set kCodeVantos, and "513enh0017" would set a chip flag.
    if (w != row.word) continue;
    uint32_t& flags = row.flags == Flags::kCode ? be.code_flags : be.target_flags;
    if (row.set) flags |= row.bit;
    else flags &= ~row.bit;
    return;
  }
  if (w.substr(0, 3) == "513") return series_513(be, w);
  switch (at(w, 0)) {
    case 'a':
      if (at(w, 1) == 'd') be.chip_flags |= 0x100;
      else if (at(w, 6) == 'd') be.allocation_mode = 2;
      else if (at(w, 6) == 'n') be.allocation_mode = 0;
      else if (at(w, 6) == 's') be.allocation_mode = 1;
      break;
    case 'b':
      // The third character picks the set and the list starts at index 4: "be2=5,9" sets mask 0x04
      // in byte 0 and 0x40 in byte 1 of control[1]. Bits are only added, never cleared.
      if (at(w, 2) >= '1' && at(w, 2) <= '6') control_numbers(be, at(w, 2) - '0', w.size() > 4 ? w.substr(4) : "");
      break;
    case 'd': be.frame_argument = 1; break;
    case 'e':
      if (at(w, 11) == 'b') be.code_flags |= 0x20;
      else if (at(w, 11) == 'l') be.code_flags &= ~0x20u;
      break;
    case 'l':
      if (at(w, 2) == 'w') be.second_library = text_from(w, 7);
      else if (at(w, 2) == 'b') be.library = text_from(w, 4);
      else be.source_line_mode = 1;
      break;
    case 'n':
      // Both bits are on in the default 0x8C0, so these words turn them off. A "pr" word sets 0x40
      // again; no word here sets 0x80 again.
      if (at(w, 2) == 'o') be.code_flags &= ~0x80u;
      else if (at(w, 2) == 't') be.code_flags &= ~0x40u;
      break;
    case 'o': be.code_flags |= 0x100; break;
    case 'p':
      if (at(w, 1) == 'i' && at(w, 2) == 'c') be.code_flags |= 0x08;
      else if (at(w, 1) == 'i' && at(w, 2) == 'd') be.code_flags |= 0x10;
      else if (at(w, 1) == 'r') be.code_flags |= 0x40;
      break;
    // The driver writes "vantos" for the service calls; the row keyed on
    // "r" alone would leave them ordinary calls.
    case 'r':
    case 'v': be.code_flags |= kCodeVantos; break;
    case 's':
      if (at(w, 1) == 'a' && at(w, 2) == 'c') be.code_flags |= 0x02;
      else if (at(w, 1) == 'a' && at(w, 2) == 'd') be.code_flags |= 0x04;
      else if (at(w, 1) == 'a' && at(w, 2) == 'r') be.frame_argument = 0;
      else if (at(w, 1) == 'e') be.code_flags |= 0x200;
      else if (at(w, 1) == 'i') be.speed = 0;
      else if (at(w, 1) == 'p') be.speed = 1;
      else if (at(w, 1) == 'r') be.source_line_mode = 2;
      else if (at(w, 1) == 't') be.stack_listing = text_from(w, 6);
      break;
  }
}

}  // namespace cc
