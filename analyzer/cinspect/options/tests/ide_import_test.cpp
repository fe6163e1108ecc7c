/*
 * Writes small IDE projects to a scratch folder, imports them and checks what arrives in the
 * analyser's project. The fixture supplies the settings store and the configuration choice through
 * callbacks in the ImportContext, so no dialog and no real settings are needed. An import fills
 * the project and its file list and returns an ImportResult, whose answer is 1 for a full import,
 * 0 when there was no option folder, 2 when the configuration list was cancelled and -1 when there
 * is no usable project. The project object is kept between imports of one test, which shows that a
 * later import replaces the earlier members.
 */
#include "analyzer/cinspect/options/ide_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/ui/model/answers.h"
#include "ide/manager/store/ide_project_import.h"
#include "platform/registry_store.h"
#include "tests/ide_project_fixture.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;

// The callbacks in context capture this, so a fixture must not be copied or moved while they are
// in use. dir has to stay declared before store: members are initialised in declaration order, and
// the store's file path is built from dir.
struct IdeFixture {
  IdeFixture() : dir(m513_test::unique_dir("cinspect_prj")), store("Software\\Kelvora\\Meridax\\Meridax513", (dir / "ide.reg").string()) {
    fs::create_directories(dir / "src");
    fs::create_directories(dir / "lib");
    fs::create_directories(dir / "opt");
    for (const char* f : {"src/a.c", "src/b.c", "lib/a.c", "src/a.h"}) std::ofstream(dir / f) << "\n";
    // The second field is the chip name that a CpuName leads to: KQ99999 gives RQN16LX. The text
    // after the second comma is needed for the row to count, as ChipOfCpuReadsTwoFieldsOnly shows.
    std::ofstream(dir / "cpu.csv") << "KQ99999,RQN16LX,more\nKQ51304,RQN16,x\n";
    // One environment entry, numbered from 0, makes this folder the tool root too, so the tool
    // root and the project folder are the same here.
    store.set_dword("Manager\\Environment", "Count", 1);
    store.set_string("Manager\\Environment\\Environment-0", "Name", "LUMTRA");
    store.set_string("Manager\\Environment\\Environment-0", "Value", dir.string());
    context.ide_store = [this](const std::string&) { return &store; };
    // The names are recorded before the answer is given, so a test can check the offer even when
    // the list is cancelled. An unset chosen stands for cancelling.
    context.choose_configuration = [this](CPrjConfigSelectDlg& d) -> std::optional<std::string> {
      offered = d.names();
      return chosen;
    };
  }
  ~IdeFixture() { fs::remove_all(dir); }
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  ImportResult import(const std::string& prj) { return ImportIdeProject(prj, p, files, context); }
  std::vector<std::string> sources() const {
    std::vector<std::string> out;
    for (const CProjectFile* s : p.sources) out.push_back(s->path());
    return out;
  }
  std::string at(const std::string& rel) const { return (dir / rel).string(); }

  fs::path dir;
  plat::RegistryStore store;
  ImportContext context;
  CAnaProject p;
  ProjectFiles files;
  std::optional<std::string> chosen;
  std::vector<std::string> offered;
};

