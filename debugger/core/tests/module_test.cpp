// The debugger module loaded as the IDE loads it: by dlopen, beside the
// stand-in common and manager modules, driven through its entries alone.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "debugger/core/tests/module_fixture.h"
#include "debugger/core/tests/stand_in_ide.h"
#include "ide/shared/file_list_box.h"
#include "ide/shared/host_link.h"
#include "platform/registry_store.h"

namespace {

using namespace module_fixture;

using ItemGetter = int (*)(unsigned, int*, char*, char*, int*);
using Count = int (*)();

TEST_F(Module, LoadsWithoutRunningAnythingAndAnswersTheMenuQueries) {
  // Nothing runs at load: no core exists before InitDLL.
  EXPECT_EQ(entry<Count>("GetAboutMsgCount")(), 0);
  EXPECT_TRUE(host_.boxes.empty());
  start_module(17);
  int id = 0, kind = -1;
  char key[256] = "", text[512] = "";
  const auto view = entry<ItemGetter>("GetCustomizeFuncViewItem");
  ASSERT_EQ(view(146, &id, key, text, &kind), 1);
  EXPECT_EQ(id, 35546);
  EXPECT_STREQ(key, "ViewSequence");
  id = 7;
  EXPECT_EQ(view(147, &id, key, text, &kind), 0);
  EXPECT_EQ(id, 7) << "nothing written past the table";
  EXPECT_EQ(entry<ItemGetter>("GetCustomizeFuncEditItem")(0, &id, key, text, &kind), 0);

  uint16_t keys[10];
  int shift[10], ctrl[10], alt[10], commands[10];
  ASSERT_EQ(entry<int (*)(int, uint16_t*, int*, int*, int*, int*)>("GetCustomizeDefaultKey")(0, keys, shift, ctrl, alt,
                                                                                            commands),
            10);
  EXPECT_EQ(keys[0], 116);
  EXPECT_EQ(commands[0], 35550);
  EXPECT_EQ(keys[7], 120);
  EXPECT_TRUE(shift[7] && ctrl[7] && !alt[7]);
  EXPECT_EQ(commands[9], 35806);

  // The host's View menu gets the debugger's windows and a separator.
  host_.menu.items = {{0, "File", false, {{1, "x", false, {}}}}, {0, "View", false, {{2, "y", false, {}}}}};
  int count = 0;
  const int inserted = entry<int (*)(int, int, int*)>("SetCustomizeFuncView")(1, 0, &count);
  EXPECT_EQ(count, 147);
  EXPECT_GT(inserted, 1);
  ASSERT_EQ(host_.menu.items[1].items.size(), static_cast<size_t>(inserted) + 1);
  EXPECT_TRUE(host_.menu.items[1].items[static_cast<size_t>(inserted) - 1].separator);
  EXPECT_EQ(entry<int (*)(int, int, int*)>("SetCustomizeFuncEdit")(2, 0, &count), 0);
  EXPECT_EQ(count, 0);

  // Commands the module does not carry yet and edits without a debug
  // window are left to the modules that handle them; the find commands
  // always answer.
  EXPECT_EQ(entry<int (*)(unsigned, int, void*, void*)>("OnCmdMsg")(35454, 0, nullptr, nullptr), 0);
  for (const char* edit : {"EditCopy", "EditPaste", "EditUndo", "EditProperty"})
    EXPECT_EQ(entry<int (*)(int)>(edit)(1), 0) << edit;
  EXPECT_EQ(entry<int (*)(int)>("EditFindString")(1), 1);
  EXPECT_EQ(entry<Count>("CanCloseModule")(), 1);
  EXPECT_EQ(entry<Count>("ExitInstance")(), 1);
  entry<void (*)()>("ExitDLL")();
}

// The language rule of the English texts: a library the profile names
// that does not exist is reported with its path; Japanese reads nothing.
struct LanguageCase {
  uint16_t language;
  const char* entry;  // the profile value set
  bool reported;
};

class ModuleLanguage : public Module, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ModuleLanguage, AMissingResourceLibraryIsReportedWithItsPath) {
  const LanguageCase& c = GetParam();
  const std::string missing = (dir_ / "absent_enu.so").string();
  {
    plat::AppProfile profile("Kelvora\\Meridax", "Meridax513");
    profile.write_string("AddinDLL\\Debugger", c.entry, missing);
    ASSERT_TRUE(profile.flush());
  }
  start_module(c.language);
  entry<void (*)()>("ExitDLL")();
  if (!c.reported) {
    EXPECT_TRUE(host_.boxes.empty()) << host_.boxes[0];
    return;
  }
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(host_.boxes[0], missing + "\nFile not found.");
}

