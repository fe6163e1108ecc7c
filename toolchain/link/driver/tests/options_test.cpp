/*
 * Checks the way from command-line arguments to settings, inputs and messages. Arguments are
 * joined into one quoted text, which is where -Xdof is noticed; the analysis then starts from
 * reset settings and takes the default option file before the command line, so that typed options
 * win. A faulty option queues a message and the analysis continues with the next one. Tests look
 * at the returned messages, the run's settings and input names, or the option record.
 */
#include "toolchain/link/driver/options.h"

#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;
namespace fs = std::filesystem;

TEST(OptionTable, FindsEveryRowAndNoOther) {
  // Compares addresses: the lookup must return the table's own row, so a name entered twice would
  // fail on its second row.
  for (const cap::Row& row : lnk::option_table()) EXPECT_EQ(lnk::find_option(row.name), &row) << row.name;
  // Names match whole and in exact case: "ofoo" is not -o with something attached, and the dash is
  // not part of a name.
  for (const char* name : {"", "ofoo", "O", "xL", "check_scf", "test", "-o"})
    EXPECT_EQ(lnk::find_option(name), nullptr) << name;
  // The quoting kinds the command line is joined by.
  EXPECT_EQ(lnk::find_option("el")->quoting, cap::Quoting::kValues);
  for (const char* name : {"L", "Xml", "Xsl", "Xxl", "alin", "alout", "alrf", "alsf", "cif", "f", "l", "m", "mlf", "o",
                           "slf", "xlf"})
    EXPECT_EQ(lnk::find_option(name)->quoting, cap::Quoting::kListItems) << name;
  EXPECT_EQ(lnk::find_option("ro")->quoting, cap::Quoting::kWhole);
}

TEST_F(Linker, JoinRequotesByTheOptionBefore) {
  const std::string joined =
      lnk::join_arguments(run(), {"a b.obj", "-l", "x y,z", "-el", "s=my lib,t=u", "-o", "", "-Xdof", "-ro", "A B"});
  // Quotes go around the smallest part the option allows: a single list item for -l, the value
  // after "=" for -el, the whole argument for -ro. An empty argument stays visible as a pair of
  // quotes.
  EXPECT_EQ(joined, "\"a b.obj\" -l \"x y\",z -el s=\"my lib\",t=u -o \"\" -Xdof -ro \"A B\" ");
  // "-Xdof" as the argument of -o is no option.
  EXPECT_TRUE(run().settings.no_default_file);
  // A fresh run, since the first one already has no_default_file set.
  lnk::LinkRun other;
  lnk::join_arguments(other, {"-o", "-Xdof"});
  EXPECT_FALSE(other.settings.no_default_file);
}

// The system's limits hold, not the original host's: a component of up to
// 255 bytes and a path below 4096 are taken whole; beyond them 937, never
// a cut name that could name another file.
TEST_F(Linker, NamesWithinTheSystemsLimitsAreTakenWhole) {
  const std::string component(255, 'd');
  const std::string deep = component + "/" + component + "/" + component + "/" + component + "/" + component;
  // The input's last component has 251 characters and reaches exactly 255 once ".obj" is added.
  // The folder part is 5 * 255 + 4 = 1279 bytes, well below the path limit.
  EXPECT_EQ(analyse({"-o", deep + "/o.abs", "-xlf", deep + "/x.mpx", deep + "/" + std::string(251, 'c')}), "");
  EXPECT_EQ(input_names(), std::vector<std::string>{deep + "/" + std::string(251, 'c') + ".obj"});
  EXPECT_EQ(run().settings.output, deep + "/o.abs");
}

TEST_F(Linker, NamesBeyondTheSystemsLimitsGive937) {
  const std::string component(255, 'd');
  const std::string long_name(256, 'b');
  // Each component is legal by itself, so the total length is what fails. After 15 rounds the path
  // has 4095 bytes, still under 4096, and one more round brings it to 4351.
  std::string too_long = component;
  while (too_long.size() < 4096) too_long += "/" + component;
  // The third message is longer than a shown line may be, so the expected text is cut to 1024
  // characters before its line end.
  EXPECT_EQ(analyse({"-o", "x/" + long_name, long_name, too_long}),
            "*** E0937L: Option parameter missing or illegal : -o x/" + long_name + "\n" +
                "*** E0937L: Option parameter missing or illegal : " + long_name + "\n" +
                ("*** E0937L: Option parameter missing or illegal : " + too_long).substr(0, 1024) + "\n");
  EXPECT_TRUE(run().inputs.empty());
  EXPECT_FALSE(run().settings.output);
}

