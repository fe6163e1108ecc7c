// The output's budget: nothing is dropped below it; past 23040 characters
// whole old lines go so that about the newest 18432 remain.
#include <gtest/gtest.h>

#include <algorithm>

#include "debugger/windows/main/command/output_buffer.h"

namespace {

std::string numbered_line(int n) {
  std::string s = "line " + std::to_string(n);
  s.resize(39, '.');
  return s + "\n";  // 40 characters
}

TEST(CommandOutputBuffer, BelowTheBudgetNothingIsDropped) {
  CmdOutputBuffer b;
  size_t dropped = 0;
  for (int n = 0; n < 576; ++n) dropped += b.append(numbered_line(n)).chars;  // exactly 23040
  EXPECT_EQ(dropped, 0u);
  EXPECT_EQ(b.text().size(), 23040u);
}

TEST(CommandOutputBuffer, PassingTheBudgetDropsWholeOldLinesOnce) {
  CmdOutputBuffer b;
  for (int n = 0; n < 576; ++n) b.append(numbered_line(n));
  const OutputTrim t = b.append(numbered_line(576));
  // Character 23040 - 18432 = 4608 opens line 115: lines 0 to 114 go.
  EXPECT_EQ(t.lines, 115u);
  EXPECT_EQ(t.chars, 115u * 40);
  EXPECT_EQ(b.text().rfind("line 115.", 0), 0u);
  EXPECT_EQ(b.text().size(), 23040u - 115 * 40 + 40);
  // The next lines fit again.
  EXPECT_EQ(b.append(numbered_line(577)).chars, 0u);
}

TEST(CommandOutputBuffer, ALongSessionStaysWithinTheBudget) {
  CmdOutputBuffer b;
  size_t most = 0;
  for (int n = 0; n < 20000; ++n) {
    b.append(numbered_line(n));
    most = std::max(most, b.text().size());
    ASSERT_TRUE(b.text().rfind("line ", 0) == 0) << n;
  }
  EXPECT_LE(most, kOutputTrimAt + 40);
  EXPECT_NE(b.text().find("line 19999."), std::string::npos);
}

TEST(CommandOutputBuffer, OneHugeLineIsKeptWhole) {
  CmdOutputBuffer b;
  b.append(std::string(30000, 'x'));
  EXPECT_EQ(b.append("y\n").chars, 0u);
  EXPECT_EQ(b.text().size(), 30002u);
}

}  // namespace
