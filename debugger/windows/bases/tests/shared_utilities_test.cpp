/*
 * Checks the small helpers the debugger's windows share: path rewriting, radix prefixes,
 * splitting, the clipboard, sheet buttons, time stamps, file facts and a few number tables. Many
 * tests run a table of inputs and expected outputs through one loop, with the input printed on
 * failure. The clock, the clipboard and the error count belong to the whole process, so a test
 * that installs a fake takes it out again, and tests that count errors clear the count first.
 * Files go into a scratch folder removed with its object.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <vector>

#include "common/ui/model/answers.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/services/clipboard.h"
#include "debugger/windows/bases/services/expression_text.h"
#include "debugger/windows/bases/services/file_info.h"
#include "debugger/windows/bases/services/file_kinds.h"
#include "debugger/windows/bases/services/module_version.h"
#include "debugger/windows/bases/services/sheet_layout.h"
#include "debugger/windows/bases/services/time_stamps.h"
#include "debugger/windows/bases/services/window_helpers.h"
#include "debugger/windows/bases/services/window_paths.h"
#include "debugger/windows/bases/tests/grid_fixture.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for a test, removed afterwards.
class Scratch {
 public:
  Scratch() : dir_(m513_test::unique_dir("dbgwin_bases_").string()) {}
  // Removal is recursive, so whatever a test created in the folder goes with it, also when an
  // expectation failed.
  ~Scratch() { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

// The shared leading folders are dropped and one "../" is written for each base folder left over:
// /p/src/a.c against /p/obj/ shares /p/, leaves obj once and becomes ../src/a.c. The last part of
// the path counts as a file name, which is why /work against /work/ gives ../work and not an empty
// text.
TEST(RelativePath, ComparesFromTheRoot) {
  struct Case {
    const char* path;
    const char* base;
    const char* out;
  } cases[] = {
      {"/p/src/a.c", "/p/", "src/a.c"},
      {"/p/src/a.c", "/p/obj/", "../src/a.c"},
      {"/p/src/a.c", "/p/obj", "../src/a.c"},   // the base's separator is implied
      {"\\p\\src\\a.c", "/p/", "src/a.c"},      // either separator reads
      {"/work", "/work/", "../work"},
      {"/P/src/a.c", "/p/", "../P/src/a.c"},    // case counts: /P is not /p
      {"src\\a.c", "/p/", "src\\a.c"},          // no root shared: exactly as given
      {"", "/p/", ""},
      {"/p/a.c", "", "/p/a.c"},
  };
  for (const Case& c : cases) {
    std::string out;
    DebMakeRelativePath(c.path, out, c.base);
    EXPECT_EQ(out, c.out) << c.path << " against " << c.base;
  }
}

// Each ".." takes one folder off the base: ../../x.c in /a/b/c/ loses c and b and becomes /a/x.c,
// and surplus ones stop at the root.
TEST(AbsolutePath, FoldsDotsAgainstTheBase) {
  struct Case {
    const char* path;
    const char* base;
    int result;
    const char* out;
  } cases[] = {
      {"../../x.c", "/a/b/c/", 1, "/a/x.c"},
      {"../../../../x.c", "/a/", 1, "/x.c"},
      {"x//y.c", "/a/", 0, "/a/x//y.c"},
      {"\\q\\r.c", "/a/", 1, "/q/r.c"},  // already absolute, slashes turned
      {"/q/./s/../r.c", "/a/", 1, "/q/r.c"},
      {"x.c", "", 0, "x.c"},
      {"", "/a", 1, "/a/"},
      {"x.c", "rel/", 0, "x.c"},
      {"./b/x.c", "/a", 1, "/a/b/x.c"},
  };
  for (const Case& c : cases) {
    std::string out;
    // Result 0 does not mean the text is unchanged: x//y.c is still joined to /a/ with its double
    // separator kept, whereas x.c against an empty or relative base comes back as given.
    EXPECT_EQ(DebMakeAbsolutePath(c.path, out, c.base), c.result) << c.path;
    EXPECT_EQ(out, c.out) << c.path;
  }
}

TEST(PathParts, SplitAndQuote) {
  struct Case {
    int parts;
    const char* out;
  } cases[] = {{14, "/p/src/a.b.c"}, {kPathDir, "/p/src/"}, {kPathName, "a.b"},
               {kPathExt, ".c"}, {kPathName | kPathExt, "a.b.c"}, {kPathDrive, ""}};
  // The parts are a bit mask, and the chosen pieces come back joined in path order. Only the last
  // dot starts the extension, so a.b.c splits into a.b and .c; a path without a drive gives an
  // empty one.
  for (const Case& c : cases) EXPECT_EQ(DebSplitPathParts("/p/src/a.b.c", c.parts), c.out) << c.parts;
  EXPECT_EQ(DebPathGetFileName("/p\\x.c"), "x.c");
  EXPECT_EQ(DebPathGetFileName("x.c"), "x.c");
  EXPECT_EQ(DebQuotePath("/a b/c"), "\"/a b/c\"");
  // Text already in quotes must not get a second pair.
  EXPECT_EQ(DebQuotePath("\"/a\""), "\"/a\"");
  std::string dir = "/a";
  DebEnsureTrailingBackslash(dir);
  EXPECT_EQ(dir, "/a/");
  // The second call proves that the separator is added only where it is lacking; it is a forward
  // slash here, whatever the function's name says.
  DebEnsureTrailingBackslash(dir);
  EXPECT_EQ(dir, "/a/");
}

TEST(ToolRoot, RegistryValueFirst) {
  Scratch scratch;
  plat::RegistryStore store("Software\\Kelvora\\Meridax", scratch.path("r.reg"));
  std::string root;
  DebGetToolRootFrom(&store, root);
  // The store is still empty, so the answer falls back to the platform's own root.
  EXPECT_EQ(root, plat::tool_root());
  store.set_string("", "Lumtra", "/opt/meridax");
  DebGetToolRootFrom(&store, root);
  // The stored value has no final separator; the function adds it, so callers can append a name
  // directly.
  EXPECT_EQ(root, "/opt/meridax/");
}

// Digits after the prefix are rewritten in base 16, padded to eight places: binary 1010 is 10,
// hence 0000000A, and octal 777 is 511, hence 000001FF. A 33-digit binary number no longer fits
// eight places and gets sixteen. Leading blanks and a suffix such as .L survive, and other
// prefixes pass through untouched.
TEST(RadixPrefix, BinaryAndOctalBecomeHexadecimal) {
  struct Case {
    const char* text;
    int result;
    const char* out;
  } cases[] = {
      {"  B'1010.L", 0, "  H'0000000A.L"},
      {"Q'777", 0, "H'000001FF"},
      {"b'1", 0, "H'00000001"},
      {"B'100000000000000000000000000000000", 0, "H'0000000100000000"},
      {"B'12", -1, "B'12"},
      {"Q'8", -1, "Q'8"},
      {"B'", -1, "B'"},
      {"H'12", 0, "H'12"},
      {"D'12", 0, "D'12"},
      {"1010", 0, "1010"},
  };
  for (const Case& c : cases) {
    // Cleared for each row, because the last check expects exactly one error from a refused text
    // and none from an accepted one.
    err_clear();
    std::string out;
    EXPECT_EQ(DebRadixPrefixToHex(c.text, out), c.result) << c.text;
    EXPECT_EQ(out, c.out) << c.text;
    EXPECT_EQ(err_count(), c.result == 0 ? 0 : 1) << c.text;
  }
  err_clear();
}

TEST(SplitString, SkipsEmptyPieces) {
  // Pieces are appended, not assigned: the entry already there must stay in front, so a caller
  // wanting only the new pieces clears the vector first.
  std::vector<std::string> out{"kept"};
  DebSplitString("a,,b,c,", ",", out);
  EXPECT_EQ(out, (std::vector<std::string>{"kept", "a", "b", "c"}));
  out.clear();
  DebSplitString("x::y", "::", out);
  EXPECT_EQ(out, (std::vector<std::string>{"x", "y"}));
}

TEST(Clipboard, LongTextComesBackCutAndStaysWhole) {
  FakeClipboard board;
  DebRegisterClipboard(&board);
  board.text = std::string(5000, 'x');
  // Filled with '?' so that the end of the text read below can only come from a zero the call
  // wrote itself.
  std::vector<char> buffer(kClipboardTextRoom + 1, '?');
  DebClipboardGetText(buffer.data());
  EXPECT_EQ(std::string(buffer.data()), std::string(2048, 'x'));
  EXPECT_EQ(board.text.size(), 5000u);
  // With the board refusing to open, a read must still empty the buffer, or the caller would go on
  // with the earlier text.
  board.open = false;
  DebClipboardGetText(buffer.data());
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(DebClipboardSetText("y"), -1);
  // The fake lives on this test's stack, so it is unregistered before the test ends; with no
  // clipboard at all, setting text fails the same way.
  DebRegisterClipboard(nullptr);
  EXPECT_EQ(DebClipboardSetText("y"), -1);
}

// Stands in for a property sheet, so that layouts can be checked without a window. The ids passed
// in are the controls that exist, each 50 by 20 and 60 apart (0 to 50, 60 to 110 and so on), which
// makes any swap of places visible. Reading or changing an absent id throws from at(), so the code
// under test has to ask has() first.
class FakeSheet : public DebSheetControls {
 public:
  struct Control {
    ui::Rect rect;
    bool shown = true;
    int caption = 0;
    bool group = false;
  };
  explicit FakeSheet(std::initializer_list<int> ids) {
    int x = 0;
    for (int id : ids) controls[id] = {{x, 100, x + 50, 120}}, x += 60;
  }
  bool has(int id) const override { return controls.count(id) != 0; }
  ui::Rect rect(int id) const override { return controls.at(id).rect; }
  void move(int id, const ui::Rect& r) override { controls.at(id).rect = r; }
  void show(int id, bool s) override { controls.at(id).shown = s; }
  void set_caption(int id, int string_id) override { controls.at(id).caption = string_id; }
  void add_group_style(int id) override { controls.at(id).group = true; }
  std::map<int, Control> controls;
};

bool same(const ui::Rect& a, const ui::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(SheetLayout, ButtonsTakeHelpAndApplyPlaces) {
  constexpr int kControl = 4000;
  enum Which { kApply, kClose, kCloseOk, kCloseControl };
  struct Case {
    Which layout;
    bool ok_shown;
    int cancel_caption, ok_caption;
  } cases[] = {
      {kApply, true, 0, 0},
      {kClose, false, kStringClose, 0},
      {kCloseOk, true, kStringClose, kStringReset},
      {kCloseControl, false, kStringClose, 0},
  };
  for (const Case& c : cases) {
    FakeSheet sheet{kSheetOk, kSheetCancel, kSheetHelp, kSheetApply, kControl};
    // Taken before the layout runs, because the helpers move controls and the original places
    // could not be read afterwards.
    ui::Rect help = sheet.rect(kSheetHelp), apply = sheet.rect(kSheetApply);
    int r = c.layout == kApply     ? DebSheetLayoutApplyButton(sheet)
            : c.layout == kClose   ? DebSheetLayoutCloseButton(sheet)
            : c.layout == kCloseOk ? DebSheetLayoutCloseAndOk(sheet, kStringReset)
                                   : DebSheetLayoutCloseAndControl(sheet, kControl);
    EXPECT_EQ(r, 0) << c.layout;
    EXPECT_FALSE(sheet.controls[kSheetHelp].shown);
    EXPECT_FALSE(sheet.controls[kSheetApply].shown);
    EXPECT_TRUE(same(sheet.rect(kSheetCancel), help)) << c.layout;
    // OK moves to Apply's place even in the layouts that hide it.
    EXPECT_TRUE(same(sheet.rect(kSheetOk), apply)) << c.layout;
    EXPECT_EQ(sheet.controls[kSheetOk].shown, c.ok_shown) << c.layout;
    EXPECT_EQ(sheet.controls[kSheetCancel].caption, c.cancel_caption) << c.layout;
    EXPECT_EQ(sheet.controls[kSheetOk].caption, c.ok_caption) << c.layout;
    EXPECT_EQ(sheet.controls[kSheetCancel].group, c.layout == kCloseControl);
    // Comparing two truth values checks both directions: the extra control must sit in Apply's
    // place in its own layout and must not in the other three.
    EXPECT_EQ(same(sheet.rect(kControl), apply), c.layout == kCloseControl);
  }
}

TEST(SheetLayout, MissingApplyStopsAfterHidingHelp) {
  FakeSheet sheet{kSheetOk, kSheetCancel, kSheetHelp};
  ui::Rect ok = sheet.rect(kSheetOk), cancel = sheet.rect(kSheetCancel);
  // By the time -1 comes back Help is already hidden, so a failure leaves the sheet partly
  // changed; OK and Cancel keep their places and captions.
  EXPECT_EQ(DebSheetLayoutCloseButton(sheet), -1);
  EXPECT_FALSE(sheet.controls[kSheetHelp].shown);
  EXPECT_TRUE(same(sheet.rect(kSheetOk), ok));
  EXPECT_TRUE(same(sheet.rect(kSheetCancel), cancel));
  EXPECT_EQ(sheet.controls[kSheetCancel].caption, 0);
}

// The clock is installed as a plain function without context, so the time it reports has to reach
// it through a global.
DebLocalTime g_now;
DebLocalTime fixed_clock() { return g_now; }

TEST(TimeStamps, DateAndElapsedAcrossMidnight) {
  DebSetClock(fixed_clock);
  g_now = {2008, 3, 1, 23, 59, 59, 500};
  std::string text;
  DebFormatDateNow(text);
  EXPECT_EQ(text, "2008/03/01");
  DebFormatTimeOfDay(text);
  EXPECT_EQ(text, "23:59:59.500");
  g_now = {2008, 3, 2, 0, 0, 1, 250};
  // From 23:59:59.500 to 00:00:01.250 is 0.5 + 1.25 = 1.750 seconds; subtracting the times of day
  // without regard to the date would give a negative number.
  DebFormatElapsed(text, 0);
  EXPECT_EQ(text, "1.750");
  // The same 1.750 again shows that asking does not restart the measurement; mode 1 puts the
  // current time in front.
  DebFormatElapsed(text, 1);
  EXPECT_EQ(text, "00:00:01.250 -     1.750");
  DebFormatTimeNow(text);
  EXPECT_EQ(text, "00:00:01.250");
  // Takes the fixed clock out, or later tests in this process would go on reading g_now.
  DebSetClock(nullptr);
}

TEST(FileInfo, SizeTimeAndRoom) {
  Scratch scratch;
  std::string file = scratch.path("a.bin");
  std::ofstream(file) << std::string(1234, 'z');
  // Preset to 9 so that the zeros checked below prove the call wrote both halves.
  uint32_t high = 9, low = 9;
  std::string when;
  EXPECT_EQ(DebGetFileInfo(file, high, low, when), 0);
  EXPECT_EQ(high, 0u);
  EXPECT_EQ(low, 1234u);
  // Only the shape can be checked, since the time is whenever the test ran: clock time, weekday,
  // month, two-digit day and year.
  EXPECT_TRUE(std::regex_match(when, std::regex(R"(\d\d:\d\d:\d\d [A-Z][a-z]+day, [A-Z][a-z]+ \d\d, \d{4})")))
      << when;
  // A missing file resets the outputs as well, so no size or time of an earlier file lingers.
  EXPECT_EQ(DebGetFileInfo(scratch.path("none"), high, low, when), -1);
  EXPECT_EQ(low, 0u);
  EXPECT_EQ(when, "");

  i64_value room{};
  EXPECT_EQ(DebGetDiskFreeSpace(file, room), 0);
  EXPECT_TRUE(room.low != 0 || room.high != 0);
  EXPECT_EQ(DebGetDiskFreeSpace(scratch.path("no/such/dir/x"), room), -1);
  i64_value biggest{};
  EXPECT_EQ(DebGetMaxFileSize(file, biggest), 0);
  // The exact limit is checked on NTFS alone, where all 64 bits are expected to be set; on other
  // file systems the call just has to succeed.
  if (DebFileSystemName(file) == "NTFS") {
    EXPECT_EQ(biggest.low, 0xFFFFFFFFu);
    EXPECT_EQ(biggest.high, -1);
  }
  EXPECT_EQ(DebGetMaxFileSize(scratch.path("no/such/dir/x"), biggest), -1);

  // A file that does not exist yet counts as writable when its folder is there, and as not
  // writable when the folder is missing.
  EXPECT_EQ(DebFileWritable(scratch.path("new.txt")), 1);
  EXPECT_EQ(DebFileWritable(scratch.path("no/such/new.txt")), 0);
}

TEST(AskOrReport, AnswersByKind) {
  ui::TestAnswers answers;
  answers.message(ui::kYes);
  EXPECT_EQ(DebAskOrReport(1, 9402), kAskAnswerYes);
  answers.message(ui::kNo);
  EXPECT_EQ(DebAskOrReport(1, 9402), kAskAnswerNo);
  // Kinds 3 and 2 give fixed results, 0 and -1, with no answer prepared for them, and none of the
  // four calls may add to the error count.
  EXPECT_EQ(DebAskOrReport(3, 9402), 0);
  EXPECT_EQ(DebAskOrReport(2, 1054), -1);
  EXPECT_EQ(err_count(), 0);
}

TEST(RectOffScreen, WhollyOutsideOnly) {
  struct Case {
    ui::Rect r;
    int off;
  } cases[] = {{{1100, 10, 1300, 200}, 1}, {{10, 900, 200, 1000}, 1}, {{-300, 10, -1, 200}, 1},
               {{10, -300, 200, -5}, 1},   {{990, 10, 1200, 200}, 0}, {{-100, -100, 5, 5}, 0}};
  // One visible corner is enough to count as on screen: on 1000 by 800, a left edge at 990 still
  // shows 10 columns, whereas a right edge at -1 shows none.
  for (const Case& c : cases) EXPECT_EQ(DebRectOffScreen(c.r, 1000, 800), c.off) << c.r.left << "," << c.r.top;
}

// The record is the version block of the file the code is in: this
// program's.
TEST(ModuleVersion, PathAndTheNumbersOfTheVersionBlock) {
  DebModuleVersion v;
  DebGetModuleVersion(v);
  EXPECT_TRUE(fs::exists(v.path)) << v.path;
  // These numbers and the two names below repeat the program's version block, so they have to
  // change together with it.
  EXPECT_EQ(std::vector<int>(v.numbers, v.numbers + 4), (std::vector<int>{2, 4, 1, 7}));
  EXPECT_STREQ(v.product, "MERIDAX Debugger");
  EXPECT_STREQ(v.internal_name, "UxD513");
}

}  // namespace

namespace {

TEST(FileKinds, FiltersAndExtensions) {
  EXPECT_EQ(DebFileKindFilterId(16), 8426);
  EXPECT_EQ(DebFileKindFilterId(3), 8408);
  // Kinds without an extension give an empty string and not null, so the result can be used as
  // text unchecked.
  EXPECT_STREQ(DebGetFileKindExtension(14), "");
  EXPECT_STREQ(DebGetFileKindExtension(15), "");
  EXPECT_STREQ(DebGetFileKindExtension(0), ".SUP");
}

TEST(AccessWidths, WithoutATargetOnlyTheByteRow) {
  err_clear();
  // The walk starts from 0 and ends when 0 comes back; here it has a single step, 0 to 9004 to 0.
  EXPECT_EQ(DebAccessWidthNextNameId(0), 9004);
  EXPECT_EQ(DebAccessWidthNextNameId(9004), 0);
  EXPECT_EQ(DebAccessWidthIsSupported(2), 0);
  // A width can have a name without being supported: 2 has one although the line above refuses it,
  // while 3 has none.
  EXPECT_EQ(DebAccessWidthNameId(2), 9074);
  EXPECT_EQ(DebAccessWidthNameId(3), 0);
  EXPECT_EQ(DebAccessWidthNameIdOf(4), 0);
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
