/*
 * Feeds option text to the linker's option analysis and checks the messages it queues together
 * with the lists, modes and inputs it leaves in the run state. Most tests hand analyse() an
 * argument vector and compare the message text it returns. Several then pass one string, as an
 * option file would hold it, to analyse_text on the same run, so later counts include what the
 * first call stored. Two tests go another way: one turns a chip's record into option strings, the
 * other adds library directories from the environment.
 */
#include "toolchain/link/driver/structured_args.h"

#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

// Copies the names into owned strings, so a whole list can be compared with a literal vector,
// order included.
std::vector<std::string> strings(const lnk::NameList& list) {
  std::vector<std::string> v;
  for (auto n : list.names()) v.emplace_back(n);
  return v;
}

TEST_F(Linker, Areas) {
  // The first -ro value is one argument although it holds blanks, and it gives two areas; the bare
  // "a" after the -ra value is an input.
  EXPECT_EQ(analyse({"-ro", "R1 = 0x10 / 0x20 , R2=0x100/0x1FF", "-ra", "W=0x200/0x2FF", "a"}), "");
  // Blanks around the punctuation in an option file too.
  lnk::analyse_text(run(), "-ra X = 0x300 /0x3FF ,Y=0x400/0x4FF b");
  // W comes from the argument vector, X and Y from the text.
  EXPECT_EQ(run().lists.ram.size(), 3u);
  ASSERT_EQ(run().lists.rom.size(), 2u);
  EXPECT_EQ(run().lists.rom[1].name, "R2");
  EXPECT_EQ(run().lists.rom[1].start, 0x100u);
  EXPECT_EQ(run().lists.rom[1].end, 0x1FFu);
  // Index 0 is still W, so the second call appended to the list and did not replace it.
  EXPECT_EQ(run().lists.ram.at(0).end, 0x2FFu);
  EXPECT_EQ(input_names(), (std::vector<std::string>{"a.obj", "b.obj"}));
}

TEST_F(Linker, AreaFaults) {
  // A ends below its start, B's end needs a 25th bit, C has no end, D has a stray letter after its
  // number, E is already the name of a -ra area, and the last item has no name. Area names are
  // thus unique across -ra and -ro.
  EXPECT_EQ(analyse({"-ro", "A=0x10/0x5", "-ro", "B=0x10/0x1000000", "-ro", "C=0x10", "-ro", "D=0x10/0x20x",
                     "-ra", "E=1/2", "-ro", "E=3/4", "-ro", "=1/2"}),
            "*** E0937L: Option parameter missing or illegal : -ro A=0x10/0x5\n"
            "*** E9026L: Number out of range : -ro B=0x10/0x1000000\n"
            "*** E0937L: Option parameter missing or illegal : -ro C=0x10\n"
            "*** E0938L: Illegal character in option parameter : x\n"
            "*** E0937L: Option parameter missing or illegal : E\n"
            "*** E0937L: Option parameter missing or illegal : -ro =1/2\n");
  // D is dropped as well, although its range is complete up to the stray x. What remains is E from
  // the -ra option.
  EXPECT_TRUE(run().lists.rom.empty());
  EXPECT_EQ(run().lists.ram.size(), 1u);
}

TEST_F(Linker, RegisterBanks) {
  // A range may be given backwards: 5-2 marks banks 2 to 5. Lists and ranges mix, blanks are
  // allowed around both signs, and repeated -rg options add up.
  EXPECT_EQ(analyse({"-rg", "5-2", "-rg", "7 , 9 - 10", "-rg", "3", "-nl", "-rg", "32"}),
            "*** E0939L: Number out of range (register bank 0-31, CRC16 polynomial up to 0xFFFF) : 32\n");
  std::vector<int> marked;
  for (int b = 0; b < 32; ++b)
    if (run().lists.banks[b]) marked.push_back(b);
  EXPECT_EQ(marked, (std::vector<int>{2, 3, 4, 5, 7, 9, 10}));
  EXPECT_TRUE(run().has(lnk::kModeNoLibrarySearch));
  // The record holds one option a line in the order given, the refused -rg 32 included. Quotes are
  // put around a value that holds blanks.
  EXPECT_EQ(option_record(), "-rg 5-2\n-rg \"7 , 9 - 10\"\n-rg 3\n-nl\n-rg 32\n");
}

TEST_F(Linker, Definitions) {
  // The second X gives two messages: one for the repeated name, one for the value "1" left over
  // after it.
  EXPECT_EQ(analyse({"-df", "X=0x100:9", "-df", "Y=sym", "-df", "Z=0x12345", "-df", "1A=2", "-df", "X=1", "-df",
                     "W=1 junk"}),
            "*** E0937L: Option parameter missing or illegal : -df 1A=2\n"
            "*** E0130L: Name specified twice : X\n"
            "*** E0938L: Illegal character in option parameter : 1\n"
            "*** E0938L: Illegal character in option parameter : junk\n");
  const auto& d = run().lists.definitions;
  // An item read before the trailing text stays.
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].kind, lnk::SymbolDefinition::Kind::kBit);
  // Bit numbers above 7 carry into the address: 9 is 8 + 1, so 0x100:9 becomes bit 1 of byte
  // 0x101.
  EXPECT_EQ(d[0].low, 0x101);
  EXPECT_EQ(d[0].bit, 1);
  EXPECT_EQ(d[1].kind, lnk::SymbolDefinition::Kind::kSymbol);
  EXPECT_EQ(d[1].symbol, "sym");
  // A number is split at 16 bits: 0x12345 gives low 0x2345 and high 0x1.
  EXPECT_EQ(d[2].low, 0x2345);
  EXPECT_EQ(d[2].high, 0x1);
  // "W=1 junk" is one argument of the command line, not an input "junk".
  EXPECT_TRUE(run().inputs.empty());
}

