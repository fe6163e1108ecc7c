// Project and workspace files written from a model made of the example
// sources, read into a fresh model and written again; hand-edited files
// and the failures of reading and saving.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/store/memory_page.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/workspace_file.h"
#include "tests/unprivileged.h"

namespace fs = std::filesystem;

namespace {

class ProjectFileTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    page = std::make_unique<ManMemoryPage>();
    host.page = page.get();
    ManInstallProjectFileReader();
  }
  void TearDown() override {
    ManAdoptWorkspace(nullptr);
    ManSetProjectFileReader(nullptr);
    ManProfileClose();
    host.page = nullptr;
    page.reset();
    ModelTest::TearDown();
  }

  CManPrjMember* add_shown(CManProject& project, const std::string& name, ManTreeItem parent = nullptr) {
    const std::string path = project.GetFolder() + name;
    ManFileEntryPair entry(path, project.GetFolder(), 1, &project);
    const ManPos pos = project.InsertMember(entry, ManGetMemberKindOfFile(path, project.GetFileFormat()), 0, 1);
    if (pos == nullptr) return nullptr;
    CManPrjMember* m = ManList<CManPrjMember>::GetAt(pos);
    m->SetTreeItem(ManPrjPageInsertItem(parent != nullptr ? parent : project.GetTreeItem(), m, m->GetName()));
    return m;
  }
  ManTreeItem add_folder(CManProject& project, const std::string& name, ManTreeItem parent = nullptr) {
    ManFileEntryPair entry(name, project.GetFolder(), 0, &project);
    const ManPos pos = project.InsertMember(entry, kManKindFolder, 1, 1);
    auto* f = static_cast<ManFolderItem*>(ManList<CManPrjMember>::GetAt(pos));
    f->SetTreeItem(ManPrjPageInsertItem(parent != nullptr ? parent : project.GetTreeItem(), f, f->GetName()));
    return f->GetTreeItem();
  }
  ManTreeItem find_folder(ManTreeItem parent, const std::string& name) {
    for (ManTreeItem c = ManPrjPageGetChildItem(parent); c != nullptr; c = ManPrjPageGetNextSiblingItem(c))
      if (auto* f = dynamic_cast<ManFolderItem*>(ManPrjPageGetItemObject(c)); f != nullptr && f->GetName() == name)
        return c;
    return nullptr;
  }
  void copy_example(const std::string& from, const std::string& to) {
    fs::create_directories(fs::path(to).parent_path());
    fs::copy_file(std::string(M513_SOURCE_DIR) + "/examples/" + from, to, fs::copy_options::overwrite_existing);
  }

  // The C example with two configurations, a folder of its own, a member
  // with its own options, customize-build commands, and a library of the
  // assembler example's sum.asm as its sub-project.
  void make_examples() {
    CManWorkspace* w = open_workspace();
    CManProject* prog = w->CreateProject(new_project("prog.prj"));
    ASSERT_NE(prog, nullptr);
    for (const char* f : {"main.c", "filter.c", "filter.h", "stack.asm"}) copy_example(std::string("c/") + f, dir + "prog/" + f);
    ManTreeItem sources = find_folder(prog->GetTreeItem(), "Source Files");
    ASSERT_NE(sources, nullptr);
    ASSERT_NE(add_shown(*prog, "main.c"), nullptr);
    CManPrjMember* filter = add_shown(*prog, "filter.c", sources);
    ASSERT_NE(filter, nullptr);
    ManTreeItem sub = add_folder(*prog, "Sub", sources);
    ASSERT_NE(add_shown(*prog, "stack.asm", sub), nullptr);
    ASSERT_NE(add_shown(*prog, "filter.h", find_folder(prog->GetTreeItem(), "Include Files")), nullptr);
    CManConfig* debug = prog->GetCurrentConfig();
    debug->SetToolOptionEntry(filter, "-O 2\r\n-w 2\r\n", kManToolCompiler, "-lsnx ON", 1700000000);
    ASSERT_NE(prog->AddConfig("Release", debug), nullptr);
    auto entry = std::make_unique<ManPrjToolEntry>(prog, [] {});
    entry->SetTitle("Stamp");
    entry->SetExeName("/bin/echo");
    entry->SetOption("%(FILE)");
    entry->SetFileData("first\r\nsecond\r\n");
    prog->GetCommandList(2)->push_back(std::move(entry));

    CManProject* lib = w->CreateProject(new_project("sumlib.prj", kManProjectLibrary));
    ASSERT_NE(lib, nullptr);
    copy_example("sum.asm", dir + "sumlib/sum.asm");
    ASSERT_NE(add_shown(*lib, "sum.asm"), nullptr);
    prog->AddSubProject(lib);
    lib->AddParentProject(prog);
    ManLinkConfigToSubProjectConfig(debug, lib->GetCurrentConfig(), 0);
    w->SetActiveProject(prog);
    for (CManProject* p : {prog, lib}) ManPrjPageRefreshItem(p->GetTreeItem());
    ManPrjPageRefreshItem(sources);
  }

  int save_all() {
    CManWorkspace* w = ManGetWorkspace();
    int ok = 1;
    for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) ok &= ManSaveProjectFile(*w->GetNextProject(p), 1);
    return ok & ManWriteWorkspaceFile(*w, dir + "work.wsp");
  }
  int reopen(const std::string& wsp) {
    ManAdoptWorkspace(nullptr);
    page = std::make_unique<ManMemoryPage>();
    host.page = page.get();
    auto w = std::make_unique<CManWorkspace>();
    w->SetupNameEntry(wsp);
    CManWorkspace* raw = w.get();
    ManAdoptWorkspace(std::move(w));
    return ManReadWorkspaceFile(*raw, wsp);
  }
  std::map<std::string, std::string> files() {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      // Reading a project writes its option files, as opening one does.
      if (e.is_regular_file() && e.path().string().find("/config/") == std::string::npos &&
          e.path().string().find("/OPT/") == std::string::npos)
        out[e.path().string()] = read(e.path().string());
    return out;
  }

  std::unique_ptr<ManMemoryPage> page;
};

