// The text readers keep within the line they were given and the buffers
// the loader has.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "targets/montools/monload/image_text.h"

namespace {

struct SrecCase {
  const char* line;
  bool ok;
  uint32_t address;
  size_t bytes;
};

TEST(MonloadImageText, SRecordsAreReadOnlyWithinTheirLine) {
  const SrecCase cases[] = {
      {"S1071000AABBCCDD00", true, 0x1000, 4},
      {"S2080100001122334400", true, 0x10000, 4},
      {"S30600201000AA00", true, 0x201000, 1},
      {"S1FF1000AA", false, 0, 0},        // the count promises more than the line holds
      {"S1021000", false, 0, 0},          // a count below the address's bytes
      {"S1071000AABBCCZZ00", false, 0, 0},
      {"S9030000FC", true, 0, 0},         // no data: read, not stored
      {"S", false, 0, 0},
  };
  for (const SrecCase& c : cases) {
    monload::SRecord r;
    ASSERT_EQ(monload::parse_srecord(c.line, r), c.ok) << c.line;
    if (!c.ok) continue;
    EXPECT_EQ(r.address, c.address) << c.line;
    EXPECT_EQ(r.bytes.size(), c.bytes) << c.line;
  }
}

TEST(MonloadImageText, LinesDropBlanksAndLineEndsAndKeepALastLineWithoutOne) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fputs("  \tS1 one\r\nS2\n\nlast", f);
  std::rewind(f);
  std::string line;
  long used = 0;
  EXPECT_EQ(monload::read_line(f, line, 100, &used), monload::LineRead::kLine);
  EXPECT_EQ(line, "S1 one");
  EXPECT_EQ(used, 11);
  EXPECT_EQ(monload::read_line(f, line, 100, &used), monload::LineRead::kLine);
  EXPECT_EQ(line, "S2");
  EXPECT_EQ(monload::read_line(f, line, 100, &used), monload::LineRead::kLine);
  EXPECT_EQ(line, "");
  EXPECT_EQ(monload::read_line(f, line, 100, &used), monload::LineRead::kLine);
  EXPECT_EQ(line, "last");
  EXPECT_EQ(monload::read_line(f, line, 100, &used), monload::LineRead::kEnd);
  std::fclose(f);
}

TEST(MonloadImageText, ALineBeyondTheBufferIsRefusedAndTheNextOneStillRead) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fputs((std::string(20, 'x') + "\nok\n").c_str(), f);
  std::rewind(f);
  std::string line;
  EXPECT_EQ(monload::read_line(f, line, 8, nullptr), monload::LineRead::kTooLong);
  EXPECT_EQ(monload::read_line(f, line, 8, nullptr), monload::LineRead::kLine);
  EXPECT_EQ(line, "ok");
  std::fclose(f);
}

}  // namespace