TEST_F(Linker, Libraries) {
  // A comma at the end of one argument or the start of the next carries the list on, so the first
  // -l takes a, b and c. After the second -l no comma joins a and b, so b is an input. The
  // trailing comma of "x," is reported, yet x.lib is kept.
  EXPECT_EQ(analyse({"-nl", "-l", "a,", "b", ",c", "-l", "a", "b", "-L", "d1,d 2", "-L", "d1", "-l", "x,"}),
            "*** E0130L: Name specified twice : a.lib\n*** E0130L: Name specified twice : d1\n"
            "*** E0937L: Option parameter missing or illegal : -l x,\n");
  EXPECT_EQ(strings(run().lists.libraries), (std::vector<std::string>{"a.lib", "b.lib", "c.lib", "x.lib"}));
  EXPECT_EQ(strings(run().lists.library_dirs), (std::vector<std::string>{"d1", "d 2"}));
  EXPECT_EQ(input_names(), std::vector<std::string>{"b.obj"});
  // The -nl at the front no longer holds once the library options after it have been taken.
  EXPECT_FALSE(run().has(lnk::kModeNoLibrarySearch));
  // As an option file holds it.
  lnk::analyse_text(run(), "-l p, q ,r s");
  // The four libraries from before plus p, q and r; no comma stands before s, so it becomes an
  // input.
  EXPECT_EQ(run().lists.libraries.size(), 7u);
  EXPECT_EQ(input_names(), (std::vector<std::string>{"b.obj", "s.obj"}));
}

TEST_F(Linker, EntryLibraries) {
  // Naming s1 again for mylib is accepted silently, while naming it for other.a is a conflict. The
  // name 9x is refused because it starts with a digit.
  EXPECT_EQ(analyse({"-el", "s1/s2=mylib,s3=other.a", "-el", "s1=other.a", "-el", "s1=mylib", "-el", "9x=l"}),
            "*** E0262L: Symbol specified for two libraries : s1\n"
            "*** E0938L: Illegal character in option parameter : 9x=l\n");
  const auto& e = run().lists.entry_libraries;
  ASSERT_EQ(e.size(), 2u);
  // A library name without an extension gets .lib; other.a keeps its own.
  EXPECT_EQ(e[0].library, "mylib.lib");
  EXPECT_EQ(e[0].symbols, (std::vector<std::string_view>{"s1", "s2"}));
  EXPECT_EQ(e[1].library, "other.a");
}

TEST_F(Linker, EntryLibraryNamesWithBlanks) {
  // The joined command line quotes the value that holds blanks.
  EXPECT_EQ(analyse({"-el", "s=my lib,t=u"}), "");
  // As an option file may hold it.
  lnk::analyse_text(run(), "-el v= \"x y\"");
  EXPECT_EQ(queued(), "");
  const auto& e = run().lists.entry_libraries;
  // s and t come from the quoted argument, v from the text, where a blank after the equals sign is
  // accepted too.
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].library, "my lib.lib");
  EXPECT_EQ(e[1].library, "u.lib");
  EXPECT_EQ(e[2].library, "x y.lib");
  EXPECT_TRUE(run().inputs.empty());
}

TEST_F(Linker, Placements) {
  EXPECT_EQ(analyse({"-sc", "@DATA_SEC=0x8000", "-sc", "CODE_A/code/page+CODE_B=0xFF0000, C/word, D*=start"}), "");
  const auto& p = run().lists.placements;
  // The first -sc gives one placement, and the commas split the second into three. A plus sign
  // keeps sections together, so CODE_A and CODE_B share one placement and its address.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].sections.at(0).name, "@DATA_SEC");
  EXPECT_EQ(p[0].low, 0x8000);
  ASSERT_EQ(p[1].sections.size(), 2u);
  EXPECT_EQ(p[1].sections[0].type, lnk::kTypeCode);
  // The alignment words turn into byte counts: page is 256, and word, checked below, is 2.
  EXPECT_EQ(p[1].sections[0].alignment, 256);
  EXPECT_EQ(p[1].at, lnk::Placement::At::kNumber);
  EXPECT_EQ(p[1].high, 0xFF);
  // C names an alignment but no type, so its type stays open.
  EXPECT_EQ(p[2].sections[0].type, lnk::kTypeAny);
  EXPECT_EQ(p[2].sections[0].alignment, 2);
  EXPECT_EQ(p[3].at, lnk::Placement::At::kSymbol);
  // An address that is not a number is kept as a symbol name.
  EXPECT_EQ(p[3].symbol, "start");
  EXPECT_TRUE(run().lists.placements_use_wildcards);
}

