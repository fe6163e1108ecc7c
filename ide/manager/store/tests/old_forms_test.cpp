// The older project forms (the first form, the single-configuration form
// kept or converted) and the simulator data file, from small files
// written by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/model/tests/stand_in_configurator.h"
#include "ide/manager/options/lnk_option.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/store/memory_page.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/util/mbcs.h"

namespace fs = std::filesystem;

namespace {

// Opens handwritten project and data files in a workspace, then checks the model, the message
// boxes the host recorded and the files on disk. Texts are mostly joined here from lines closed by
// CR LF and written below the test's folder, and opening them runs the reader the fixture
// installed. Questions come up while a project opens, so a test gives the host its answers
// beforehand. Tests of the writers call them directly and read the file again.
std::string crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Gives each test a workspace, an in-memory project tree and the files the sample projects name.
// The reader, the adopted workspace and the current profile are held outside the fixture, so
// whatever SetUp or a test puts there has to be taken back in TearDown.
class OldFormsTest : public ModelTest {
 protected:
  // The base goes first, as the host and the test's folder come from it. The page is handed to the
  // host before the workspace is opened, so that the tree items of later projects land in it.
  void SetUp() override {
    ModelTest::SetUp();
    host.page = &page;
    ManInstallProjectFileReader();
    w = open_workspace();
    write("p/main.c", "int main(void) { return 0; }\n");
    write("p/notes.txt", "n\n");
    mkdir("p/OBJ");
    mkdir("p/LST");
  }
  // Undoes the shared state before the base is torn down. The host's page pointer is cleared
  // because the page is a member of this fixture and ends with it.
  void TearDown() override {
    ManAdoptWorkspace(nullptr);
    ManSetProjectFileReader(nullptr);
    ManProfileClose();
    host.page = nullptr;
    ModelTest::TearDown();
  }
  // A project of the single-configuration form. The version decides its fate in these tests:
  // 02.0100.00.0 is kept in its form, 01.0000.00.0 raises the question whether to convert. F0 is
  // the number of member lines after it, and FILE names the data file, whatever the project file
  // is called.
  std::string single(const std::string& version) {
    return crlf({"[Version]", "DLLVer=" + version, "CustomizeBuild=1", "", "[PRJKIND]", "mode=1", "", "[CPUTYPE]",
                 "CpuSerise=513", "CsvFile=" + cpu_info_file(), "CpuName=KQ51242", "Count=0", "", "[DirInfo]", "OBJ=OBJ\\", "LST=LST\\", "OPT=OPT\\",
                 "", "[MEMBER]", "F0=3", "F1=0 m prog.abs", "F2=0 c main.c", "F3=0 * notes.txt", "", "[OPTIONFILE]",
                 "FILE=prog.dat", "", "[RUNSET]", "LINKER=0", "CONVERT=1", "CONVERTKIND=2", "", "[DebState]",
                 "SupCount=1", "Supfile-0=prog.sup", "Current=prog.sup", "", "[CcBefore]", "Count=1", "T0-Title=Go",
                 "T0-ExeName=/bin/true", ""});
  }
  // One entry for each tool kind from 0 to 5 with the same option and the stamp 5, then an entry
  // for main.c alone, whose ",0" is the compiler's kind. An entry runs from its "$" line over the
  // option lines, "$other" with the additional text and "$time" with the stamp to "$end".
  static std::string data() {
    std::string d;
    for (const char* kind : {"$0", "$1", "$2", "$3", "$4", "$5"})
      d += crlf({kind, "-w 1", "$other", "$time", "5", "$end"});
    return d + crlf({"$main.c,0", "-O 1", "$other", "-lsnx ON", "$time", "9", "$end"});
  }
  // Null means the project was refused or its conversion failed; the host's boxes then tell why,
  // which is why the checks print them.
  CManProject* open(const std::string& path) { return w->AddExistingProject(path, 0); }

