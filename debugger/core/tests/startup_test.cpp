// The project's start-up text: its options, and the files it lists opened
// in their order once a session is open.
#include <gtest/gtest.h>

#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/interp/startup_options.h"
#include "debugger/core/tests/interp_fixture.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::HostFixture;
using fixture::InterpFixture;
using fixture::probes;

class Startup : public HostFixture {
 protected:
  StartupOptions& options() { return DebGetCore()->startup_options(); }
  // The pushed numbers with their texts, cleared.
  static std::vector<std::string> pushed() {
    // Number and text are copied into one string, such as "6 @reset", before the error list is
    // cleared.
    std::vector<std::string> all;
    for (int32_t i = 0; i < err_count(); ++i)
      all.push_back(std::to_string(err_number_at(i)) + " " + err_entry_at(i)->text);
    err_clear();
    return all;
  }
};

TEST_F(Startup, OptionsSetWhatTheSessionReads) {
  StartupOptions& o = options();
  // Both "-" and "/" introduce an option, and the unknown one does not fail the parse. The ROM
  // size is hexadecimal and ends as a 16-bit number, so 1FFFF is read back as FFFF.
  ASSERT_EQ(o.ParseText("-@ROMS=1FFFF /@UVOLT=3.3 -@LVOLT=1.8 -@XCHECKCPU -@RTRC -@unknown"), 0);
  uint16_t rom = 0;
  double upper = 0, lower = 0;
  EXPECT_EQ(o.GetRomSize(&rom), 1);
  EXPECT_EQ(rom, 0xFFFF);
  EXPECT_EQ(o.GetUpperVoltage(&upper), 1);
  EXPECT_EQ(o.GetLowerVoltage(&lower), 1);
  EXPECT_DOUBLE_EQ(upper, 3.3);
  EXPECT_DOUBLE_EQ(lower, 1.8);
  EXPECT_EQ(o.GetCheckCpu(), 0);
  // Reset brings the defaults back: no ROM size given, and the CPU check on again after
  // -@XCHECKCPU turned it off.
  o.Reset();
  EXPECT_EQ(o.GetRomSize(&rom), 0);
  EXPECT_EQ(o.GetCheckCpu(), 1);
}

TEST_F(Startup, EveryOptionClearsTheNormalLoadFlagFirst) {
  StartupOptions& o = options();
  ASSERT_EQ(o.ParseText("-@NormalLoad"), 0);
  EXPECT_EQ(o.GetNormalLoad(), 1);
  // The order matters: -@NormalLoad sets the flag and the -@CHECKCPU after it clears it, so the
  // flag lasts only when no other option follows.
  ASSERT_EQ(o.ParseText("-@NormalLoad -@CHECKCPU"), 0);
  EXPECT_EQ(o.GetNormalLoad(), 0);
}

TEST_F(Startup, TheResetOptionTakesTheNextTokenAsAddressAndValue) {
  StartupOptions& o = options();
  ASSERT_EQ(o.ParseText("-@reset H'1234=H'56"), 0);
  deb_addr address{};
  uint32_t value = 0;
  ASSERT_EQ(o.GetResetAddress(&address, &value), 1);
  EXPECT_EQ(address.address, 0x1234u);
  EXPECT_EQ(value, 0x56u);
  // The address taken above is dropped first, so the 0 expected in the loop cannot be confused
  // with a leftover success.
  o.Reset();
  // The forms lack a value, lack the whole token, or carry one that is refused. Each must push
  // exactly one message; pushed() clears the list, so every pass starts with none.
  for (const char* text : {"-@reset H'1234", "-@reset", "-@reset 1=2", "-@reset H'10=XYZ!"}) {
    EXPECT_EQ(o.ParseText(text), -1) << text;
    EXPECT_EQ(pushed(), std::vector<std::string>{"6 @reset"}) << text;
    EXPECT_EQ(o.GetResetAddress(nullptr, nullptr), 0) << text;
  }
}

TEST_F(Startup, FilesOfKindsNotTakenAreWrongQualifierNamesAndTheRestAreStillRead) {
  StartupOptions& o = options();
  // The two refused names make the answer -1, but parsing goes on past them: a.prc is listed as a
  // batch file, prog, which has no extension, as a load module, and the ROM size is set.
  EXPECT_EQ(o.ParseText("main.c a.prc notes.txt -@ROMS=10 prog"), -1);
  EXPECT_EQ(pushed(), (std::vector<std::string>{"2 main.c", "2 notes.txt"}));
  EXPECT_EQ(o.ListedCount(kFileBatch), 1);
  EXPECT_EQ(o.ListedCount(kFileLoadModule), 1);
  EXPECT_EQ(o.GetRomSize(nullptr), 1);
  // An upper-case extension does not get a C source accepted either.
  EXPECT_EQ(DebStartupAddFile("x.C"), -1);
}

TEST_F(Startup, OfTwoSetupFilesTheSecondIsOpened) {
  const std::string first = write_setup("first.sup", "[Debug Type]\nType=0\n");
  const std::string second = write_setup("second.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\n");
  // One path is quoted and the other is not, so both ways of writing a name are read. The two
  // files differ in Type, which later tells which of them was opened.
  ide_->tool_data = "\"" + first + "\" " + second + " -@ROMS=20";
  std::string name;
  // The answer is 1 when the text names a set-up file; with an alias file alone, as in the next
  // test, it is 0.
  EXPECT_EQ(options().Read(name), 1);
  EXPECT_EQ(name, second);
  int any = 0;
  EXPECT_EQ(options().OpenFiles(&any, 0), 0);
  EXPECT_EQ(any, 1);
  // Type 1 stands only in second.sup; first.sup would have given 0.
  EXPECT_EQ(DebGetCore()->setup().debug_type(), 1);
  EXPECT_EQ(options().ListedCount(kFileSetup), 0);
}