INSTANTIATE_TEST_SUITE_P(Languages, ModuleLanguage,
                         ::testing::Values(LanguageCase{17, "EnuResFile", false}, LanguageCase{9, "EnuResFile", true},
                                           LanguageCase{0x8009, "EnuResFile", false},
                                           LanguageCase{0x8009, "EnuResFile2", true},
                                           LanguageCase{0x8011, "EnuResFile2", false}));

// The project manager's CPU information older than the module wants is
// told at start-up in the host's language, and the module starts.
TEST_F(Module, AnOldCpuInformationIsToldAndTheModuleStarts) {
  for (const auto& [language, text] : {std::pair<uint16_t, std::string>{9, "the CPU information is of an old version"},
                                       {17, "CPU情報のバージョンが旧バージョンです。"}}) {
    host_.boxes.clear(), host_.lines.clear();
    ide_->cpu_info_version = 3;
    start_module(language);
    std::string told;
    for (const std::string& s : host_.boxes) told += s + "\n";
    for (const std::string& s : host_.lines) told += s + "\n";
    EXPECT_NE(told.find(text), std::string::npos) << language << ": " << told;
    EXPECT_EQ(entry<int (*)()>("CanCloseModule")(), 1);
    entry<void (*)()>("ExitDLL")();
  }
  host_.boxes.clear(), host_.lines.clear();
  ide_->cpu_info_version = 4;
  start_module(9);
  EXPECT_TRUE(host_.boxes.empty() && host_.lines.empty());
  entry<void (*)()>("ExitDLL")();

  // A common module that cannot name the manager is told of as old; the
  // manager's services are then missing, its version check with them.
  host_.boxes.clear(), host_.lines.clear();
  entry<void (*)(void*, const char*, uint16_t)>("InitDLL")(manager_, "513", 9);
  entry<void (*)()>("ReadyForInitInstance")();
  std::string told;
  for (const std::string& s : host_.boxes) told += s + "\n";
  EXPECT_NE(told.find("the DLL may be out of date"), std::string::npos) << told;
  EXPECT_NE(told.find("the CPU information is of an old version"), std::string::npos) << told;
}

