// The linker, librarian and converter objects against the built tools: the
// example project's library made from the librarian's option file, its
// load module linked from the linker's, and its images converted from the
// converter's, each file written and run as the build engine does, with
// the configuration's member lines put in as the project model puts them.
// The images must hold at the reset vector what the example's own build
// (the tools run by hand with its makefile's switches) puts there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <sstream>

#include "ide/manager/options/cnv_option.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/options/summary/lnk_summary.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/tests/tool_run_fixture.h"

namespace {

namespace fs = std::filesystem;

// The linker's -fill stops at 0xFFFFCF and its CRC starts at 0xFFFFD0, so neither switch in
// kPlacement writes to this address. What the images hold here comes from the linked program.
constexpr uint32_t kResetVector = 0xFFFFDC;
// Passed to LoadOptions as the context of the linker's objects.
constexpr int kKindAbsolute = 1;
// Passed to LoadOptions as the context of the converter's objects. The values 1 and 2 between
// these two stand for the .ihx and .ehx images in the first test.
constexpr int kFormatSrec = 0, kFormatHex = 3;

// What the example's makefile links with, as the user keeps it among the
// linker's other options.
constexpr const char* kPlacement =
    "-sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ -fill 0xFF8000/0xFFFFCF,0xFF "
    "-cs 0xFF8000/0xFFFFCF,CRC16,@0xFFFFD0 -check_SCF";

// A field with no hex digit, or one past the end of the line, makes the standard library throw, so
// a malformed image ends the test instead of reading as zero. The callers ask for at most four
// digits, which fit an int.
int hex_value(const std::string& s, size_t at, size_t digits) {
  return static_cast<int>(std::stoul(s.substr(at, digits), nullptr, 16));
}

// The data bytes of an S-format or Intel HEX image by address.
std::map<uint32_t, uint8_t> image_bytes(const std::string& text) {
  // An address no record covers has no entry, which keeps a gap apart from a byte of value 0. Of
  // two records for one address the later wins.
  std::map<uint32_t, uint8_t> bytes;
  // Holds over the records that follow until the next type 2 or type 4 record of a HEX image
  // changes it. S records carry their full address and do not use it.
  uint32_t base = 0;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    // A last line without a newline runs to the end of the text; from then passes the size and the
    // loop ends.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only S1 to S3 carry data. The header, count and end records fall through here and add no
    // bytes.
    if (line.size() >= 4 && line[0] == 'S' && line[1] >= '1' && line[1] <= '3') {
      // Hex digits of the address: 4 for S1, 6 for S2 and 8 for S3.
      const size_t width = static_cast<size_t>(line[1] - '0' + 1) * 2;
      const int count = hex_value(line, 2, 2);
      const uint32_t address = static_cast<uint32_t>(std::stoul(line.substr(4, width), nullptr, 16));
      // The count takes in the address and the check sum as well as the data. An S2 record with
      // count 08 has 3 address bytes and 1 check sum byte, which leaves 4 of data. The check sum
      // itself is not verified.
      const int data = count - static_cast<int>(width / 2) - 1;
      for (int i = 0; i < data; ++i)
        bytes[address + static_cast<uint32_t>(i)] =
            static_cast<uint8_t>(hex_value(line, 4 + width + static_cast<size_t>(i) * 2, 2));
    } else if (line.size() >= 11 && line[0] == ':') {
      // The least length of 11 asked for above is a record without data: the colon, two digits of
      // count, four of offset, two of type and two of check sum.
      const int count = hex_value(line, 1, 2);
      const uint32_t offset = static_cast<uint32_t>(hex_value(line, 3, 4));
      const int type = hex_value(line, 7, 2);
      // Type 4 gives the upper 16 bits of the address: 00FF makes the base 0xFF0000, and offset
      // FFDC then lands on 0xFFFFDC. Type 2 gives a segment, shifted by 4 only, and so cannot
      // reach bank FF. Other types, such as the end record, are skipped.
      if (type == 0)
        for (int i = 0; i < count; ++i)
          bytes[base + offset + static_cast<uint32_t>(i)] =
              static_cast<uint8_t>(hex_value(line, 9 + static_cast<size_t>(i) * 2, 2));
      else if (type == 2)
        base = static_cast<uint32_t>(hex_value(line, 9, 4)) << 4;
      else if (type == 4)
        base = static_cast<uint32_t>(hex_value(line, 9, 4)) << 16;
    }
  }
  return bytes;
}

// Addresses the image lacks are left out without a placeholder, so the result may be shorter than
// count: with three of four bytes present it has size 3. A caller who needs them all has to check
// the size.
std::vector<uint8_t> bytes_at(const std::map<uint32_t, uint8_t>& image, uint32_t address, int count) {
  std::vector<uint8_t> out;
  for (int i = 0; i < count; ++i) {
    const auto it = image.find(address + static_cast<uint32_t>(i));
    if (it != image.end()) out.push_back(it->second);
  }
  return out;
}

// Fixture for tests that build the example in stages. The objects are assembled in proj before
// each test; make_library then needs sum.obj, link needs the other two objects and the library,
// and a converter run needs the load module that link leaves.
class LinkRuns : public ToolRunTest {
 protected:
  void SetUp() override {
    ToolRunTest::SetUp();
    for (const char* source : {"main.asm", "vectors.asm", "sum.asm"}) assemble(proj, source);
  }

  // An ASSERT leaves only the function it stands in, so after a failed assembly the test is marked
  // as failed but the caller goes on to its next step.
  static void assemble(const std::string& folder, const std::string& source) {
    const m513_test::Result r = m513_test::run(folder, "qasm513s", {"-cwno", "-g", "-cpu", kChip, source});
    ASSERT_EQ(r.code, 0) << source << "\n" << r.out;
  }

