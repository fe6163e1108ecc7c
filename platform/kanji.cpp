/*
 * Converts text between Shift-JIS and EUC and tells where double-byte characters begin and end. A
 * pair test decides whether two bytes belong together; the pair is then reduced to a row and a
 * cell and written out in the other code. The text converters walk from the start, two bytes for a
 * pair and one otherwise, because a second byte can look like a first. The shared state is the
 * name code, which name_char_length reads at each call.
 */
#include "platform/kanji.h"

#include <atomic>

namespace plat {

namespace {

std::atomic<TextCode> g_name_code{kAscii};

bool is_sjis_trail_byte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }
bool is_euc_byte(unsigned char c) { return c >= 0xA1 && c <= 0xFE; }
constexpr unsigned char kEucSs2 = 0x8E;

// JIS X 0208 has 94 rows of 94 cells. Shift-JIS packs two rows into one
// lead byte: trails 0x40-0x9E hold the odd row, 0x9F-0xFC the even one.
bool sjis_to_row_cell(unsigned char first, unsigned char second, int& row, int& cell) {
  if (!is_sjis_lead(first) || !is_sjis_trail_byte(second)) return false;
  // The leads come in two runs, and the two offsets join them without a gap: 0x9F gives 30 and
  // 0xE0 gives 31.
  int lead = first >= 0xE0 ? first - 0xC1 : first - 0x81;  // 0..59
  row = lead * 2 + 1;
  if (second >= 0x9F) {
    row += 1;
    cell = second - 0x9E;
  } else {
    // Trails skip 0x7F, so those after it move down by one: 0x7E is cell 63 and 0x80 is cell 64.
    cell = second - 0x3F - (second >= 0x80 ? 1 : 0);
  }
  // Leads 0xF0-0xFC address rows beyond 94 (the user-defined area), which
  // EUC cannot express.
  return row <= 94;
}

// Undoes sjis_to_row_cell for rows 1-94: row 16, cell 1 has lead 7, hence 0x88, and the even row
// makes the trail 0x9F.
void row_cell_to_sjis(int row, int cell, unsigned char& first, unsigned char& second) {
  int lead = (row - 1) / 2;
  first = static_cast<unsigned char>(lead < 31 ? 0x81 + lead : 0xC1 + lead);
  if (row % 2 == 0) {
    second = static_cast<unsigned char>(cell + 0x9E);
  } else {
    int t = cell + 0x3F;
    second = static_cast<unsigned char>(t >= 0x7F ? t + 1 : t);
  }
}

}  // namespace

void set_name_code(TextCode code) { g_name_code.store(code, std::memory_order_relaxed); }

TextCode name_code() { return g_name_code.load(std::memory_order_relaxed); }

size_t name_char_length(std::string_view s, size_t i) {
  const TextCode code = name_code();
  if (code == kAscii || i + 1 >= s.size()) return 1;
  const auto first = static_cast<unsigned char>(s[i]), second = static_cast<unsigned char>(s[i + 1]);
  return is_double_byte(first, second, code == kEuc) ? 2 : 1;
}

bool is_sjis_pair(unsigned char first, unsigned char second) {
  return is_sjis_lead(first) && is_sjis_trail_byte(second);
}

bool is_euc_pair(unsigned char first, unsigned char second) {
  return is_euc_byte(first) && is_euc_byte(second);
}

bool sjis_pair_to_euc(unsigned char& first, unsigned char& second) {
  int row, cell;
  if (!sjis_to_row_cell(first, second, row, cell)) return false;
  first = static_cast<unsigned char>(row + 0xA0);
  second = static_cast<unsigned char>(cell + 0xA0);
  return true;
}

bool euc_pair_to_sjis(unsigned char& first, unsigned char& second) {
  if (!is_euc_pair(first, second)) return false;
  // Row and cell are passed as int values, so writing first and second through the references
  // cannot disturb them.
  row_cell_to_sjis(first - 0xA0, second - 0xA0, first, second);
  return true;
}

