// Every cut and every damaged byte of a module with debug parts ends in a
// refused load or a completed check: never a crash, a hang or a write
// outside the image (the sanitizer build watches).
#include <gtest/gtest.h>

#include "toolchain/stbycheck/tests/run_check.h"

namespace stby_test {
namespace {

TEST(Damage, EveryTruncationIsRefused) {
  const Bytes whole = absolute_module(rich_image());
  ASSERT_EQ(run_check(whole).code, 0);
  for (size_t n = 0; n < whole.size(); ++n) {
    const CheckResult r = run_check(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)));
    EXPECT_EQ(r.code, 1) << "cut at " << n;
  }
}

// Flipped bytes with the check bytes made right again, so that the
// decoders and the load see the damage; and as read from the disk.
void flip_every_byte(const Bytes& whole) {
  int completed = 0;
  for (size_t i = 0; i < whole.size(); ++i) {
    for (uint8_t mask : {0xFF, 0x01, 0x80}) {
      Bytes damaged = whole;
      damaged[i] ^= mask;
      const CheckResult raw = run_check(damaged);
      EXPECT_TRUE(raw.code == 0 || raw.code == 1);
      fix_check_bytes(damaged);
      const CheckResult fixed = run_check(damaged);
      EXPECT_TRUE(fixed.code == 0 || fixed.code == 1);
      completed += fixed.code == 0;
    }
  }
  EXPECT_GT(completed, 0);
}

TEST(Damage, EveryByteFlipEndsInAnAnswer) { flip_every_byte(absolute_module(rich_image())); }

// The compiler's debug records, as the linker copies them.
TEST(Damage, EveryByteFlipOfACompilersModule) {
  const Bytes whole = as_linked(std::string(STBY_OBJECT_DATA) + "/compiler_debug.obj");
  ASSERT_EQ(run_check(whole).code, 0);
  flip_every_byte(whole);
  for (size_t n = 0; n < whole.size(); ++n)
    EXPECT_EQ(run_check(Bytes(whole.begin(), whole.begin() + static_cast<long>(n))).code, 1) << "cut at " << n;
}

// A code section of 64 KiB of prefix bytes.
TEST(Damage, SectionOfPrefixes) {
  FxImage image;
  FxModule m;
  FxSection s;
  s.bank = 1;
  s.size = 0x10000;
  s.data.assign(0x10000, 0x04);
  m.sections = {s};
  image.modules = {m};
  const CheckResult r = run_check(absolute_module(image));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output, "*** I0312L: Total warning message of S.C.F check : 0\n");
}

}  // namespace
}  // namespace stby_test
