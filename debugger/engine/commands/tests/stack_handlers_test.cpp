/*
 * Calls the handlers that show and clear the target's timer directly by command code, without a
 * command line. The fake target's timer record supplies the counts, and the printed lines are
 * gathered in one list shared by the tests, which the fixture empties before each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

std::vector<std::string>& printed() {
  static std::vector<std::string> lines;
  return lines;
}
void print_line(const char* line) { printed().push_back(line); }

class StackHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
    printed().clear();
    services_.print_line = print_line;
    install_host_services(&services_);
  }
  void TearDown() override {
    install_host_services(nullptr);
    fake::reset_engine();
  }
  static int run(int32_t code) {
    const CmdHandler h = cmd_handler_for(code);
    EXPECT_NE(h, nullptr) << code;
    // A missing handler has already failed the check above; -100 only avoids the call through a
    // null pointer.
    return h ? h(nullptr) : -100;
  }
  HostServices services_{};
};

inline constexpr int32_t kClearTimer = 28, kShowTimer = 177;

// Only the counts the target keeps are shown, each as its pair of lines.
TEST_F(StackHandlers, ShowTimerPrintsAPairForEachCountKept) {
  // A reference into the fake target, so each change below is seen by the next run of the command.
  WvdiTimerRecord& t = fake::target().timer;
  t.word[2] = 1;  // steps only
  t.word[16] = 12;
  t.word[18] = 3;
  ASSERT_EQ(run(kShowTimer), 0);
  ASSERT_EQ(printed().size(), 2u);
  EXPECT_EQ(printed()[0], "<step> From Initialize:                      12[Step]");
  EXPECT_EQ(printed()[1], "       From Last Executed:                    3[Step]");

  printed().clear();
  t.word[1] = 1;   // cycles too
  t.word[17] = 1;  // the last steps overflowed
  ASSERT_EQ(run(kShowTimer), 0);
  ASSERT_EQ(printed().size(), 4u);
  EXPECT_EQ(printed()[0].rfind("<cycle>From Initialize: ", 0), 0u) << printed()[0];
  EXPECT_EQ(printed()[1].rfind("       From Last Executed: ", 0), 0u) << printed()[1];
  // The overflow notice stands in place of the last-executed count, so the total is still four
  // lines.
  EXPECT_EQ(printed()[3], "       ** overflow **");
  EXPECT_EQ(err_count(), 0);

  printed().clear();
  // With the whole record at zero no count is kept: the command prints nothing and still succeeds.
  t = WvdiTimerRecord{};
  EXPECT_EQ(run(kShowTimer), 0);
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ(err_count(), 0);
}

TEST_F(StackHandlers, ClearTimerWithoutATimerSucceeds) {
  fake::target().no_timer = true;
  EXPECT_EQ(run(kClearTimer), 0);
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