TEST_F(ProjectFileTest, ExamplesComeBackByteForByte) {
  make_examples();
  ASSERT_EQ(save_all(), 1) << ::testing::PrintToString(host.box_texts());
  const std::string prj = read(dir + "prog/prog.prj"), dat = read(dir + "prog/prog.dat"),
                    lib = read(dir + "sumlib/sumlib.prj"), wsp = read(dir + "work.wsp");
  EXPECT_NE(prj.find("F0=7\r\nF1=0 c main.c\r\nF2=0 f Include Files\r\nF3=0 h filter.h\r\nF4=0 f Source Files\r\n"
                     "F5=0 c filter.c\r\nF6=0 f Source Files\\Sub\r\nF7=0 a stack.asm\r\n"),
            std::string::npos)
      << prj;
  EXPECT_NE(prj.find("T0-FileData-0=first\r\nT0-FileData-1=second\r\nT0-FileDataCount=2\r\n"), std::string::npos);
  EXPECT_NE(dat.find("$filter.c,0\r\n-O 2\r\n-w 2\r\n$other\r\n-lsnx ON\r\n$time\r\n1700000000\r\n$end\r\n"),
            std::string::npos)
      << dat;
  host.clear();
  ASSERT_EQ(reopen(dir + "work.wsp"), 1) << ::testing::PrintToString(host.box_texts());
  EXPECT_TRUE(host.box_texts().empty()) << ::testing::PrintToString(host.box_texts());
  CManWorkspace* w = ManGetWorkspace();
  ASSERT_EQ(w->GetProjectCount(), 2);
  EXPECT_EQ(w->GetActiveProject()->GetName(), "prog.prj");
  ASSERT_EQ(save_all(), 1);
  EXPECT_EQ(read(dir + "prog/prog.prj"), prj);
  EXPECT_EQ(read(dir + "prog/prog.dat"), dat);
  EXPECT_EQ(read(dir + "sumlib/sumlib.prj"), lib);
  EXPECT_EQ(read(dir + "work.wsp"), wsp);
}

