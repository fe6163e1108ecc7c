// The variable, array-range, watch, logging and boot-ROM dialogs' models
// on a simulator session: what they take, refuse and hand back.
#include <gtest/gtest.h>

#include "common/ui/model/prompts.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/variables/variable_dialogs.h"
#include "debugger/windows/dialogs/variables/variable_requests.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using VariableDialogs = fixture::WindowsFixture;

TEST_F(VariableDialogs, TheWatchDialogRefusesAnEmptyNameAndAModeItDoesNotOffer) {
  CViewWatchDlg d;
  // A stored mode outside automatic, C and assembler selects nothing.
  d.mode = 5;
  d.index = 2;
  d.OnInitDialog();
  EXPECT_EQ(d.modes.GetCount(), 3);
  EXPECT_EQ(d.modes.GetCurSel(), -1);
  EXPECT_EQ(d.watches.GetCurSel(), 2);
  d.Controls().text[CViewWatchDlg::kNameEdit] = "";
  EXPECT_FALSE(d.OnOK());
  EXPECT_NE(box_texts().find("005"), std::string::npos) << box_texts() << "an empty name";
  d.Controls().text[CViewWatchDlg::kNameEdit] = "counts[1]";
  host_.boxes.clear();
  host_.lines.clear();
  EXPECT_FALSE(d.OnOK());
  std::string shown = box_texts();
  for (const std::string& l : host_.lines) shown += l;
  EXPECT_NE(shown.find("006"), std::string::npos) << shown;
  EXPECT_EQ(d.Focus(), CViewWatchDlg::kModeCombo);
  d.modes.Choose(1);
  EXPECT_TRUE(d.OnOK());
  EXPECT_EQ(d.name.text, "counts[1]");
  EXPECT_EQ(d.mode, 1);
  EXPECT_EQ(d.index, 2);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(VariableDialogs, AnArrayRangeStaysWithinTheArrayAndTheFirstIndexNotAfterTheLast) {
  CViewArrayRangeDlg one;
  one.count = 1;
  one.OnInitDialog();
  one.Controls().text[CViewArrayRangeDlg::kLastEdit] = "1";
  EXPECT_FALSE(one.OnOK()) << "an array of one element has only index 0";
  one.Controls().text[CViewArrayRangeDlg::kLastEdit] = "0";
  EXPECT_TRUE(one.OnOK());

  CViewArrayRangeDlg d;
  d.count = 10;
  d.OnInitDialog();
  d.Controls().text[CViewArrayRangeDlg::kFirstEdit] = "7";
  d.Controls().text[CViewArrayRangeDlg::kLastEdit] = "3";
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(d.end_with, 0) << "it stays open";
  // The first index's range is the whole array again: 7 with 9 is taken.
  d.Controls().text[CViewArrayRangeDlg::kLastEdit] = "9";
  EXPECT_TRUE(d.OnOK());
  EXPECT_EQ(d.first.GetInt(), 7u);
  EXPECT_EQ(d.last.GetInt(), 9u);
  err_clear();
}

TEST_F(VariableDialogs, ANewValueMustEvaluate) {
  CEditVariableDlg d;
  d.name = "count";
  d.value.radix = 10;
  d.value.SetSize(2);
  d.OnInitDialog();
  EXPECT_EQ(d.Controls().text[CEditVariableDlg::kNameLabel], "count :");
  d.Controls().text[CEditVariableDlg::kValueEdit] = "3 +";
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(d.Focus(), CEditVariableDlg::kValueEdit);
  d.Controls().text[CEditVariableDlg::kValueEdit] = "12";
  EXPECT_TRUE(d.OnOK());
  EXPECT_EQ(d.value.GetInt(), 12u);
  err_clear();
}

// The request as the variable windows make it: name and current value
// text, then radix, width, floating flag, number flag and number.
ide::DialogRequest edit_request(const std::string& text, std::vector<int32_t> values) {
  ide::DialogRequest r;
  r.texts = {"sum", text};
  r.values = std::move(values);
  return r;
}

TEST_F(VariableDialogs, TheEditStartsFromTheCurrentValueInTheItemsWidth) {
  struct Case {
    const char* text;
    std::vector<int32_t> values;
    const char* shown;
  };
  // The label's text after "=", or the number the table reported.
  for (const Case& c : {Case{" H'011D", {16, 2, 0, 0, 0}, "H'011D"}, Case{" -D'5", {10, 2, 0, 0, 0}, "-D'5"},
                        Case{" H'7F", {16, 1, 0, 0, 0}, "H'7F"}, Case{"RED", {10, 2, 0, 1, 7}, "D'7"}}) {
    CEditVariableDlg d;
    DebTakeRequest(d, edit_request(c.text, c.values));
    d.OnInitDialog();
    EXPECT_EQ(d.Controls().text[CEditVariableDlg::kValueEdit], c.shown) << c.text;
    // An unchanged OK gives back the value it started from.
    ASSERT_TRUE(d.OnOK()) << c.text;
    ide::DialogRequest back = edit_request(c.text, c.values);
    DebGiveRequest(d, back);
    EXPECT_EQ(back.texts[1], c.shown) << c.text;
  }
  EXPECT_EQ(box_texts(), "");
  // What is typed is cut to the item's width.
  CEditVariableDlg d;
  DebTakeRequest(d, edit_request(" H'0001", {16, 2, 0, 0, 0}));
  d.OnInitDialog();
  d.Controls().text[CEditVariableDlg::kValueEdit] = "H'12345";
  ASSERT_TRUE(d.OnOK());
  ide::DialogRequest back;
  DebGiveRequest(d, back);
  EXPECT_EQ(back.texts[1], "H'2345");
  // A float starts from its decimal text; a bit pattern typed for it goes
  // to the variable as typed, not as the integer the record reads it as.
  CEditVariableDlg f;
  DebTakeRequest(f, edit_request(" 1.5S+0", {10, 4, 1, 0, 0}));
  f.OnInitDialog();
  EXPECT_EQ(f.Controls().text[CEditVariableDlg::kValueEdit], " 1.5S+0");
  f.Controls().text[CEditVariableDlg::kValueEdit] = "H'3FC00000";
  ASSERT_TRUE(f.OnOK());
  DebGiveRequest(f, back);
  EXPECT_EQ(back.texts[1], "H'3FC00000");
  err_clear();
}

TEST_F(VariableDialogs, AValueTextTheRecordCannotReadIsShownAndNotWrittenAsAnother) {
  CEditVariableDlg d;
  DebTakeRequest(d, edit_request(" {...}", {16, 2, 0, 0, 0}));
  EXPECT_NE(box_texts(), "") << "the engine's message";
  d.OnInitDialog();
  EXPECT_EQ(d.Controls().text[CEditVariableDlg::kValueEdit], " {...}");
  host_.boxes.clear();
  EXPECT_FALSE(d.OnOK()) << "an unchanged OK writes nothing";
  EXPECT_EQ(d.Focus(), CEditVariableDlg::kValueEdit);
  err_clear();
}

TEST_F(VariableDialogs, WithoutALogFileTheEnabledChoiceCannotBeMade) {
  CCmdLogSettingDlg none("");
  none.state = 1;
  none.OnInitDialog();
  EXPECT_TRUE(none.Controls().disabled.count(CCmdLogSettingDlg::kEnabled));
  EXPECT_EQ(none.Controls().text[CCmdLogSettingDlg::kNameLabel], "Logging file:") << "the caption alone";
  CCmdLogSettingDlg with("/tmp/run.log");
  with.OnInitDialog();
  EXPECT_FALSE(with.Controls().disabled.count(CCmdLogSettingDlg::kEnabled));
  EXPECT_EQ(with.Controls().text[CCmdLogSettingDlg::kNameLabel], "Logging file: /tmp/run.log");
  with.Controls().text[CCmdLogSettingDlg::kEnabled] = "0";
  with.Controls().text[CCmdLogSettingDlg::kShow] = "0";
  EXPECT_TRUE(with.OnOK());
  EXPECT_EQ(with.state, 1);
  EXPECT_EQ(with.message, 1);
}

TEST_F(VariableDialogs, TheBootRomQuestionEndsWithItsAnswerAndTheCheck) {
  CRunBootRomDlg d;
  d.OnInitDialog();
  EXPECT_EQ(d.Controls().text[CRunBootRomDlg::kDoNotAsk], "1");
  EXPECT_EQ(d.default_button, CRunBootRomDlg::kYes);
  d.OnCommand(CRunBootRomDlg::kNo);
  EXPECT_EQ(d.answer, 1);
  EXPECT_EQ(d.do_not_ask, 1);
  EXPECT_EQ(d.end_with, ui::kOk);
}

}  // namespace