const char kSimulatorSetup[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";

TEST_F(Module, OpensASessionLoadsTheProgramAndReadsItsMemory) {
  ide_->setup_file = write("sim.sup", kSimulatorSetup);
  ide_->target_file = M513_MODULE_PROGRAMS "/result.abs";
  ide_->mcu_type = "KQ51242";
  start_module(17);
  EXPECT_EQ(entry<Count>("GetAboutMsgCount")(), 0) << "no session yet";
  EXPECT_EQ(entry<Count>("UxDebCheckDebug")(), 0);

  ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0) << (host_.boxes.empty() ? "" : host_.boxes[0]);
  EXPECT_EQ(entry<Count>("UxDebCheckDebug")(), 1);
  EXPECT_NE(std::find(ide_->calls.begin(), ide_->calls.end(), "UpdateDebuggerInfo 11"), ide_->calls.end());
  EXPECT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0) << "a session already open";
  ASSERT_EQ(entry<Count>("GetAboutMsgCount")(), 5);
  char line[256] = "";
  entry<void (*)(int, char*)>("GetAboutMsg")(0, line);
  EXPECT_STREQ(line, "Debugger type        = Simulator Debugger");
  char status[64] = "Meridax";
  entry<void (*)(char*)>("UxDebGetDebugStatus")(status);
  EXPECT_STREQ(status, "Meridax : \xC3\xDE\xCA\xDE\xAF\xB8\xDE") << "debugging";
  char kind[16] = "x";
  entry<void (*)(char*)>("UxDebGetDebugKind")(kind);
  EXPECT_STREQ(kind, "SIM");

  ASSERT_EQ(entry<Count>("UxDebRunLoadTarget")(), 0) << (host_.lines.empty() ? "" : host_.lines.back());
  EXPECT_EQ(entry<Count>("UxDebHasDebugInfo")(), 1);
  int value = -1;
  const auto get = entry<uint16_t (*)(uint32_t, int*, unsigned)>("UxDebGetMemory");
  EXPECT_EQ(get(0x200, &value, 1), 1);
  EXPECT_EQ(value, 0x11);
  // A unit the call does not know reads nothing and leaves 0.
  value = -1;
  EXPECT_EQ(get(0x200, &value, 3), 0);
  EXPECT_EQ(value, 0);

  const auto set = entry<uint16_t (*)(uint32_t, intptr_t, unsigned)>("UxDebSetMemory");
  EXPECT_EQ(set(0x200, 0x3344, 2), 1);
  EXPECT_EQ(get(0x200, &value, 2), 1);
  EXPECT_EQ(value, 0x3344);
  EXPECT_EQ(set(0x200, 0x77, 3), 0) << "size 3 writes nothing";
  EXPECT_EQ(set(0x200, reinterpret_cast<intptr_t>(""), 0), 0) << "an empty text writes nothing";
  EXPECT_EQ(set(0x200, reinterpret_cast<intptr_t>("AB"), 0), 2);
  EXPECT_EQ(get(0x200, &value, 1), 1);
  EXPECT_EQ(value, 'A');
  // A simulator has no monitor path: nothing moves, and nothing is
  // reported as moved.
  const auto get_mon = entry<uint16_t (*)(uint32_t, int*, unsigned, int)>("UxDebGetMemoryMon");
  const auto set_mon = entry<uint16_t (*)(uint32_t, intptr_t, unsigned, int)>("UxDebSetMemoryMon");
  EXPECT_EQ(get_mon(0x200, &value, 2, 0), 0);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(set_mon(0x200, 0x99, 1, 0), 0);
  EXPECT_GT(entry<Count>("UxDebErrorGetCount")(), 0) << "its messages are left to the caller";
  entry<void (*)()>("UxDebErrorClear")();
  EXPECT_EQ(get(0x200, &value, 1), 1);
  EXPECT_EQ(value, 'A');

  // A fill repeats its pattern over the range; a unit it does not know
  // fills nothing.
  struct Fill {
    uint32_t first, last;
    int32_t unit;
    const char* pattern;
    uint16_t length;
  };
  const auto fill = entry<int (*)(const Fill*)>("UxDebFillMemoryWithData");
  const Fill bytes{0x200, 0x204, 1, "\x12\x34", 2};
  ASSERT_EQ(fill(&bytes), 0) << (host_.boxes.empty() ? "" : host_.boxes.back());
  const auto read = entry<uint16_t (*)(uint32_t, int, int, void*)>("UxDebReadMemory");
  uint8_t got[6] = {};
  ASSERT_EQ(read(0x200, 1, 6, got), 6);
  EXPECT_EQ(std::vector<uint8_t>(got, got + 6), (std::vector<uint8_t>{0x12, 0x34, 0x12, 0x34, 0x12, 0}));
  const Fill odd{0x200, 0x204, 3, "\x55\x55\x55", 1};
  EXPECT_EQ(fill(&odd), -2);
  ASSERT_EQ(read(0x200, 1, 1, got), 1);
  EXPECT_EQ(got[0], 0x12);

  EXPECT_EQ(entry<int (*)()>("UxDebRunDbgEnd")(), 0);
  EXPECT_EQ(entry<Count>("UxDebCheckDebug")(), 0);
  EXPECT_EQ(entry<Count>("GetAboutMsgCount")(), 0);
  entry<void (*)()>("ExitDLL")();
  EXPECT_TRUE(host_.boxes.empty()) << host_.boxes[0];
}