  // The configuration's load module (or library) and the folder of its
  // images.
  void target(const std::string& file) {
    // Both settings stay until the next call. The converter runs do not call target themselves:
    // they work with example.abs because link was the last to set it.
    config.texts[ManModelText::kTargetFile] = proj + "/" + file;
    config.texts[ManModelText::kTargetFolder] = proj;
  }

  // The example built as its makefile builds it, in a folder of its own.
  std::map<uint32_t, uint8_t> reference_image(const char* converter, const char* extension) {
    // The folder is shared by the calls of one test. The first call copies, assembles and links; a
    // later one for another converter finds example.abs and only converts it.
    const std::string ref = mkdir("ref");
    for (const char* name : {"main.asm", "vectors.asm", "sum.asm"})
      fs::copy_file(fs::path(M513_SOURCE_DIR) / "examples" / name, ref + "/" + name, fs::copy_options::skip_existing);
    if (!fs::exists(ref + "/example.abs")) {
      for (const char* source : {"main.asm", "vectors.asm", "sum.asm"}) assemble(ref, source);
      // EXPECT and not ASSERT, since the fatal form returns without a value and this function has
      // to return a map.
      EXPECT_EQ(m513_test::run(ref, "qlib513s", {"-cwno", "-g", "-cpu", kChip, "-a", "sum.obj", "example.lib"}).code, 0);
      std::vector<std::string> args = {"-cwno", "-g", "-cpu", kChip};
      // The placement is one string as the user keeps it, but a tool run takes its arguments one
      // by one, so it is split first.
      for (const std::string& word : ManSplitCommandText(kPlacement)) args.push_back(word);
      for (const char* word : {"-l", "example.lib", "-o", "example", "main.obj", "vectors.obj"}) args.push_back(word);
      EXPECT_EQ(m513_test::run(ref, "qlnk513s", args).code, 0);
    }
    // Outside the check for example.abs, because each converter writes an image with an extension
    // of its own from the same load module.
    EXPECT_EQ(m513_test::run(ref, converter, {"-cwno", "example.abs"}).code, 0) << converter;
    return image_bytes(read(ref + "/example" + extension));
  }

  // The library of the example's routine from the librarian's option file.
  // Made afresh, as the makefile makes it: -a refuses a module the
  // library already holds.
  Run make_library(CToolOptionLib& lib) {
    target("example.lib");
    fs::remove(proj + "/example.lib");
    // The switch is asked of the object, so this member line uses the same spelling as the option
    // file it is put into.
    members["%(OBJDATA)"] = "-" + lib.GetSwitchName(0) + " \"" + proj + "/sum.obj\"\r\n";
    return build(lib, "", "example", 1);
  }

  // The load module from the linker's option file: the two objects and the
  // library.
  Run link(CToolOptionLnk& lnk) {
    // Sets the target again, as make_library before it left example.lib there.
    target("example.abs");
    members["%(OBJFILES)"] = "\"" + proj + "/main.obj\"\r\n\"" + proj + "/vectors.obj\"\r\n";
    // This is the library make_library leaves in proj, so a test has to make it before its first
    // link. Later links of the same test can go on using it.
    members["%(LIBDATA)"] = "-" + lnk.GetSwitchName(18) + " \"" + proj + "/example.lib\"\r\n";
    return build(lnk, "", "example", 1);
  }

  // The kinds used here are 2 for the linker, 3 for the librarian and 4 for the converter. The
  // context is the project kind for the linker, the image format for the converter and 0 for the
  // librarian. Loading starts from the series' default text, so a test sets only what it is about.
  void load(CToolOption& options, int kind, std::string other, int context) {
    std::string text = ManGetCpuSeries().GetDefaultToolOptions(kind);
    ASSERT_EQ(options.LoadOptions(text, other, 1, context, nullptr), 1) << text;
  }

  // Each tool has its own extension: .opb for the librarian, .opl for the linker and .opv for the
  // converter. The name stays example even when the target is another, as in the test that links
  // many.abs, and a new build replaces the text.
  std::string option_file(const char* extension) { return read(proj + "/opt/example" + extension); }

  // The listings the absolute lists are made of, in the list folder, and
  // the library the links take.
  void listings_and_library() {
    // The module sum has no listing here, since it enters the links through the library and not as
    // an object of the project.
    for (const char* source : {"main", "vectors"}) {
      const m513_test::Result r = m513_test::run(
          proj, "qasm513s",
          {"-cwno", "-g", "-lf", std::string("lst/") + source + ".lst", "-cpu", kChip, std::string(source) + ".asm"});
      ASSERT_EQ(r.code, 0) << r.out;
    }
    CToolOptionLibSeries lib;
    load(lib, 3, "", 0);
    ASSERT_EQ(make_library(lib).code, 0);
  }

  // The library and the load module as the series defaults make them,
  // the latter with an entry point for the start-address record.
  void build_load_module() {
    CToolOptionLibSeries lib;
    load(lib, 3, "", 0);
    // The failure texts of this and the later steps carry the command line, the option file and
    // the tool's output, as an exit code alone does not tell which option was refused.
    Run r = make_library(lib);
    ASSERT_EQ(r.code, 0) << r.line << "\n" << option_file(".opb") << r.said;
    CToolOptionLnkSeries lnk;
    load(lnk, 2, kPlacement, kKindAbsolute);
    lnk.SetEntryPoint("start");
    r = link(lnk);
    ASSERT_EQ(r.code, 0) << r.line << "\n" << option_file(".opl") << r.said;
  }
};

// Whether the tool said anything but its banner, the completion lines of
// the lists and the messages of the numbers given (the standby-cancel
// check's total by default).
bool only_notes(const std::string& said, std::initializer_list<const char*> allowed = {"I0312L"}) {
  std::istringstream in(said);
  for (std::string line; std::getline(in, line);) {
    // Messages are the lines that begin with "*** "; the rest is taken for banner or completion
    // text and passes. With the default list a line "*** I0312L" passes and "*** W0141U" does not,
    // unless the caller names it.
    if (line.rfind("*** ", 0) != 0) continue;
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* id) { return line.find(id) != std::string::npos; }))
      return false;
  }
  return true;
}