namespace {

template <bool (*IsPair)(unsigned char, unsigned char), bool (*Convert)(unsigned char&, unsigned char&)>
std::string convert_text(std::string_view in) {
  std::string out(in);
  for (size_t i = 0; i + 1 < out.size();) {
    auto a = static_cast<unsigned char>(out[i]);
    auto b = static_cast<unsigned char>(out[i + 1]);
    if (!IsPair(a, b)) {
      ++i;
      continue;
    }
    // A pair that has no counterpart is kept whole rather than split.
    if (Convert(a, b)) {
      out[i] = static_cast<char>(a);
      out[i + 1] = static_cast<char>(b);
    }
    i += 2;
  }
  return out;
}

}  // namespace

// For Shift-JIS the katakana test changes nothing, since no lead byte lies in 0xA0-0xDF. For EUC
// it leaves 0xE0-0xFE as first bytes, so 0xB0 0xA1 gives false here though is_euc_pair accepts it.
bool is_double_byte(unsigned char first, unsigned char second, bool euc) {
  if (first < 0x80 || is_single_katakana(first)) return false;
  return euc ? is_euc_pair(first, second) : is_sjis_pair(first, second);
}

TextCode pair_code(unsigned char first, unsigned char second, bool katakana_single) {
  if (first < 0x80) return kAscii;
  if (katakana_single && is_single_katakana(first)) return kAscii;
  // First bytes 0xE0-0xF4 occur in both codes, and Shift-JIS wins by being tested first: 0xE0 0xA1
  // is kSjis, while 0xE0 0xFD is past the trail range and falls through to kEuc.
  if (is_sjis_lead(first) && second >= 0x40 && second <= 0xFC) return kSjis;
  if (first >= 0xA1 && first <= 0xF4 && second >= 0xA0) return kEuc;
  return kAscii;
}

void convert_code(std::string& text, TextCode code) {
  for (size_t i = 0; i + 1 < text.size();) {
    unsigned char a = text[i];
    unsigned char b = text[i + 1];
    // Katakana must not count as single here, or EUC pairs starting with 0xA1-0xDF would be passed
    // over as kAscii.
    const TextCode pair = pair_code(a, b, false);
    if (pair == kAscii) {
      ++i;
      continue;
    }
    bool converted = false;
    if (pair == kSjis && code == kEuc) converted = sjis_pair_to_euc(a, b);
    if (pair == kEuc && code == kSjis) converted = euc_pair_to_sjis(a, b);
    if (converted) {
      text[i] = static_cast<char>(a);
      text[i + 1] = static_cast<char>(b);
    }
    i += 2;
  }
}

std::string sjis_to_euc(std::string_view sjis) { return convert_text<is_sjis_pair, sjis_pair_to_euc>(sjis); }

// Builds a new string instead of using convert_text because the text can shrink: 0x8E 0xB1 becomes
// the one byte 0xB1.
std::string euc_to_sjis(std::string_view euc) {
  std::string out;
  out.reserve(euc.size());
  for (size_t i = 0; i < euc.size(); ++i) {
    auto a = static_cast<unsigned char>(euc[i]);
    if (i + 1 >= euc.size()) {
      out += euc[i];
      break;
    }
    auto b = static_cast<unsigned char>(euc[i + 1]);
    // 0x8E (SS2) carries a half-width katakana, which Shift-JIS writes as
    // the single byte itself.
    if (a == kEucSs2 && is_single_katakana(b) && b != 0xA0) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    if (!is_euc_pair(a, b)) {
      out += euc[i];
      continue;
    }
    // A pair that has no counterpart is kept whole rather than split.
    euc_pair_to_sjis(a, b);
    out += static_cast<char>(a);
    out += static_cast<char>(b);
    ++i;
  }
  return out;
}

}  // namespace plat