// Folders and files added after the tree was last put in order (a scan,
// a drop, a command of another module) stand behind the project's own
// folders, files and links until the next refresh: a save then still
// writes them, and they come back.
TEST_F(ProjectFileTest, MembersAddedBehindTheSortedTreeAreSavedToo) {
  make_examples();
  CManProject* prog = ManGetWorkspace()->GetActiveProject();
  ASSERT_NE(ManPrjPageAddSubProjectItem(prog->GetTreeItem(), "sumlib.prj"), nullptr);
  copy_example("c/main.c", dir + "prog/late/late.c");
  ManTreeItem late = add_folder(*prog, "Late");
  ASSERT_NE(add_shown(*prog, "late/late.c", late), nullptr);
  ASSERT_EQ(save_all(), 1);
  const std::string prj = read(dir + "prog/prog.prj");
  EXPECT_NE(prj.find("F8=0 f Late\r\nF9=0 c late/late.c\r\n"), std::string::npos) << prj;
  ASSERT_EQ(reopen(dir + "work.wsp"), 1);
  prog = ManGetWorkspace()->GetActiveProject();
  ManTreeItem read_back = find_folder(prog->GetTreeItem(), "Late");
  ASSERT_NE(read_back, nullptr);
  ManTreeItem file = ManPrjPageGetChildItem(read_back);
  ASSERT_NE(file, nullptr);
  auto* member = dynamic_cast<CManPrjMember*>(ManPrjPageGetItemObject(file));
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->GetName(), "late.c");
}

TEST_F(ProjectFileTest, AnEmptiedSetupListStillSaves) {
  make_examples();
  CManConfig* debug = ManGetWorkspace()->GetActiveProject()->GetCurrentConfig();
  debug->ClearSetupFileList();
  ASSERT_EQ(save_all(), 1);
  EXPECT_NE(read(dir + "prog/prog.prj").find("[DebState-Debug]\r\nSupCount=0\r\n\r\n"), std::string::npos);
  ASSERT_EQ(reopen(dir + "work.wsp"), 1);
  CManPrjMember* setup = ManGetWorkspace()->GetActiveProject()->GetCurrentConfig()->GetCurrentSetupFile();
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->GetStoredPath(), "Debug/prog.sup");
}

// A configuration of a Boot ROM chip comes back with the one default
// folder it was saved with: the default the reader adds when missing is
// the same folder the new project and the settings dialog use.
TEST_F(ProjectFileTest, ABootRomChipKeepsItsOneDefaultFolder) {
  const std::string csv = write("chips.csv", "513,14\r\nKQFX,RQN16FX,0xFF0000:0xFFFFFF,1\r\n");
  CManWorkspace* w = open_workspace();
  ManNewProject np = new_project("fx.prj");
  np.chip = "KQFX";
  np.cpu_info_file = csv;
  CManProject* fx = w->CreateProject(np);
  ASSERT_NE(fx, nullptr);
  w->SetActiveProject(fx);
  const std::vector<std::string> one{ManGetToolInstallDir() + "BootROM"};
  std::vector<std::string> folders;
  fx->GetCurrentConfig()->GetBootRomFolders(folders);
  ASSERT_EQ(folders, one);
  ASSERT_EQ(save_all(), 1);
  ASSERT_EQ(reopen(dir + "work.wsp"), 1);
  folders.clear();
  ManGetWorkspace()->GetActiveProject()->GetCurrentConfig()->GetBootRomFolders(folders);
  EXPECT_EQ(folders, one);
}

