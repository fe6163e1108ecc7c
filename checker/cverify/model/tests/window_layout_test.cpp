/*
 * Checks that pane visibility and message column widths survive a restart, and what is used when
 * the saved value is absent or damaged. Values are saved through one application and read through
 * the next, which reopen starts on the same store file.
 */
#include "checker/cverify/model/window_layout.h"

#include <gtest/gtest.h>

#include "checker/cverify/model/tests/fixture.h"

namespace cverify {
namespace {

using WindowLayout = CheckerFixture;

TEST_F(WindowLayout, APaneIsShownUnlessTheUserLeftItHidden) {
  plat::AppProfile& p = app->profile();
  EXPECT_TRUE(pane_left_shown(p, kLogShownKey));
  save_pane_shown(p, kLogShownKey, false);
  save_pane_shown(p, kMessageShownKey, true);
  p.write_int("Window", kProjectShownKey, 2);  // damaged: not "shown"
  // This replaces the application that p was taken from, so the profile is fetched anew below.
  reopen();
  EXPECT_FALSE(pane_left_shown(app->profile(), kLogShownKey));
  EXPECT_TRUE(pane_left_shown(app->profile(), kMessageShownKey));
  EXPECT_FALSE(pane_left_shown(app->profile(), kProjectShownKey));
}

TEST_F(WindowLayout, AColumnWithoutAUsableSavedWidthTakesItsFirstWidth) {
  plat::AppProfile& p = app->profile();
  EXPECT_EQ(message_column_width(p, 3), 380);
  save_message_column_width(p, 0, 77);
  save_message_column_width(p, 1, 0);
  // Keys count from 1 and columns from 0, so this is column 4; its negative width, like the 0 of
  // column 1, gives way to the first width.
  p.write_int("Window", "MsgColumn5", -40);
  reopen();
  EXPECT_EQ(app->profile().get_int("Window", "MsgColumn1", 0), 77);
  EXPECT_EQ(message_column_width(app->profile(), 0), 77);
  EXPECT_EQ(message_column_width(app->profile(), 1), 50);
  EXPECT_EQ(message_column_width(app->profile(), 4), 220);
}

}  // namespace
}  // namespace cverify
