// The second core's map-0 cycle words against the interpretive core's
// kind-70 column, each a transcription of its own: every one-byte
// instruction of the second core's table that its record times is
// stepped once on a fresh interpretive target of kind 70 (no waits), and
// its cycles must be the record's (a conditional branch's either word),
// except on the rows listed here with why they differ.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "targets/wd513s1/tests/core_fixture.h"
#include "targets/wv513f3/second_core_table.h"

namespace {

// A listed row: the byte and what the step shows for it.
struct Listed {
  uint8_t byte;
  const char* shows;
};

// The rows where the two tables differ, and why.
inline constexpr Listed kListed[] = {
    // The second core's table gives MOVW addr16,A the 3 of the other
    // direct stores; the interpretive kind-70 column has 4 for it.
    {0x5B, "4 (second core 3/-1)"},
    // The second core's RETI record holds 17 for its own executor's
    // return; the interpretive kind-70 column has 15.
    {0x6B, "15 (second core 17/-1)"},
};

bool is_prefix_or_escape(int b) {
  return (b >= 0x04 && b <= 0x07) || b == 0x10 || b == 0x11 || b == 0x6C || (b >= 0x6E && b <= 0x7F);
}

class CycleWords : public wd513s1::CoreTest {};

TEST_F(CycleWords, SecondCoreMapZeroAgainstKindSeventy) {
  std::map<int, std::string> differing;
  int compared = 0;
  for (int b = 0; b < 256; ++b) {
    const wv513f3::OpcodeRecord& r = wv513f3::kSecondCoreTable.records[wv513f3::record_index(0, b)];
    if (is_prefix_or_escape(b) || r.cycles < 0) continue;
    SetUp();
    chip(70);
    set_reg_word(0, 0x0200);
    poke(wd513s1::kCode, {static_cast<uint8_t>(b), 0, 0, 0, 0, 0, 0});
    const uint32_t cycles = cycles_of_step();
    ++compared;
    const bool same = cycles == static_cast<uint32_t>(r.cycles) ||
                      (r.cycles_not_taken >= 0 && cycles == static_cast<uint32_t>(r.cycles_not_taken));
    if (!same) {
      char text[64];
      std::snprintf(text, sizeof text, "%d (second core %d/%d)", cycles, r.cycles, r.cycles_not_taken);
      differing[b] = text;
    }
  }
  std::string unexplained;
  for (const Listed& l : kListed) {
    const auto it = differing.find(l.byte);
    if (it == differing.end()) {
      ADD_FAILURE() << "byte " << int{l.byte} << " is listed but agrees";
    } else {
      EXPECT_EQ(it->second, l.shows) << "byte " << int{l.byte};
      differing.erase(it);
    }
  }
  for (const auto& [b, text] : differing) {
    char line[96];
    std::snprintf(line, sizeof line, "0x%02X: %s\n", b, text.c_str());
    unexplained += line;
  }
  EXPECT_EQ(unexplained, "");
  EXPECT_GT(compared, 200);
}

}  // namespace