TEST(IdeImport, OneConfigurationWithOptions) {
  IdeFixture f;
  // F0-1 hangs a header on member F0, while the plain F entries are members of their own. F4
  // reaches src/b.c through "./", and the path is expected without it.
  const std::string prj = f.write("p.prj",
                                  "[Version]\nPRJVer=1\n[PrjInfo]\nCount=1\nPrjInfo-0=Debug\n[CPUTYPE]\nCpuSerise=Meridax513\n"
                                  "[CPUTYPE-Debug]\nCpuName=KQ99999\nCsvFile=cpu.csv\n[BUILDMODE-Debug]\nABI=1\n"
                                  "[MEMBER-Debug]\nF0=1 c x src/a.c\nF0-1=- src/a.h\nF1=0 c x lib/a.c\nF2=0 m x src/b.c\n"
                                  "F3=noblank\nF4=0 c x ./src/b.c\n[DirInfo-Debug]\nOPT=opt/\n");
  // The option file takes its name from the project, p.prj to p.opc, and lies in the folder given
  // by OPT.
  f.write("opt/p.opc", "-O 2\n-I \"../lib\"\n-I\"src\"\n-INF LIST\n-D A=1\n-U B\n-D B=2\n-D B\n-D A=9\n-zz\n");
  f.write("p.dat", "[x]\n$0\n-g -Xdof\n$end\n");
  ui::TestAnswers answers;
  // The import asks once, about the second a.c, and the answer must be queued before it starts.
  answers.message(ui::kOk);  // the two a.c members
  const ImportResult r = f.import(prj);
  ASSERT_EQ(r.answer, 1);
  EXPECT_EQ(r.configuration, "Debug");
  EXPECT_EQ(f.p.family, FAMILY_513);
  EXPECT_EQ(f.p.rp, 1);
  EXPECT_EQ(r.chip, "RQN16LX");
  // The chain runs from CpuName KQ99999 over the row in cpu.csv to RQN16LX, and from there to the
  // macro and sub kind 4.
  EXPECT_EQ(r.cpu_macro, "__CPU_16LX__");
  EXPECT_EQ(r.chip_sub_kind, 4);
  EXPECT_EQ(f.p.state, kImportedProjectFormat);
  // Relative members with '/', two of one name (both in, one listed), the
  // "m" member and the one of no blank left out.
  EXPECT_EQ(f.sources(), (std::vector<std::string>{f.at("src/a.c"), f.at("lib/a.c"), f.at("src/b.c")}));
  EXPECT_EQ(f.p.headers, std::vector<std::string>{f.at("src/a.h")});
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find(f.at("lib/a.c")), std::string::npos);
  const CCompOptSettings& s = f.p.options[FAMILY_513];
  EXPECT_EQ(s.CpuTypeList.front(), "KQ99999");
  // ".." is taken beside the project folder, a plain relative folder in it.
  EXPECT_EQ(s.IncludeList, (std::vector<std::string>{f.dir.parent_path().string() + "/lib", f.at("src")}));
  // The first A stays, so A=9 is dropped; B ends up listed without the value of the earlier B=2.
  EXPECT_EQ(s.MacroList, (std::vector<std::string>{"A=1", "B"}));
  EXPECT_EQ(s.DefaultOptionFile, 1);
  // Only "-I " with its blank is a known switch.
  EXPECT_EQ(s.OtherOption, (std::vector<std::string>{"-I\"src\"", "-zz"}));
  EXPECT_EQ(s.ImportedAssembleList, 1);
  EXPECT_TRUE(r.converted);
}

TEST(IdeImport, ConfigurationsVersionsAndSeries) {
  IdeFixture f;
  const std::string two = "[Version]\nPRJVer=2\n[PrjInfo]\nCount=2\nPrjInfo-0=Debug\nPrjInfo-1=Release\n"
                          "[CPUTYPE]\nCpuSerise=513 and 318\n[CPUTYPE-Release]\nCpuName=KQ99999\nCsvFile=cpu.csv\n"
                          "[MEMBER-Release]\nF0=0 c x src/a.c\n";
  const std::string prj = f.write("two.prj", two);
  // chosen is still unset, so the import ends at the list, yet the names were offered.
  EXPECT_EQ(f.import(prj).answer, 2);  // the list cancelled
  EXPECT_EQ(f.offered, (std::vector<std::string>{"Debug", "Release"}));
  f.chosen = "Release";
  const ImportResult r = f.import(prj);
  EXPECT_EQ(r.answer, 0);  // no option folder
  // The series text names both 513 and 318, and 318 is the one taken.
  EXPECT_EQ(f.p.family, FAMILY_318);
  EXPECT_EQ(f.sources(), std::vector<std::string>{f.at("src/a.c")});
  // The chip is RQN16LX, but in the 318 family a series other than RQN8FX gives the 8L macro.
  EXPECT_EQ(r.cpu_macro, "__CPU_8L__");
  // Without configurations: no suffix, no third field.
  const std::string old = f.write("old.prj", "[CPUTYPE]\nCpuSerise=742\nCpuName=KQ99999\nCsvFile=cpu.csv\n[MEMBER]\nF0=0 c src/b.c\n");
  const ImportResult o = f.import(old);
  EXPECT_EQ(o.answer, 0);
  EXPECT_EQ(f.p.family, FAMILY_742);
  EXPECT_EQ(o.cpu_macro, "__CPU_QT__");
  // src/a.c from the import before is gone: members are replaced, not added to.
  EXPECT_EQ(f.sources(), std::vector<std::string>{f.at("src/b.c")});
  // A project of configurations naming none is no project.
  EXPECT_EQ(f.import(f.write("none.prj", "[Version]\nPRJVer=1\n[PrjInfo]\nCount=0\n")).answer, -1);
  EXPECT_EQ(f.import(f.at("missing.prj")).answer, -1);
}

