// An IDE project taken into a new checker project: with and without
// configurations, its option file and option data, its members and the
// headers they depend on, and the chip found, missing or not named.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "checker/cverify/model/project/ide_import.h"
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/tests/project_fixture.h"
#include "platform/profile_file.h"
#include "common/ui/model/resources.h"
#include "platform/registry_store.h"
#include "tests/ide_project_fixture.h"

namespace cverify::project {
namespace {

// Runs imports through the session with everything the importer looks up kept inside the test's
// folder. The hook set here uses cx and ide_store, which are already destroyed when ~ProjectTest
// runs ExitInstance, so nothing on that path may start an import.
class ImportTest : public ProjectTest {
 protected:
  ImportTest() : ide_store("Software\\Kelvora\\Meridax\\Meridax", (dir / "ide.reg").string()) {
    // The argument is ignored: whichever store is asked for, the test's own one answers.
    cx.ide_store = [this](const std::string&) { return &ide_store; };
    cx.tool_root = (dir / "root").string();
    session.import_ide_project = [this](const std::string& p) { return ImportIdeProject(p, session, cx); };
  }
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    spill(dir / rel, text);
  }
  std::string d() const { return dir.string(); }
  // Loads the project file afresh from disk on each call, so expectations on it check what was
  // saved and not what the session holds in memory.
  plat::ProfileFile project() {
    plat::ProfileFile f(session.state().file);
    f.load();
    return f;
  }

