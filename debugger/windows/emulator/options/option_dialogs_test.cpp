// The power-voltage and debug-function dialogs over a simulator session.
#include "debugger/windows/emulator/options/option_dialogs.h"

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/core/menu/emulator_menu.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/optional_features.h"

namespace {

// Each test runs in a simulator session of its own, since the dialogs read and write the engine's
// settings.
class OptionDialogs : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ASSERT_EQ(start_simulator("Wv513f3", ""), 0) << box_texts();
    // Boxes shown during the start are dropped, so a test counts only its own.
    host_.boxes.clear();
  }
  void TearDown() override {
    // A test may have ended the session itself.
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
};

TEST_F(OptionDialogs, TheVoltageIsShownWithOneDecimalAndAWholeNumberIsStored) {
  DebSetPowerLowerVoltage(3);
  CPowerVoltageDlg d;
  d.OnInitDialog();
  EXPECT_EQ(d.Controls().text[CPowerVoltageDlg::kVoltage], "3.0");
  d.Controls().text[CPowerVoltageDlg::kVoltage] = "2.25";
  ASSERT_TRUE(d.OnOK());
  EXPECT_DOUBLE_EQ(DebPowerLowerVoltage(), 2.25);
  CPowerVoltageDlg again;
  again.OnInitDialog();
  // 2.25 is exact in binary and so a true tie; printf rounds it to the even digit, 2.2 and not
  // 2.3.
  EXPECT_EQ(again.Controls().text[CPowerVoltageDlg::kVoltage], "2.2") << "rounded as printf rounds";
}

struct VoltageCase {
  const char* text;
  bool accepted;
  uint32_t error;  // shown when refused
  double volts;
};

TEST_F(OptionDialogs, ATextThatIsNoNumberKeepsTheDialogOpenOnTheField) {
  // White space alone counts as empty (5), not as a bad number (6). A leading blank, a plus sign
  // and a trailing unit are accepted.
  const VoltageCase cases[] = {{"", false, 5, 0},       {"  ", false, 5, 0},  {"abc", false, 6, 0},
                               {".", false, 6, 0},      {" 4", true, 0, 4.0}, {"+1.5", true, 0, 1.5},
                               {"3.5V", true, 0, 3.5}};
  for (const VoltageCase& c : cases) {
    // 9 is the result of no case, so finding it afterwards proves that a refused text stored
    // nothing.
    DebSetPowerLowerVoltage(9);
    host_.boxes.clear();
    CPowerVoltageDlg d;
    d.OnInitDialog();
    d.Controls().text[CPowerVoltageDlg::kVoltage] = c.text;
    // OnInitDialog has already put the focus on the field; clearing it shows that the refusal sets
    // it again.
    d.Focus() = 0;
    EXPECT_EQ(d.OnOK(), c.accepted) << '"' << c.text << '"';
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(DebPowerLowerVoltage(), c.volts) << c.text;
      EXPECT_TRUE(host_.boxes.empty()) << c.text;
    } else {
      EXPECT_DOUBLE_EQ(DebPowerLowerVoltage(), 9) << c.text;
      EXPECT_EQ(d.Focus(), CPowerVoltageDlg::kVoltage) << c.text;
      ASSERT_EQ(host_.boxes.size(), 1u) << c.text;
      // The box shows the error number plus 40000, so error 5 appears as "[40005]".
      EXPECT_NE(box_texts().find("[" + std::to_string(40000 + c.error) + "]"), std::string::npos) << box_texts();
      EXPECT_EQ(err_count(), 0) << "shown and gone";
    }
  }
}

// With an empty list the choice stays -1, so OnOK passes over the engine call and still lets the
// dialog close.
TEST_F(OptionDialogs, WithoutOptionalFunctionsTheListIsEmptyAndOkSelectsNothing) {
  const int before = opt_feature_selected();
  CDebugFunctionDlg d;
  d.OnInitDialog();
  EXPECT_EQ(d.list.GetCount(), 0);
  EXPECT_TRUE(d.OnOK());
  EXPECT_EQ(opt_feature_selected(), before);
}

}  // namespace
