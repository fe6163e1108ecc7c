/*
 * Holds the rules of the colour table, the save range and the version text. The save range's
 * constructor derives limits from the block size and the display offset. Typing and stepping
 * rewrite the texts within these limits, and ok checks the block rule and takes the offset off
 * again.
 */
#include "ramview/model/dialogs/small_dialogs.h"

#include <cstdio>

#include "ramview/model/ids.h"
#include "ramview/model/resources.h"

namespace ramview {

std::string ColourDialogModel::row_text(int row) const {
  // The first seven rows have names of their own and the rest are bits: row 7 is bit 0.
  if (row < 7) return std::string(str(kNamedColours[row].text_id));
  return std::string(str(ids::kBit)) + std::to_string(row - 7);
}

uint32_t ColourDialogModel::item_data(int row) const {
  return static_cast<uint32_t>(row) << 24 | (table_[static_cast<size_t>(row)] & 0xFFFFFF);
}

void ColourDialogModel::set_colour(int row, uint32_t colour) {
  if (row >= 0 && row < kColours) table_[static_cast<size_t>(row)] = colour & 0xFFFFFF;
}

void ColourDialogModel::initial_settings() {
  for (int i = 0; i < kColours; ++i) table_[static_cast<size_t>(i)] = default_colour(i);
}

SaveRangeModel::SaveRangeModel(int64_t start, int64_t end, bool csv, uint32_t block_unit, uint64_t time_base)
    : start_(start), end_(end), init_start_(start), init_end_(end) {
  // At least 1, because it is used as a divisor throughout.
  n_ = csv ? 16 : (block_unit == 0 ? 1 : block_unit);
  b_ = static_cast<int64_t>(time_base / 1000);
  low_start_ = start + b_;
  // The last block decides the upper limits: with end 100, blocks of 16 and no offset, the start
  // may go up to 96 and the end up to 111, past the range's own end.
  high_start_ = end - end % n_ + b_;
  low_end_ = start + n_ - 1 + b_;
  high_end_ = end - end % n_ + n_ - 1 + b_;
  start_text_ = std::to_string(start + b_);
  end_text_ = std::to_string(end + b_);
}

int64_t SaveRangeModel::read(std::string_view text) {
  int64_t v = 0;
  bool negative = false;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Checked before multiplying, so a number that is too long gives the nearest 64-bit limit
    // instead of overflowing.
    if (v > (INT64_MAX - 9) / 10) return negative ? INT64_MIN : INT64_MAX;
    v = v * 10 + (text[i] - '0');
  }
  return negative ? -v : v;
}

// An empty edit shows its lowest value at once (the rule's reading of an
// empty text as 0 keeps it empty when the lowest is 0).
void SaveRangeModel::type_start(std::string_view text) {
  const int64_t v = text.empty() ? low_start_ : read(text);
  start_text_ = v <= low_start_ ? std::to_string(low_start_) : v > high_start_ ? std::to_string(high_start_) : std::string(text);
}

void SaveRangeModel::type_end(std::string_view text) {
  const int64_t v = text.empty() ? low_end_ : read(text);
  end_text_ = v <= low_end_ ? std::to_string(low_end_) : v > high_end_ ? std::to_string(high_end_) : std::string(text);
}

void SaveRangeModel::step_start(bool up) {
  int64_t v = read(start_text_);
  // An uneven start first moves up to the next block, then the step is made: with blocks of 16, 20
  // becomes 32, and up gives 48, down 16. The double remainder makes this hold for negative
  // numbers too.
  if (v % n_ != 0) v += n_ - ((v % n_) + n_) % n_;
  if (up)
    v = v + n_ >= high_start_ ? high_start_ : v + n_;
  else
    v = v - n_ <= low_start_ ? low_start_ : v - n_;
  start_text_ = std::to_string(v);
}

void SaveRangeModel::step_end(bool up) {
  int64_t v = read(end_text_);
  // An end is even when it is the last number of a block: 20 first becomes 31, then 47 or 15.
  if ((v + 1) % n_ != 0) v = v + n_ - (((v % n_) + n_) % n_) - 1;
  if (up)
    v = v + n_ >= high_end_ ? high_end_ : v + n_;
  else
    v = v - n_ <= low_end_ ? low_end_ : v - n_;
  end_text_ = std::to_string(v);
}

ui::Exchange SaveRangeModel::ok() {
  if (choice_ == 1) {
    start_ = init_start_;
    end_ = init_end_;
    return std::nullopt;
  }
  int64_t s = read(start_text_), e = read(end_text_);
  // An untouched range is accepted before the block rule, since the range given at the start need
  // not consist of whole blocks.
  if (s == init_start_ + b_ && e == init_end_ + b_) {
    start_ = init_start_;
    end_ = init_end_;
    return std::nullopt;
  }
  // An end below the start pulls the start down to it. With blocks larger than 1 such a range then
  // fails the block rule.
  if (e < s) s = e;
  if (s % n_ != 0 || (e + 1) % n_ != 0)
    return ui::ExchangeRefusal{str_with(ids::kSaveStartRule, n_) + str_with(ids::kSaveEndRule, n_), 1057};
  start_ = s - b_;
  end_ = e - b_;
  return std::nullopt;
}

std::string version_text(uint32_t most, uint32_t least) {
  char text[32];
  // The R part appears only when the upper half of least is not 0: 0x00030000 adds R03.
  if (least < 0x10000)
    std::snprintf(text, sizeof text, "V%02uL%02u", most >> 16, most & 0xFFFF);
  else
    std::snprintf(text, sizeof text, "V%02uL%02uR%02u", most >> 16, most & 0xFFFF, least >> 16);
  return text;
}

}  // namespace ramview
