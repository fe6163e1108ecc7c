// The fields of the CSV log's lines: upper- or lower-case hexadecimal
// without a prefix, separated by commas.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ramview {

std::vector<std::string_view> csv_split(std::string_view line);
// A field of 1 to max_digits hexadecimal digits; false for anything else.
bool csv_hex(std::string_view field, size_t max_digits, uint32_t& out);
bool csv_hex64(std::string_view field, size_t max_digits, uint64_t& out);

// One data line as the log holds it.
struct CsvSample {
  uint32_t cpu_stop = 0, block_word = 0, valid_mask = 0;
  uint32_t valid = 0, word_e = 0, word_f = 0, word_g = 0, lost = 0, event = 0;
  uint32_t values[16] = {};
};

// A data line of its exact length: CR LF at its end and nowhere else,
// every field there. False when it is not.
bool parse_csv_sample(std::string_view line, bool extended, bool wide, uint32_t channels, CsvSample& out);

}  // namespace ramview
