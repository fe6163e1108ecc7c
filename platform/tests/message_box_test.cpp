/*
 * Checks that message boxes go to standard error without their title, gaining a final newline only
 * when they lack one.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, TextGoesToStandardErrorOnItsOwnLine) {
  ::testing::internal::CaptureStderr();
  plat::message_box("*** Ctrl-C Thread cannot create !", "Error", plat::BoxIcon::Warning);
  plat::message_box("two\nlines\n", "Title");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "*** Ctrl-C Thread cannot create !\ntwo\nlines\n");
}

}  // namespace