TEST_F(ProjectFileTest, ForeignSectionsStayInFront) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  // A hand edit: a section of another tool, and the keys of a known one
  // in another order.
  std::string prj = read(dir + "prog/prog.prj");
  prj = "[Mine]\r\nkeep=1\r\n\r\n" + prj;
  const size_t kind = prj.find("[PRJKIND]");
  prj.insert(kind, "[PrjInfo]\r\nActive=Release\r\nPrjInfo-1=Release\r\nPrjInfo-0=Debug\r\nCount=2\r\n\r\n");
  const size_t old = prj.find("[PrjInfo]", kind + 60);
  prj.erase(old, prj.find("\r\n\r\n", old) + 4 - old);
  write("prog/prog.prj", prj);
  std::string wsp = read(dir + "work.wsp");
  write("work.wsp", wsp + "[Other]\r\nx=y\r\n\r\n");
  ASSERT_EQ(reopen(dir + "work.wsp"), 1);
  EXPECT_EQ(ManGetWorkspace()->GetActiveProject()->GetCurrentConfigName(), "Release");
  ASSERT_EQ(save_all(), 1);
  EXPECT_EQ(read(dir + "prog/prog.prj").rfind("[Mine]\r\nkeep=1\r\n\r\n[Version]", 0), 0u);
  EXPECT_EQ(read(dir + "work.wsp").rfind("[Other]\r\nx=y\r\n\r\n[CPUTYPE]", 0), 0u);
}

// A folder key edited by hand with leading blanks and no separator at the
// end is the folder the configuration then holds, found without a word.
TEST_F(ProjectFileTest, AFolderKeyIsCheckedAsTheConfigurationHoldsIt) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  std::string prj = read(dir + "prog/prog.prj");
  const std::string obj = "[DirInfo-Debug]\r\nCONFIG=Debug/\r\nOBJ=Debug/OBJ/\r\n";
  ASSERT_NE(prj.find(obj), std::string::npos) << prj;
  prj.replace(prj.find(obj), obj.size(), "[DirInfo-Debug]\r\nCONFIG=Debug/\r\nOBJ=  Debug/OBJ\r\n");
  write("prog/prog.prj", prj);
  host.boxes.clear();
  ASSERT_EQ(reopen(dir + "work.wsp"), 1);
  EXPECT_TRUE(host.box_codes().empty()) << ::testing::PrintToString(host.box_texts());
  CManProject* p = ManGetWorkspace()->FindProject("prog.prj", nullptr);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->FindConfig("Debug")->GetObjectFolder(0), "Debug/OBJ/");
}

// An entry whose options do not load gets the defaults back when the
// project is read; the project is then one to save, and one saved so
// opens clean.
TEST_F(ProjectFileTest, OptionsPutBackOnReadingAreSaved) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  std::string dat = read(dir + "prog/prog.dat");
  const size_t at = dat.find("$1\r\n");
  ASSERT_NE(at, std::string::npos) << dat;
  dat.erase(at + 4, dat.find("$other\r\n", at) - (at + 4));
  write("prog/prog.dat", dat);
  host.boxes.clear();
  ASSERT_EQ(reopen(dir + "work.wsp"), 1);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4023W"});
  CManProject* p = ManGetWorkspace()->FindProject("prog.prj", nullptr);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IsModified(), 1);
  ASSERT_EQ(save_all(), 1);
  host.boxes.clear();
  ASSERT_EQ(reopen(dir + "work.wsp"), 1);
  EXPECT_TRUE(host.box_codes().empty()) << ::testing::PrintToString(host.box_texts());
  EXPECT_EQ(ManGetWorkspace()->FindProject("prog.prj", nullptr)->IsModified(), 0);
}

