// The input reader on parts at its limits: an empty body is a part, a
// length of 3 or less is not, nor one above 2000 (even with a check byte
// that happens to match what was read), nor a cut part.
#include <gtest/gtest.h>

#include "common/omf/omf.h"
#include "toolchain/link/input/input_records.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

std::string part(uint8_t kind, size_t length, size_t written) {
  std::string s(written, '\0');
  s[0] = static_cast<char>(kind);
  s[1] = static_cast<char>(length >> 8);
  s[2] = static_cast<char>(length);
  // The check byte where the reader looks for it: at the part's end, or
  // at the 2000th byte of a longer one.
  const size_t last = std::min(length, omf::kMaxPart) - 1;
  if (last < written) s[last] = static_cast<char>(omf::check_byte(reinterpret_cast<const uint8_t*>(s.data()), last));
  return s;
}

struct PartCase {
  const char* what;
  size_t length;
  size_t written;
  bool taken;
};

TEST_F(Linker, PartsAtTheReadersLimits) {
  const PartCase cases[] = {
      {"empty body", 4, 4, true},
      {"largest part", 2000, 2000, true},
      {"length 3", 3, 4, false},
      {"length 0", 0, 4, false},
      {"above 2000", 2100, 2100, false},
      {"cut", 40, 30, false},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.what);
    write("p.obj", part(0xFF, c.length, c.written));
    lnk::InputFile file;
    file.name = "p.obj";
    ASSERT_TRUE(lnk::open_input(run(), file));
    lnk::RecordPart p;
    const int rc = lnk::read_record(run(), &file, p);
    lnk::close_input(file);
    EXPECT_EQ(rc == 0, c.taken);
    EXPECT_EQ(file.unusable, !c.taken);
    const std::string lines = queued();
    if (c.taken) {
      EXPECT_EQ(p.length, c.length);
      EXPECT_EQ(lines, "");
    } else {
      EXPECT_NE(lines.find("E0138L: Illegal record in file : p.obj"), std::string::npos) << lines;
    }
  }
}

TEST_F(Linker, AMissingStreamIsAnInternalError) {
  lnk::RecordPart p;
  EXPECT_NE(lnk::read_record(run(), nullptr, p), 0);
  EXPECT_NE(queued().find("##rd1blk_olm##"), std::string::npos);
}

}  // namespace