// The host's font dialog lists the windows one kind at a time; a file the
// IDE's command line names is opened by its kind.
TEST_F(Module, TheBookmarkClearAllCallsEmptyOneKindEachAndSayWhetherThereWasAny) {
  ide_->setup_file = write("marks.sup", std::string(kSimulatorSetup) +
                                            "[Book Mark]\r\nBookMarkSrc0=t,,5,/a.c\r\n"
                                            "BookMarkMem0=m,,1,H'300,H'30F\r\n");
  ide_->mcu_type = "KQ51242";
  start_module(17);
  const auto source = entry<int (*)(int)>("UxDebEditBookMarkAllClearSrc");
  const auto memory = entry<int (*)(int)>("UxDebEditBookMarkAllClearMem");
  ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0) << (host_.boxes.empty() ? "" : host_.boxes[0]);
  EXPECT_EQ(memory(0), 1);
  EXPECT_EQ(memory(0), 0) << "none left";
  EXPECT_EQ(source(0), 1);
  EXPECT_EQ(source(0), 0) << "none left";
  entry<void (*)()>("SaveAllFiles")();
  std::ifstream in(ide_->setup_file, std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved.find("BookMark"), std::string::npos) << saved;
  // A session's end keeps the execution thread for the next session; the
  // module's end stops it, before the module's host goes.
  EXPECT_EQ(entry<int (*)()>("UxDebRunDbgEnd")(), 0);
  entry<void (*)()>("ExitDLL")();
}

TEST_F(Module, TheFontDialogListsTheWindowKindsAndACommandLineFileIsOpened) {
  using FontGetter = int (*)(int*, char*, char*, int*, int*, int*, char*, int*);
  ide_->setup_file = write("sim.sup", kSimulatorSetup);
  ide_->mcu_type = "KQ51242";
  start_module(17);
  const auto next = entry<FontGetter>("GetWindowFont");
  int cursor = 0, size = 0, flags = 0, kind = 0, default_size = 0;
  char title[64] = "", face[64] = "", default_face[64] = "";
  EXPECT_EQ(next(&cursor, title, face, &size, &flags, &kind, default_face, &default_size), 0) << "no session";
  ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0);
  entry<void (*)(int, const char*, int, int)>("SetWindowFont")(0, "Mono", 11, 0x1004);
  std::vector<int> kinds;
  while (next(&cursor, title, face, &size, &flags, &kind, default_face, &default_size) == 1) {
    kinds.push_back(kind);
    EXPECT_STREQ(default_face, "FixedSys");
    EXPECT_EQ(default_size, 14);
    // Each kind by its windows' title (the host's language is English).
    if (kind == 0x1002) {
      EXPECT_STREQ(title, "Disassembly");
    }
    if (kind == 0x1006) {
      EXPECT_STREQ(title, "Watch 1");
    }
    if (kind == 0x1004) {
      EXPECT_STREQ(face, "Mono");
      EXPECT_EQ(size, 11);
      EXPECT_EQ(flags, 0x01805001) << "the memory window takes fixed-pitch faces only";
    }
    if (kind == 0x1001 || kind == 0x1013) {
      EXPECT_EQ(flags, 0x01801001) << std::hex << kind;
    }
    if (kind == 0x2000 || kind == 0x1007 || kind == 0x100D) {
      EXPECT_EQ(flags, 0x01805001) << std::hex << kind;
    }
  }
  // The source windows, then the single kinds the simulator shows, in id
  // order: the emulators' windows (the terminal, the real-time memory)
  // have no font to choose here.
  ASSERT_GE(kinds.size(), 2u);
  EXPECT_EQ(kinds.front(), 0x2000);
  EXPECT_TRUE(std::is_sorted(kinds.begin() + 1, kinds.end()));
  for (int shown : {0x1001, 0x1002, 0x1004, 0x1006, 0x1007})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), shown), kinds.end()) << std::hex << shown;
  EXPECT_EQ(std::find(kinds.begin(), kinds.end(), 0x100F), kinds.end()) << "no real-time memory on a simulator";

  const auto dispose = entry<int (*)(const char*)>("DisposeFileParameter");
  EXPECT_EQ(dispose((dir_ / "main.c").c_str()), -1) << "a source file is not taken";
  const std::string alias = write("names.lst", "");
  EXPECT_EQ(dispose(alias.c_str()), 1);
  EXPECT_EQ(entry<int (*)()>("UxDebRunDbgEnd")(), 0);
  entry<void (*)()>("ExitDLL")();
}