// The IDE's own kind of project, every name in it relative, taken over
// from another folder with a relative argument: its members, include
// folder and option file are the project's, and its chip list is found
// below the tool root without the IDE having run in these settings.
TEST(IdeImport, RelativeNamesAreTheProjectsWhereverTheAnalyserRuns) {
  // The inner block ends before top is removed, so the fixture is destroyed while its folder still
  // exists.
  const fs::path top = m513_test::unique_dir("cinspect_ide");
  {
    const m513_test::IdeProjectFixture ide(top);
    ui::TestAnswers answers;
    // A question without a prepared answer fails the test instead of passing unnoticed. FAIL()
    // returns without a value, which works because the lambda returns void.
    answers.on_unanswered = [](const std::string& what) { FAIL() << "unanswered: " << what; };
    ImportContext cx;
    // No ide_store is set in this context, so the tool root is what leads to the chip list.
    cx.tool_root = ide.tool_root();
    CAnaProject p;
    ProjectFiles files;
    ImportResult r;
    {
      // The change of folder lasts for the import alone; the results are compared after it has
      // ended, against full paths.
      const m513_test::InFolder elsewhere(ide.at("elsewhere"));
      r = ImportIdeProject("../demo/demo.prj", p, files, cx);
    }
    EXPECT_EQ(r.answer, 1);
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(r.chip, "RQN16L");
    EXPECT_EQ(p.project_file, ide.project());
    std::vector<std::string> sources;
    for (const CProjectFile* s : p.sources) sources.push_back(s->path());
    EXPECT_EQ(sources, (std::vector<std::string>{ide.at("demo/main.c"), ide.at("demo/src/filter.c"),
                                                 ide.at("demo/stack.asm")}));
    EXPECT_EQ(p.headers, std::vector<std::string>{ide.at("demo/inc/filter.h")});
    EXPECT_EQ(p.options[FAMILY_513].IncludeList, std::vector<std::string>{ide.at("demo/inc")});
    EXPECT_EQ(p.options[FAMILY_513].MacroList, std::vector<std::string>{"DEMO=1"});
    EXPECT_EQ(p.options[FAMILY_513].DefaultOptionFile, 1);
  }
  fs::remove_all(top);
}

TEST(IdeImport, ChipOfCpuReadsTwoFieldsOnly) {
  EXPECT_EQ(ide_project::ChipOfCpu("A,B,C\nX,Y\n", "A"), "B");
  EXPECT_EQ(ide_project::ChipOfCpu("X,Y\n", "X"), "");  // no second comma
  // The first field must match as a whole: "A" is not found in the row of "AB".
  EXPECT_EQ(ide_project::ChipOfCpu("AB,C,\n", "A"), "");
  EXPECT_EQ(chip_macro_of(FAMILY_513, "RQN16LX").sub_kind.value_or(-1), 4);
  // The same chip name has no sub kind in the 742 family, so the result depends on both arguments.
  EXPECT_FALSE(chip_macro_of(FAMILY_742, "RQN16LX").sub_kind);
}

}  // namespace
}  // namespace cinspect