// Runs the whole chain with little but the defaults: library, load module, then the four image
// formats. The order matters, as each step reads the file the one before it wrote.
TEST_F(LinkRuns, SeriesDefaultsBuildTheExample) {
  CToolOptionLibSeries lib;
  load(lib, 3, "", 0);
  Run r = make_library(lib);
  ASSERT_EQ(r.code, 0) << r.line << "\n" << option_file(".opb") << r.said;
  EXPECT_TRUE(fs::exists(proj + "/example.lib"));

  CToolOptionLnkSeries lnk;
  load(lnk, 2, kPlacement, kKindAbsolute);
  r = link(lnk);
  ASSERT_EQ(r.code, 0) << r.line << "\n" << option_file(".opl") << r.said;
  EXPECT_TRUE(fs::exists(proj + "/example.abs"));
  EXPECT_TRUE(fs::exists(proj + "/lst/example.mp1")) << "the default asks for the map";

  // The four programs that read a load module.
  for (const auto& [format, image] : {std::pair{kFormatSrec, ".mhx"}, {1, ".ihx"}, {2, ".ehx"}, {kFormatHex, ".hex"}}) {
    // A new object for each format, so that nothing set up for one image is carried over to the
    // next.
    CToolOptionCnv cnv;
    load(cnv, 4, "", format);
    r = build(cnv, "", "example", 1);
    // The 16- and 20-bit formats cannot hold the ROM of bank FF: the
    // program says so of the data (which raises the exit code under
    // -cwno), not of an option.
    if (format == kFormatSrec || format == kFormatHex) {
      EXPECT_EQ(r.code, 0) << r.line << "\n" << option_file(".opv") << r.said;
    } else {
      // Twenty address bits reach 0xFFFFF at most, while the ROM begins at 0xFF8000. The exit code
      // is therefore not looked at here, only that no message but this warning came, and that the
      // image file was written all the same.
      EXPECT_TRUE(only_notes(r.said, {"W0141U"})) << r.line << "\n" << option_file(".opv") << r.said;
    }
    EXPECT_TRUE(fs::exists(proj + "/example" + image)) << image;
  }
  const std::map<uint32_t, uint8_t> srec = image_bytes(read(proj + "/example.mhx"));
  const std::map<uint32_t, uint8_t> hex = image_bytes(read(proj + "/example.hex"));
  const std::vector<uint8_t> vector = bytes_at(reference_image("omf2srec", ".mhx"), kResetVector, 4);
  // Comes before the comparisons because bytes_at drops missing addresses: two images that both
  // lack the vector would give two empty lists, and these compare equal.
  ASSERT_EQ(vector.size(), 4u);
  EXPECT_EQ(bytes_at(srec, kResetVector, 4), vector);
  EXPECT_EQ(bytes_at(hex, kResetVector, 4), bytes_at(reference_image("omf2hex", ".hex"), kResetVector, 4));
}

TEST_F(LinkRuns, LinkerTakesAreasBanksListsAndAbsoluteLists) {
  // The listings have to be there before the link, which reads lst/main.lst to make main.ALS.
  listings_and_library();

  CToolOptionLnkSeries lnk;
  load(lnk, 2, kPlacement, kKindAbsolute);
  lnk.SetStartMessage(1);
  lnk.SetRomArea({"MYROM", "0xFF8000", "0xFFBFFF"});
  lnk.SetRamArea({"MYRAM", "0x100", "0x2FF"});
  // The text goes to the linker as it was given: the option file is expected to hold "-rg 0,2-4"
  // and not the banks one by one.
  lnk.SetRegisterBanks("0,2-4");
  lnk.SetCheckRora(1);
  lnk.SetCheckLocate(1);
  lnk.SetMemoryUsageList(1);
  lnk.SetCrossRefList(1);
  lnk.SetLocalSymbolList(1);
  lnk.SetSectionMapList(1);
  lnk.SetFullNames(1);
  lnk.SetNoPageBreak(1);
  lnk.SetAbsList(1);
  lnk.SetSymbolPosition(kLnkByAddress);
  // Only the listing of main is given, so main.ALS is the one absolute list expected below
  // although vectors is linked too.
  lnk.SetAbsListFileList({"\"" + proj + "/lst/main.lst\""});
  lnk.SetLibraryPathList({proj});
  lnk.SetEntryPoint("start");
  lnk.SetWarningLevel(2);
  const Run r = link(lnk);
  const std::string opl = option_file(".opl");
  ASSERT_EQ(r.code, 0) << r.line << "\n" << opl << r.said;
  EXPECT_TRUE(only_notes(r.said)) << r.said;
  // Each line is looked for with its line end, so a longer value does not pass for the one
  // expected: "-rg 0,2-4,6" would not match.
  for (const char* line : {"-ro MYROM=0xFF8000/0xFFBFFF\r\n", "-ra MYRAM=0x100/0x2FF\r\n", "-rg 0,2-4\r\n",
                           "-pl 0\r\n", "-an\r\n", "-e start\r\n"})
    EXPECT_NE(opl.find(line), std::string::npos) << line << opl;
  // The absolute lists were asked for, so the switch that suppresses them must not be written
  // beside the listing.
  EXPECT_EQ(opl.find("-Xals"), std::string::npos) << opl;
  EXPECT_TRUE(fs::exists(proj + "/example.abs"));
  for (const char* list : {"example.mp1", "example.mpx", "example.mps", "example.mpm", "main.ALS"})
    EXPECT_TRUE(fs::exists(proj + "/lst/" + list)) << list;
}

