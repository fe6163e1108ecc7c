/*
 * Checks a message with a list of details, which appears as a plain message box for a short list
 * and as a dialog with a details field for a long one. The caller may pass a word that adds a
 * check box and, once set, suppresses the message. Tests answer through queued answers or through
 * an installed shower, which is shared state and is cleared at the end of the tests that set it.
 */
#include "common/srcgui/model/details_box.h"

#include <gtest/gtest.h>

#include "common/ui/model/answers.h"

namespace srcgui {
namespace {

// Makes n distinct paths, so the count alone decides which form is shown.
std::vector<std::string> lines(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("/p/f" + std::to_string(i) + ".c");
  return out;
}

TEST(DetailsBox, TenLinesAMessageBoxElevenTheDialog) {
  ui::TestAnswers answers;
  answers.message(ui::kYes);
  EXPECT_EQ(MessageBoxWithDetails(kBoxQuestion, "Remove?", lines(10), nullptr), ui::kYes);
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0], "Remove?\n/p/f0.c\n/p/f1.c\n/p/f2.c\n/p/f3.c\n/p/f4.c\n/p/f5.c\n/p/f6.c\n/p/f7.c\n/p/f8.c\n/p/f9.c\n");
  // Receives a copy of the dialog, because the shower only gets a reference to it.
  CMessageDetailsDlg shown;
  set_details_shower([&](CMessageDetailsDlg& d) {
    shown = d;
    return ui::kOk;
  });
  EXPECT_EQ(MessageBoxWithDetails(kBoxAsterisk, "Added:", lines(11), nullptr), ui::kOk);
  EXPECT_FALSE(shown.show_check);
  EXPECT_EQ(shown.box_type, kBoxAsterisk);
  EXPECT_EQ(shown.details.substr(0, 14), "/p/f0.c\n/p/f1.");
  set_details_shower({});
}

TEST(DetailsBox, AWordShowsTheCheckBoxAndASetWordSuppresses) {
  int word = 0;
  set_details_shower([](CMessageDetailsDlg& d) {
    EXPECT_TRUE(d.show_check);
    d.do_not_show = 1;
    return ui::kOk;
  });
  // Two lines would fit a message box, but the check box exists only in the dialog, so a word
  // forces the dialog.
  EXPECT_EQ(MessageBoxWithDetails(kBoxAsterisk, "Removed:", lines(2), &word), ui::kOk);
  EXPECT_EQ(word, 1);
  // Set: nothing is shown, even for a short list.
  set_details_shower([](CMessageDetailsDlg&) -> int { ADD_FAILURE() << "shown"; return ui::kOk; });
  // A suppressed message answers 0, which is neither OK nor Yes, so callers must handle it.
  EXPECT_EQ(MessageBoxWithDetails(kBoxAsterisk, "Removed:", lines(1), &word), 0);
  // The close box leaves the word as it was.
  word = 0;
  set_details_shower([](CMessageDetailsDlg& d) {
    d.do_not_show = 1;
    return ui::kCancel;
  });
  EXPECT_EQ(MessageBoxWithDetails(kBoxQuestion, "Delete?", lines(20), &word), ui::kCancel);
  EXPECT_EQ(word, 0);
  set_details_shower({});
}

TEST(DetailsBox, AnUnknownTypeWithAShortListShowsNothing) {
  ui::TestAnswers answers;
  EXPECT_EQ(MessageBoxWithDetails(0, "x", lines(3), nullptr), 0);
  EXPECT_TRUE(answers.asked().empty());
  // Without a view the runner is asked for the dialog's template.
  answers.modal(kDetailsTemplate, ui::kNo);
  // Twelve lines need the dialog, and with no shower installed the queued modal answer for its
  // template is returned.
  EXPECT_EQ(MessageBoxWithDetails(kBoxQuestion, "x", lines(12), nullptr), ui::kNo);
}

TEST(DetailsBox, IconsAndButtonsByType) {
  EXPECT_EQ(details_icon(kBoxHand), ui::Icon::kError);
  EXPECT_EQ(details_icon(kBoxQuestion), ui::Icon::kQuestion);
  EXPECT_EQ(details_icon(kBoxExclamation), ui::Icon::kWarning);
  EXPECT_EQ(details_icon(kBoxAsterisk), ui::Icon::kInformation);
  EXPECT_EQ(details_icon(17), ui::Icon::kNone);
  EXPECT_TRUE(details_buttons(kBoxQuestion).yes_no);
  EXPECT_FALSE(details_buttons(kBoxQuestion).ok);
  EXPECT_TRUE(details_buttons(kBoxHand).ok);
  EXPECT_FALSE(details_buttons(kBoxHand).yes_no);
}

}  // namespace
}  // namespace srcgui