// Without a session the debugger opens no procedure and no load module:
// those names go back to the host (0), which gives them to its editor; a
// set-up file it reads for the next session is taken (1). In a session a
// file whose body fails goes back too.
TEST_F(Module, ACommandLineFileIsTakenOnlyWhenTheDebuggerOpenedIt) {
  start_module(17);
  const auto dispose = entry<int (*)(const char*)>("DisposeFileParameter");
  const std::string procedure = write("debug.prc", "DUMP 0\n");
  const std::string makefile = write("Makefile", "all:\n");
  std::filesystem::create_directories(dir_ / "folder");
  EXPECT_EQ(dispose(procedure.c_str()), 0) << "no session to run it in";
  EXPECT_EQ(dispose(makefile.c_str()), 0) << "a name without extension is a load module";
  EXPECT_EQ(dispose((dir_ / "folder").c_str()), 0);
  EXPECT_EQ(dispose((dir_ / "main.c").c_str()), -1) << "a source file is not the debugger's";
  const std::string setup = write("next.sup", kSimulatorSetup);
  EXPECT_EQ(dispose(setup.c_str()), 1) << "read for the next session";

  ide_->setup_file = setup;
  ide_->mcu_type = "KQ51242";
  ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0) << (host_.boxes.empty() ? "" : host_.boxes[0]);
  EXPECT_EQ(dispose(makefile.c_str()), 0) << "no load module";
  EXPECT_EQ(dispose((dir_ / "missing.lst").c_str()), 0);
  EXPECT_EQ(dispose(write("names.lst", "").c_str()), 1);
  host_.boxes.clear();
  EXPECT_EQ(entry<int (*)()>("UxDebRunDbgEnd")(), 0);
  entry<void (*)()>("ExitDLL")();
}

// The host's file dialogs list the debugger's file kinds; a picked entry
// runs its file command.
class RecordingListBox : public ide::FileListBox {
 public:
  int add(const std::string& text, ide::FileListEntry entry) override {
    texts.push_back(text);
    entries.push_back(entry);
    return static_cast<int>(texts.size()) - 1;
  }
  void select(int index) override { selected = index; }
  std::vector<std::string> texts;
  std::vector<ide::FileListEntry> entries;
  int selected = -1;
};

TEST_F(Module, TheFileDialogsListTheDebuggersFileKinds) {
  ide_->setup_file = write("sim.sup", kSimulatorSetup);
  ide_->mcu_type = "KQ51242";
  start_module(17);
  const auto add_items = entry<void (*)(int, void*)>("AddMenuItem");
  RecordingListBox none;
  add_items(1, &none);
  EXPECT_TRUE(none.texts.empty()) << "no session";
  ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0);
  RecordingListBox open, save, save_as;
  add_items(1, &open);
  add_items(2, &save);
  add_items(3, &save_as);
  EXPECT_EQ(open.texts.size(), 5u) << "source, binary, coverage, alias and procedure files";
  EXPECT_EQ(open.selected, 0) << "the source file is the dialog's first choice";
  // Saved again only what has a name: the session's set-up file, not yet
  // an alias file.
  ASSERT_EQ(save.texts.size(), 1u);
  const std::string named = " : " + ide_->setup_file;
  EXPECT_EQ(save.texts[0].substr(save.texts[0].size() - named.size()), named);
  EXPECT_EQ(save_as.texts.size(), 4u) << "binary, coverage, alias and set-up files";
  std::filesystem::remove(ide_->setup_file);
  EXPECT_EQ(save.entries[0](), 0);
  EXPECT_TRUE(std::filesystem::exists(ide_->setup_file)) << "the entry saved the set-up file";
  EXPECT_EQ(entry<int (*)()>("UxDebRunDbgEnd")(), 0);
  entry<void (*)()>("ExitDLL")();
  EXPECT_TRUE(host_.boxes.empty()) << host_.boxes[0];
}