  ManMemoryPage page;
  CManWorkspace* w = nullptr;
};

TEST_F(OldFormsTest, SingleFormOfThisVersionIsKeptInItsForm) {
  const std::string prj = write("p/prog.prj", single("02.0100.00.0"));
  write("p/prog.dat", data());
  CManProject* p = open(prj);
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
  EXPECT_TRUE(host.box_texts().empty()) << ::testing::PrintToString(host.box_texts());
  EXPECT_EQ(p->GetFileFormat(), kManFormatOld);
  CManConfig* c = p->GetCurrentConfig();
  // This is the CONVERTKIND=2 of the file.
  EXPECT_EQ(c->GetConverterFormat(), 2);
  EXPECT_EQ(c->GetLoadModuleName(), "prog.abs");
  // The flat form shows its members in the window's two folders.
  std::vector<std::string> top;
  ManTreeItem sources = nullptr;
  for (ManTreeItem i = ManPrjPageGetChildItem(p->GetTreeItem()); i != nullptr; i = ManPrjPageGetNextSiblingItem(i)) {
    // The cast holds because the page in use is a ManMemoryPage, whose tree handles point to its
    // own items.
    top.push_back(static_cast<const ManMemoryPage::Item*>(i)->text);
    if (top.back() == "Source Files") sources = i;
  }
  for (const char* name : {"Source Files", "Object Files"})
    EXPECT_EQ(std::count(top.begin(), top.end(), name), 1) << name << " in " << ::testing::PrintToString(top);
  ASSERT_NE(sources, nullptr);
  ASSERT_NE(ManPrjPageGetChildItem(sources), nullptr);
  EXPECT_EQ(static_cast<const ManMemoryPage::Item*>(ManPrjPageGetChildItem(sources))->text, "main.c");
  // Saving keeps the form but not the version: the file then states the writer's DLLVer, and there
  // is no PRJVer, the mark of the current form.
  ASSERT_EQ(ManSaveProjectFile(*p, 1), 1);
  const std::string saved = read(prj);
  // A search backwards from position 0 can match only at the very start, so this checks how the
  // file begins.
  EXPECT_EQ(saved.rfind("[Version]\r\nDLLVer=02.3007.00.1\r\nCustomizeBuild=1\r\n\r\n", 0), 0u) << saved;
  EXPECT_EQ(saved.find("PRJVer"), std::string::npos);
  EXPECT_NE(saved.find("F2=0 c main.c\r\nF3=0 * notes.txt\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("T0-Title=Go"), std::string::npos);
  // The single form names a member's entry by its full path.
  EXPECT_NE(read(dir + "p/prog.dat").find("$" + dir + "p/main.c,0\r\n-O 1\r\n$other\r\n-lsnx ON\r\n"), std::string::npos)
      << read(dir + "p/prog.dat");
  // A second save without changes has to give the same bytes, or each save would alter the file a
  // little more.
  ASSERT_EQ(ManSaveProjectFile(*p, 1), 1);
  EXPECT_EQ(read(prj), saved);
}

// A configuration's build mode in a project of the single-configuration
// form goes to the section its reader takes, named without the
// configuration, and reads back.
TEST_F(OldFormsTest, TheBuildModeOfTheSingleFormIsWrittenWhereItIsRead) {
  const std::string prj = write("p/prog.prj", single("02.0100.00.0"));
  CManProject* p = open(prj);
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
  ASSERT_EQ(p->GetFileFormat(), kManFormatOld);
  CManConfig* c = p->GetCurrentConfig();
  // The mode is set to 1, written, set back to 0 and read, so the 1 at the end can come only from
  // the profile.
  c->SetKernelMode(1);
  // A new profile is empty, so the sections found below are those the writer made.
  ManProfileNew(dir + "modes.prj");
  ASSERT_EQ(ManPrjWriteBuildMode(*p, prj, c, 1), 1);
  // The section keeps its hyphen with nothing behind it, where a configuration's name would stand
  // in other forms.
  EXPECT_NE(ManProfileCurrent()->FindSection("BUILDMODE-"), nullptr);
  EXPECT_EQ(ManProfileCurrent()->FindSection("BUILDMODE-" + c->GetName()), nullptr);
  c->SetKernelMode(0);
  ManPrjReadBuildMode(*p, prj, c, 1);
  EXPECT_EQ(c->GetKernelMode(), 1);
  ManProfileClose();
}

TEST_F(OldFormsTest, EarlierSingleFormAsksAndConverts) {
  const std::string prj = write("p/prog.prj", single("01.0000.00.0"));
  write("p/prog.dat", data());
  // Kept before opening, because the conversion rewrites the project under the same name and the
  // backup is compared with this text.
  const std::string old = read(prj);
  host.answer(kManAnswerYes);
  CManProject* p = open(prj);
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
  ASSERT_FALSE(host.box_codes().empty());
  // The question about converting has to be the first box; the Yes given above answers it.
  EXPECT_EQ(host.box_codes().front(), "I0200W");
  EXPECT_EQ(read(dir + "p/prog.p03"), old);
  EXPECT_EQ(read(dir + "p/prog.d03"), data());
  EXPECT_NE(read(prj).find("PRJVer=1"), std::string::npos);
  // The converted data file opens with the series and configuration lines that the single form
  // does not have.
  EXPECT_EQ(read(dir + "p/prog.dat").rfind("$CPUSERIES-513\r\n$Prj-Debug\r\n", 0), 0u);
  EXPECT_EQ(p->GetFileFormat(), kManFormatCurrent);
}

// A real-time-OS project of the earlier single form converted: its
// configuration's folder is "Debug/" and the kernel's headers move there,
// after the backups.
TEST_F(OldFormsTest, EarlierSingleFormOfARealTimeOsProjectMovesTheKernelHeaders) {
  StandInConfigurator rcf;
  rcf.offered = 0;  // a yes would be kept for the tests after this one
  // Only the first of these is written to disk, which covers both a header that is moved and one
  // that is absent.
  rcf.headers = {"kernel_id.h", "kernel_sys.h"};
  host.configurator = &rcf;
  std::string file = single("01.0000.00.0");
  // Only the mode differs from the plain project: mode=4 is read as the real-time-OS kind.
  file.replace(file.find("mode=1"), 6, "mode=4");
  const std::string prj = write("p/prog.prj", file);
  write("p/prog.dat", data());
  write("p/kernel_id.h", "#define ID 1\n");
  host.answer(kManAnswerYes);
  CManProject* p = open(prj);
  // Taken back before the first ASSERT, which would leave the test early and the host with a
  // pointer to a local object.
  host.configurator = nullptr;
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
  EXPECT_EQ(p->GetKind(), kManProjectVantos);
  EXPECT_EQ(p->GetCurrentConfig()->GetConfigFolder(0), "Debug/");
  EXPECT_EQ(read(dir + "p/Debug/kernel_id.h"), "#define ID 1\n");
  EXPECT_FALSE(fs::exists(dir + "p/kernel_id.h"));
  EXPECT_FALSE(fs::exists(dir + "p/Debug/kernel_sys.h")) << "a header the project does not have is not made";
  EXPECT_TRUE(fs::exists(dir + "p/prog.p03"));
}

// A linker whose settings follow the chip: every application is counted
// and leaves the chip it saw as the entry point.
struct ChipLinker {
  // Static because the hooks are static functions and have no object to count in. The constructor
  // sets it to 0, so a new ChipLinker starts a new count.
  static inline int applied = 0;
  static int offers(CToolOption&) { return 1; }
  // Both casts are unchecked: they hold as long as the hook is called for a linker option of a
  // CManConfig.
  static void apply(CManConfigOptions& config, CToolOption& option) {
    ++applied;
    static_cast<CToolOptionLnk&>(option).SetEntryPoint(static_cast<CManConfig&>(config).GetChipName());
  }
  ChipLinker() {
    applied = 0;
    CManConfigOptions::SetLinkerChipDefaults({&offers, &apply});
  }
  // Empty hooks replace these, so the next test's linker settings do not follow the chip.
  ~ChipLinker() { CManConfigOptions::SetLinkerChipDefaults({}); }
  static std::string entry_point(CManConfig* c) {
    auto linker = c->GetToolOption(kManToolLinker, nullptr, 1);
    // "(none)" keeps a missing linker option apart from one whose entry point is empty.
    return linker ? static_cast<CToolOptionLnk&>(*linker).GetEntryPoint() : "(none)";
  }
};

TEST_F(OldFormsTest, SingleFormGetsTheChipLinkerSettingsUnlessItKnowsItsRomRam) {
  struct Case {
    const char* version;
    bool declares_romram;
    int applied;
  };
  // An earlier file that says nothing of ROM and RAM gets the chip's settings once. The same file
  // with AutoINROMRAM=1 is taken to know them already and gets none, and neither does a file of
  // the kept version.
  for (const Case& k : {Case{"01.0000.00.0", false, 1}, Case{"01.0000.00.0", true, 0}, Case{"02.0100.00.0", false, 0}}) {
    SCOPED_TRACE(::testing::Message() << k.version << " " << k.declares_romram);
    // Made anew in each turn, so the count checked below belongs to this case alone.
    ChipLinker hooks;
    std::string file = single(k.version);
    // Inserted ahead of CustomizeBuild, the line falls into the [Version] section.
    if (k.declares_romram) file.insert(file.find("CustomizeBuild"), "AutoINROMRAM=1\r\n");
    const std::string prj = write("p/prog.prj", file);
    // A linker entry that loads, so only the reader applies the chip.
    std::string d = data();
    // The 8 characters replaced are "$2", CR, LF and "-w 1", so the entry keeps its frame and only
    // its option text becomes the series default.
    d.replace(d.find("$2\r\n-w 1"), 8, "$2\r\n" + ManGetCpuSeries().GetDefaultToolOptions(kManToolLinker));
    write("p/prog.dat", d);
    // The project opens after a No as well; the answer only declines the conversion.
    host.answer(kManAnswerNo);
    CManProject* p = open(prj);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
    EXPECT_EQ(ChipLinker::applied, k.applied);
    EXPECT_EQ(ChipLinker::entry_point(p->GetCurrentConfig()), k.applied ? "KQ51242" : "");
    // Known either because the file declares it or because the chip's settings were just applied;
    // the kept version has neither and gives 0.
    EXPECT_EQ(p->GetRomRamKnown(), k.applied || k.declares_romram ? 1 : 0);
    // Each turn uses the same path, so the project has to leave the workspace before the next one
    // is added.
    w->RemoveProject(p);
  }
}

TEST_F(OldFormsTest, FirstFormIsConvertedWithItsBackup) {
  // The first form has no [Version] section, and its member lines carry no kind letter: "F2=0 1
  // main.c" is saved as "F2=0 c 1 main.c".
  const std::string first = crlf({"[CPUTYPE]", "CpuName=KQ51242", "", "[MEMBER]", "F0=2", "F1=0 0 prog.abs",
                                  "F2=0 1 main.c", "", "[RUNSET]", "CONVERT=1", "", "[CNV]", "Kind=1", ""});
  const std::string prj = write("p/prog.prj", first);
  // Two answers are needed, one for the message box and one for the sheet shown as a modal dialog.
  host.answer(kManAnswerOk);
  host.answer_modal([](const ManModalRequest&) { return kManAnswerOk; });
  CManProject* p = open(prj);
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
  EXPECT_EQ(read(dir + "p/prog.v01"), first);
  EXPECT_TRUE(fs::is_directory(dir + "p/Debug/OPT"));
  EXPECT_NE(read(prj).find("PRJVer=1"), std::string::npos);
  EXPECT_NE(read(prj).find("F2=0 c 1 main.c"), std::string::npos);
  // No data file was written beforehand, so the conversion made this one.
  EXPECT_TRUE(fs::exists(dir + "p/prog.dat"));
  // The old Kind=1 under [CNV] becomes the converter format 2.
  EXPECT_EQ(p->GetCurrentConfig()->GetConverterFormat(), 2);
}

// A first-form project made a real-time-OS one hands the configurator its
// configuration file in the configuration's folder; a refusal there
// leaves the project unopened.
TEST_F(OldFormsTest, FirstFormOfARealTimeOsProjectSelectsItsConfigurationFile) {
  const std::string first = crlf({"[CPUTYPE]", "CpuName=KQ51242", "", "[MEMBER]", "F0=1", "F1=0 0 prog.abs", ""});
  StandInConfigurator rcf;
  rcf.offered = 0;  // a yes would be kept for the tests after this one
  host.configurator = &rcf;
  // The refusal comes first, and the same project has to open in the next turn once the
  // configurator accepts.
  for (int accept : {0, 1}) {
    SCOPED_TRACE(accept);
    // The first turn can leave a backup and a changed project behind, so the one is removed and
    // the other written again.
    fs::remove(dir + "p/prog.v01");
    const std::string prj = write("p/prog.prj", first);
    rcf.accept = accept;
    // Cleared so that the second turn cannot pass on the path the first one recorded.
    rcf.selected.clear();
    host.answer(kManAnswerOk);
    host.answer_modal([](const ManModalRequest& r) {
      // Only a request that carries a sheet is changed; the kind chosen here is what brings the
      // configurator in.
      if (auto* sheet = static_cast<ManNewProject*>(r.data)) sheet->kind = kManProjectVantos;
      return kManAnswerOk;
    });
    CManProject* p = open(prj);
    // Checked for both answers: the file is offered even when the configurator then refuses it.
    EXPECT_EQ(rcf.selected, dir + "p/Debug/kernel.rcf");
    EXPECT_EQ(p != nullptr, accept == 1) << ::testing::PrintToString(host.box_texts());
    if (p != nullptr) w->RemoveProject(p);
  }
  // The loop uses only EXPECT, so a failed check does not skip this line and leave the host
  // pointing at a local object.
  host.configurator = nullptr;
}

TEST_F(OldFormsTest, FirstFormTakesTheChoicesOfTheNewProjectSheet) {
  const std::string prj = write("p/prog.prj", crlf({"[CPUTYPE]", "CpuName=KQ51242", "", "[MEMBER]", "F0=2",
                                                    "F1=0 0 prog.abs", "F2=0 1 main.c", ""}));
  ChipLinker hooks;
  ManNewProject shown;
  host.answer(kManAnswerOk);
  host.answer_modal([&](const ManModalRequest& r) {
    auto* sheet = static_cast<ManNewProject*>(r.data);
    // A request without a sheet is cancelled, so the test does not go on with choices it never
    // made.
    if (sheet == nullptr) return kManAnswerCancel;
    // Copied before the changes below, to show what the sheet was filled with from the old file.
    shown = *sheet;
    sheet->chip = "KQ51254";
    sheet->load_module = "Out/renamed.abs";
    sheet->abi = 1;
    return kManAnswerOk;
  });
  CManProject* p = open(prj);
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
  // Filled from the old file.
  EXPECT_EQ(shown.chip, "KQ51242");
  EXPECT_EQ(shown.load_module, "prog.abs");
  EXPECT_EQ(shown.file_name, "prog.prj");
  EXPECT_EQ(shown.folder, dir + "p/");
  EXPECT_EQ(shown.kind, kManProjectAbsolute);
  CManConfig* c = p->GetCurrentConfig();
  EXPECT_EQ(c->GetChipName(), "KQ51254");
  EXPECT_EQ(c->GetAbi(), 1);
  // The sheet was given "Out/renamed.abs"; the load module's name is what stands after the folder.
  EXPECT_EQ(c->GetLoadModuleName(), "renamed.abs");
  // The chip's linker settings follow the chip chosen, not the old one.
  EXPECT_EQ(ChipLinker::entry_point(c), "KQ51254");
  // The choices have to be in the file too, not only in the open model.
  const std::string saved = read(prj);
  EXPECT_NE(saved.find("CpuName=KQ51254"), std::string::npos) << saved;
  EXPECT_NE(saved.find("renamed.abs"), std::string::npos) << saved;
}

TEST_F(OldFormsTest, FirstFormWithoutItsBackupStaysAsItWas) {
  const std::string first = crlf({"[CPUTYPE]", "CpuName=KQ51242", "", "[MEMBER]", "F0=1", "F1=0 0 prog.abs", ""});
  const std::string prj = write("p/prog.prj", first);
  // A folder under the backup's name keeps the backup from being written. Conversion has to stop
  // there, before it touches the project or makes a data file, as the old text would otherwise be
  // lost.
  mkdir("p/prog.v01");
  host.answer(kManAnswerOk);
  host.answer_modal([](const ManModalRequest&) { return kManAnswerOk; });
  EXPECT_EQ(open(prj), nullptr);
  const auto codes = host.box_codes();
  // The code is looked for among the boxes, since others may come before or after it.
  EXPECT_NE(std::find(codes.begin(), codes.end(), "E4137W"), codes.end()) << ::testing::PrintToString(codes);
  EXPECT_EQ(read(prj), first);
  EXPECT_FALSE(fs::exists(dir + "p/prog.dat"));
}

TEST_F(OldFormsTest, FirstFormOfAnotherSeriesIsRefused) {
  // The chip is all that tells the series here, as the file has no CpuSerise line.
  const std::string prj = write("p/prog.prj", crlf({"[CPUTYPE]", "CpuName=KQ62101", ""}));
  EXPECT_EQ(open(prj), nullptr);
  // The whole list is compared: the refusal shows this one box and asks nothing about converting.
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4201W"});
}

TEST_F(OldFormsTest, DataFileEntries) {
  const std::string prj = write("p/prog.prj", single("02.0100.00.0"));
  // Another series' blocks on both sides, an entry of a file that is no
  // member, an additional text holding "$other", a stamp past 32 bits.
  write("p/prog.dat", crlf({"$CPUSERIES-515", "$Prj-Debug", "$0", "x", "$end", "$Prjend", "$CPUSERIESEND"}) +
                          crlf({"$CPUSERIES-513", "$Prj-Debug"}) + data() +
                          crlf({"$gone.c,0", "-O 3", "$other", "$time", "1", "$end", "$2", "-m", "$other", "a",
                                "$other", "$time", "99999999999", "$end", "$Prjend", "$CPUSERIESEND", "$CPUSERIES-516", "y",
                                "$CPUSERIESEND"}));
  // A data file of the series form read into the single-form project.
  CManProject* p = open(prj);
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
  CManConfig* c = p->GetCurrentConfig();
  CManToolOptionEntry* linker = c->FindToolOptionEntryExact(nullptr, kManToolLinker);
  ASSERT_NE(linker, nullptr);
  // The linker has two entries, the "-w 1" one from data() and the later "$2"; the later one is
  // found. Its first "$other" opens the additional text and the second is a line of that text,
  // hence "a", CR LF, "$other".
  EXPECT_EQ(linker->GetAdditionalText(), "a\r\n$other");
  // The value is above 4294967295, so a stamp cut to 32 bits would not match.
  EXPECT_EQ(linker->GetStamp(), 99999999999);
  int members = 0;
  // Entries without a member belong to the configuration itself and are passed over. Of the two
  // file entries only main.c's is left, as gone.c is no member. The call that fetches an entry
  // also moves the position on.
  for (ManPos pos = c->GetFirstToolOptionEntryPos(kManToolCompiler); pos != nullptr;)
    if (c->GetNextToolOptionEntry(pos)->GetMember() != nullptr) ++members;
  EXPECT_EQ(members, 1);
  // Written in the series form, the other series stay where they were.
  p->SetFileFormat(kManFormatCurrent);
  ASSERT_EQ(ManWriteSimDataFile(*p, dir + "p/prog.dat", 1), 1);
  const std::string d = read(dir + "p/prog.dat");
  EXPECT_EQ(d.rfind("$CPUSERIES-515\r\n", 0), 0u) << d;
  EXPECT_NE(d.find("$CPUSERIESEND\r\n$CPUSERIES-513\r\n$Prj-Debug\r\n"), std::string::npos) << d;
  EXPECT_NE(d.find("$CPUSERIES-516\r\ny\r\n$CPUSERIESEND\r\n"), std::string::npos) << d;
  // The entry that found no member was dropped on reading, so it is not written back.
  EXPECT_EQ(d.find("gone.c"), std::string::npos);
  EXPECT_NE(d.find("$time\r\n99999999999\r\n"), std::string::npos);
}

// A hand-edited entry with two "$time" lines: the last gives the stamp and
// the earlier one, with its value, stays in the additional text.
TEST_F(OldFormsTest, ASecondTimeLineKeepsTheFirstAsText) {
  const std::string prj = write("p/prog.prj", single("02.0100.00.0"));
  std::string d;
  // Kind 2 is left out, so the linker's only entry is the hand-edited one below.
  for (const char* kind : {"$0", "$1", "$3", "$4", "$5"}) d += crlf({kind, "-w 1", "$other", "$time", "5", "$end"});
  write("p/prog.dat", d + crlf({"$2", "-m", "$other", "a", "$time", "77", "$time", "88", "$end"}));
  CManProject* p = open(prj);
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
  CManToolOptionEntry* linker = p->GetCurrentConfig()->FindToolOptionEntryExact(nullptr, kManToolLinker);
  ASSERT_NE(linker, nullptr);
  EXPECT_EQ(linker->GetOptionText(), "-m\r\n");
  // While the lines are read, "$time" with 77 looks like the stamp until the second "$time"
  // follows. Both lines then go to the text after "a", and 88 becomes the stamp.
  EXPECT_EQ(linker->GetAdditionalText(), "a\r\n$time\r\n77");
  EXPECT_EQ(linker->GetStamp(), 88);
}

// The series block is found by its lines whatever their ends, and a
// second block of the series (left by a writer that did not find the
// first) goes: the file keeps the block the reader takes, between the
// other series' blocks.
TEST_F(OldFormsTest, TheSeriesBlockIsReplacedWhateverTheLineEnds) {
  const std::string prj = write("p/prog.prj", single("02.0100.00.0"));
  const std::string before = "$CPUSERIES-515\n$0\nx\n$end\n$CPUSERIESEND\n";
  // The first line ends in CR LF and the others in LF, so a block of mixed line ends has to come
  // through unchanged as well.
  const std::string after = "$CPUSERIES-516\r\ny\n$CPUSERIESEND\n";
  const std::string stale = "$CPUSERIES-513\n$Prj-Debug\n$2\n-stale\n$other\n$time\n5\n$end\n$Prjend\n$CPUSERIESEND\n";
  // The whole file converted to CR LF once more: every line ends in CR CR LF.
  const auto twice = [](const std::string& text) {
    std::string out;
    for (const char c : text)
      if (c == '\n') out += "\r\r\n";
      else if (c != '\r') out += c;
    return out;
  };
  const auto same = [](const std::string& text) { return text; };
  // Every line end a lone CR, or the ends CR LF, LF, CR and CR CR LF in turn.
  const auto in_turn = [](std::vector<std::string> turns) {
    return [turns](const std::string& text) {
      std::string out;
      size_t turn = 0;
      for (const char c : text)
        if (c == '\n') out += turns[turn++ % turns.size()];
        else if (c != '\r') out += c;
      return out;
    };
  };
  const auto cr = in_turn({"\r"}), mixed = in_turn({"\r\n", "\n", "\r", "\r\r\n"});
  // The ends member turns the plain blocks into the form they have in that file, which is the form
  // the writer has to leave them in.
  const struct {
    const char* why;
    std::string file;
    std::function<std::string(const std::string&)> ends;
  } cases[] = {
      {"LF", before + stale + after, same},
      {"CR CR LF", twice(before + stale + after), twice},
      {"CR", cr(before + stale + after), cr},
      // Each part given its ends from the first turn, as the expected texts are.
      {"every end in turn", mixed(before) + mixed(stale) + mixed(after), mixed},
      {"a second block", before + crlf({"$CPUSERIES-513", "$CPUSERIESEND"}) + stale + after, same},
      {"a second block without its end",
       before + crlf({"$CPUSERIES-513", "$CPUSERIESEND"}) + after + stale.substr(0, stale.rfind("$CPUSERIESEND")), same},
  };
  // Opened before there is a data file, so the entries are defaults and nothing of the stale block
  // can come from the model.
  CManProject* p = open(prj);
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
  p->SetFileFormat(kManFormatCurrent);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    write("p/prog.dat", c.file);
    ASSERT_EQ(ManWriteSimDataFile(*p, dir + "p/prog.dat", 1), 1);
    const std::string d = read(dir + "p/prog.dat");
    // The line end that closes a kept block is written as CR LF whatever it was, so the expected
    // text is trimmed and gets a CR LF of its own. Line ends inside the block stay as they are.
    EXPECT_EQ(d.rfind(ManTrim(c.ends(before)) + "\r\n$CPUSERIES-513\r\n$Prj-Debug\r\n", 0), 0u) << d;
    // First and last place are the same, so the series has one block; the check above already
    // showed that there is one.
    EXPECT_EQ(d.find("$CPUSERIES-513"), d.rfind("$CPUSERIES-513")) << d;
    EXPECT_EQ(d.find("-stale"), std::string::npos) << d;
    EXPECT_NE(d.find("$CPUSERIESEND\r\n" + ManTrim(c.ends(after)) + "\r\n"), std::string::npos) << d;
  }
}

// An older project file and its data file edited elsewhere read as they
// were, whatever their line ends: the sections of the one, the series
// block and its entries of the other, with no line a CR longer.
TEST_F(OldFormsTest, AnOlderProjectAndItsDataFileReadWhateverTheirLineEnds) {
  // The text is built with CR LF; each CR is dropped and each LF replaced by the next line end, so
  // the number of lines stays the same.
  const auto in_turn = [](const std::string& text, const std::vector<std::string>& turns) {
    std::string out;
    size_t turn = 0;
    for (const char c : text)
      if (c == '\n') out += turns[turn++ % turns.size()];
      else if (c != '\r') out += c;
    return out;
  };
  const struct {
    const char* what;
    std::vector<std::string> turns;
  } forms[] = {{"LF", {"\n"}},
               {"CR CR LF", {"\r\r\n"}},
               {"CR", {"\r"}},
               {"CR LF, LF, CR and CR CR LF in turn", {"\r\n", "\n", "\r", "\r\r\n"}}};
  const std::string blocks = crlf({"$CPUSERIES-513", "$Prj-Debug"}) + data() + crlf({"$Prjend", "$CPUSERIESEND"});
  int n = 0;
  for (const auto& form : forms) {
    SCOPED_TRACE(form.what);
    // The number is raised here, so the folder uses the old value and the project the new one:
    // f0/prog1.prj, then f1/prog2.prj.
    const std::string folder = "f" + std::to_string(n++) + "/";
    write(folder + "main.c", "int main(void) { return 0; }\n");
    mkdir(folder + "OBJ");
    mkdir(folder + "LST");
    // Projects of one workspace have names of their own.
    const std::string prj = write(folder + "prog" + std::to_string(n) + ".prj", in_turn(single("02.0100.00.0"), form.turns));
    // Named as the [OPTIONFILE] section has it, not after the project file.
    write(folder + "prog.dat", in_turn(blocks, form.turns));
    // Drops the boxes of the form before, so the check for none below concerns this form only.
    host.clear();
    CManProject* p = open(prj);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(host.box_texts());
    EXPECT_TRUE(host.box_texts().empty()) << ::testing::PrintToString(host.box_texts());
    EXPECT_EQ(p->GetFileFormat(), kManFormatOld);
    CManConfig* c = p->GetCurrentConfig();
    EXPECT_EQ(c->GetConverterFormat(), 2);
    EXPECT_EQ(c->GetLoadModuleName(), "prog.abs");
    EXPECT_NE(p->FindMember(dir + folder + "main.c", 0), nullptr);
    CManToolOptionEntry* linker = c->FindToolOptionEntryExact(nullptr, kManToolLinker);
    ASSERT_NE(linker, nullptr);
    // A CR that stayed on the line would show here as "-w 1" followed by CR CR LF.
    EXPECT_EQ(linker->GetOptionText(), "-w 1\r\n");
    std::vector<std::string> member_texts;
    for (ManPos pos = c->GetFirstToolOptionEntryPos(kManToolCompiler); pos != nullptr;)
      if (CManToolOptionEntry* e = c->GetNextToolOptionEntry(pos); e->GetMember() != nullptr)
        member_texts.push_back(e->GetOptionText() + "|" + e->GetAdditionalText());
    // One text in the list also shows that main.c's entry found its member, which it does only if
    // its name was read without a CR.
    EXPECT_EQ(member_texts, std::vector<std::string>{"-O 1\r\n|-lsnx ON"});
    EXPECT_EQ(linker->GetStamp(), 5);
  }
}

TEST_F(OldFormsTest, MissingDataFileGivesTheDefaults) {
  const std::string prj = write("p/prog.prj", single("02.0100.00.0"));
  CManProject* p = open(prj);
  ASSERT_NE(p, nullptr);
  // One box and no more: the project opens all the same, and the configuration still gets its tool
  // entries.
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4023W"});
  EXPECT_NE(p->GetCurrentConfig()->FindToolOptionEntryExact(nullptr, kManToolAssembler), nullptr);
}

TEST_F(OldFormsTest, SeriesDefaultsFile) {
  const std::string file =
      write("uxman513.dat", crlf({"$CPUSERIES-515", "$1", "-w 9", "$other", "$end", "$CPUSERIESEND", "$CPUSERIES-513",
                                  "$1", "-w 2", "-g", "$other", "-lsnx ON", " more ", "$time", "0", "$end",
                                  "$CPUSERIESEND"}));
  std::string option, additional;
  // The "$1" of series 515 comes first in the file and has to be passed over for the one in the
  // block of 513.
  EXPECT_EQ(ManReadDataFileDefaults(file, 1, option, additional), 0);
  EXPECT_EQ(option, "-w 2\r\n-g\r\n");
  // The option lines keep a CR LF each, while the additional lines are joined by a space and
  // trimmed at the ends: "-lsnx ON", a space and " more " give two spaces in the middle and none
  // at the end.
  EXPECT_EQ(additional, "-lsnx ON  more");
  // The block has no "$4" entry, which gives -2; a file that is not there gives -1.
  EXPECT_EQ(ManReadDataFileDefaults(file, 4, option, additional), -2);
  EXPECT_EQ(ManReadDataFileDefaults(dir + "none.dat", 1, option, additional), -1);
}

TEST_F(OldFormsTest, SeriesDefaultsAreTakenAtStart) {
  CCpuSeriesBase& series = ManGetCpuSeries();
  // The series object is shared by the tests of this program, so its texts are copied here and put
  // back at the end.
  std::vector<std::pair<std::string, std::string>> built_in;
  for (int kind = 0; kind < kManToolKindCount; ++kind)
    built_in.emplace_back(series.GetDefaultToolOptions(kind), series.GetSecondToolOptions(kind));
  const char* saved = std::getenv("LUMTRA");
  // Copied because setenv may change or free the text getenv pointed to; later the pointer is only
  // compared with null.
  const std::string old_root = saved != nullptr ? saved : "";
  ::setenv("LUMTRA", (dir + "root").c_str(), 1);
  EXPECT_EQ(ManLoadSeriesDefaults(), -1);
  // A load without a file leaves the texts as they were.
  EXPECT_EQ(series.GetDefaultToolOptions(kManToolAssembler), built_in[kManToolAssembler].first);
  // The file is looked for under the LUMTRA root, in lib/513.
  write("root/lib/513/uxman513.dat",
        crlf({"$CPUSERIES-513", "$1", "-w 2", "$other", "-lsnx ON", "$end", "$CPUSERIESEND"}));
  EXPECT_EQ(ManLoadSeriesDefaults(), 1);
  EXPECT_EQ(series.GetDefaultToolOptions(kManToolAssembler), "-w 2\r\n");
  EXPECT_EQ(series.GetSecondToolOptions(kManToolAssembler), "-lsnx ON");
  // The file has an entry for the assembler alone, so the other kinds keep the texts they had.
  EXPECT_EQ(series.GetDefaultToolOptions(kManToolLinker), built_in[kManToolLinker].first);
  // The checks above are all EXPECT, so a failure still reaches this restoring; an ASSERT would
  // return before it.
  for (int kind = 0; kind < kManToolKindCount; ++kind) {
    series.SetDefaultToolOptions(kind, built_in[kind].first);
    series.SetSecondToolOptions(kind, built_in[kind].second);
  }
  // A variable that was set but empty is set again, and one that was not set is removed, so later
  // tests see the environment as it was.
  if (saved != nullptr) ::setenv("LUMTRA", old_root.c_str(), 1);
  else ::unsetenv("LUMTRA");
}

}  // namespace