// Files edited elsewhere with other line ends, all or some: read as they
// were, and saved back in their one CR LF form, the data file with one
// block of the series. An option changed after such a read is what the
// next read finds, in the configuration it was given to and in a copy.
TEST_F(ProjectFileTest, FilesWithOtherLineEndsReadAndSaveAsBefore) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  const std::vector<std::string> names = {"work.wsp", "prog/prog.prj", "prog/prog.dat", "sumlib/sumlib.prj",
                                          "sumlib/sumlib.dat"};
  std::map<std::string, std::string> kept;
  for (const std::string& n : names) kept[n] = read(dir + n);
  // Each CR LF of the saved files given the end the form's turn asks for:
  // LF alone, LF and CR LF in turn, CR CR LF (a CR LF file converted once
  // more), CR alone, or every end in turn.
  const struct {
    const char* what;
    std::vector<const char*> turns;
  } forms[] = {{"LF", {"\n"}},
               {"mixed", {"\n", "\r\n"}},
               {"CR CR LF", {"\r\r\n"}},
               {"CR", {"\r"}},
               {"CR LF, LF, CR and CR CR LF in turn", {"\r\n", "\n", "\r", "\r\r\n"}}};
  const auto ends = [](const std::string& text, const std::vector<const char*>& turns) {
    std::string out;
    size_t turn = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        out += turns[turn++ % turns.size()];
        ++i;
        continue;
      }
      out += text[i];
    }
    return out;
  };
  const auto linker_text = [](CManConfig* c) {
    CManToolOptionEntry* e = c != nullptr ? c->FindToolOptionEntryExact(nullptr, kManToolLinker) : nullptr;
    return e != nullptr ? e->GetOptionText() : std::string("(none)");
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.what);
    for (const std::string& n : names) {
      write(n, ends(kept[n], form.turns));
      ASSERT_NE(read(dir + n), kept[n]) << n;
    }
    host.clear();
    ASSERT_EQ(reopen(dir + "work.wsp"), 1);
    EXPECT_TRUE(host.box_texts().empty()) << ::testing::PrintToString(host.box_texts());
    ASSERT_EQ(save_all(), 1);
    for (const std::string& n : names) EXPECT_EQ(read(dir + n), kept[n]) << n;

    for (const std::string& n : names) write(n, ends(kept[n], form.turns));
    ASSERT_EQ(reopen(dir + "work.wsp"), 1);
    CManProject* prog = ManGetWorkspace()->GetActiveProject();
    CManConfig* debug = prog->FindConfig("Debug");
    ASSERT_NE(debug, nullptr);
    debug->SetToolOptionEntry(nullptr, "-Xmarker\r\n", kManToolLinker, "", 1700000001);
    ASSERT_NE(prog->AddConfig("Copy", debug), nullptr);
    ASSERT_EQ(save_all(), 1);
    const std::string dat = read(dir + "prog/prog.dat");
    size_t blocks = 0;
    for (size_t at = dat.find("$CPUSERIES-"); at != std::string::npos; at = dat.find("$CPUSERIES-", at + 1)) ++blocks;
    EXPECT_EQ(blocks, 1u) << dat;
    host.clear();
    ASSERT_EQ(reopen(dir + "work.wsp"), 1);
    EXPECT_TRUE(host.box_texts().empty()) << ::testing::PrintToString(host.box_texts());
    prog = ManGetWorkspace()->GetActiveProject();
    EXPECT_EQ(linker_text(prog->FindConfig("Debug")), "-Xmarker\r\n");
    EXPECT_EQ(linker_text(prog->FindConfig("Copy")), "-Xmarker\r\n");
  }
}

TEST_F(ProjectFileTest, RefusedFilesChangeNothing) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  const std::string prj = read(dir + "prog/prog.prj");
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = prj;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  struct Case {
    const char* name;
    std::string text;
    const char* code;
  };
  const Case cases[] = {
      {"another series", replaced("[CPUTYPE]\r\nCpuSerise=513", "[CPUTYPE]\r\nCpuSerise=515"), "E4201W"},
      {"a tool key", replaced("[RUNSET-Debug]\r\n", "[RUNSET]\r\nTool=1\r\n\r\n[RUNSET-Debug]\r\n"), "E4200W"},
      {"no kind", replaced("mode=1", "nomode=1"), "E4200W"},
      {"a member line without its blanks", replaced("F1=0 c main.c", "F1=0c"), "E4200W"},
      {"empty", "", "E4200W"},
  };
  for (const Case& c : cases) {
    write("prog/prog.prj", c.text);
    const auto before = files();
    host.clear();
    ManAdoptWorkspace(nullptr);
    auto w = std::make_unique<CManWorkspace>();
    w->SetupNameEntry(dir + "prog/prog.wsp");
    EXPECT_EQ(w->AddExistingProject(dir + "prog/prog.prj", 0), nullptr) << c.name;
    const auto codes = host.box_codes();
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), c.code) != codes.end()) << c.name << ::testing::PrintToString(codes);
    EXPECT_EQ(files(), before) << c.name;
  }
}