// A run as the IDE makes it: the go returns at once, the main window
// hears the start and the end, and the stop report it makes shows why the
// program stopped.
TEST_F(Module, RunsTheLoadedProgramToItsBreakAndReadsItsResult) {
  ide_->setup_file = write("sim.sup", kSimulatorSetup);
  ide_->mcu_type = "KQ51242";
  start_module(17);
  entry<void (*)(void*, int, int, int, int, int, int)>("SetStatusbar")(nullptr, 0, 1, 2, 3, 4, 5);
  ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0) << (host_.boxes.empty() ? "" : host_.boxes[0]);
  const auto exec = entry<int (*)(const char*)>("UxDebExecCommand");
  ASSERT_EQ(exec("LOAD \"" M513_MODULE_PROGRAMS "/result.abs\""), 0);
  ASSERT_EQ(exec("SET BREAK done"), 0);
  ASSERT_TRUE(host_.lines.empty()) << host_.lines[0];
  const auto get = entry<uint16_t (*)(uint32_t, int*, unsigned)>("UxDebGetMemory");
  int value = -1;
  ASSERT_EQ(get(0x200, &value, 1), 1);
  EXPECT_EQ(value, 0x11);

  notices_.clear();
  entry<void (*)()>("UxDebRunGo")();
  auto stopped = notices_.end();
  for (int i = 0; i < 5000 && stopped == notices_.end(); ++i) {
    window_->pump();
    stopped = std::find_if(notices_.begin(), notices_.end(),
                           [](const ide::HostNotice& n) { return n.message == ide::kNoticeStopped; });
    if (stopped == notices_.end()) usleep(1000);
  }
  ASSERT_NE(stopped, notices_.end()) << "the run never ended";
  const auto started = std::find_if(notices_.begin(), stopped, [](const ide::HostNotice& n) {
    return n.message == ide::kNoticeStatus && (n.wparam & 0xFF) == 6;
  });
  EXPECT_NE(started, stopped) << "0x500 code 6 comes before 0x501";
  EXPECT_EQ(stopped->wparam, 0u);
  EXPECT_EQ(entry<int (*)(int)>("UxDebProgramStopped")(static_cast<int>(stopped->lparam)), 0);
  EXPECT_EQ(host_.panes[4].rfind("Break at ", 0), 0u) << host_.panes[4];
  EXPECT_NE(std::find(ide_->calls.begin(), ide_->calls.end(), "UpdateDebuggerInfo 10"), ide_->calls.end());
  ASSERT_EQ(get(0x200, &value, 1), 1);
  EXPECT_EQ(value, 0x5A);

  EXPECT_EQ(entry<int (*)()>("UxDebRunDbgEnd")(), 0);
  entry<void (*)()>("ExitDLL")();
  EXPECT_TRUE(host_.boxes.empty()) << host_.boxes[0];
}

// A plain step stops at no break: the modules still hear where it stopped.
TEST_F(Module, TheStopAfterAStepTellsTheModulesWhereItStopped) {
  ide_->setup_file = write("sim.sup", kSimulatorSetup);
  ide_->mcu_type = "KQ51242";
  start_module(17);
  ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0) << (host_.boxes.empty() ? "" : host_.boxes[0]);
  ASSERT_EQ(entry<int (*)(const char*)>("UxDebExecCommand")("LOAD \"" M513_MODULE_PROGRAMS "/result.abs\""), 0);
  report_stops_ = true;
  for (int step = 0; step < 2; ++step) {
    const size_t before = stop_results_.size();
    entry<void (*)()>("UxDebRunStepInto")();
    for (int i = 0; i < 5000 && stop_results_.size() == before; ++i) {
      window_->pump();
      usleep(1000);
    }
    ASSERT_EQ(stop_results_.size(), before + 1) << "the step never ended";
  }
  report_stops_ = false;
  ASSERT_EQ(ide_->stop_pcs.size(), 2u);
  uint32_t pc = 0;
  ASSERT_EQ(entry<int (*)(const char*, uint32_t*)>("UxoDebuggerReadRegister")("PC", &pc), 0);
  EXPECT_EQ(ide_->stop_pcs.back() & 0xFFFF, static_cast<int64_t>(pc & 0xFFFF)) << "the register has the low 16 bits";
  EXPECT_NE(ide_->stop_pcs.front(), ide_->stop_pcs.back());
  EXPECT_EQ(entry<int (*)()>("UxDebRunDbgEnd")(), 0);
  entry<void (*)()>("ExitDLL")();
}