TEST_F(LinkRuns, WrappedSectionGroupOfThreeHundredItemsLinks) {
  // Sections of ten-character names, and a module that imports what the
  // linker's definitions give it.
  std::string source = "        .PROGRAM many\n        .IMPORT LIMIT\n";
  // Grows to 300 names of ten characters with 299 plus signs between them, 3299 characters in all,
  // which is too much for one line of the option file.
  std::string group;
  for (int i = 1; i <= 300; ++i) {
    char name[16];
    // "SECT_" and five digits are ten characters, and with the closing null they fit the 16 of the
    // buffer.
    std::snprintf(name, sizeof name, "SECT_%05d", i);
    source.append("        .SECTION ").append(name).append(", CODE, ALIGN=1\n        .DATA.W LIMIT\n");
    if (i > 1) group.push_back('+');
    group.append(name);
  }
  write("proj/many.asm", source + "        .END\n");
  assemble(proj, "many.asm");

  CToolOptionLnkSeries lnk;
  load(lnk, 2, "", kKindAbsolute);
  // The placement is given through the object and not among the other options, which are empty
  // here, since the wrapping under test is that of a group the object writes itself.
  lnk.AddSectionGroup(group + "=_ROM_1_");
  // The definition list needs an entry 0 before SetDefine can fill it. LIMIT is what each of the
  // 300 sections imports, so the link depends on this definition reaching the linker.
  lnk.ResizeDefines(1);
  lnk.SetDefine(0, {"LIMIT", "0x10"});
  // The target and members are set by hand because link would name example.abs and the example's
  // two objects.
  target("many.abs");
  members["%(OBJFILES)"] = "\"" + proj + "/many.obj\"\r\n";
  members["%(LIBDATA)"] = "";
  const Run r = build(lnk, "", "many", 1);
  const std::string opl = option_file(".opl");
  ASSERT_EQ(r.code, 0) << r.line << "\n" << opl << r.said;
  EXPECT_TRUE(fs::exists(proj + "/many.abs"));
  int broken = 0;
  std::istringstream in(opl);
  for (std::string line; std::getline(in, line);) {
    // getline takes off the newline but leaves the carriage return, so 1025 stands for 1024
    // characters of text.
    EXPECT_LE(line.size(), 1025u);
    // The last character is the carriage return, and the one before it tells whether the line was
    // broken after a plus sign. The size check keeps the index from running below zero.
    if (line.size() > 1 && line[line.size() - 2] == '+') ++broken;
  }
  // With "-sc " and "=_ROM_1_" the group has 3311 characters. At 1024 a line this takes at least
  // four lines, hence three breaks.
  EXPECT_GE(broken, 3) << opl;
  // The last name of the group must show up in the map, which tells that the linker read the
  // wrapped lines to their end.
  EXPECT_NE(read(proj + "/lst/many.mp1").find("SECT_00300"), std::string::npos);
}

