/*
 * Feeds option words one at a time to be_option on a default BeSettings and compares single fields
 * afterwards. after() applies the words in list order, so cases with two words show whether the
 * later one wins or both add up. The second test covers the numbered control sets, read through
 * control_bit and, for one number, in the raw control bytes.
 */
#include "toolchain/cc/co/driver/be_option.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace cc {
namespace {

BeSettings after(std::initializer_list<const char*> words) {
  BeSettings be;
  for (const char* w : words) be_option(be, w);
  return be;
}

TEST(BeOption, WordsAndTheirSettings) {
  EXPECT_EQ(after({"513series=kq51200"}).chip_series, 2u);
  EXPECT_EQ(after({"513series=kq51050"}).chip_series, 0u);
  EXPECT_EQ(after({"513series=kq51100"}).chip_series, 1u);
  EXPECT_EQ(after({"513bitopt=all", "513bitopt=no"}).bit_operation_flags, 0u);
  EXPECT_EQ(after({"513bitopt=all"}).bit_operation_flags, 0x0Fu);
  // Bit words add up: two of them leave two bits set (0x0A = 0x08 | 0x02), whereas `no` above
  // clears what `all` had set.
  EXPECT_EQ(after({"513bitopt=t2", "513bitopt=s"}).bit_operation_flags, 0x0Au);
  EXPECT_EQ(after({"lineno", "srcin"}).source_line_mode, 2u);
  // With the pair reversed the other mode remains, so the last word decides.
  EXPECT_EQ(after({"srcin", "lineno"}).source_line_mode, 1u);
  EXPECT_EQ(after({"vantos"}).code_flags, 0x8C0u | kCodeVantos);
  EXPECT_EQ(after({"513ilm=3"}).ilm, 3);
  EXPECT_EQ(after({"513regbank=12"}).register_bank, 12);
  EXPECT_EQ(after({"513ilm="}).ilm, 0);
  EXPECT_EQ(after({"lib=lib513s.lib"}).library, "lib513s.lib");
  // The comma stays part of the name here; in the be<n> lists below it separates numbers.
  EXPECT_EQ(after({"lowlib=a,b.lib"}).second_library, "a,b.lib");
  EXPECT_EQ(after({"stack=f"}).stack_listing, "f");
  // Whole words come first: "schar" never reaches the 's' rows.
  EXPECT_EQ(after({"schar"}).code_flags, 0x8C0u | 0x1000);
  EXPECT_EQ(after({"schar"}).speed, 0u);
  EXPECT_EQ(after({"speed"}).speed, 1u);
  EXPECT_EQ(after({"xcostnode", "513oldabi"}).code_flags, 0x0C0u);
  EXPECT_EQ(after({"513oldabi"}).target_flags, 0xF4u & ~0x08u);
  EXPECT_EQ(after({"sar"}).frame_argument, 0u);
  EXPECT_EQ(after({"alloc_divide"}).allocation_mode, 2u);
  EXPECT_EQ(after({"alloc_normal"}).allocation_mode, 0u);
  EXPECT_EQ(after({"513DTB0"}).chip_flags, 0x08u);
  EXPECT_EQ(after({"513DTBX"}).chip_flags, 0u);
  EXPECT_EQ(after({"endian_bit_big"}).code_flags, 0x8C0u | 0x20);
  // Unknown words and the empty word change nothing.
  const BeSettings plain;
  const BeSettings unknown = after({"", "q", "513", "513z", "b9=1", "zz"});
  EXPECT_EQ(unknown.code_flags, plain.code_flags);
  EXPECT_EQ(unknown.chip_flags, plain.chip_flags);
  EXPECT_EQ(unknown.target_flags, plain.target_flags);
}

TEST(BeOption, ControlSets) {
  const BeSettings be = after({"be4=2,13:14", "be6=102", "be1=128,999999999999,127"});
  for (int n = 0; n < 128; ++n) EXPECT_EQ(be.control_bit(4, n), n == 2 || n == 13 || n == 14) << n;
  EXPECT_TRUE(be.control_bit(6, 102));
  // Sets count from 1 but the array from 0, so be6 is control[5]. Bits run from the high end of a
  // byte: 102 is byte 12, bit 6, mask 0x80 >> 6 = 0x02.
  EXPECT_EQ(be.control[5][102 / 8], 0x80 >> (102 % 8));
  // Numbers outside 0-127 are outside the set.
  for (int n = 0; n < 127; ++n) EXPECT_FALSE(be.control_bit(1, n)) << n;
  EXPECT_TRUE(be.control_bit(1, 127));
}

}  // namespace
}  // namespace cc