// A device, a FIFO, a folder or a file larger than any project in the
// place of the workspace, a project or its data file: refused at once with
// the message for a file that cannot be read, and nothing is written.
TEST_F(ProjectFileTest, WhatIsNoFileIsRefusedAtOnce) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  const auto stamps = [&] {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_symlink() || !e.is_regular_file()) out[e.path().string()] = {};
      else if (e.path().string().find("/OPT/") == std::string::npos)
        out[e.path().string()] = {e.file_size(), e.last_write_time()};
    return out;
  };
  const char* kinds[] = {"zero", "fifo", "folder", "large"};
  for (const char* name : {"work.wsp", "prog/prog.prj", "prog/prog.dat"}) {
    const std::string path = dir + name;
    const std::string kept = read(path);
    for (const std::string kind : kinds) {
      fs::remove(path);
      if (kind == "zero") fs::create_symlink("/dev/zero", path);
      if (kind == "fifo") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      }
      if (kind == "folder") fs::create_directory(path);
      if (kind == "large") {
        write(name, "[Version]\r\n");
        fs::resize_file(path, kManLargestStoreFile + 1);  // a hole, written in no time
      }
      const auto before = stamps();
      host.clear();
      const bool workspace = std::string(name) == "work.wsp";
      EXPECT_EQ(reopen(dir + "work.wsp"), workspace ? 0 : 1) << name << " " << kind;
      // A folder where a project should be is no project file there.
      const char* code = kind == "folder" && std::string(name) == "prog/prog.prj" ? "E4138W" : "E4132W";
      const auto codes = host.box_codes();
      EXPECT_TRUE(std::find(codes.begin(), codes.end(), code) != codes.end())
          << name << " " << kind << ::testing::PrintToString(codes);
      EXPECT_EQ(stamps(), before) << name << " " << kind;
      fs::remove(path);
    }
    write(name, kept);
  }
}

// A configuration count that its names do not fill is told, not refused
// without a word.
TEST_F(ProjectFileTest, AConfigurationCountPastItsNamesIsTold) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  std::string prj = read(dir + "prog/prog.prj");
  const size_t at = prj.find("Count=2\r\nPrjInfo-0=");
  ASSERT_NE(at, std::string::npos) << prj;
  prj.replace(at, 7, "Count=2147483647");
  write("prog/prog.prj", prj);
  host.clear();
  reopen(dir + "work.wsp");
  const auto boxes = host.boxes;
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const ManBoxRequest& b) {
    return b.text.find("E4200W") == 0 && b.text.find("[PrjInfo]-[PrjInfo-2]") != std::string::npos;
  })) << ::testing::PrintToString(host.box_texts());
}

TEST_F(ProjectFileTest, EveryCutOfAProjectFileIsReadOrRefused) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  const std::string prj = read(dir + "prog/prog.prj");
  for (size_t n = 0; n < prj.size(); n += 7) {
    write("prog/prog.prj", prj.substr(0, n));
    auto w = std::make_unique<CManWorkspace>();
    w->SetupNameEntry(dir + "prog/prog.wsp");
    w->AddExistingProject(dir + "prog/prog.prj", 0);
  }
  SUCCEED();
}

