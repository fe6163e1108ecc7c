// The file commands on a simulator session: the names they choose or are
// given, the extensions they add, the names the set-up keeps, and the
// session's own files refused as outputs.
#include <gtest/gtest.h>

#include "platform/paths.h"

#include <algorithm>
#include <filesystem>
#include <deque>
#include <fstream>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/menu/log_menu.h"
#include "debugger/core/menu/session_inputs.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_files.h"

namespace {

namespace fs = std::filesystem;
using fixture::HostFixture;
using fixture::TestKinds;

const std::string kProgram = std::string(M513_PROGRAMS) + "/report.abs";
// Without the target section this describes a session that loads no program by itself.
// start_session adds that section, and the tests on opening a set-up file use the text as it is.
const char kSimulator[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";
// The memory the images are saved from, mapped for them.
inline constexpr uint32_t kImageStart = 0x0000;

class FileMenu : public HostFixture {
 protected:
  // A session with the program loaded, its messages shown.
  void start_session() {
    // The automatic load takes place while the session starts, so the program has to be named
    // before that.
    ide_->target_file = kProgram;
    const std::string path = write_setup("sim.sup", std::string(kSimulator) + "[Target]\r\nAutoLoad=Enable\r\n");
    ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
    err_clear();
    // The area ends at 0xFF, so the ranges used below, 0 to 15 and 0x20 to 0x2B, lie inside it.
    const WvdiMapRecord image_area{{kImageStart, 0, 0}, kImageStart + 0xFF, 3, {}};
    ASSERT_EQ(CallWvdiMapSet(&image_area), 0);
  }
  // A request naming a file, and for the binary commands a range.
  DebCmdRequest named(const std::string& name) {
    // The request points into the stored string. A deque leaves its strings in place when another
    // is added, so several requests can be in use at once.
    names_.push_back(name);
    DebCmdRequest r;
    r.flags = kRequestText;
    r.text = names_.back().c_str();
    r.address.address = kImageStart;
    // The end address belongs to the range: 0 to 15 gives an image of 16 bytes.
    r.end = kImageStart + 15;
    return r;
  }
  std::string first_error_text() {
    const deb_error_entry* e = err_entry_at(0);
    return e ? std::string(e->text) : std::string{};
  }
  TestKinds kinds_;
  std::deque<std::string> names_;  // the texts the requests point at
};

using SaveBody = int (*)(const DebCmdRequest*);
struct SaveCase {
  const char* name;
  SaveBody body;
  const char* given;
  const char* written;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
class SavedBinaries : public FileMenu, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavedBinaries, ANameWithoutExtensionGetsTheBinaryOne) {
  start_session();
  const SaveCase& c = GetParam();
  const std::string given = dir_ + c.given;
  const DebCmdRequest r = named(given);
  ASSERT_EQ(c.body(&r), 0) << err_number_at(0) << " " << first_error_text();
  EXPECT_EQ(fs::file_size(dir_ + c.written), 16u);
  // Where an extension was added, the file must not exist under the bare name too. Turning one
  // side into a string compares the characters and not the pointers.
  if (std::string(c.given) != c.written) {
    EXPECT_FALSE(fs::exists(given));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, SavedBinaries,
    ::testing::Values(SaveCase{"save_plain", DebCmdFileSaveBinary, "image", "image.bin"},
                      SaveCase{"save_as_plain", DebCmdFileSaveBinaryAs, "image", "image.bin"},
                      SaveCase{"save_other_extension", DebCmdFileSaveBinary, "image.dat", "image.dat"},
                      SaveCase{"save_as_other_extension", DebCmdFileSaveBinaryAs, "image.dat", "image.dat"}),
    [](const ::testing::TestParamInfo<SaveCase>& i) { return std::string(i.param.name); });

TEST_F(FileMenu, BothBinarySavesWriteTheSameImageFromTheChooser) {
  start_session();
  host_.chosen = {dir_ + "first", dir_ + "second.bin"};
  // The chooser's fields give the range in hexadecimal, both ends included: 0 to 0F is 16 bytes.
  // Each save gets the same range, so the two files can be compared byte by byte.
  host_.chosen_fields = {"0", "0F"};
  ASSERT_EQ(DebCmdFileSaveBinary(nullptr), 0) << first_error_text();
  ASSERT_EQ(DebCmdFileSaveBinaryAs(nullptr), 0) << first_error_text();
  ASSERT_EQ(host_.choosers.size(), 2u);
  EXPECT_TRUE(host_.choosers[0].save);
  EXPECT_EQ(host_.choosers[0].filter, host_.choosers[1].filter);
  EXPECT_EQ(read_file(dir_ + "first.bin"), read_file(dir_ + "second.bin"));
  EXPECT_EQ(read_file(dir_ + "first.bin").size(), 16u);
}

// A binary image named without its extension is found with the
// extension as given, or in lower case; its bytes land at the address from
// the offset on.
TEST_F(FileMenu, ABinaryImageIsFoundInEitherCaseAndLoadedFromItsOffset) {
  start_session();
  const std::string bytes = "0123456789ABCDEF";
  std::ofstream(dir_ + "upper.BIN", std::ios::binary) << bytes;
  std::ofstream(dir_ + "lower.bin", std::ios::binary) << bytes;
  for (const char* name : {"upper", "lower"}) {
    DebCmdRequest r = named(dir_ + name);
    r.value = 1;
    r.address.address = kImageStart + 0x20;
    // Loading starts at byte 4 of the file, so the character "4" lands at 0x20 and 12 of the 16
    // bytes are loaded.
    r.value2 = 4;
    r.value3 = -1;
    ASSERT_EQ(DebCmdFileLoadBinary(&r), 0) << name << " " << err_number_at(0) << " " << first_error_text();
    DebCmdRequest save = named(dir_ + name + "_back");
    save.address.address = kImageStart + 0x20;
    // Saves just those 12 bytes, 0x20 to 0x2B. The file read back must equal the source from its
    // fifth byte on.
    save.end = kImageStart + 0x20 + 11;
    ASSERT_EQ(DebCmdFileSaveBinary(&save), 0);
    EXPECT_EQ(read_file(dir_ + name + "_back.bin"), bytes.substr(4)) << name;
  }
}

// For these commands a cancelled chooser is no failure: they answer 0, keep the stored name and
// report no error.
TEST_F(FileMenu, ACancelledChooserChangesNothing) {
  start_session();
  const std::string before = DebGetCore()->setup().last_list_file();
  EXPECT_EQ(DebCmdFileSaveBinary(nullptr), 0);
  EXPECT_EQ(DebCmdFileSaveAliasAs(nullptr), 0);
  EXPECT_EQ(DebCmdFileOpenAlias(nullptr), 0);
  EXPECT_EQ(DebGetCore()->setup().last_list_file(), before);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(FileMenu, AChooserStartsInTheProjectWhenItsFolderIsGoneAndKeepsTheNewOne) {
  ide_->project_dir = dir_;
  CDebSetup& setup = DebGetCore()->setup();
  // The remembered folder does not exist, so the chooser has to fall back on the project's folder.
  setup.set_initial_dir(DialogDir::kAlias, dir_ + "gone/");
  fs::create_directories(dir_ + "sub");
  host_.chosen = {dir_ + "sub/names.lst"};
  DebCmdFileOpenAlias(nullptr);
  ASSERT_EQ(host_.choosers.size(), 1u);
  EXPECT_EQ(host_.choosers[0].directory, dir_);
  // The folder of the chosen file is remembered with its closing slash, although no such file
  // exists in it.
  EXPECT_EQ(setup.initial_dir(DialogDir::kAlias), dir_ + "sub/");
}

TEST_F(FileMenu, TheAliasFileIsKeptAsEnteredAndAfterSaveAsWithItsExtension) {
  start_session();
  CDebSetup& setup = DebGetCore()->setup();
  host_.chosen = {dir_ + "names"};
  ASSERT_EQ(DebCmdFileSaveAliasAs(nullptr), 0) << first_error_text();
  // Saving keeps the name with the extension it added. Opening, further down, keeps the name just
  // as it was given, without one.
  EXPECT_EQ(setup.last_list_file(), dir_ + "names.lst");
  EXPECT_TRUE(fs::exists(dir_ + "names.lst"));
  const DebCmdRequest r = named(dir_ + "names");
  ASSERT_EQ(DebCmdFileOpenAlias(&r), 0) << first_error_text();
  EXPECT_EQ(setup.last_list_file(), dir_ + "names");
  // The save to the kept name finds the file again.
  fs::remove(dir_ + "names.lst");
  // The kept name has no extension at this point, so the save has to add it again to write the
  // same file.
  EXPECT_EQ(DebCmdFileSaveAlias(nullptr), 0);
  EXPECT_TRUE(fs::exists(dir_ + "names.lst"));
}

TEST_F(FileMenu, TheSetupSaveAsKeepsTheNameItWrote) {
  start_session();
  // The chosen name has no extension. The file on disk and the name kept in the set-up must both
  // have it.
  host_.chosen = {dir_ + "saved"};
  EXPECT_EQ(DebCmdFileSaveSetupAs(nullptr), 0);
  EXPECT_TRUE(fs::exists(dir_ + "saved.sup"));
  EXPECT_EQ(DebGetCore()->setup().last_setup_file(), dir_ + "saved.sup");
}

TEST_F(FileMenu, TheLoadedModuleIsNoOutput) {
  start_session();
  // The test works on copies, so that a save which is not refused cannot overwrite the real
  // program.
  fs::copy_file(kProgram, dir_ + "prog.abs");
  const std::string program = dir_ + "prog.abs";
  const std::string before = read_file(program);
  // The module is loaded by its bare name but must be protected under the full name of the file
  // that was found.
  DebCmdRequest load = named(dir_ + "prog");
  ASSERT_EQ(DebCmdFileLoadModule(&load), 0) << first_error_text();
  err_clear();
  // Another spelling of the same file.
  const std::string other = dir_ + "./prog.abs";
  // The spelling differs from the loaded name, so comparing the texts would not be enough. The
  // error names the file as the request spelled it.
  DebCmdRequest save = named(other);
  EXPECT_EQ(DebCmdFileSaveBinary(&save), -1);
  EXPECT_EQ(err_number_at(0), 515u);
  EXPECT_EQ(first_error_text(), other);
  err_clear();
  // With the command window open, a log request that got past the check would be recorded there.
  kinds_.open(kKindCommand);
  DebCmdRequest log = named(program);
  EXPECT_EQ(DebCmdLogOpen(&log), -1);
  EXPECT_EQ(err_number_at(0), 515u);
  EXPECT_TRUE(kinds_[kKindCommand].requests.empty());
  EXPECT_EQ(read_file(program), before);
  // Once another module is loaded the first is free again.
  fs::copy_file(kProgram, dir_ + "next.abs");
  load = named(dir_ + "next.abs");
  ASSERT_EQ(DebCmdFileLoadModule(&load), 0);
  err_clear();
  save = named(program);
  EXPECT_EQ(DebCmdFileSaveBinary(&save), 0) << first_error_text();
}

TEST_F(FileMenu, AHeldProcedureFileIsNoOutputUntilItsLastHoldEnds) {
  start_session();
  const std::string batch = write_setup("run.prc", "; a procedure\n");
  const DebCmdRequest save = named(batch);
  {
    // Holds on the same file add up. When the inner one ends the outer one still stands, so the
    // save is refused until both are gone.
    const SessionInputHold outer(batch);
    {
      const SessionInputHold inner(batch);
    }
    EXPECT_EQ(DebCmdFileSaveBinary(&save), -1);
    EXPECT_EQ(err_number_at(0), 515u);
    err_clear();
  }
  EXPECT_EQ(DebCmdFileSaveBinary(&save), 0) << first_error_text();
}

TEST_F(FileMenu, FailuresGiveTheirNumbers) {
  start_session();
  const DebCmdRequest setup = named(dir_ + "absent");
  EXPECT_EQ(DebCmdFileOpenSetup(&setup), -1);
  EXPECT_EQ(err_number_at(0), 515u);
  err_clear();
  EXPECT_EQ(DebCmdFileLoadCheckpoint(&setup), -1);
  EXPECT_EQ(err_number_at(0), 515u);
  err_clear();
  // A name this system could not open.
  const std::string long_name(plat::kPathMax, 'a');
  const DebCmdRequest load = named(long_name);
  EXPECT_NE(DebCmdFileLoadModule(&load), 0);
  EXPECT_EQ(err_number_at(0), 6u);
  err_clear();
  // Without a request the chooser is used and gives no file, which counts as a cancel and not as
  // an error.
  EXPECT_EQ(DebCmdFileLoadCheckpoint(nullptr), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(FileMenu, OpeningASetupFileAsksFirstAndCancelKeepsTheSession) {
  start_session();
  // The file has its extension in capitals and is requested without one, so the question is
  // reached only if the name is completed in that form.
  const std::string other = write_setup("other.SUP", kSimulator);
  host_.answers = {ide::kAnswerCancel};
  const DebCmdRequest r = named(dir_ + "other");
  // Cancelling fails the command with -1, and the running session stays open.
  EXPECT_EQ(DebCmdFileOpenSetup(&r), -1);
  EXPECT_NE(box_texts().find("[48076]"), std::string::npos) << box_texts();
  EXPECT_EQ(DebGetCore()->IsSessionOpen(), 1);
}

// An opened set-up file starts the set-up wizard on it, in a new session.
TEST_F(FileMenu, OpeningASetupFileEndsTheSessionAndStartsTheWizardOnIt) {
  start_session();
  write_setup("other.SUP", kSimulator);
  // The wizard is set to answer 1, with which the command goes through and a session is open at
  // the end.
  ide_->wizard_answer = 1;
  // Calls from the first start are dropped, so the count of 1 below belongs to this command.
  ide_->calls.clear();
  const DebCmdRequest r = named(dir_ + "other");
  EXPECT_EQ(DebCmdFileOpenSetup(&r), 0) << box_texts();
  EXPECT_NE(box_texts().find("[48076]"), std::string::npos) << box_texts();
  EXPECT_EQ(std::count(ide_->calls.begin(), ide_->calls.end(), "UviManSetDebsupfile"), 1);
  EXPECT_EQ(DebGetCore()->IsSessionOpen(), 1);
}

TEST_F(FileMenu, ASourceFileOpensOnlyInASession) {
  const DebCmdRequest r = named(dir_ + "main.c");
  // Without a session the command answers 0 as well, so the empty last source name is what shows
  // that no window was opened.
  EXPECT_EQ(DebCmdFileOpenSource(&r), 0);
  EXPECT_EQ(DebGetCore()->window_list().GetLastSourceName(kKindSource), "");
  start_session();
  DebCmdRequest at_line = named(dir_ + "main.c");
  at_line.flags |= kRequestValue2;
  at_line.value2 = 12;
  EXPECT_EQ(DebCmdFileOpenSource(&at_line), 0);
  EXPECT_EQ(DebGetCore()->window_list().GetLastSourceName(kKindSource), dir_ + "main.c");
  ASSERT_EQ(kinds_[kKindSource].requests.size(), 1u);
  EXPECT_EQ(kinds_[kKindSource].requests[0].kind, kRequestShowLine);
  EXPECT_EQ(kinds_[kKindSource].requests[0].value, 12);
  EXPECT_EQ(DebCmdFileClose(nullptr), 0);
  // The one source window is already closed, so a second close has nothing to act on and fails.
  EXPECT_EQ(DebCmdFileClose(nullptr), -1);
}

// The service calls walk the open source windows by 1-based position;
// a window's value is its position, the active one's too.
TEST_F(FileMenu, TheSourceWindowCallsOpenAtTheLineAndWalkTheOpenWindows) {
  EXPECT_EQ(UxDebGetFirstSourceWindow(), 0) << "no session";
  start_session();
  EXPECT_EQ(UxDebGetFirstSourceWindow(), 0);
  EXPECT_EQ(UxDebGetActiveSourceWindow(), 0);
  ASSERT_EQ(UxDebOpenSourceWindow((dir_ + "a.c").c_str(), 7), 0);
  ASSERT_EQ(UxDebOpenSourceWindow((dir_ + "b.c").c_str(), 9), 0);
  ASSERT_EQ(kinds_[kKindSource].requests.size(), 2u);
  EXPECT_EQ(kinds_[kKindSource].requests[1].value, 9);
  EXPECT_EQ(kinds_[kKindSource].requests[1].text, dir_ + "b.c");
  EXPECT_EQ(UxDebGetActiveSourceWindow(), 2);
  std::vector<int> values;
  int pos = UxDebGetFirstSourceWindow();
  ASSERT_EQ(pos, 1);
  // Each call returns the window at the current position and moves the position on. Starting at 1
  // it gives 1, then 2, then 0 past the last window.
  for (int v = UxDebGetNextSourceWindow(&pos); v != 0; v = UxDebGetNextSourceWindow(&pos)) values.push_back(v);
  EXPECT_EQ(values, std::vector<int>({1, 2}));
  EXPECT_EQ(UxDebGetNextSourceWindow(&pos), 0) << "stays at the end";
  pos = 0;
  EXPECT_EQ(UxDebGetNextSourceWindow(&pos), 0) << "0 is no position";
  DebGetCore()->window_list().Activate(kKindSource, dir_ + "a.c");
  EXPECT_EQ(UxDebGetActiveSourceWindow(), 1);
  // With no active window the answer is 0, although both source windows are still open.
  DebGetCore()->window_list().Deactivate();
  EXPECT_EQ(UxDebGetActiveSourceWindow(), 0);
  // Counts the calls that begin with this name: the files were opened in the debugger's own
  // windows and not handed to the IDE.
  EXPECT_EQ(std::count_if(ide_->calls.begin(), ide_->calls.end(),
                          [](const std::string& c) { return c.rfind("OpenFileLine", 0) == 0; }),
            0);
}

TEST_F(FileMenu, QuittingTellsTheHostWhatToEnd) {
  DebCmdRequest program;
  program.value = 1;
  EXPECT_EQ(DebCmdQuitSession(&program), 0);
  EXPECT_EQ(DebCmdQuitSession(nullptr), 0);
  // The request with value 1 sends notice 255 and the null request sends 13, in the order of the
  // calls.
  EXPECT_EQ(notice_codes(), (std::vector<int>{255, 13}));
}

}  // namespace