TEST_F(Startup, TheAliasFileIsOneArgumentBlanksAndAll) {
  // The file is never written: Read only lists the name, so its absence raises no error here.
  ide_->alias_file = dir_ + "my aliases.lst";
  std::string name;
  EXPECT_EQ(options().Read(name), 0);
  EXPECT_EQ(options().ListedCount(kFileAlias), 1);
  EXPECT_EQ(err_count(), 0);
}

class StartupInSession : public InterpFixture {};

TEST_F(StartupInSession, AliasesThenProceduresThenTheModuleAndAFailureEndsTheGroupsAfterIt) {
  StartupOptions& o = core_->startup_options();
  const std::string aliases = write_file("start.lst", "alias SHOWIT=\"DUMP\"\n");
  // The procedure runs only if SHOWIT is already defined, although the text below names it ahead
  // of the alias file. The order of the groups therefore decides, not the order of the names. Its
  // operand 11 is hexadecimal and arrives as 0x11.
  const std::string first = write_file("first.prc", "SHOWIT 11\n");
  const std::string second = write_file("second.prc", "DUMP 12\n");
  ASSERT_EQ(o.ParseText(first + " " + aliases + " " + second), 0);
  int any = 0;
  EXPECT_EQ(o.OpenFiles(&any, 1), 0);
  EXPECT_EQ(any, 1);
  // The alias file came first, so the procedure could use its alias.
  EXPECT_EQ(probes().dumped, (std::vector<uint32_t>{0x11, 0x12}));
  // The earlier dumps are dropped, so an empty list after the next run means that second.prc did
  // not run.
  probes().dumped.clear();
  ASSERT_EQ(o.ParseText(dir_ + "missing.prc " + second), 0);
  // The missing procedure stops the one listed after it, yet OpenFiles still answers 0; the
  // failure shows only in the message box.
  EXPECT_EQ(o.OpenFiles(&any, 1), 0);
  EXPECT_TRUE(probes().dumped.empty());
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_NE(host_.boxes[0].text.find(text_of(515)), std::string::npos);
  // The aliases are removed by hand so that SHOWIT does not reach a later test.
  alias_remove_all();
}

}  // namespace

namespace {

using fixture::HostFixture;

class Boxes : public HostFixture {};

TEST_F(Boxes, EachHelperAsksWithItsButtonsAndText) {
  // The expected texts are English, so the language is chosen before the first box is asked for.
  DebGetCore()->SetEnglishResources(1);
  // Building the table is what calls the helpers. A braced list is evaluated from left to right,
  // so box i belongs to row i.
  const struct {
    int answer;
    int style;
    std::string text;
    bool second_default;
  } expected[] = {
      {DebMessageBox("plain", 7), ide::kBoxOk, "plain", false},
      {DebMessageBoxOkCancelArg(8300, "a.sup", 7), ide::kBoxOkCancel, "Save the debugger set-up file a.sup?", false},
      {DebMessageBoxYesNo(8306, 7, 1), ide::kBoxYesNo, DebMessageText(8306, ""), true},
      {DebMessageBoxYesNoText("text", 7, 0), ide::kBoxYesNo, "text", false},
      {DebMessageBoxYesNoCancelArg(8300, "b", 7), ide::kBoxYesNoCancel, "Save the debugger set-up file b?", false},
      {DebMessageBoxNotSupported(7), ide::kBoxOk, "This command is not supported at present", false},
  };
  // The loop indexes the boxes, so a wrong count has to end the test here.
  ASSERT_EQ(host_.boxes.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(host_.boxes[i].style, expected[i].style) << i;
    EXPECT_EQ(host_.boxes[i].text, expected[i].text) << i;
    EXPECT_EQ(host_.boxes[i].help_id, 7u) << i;
    EXPECT_EQ(host_.boxes[i].second_default, expected[i].second_default) << i;
  }
  // Without a host the answer is the one that goes on least.
  ide::register_host(nullptr);
  EXPECT_EQ(DebMessageBoxOkCancel(8306, 0), ide::kAnswerCancel);
  EXPECT_EQ(DebMessageBoxYesNo(8306, 0, 0), ide::kAnswerNo);
  EXPECT_EQ(DebMessageBoxYesNoCancel(8306, 0), ide::kAnswerCancel);
  EXPECT_EQ(DebMessageBox("x", 0), ide::kAnswerOk);
}

}  // namespace

namespace {

class StartupOfASession : public fixture::HostFixture {};

TEST_F(StartupOfASession, TheProjectsTextIsReadAtTheStartAndItsFilesOpenedOnceTheTargetIs) {
  const std::string setup = write_setup("sim.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n");
  ide_->alias_file = write_setup("project.lst", "alias FROMPROJECT=\"DUMP\"\n");
  // The set-up file is named only inside this text, as StartSession below gets a null name.
  ide_->tool_data = "-@OM -@ROMS=8000 " + setup;
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, nullptr), 0) << box_texts();
  // The alias exists only if project.lst was run, not merely listed.
  EXPECT_NE(alias_find("FROMPROJECT"), nullptr);
  EXPECT_EQ(core->GetOmOption(), 1);
  uint16_t rom = 0;
  EXPECT_EQ(DebStartupGetRomSize(&rom), 1);
  EXPECT_EQ(rom, 0x8000);
  // The list was opened and emptied.
  EXPECT_EQ(core->startup_options().ListedCount(kFileAlias), 0);
  EXPECT_EQ(core->EndSession(), 0);
  // Ending the session also takes back what -@OM had set.
  EXPECT_EQ(core->GetOmOption(), 0);
  alias_remove_all();
}

}  // namespace