TEST_F(LinkRuns, LibrarianWritesTheListItIsAskedFor) {
  struct Case {
    int no_paging;
    const char* width;
    std::array<int32_t, kLibListContentCount> contents;
  };
  // The rows pair paging off with a narrow page, paging on with a wide one, and an empty width
  // with no content chosen. Even the last must still give a list file, as the list itself is asked
  // for.
  const Case cases[] = {
      {1, "80", {1, 1, 0, 0}},
      {0, "1023", {0, 0, 1, 1}},
      {0, "", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CToolOptionLibSeries lib;
    load(lib, 3, "", 0);
    lib.SetMakeList(1);
    lib.SetStartMessage(1);
    lib.SetNoPaging(c.no_paging);
    lib.SetPageWidth(c.width);
    // The contents are numbered from 0 without a gap, so the loop index serves as the enumerator
    // and as the index into the row.
    for (int i = 0; i < kLibListContentCount; ++i) lib.SetListContent(static_cast<ManLibListContent>(i), c.contents[i]);
    const Run r = make_library(lib);
    EXPECT_EQ(r.code, 0) << r.line << "\n" << option_file(".opb") << r.said;
    EXPECT_TRUE(only_notes(r.said)) << r.said;
    EXPECT_TRUE(fs::exists(proj + "/example.lib"));
    EXPECT_TRUE(fs::exists(proj + "/lst/example.mp2")) << option_file(".opb");
  }
}

TEST_F(LinkRuns, ConvertersShapeTheImages) {
  // One load module serves all the rows; they differ only in how it is converted.
  build_load_module();
  struct Case {
    int format;
    const char* program;
    const char* extension;
    int type;
    int entry;
    const char* fill;
    const char* range;
  };
  // The fill is written with and without 0x, and "15A" is wider than a byte. All the rows must end
  // with 0x5A in the image, so of 0x15A the low byte is what counts.
  const Case cases[] = {
      {kFormatSrec, "omf2srec", ".mhx", 2, 0, "15A", "FF8000,FFFFFF"},
      {kFormatHex, "omf2hex", ".hex", 3, 1, "0x5A", "0xFF8000,0xFFFFFF"},
      // A range the converter would refuse is left out; the fill stays.
      {kFormatSrec, "omf2srec", ".mhx", 2, 0, "5A", "FF8000"},
      {kFormatHex, "omf2hex", ".hex", 3, 0, "5A", "FFFFFF,FF8000"},
  };
  for (const Case& c : cases) {
    CToolOptionCnv cnv;
    load(cnv, 4, "", c.format);
    if (c.format == kFormatSrec) cnv.SetSrecType(c.type);
    else cnv.SetHexType(c.type);
    cnv.SetEntryRecord(c.entry);
    cnv.SetAdjust(1);
    cnv.SetFillValue(c.fill);
    cnv.SetOutputRange(c.range);
    const Run r = build(cnv, "", "example", 1);
    ASSERT_EQ(r.code, 0) << r.line << "\n" << option_file(".opv") << r.said;
    // Stricter than only_notes: no message of any kind may appear, so a range the converter
    // objects to has to be missing from the option file.
    EXPECT_EQ(r.said.find("***"), std::string::npos) << r.said;
    // Checks that the program's name begins right after the last slash before it. In
    // "/bin/omf2hex" the name is at 5 and the slash at 4. Without a slash rfind gives npos, and
    // npos + 1 wraps to 0, which fits a line that starts with the name.
    EXPECT_EQ(r.line.find(c.program), r.line.rfind('/', r.line.find(c.program)) + 1) << r.line;
    const std::map<uint32_t, uint8_t> image = image_bytes(read(proj + "/example" + c.extension));
    const std::vector<uint8_t> vector = bytes_at(reference_image(c.program, c.extension), kResetVector, 4);
    ASSERT_EQ(vector.size(), 4u);
    EXPECT_EQ(bytes_at(image, kResetVector, 4), vector) << c.program;
    // Between the check sum and the vector nothing is linked: the
    // converter's fill is there.
    EXPECT_EQ(bytes_at(image, 0xFFFFD4, 1), std::vector<uint8_t>{0x5A}) << c.program << " " << c.range;
    // Only a HEX row asks for the record, so the file name can be fixed. The text looked for is a
    // record of 4 data bytes, offset 0000 and type 05, the start linear address.
    if (c.entry) {
      EXPECT_NE(read(proj + "/example.hex").find(":04000005"), std::string::npos);
    }
  }
}

// Entry texts edited by hand with values the tools could not read: what
// the objects write of them, the tools take.
TEST_F(LinkRuns, DamagedEntriesRenderWhatTheToolsTake) {
  CToolOptionLibSeries lib;
  // Passed to LoadOptions directly and not through load, which would start from the series'
  // default text in place of the damaged one.
  std::string text = "-dt s,x,,a -pl 19 -pw 69 -m -g -q 5", other;
  ASSERT_EQ(lib.LoadOptions(text, other, 1, 0, nullptr), 1);
  Run r = make_library(lib);
  ASSERT_EQ(r.code, 0) << r.line << "\n" << option_file(".opb") << r.said;

  // The placement the example needs, whole in the other options or put
  // together from damaged groups.
  const std::string fill = "-fill 0xFF8000/0xFFFFCF,0xFF -cs 0xFF8000/0xFFFFCF,CRC16,@0xFFFFD0";
  // Each entry comes with the other options it is loaded with. The second one builds its section
  // groups from its own damaged -sc switches, so it gets the fill and CRC alone; the rest get
  // kPlacement whole.
  const std::pair<const char*, std::string> linker_entries[] = {
      {"-ro CODE=0x8000 -ro X=0x10/0x5 -ra 9A=0/1 -rg 5-2 -pl xx -pw 5 -w x -AL 7", kPlacement},
      {"-sc +CODE++LIBCODE/code+@INIT+=_ROM_1_ -sc INIT/data/WORD++VARS+STACK/x=_RAM_1_ -sc 1A=0x100 -sc C=*x "
       "-rg 0,32 -df =1 -df 1B=2 -e 1st",
       fill},
      {"-alsf \"lst/open -alrf \" -L \"/my libs -m -Xm -an -na -V", kPlacement},
      {"-ro R=H'8000/H'FFFF -rg x -df SYM -pl 0 -pw 1024 -dt -nd -mmi", kPlacement},
  };
  for (const auto& [entry, other_options] : linker_entries) {
    CToolOptionLnkSeries lnk;
    std::string option_text = std::string("-AL 0 -m -Xals -g ") + entry, other = other_options;
    ASSERT_EQ(lnk.LoadOptions(option_text, other, 1, kKindAbsolute, nullptr), 1) << entry;
    r = link(lnk);
    EXPECT_EQ(r.code, 0) << entry << "\n" << option_file(".opl") << r.said;
    // A damaged value that still reached the option file may only draw a warning, which the exit
    // code alone need not show, so the messages are checked too.
    EXPECT_TRUE(only_notes(r.said)) << entry << "\n" << r.said;
  }

  const char* converter_entries[] = {"-S2 -adjust -p zz -ran 1,2,3", "-S1 -S3 -adjust -p -ran FF8000",
                                     "-I32 -entry -adjust -p 0x1FF -ran FFFFFF,FF8000", "-I32 -adjust -p -ran ,FFFFFF"};
  // A load module with an entry point, for the start-address record.
  build_load_module();
  for (const char* entry : converter_entries) {
    CToolOptionCnv cnv;
    std::string option_text = entry, none;
    // The second character of the entry picks the format: "-S2" is loaded as an S-format object,
    // "-I32" as an Intel HEX one.
    ASSERT_EQ(cnv.LoadOptions(option_text, none, 1, entry[1] == 'S' ? kFormatSrec : kFormatHex, nullptr), 1);
    r = build(cnv, "", "example", 1);
    EXPECT_EQ(r.code, 0) << entry << "\n" << option_file(".opv") << r.said;
  }
}

// The linker page over several objects: the merged view and its preview.
TEST_F(LinkRuns, SummaryMergedView) {
  // A summary into which nothing was merged has nothing to show.
  EXPECT_EQ(CToolOptionLnkSummary().RenderPreview(true), "");
  // Matches whole lines only: with "-rg 1,3" in the text, "-rg 1" is not found. The newline put in
  // front of the text lets its first line match like the others.
  const auto has_line = [](const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\r\n") != std::string::npos;
  };
  const struct {
    const char* name;
    std::function<void(CToolOptionLnk&)> first, second;
    std::function<void(const CToolOptionLnkSummary&)> check;
  } cases[] = {
      {"debug in one", [](CToolOptionLnk& o) { o.SetDebugInfo(1); }, [](CToolOptionLnk& o) { o.SetDebugInfo(0); },
       [&](const CToolOptionLnkSummary& s) {
         // Two objects that disagree give the mixed mark and not either value, and the preview
         // writes no line for a mixed item.
         EXPECT_EQ(s.debug_info, kManMixedFlag);
         EXPECT_FALSE(has_line(s.RenderPreview(false), "-g"));
       }},
      {"a ROM area in two widths", [](CToolOptionLnk& o) { o.SetRomArea({"MYROM", "0xFF8000", "0xFFBFFF"}); },
       [](CToolOptionLnk& o) { o.SetAreaList({"-ro MYROM=FF8000/0FFBFFF"}); },
       [&](const CToolOptionLnkSummary& s) {
         // The ends are written 0xFFBFFF and 0FFBFFF but are the same address, so the two count as
         // one area. The summary shows its addresses without the 0x.
         ASSERT_EQ(s.areas.size(), 1u);
         EXPECT_EQ(s.areas[0].start, "FF8000");
         EXPECT_NE(s.RenderPreview(false).find("-ro MYROM="), std::string::npos);
       }},
      {"a different end", [](CToolOptionLnk& o) { o.SetRomArea({"MYROM", "0xFF8000", "0xFFBFFF"}); },
       [](CToolOptionLnk& o) { o.SetRomArea({"MYROM", "0xFF8000", "0xFFCFFF"}); },
       [&](const CToolOptionLnkSummary& s) { EXPECT_TRUE(s.areas.empty()); }},
      {"definitions A and B", [](CToolOptionLnk& o) { o.SetDefineList({"A=1", "B=2"}); },
       [](CToolOptionLnk& o) { o.SetDefineList({"A=1", "B=3"}); },
       [&](const CToolOptionLnkSummary& s) {
         // A agrees in both objects. B has two values, so each value is kept as an item of its own
         // marked partial, and the preview leaves both out.
         EXPECT_EQ(s.definitions, (std::vector<AsmMacroItem>{{"A", "1", kAsmMacroDefined},
                                                             {"B", "2", kAsmMacroDefined | kAsmMacroPartial},
                                                             {"B", "3", kAsmMacroDefined | kAsmMacroPartial}}));
         EXPECT_TRUE(has_line(s.RenderPreview(false), "-df A=1"));
         EXPECT_EQ(s.RenderPreview(false).find("-df B"), std::string::npos);
       }},
      {"banks 1 and 3 against 1", [](CToolOptionLnk& o) { o.SetRegisterBanks("1,3"); },
       [](CToolOptionLnk& o) { o.SetRegisterBanks("1"); },
       [&](const CToolOptionLnkSummary& s) {
         // Banks are merged one by one: bank 1 is held by both, bank 3 by one only. The preview
         // therefore names bank 1 alone.
         EXPECT_EQ(s.banks[1], 1);
         EXPECT_EQ(s.banks[3], kManMixedFlag);
         EXPECT_TRUE(has_line(s.RenderPreview(false), "-rg 1"));
       }},
      {"a group without an address",
       [](CToolOptionLnk& o) { o.SetSectionGroupList({"CODE+LIBCODE"}); },
       [](CToolOptionLnk& o) { o.SetSectionGroupList({"CODE+LIBCODE"}); },
       [&](const CToolOptionLnkSummary& s) {
         ASSERT_EQ(s.groups.size(), 1u);
         EXPECT_EQ(s.groups[0].sections.size(), 2u);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CToolOptionLnkSeries a, b;
    // Both objects start from the same defaults, so whatever the summary finds to differ comes
    // from the row.
    load(a, 2, "", kKindAbsolute);
    load(b, 2, "", kKindAbsolute);
    c.first(a);
    c.second(b);
    CToolOptionLnkSummary s;
    s.Merge(a);
    s.Merge(b);
    c.check(s);
  }
  // The page's libraries and objects in link order, empty ones left out.
  CToolOptionLnkSummary s;
  s.library_files = {"/p/a.lib", ""};
  s.object_files = {"/p/main.obj", "", "/p/v.obj"};
  // Libraries come first, each under its switch, then the objects as bare quoted paths. The empty
  // entries must leave no empty line or pair of quotes.
  EXPECT_EQ(s.RenderLinkOrder(), "-l \"/p/a.lib\"\r\n\"/p/main.obj\"\r\n\"/p/v.obj\"\r\n");
  const LnkSection code{"CODE", "", ""};
  EXPECT_EQ(CToolOptionLnkSummary::MatchSection(&code, "CODE"), 1);
  EXPECT_EQ(CToolOptionLnkSummary::MatchSection(&code, "DATA"), 0);
}

// Of two configurations whose linker settings differ, the user changes
// an item of one group and one of another; each then holds those two and,
// of everything else, exactly what it held, and the linker takes it.
TEST_F(LinkRuns, SummaryApplyingTwoChanges) {
  // Made once for all the rows, as the links below only read the library.
  CToolOptionLibSeries lib;
  load(lib, 3, "", 0);
  ASSERT_EQ(make_library(lib).code, 0);
  // Differs from the second configuration in the area's end, the banks, the warning level, the
  // entry point and the full names, so the merged summary holds mixed or missing values that must
  // not leak into either object.
  const auto first = [&](CToolOptionLnk& o) {
    load(o, 2, kPlacement, kKindAbsolute);
    o.SetRomArea({"MYROM", "0xFF8000", "0xFFBFFF"});
    o.SetRegisterBanks("0,2");
    o.SetWarningLevel(1);
    o.SetEntryPoint("start");
  };
  const auto second = [&](CToolOptionLnk& o) {
    load(o, 2, kPlacement, kKindAbsolute);
    o.SetRomArea({"MYROM", "0xFF8000", "0xFFCFFF"});
    o.SetRegisterBanks("0");
    o.SetWarningLevel(2);
    o.SetFullNames(1);
  };
  // Each row states the same edit twice: change makes it on the summary, setting the value and
  // adding its group and item to the change set, and expect makes it on an object through the
  // plain setters.
  const struct {
    const char* what;
    std::function<void(CToolOptionLnkSummary&)> change;
    std::function<void(CToolOptionLnk&)> expect;
  } rows[] = {
      {"start message and the memory list",
       [](CToolOptionLnkSummary& s) {
         s.start_message = 1;
         s.changes.Add(kLnkGroupGeneral, kLnkItemStartMessage);
         s.memory_usage = 1;
         s.changes.Add(kLnkGroupLists, kLnkItemMemoryUsage);
       },
       [](CToolOptionLnk& o) {
         o.SetStartMessage(1);
         o.SetMemoryUsageList(1);
       }},
      {"bank 5 and the cross-reference list",
       [](CToolOptionLnkSummary& s) {
         s.banks[5] = 1;
         s.changes.Add(kLnkGroupBanks, kLnkItemBanks);
         s.cross_ref = 1;
         s.changes.Add(kLnkGroupLists, kLnkItemCrossRef);
       },
       [](CToolOptionLnk& o) {
         // Bank 2 is mixed in the summary, so each object keeps its own state of it: "0,2" becomes
         // "0,2,5" and "0" becomes "0,5".
         o.SetRegisterBanks(o.GetRegisterBanks() == "0,2" ? "0,2,5" : "0,5");
         o.SetCrossRefList(1);
       }},
      {"mixed values touched but left mixed",
       [](CToolOptionLnkSummary& s) {
         // These three items differ between the two configurations. Being in the change set must
         // not be enough to overwrite them while the summary's value is still the mixed one.
         s.changes.Add(kLnkGroupGeneral, kLnkItemWarning);
         s.changes.Add(kLnkGroupLists, kLnkItemFullNames);
         s.changes.Add(kLnkGroupBanks, kLnkItemBanks);
       },
       [](CToolOptionLnk& o) { (void)o; }},
      {"the areas given anew and the entry emptied",
       [](CToolOptionLnkSummary& s) {
         s.areas = {{"NEWROM", "FF8000", "FFBFFF", 1, {}}};
         s.changes.Add(kLnkGroupPlacement, kLnkItemAreas);
         s.entry_point = "";
         s.changes.Add(kLnkGroupGeneral, kLnkItemEntry);
       },
       [](CToolOptionLnk& o) {
         // The list is emptied first because SetRomArea replaces only an area of the same name,
         // and MYROM would stay beside NEWROM.
         o.SetAreaList({});
         o.SetRomArea({"NEWROM", "0xFF8000", "0xFFBFFF"});
         o.SetEntryPoint("");
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The want objects get the same configuration and then the row's expected edit. Comparing the
    // whole rendered text also catches a change to an item the row does not name.
    CToolOptionLnkSeries a, b, want_a, want_b;
    first(a);
    first(want_a);
    second(b);
    second(want_b);
    CToolOptionLnkSummary s;
    s.Merge(a);
    s.Merge(b);
    // The edit comes after both merges, since it stands for what the user does to the merged view.
    row.change(s);
    row.expect(want_a);
    row.expect(want_b);
    a.ApplyChangeSet(s);
    b.ApplyChangeSet(s);
    EXPECT_EQ(a.RenderOptions(1, 0, 0), want_a.RenderOptions(1, 0, 0));
    EXPECT_EQ(b.RenderOptions(1, 0, 0), want_b.RenderOptions(1, 0, 0));
    for (CToolOptionLnk* o : {static_cast<CToolOptionLnk*>(&a), static_cast<CToolOptionLnk*>(&b)}) {
      const Run r = link(*o);
      const std::string opl = option_file(".opl");
      EXPECT_EQ(opl.find("*****"), std::string::npos) << opl;
      EXPECT_EQ(r.code, 0) << opl << r.said;
      EXPECT_TRUE(only_notes(r.said)) << opl << r.said;
    }
  }
}

// Groups and areas the summary cannot write as the linker reads them are
// written as the object had them.
TEST_F(LinkRuns, SummaryKeepsWhatItCannotFormat) {
  CToolOptionLnkSeries o;
  load(o, 2, "", kKindAbsolute);
  o.SetSectionGroupList({"CODE+LIBCODE", "VARS=_RAM_1_"});
  o.SetRomArea({"MYROM", "0xFF8000", "0xFFBFFF"});
  CToolOptionLnkSummary s;
  s.Merge(o);
  // Nothing in the groups was changed, but the item is marked, so applying has to write them. The
  // one without an address is what the summary cannot put into the linker's form.
  s.changes.Add(kLnkGroupPlacement, kLnkItemSections);
  ASSERT_EQ(s.areas.size(), 1u);
  s.areas[0].end = "not an address";
  s.changes.Add(kLnkGroupPlacement, kLnkItemAreas);
  o.ApplyChangeSet(s);
  EXPECT_EQ(o.GetSectionGroupList(), (std::vector<std::string>{"CODE+LIBCODE", "VARS=_RAM_1_"}));
  ASSERT_EQ(o.GetAreaCount(), 1);
  LnkArea area;
  ASSERT_EQ(o.GetArea(0, area), 1);
  EXPECT_EQ(area.end, "0xFFBFFF");
  // A definition set and one deleted only with the value shown.
  o.SetDefineList({"A=1", "B=2"});
  // Drops the marks for sections and areas, so that the next apply concerns the definitions alone.
  s.ClearChanges();
  s.AddDefinitionChange("A", "5", kAsmMacroSet);
  // The object holds B=2, so this deletion, given for the value 3, leaves it. A is changed in its
  // place, and C, which the object lacks, goes to the end.
  s.AddDefinitionChange("B", "3", kAsmMacroDelete);
  s.AddDefinitionChange("C", "4", kAsmMacroSet);
  o.ApplyChangeSet(s);
  EXPECT_EQ(o.GetDefineList(), (std::vector<std::string>{"A=5", "B=2", "C=4"}));
  s.ClearChanges();
  // Now the value is the one held, and B goes.
  s.AddDefinitionChange("B", "2", kAsmMacroDelete);
  o.ApplyChangeSet(s);
  EXPECT_EQ(o.GetDefineList(), (std::vector<std::string>{"A=5", "C=4"}));
}

// The listings of the absolute lists over several objects: each module's
// word merged (a listing named without case or folder is the module's),
// the preview's lines, and the page's changes applied to each object and
// taken by the linker, the listings found in the list folder.
TEST_F(LinkRuns, SummaryListFileChanges) {
  listings_and_library();
  // Names the listing of main with its full path, while the second configuration writes "Main.lst"
  // without a folder. Both have to be taken for the module main.
  const auto first = [&](CToolOptionLnk& o) {
    load(o, 2, kPlacement, kKindAbsolute);
    o.SetAbsList(1);
    o.SetAbsListFileList({proj + "/lst/main.lst"});
    o.SetWarningLevel(1);
  };
  const auto second = [&](CToolOptionLnk& o) {
    load(o, 2, kPlacement, kKindAbsolute);
    o.SetAbsList(1);
    o.SetAbsListFileList({"Main.lst", "vectors.lst"});
    o.SetArrayListFileList({"vectors.lst"});
    o.SetWarningLevel(2);
  };
  const auto summary_of = [&](CToolOptionLnk& a, CToolOptionLnk& b) {
    CToolOptionLnkSummary s;
    // The modules are named before the merges, which fill in their flags from the objects' lists.
    // The module sum is left out of the page, and the entry with an empty name must not turn into
    // a listing.
    s.modules = {{"main", 0}, {"vectors", 0}, {"sum", kLnkModuleLeftOut}, {"", kLnkModuleInAbsList}};
    s.Merge(a);
    s.Merge(b);
    return s;
  };
  {
    CToolOptionLnkSeries a, b;
    first(a);
    second(b);
    CToolOptionLnkSummary s = summary_of(a, b);
    EXPECT_EQ(s.modules["main"], kLnkModuleInAbsList);
    // Only the second object lists vectors, in both of its lists, so each list gets its own mixed
    // flag.
    EXPECT_EQ(s.modules["vectors"], kLnkModuleAbsListMixed | kLnkModuleArrayListMixed);
    EXPECT_EQ(s.modules["sum"], kLnkModuleLeftOut);
    const std::string preview = s.RenderPreview(false);
    EXPECT_NE(preview.find("-alsf \"main.lst\"\r\n"), std::string::npos) << preview;
    EXPECT_EQ(preview.find("vectors.lst"), std::string::npos) << preview;
    // A fill forgets what an earlier selection's lists held.
    s.FillFrom(a);
    // The first object does not list vectors at all, so neither a flag nor a mixed mark of the
    // merge may remain.
    EXPECT_EQ(s.modules["vectors"], 0);
    EXPECT_EQ(s.modules["main"], kLnkModuleInAbsList);
    s.FillFrom(b);
    EXPECT_EQ(s.modules["vectors"], kLnkModuleInAbsList | kLnkModuleInArrayList);
    // A page that leaves a module out shows no listing of it.
    s.modules["vectors"] |= kLnkModuleLeftOut;
    EXPECT_EQ(s.RenderPreview(false).find("vectors.lst"), std::string::npos);
  }
  const struct {
    const char* what;
    std::vector<LnkListFileChange> changes;
    // What each of the two objects must hold afterwards. A change with an empty module name
    // reaches main and vectors but not sum, which is left out. Adding a module that is already
    // listed keeps the spelling of its entry, as in the second row.
    std::vector<std::string> abs_a, array_a, abs_b, array_b;
    std::vector<const char*> listed;
  } rows[] = {
      {"the whole list of every module",
       {{"", kLnkListAddAbs}},
       {"main.lst", "vectors.lst"},
       {},
       {"main.lst", "vectors.lst"},
       {"vectors.lst"},
       {"main.ALS", "vectors.ALS"}},
      {"one removed, one added to the arrays",
       {{"vectors", kLnkListRemoveAbs}, {"main", kLnkListAddArray}, {"MAIN", kLnkListAddAbs}},
       {proj + "/lst/main.lst"},
       {"main.lst"},
       {"Main.lst"},
       {"vectors.lst", "main.lst"},
       {"main.ALS"}},
      {"both lists emptied",
       {{"", kLnkListRemoveAbs | kLnkListRemoveArray}},
       {},
       {},
       {},
       {},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CToolOptionLnkSeries a, b, want_a, want_b;
    first(a);
    first(want_a);
    second(b);
    second(want_b);
    CToolOptionLnkSummary s = summary_of(a, b);
    // The changes of a row gather in the summary, and the two objects then get them all at once.
    for (const LnkListFileChange& c : row.changes) s.AddListFileChange(c.module, c.bits);
    want_a.SetAbsListFileList(row.abs_a);
    want_a.SetArrayListFileList(row.array_a);
    want_b.SetAbsListFileList(row.abs_b);
    want_b.SetArrayListFileList(row.array_b);
    a.ApplyChangeSet(s);
    b.ApplyChangeSet(s);
    EXPECT_EQ(a.RenderOptions(1, 0, 0), want_a.RenderOptions(1, 0, 0));
    EXPECT_EQ(b.RenderOptions(1, 0, 0), want_b.RenderOptions(1, 0, 0));
    for (CToolOptionLnk* o : {static_cast<CToolOptionLnk*>(&a), static_cast<CToolOptionLnk*>(&b)}) {
      // Lists left by the link before would satisfy the check below, so they are removed first.
      for (const char* als : {"main.ALS", "vectors.ALS"}) fs::remove(proj + "/lst/" + als);
      const Run r = link(*o);
      const std::string opl = option_file(".opl");
      EXPECT_EQ(r.code, 0) << opl << r.said;
      EXPECT_TRUE(only_notes(r.said)) << opl << r.said;
      // The listed names are those expected of the first object. For the second one the link has
      // to succeed, but its lists are not looked at.
      if (o == &a) {
        for (const char* als : row.listed) EXPECT_TRUE(fs::exists(proj + "/lst/" + als)) << als << "\n" << opl;
      }
    }
  }
}

}  // namespace