// One analysis and what it leaves.
struct AnalysisCase {
  const char* name;
  std::vector<std::string> args;
  std::string messages;
};

// The test framework finds this by its name and prints the case's name in place of the raw bytes
// of the struct.
void PrintTo(const AnalysisCase& c, std::ostream* os) { *os << c.name; }

class Analysis : public Linker, public ::testing::WithParamInterface<AnalysisCase> {};

TEST_P(Analysis, Messages) { EXPECT_EQ(analyse(GetParam().args), GetParam().messages); }

// In "range", -pl 0 passes although 19 is refused, so 0 stands outside the range rule. In "number
// form", 0x50 is read as hexadecimal 80 and accepted, whereas 100z is faulted for its z alone. In
// the cases about commas, the name is rejected before any suffix is added, so the message shows
// "a," and not "a,.obj".
INSTANTIATE_TEST_SUITE_P(
    Options, Analysis,
    ::testing::Values(
        AnalysisCase{"range", {"-w", "3", "-pw", "69", "-pw", "1024", "-pl", "19", "-AL", "3", "-pl", "0"},
                     "*** E9026L: Number out of range : -w 3\n*** E9026L: Number out of range : -pw 69\n"
                     "*** E9026L: Number out of range : -pw 1024\n*** E9026L: Number out of range : -pl 19\n"
                     "*** E9026L: Number out of range : -AL 3\n"},
        AnalysisCase{"number form", {"-w", "x", "-pw", "100z", "-pw", "0x50", "-w"},
                     "*** E0937L: Option parameter missing or illegal : -w x\n"
                     "*** E0938L: Illegal character in option parameter : z\n"
                     "*** E0937L: Option parameter missing or illegal : -w\n"},
        AnalysisCase{"unknown", {"-ofoo", "-"},
                     "*** E0941L: Unknown option : -ofoo\n*** E0941L: Unknown option : -\n"},
        AnalysisCase{"input comma", {"a,", "b"}, "*** E0937L: Option parameter missing or illegal : a,\n"},
        AnalysisCase{"input twice and comma", {"a", "a,"},
                     "*** E0130L: Name specified twice : a.obj\n*** E0937L: Option parameter missing or illegal : a,\n"},
        AnalysisCase{"entry", {"-e", "1x", "-e", "main+", "-e", "_main"},
                     "*** E0937L: Option parameter missing or illegal : -e 1x\n"
                     "*** E0938L: Illegal character in option parameter : +\n"},
        AnalysisCase{"no wildcard match", {"zz*.obj"}, "*** E9047L: No file matches : zz*.obj\n"},
        AnalysisCase{"same input twice", {"a", "a.obj"}, "*** E0130L: Name specified twice : a.obj\n"}),
    [](const auto& info) {
      std::string n;
      // Test names may hold just letters, digits and underscores, so "number form" becomes
      // number_form; two cases must not become equal this way. The cast matters because isalnum is
      // undefined for negative values.
      for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST_F(Linker, OutOfRangeKeepsTheOldValue) {
  // Each refused value follows an accepted one, which must survive it. The final -pl 0 is a legal
  // value and is taken.
  analyse({"-w", "2", "-w", "3", "-pw", "80", "-pw", "69", "-AL", "1", "-AL", "3", "-pl", "0"});
  EXPECT_EQ(run().settings.warning_level, 2);
  EXPECT_EQ(run().settings.page_width, 80);
  EXPECT_EQ(run().allocation_level(), 1);
  EXPECT_EQ(run().settings.page_length, 0);
}

TEST_F(Linker, OptionRecordHoldsEachOption) {
  write("o.opt", "-Xm # no map\n-cpu KQ51242\n");
  analyse({"-o", "x", "-f", "o.opt", "-w", "3"});
  // Options from a file are marked with "@" and come before the -f that named it, since the file
  // is worked through first. The comment is gone, and the refused -w 3 is recorded all the same.
  EXPECT_EQ(option_record(), "-o x\n@ -Xm\n@ -cpu KQ51242\n-f o.opt\n-w 3\n");
}

TEST_F(Linker, OptionFiles) {
  // The nested -f is refused, but reading goes on: b on the next line still becomes an input.
  write("o.opt", "-o \"out#1.abs\"   # the # in quotes stays\n-f other.opt\nb\n");
  EXPECT_EQ(analyse({"-f", "o.opt", "-f", "missing.opt", "-f", "."}),
            "*** E0137L: -f option in an option file : -f other.opt\n"
            "*** E0113L: Can not find file : missing.opt\n*** E0113L: Can not find file : .\n");
  EXPECT_EQ(run().settings.output, "out#1.abs");
  EXPECT_EQ(input_names(), std::vector<std::string>{"b.obj"});
  EXPECT_TRUE(run().has(lnk::kModeOptionSeen));
}

TEST_F(Linker, OptionFileWithCrLfAndLongLine) {
  // The second line has 1021 + 2 = 1023 characters, so the cut after 1022 falls between a and b
  // and makes two names of them.
  write("o.opt", "-o a.abs\r\n" + std::string(1021, ' ') + "ab\r\n");
  analyse({"-f", "o.opt"});
  EXPECT_EQ(run().settings.output, "a.abs");
  // A line past 1022 characters goes on as a further line.
  EXPECT_EQ(input_names(), (std::vector<std::string>{"a.obj", "b.obj"}));
}

TEST_F(Linker, OptionFileThatNeverEnds) {
  // No line ends and only NUL bytes: the text joined stays short, but what
  // is read is bounded all the same.
  EXPECT_EQ(analyse({"-f", "/dev/zero", "a"}), "*** E0115L: Can not read file : /dev/zero\n");
  // The read failure ends the option file, not the analysis: the argument after it is still taken.
  EXPECT_EQ(input_names(), std::vector<std::string>{"a.obj"});
}

TEST_F(Linker, DefaultOptionFile) {
  write("opt/qlnk513.opt", "-w 2 -V\n");
  ::setenv("OPT513", (dir_ + "opt").c_str(), 1);
  analyse({"-w", "0", "a"});
  // The command line comes after the default file; -V from it waits.
  EXPECT_EQ(run().settings.warning_level, 0);
  EXPECT_TRUE(run().settings.banner_in_default_file);
  EXPECT_FALSE(run().has(lnk::kModeBanner));
  ::unsetenv("OPT513");
}

TEST_F(Linker, XdofAnywhereSkipsTheDefaultFile) {
  write("root/lib/513/qlnk513.opt", "-w 2\n");
  // Makes sure the file is found to begin with, so that its absence below is the work of -Xdof,
  // which takes effect although it comes last.
  ASSERT_TRUE(lnk::default_option_file(run()));
  analyse({"-w", "0", "a", "-Xdof"});
  EXPECT_FALSE(run().default_option_file);
  EXPECT_EQ(run().settings.warning_level, 0);
}

TEST_F(Linker, WildcardInputsSortedWithoutCase) {
  for (const char* f : {"b.obj", "A.obj", "c.OBJ", "d.lst"}) write(f, "");
  // A folder whose name fits the pattern must not become an input.
  fs::create_directories(dir_ + "e.obj");
  // b.obj is named before the pattern finds it again, so it is reported once and keeps its first
  // place. The rest follow sorted, and c.OBJ fits *.obj despite its case.
  EXPECT_EQ(analyse({"b", "*.obj"}), "*** E0130L: Name specified twice : b.obj\n");
  EXPECT_EQ(input_names(), (std::vector<std::string>{"b.obj", "A.obj", "c.OBJ"}));
}

TEST_F(Linker, ResetAtTheStartOfTheAnalysis) {
  // Values set before the analysis must not survive it: the width returns to 132 and the bank is
  // cleared, while -r from the command line holds.
  run().settings.page_width = 99;
  run().lists.banks[3] = true;
  analyse({"-r", "a"});
  EXPECT_EQ(run().settings.page_width, 132);
  EXPECT_FALSE(run().lists.banks[3]);
  EXPECT_EQ(run().output_kind(), lnk::OutputKind::kRelocatable);
}

}  // namespace
