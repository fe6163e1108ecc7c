// The IDE project as the analyser and the checker take it over: read as
// the IDE's store reads it, with its option and data files.
#include "ide/manager/store/ide_project_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/registry_store.h"
#include "tests/ide_project_fixture.h"
#include "tests/scratch.h"

namespace ide_project {
namespace {

namespace fs = std::filesystem;

// Feeds small texts to the functions that read a project, its option and data files and the chip
// list, and compares what they return. A test that needs files makes a Dir, a folder of a unique
// name removed with its contents when the test's scope ends, so names such as p.prj can repeat. A
// write returns the full path of its file and can stand inside the call that reads it. Writing is
// binary, so the line ends a test spells out reach the reader unchanged.
struct Dir {
  Dir() : dir(m513_test::unique_dir("ide_import")) {}
  ~Dir() { fs::remove_all(dir); }
  std::string write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. It makes no folders: a name with a folder in it needs that folder to
    // exist.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  fs::path dir;
};

TEST(IdeProjectImport, ReadsAsTheIdesStoreDoes) {
  Dir d;
  IdeProject p;
  // Names without case; a count promising more configurations than the
  // file holds reads the ones there.
  ASSERT_TRUE(p.Load(d.write("p.prj", "[version]\r\nprjver=1\r\n[PrjInfo]\r\nCount=5\r\nPrjInfo-0=Debug\r\n"
                                      "PrjInfo-1=Release\r\nActive=Release\r\n[CPUTYPE]\r\nCpuSerise=Meridax318\r\n")));
  EXPECT_TRUE(p.HasConfigurations());
  const Configurations c = p.ReadConfigurations();
  EXPECT_EQ(c.names, (std::vector<std::string>{"Debug", "Release"}));
  EXPECT_EQ(c.active, "Release");
  // The series text is searched rather than compared: "Meridax318" holds 318 and gives family 2.
  EXPECT_EQ(FamilyOfSeries(p.Series()), 2);
  EXPECT_TRUE(p.Has("prjinfo", "prjinfo-1"));
  EXPECT_FALSE(p.Has("PrjInfo", "PrjInfo-2"));
  EXPECT_EQ(p.String("CPUTYPE", "CpuName", "none"), "none");
  // The count is given as the file states it, 5, so the number of configurations has to come from
  // the names found, here two.
  EXPECT_EQ(p.Int("PrjInfo", "Count", 0), 5);
  // What the IDE would not read is not read.
  EXPECT_FALSE(IdeProject().Load((d.dir / "missing.prj").string()));
  EXPECT_FALSE(IdeProject().Load(d.dir.string()));
  struct Series {
    const char* text;
    int family;
  };
  // 318 decides even where 513 stands in the text too, and a text with neither gives 0.
  for (const Series& s : {Series{"", 0}, Series{"742", 0}, Series{"513", 1}, Series{"513 and 318", 2}})
    EXPECT_EQ(FamilyOfSeries(s.text), s.family) << s.text;
}

TEST(IdeProjectImport, OptionAndDataFiles) {
  Dir d;
  OptionFile f;
  EXPECT_EQ(ReadOptionFile((d.dir / "none.opc").string(), f), OptionFileState::kMissing);
  EXPECT_EQ(ReadOptionFile(d.dir.string(), f), OptionFileState::kMissing);
  // A FIFO exists but is no regular file, and a plain blocking open for reading would wait for a
  // writer. The reader has to report it as unreadable without hanging.
  ASSERT_EQ(::mkfifo((d.dir / "fifo.opc").c_str(), 0600), 0);
  EXPECT_EQ(ReadOptionFile((d.dir / "fifo.opc").string(), f), OptionFileState::kUnreadable);
  // The last line has no line end and still counts as a line.
  ASSERT_EQ(ReadOptionFile(d.write("p.opc", "-O 2\r\n-U A\r\n-Ux\r\n-D A=1"), f), OptionFileState::kRead);
  EXPECT_EQ(f.lines, (std::vector<std::string>{"-O 2", "-U A", "-Ux", "-D A=1"}));
  EXPECT_EQ(f.undefined, std::vector<std::string>{"A"});  // "-Ux" names none

  struct Data {
    const char* text;
    bool dof;
  };
  // The switch counts only inside the "$0" entry. In the first text it shares a line with "-b"
  // after another entry's lines; in the next two it stands before "$0" or after "$end" and gives
  // false. The last text shows that an entry without "$end" is read up to the end of the file.
  for (const Data& c : {Data{"$x.c,1\n-a\n$0\n-b -Xdof\n$end\n", true}, Data{"-Xdof\n$0\n-a\n$end\n", false},
                        Data{"$0\n-a\n$end\n-Xdof\n", false}, Data{"$0\r\n-Xdof\r\n", true}})
    EXPECT_EQ(ReadDefaultOptionSwitch(d.write("p.dat", c.text)), std::optional<bool>(c.dof)) << c.text;
  // No file gives no value, which a caller can tell from a file whose switch is off.
  EXPECT_EQ(ReadDefaultOptionSwitch((d.dir / "none.dat").string()), std::nullopt);
}

// The IDE's files edited elsewhere read as they were whatever their line
// ends: the project, its option and data files and the chip list.
TEST(IdeProjectImport, FilesReadWhateverTheirLineEnds) {
  const auto ended = [](const std::vector<std::string>& lines, const std::vector<const char*>& turns) {
    std::string out;
    // The line ends are used in rotation: with four of them the fifth line gets the first again.
    // The list must not be empty, as its size is the divisor.
    for (size_t i = 0; i < lines.size(); ++i) out += lines[i] + turns[i % turns.size()];
    return out;
  };
  const struct {
    const char* what;
    std::vector<const char*> turns;
  } forms[] = {{"LF", {"\n"}},
               {"CR CR LF", {"\r\r\n"}},
               {"CR", {"\r"}},
               {"CR LF, LF, CR and CR CR LF in turn", {"\r\n", "\n", "\r", "\r\r\n"}}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.what);
    Dir d;
    IdeProject p;
    ASSERT_TRUE(p.Load(d.write("p.prj", ended({"[Version]", "PRJVer=1", "[PrjInfo]", "Count=2", "PrjInfo-0=Debug",
                                               "PrjInfo-1=Release", "Active=Release"},
                                              form.turns))));
    const Configurations c = p.ReadConfigurations();
    EXPECT_EQ(c.names, (std::vector<std::string>{"Debug", "Release"}));
    EXPECT_EQ(c.active, "Release");
    OptionFile f;
    ASSERT_EQ(ReadOptionFile(d.write("p.opc", ended({"-O 2", "-U A", "-D A=1"}, form.turns)), f), OptionFileState::kRead);
    EXPECT_EQ(f.lines, (std::vector<std::string>{"-O 2", "-U A", "-D A=1"}));
    // A CR left on the line would make this name "A\r".
    EXPECT_EQ(f.undefined, std::vector<std::string>{"A"});
    EXPECT_EQ(ReadDefaultOptionSwitch(d.write("p.dat", ended({"$CPUSERIES-513", "$Prj-Debug", "$0", "-Xdof", "$other",
                                                              "$time", "1", "$end"},
                                                             form.turns))),
              std::optional<bool>(true));
    // ChipOfCpu takes the list's text, not a path, and answers with the second column of the row
    // whose first column is the name.
    EXPECT_EQ(ChipOfCpu(ended({"X,Y,Z", "A,B,C"}, form.turns), "A"), "B");
  }
}

TEST(IdeProjectImport, LeadingMacroAndChipList) {
  const auto expand = [](const std::string& m) { return m == "%(PRJPATH)" ? std::string("/p") : m; };
  std::string line = "-I \"%(PRJPATH)\\inc\" %(PRJPATH)";
  // The macro is taken from the start of the second argument, without the "\inc" behind it, and
  // replaced wherever it stands in the line, here twice.
  ExpandLeadingMacro(line, "%(PRJPATH)\\inc", expand);
  EXPECT_EQ(line, "-I \"/p\\inc\" /p");
  std::string other = "%(OBJPATH)/x";
  ExpandLeadingMacro(other, other, expand);  // no value of its own
  EXPECT_EQ(other, "%(OBJPATH)/x");
  EXPECT_EQ(ChipOfCpu("A,B,C\r\nX,Y\n", "A"), "B");
  // "AB" is no match for "A", as the whole column is compared, and the row "A" has no second
  // column to give.
  EXPECT_EQ(ChipOfCpu("AB,C,\nA\n", "A"), "");
}

TEST(IdeProjectImport, NamesAreTakenFromTheProjectsFolder) {
  struct Case {
    const char* name;
    const char* resolved;
  };
  // Backslashes count as separators, and "." and ".." are worked out in the text. A name that
  // starts with a macro is not joined to the folder, climbing stops at "/", and an empty name
  // gives the folder itself.
  for (const Case& c : {Case{"main.c", "/p/q/main.c"}, Case{".\\src\\a.c", "/p/q/src/a.c"},
                        Case{"../lib/", "/p/lib"}, Case{"inc/./x/../y", "/p/q/inc/y"}, Case{"/abs/a.c", "/abs/a.c"},
                        Case{"\\abs\\b.c", "/abs/b.c"}, Case{"%(PRJPATH)\\inc", "%(PRJPATH)/inc"},
                        Case{"../../../..", "/"}, Case{"", "/p/q"}})
    EXPECT_EQ(ResolvedPath("/p/q", c.name), c.resolved) << c.name;

  // Loaded by a relative name, the project still names its own files.
  Dir d;
  const m513_test::IdeProjectFixture ide(d.dir);
  IdeProject p;
  {
    const m513_test::InFolder elsewhere(ide.at("elsewhere"));
    // The relative name is used only inside this block and the paths are asked for after it, so
    // Load has to settle the full path itself.
    ASSERT_TRUE(p.Load("../demo/demo.prj"));
  }
  EXPECT_EQ(p.path(), ide.project());
  EXPECT_EQ(p.Folder(), ide.folder());
  EXPECT_EQ(p.Resolve("inc\\filter.h"), ide.at("demo/inc/filter.h"));
}

TEST(IdeProjectImport, ChipListBelowLumtraTheToolRootOrAsTheIdeSetIt) {
  Dir d;
  const std::string a = d.write("a.csv", "x\n");
  fs::create_directories(d.dir / "root/lib/513");
  fs::create_directories(d.dir / "lumtra/lib/513");
  const std::string in_root = d.write("root/lib/513/513.csv", "x\n");
  const std::string in_lumtra = d.write("lumtra/lib/513/513.csv", "x\n");
  plat::RegistryStore ide("Software\\Kelvora\\Meridax\\Meridax513", (d.dir / "ide.reg").string());
  ide.set_string("Manager", "csvfile", a);
  const std::string root = (d.dir / "root").string(), lumtra = (d.dir / "lumtra").string();
  // Both roots hold the list, so this shows that the lumtra folder comes before the tool root.
  EXPECT_EQ(FindChipList("lib/513/513.csv", lumtra, root, nullptr), in_lumtra);
  EXPECT_EQ(FindChipList("lib\\513\\513.csv", "", root, nullptr), in_root);
  EXPECT_EQ(FindChipList("lib/513/513.csv", (d.dir / "none").string(), root, nullptr), in_root);
  // A full path is found with both roots empty.
  EXPECT_EQ(FindChipList(in_lumtra, "", "", nullptr), in_lumtra);
  EXPECT_EQ(FindChipList("lib/742/742.csv", lumtra, root, &ide), a);  // none there: the IDE's setting
  // An empty name goes to the IDE's setting instead of matching the root folder itself.
  EXPECT_EQ(FindChipList("", "", root, &ide), a);
  EXPECT_EQ(FindChipList("lib", lumtra, root, nullptr), "");  // a folder is no list
  ide.set_string("Manager", "csvfile", (d.dir / "gone.csv").string());
  // The setting is checked as well: a file that is gone gives an empty path, not the stored one.
  EXPECT_EQ(FindChipList("x.csv", lumtra, root, &ide), "");
}

}  // namespace
}  // namespace ide_project