TEST_F(ProjectFileTest, WorkspaceChecks) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  const std::string wsp = read(dir + "work.wsp");
  struct Case {
    const char* name;
    std::string from, to;
    std::vector<std::string> codes;
    int result;
  };
  const Case cases[] = {
      {"another series", "CpuSerise=513", "CpuSerise=515", {"E4235W"}, 0},
      {"no series", "CpuSerise=513", "Cpu=513", {"E4209W"}, 0},
      {"a missing file key", "FILE-1=", "FILE-9=", {"E4209W"}, 0},
      {"a missing project", "FILE-1=sumlib/sumlib.prj", "FILE-1=gone/gone.prj", {"E4138W", "E4236W"}, 1},
  };
  for (const Case& c : cases) {
    std::string t = wsp;
    t.replace(t.find(c.from), c.from.size(), c.to);
    write("work.wsp", t);
    const auto before = files();
    host.clear();
    EXPECT_EQ(reopen(dir + "work.wsp"), c.result) << c.name;
    EXPECT_EQ(host.box_codes(), c.codes) << c.name;
    EXPECT_EQ(files(), before) << c.name;
  }
  // The missing project is dropped, and the workspace is to be written.
  EXPECT_EQ(ManGetWorkspace()->GetProjectCount(), 1);
  EXPECT_TRUE(ManGetWorkspace()->GetChangedWhileLoading());
}

TEST_F(ProjectFileTest, EditorStatesAreRestoredUnlessAnExternalEditorIsUsed) {
  make_examples();
  ASSERT_EQ(save_all(), 1);
  std::string wsp = read(dir + "work.wsp");
  const std::string none = "[EditState]\r\nCount=0\r\n";
  ASSERT_NE(wsp.find(none), std::string::npos) << wsp;
  wsp.replace(wsp.find(none), none.size(), "[EditState]\r\nSTATE-1=prog/main.c:3\r\nSTATE-2=prog/filter.c:7\r\nCount=2\r\n");
  write("work.wsp", wsp);
  ASSERT_EQ(reopen(dir + "work.wsp"), 1);
  EXPECT_EQ(ManGetWorkspace()->GetEditorStates(),
            (std::vector<std::string>{dir + "prog/filter.c:7", dir + "prog/main.c:3"}));
  host.external_editor = 1;
  ASSERT_EQ(reopen(dir + "work.wsp"), 1);
  EXPECT_TRUE(ManGetWorkspace()->GetEditorStates().empty());
}

TEST_F(ProjectFileTest, FailedSavesLeaveTheOldFile) {
  if (m513_test::ran_unprivileged()) return;
  make_examples();
  ASSERT_EQ(save_all(), 1);
  const std::string prj = read(dir + "prog/prog.prj");
  CManProject* prog = ManGetWorkspace()->GetActiveProject();
  {
    // A folder that cannot be written to.
    fs::permissions(dir + "prog", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ManWriteProjectFile(*prog, prog->GetFullPath()), 0);
    fs::permissions(dir + "prog", fs::perms::owner_all);
    EXPECT_EQ(read(dir + "prog/prog.prj"), prj);
  }
  // A full disk: the safety copy of the old file still fits, the longer
  // new one does not.
  auto entry = std::make_unique<ManPrjToolEntry>(prog, [] {});
  entry->SetTitle(std::string(4000, 'x'));
  prog->GetCommandList(0)->push_back(std::move(entry));
  fs::remove(ManDefaultBackupPath("SIMPRJ"));
  const pid_t child = fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlim_t size = prj.size() + 100;
    rlimit limit{size, size};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    _exit(ManWriteProjectFile(*prog, prog->GetFullPath()) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(read(dir + "prog/prog.prj"), prj);
  EXPECT_EQ(read(ManDefaultBackupPath("SIMPRJ")), prj);
  // The same save with room succeeds and drops the copy.
  EXPECT_EQ(ManWriteProjectFile(*prog, prog->GetFullPath()), 1);
  EXPECT_FALSE(fs::exists(ManDefaultBackupPath("SIMPRJ")));
}

}  // namespace
