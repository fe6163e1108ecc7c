// The input a port without a data file asks for: the dialog is shown only
// while nothing typed is pending, what it takes feeds the following reads,
// and Cancel makes the read answer as cancelled, stopping the program.
#include <deque>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/windows/dialogs/simulation/input_dialog.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

class InputDialog : public envsheet::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    // The dialog as its view runs it, typed from the test's list; an
    // empty list is Cancel.
    DebRegisterDialog(kInputDialogName, [this](ide::DialogRequest& r) {
      ++shown;
      modes.push_back(r.values.empty() ? -1 : r.values[0]);
      if (typed.empty()) return ide::kAnswerCancel;
      CDebInputDlg d(r.values.at(0));
      d.OnInitDialog();
      d.Controls().text[d.mode == 0 ? CDebInputDlg::kCharacters : CDebInputDlg::kValues] = typed.front();
      typed.pop_front();
      d.OnCommand(CDebInputDlg::kInput);
      return d.end_with == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
    });
  }
  void TearDown() override {
    ui::unregister_dialog(kInputDialogName);
    SheetFixture::TearDown();
  }
  // An input port at 0x40 fed by the user, raw bytes or text values.
  void start_with_port(bool text) {
    ASSERT_EQ(start_simulator("Wv513f3", ""), 0);
    const map_area io{{0x0, 0, 0}, 0xFF, 3, {0, 0}};
    ASSERT_EQ(map_set_area(&io), 0);
    PortSimulation p;
    p.address.address = 0x40;
    p.text = text ? 1 : 0;
    p.name = "$TERMINAL";
    ASSERT_EQ(DebGetCore()->io_port().SetInput(p), 0) << box_texts();
  }
  // One read of the port by the program: its answer and the byte it left.
  int read(uint8_t& byte) {
    const deb_addr at{0x40, 0, 0};
    const int r = DebGetCore()->io_port().Access(&at, 1, 0, 0);
    mem_read(&at, 1, 1, &byte);
    return r;
  }
  int shown = 0;
  std::vector<int32_t> modes;
  std::deque<std::string> typed;
};

TEST_F(InputDialog, CharactersTypedInExcessFeedTheNextReadsWithoutAsking) {
  start_with_port(false);
  typed = {"abc"};
  uint8_t byte = 0;
  for (char want : {'a', 'b', 'c'}) {
    ASSERT_EQ(read(byte), 0) << want;
    EXPECT_EQ(byte, static_cast<uint8_t>(want));
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(modes, std::vector<int32_t>{0}) << "a raw port asks for characters";
}

// The program reads what was typed in its own code, Shift-JIS, in either
// language: a half-width kana typed in UTF-8 in the English interface is
// its one byte.
TEST_F(InputDialog, TypedCharactersReachTheProgramInItsOwnCode) {
  start_with_port(false);
  for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    ui::set_language(lang);
    typed = {lang == ui::Language::kEnglish ? "\xEF\xBD\xB1z" : "\xB1z"};
    uint8_t byte = 0;
    ASSERT_EQ(read(byte), 0);
    EXPECT_EQ(byte, 0xB1);
    ASSERT_EQ(read(byte), 0);
    EXPECT_EQ(byte, 'z');
  }
  ui::set_language(ui::Language::kEnglish);
  EXPECT_EQ(shown, 2);
}

TEST_F(InputDialog, AQuoteIsItselfAndAnEscapeIsOneCharacter) {
  start_with_port(false);
  typed = {"\"\\n"};
  uint8_t byte = 0;
  ASSERT_EQ(read(byte), 0);
  EXPECT_EQ(byte, '"');
  ASSERT_EQ(read(byte), 0);
  EXPECT_EQ(byte, '\n');
  EXPECT_EQ(shown, 1);
}

TEST_F(InputDialog, ValuesForATextPortAndCancelStopsTheProgram) {
  start_with_port(true);
  typed = {"H'12, H'34"};
  uint8_t byte = 0;
  ASSERT_EQ(read(byte), 0);
  EXPECT_EQ(byte, 0x12);
  ASSERT_EQ(read(byte), 0);
  EXPECT_EQ(byte, 0x34);
  EXPECT_EQ(modes, std::vector<int32_t>{1});
  // Nothing pending and the dialog cancelled: the read stops the program.
  EXPECT_NE(read(byte), 0);
  EXPECT_EQ(shown, 2);
}

TEST_F(InputDialog, TheDialogShowsWhatIsPending) {
  start_with_port(false);
  DebGetCore()->io_port().QueueText("xy");
  DebGetCore()->io_port().QueueInput(0x2A);
  CDebInputDlg d(0);
  d.OnInitDialog();
  EXPECT_EQ(d.Controls().text[CDebInputDlg::kPendingCharacters], "xy");
  EXPECT_EQ(d.Controls().text[CDebInputDlg::kPendingValues], "2A");
  EXPECT_TRUE(d.Controls().disabled.count(CDebInputDlg::kValues));
  EXPECT_EQ(d.Focus(), CDebInputDlg::kCharacters);
  uint32_t unit = 0;
  ASSERT_TRUE(d.GetNextInput(unit));
  EXPECT_EQ(unit, static_cast<uint32_t>('x'));
  EXPECT_EQ(d.Controls().text[CDebInputDlg::kPendingCharacters], "y");
}

}  // namespace
