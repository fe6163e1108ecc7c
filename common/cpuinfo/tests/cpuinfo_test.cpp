/*
 * Chip files are written into a scratch directory and read back through Reader, checking the
 * result code, the file last read and the decoded record. Two parameterized suites carry most of
 * the cases: one varies which files exist and where the chip stands, the other varies the columns
 * of a single line. Both start from chip_line, whose defaults make a valid line, so a case states
 * only what it changes. Further tests cover reader state across look-ups, the two editions, line
 * length limits and the installed data file. Expected results are written as the numbers of
 * cpui::Result.
 */
#include "common/cpuinfo/cpuinfo.h"
#include "tests/scratch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A chip line of 48 columns, every column the reader interprets filled,
// with columns replaced by `set` (1-based) and cut after `last` columns.
std::string chip_line(const std::string& name, const std::map<int, std::string>& set = {},
                      int last = 48) {
  // Slot 0 stays unused so that an index equals its column number; keys of the replacement map
  // must therefore lie in 1 to 48.
  std::vector<std::string> c(49);
  c[1] = name;
  c[2] = "RQN16LX";
  c[3] = "0xFF0000:0xFFFFFF";
  c[4] = "1";
  c[5] = "0x0:0xFF";
  c[6] = "0:0:0:0:0x100:0x10FF";
  c[14] = "42";
  c[15] = "1";
  c[16] = "2";
  c[17] = "3";
  c[18] = "0xFFFC00:0xFFFFFF";
  c[19] = "0:1";
  c[20] = "0x180:0x37F";
  c[40] = "1:0xFF0000:0xFFFFFF:CR";
  c[41] = "1:0x100:0x10FF:CWR";
  c[42] = "1:0:0xFF:WR";
  c[48] = "0x1";
  // Replacements come after the defaults, so mapping a column to "" empties it while its comma
  // stays. Cutting the line with last is different: last = 47 leaves 46 commas and no column 48 at
  // all.
  for (const auto& [col, text] : set) c[col] = text;
  std::string line = c[1];
  for (int i = 2; i <= last; ++i) line += "," + c[i];
  return line;
}

// Each line gets the ending, the last one too; cases about a missing or odd final line end build
// their text by hand.
std::string file_of(const std::vector<std::string>& lines, const char* eol = "\n") {
  std::string s;
  for (const auto& l : lines) s += l + eol;
  return s;
}

class CpuInfoFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so the template has to be a writable string,
    // and it holds the real directory name afterwards.
    std::string tmpl = (m513_test::scratch_root() / "cpuinfo-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    // The trailing slash matters because paths are formed by plain concatenation, root_ +
    // "lib/513/513.csv", and compared as strings with file_name().
    root_ = tmpl + "/";
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& rel, const std::string& text) {
    fs::path p = fs::path(root_) / rel;
    fs::create_directories(p.parent_path());
    // Binary mode keeps CR and LF bytes as the case wrote them. The temporary stream closes at the
    // end of the statement, so the text is on disk before the next look-up, and writing the same
    // path again replaces the file.
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string main_path() const { return root_ + "lib/513/513.csv"; }
  // Calls within one test share reader_, so what a look-up leaves behind is visible to the next
  // one.
  int look_up(const std::string& chip) { return reader_.look_up(cpui::Series::k513, chip, root_, std::nullopt); }

  std::string root_;
  cpui::Reader reader_;
};

// Where the chip is searched for: main file, further files, missing files.
struct SearchCase {
  const char* name;
  std::optional<std::string> main;               // nullopt: no main file
  std::vector<std::pair<std::string, std::string>> further;  // cpu_info/<name>
  const char* chip;
  int result;
  const char* file;      // file read last, relative to the root
  const char* family;  // of the record found
};

const std::string kHead = "513,14";