// A break that lets the program go on: the stop report runs its commands
// and the go goes on to the break that stops.
TEST_F(Module, TheStopReportResumesTheGoAfterABreakThatDoesNotStop) {
  ide_->setup_file = write("sim.sup", kSimulatorSetup);
  ide_->mcu_type = "KQ51242";
  start_module(17);
  ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0) << (host_.boxes.empty() ? "" : host_.boxes[0]);
  const auto exec = entry<int (*)(const char*)>("UxDebExecCommand");
  ASSERT_EQ(exec("LOAD \"" M513_MODULE_PROGRAMS "/result.abs\""), 0);
  ASSERT_EQ(exec("SET BREAK/NOBREAK FF8002, 1, {FILL 201..201 = 77}"), 0);
  ASSERT_EQ(exec("SET BREAK done"), 0);
  ASSERT_TRUE(host_.lines.empty()) << host_.lines[0];
  report_stops_ = true;
  entry<void (*)()>("UxDebRunGo")();
  for (int i = 0; i < 5000 && stop_results_.size() < 2; ++i) {
    window_->pump();
    usleep(1000);
  }
  EXPECT_EQ(stop_results_, (std::vector<int>{0, 0}));
  const auto get = entry<uint16_t (*)(uint32_t, int*, unsigned)>("UxDebGetMemory");
  int value = -1;
  ASSERT_EQ(get(0x201, &value, 1), 1);
  EXPECT_EQ(value, 0x77) << "the break's commands ran";
  ASSERT_EQ(get(0x200, &value, 1), 1);
  EXPECT_EQ(value, 0x5A);
  report_stops_ = false;
  EXPECT_EQ(entry<int (*)()>("UxDebRunDbgEnd")(), 0);
  entry<void (*)()>("ExitDLL")();
}

TEST_F(Module, TheErrorStackAsOtherModulesReadIt) {
  start_module(17);
  const auto number = entry<int (*)(int)>("UxDebErrorGetNumber");
  const auto push = entry<int (*)(int* (*)())>("UxDebErrorRegistNumber");
  EXPECT_EQ(number(0), -1) << "an empty stack";
  EXPECT_EQ(entry<int (*)(int, char*)>("UxDebErrorGetString")(0, nullptr), -1);
  static int first = 6, second = 1028;
  EXPECT_EQ(push([] { return &first; }), -1);
  EXPECT_EQ(push([] { return &second; }), -1);
  EXPECT_EQ(entry<Count>("UxDebErrorGetCount")(), 2);
  EXPECT_EQ(number(0), 6);
  EXPECT_EQ(number(1), 1028);
  EXPECT_EQ(number(2), -1);
  char text[512] = "";
  EXPECT_EQ(entry<int (*)(int, char*)>("UxDebErrorGetString")(1, text), 1);
  EXPECT_EQ(std::string(text).rfind("*** E4404S: ", 0), 0u) << text;
  entry<void (*)()>("UxDebErrorClear")();
  EXPECT_EQ(entry<Count>("UxDebErrorGetCount")(), 0);
  entry<void (*)()>("ExitDLL")();
}

// Three two-bit settings (GUI, command, batch), each with its bits
// swapped in the packed word.
TEST_F(Module, TheMessageOutputSettingsPackTwoBitsEach) {
  start_module(17);
  const auto get = entry<void (*)(int*)>("UxDebIsPrintErrorToDialog");
  const auto set = entry<void (*)(int)>("UxDebSetPrintErrorToDialog");
  int bits = -1;
  get(&bits);
  // The defaults: GUI 2 (a box), command 1, batch 1.
  EXPECT_EQ(bits, 0b10'10'01);
  for (int word : {0, 0b000001, 0b100100, 0b111111, 0b011011}) {
    set(word);
    get(&bits);
    EXPECT_EQ(bits, word);
  }
  entry<void (*)()>("ExitDLL")();
}

}  // namespace
