// The line assembler's dialog on the simulator: patching instructions one
// after another, and the lines and addresses it refuses.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/line_assemble.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/memory/memory_access.h"

namespace {

// SetUp hands this text to write_setup and starts the session on the result.
const char kSimulator[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";

class LineAssemble : public fixture::ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    // The target has to be named before StartSession, since the set-up text above turns AutoLoad
    // on and the tests take their labels start, pass and done from this program.
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/runs.abs";
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a session that
    // did not start.
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("lineasm.sup", kSimulator).c_str()), 0) << box_texts();
    err_clear();
    window_->pump();
    // Emptied after the pump, so that shown() answers for what the test causes and not for
    // messages from the session's start.
    host_.lines.clear();
    host_.boxes.clear();
  }
  // Whether a message was shown, in the command window or in a box.
  bool shown() const { return !host_.lines.empty() || !host_.boxes.empty(); }
  // The name is evaluated as an address expression, "start" as "&start". A failure is recorded
  // against the test but does not stop it.
  static uint32_t symbol(const char* name) {
    uint32_t v = 0;
    EXPECT_EQ(expr_to_uint((std::string("&") + name).c_str(), &v, 0), 0) << name;
    return v;
  }
  // The dialog opened at a label.
  void open_at(const char* label) {
    dlg_.use_given_address = 1;
    dlg_.given_address.address = symbol(label);
    dlg_.OnInitDialog();
  }
  // What the disassembler reads at the address now.
  static std::string disassembly(uint32_t at) {
    deb_addr a{at, 0, 0};
    uint8_t bytes[7] = {};
    int n = 0;
    // Bytes are read one at a time, up to seven, and the first failed read ends the loop. An
    // instruction at the end of readable memory therefore still decodes from the bytes before the
    // gap: at 0xFFFF with nothing after it, n is 1.
    for (deb_addr b = a; n < 7 && mem_read(&b, 1, 1, bytes + n) == 1; ++b.address) ++n;
    char text[256] = {};
    int32_t length = 0;
    return dasm_decode(&a, bytes, n, text, sizeof text, &length) == 0 ? text : "";
  }
  void type(const std::string& line) { dlg_.controls.text[CLineAsmDlg::kMnemonicEdit] = line; }

  CDebStateGuard guard_;
  CLineAsmDlg dlg_;
};

TEST_F(LineAssemble, TheSameTextAdvancesAndAPatchReadsBackThroughTheDisassembler) {
  open_at("start");
  const uint32_t start = symbol("start"), pass = symbol("pass");
  EXPECT_NE(dlg_.mnemonic.text, "");
  // Two characters stand for each code byte, and the size of the first instruction is taken as
  // pass minus start: two bytes would add four characters to the prefix.
  const std::string label = dlg_.controls.text[CLineAsmDlg::kCodeLabel];
  // Only the instruction's own bytes follow the prefix.
  EXPECT_EQ(label.size(), dlg_.code_prefix.size() + 2u * (pass - start)) << label;
  EXPECT_EQ(dlg_.focus, CLineAsmDlg::kMnemonicEdit);

  // Copied before OnUpdate, which moves the dialog on to pass and replaces the text it shows.
  const std::string first = dlg_.mnemonic.text;
  dlg_.OnUpdate();  // the line as shown: the code compares equal
  EXPECT_EQ(dlg_.address.GetInt(), pass);
  EXPECT_EQ(disassembly(start), first);
  EXPECT_FALSE(shown()) << box_texts();

  // No reopening is needed: the update above left the dialog on pass, so this line is written
  // there.
  type("NOP");
  dlg_.OnUpdate();
  EXPECT_FALSE(shown()) << box_texts();
  EXPECT_EQ(disassembly(pass), "NOP");
  EXPECT_GT(dlg_.address.GetInt(), pass) << "the next update patches the next instruction";
  EXPECT_FALSE(shown()) << box_texts();
}

TEST_F(LineAssemble, ARefusedLineOrAnEmptyOneWritesNothing) {
  open_at("pass");
  const uint32_t pass = symbol("pass");
  const std::string before = disassembly(pass);
  struct Case {
    const char* line;
    const char* why;
  } cases[] = {{"NOSUCH A,B", "does not assemble"}, {"", "empty"}};
  for (const Case& c : cases) {
    host_.lines.clear();
    host_.boxes.clear();
    // Cleared because opening the dialog, and the case before, leave the focus on the mnemonic;
    // the check below then proves that this update set it.
    dlg_.focus = 0;
    type(c.line);
    dlg_.OnUpdate();
    EXPECT_EQ(dlg_.focus, CLineAsmDlg::kMnemonicEdit) << c.why;
    EXPECT_TRUE(shown()) << c.why;
    EXPECT_EQ(dlg_.address.GetInt(), pass) << c.why;
    EXPECT_EQ(disassembly(pass), before) << c.why;
    // The refusal is reported to the user and must not also stay behind in the engine's error
    // list.
    EXPECT_EQ(err_count(), 0) << c.why;
  }
}

TEST_F(LineAssemble, AnAddressThatDoesNotEvaluateKeepsTheFocusThere) {
  open_at("pass");
  const uint32_t pass = symbol("pass");
  const std::string before = disassembly(pass);
  // This line assembles, as the first test shows, so only the address can be what stops the
  // update.
  type("NOP");
  dlg_.controls.text[CLineAsmDlg::kAddressEdit] = "no_such_label";
  dlg_.OnUpdate();
  EXPECT_EQ(dlg_.focus, CLineAsmDlg::kAddressEdit);
  EXPECT_TRUE(shown());
  EXPECT_EQ(disassembly(pass), before);
}

TEST_F(LineAssemble, ANewAddressIsShownWithoutAssemblingTheOldLine) {
  open_at("start");
  const uint32_t start = symbol("start"), done = symbol("done");
  // Both texts are read before the update, because a patch at either address would change what is
  // read there afterwards.
  const std::string at_start = disassembly(start), at_done = disassembly(done);
  type("DECW A");
  dlg_.controls.text[CLineAsmDlg::kAddressEdit] = "done";
  dlg_.OnUpdate();
  EXPECT_EQ(disassembly(start), at_start);
  EXPECT_EQ(dlg_.address.GetInt(), done);
  EXPECT_EQ(dlg_.mnemonic.text, at_done);

  // Tabbing into the mnemonic after typing an address shows the
  // instruction there.
  dlg_.controls.text[CLineAsmDlg::kAddressEdit] = "start";
  dlg_.OnMnemonicFocus();
  EXPECT_EQ(dlg_.mnemonic.text, at_start);
}

TEST_F(LineAssemble, AShortReadThatStillDecodesShowsNoMessage) {
  // The last byte of the only memory area holds a one-byte instruction.
  const WvdiMapRecord ram{{0, 0, 0}, 0xFFFF, 3, {}};
  ASSERT_EQ(CallWvdiMapSet(&ram), 0);
  const deb_addr last{0xFFFF, 0, 0};
  const uint8_t nop = 0x00;
  ASSERT_EQ(mem_write(&last, 1, 1, &nop), 1);
  // Set by hand instead of through open_at, which needs a label. The byte must already be in
  // memory, as OnInitDialog reads it.
  dlg_.use_given_address = 1;
  dlg_.given_address = last;
  dlg_.OnInitDialog();
  EXPECT_FALSE(shown()) << box_texts();
  EXPECT_NE(dlg_.mnemonic.text, "");
  EXPECT_EQ(dlg_.code_length, 1);
}

}  // namespace