// The outcome of a bad chip line depends on where it stands. An incomplete line (-4) in the main
// file ends the search, but in a further file the search moves on, and if nothing follows the
// result is -3. A format error (-6) ends the search in either place. A missing main file gives -1
// even when a further file holds the chip, while an empty one lets the search go on.
std::vector<SearchCase> search_cases() {
  // A well-formed file without the wanted chip; its family RQN16L differs from those expected, so
  // a wrong match would be noticed.
  std::string other = file_of({kHead, chip_line("KQ51242", {{2, "RQN16L"}})});
  // A line without a comma is an error only if it is reached before the chip, so "junk" after the
  // match does no harm. A CR is accepted as part of CR LF; a lone CR is a format error in the
  // chip's own line but is passed over in another chip's line.
  return {
      {"in main file", file_of({kHead, chip_line("KQ51242"), chip_line("KQ51339", {{2, "RQN16F"}})}),
       {{"a.csv", file_of({kHead, chip_line("KQ51339")})}}, "KQ51339", 0, "lib/513/513.csv", "RQN16F"},
      {"name without case", file_of({kHead, chip_line("KQ51339", {{2, "RQN16F"}})}), {}, "kq51339", 0,
       "lib/513/513.csv", "RQN16F"},
      {"only in a further file", other,
       {{"a.csv", other}, {"b.csv", file_of({kHead, chip_line("KQ51339", {{2, "RQN16FX"}})})}},
       "KQ51339", 0, "lib/513/cpu_info/b.csv", "RQN16FX"},
      {"further files in name order", other,
       {{"b.csv", file_of({kHead, chip_line("KQ51339", {{2, "RQN16FX"}})})},
        {"a.csv", file_of({kHead, chip_line("KQ51339", {{2, "RQN16F"}})})}},
       "KQ51339", 0, "lib/513/cpu_info/a.csv", "RQN16F"},
      {"further extension in any case", other,
       {{"x.txt", file_of({kHead, chip_line("KQ51339", {{2, "RQN16"}})})},
        {"z.CSV", file_of({kHead, chip_line("KQ51339", {{2, "RQN16FX"}})})}},
       "KQ51339", 0, "lib/513/cpu_info/z.CSV", "RQN16FX"},
      {"main file missing", std::nullopt, {{"a.csv", file_of({kHead, chip_line("KQ51339")})}}, "KQ51339",
       -1, "lib/513/513.csv", nullptr},
      {"nowhere", other, {{"a.csv", other}}, "KQ51339", -3, "lib/513/cpu_info/a.csv", nullptr},
      {"no further folder", other, {}, "KQ51339", -3, "lib/513/513.csv", nullptr},
      {"incomplete in main file", file_of({kHead, chip_line("KQ51339", {{16, ""}})}),
       {{"a.csv", file_of({kHead, chip_line("KQ51339")})}}, "KQ51339", -4, "lib/513/513.csv", nullptr},
      {"incomplete further file moves on", other,
       {{"a.csv", file_of({kHead, chip_line("KQ51339", {{16, ""}})})},
        {"b.csv", file_of({kHead, chip_line("KQ51339", {{2, "RQN16H"}})})}},
       "KQ51339", 0, "lib/513/cpu_info/b.csv", "RQN16H"},
      {"incomplete in the last further file", other,
       {{"a.csv", file_of({kHead, chip_line("KQ51339", {{16, ""}})})}}, "KQ51339", -3,
       "lib/513/cpu_info/a.csv", nullptr},
      {"format error in a further file ends the search", other,
       {{"a.csv", file_of({kHead, chip_line("KQ51339", {{3, "0xFF0000"}})})},
        {"b.csv", file_of({kHead, chip_line("KQ51339")})}},
       "KQ51339", -6, "lib/513/cpu_info/a.csv", nullptr},
      {"line without comma before the chip", file_of({kHead, "KQ51242", chip_line("KQ51339")}), {},
       "KQ51339", -6, "lib/513/513.csv", nullptr},
      {"line without comma after the chip", file_of({kHead, chip_line("KQ51339"), "junk"}), {}, "KQ51339",
       0, "lib/513/513.csv", "RQN16LX"},
      {"first line without comma", file_of({"513", chip_line("KQ51339")}), {}, "KQ51339", -6,
       "lib/513/513.csv", nullptr},
      {"empty main file searches on", std::string(), {{"a.csv", file_of({kHead, chip_line("KQ51339")})}},
       "KQ51339", 0, "lib/513/cpu_info/a.csv", "RQN16LX"},
      {"CR LF lines", file_of({kHead, chip_line("KQ51242"), chip_line("KQ51339")}, "\r\n"), {}, "KQ51339",
       0, "lib/513/513.csv", "RQN16LX"},
      {"CR without LF in the chip's line", file_of({kHead, chip_line("KQ51339", {{45, "a\rb"}})}), {},
       "KQ51339", -6, "lib/513/513.csv", nullptr},
      {"CR at the end of the file", kHead + "\n" + chip_line("KQ51339") + "\r", {}, "KQ51339", -6,
       "lib/513/513.csv", nullptr},
      {"CR without LF in another line", file_of({kHead, chip_line("KQ51242", {{45, "a\rb"}}), chip_line("KQ51339")}),
       {}, "KQ51339", 0, "lib/513/513.csv", "RQN16LX"},
      {"last line without line end", kHead + "\n" + chip_line("KQ51339"), {}, "KQ51339", 0,
       "lib/513/513.csv", "RQN16LX"},
  };
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// SearchCase; without it a failing case would be printed as raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used because CpuInfoFiles already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class SearchTest : public CpuInfoFiles, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTest, FindsChip) {
  const SearchCase& c = GetParam();
  // Leaving the file out and writing an empty one are separate cases: nullopt leads to -1, an
  // empty string to a search of the further files.
  if (c.main) write("lib/513/513.csv", *c.main);
  for (const auto& [name, text] : c.further) write("lib/513/cpu_info/" + name, text);
  EXPECT_EQ(look_up(c.chip), c.result);
  EXPECT_EQ(reader_.file_name(), root_ + c.file);
  EXPECT_EQ(reader_.failed(), c.result != 0);
  if (c.family) {
    ASSERT_NE(reader_.family(), nullptr);
    EXPECT_EQ(*reader_.family(), c.family);
    // Cases that find a chip read it from a file headed kHead, hence the constant 14.
    EXPECT_EQ(reader_.file_version(), 14);
  } else {
    EXPECT_EQ(reader_.family(), nullptr);
    EXPECT_EQ(reader_.record(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SearchTest, ::testing::ValuesIn(search_cases()),
                         [](const auto& info) {
                           std::string n;
                           // Test names may hold only letters, digits and underscores, so "CR LF
                           // lines" becomes CR_LF_lines. Two case names that differ only in
                           // punctuation would collide here. The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST_F(CpuInfoFiles, ModeSelectsSeries) {
  write("lib/318/318.csv", file_of({"318,9", chip_line("KQ31000", {{2, "RQN8L"}})}));
  write("lib/746/cpu_info/more.csv", file_of({"746,9", chip_line("KQ74600", {{2, "QT"}})}));
  // The main file has a heading but no chips, which forces the search on into cpu_info for
  // KQ74600.
  write("lib/746/746.csv", file_of({"746,9"}));
  EXPECT_EQ(reader_.look_up(cpui::Series::k318, "KQ31000", root_, std::nullopt), 0);
  EXPECT_EQ(*reader_.family(), "RQN8L");
  EXPECT_EQ(reader_.look_up(cpui::Series::k746, "KQ74600", root_, std::nullopt), 0);
  EXPECT_EQ(reader_.file_name(), root_ + "lib/746/cpu_info/more.csv");
  // No 742 folder was written, so the chip known to series 746 must not be found and the main file
  // cannot be opened.
  EXPECT_EQ(reader_.look_up(cpui::Series::k742, "KQ74600", root_, std::nullopt), -1);
}

TEST_F(CpuInfoFiles, BadArguments) {
  write("lib/513/513.csv", file_of({kHead, chip_line("KQ51339")}));
  // 0 and 5 are the values just outside the Series range of 1 to 4.
  EXPECT_EQ(reader_.look_up(static_cast<cpui::Series>(0), "KQ51339", root_, std::nullopt), -4);
  EXPECT_EQ(reader_.look_up(static_cast<cpui::Series>(5), "KQ51339", root_, std::nullopt), -4);
  EXPECT_EQ(reader_.look_up(cpui::Series::k513, "", root_, std::nullopt), -4);
  EXPECT_EQ(reader_.look_up(cpui::Series::k513, "KQ51339", "", std::nullopt), -4);
  EXPECT_TRUE(reader_.failed());
  // An empty root is accepted once an explicit file is given, and the earlier failures do not
  // block this look-up.
  EXPECT_EQ(reader_.look_up(cpui::Series::k513, "KQ51339", "", main_path()), 0);
}

TEST_F(CpuInfoFiles, ExplicitFileReplacesSearch) {
  write("lib/513/513.csv", file_of({kHead, chip_line("KQ51339")}));
  // Version 8 and family RQN16F differ from the 14 and RQN16LX of the main file, so the checks
  // below tell which of the two was read.
  write("mine.csv", file_of({"513,8", chip_line("KQ51339", {{2, "RQN16F"}})}));
  EXPECT_EQ(reader_.look_up(cpui::Series::k513, "KQ51339", root_, root_ + "mine.csv"), 0);
  EXPECT_EQ(*reader_.family(), "RQN16F");
  EXPECT_EQ(reader_.file_version(), 8);
  // A missing explicit file gives -1 with no fallback to the main file, although that one lists
  // the chip. The record of the look-up before must be gone as well.
  EXPECT_EQ(reader_.look_up(cpui::Series::k513, "KQ51339", root_, root_ + "none.csv"), -1);
  EXPECT_EQ(reader_.record(), nullptr);
  write("lib/513/cpu_info/a.csv", file_of({kHead, chip_line("KQ51242")}));
  // The chip stands in cpu_info under the given root, so -3 shows that the further files are not
  // tried after an explicit file.
  EXPECT_EQ(reader_.look_up(cpui::Series::k513, "KQ51242", root_, root_ + "mine.csv"), -3);
}

TEST_F(CpuInfoFiles, RecordReplacedAndFreed) {
  write("lib/513/513.csv", file_of({kHead, chip_line("KQ51339"), chip_line("KQ51242", {{16, ""}})}));
  ASSERT_EQ(look_up("KQ51339"), 0);
  // The kept line is the text of the file without its line end.
  EXPECT_EQ(reader_.raw_line(), chip_line("KQ51339"));
  // KQ51242 has a line, but its column 16 is empty. The failed look-up must drop the earlier
  // record and must not leave the refused line in raw_line().
  EXPECT_EQ(look_up("KQ51242"), -4);
  EXPECT_EQ(reader_.record(), nullptr);
  EXPECT_EQ(reader_.raw_line(), "");
  ASSERT_EQ(look_up("KQ51339"), 0);
  // Freeing clears the file name along with the record, after a look-up that had set both.
  reader_.free();
  EXPECT_EQ(reader_.record(), nullptr);
  EXPECT_EQ(reader_.file_name(), "");
  EXPECT_STREQ(cpui::Reader::version_text(), "CPUi Library V02L01R04");
}

// The linker's edition: column 48 from file version 14 on, and the text
// of any column of the matched line.
struct AttributeCase {
  const char* name;
  const char* head;
  std::string line;
  int result;
  // Only compared when the result is 0; the refused lines expect -4 from column48() instead, so
  // their 0 here has no meaning.
  int32_t attributes;
};

// From version 14 on column 48 is required: a line cut after 47 columns and one with an empty
// column 48 both give -6. In version 13 a filled column 48 is ignored and the value stays -1.
TEST_F(CpuInfoFiles, LinkerEditionReadsColumn48) {
  const AttributeCase cases[] = {
      {"version 14", "513,14", chip_line("KQ51339", {{48, "0x1"}}), 0, 1},
      {"decimal", "513,15", chip_line("KQ51339", {{48, "6"}}), 0, 6},
      {"version 13 ignores it", "513,13", chip_line("KQ51339", {{48, "0x1"}}), 0, -1},
      {"version 13 without it", "513,13", chip_line("KQ51339", {}, 47), 0, -1},
      {"version 14 cut after 47", "513,14", chip_line("KQ51339", {}, 47), -6, 0},
      {"version 14 empty", "513,14", chip_line("KQ51339", {{48, ""}}), -6, 0},
  };
  for (const AttributeCase& c : cases) {
    SCOPED_TRACE(c.name);
    write("mine.csv", file_of({c.head, c.line}));
    // A new reader for each case, so that the -4 below is taken before its first look-up and not
    // left from the previous case.
    cpui::Reader linker(cpui::Edition::kV02L02);
    EXPECT_EQ(linker.column48(), -4);
    ASSERT_EQ(linker.look_up(cpui::Series::k513, "KQ51339", "", root_ + "mine.csv"), c.result);
    EXPECT_EQ(linker.column48(), c.result == 0 ? c.attributes : -4);
    // The assembler's edition never looks at column 48.
    cpui::Reader assembler;
    // The lines the linker's edition refuses must still be accepted here, from the very same file.
    EXPECT_EQ(assembler.look_up(cpui::Series::k513, "KQ51339", "", root_ + "mine.csv"), 0);
    // -1 says that there is a record whose column 48 was not read, as opposed to -4 for no record.
    EXPECT_EQ(assembler.column48(), -1);
  }
  EXPECT_STREQ(cpui::Reader(cpui::Edition::kV02L02).text(), "CPUi Library V02L02");
  EXPECT_STREQ(cpui::Reader().text(), "CPUi Library V02L01R04");
}

TEST_F(CpuInfoFiles, ColumnText) {
  write("mine.csv", file_of({kHead, chip_line("KQ51339", {{47, "x"}, {48, "0x3"}})}));
  cpui::Reader reader(cpui::Edition::kV02L02);
  // Starting with a non-empty string shows that a failed call clears the output.
  std::string text = "old";
  EXPECT_EQ(reader.column_text(0, text), -3);
  EXPECT_EQ(text, "");
  ASSERT_EQ(reader.look_up(cpui::Series::k513, "KQ51339", "", root_ + "mine.csv"), 0);
  // The argument counts commas, so it is one less than the column number: 46 gives column 47, "x".
  // Column 7, at 6, is empty yet present, and so counts as found.
  for (auto [n, want] : std::vector<std::pair<int, std::string>>{
           {0, "KQ51339"}, {1, "RQN16LX"}, {6, ""}, {46, "x"}, {47, "0x3"}}) {
    EXPECT_EQ(reader.column_text(n, text), 0) << n;
    EXPECT_EQ(text, want) << n;
  }
  // A line of 48 columns has 47 commas, so 47 is the last valid argument.
  EXPECT_EQ(reader.column_text(48, text), -3);
}

// Over-long lines: only the first piece of a line is a line of the file.
TEST_F(CpuInfoFiles, LongLineContinuationIsNoChipLine) {
  std::string first = "JUNK,";
  // The junk fills exactly 10000 characters, the line limit, so the chip's text begins right where
  // the next piece would. Taking that piece for a new line would wrongly find the chip.
  first.resize(10000, 'x');
  write("lib/513/513.csv", file_of({kHead, first + chip_line("KQ51339")}));
  EXPECT_EQ(look_up("KQ51339"), -3);
  // A continuation without a comma is not checked as a line either.
  write("lib/513/513.csv", file_of({kHead, "JUNK," + std::string(25000, 'x'), chip_line("KQ51339")}));
  // The junk line has 25005 characters and its only comma is the fifth. The rest must be skipped
  // without the -6 that a whole line lacking a comma would get, and the chip's line after it still
  // has to be found.
  EXPECT_EQ(look_up("KQ51339"), 0);
}

// A file whose line never ends is refused, not read for ever.
TEST_F(CpuInfoFiles, EndlessLineIsAFormatError) {
  cpui::Reader reader;
  // /dev/zero delivers neither a line end nor an end of file, so the reader needs a bound of its
  // own to return.
  EXPECT_EQ(reader.look_up(cpui::Series::k513, "KQ51339", "", std::string("/dev/zero")), -6);
  // 2 << 20 is 2097152 characters. This line does end, and the chip follows it, but it is refused,
  // whereas the 25005 characters of the test before are skipped.
  write("lib/513/513.csv", file_of({kHead, "JUNK," + std::string(size_t{2} << 20, 'x'), chip_line("KQ51339")}));
  EXPECT_EQ(look_up("KQ51339"), -6);
}

TEST_F(CpuInfoFiles, LineLengthLimit) {
  // Column 45 pads the chip's line to the limit exactly, and one beyond.
  std::string line = chip_line("KQ51339");
  // Column 45 is empty by default, so padding it by 10000 minus the present length brings the line
  // to exactly 10000.
  std::string full = chip_line("KQ51339", {{45, std::string(10000 - line.size(), 'p')}});
  ASSERT_EQ(full.size(), 10000u);
  // The limit does not count the line end: 10000 characters pass with LF and with CR LF alike.
  for (const char* eol : {"\n", "\r\n"}) {
    SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
    write("lib/513/513.csv", file_of({kHead, full}, eol));
    EXPECT_EQ(look_up("KQ51339"), 0);
    EXPECT_EQ(reader_.raw_line(), full);
    // The extra character lands in column 48, which this edition does not read, so the refusal can
    // come only from the length of 10001.
    write("lib/513/513.csv", file_of({kHead, full + "p"}, eol));
    EXPECT_EQ(look_up("KQ51339"), -6);
  }
}

TEST_F(CpuInfoFiles, LargeFileAcrossReadBlocks) {
  std::vector<std::string> lines = {kHead};
  // The fillers run from KQ510000 to KQ512999, one character longer than the wanted name, so none
  // equals it. At 200 bytes a line with CR LF they put about 600000 bytes before the chip.
  for (int i = 0; i < 3000; ++i) lines.push_back(chip_line("KQ5" + std::to_string(10000 + i)));
  lines.push_back(chip_line("KQ51339", {{2, "RQN16FX"}}));
  write("lib/513/513.csv", file_of(lines, "\r\n"));
  ASSERT_EQ(look_up("KQ51339"), 0);
  EXPECT_EQ(*reader_.family(), "RQN16FX");
  // "WR" is 2 | 4 = 6; checking a late column shows that the line came through whole, not just its
  // beginning.
  EXPECT_EQ(reader_.record()->io_areas.areas.at(0).flags, cpui::kAreaW | cpui::kAreaR);
}

// Column contents of one chip line in a file of the given version.
struct LineCase {
  const char* name;
  int version;
  std::string line;
  int result;
  std::function<void(const cpui::ChipRecord&)> check;
};

using R = cpui::ChipRecord;

// Columns are judged in order, so a bad column 6 gives -6 even if column 16 is empty, which alone
// would give -4. An area list must match its count exactly, and its flags are upper-case C, W and
// R, each at most once. A count of 0xFFFFFFFF wraps to -1 and is refused, so it cannot pass for
// the "no list" value. Column 14 takes up to 256 texts: 255 colons pass, 256 do not.
std::vector<LineCase> line_cases() {
  const std::string n = "KQ51339";
  // Where a line may end depends on the version. In version 8 it may end at column 31. From
  // version 9 on it may end at column 39, without area lists, or at column 42, but ending at 31,
  // 35, 40 or 41 is a format error.
  return {
      {"all columns", 14, chip_line(n, {{12, "7"}, {14, "A:B::C"}, {29, "0x10"}, {31, "text"}}), 0,
       [](const R& r) {
         EXPECT_EQ(r.name, "KQ51339");
         EXPECT_TRUE(r.rom.present);
         EXPECT_EQ(r.rom.start, 0xFF0000);
         EXPECT_EQ(r.rom.end, 0xFFFFFF);
         EXPECT_EQ(r.rom_image, 1);
         EXPECT_EQ(r.io.end, 0xFF);
         EXPECT_TRUE(r.ram.present);
         EXPECT_EQ(r.ram.ram.start, 0x100);
         EXPECT_EQ(r.ram.ram.end, 0x10FF);
         EXPECT_EQ(r.interrupt_count, 7);
         // "A:B::C" has three colons and so four texts; the empty one between the two adjacent
         // colons is kept.
         EXPECT_EQ(r.dir_info_count, 4);
         EXPECT_EQ(r.dir_info, (std::vector<std::string>{"A", "B", "", "C"}));
         // Packing the three numbers as decimal digits checks their values and their order at
         // once: 1, 2, 3 gives 123.
         EXPECT_EQ(r.required_numbers[0] * 100 + r.required_numbers[1] * 10 + r.required_numbers[2], 123);
         EXPECT_EQ(r.required_ranges[1].start, 0);
         EXPECT_EQ(r.required_ranges[1].end, 1);
         EXPECT_EQ(r.interrupt_control_start, 0x10);
         EXPECT_EQ(r.dir_address, -1);
         EXPECT_EQ(r.reset_vector, "text");
         EXPECT_EQ(r.rom_areas.count, 1);
         EXPECT_EQ(r.rom_areas.areas.at(0).flags, cpui::kAreaC | cpui::kAreaR);
         EXPECT_EQ(r.ram_areas.areas.at(0).flags, 7);
         EXPECT_EQ(r.io_areas.areas.at(0).end, 0xFF);
       }},
      {"column 18 single hex number", 14, chip_line(n, {{18, "0x10"}}), 0,
       [](const R& r) {
         // Column 18 takes a lone number as both ends of the range, whereas columns 3 and 5 refuse
         // a range without a colon.
         EXPECT_EQ(r.required_ranges[0].start, 16);
         EXPECT_EQ(r.required_ranges[0].end, 16);
       }},
      {"empty optional columns", 14, chip_line(n, {{3, ""}, {5, ""}, {6, ""}, {12, ""}, {14, ""}, {31, ""}}), 0,
       [](const R& r) {
         EXPECT_FALSE(r.rom.present);
         EXPECT_FALSE(r.io.present);
         EXPECT_FALSE(r.ram.present);
         EXPECT_EQ(r.rom_image, 1);
         // -1 marks an empty column and stays distinct from a real count of 0.
         EXPECT_EQ(r.interrupt_count, -1);
         EXPECT_EQ(r.dir_info_count, -1);
         EXPECT_FALSE(r.reset_vector.has_value());
       }},
      {"numbers stop at a non digit", 14,
       chip_line(n, {{15, "12abc"}, {16, " 5"}, {17, "0X10"}, {18, "0x1Fg:9z"}, {4, " -42"}, {12, "+3"}}), 0,
       [](const R& r) {
         EXPECT_EQ(r.required_numbers[0], 12);
         // The leading blank stops the number at once, giving 0. Column 15 keeps the 12 of
         // "12abc", and in column 17 only a lower-case x marks hexadecimal, so "0X10" ends after
         // its first 0.
         EXPECT_EQ(r.required_numbers[1], 0);
         EXPECT_EQ(r.required_numbers[2], 0);
         EXPECT_EQ(r.required_ranges[0].start, 31);
         EXPECT_EQ(r.required_ranges[0].end, 9);
         // Column 4 does accept a blank and a sign, unlike column 16 with " 5" and column 12 with
         // "+3", which both give 0.
         EXPECT_EQ(r.rom_image, -42);
         EXPECT_EQ(r.interrupt_count, 0);
       }},
      {"numbers wrap at 32 bits", 14, chip_line(n, {{15, "0x1FFFFFFFF"}, {16, "4294967297"}}), 0,
       [](const R& r) {
         // Only the low 32 bits are kept: 0x1FFFFFFFF leaves 32 one bits, which is -1, and
         // 4294967297 is 2^32 + 1, which leaves 1.
         EXPECT_EQ(r.required_numbers[0], -1);
         EXPECT_EQ(r.required_numbers[1], 1);
       }},
      {"area lists", 14,
       chip_line(n, {{40, "2:0xFE0000:0xFEFFFF:RC:0xFF0000:0xFFFFFF:"}, {41, "0"}, {42, "1:0:0xFF:RWC"}}), 0,
       [](const R& r) {
         ASSERT_EQ(r.rom_areas.count, 2);
         ASSERT_EQ(r.rom_areas.areas.size(), 2u);
         // "RC" gives 1 | 4 = 5 just as "CR" does, so the order of the letters is free.
         EXPECT_EQ(r.rom_areas.areas[0].flags, 5);
         EXPECT_EQ(r.rom_areas.areas[1].start, 0xFF0000);
         // The colon after the last end leaves an empty flags field, which means 0; without that
         // colon the line would be a format error.
         EXPECT_EQ(r.rom_areas.areas[1].flags, 0);
         // A written 0 is a list with no areas, not the missing list that -1 stands for.
         EXPECT_EQ(r.ram_areas.count, 0);
         EXPECT_TRUE(r.ram_areas.areas.empty());
         EXPECT_EQ(r.io_areas.areas.at(0).flags, 7);
       }},
      {"empty column 40 means no lists", 14, chip_line(n, {{40, ""}, {41, "x"}, {42, "y"}}), 0,
       [](const R& r) {
         // An empty column 40 switches off columns 41 and 42 too, so their "x" and "y" are not
         // parsed and raise no error.
         EXPECT_EQ(r.rom_areas.count, -1);
         EXPECT_EQ(r.ram_areas.count, -1);
         EXPECT_EQ(r.io_areas.count, -1);
       }},
      {"line ending at column 39", 9, chip_line(n, {}, 39), 0,
       [](const R& r) { EXPECT_EQ(r.rom_areas.count, -1); }},
      {"column 42 at the line end", 9, chip_line(n, {}, 42), 0,
       [](const R& r) { EXPECT_EQ(r.io_areas.count, 1); }},
      {"version 8 stops at column 31", 8, chip_line(n, {{31, "old"}, {40, "1:0:1:X"}, {41, ""}}), 0,
       [](const R& r) {
         // Columns 40 and 41 hold text that version 9 would refuse; success here shows that
         // version 8 does not look at them.
         EXPECT_EQ(r.reset_vector, "old");
         EXPECT_EQ(r.rom_areas.count, -1);
         EXPECT_EQ(r.io_areas.count, -1);
       }},
      {"version 8 line ending at column 31", 8, chip_line(n, {{31, "old"}}, 31), 0,
       [](const R& r) { EXPECT_EQ(r.reset_vector, "old"); }},
      {"256 texts", 14, chip_line(n, {{14, std::string(255, ':')}}), 0,
       [](const R& r) { EXPECT_EQ(r.dir_info_count, 256); }},
      // Results without a record.
      {"version 9 line ending at column 31", 9, chip_line(n, {}, 31), -6, nullptr},
      {"line ending in column 35", 14, chip_line(n, {}, 35), -6, nullptr},
      {"line ending at column 20", 14, chip_line(n, {}, 20), -6, nullptr},
      {"line ending at column 40", 14, chip_line(n, {}, 40), -6, nullptr},
      {"line ending at column 41", 14, chip_line(n, {}, 41), -6, nullptr},
      {"257 texts", 14, chip_line(n, {{14, std::string(256, ':')}}), -6, nullptr},
      {"range without colon", 14, chip_line(n, {{5, "0xFF"}}), -6, nullptr},
      {"five numbers in column 6", 14, chip_line(n, {{6, "0:0:0:0x100:0x10FF"}}), -6, nullptr},
      {"empty column 15", 14, chip_line(n, {{15, ""}}), -4, nullptr},
      {"empty column 16", 14, chip_line(n, {{16, ""}}), -4, nullptr},
      {"empty column 20", 14, chip_line(n, {{20, ""}}), -4, nullptr},
      {"format error before an empty column", 14, chip_line(n, {{6, "1:2"}, {16, ""}}), -6, nullptr},
      {"repeated flag", 14, chip_line(n, {{40, "1:0:1:CRC"}}), -6, nullptr},
      {"other flag letter", 14, chip_line(n, {{40, "1:0:1:CX"}}), -6, nullptr},
      {"lower-case flag", 14, chip_line(n, {{41, "1:0:1:w"}}), -6, nullptr},
      {"blank in flags", 14, chip_line(n, {{42, "1:0:1:W "}}), -6, nullptr},
      {"flags missing", 14, chip_line(n, {{40, "1:0:0xFF"}}), -6, nullptr},
      {"fewer areas than counted", 14, chip_line(n, {{41, "2:0:1:W"}}), -6, nullptr},
      {"more areas than counted", 14, chip_line(n, {{42, "1:0:1:W:2:3:W"}}), -6, nullptr},
      {"trailing colon", 14, chip_line(n, {{40, "0:"}}), -6, nullptr},
      {"huge count", 14, chip_line(n, {{40, "0x7FFFFFFF:0:1:C"}}), -6, nullptr},
      {"negative count", 14, chip_line(n, {{40, "0xFFFFFFFF"}}), -6, nullptr},
  };
}

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineTest : public CpuInfoFiles, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, ReadsColumns) {
  const LineCase& c = GetParam();
  // A valid chip stands before and after the line under test, so a reader that picked a neighbour
  // or ran lines together would fail the raw_line() check.
  write("lib/513/513.csv",
        file_of({"513," + std::to_string(c.version), chip_line("KQ51242"), c.line, chip_line("KQ51254")}));
  ASSERT_EQ(look_up("KQ51339"), c.result);
  // The version comes from the first line and stays readable when the chip's line is refused.
  EXPECT_EQ(reader_.file_version(), c.version);
  if (c.result != 0) {
    EXPECT_EQ(reader_.record(), nullptr);
    // Calling the empty check would throw std::bad_function_call, so failed cases leave here.
    return;
  }
  ASSERT_NE(reader_.record(), nullptr);
  EXPECT_EQ(reader_.raw_line(), c.line);
  c.check(*reader_.record());
}

INSTANTIATE_TEST_SUITE_P(Columns, LineTest, ::testing::ValuesIn(line_cases()),
                         [](const auto& info) {
                           std::string n;
                           for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST(FileVersion, SecondColumnOfFirstLine) {
  // The version may be hexadecimal and ends at the next comma; an empty one reads as 0 and is no
  // error. The first column is not compared with the series, as "x" shows. The CR in the last
  // heading forms a CR LF with the line end added below.
  for (auto [head, version] : std::vector<std::pair<std::string, int>>{
           {"513,14", 14}, {"513,0x0E,x", 14}, {"513,", 0}, {"x,9\r", 9}}) {
    const m513_test::ScratchDir scratch("cpuinfo-version");
    const std::string file = scratch.file("cpuinfo-version.csv");
    std::ofstream(file, std::ios::binary) << head << "\n" << chip_line("KQ51339") << "\n";
    cpui::Reader reader;
    EXPECT_EQ(reader.look_up(cpui::Series::k513, "KQ51339", "", file), 0) << head;
    EXPECT_EQ(reader.file_version(), version) << head;
  }
}

// The family's installed data file: every chip in it reads without fault.
TEST(FamilyDataFile, EveryChipReads) {
  // The macro has to come from the build as a string literal holding the path of the data file.
  std::ifstream in(M513_FAMILY_CSV, std::ios::binary);
  ASSERT_TRUE(in) << M513_FAMILY_CSV;
  std::string line;
  std::getline(in, line);
  // Taking the heading off here leaves only chip lines for the loop. getline drops just the LF, so
  // a file with CR LF endings would already fail this comparison.
  EXPECT_EQ(line, "513,14");
  std::set<std::string> types, names;
  while (std::getline(in, line)) {
    std::string name = line.substr(0, line.find(','));
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "listed twice";
    // A new reader for each chip keeps one chip's state from hiding a fault in the next; each
    // look-up reads the file from its start again.
    cpui::Reader reader;
    ASSERT_EQ(reader.look_up(cpui::Series::k513, name, "", std::string(M513_FAMILY_CSV)), 0);
    const cpui::ChipRecord& r = *reader.record();
    types.insert(r.family);
    EXPECT_TRUE(r.rom.present && r.io.present && r.ram.present);
    for (const cpui::AreaList* list : {&r.rom_areas, &r.ram_areas, &r.io_areas}) {
      // An assertion that stops the test, because front() and back() further down are undefined on
      // an empty list.
      ASSERT_GE(list->count, 1);
      // Starting at -1 lets the first area begin at 0. After an area 0 to 0xFF the next must start
      // at 0x100 or above; gaps are allowed.
      int32_t after = -1;
      for (const cpui::Area& a : list->areas) {
        EXPECT_GT(a.start, after) << "areas overlap or are out of order";
        EXPECT_LE(a.start, a.end);
        after = a.end;
      }
    }
    // The single ranges of columns 3, 5 and 6 agree with the lists.
    EXPECT_EQ(r.rom_areas.areas.front().start, r.rom.start);
    // The ROM range spans the whole list, from the first start to the last end, while the internal
    // RAM range below must equal the first RAM area alone.
    EXPECT_EQ(r.rom_areas.areas.back().end, r.rom.end);
    EXPECT_EQ(r.ram_areas.areas.front().start, r.ram.ram.start);
    EXPECT_EQ(r.ram_areas.areas.front().end, r.ram.ram.end);
    EXPECT_EQ(r.io_areas.areas.front().start, r.io.start);
    // Files of version 14 carry the attribute word in column 48.
    size_t commas = 0, pos = 0;
    while (commas < 47 && (pos = line.find(',', pos)) != std::string::npos) ++commas, ++pos;
    // The walk leaves pos just behind the 47th comma, at the start of column 48. If a comma is
    // missing, pos is npos and substr below would throw, so the test has to stop here. Counting by
    // hand is needed since the default edition used above leaves column 48 unread.
    ASSERT_EQ(commas, 47u);
    EXPECT_NE(line.substr(pos), "");
    // No comma may follow, which makes column 48 the last one.
    EXPECT_EQ(line.find(',', pos), std::string::npos);
  }
  // The sets must be equal, so a family that disappears fails as well as a new one. The six names
  // are those of kFamilyColumns; family_code gives nullopt for a name that has no entry there.
  EXPECT_EQ(types, (std::set<std::string>{"RQN16L", "RQN16", "RQN16H", "RQN16LX", "RQN16F", "RQN16FX"}));
}

}  // namespace