  // Declared before cx, whose ide_store callback hands out its address.
  plat::RegistryStore ide_store;
  ImportContext cx;
};

// The older layout, with no configuration list. F2=2 says that two header lines, F2-1 and F2-2,
// belong to main.c. The members come out in file order, each source followed by its headers;
// common.h, named by both sources, is taken once, and out.abs and gone.c, which are not on disk,
// are missing from the result.
TEST_F(ImportTest, ProjectWithoutConfigurations) {
  write("ide/demo.prj", "[Version]\nPRJVer=0\n[PRJKIND]\nmode=1\n[DirInfo]\nPRJ=" + d() + "\\ide\\\nOPT=OPT\\\n[CPUTYPE]\nCpuSerise=513\n"
                        "CpuName=KQ51304\n[MEMBER]\nF0=4\nF1=0 m " + d() + "/ide/out.abs\nF2=2 c main.c\n"
                        "F2-1=- inc\\main.h\nF2-2=- inc\\common.h\nF3=0 c gone.c\nF4=1 c sub\\util.c\n"
                        "F4-1=- inc\\common.h\n");
  for (const char* f : {"ide/main.c", "ide/inc/main.h", "ide/inc/common.h", "ide/sub/util.c"}) write(f, "int v;\n");
  // Holds options that act on each other: -U GONE takes back -D GONE=2, so two macros remain, and
  // of -w 2 and -w 5 the later one counts. Of the -K options only ADDSP ends up among the other
  // options.
  write("ide/OPT/demo.opc",
        "-I \"%(PRJPATH)\\inc\"\n-I \"/abs/inc\"\n-DDEBUG\n-D NAME=1\n-D GONE=2\n-U GONE\n-x f1,f2\n-xauto 20\n"
        "-O 2\n-K SPEED\n-w 2\n-w 5\n-g\n-B\n-INF LIST\n-model SMALL\n-K ADDSP\n-ramconst\n-K NOLIB\n");
  write("ide/demo.dat", "$x.c,1\n-a\n$0\n-b -Xdof\n$end\n$0\n");
  // The chip is looked up by name in the first column and its kind read from the second: KQ51304
  // gives RQN16LX, not the first row's RQN16.
  write("chips/513.csv", "KQ51300,RQN16,x\nKQ51304,RQN16LX,y\n");
  ide_store.set_string("Manager", "csvfile", d() + "/chips/513.csv");
  // One answer for each message expected, in the order they appear; a message beyond these fails
  // the test through on_unanswered.
  answers.message(ui::kOk);  // created
  session.ImportIdeProjectFile(d() + "/ide/demo.prj");
  ASSERT_TRUE(session.open());
  // The checker project goes into a CHK folder beside the IDE project, its name prefixed the same
  // way: demo.prj becomes CHK/CHKdemo.cpj.
  EXPECT_EQ(session.state().file, d() + "/ide/CHK/CHKdemo.cpj");
  EXPECT_EQ(session.state().members.long_names(),
            (std::vector<std::string>{d() + "/ide/main.c", d() + "/ide/inc/main.h", d() + "/ide/inc/common.h",
                                      d() + "/ide/sub/util.c"}));
  EXPECT_EQ(app->m_nTarget, 1);
  EXPECT_EQ(session.state().cpu_kind, "RQN16LX");
  plat::ProfileFile f = project();
  const std::string common = "Options\\OptCommon513", comp = "Options\\CompOptQcc513";
  // The default of -1 equals no expected value here, so a missing key fails even where 0 is
  // expected, as for MemoryModel.
  EXPECT_EQ(f.get_int("Options", "Target", -1), 1);
  EXPECT_EQ(f.get_string(common, "CpuType"), "KQ51304");
  EXPECT_EQ(f.get_string(common, "Chip"), "RQN16LX");
  EXPECT_EQ(f.get_string(common, "User_Inc0"), "%(PRJPATH)/inc");
  EXPECT_EQ(f.get_string(common, "User_Inc1"), "/abs/inc");
  EXPECT_EQ(f.get_int(common, "IPathCnt", -1), 2);
  EXPECT_EQ(f.get_string(common, "User_Mac0"), "DEBUG");
  EXPECT_EQ(f.get_string(common, "User_Mac1"), "NAME=1");
  EXPECT_EQ(f.get_int(common, "MacCnt", -1), 2);
  EXPECT_EQ(f.get_int(common, "CppComment", -1), 1);
  EXPECT_EQ(f.get_string(comp, "OtherOption0"), "-K ADDSP");
  EXPECT_EQ(f.get_int(comp, "OtherOptCnt", -1), 1);
  EXPECT_EQ(f.get_int(comp, "WarningLevel", -1), 5);
  EXPECT_EQ(f.get_int(comp, "OptimizeLevel", -1), 6);
  EXPECT_EQ(f.get_int(comp, "DebugInfo", -1), 1);
  EXPECT_EQ(f.get_int(comp, "MemoryModel", -1), 0);
  EXPECT_EQ(f.get_int(comp, "SetConstRamArea", -1), 1);
  EXPECT_EQ(f.get_int(comp + "\\OutMemSmall", "OutputAssembleList", -1), 1);
  EXPECT_EQ(f.get_int(comp, "DefaultOptionFile", -1), 1);
  // The function and line options are written under both levels, so each section is checked in
  // full.
  for (const char* level : {"\\OptLev2", "\\OptLevP"}) {
    const std::string s = comp + level;
    EXPECT_EQ(f.get_string(s, "OptSpecifyFunc0"), "f1,f2") << level;  // one name for this family
    EXPECT_EQ(f.get_int(s, "OptSpecifyFuncCnt", -1), 1) << level;
    EXPECT_EQ(f.get_string(s, "OptSpecifyLine"), "20") << level;
    EXPECT_EQ(f.get_int(s, "OptParamArea", -1), 1) << level;
  }
  EXPECT_EQ(f.get_int(comp + "\\OptLevP", "OptInlineAllFunc", -1), 0);
  EXPECT_EQ(f.get_int(comp + "\\OptLev2", "OptInlineStdFunc", -1), 0);
  EXPECT_EQ(f.get_int(comp + "\\OptLevP", "OptInlineStdFunc", -1), 0);
  EXPECT_EQ(f.get_int("CSourceFile", "CFileCnt", -1), 2);
  EXPECT_EQ(f.get_int("HSourceFile", "HFileCnt", -1), 2);
  // Taken in again: the project shows its members once.
  session.CloseProject();
  answers.message(ui::kOk);
  session.ImportIdeProjectFile(d() + "/ide/demo.prj");
  // The second import meets the project file left by the first; adding to its members instead of
  // replacing them would give 8.
  EXPECT_EQ(session.state().members.size(), 4u);
  EXPECT_EQ(frame.source_tree().files().size(), 4u);
}

// The newer layout, where a section may exist once for all configurations and again with a
// "-Release" suffix. The values used are spread over both kinds: the family 742 comes from the
// plain [CPUTYPE], the chip's name and list file from [CPUTYPE-Release]. KQ99999 is not in the
// list, so after a message the import goes on with the list's entry KQ62101.
TEST_F(ImportTest, ProjectWithConfigurationsAndAnUnknownChip) {
  write("ide2/demo.prj", "[Version]\nPRJVer=1\n[PRJKIND]\nmode=1\n[PrjInfo]\nCount=2\nPrjInfo-0=Debug\nPrjInfo-1=Release\nActive=Rel\n"
                         "[DirInfo]\nPRJ=" + d() + "/ide2\n[DirInfo-Release]\nOPT=Release\\OPT\\\n[CPUTYPE]\n"
                         "CpuSerise=742\n[CPUTYPE-Release]\nCpuName=KQ99999\nCsvFile=742.csv\n[MEMBER-Release]\n"
                         "F0=3\nF1=0 m 1 %(PRJPATH)\\x.abs\nF2=0 c 1 %(PRJPATH)\\src\\a.c\nF3=0 c 1 %(PRJPATH)\\b\\a.c\n");
  write("ide2/src/a.c", "");
  write("ide2/b/a.c", "");
  write("ide2/Release/OPT/demo.opc", "-I \"%(PRJPATH)\\inc\"\n-x f1,f2\n-O 1\n-K LONGADDRESS=CODE\n");
  write("tools/742.csv", "KQ62101,QT,\n");
  ide_store.set_dword("Manager\\Environment", "Count", 1);
  ide_store.set_string("Manager\\Environment\\Environment-0", "Name", "LUMTRA");
  // The project gives 742.csv without a folder; the list lies in the folder that this environment
  // entry names.
  ide_store.set_string("Manager\\Environment\\Environment-0", "Value", d() + "/tools");
  std::vector<std::string> offered;
  // Neither -2 nor the empty list can pass the checks below, so a chooser that is not called is
  // noticed.
  int selected = -2;
  session.select_configuration = [&](const std::vector<std::string>& e, int s) -> std::optional<std::string> {
    offered = e;
    selected = s;
    return std::string("Release");
  };
  answers.message(ui::kOk);  // created
  answers.message(ui::kOk);  // the chip is not in the list
  answers.message(ui::kOk);  // two members of one name
  session.ImportIdeProjectFile(d() + "/ide2/demo.prj");
  ASSERT_TRUE(session.open());
  EXPECT_EQ(offered, (std::vector<std::string>{"Debug", "Release"}));
  // Active=Rel is not a full configuration name, yet the chooser is offered Release, index 1, as
  // the current one.
  EXPECT_EQ(selected, 1);
  const auto msgs = answers.messages();
  ASSERT_EQ(msgs.size(), 3u);
  EXPECT_EQ(msgs[1], ui::text(ids::kChipUnknown));
  // The message about equal names gives the path of the second a.c; both files stay members all
  // the same.
  EXPECT_NE(msgs[2].find(d() + "/ide2/b/a.c"), std::string::npos);
  EXPECT_EQ(session.state().members.short_names(), (std::vector<std::string>{"a.c", "a.c"}));
  plat::ProfileFile f = project();
  EXPECT_EQ(f.get_string("Options\\OptCommon742", "CpuType"), "KQ62101");
  EXPECT_EQ(f.get_string("Options\\OptCommon742", "Chip"), "QT");
  // The project folder is written out here, while the project without configurations keeps
  // %(PRJPATH) in its include path.
  EXPECT_EQ(f.get_string("Options\\OptCommon742", "User_Inc0"), d() + "/ide2/inc");
  // This family stores "f1,f2" as two names, unlike family 513, which keeps the pair as one.
  EXPECT_EQ(f.get_string("Options\\CompOptQcc742\\OptLev1", "OptSpecifyFunc1"), "f2");
  EXPECT_EQ(f.get_int("Options\\CompOptQcc742\\OptLev1", "OptCodeAddress", -1), 1);
}

// The IDE's own kind of project, every name in it relative, taken in
// from another folder with a relative argument: everything the checker
// project names is the IDE project's file, so that it opens again and
// checks from anywhere.
TEST_F(ImportTest, RelativeNamesAreTheProjectsWhereverTheCheckerRuns) {
  const m513_test::IdeProjectFixture ide(dir / "ide");
  cx.tool_root = ide.tool_root();
  answers.message(ui::kOk);  // created; nothing else is said
  {
    // The block ends this object's life before the checks, so they and the reopening below run
    // outside the folder the import ran in.
    const m513_test::InFolder elsewhere(ide.at("elsewhere"));
    session.ImportIdeProjectFile("../demo/demo.prj");
  }
  ASSERT_TRUE(session.open());
  EXPECT_EQ(answers.messages().size(), 1u);  // src/filter.c clashes with no member
  EXPECT_EQ(session.state().file, ide.at("demo/CHK/CHKdemo.cpj"));
  EXPECT_EQ(session.state().members.long_names(),
            (std::vector<std::string>{ide.at("demo/main.c"), ide.at("demo/inc/filter.h"), ide.at("demo/src/filter.c")}));
  EXPECT_EQ(app->m_strCompileOptFile, ide.at("demo/CHK/QCC513CMP.opt"));
  plat::ProfileFile f = project();
  EXPECT_EQ(f.get_string("BaseSection", "PrjPath"), ide.at("demo/CHK"));
  EXPECT_EQ(f.get_string("Options\\OptCommon513", "User_Inc0"), ide.at("demo/inc"));
  EXPECT_EQ(f.get_string("Options\\OptCommon513", "Chip"), "RQN16L");
  EXPECT_EQ(f.get_int("Options\\CompOptQcc513", "DefaultOptionFile", -1), 1);
  // Copied before the close, so that the reopening does not depend on what CloseProject leaves in
  // the state.
  const std::string file = session.state().file;
  session.CloseProject();
  EXPECT_TRUE(session.OpenProject(file));
}

// Without a CpuName the import still yields an open project: target 0, a kind of QT and no Chip
// key in the file. Its one source is not on disk, so it also shows that an empty member list does
// not stop the import.
TEST_F(ImportTest, NoChipNamedTakesTheFirstFamily) {
  write("ide3/p.prj", "[PRJKIND]\nmode=1\n[CPUTYPE]\nCpuSerise=318\n[MEMBER]\nF0=1\nF1=0 c missing.c\n");
  answers.message(ui::kOk);  // created
  answers.message(ui::kOk);  // no chip
  session.ImportIdeProjectFile(d() + "/ide3/p.prj");
  ASSERT_TRUE(session.open());
  EXPECT_EQ(answers.messages().back(), ui::text(ids::kNoCpuName));
  EXPECT_EQ(app->m_nTarget, 0);
  EXPECT_EQ(session.state().cpu_kind, "QT");
  plat::ProfileFile f = project();
  EXPECT_EQ(f.get_int("Options", "Target", -1), 0);
  EXPECT_FALSE(f.has("Options\\OptCommon318", "Chip"));
  EXPECT_TRUE(session.state().members.long_names().empty());
  // An IDE project that is not there says so.
  answers.message(ui::kOk);
  session.ImportIdeProjectFile(d() + "/none.prj");
  EXPECT_EQ(answers.messages().back(), ui::format_text(ids::kFileMissing, d() + "/none.prj"));
}

// What the IDE would not open is not taken in: the manager's message,
// and no checker project, folder or option file is made for it.
TEST_F(ImportTest, AFileTheIdeWouldNotReadIsNotTakenIn) {
  // Only there to create the bad folder, which the link and the pipe below need.
  write("bad/keep", "");
  // A read to the end of this file would never finish, and opening the pipe below for reading
  // would block without a writer; both have to be turned down before that.
  fs::create_symlink("/dev/zero", dir / "bad/zero.prj");
  ASSERT_EQ(::mkfifo((dir / "bad/fifo.prj").c_str(), 0600), 0);
  fs::create_directory(dir / "bad/folder.prj");
  write("bad/empty.prj", "");
  write("bad/cut.prj", "[Version]\r\nDLLV");
  // The count claims 2147483647 configurations but only PrjInfo-0 is there. The expected message
  // names PrjInfo-1, so the import must give up at the first missing entry.
  write("bad/count.prj", "[Version]\nPRJVer=1\n[PRJKIND]\nmode=1\n[CPUTYPE]\nCpuSerise=513\n[PrjInfo]\n"
                         "Count=2147483647\nPrjInfo-0=Debug\nActive=Debug\n");
  write("bad/large.prj", "[");
  // Grows the one-byte file to 100 MiB of zeros without writing them from here; it is to be
  // refused as unreadable, not as a format error.
  fs::resize_file(dir / "bad/large.prj", (size_t{100} << 20));
  struct Case {
    const char* file;
    std::string message;
  };
  const std::string format = "E4200W: The format of the project file is not correct.\n";
  const std::string unreadable = "E4132W: The file cannot be read.\n";
  const Case cases[] = {
      {"zero.prj", unreadable + d() + "/bad/zero.prj"},
      {"fifo.prj", unreadable + d() + "/bad/fifo.prj"},
      {"folder.prj", unreadable + d() + "/bad/folder.prj"},
      {"large.prj", unreadable + d() + "/bad/large.prj"},
      {"empty.prj", format + d() + "/bad/empty.prj [CPUTYPE]-[CpuSerise]"},
      {"cut.prj", format + d() + "/bad/cut.prj [CPUTYPE]-[CpuSerise]"},
      {"count.prj", format + d() + "/bad/count.prj [PrjInfo]-[PrjInfo-1]"},
  };
  for (const Case& c : cases) {
    // Queued anew in each round, as every case is expected to show one message.
    answers.message(ui::kOk);
    session.ImportIdeProjectFile(d() + "/bad/" + c.file);
    EXPECT_FALSE(session.open()) << c.file;
    EXPECT_EQ(answers.messages().back(), c.message) << c.file;
    // A successful import puts its project into CHK beside the source, so this folder would be the
    // first trace of one begun too early.
    EXPECT_FALSE(fs::exists(dir / "bad/CHK")) << c.file;
  }
}

}  // namespace
}  // namespace cverify::project