TEST_F(Linker, PlacementFaults) {
  // The last item shows that order matters: the type must stand before the alignment, so "/code"
  // after "/byte" is refused.
  EXPECT_EQ(analyse({"-sc", "1A", "-sc", "A=0x1000000", "-sc", "B=", "-sc", "C/cod", "-sc", "D/byte/code"}),
            "*** E0938L: Illegal character in option parameter : 1A\n"
            "*** E9026L: Number out of range : -sc A=0x1000000\n"
            "*** E0937L: Option parameter missing or illegal : -sc B=\n"
            "*** E0938L: Illegal character in option parameter : cod\n"
            "*** E0938L: Illegal character in option parameter : /code\n");
}

TEST_F(Linker, Groups) {
  // A group member may carry a type but no alignment, hence the message for G. B and C already
  // belong to H, so neither another group nor a -sc placement may name them again.
  EXPECT_EQ(analyse({"-gr", "G=A/byte", "-gr", "H=B/code+C", "-gr", "H=X", "-gr", "I=B", "-sc", "C"}),
            "*** E0938L: Illegal character in option parameter : byte\n"
            "*** E0110L: Group name specified twice : H\n"
            "*** E0261L: Section specified twice : B\n*** E0261L: Section specified twice : C\n");
  ASSERT_EQ(run().lists.groups.size(), 1u);
  EXPECT_EQ(run().lists.groups[0].members.size(), 2u);
  EXPECT_EQ(run().lists.groups[0].members[0].type, lnk::kTypeCode);
}

// Cut and absurd arguments: each gives a message, none a crash or a hang,
// and none is taken for an input file.
TEST_F(Linker, AbsurdArgumentsGiveMessages) {
  // The last two texts quote a complete item with a word after it. The quotes make it one value,
  // so the extra word has to be reported and not taken as an input.
  const char* texts[] = {"-ro",      "-ro =",    "-ro A=0x",  "-ro A=1/",   "-rg -",     "-rg 1-",   "-rg ,",
                         "-sc @",    "-sc A+",   "-sc A/",    "-sc A=",     "-gr G=",    "-gr =A",   "-df =",
                         "-df A=",   "-df A=1:", "-el =",     "-el a=",     "-el a/=b",  "-l \"\"", "-L ,",
                         "-alrf ,",  "-alrf a,", "-xlf",      "-ro A=1/2,", "-sc A,",    "-e",       "-cpu",
                         "-ro \"A=1/2 x\"", "-sc \"A/code /x\""};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    lnk::analyse_text(run(), text);
    EXPECT_NE(queued(), "");
    // One run serves all the texts, so an input taken by one text would fail this check for the
    // later ones too.
    EXPECT_TRUE(run().inputs.empty());
  }
}

TEST(ChipAreaOptions, OneOptionAnArea) {
  cpui::Reader reader(cpui::Edition::kV02L02);
  // The look-up has to succeed before record() is dereferenced, so a failure ends the test here.
  ASSERT_EQ(reader.look_up(cpui::Series::k513, "KQ51673", "", std::string(M513_FAMILY_CSV)), 0);
  // Adjoining areas are not merged: 0xfcffff is followed directly by 0xfd0000, yet each area has
  // its own option. ROM and RAM areas are numbered separately.
  EXPECT_EQ(lnk::chip_area_options(*reader.record()),
            (std::vector<std::string>{"-ro _ROM_1_=0xfc0000/0xfcffff", "-ro _ROM_2_=0xfd0000/0xfdffff",
                                      "-ro _ROM_3_=0xfe0000/0xfeffff", "-ro _ROM_4_=0xff0000/0xffffff",
                                      "-ra _RAM_1_=0x100/0x1fff"}));
  // The same reader is used again, and none of the first chip's areas may show in the result.
  ASSERT_EQ(reader.look_up(cpui::Series::k513, "KQ5F782", "", std::string(M513_FAMILY_CSV)), 0);
  EXPECT_EQ(lnk::chip_area_options(*reader.record()),
            (std::vector<std::string>{"-ro _ROM_1_=0xf80000/0xfbffff", "-ro _ROM_2_=0xfc0000/0xffffff",
                                      "-ra _RAM_1_=0x100/0x78ff", "-ra _RAM_2_=0x10000/0x17fff"}));
}

TEST_F(Linker, EnvironmentLibraryDirs) {
  ::setenv("LIB513", "x;;y;x", 1);
  // y is already in the list from -L, so of "x;;y;x" only the first x is added. The empty item and
  // the repeats are skipped, and the directory under the root comes last.
  analyse({"-L", "y"});
  lnk::add_environment_library_dirs(run());
  EXPECT_EQ(strings(run().lists.library_dirs), (std::vector<std::string>{"y", "x", dir_ + "root/lib/513"}));
  ::unsetenv("LIB513");
}

}  // namespace
