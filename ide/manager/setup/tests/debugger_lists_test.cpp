// The debugger list reader against small list files, and the installed
// list read by the manager, WvBoot and monload alike.
#include "ide/manager/store/debugger_lists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <set>

#include "ide/manager/tests/manager_fixture.h"
#include "targets/montools/monload/setup_lists.h"
#include "targets/montools/wvboot/boot_lists.h"

namespace {

// The lists and the module folder are shared by the process, so they are released and cleared
// after a test. The modules in the scratch folder are empty files: a target needs a file of its
// name to exist, not one that loads.
class DebuggerListsTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    modules = mkdir("bin") + "/";
    write("bin/Have.so");
    write("bin/Two.so");
    ManSetDebuggerModuleFolder(modules);
  }
  void TearDown() override {
    ManReleaseDebuggerLists();
    ManSetDebuggerModuleFolder({});
    ManagerTest::TearDown();
  }
  // Puts a valid version and one kind name ahead of the given body. Each call writes the same
  // wd513.def, so a second call replaces the list of the first.
  std::string list(const std::string& body, const char* version = "2.0.0.0") {
    return write("wd513.def", std::string("[Ver]\nVersion=") + version + "\n[DbgNameList]\nDBG0=0,Emulator\n" + body);
  }
  std::string modules;
};

TEST_F(DebuggerListsTest, VersionAndPathAreChecked) {
  struct Case {
    const char* version;
    int result;
  };
  const Case cases[] = {{"2.0.0.0", 0},     {"2 . 0 . 0 . 0", 0}, {"10.0.0.0", 0}, {"2.0.0.1", 0},
                        {"1.9.9.9", -1},    {"2.0.0", -1},        {"", -1},        {"2.0.x.0", -1}};
  for (const Case& c : cases) {
    // Cleared per row so that the count of one message below belongs to this read alone.
    host.boxes.clear();
    const std::string path = list("[DbgList]\nDebugger0=1,SIM,,0\n", c.version);
    EXPECT_EQ(ManReadDebuggerListIni("X", path.c_str()), c.result) << c.version;
    if (c.result != 0) {
      ASSERT_EQ(host.box_codes().size(), 1u) << c.version;
      EXPECT_EQ(host.box_codes()[0], "E4402W");
      EXPECT_NE(host.box_texts()[0].find(path), std::string::npos);
      // A refused list must also remove the entries that an accepted row before it had loaded.
      EXPECT_EQ(ManGetDebuggerEntry(0), nullptr);
    }
  }
  host.boxes.clear();
  // An empty path has a message of its own, E4401W, apart from the E4402W of a file that cannot be
  // used.
  EXPECT_EQ(ManReadDebuggerListIni("X", ""), -1);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4401W"});
}

TEST_F(DebuggerListsTest, DebuggerEntryFields) {
  const std::string path = list(
      "[DbgList]\nDebugger0=0, ,RS,9600/19200,1,0,0,3\nDebugger1=0,EQ7098,USB/100/200,1,0,0,0\n"
      "Debugger2=0,EQ7041,LAN,0,0,0,0,1,1\nDebugger3=1,SIM,,0,0,0,0\nDebugger4=0,X,RS/4800,0\n");
  ASSERT_EQ(ManReadDebuggerListIni("X", path.c_str()), 0);
  const DebuggerEntry* rs = ManGetDebuggerEntry(0);
  ASSERT_NE(rs, nullptr);
  EXPECT_EQ(rs->kind, 0);
  // The name field holds a single blank, which counts as no name.
  EXPECT_EQ(rs->name, "Normal");
  EXPECT_EQ(rs->device_kind, 0);
  // Speeds may stand in a field of their own, as here, or behind a slash as in RS/4800 of entry 4.
  EXPECT_EQ(rs->speeds, (std::vector<std::string>{"9600", "19200"}));
  EXPECT_EQ(rs->options, 0x01u);
  EXPECT_EQ(rs->protocol, 3);
  EXPECT_EQ(ManGetDebuggerEntry(1)->device_kind, 2);
  // USB/100/200 gives two numbers, and the second becomes the product.
  EXPECT_EQ(ManGetDebuggerEntry(1)->product_id, 200);
  EXPECT_EQ(ManGetDebuggerEntry(2)->device_kind, 1);
  // Counting the fields after the device from 0, field 3 is the protocol and the others are
  // options whose place is their bit. The ones in fields 4 and 5 give 0x10 + 0x20 = 0x30; the
  // single one in field 0 of the first entry gives 0x01.
  EXPECT_EQ(ManGetDebuggerEntry(2)->options, 0x30u);
  EXPECT_EQ(ManGetDebuggerEntry(3)->options, 0u);
  EXPECT_EQ(ManGetDebuggerEntry(4)->speeds, std::vector<std::string>{"4800"});
  EXPECT_EQ(ManGetDebuggerEntry(5), nullptr);

  // A kind alone: a product of no name over RS-232C, without options.
  ASSERT_EQ(ManReadDebuggerListIni("X", list("[DbgList]\nDebugger0=2\n").c_str()), 0);
  ASSERT_NE(ManGetDebuggerEntry(0), nullptr);
  EXPECT_EQ(ManGetDebuggerEntry(0)->kind, 2);
  EXPECT_EQ(ManGetDebuggerEntry(0)->name, "Normal");
  EXPECT_EQ(ManGetDebuggerEntry(0)->device_kind, 0);
  EXPECT_EQ(ManGetDebuggerEntry(0)->options, 0u);
  EXPECT_EQ(ManGetKindName(0), "Emulator");
  EXPECT_EQ(ManGetKindName(1), "");

  // An option left empty spoils the whole list.
  const std::string bad = list("[DbgList]\nDebugger0=0,A,LAN,1,,0\n");
  EXPECT_EQ(ManReadDebuggerListIni("X", bad.c_str()), -1);
  // Nothing of the good list read just before may remain, neither its entries nor its kind names.
  EXPECT_EQ(ManGetDebuggerEntry(0), nullptr);
  EXPECT_EQ(ManGetKindName(0), "");
  // Kind names without debuggers.
  host.boxes.clear();
  const std::string none = list("");
  EXPECT_EQ(ManReadDebuggerListIni("X", none.c_str()), -1);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4402W"});
  EXPECT_EQ(ManGetKindName(0), "");
}

TEST_F(DebuggerListsTest, TargetsByNameAndModule) {
  // The key's prefix gives the kind: SIM 1, EML 0, MON 2. SIM0 drops out because no such module
  // exists. Have.DLL and Two both find their .so file, so the extension does not matter, but the
  // entry keeps the spelling of the list.
  const std::string path = list(
      "[DbgList]\nDebugger0=1,SIM,,0\n[VCPUList]\nSIM0=Missing.dll,SIM,CD\nSIM1=Have.DLL,SIM,AB/CD\n"
      "SIM2=Two,,CD\nEML0=Have.so,E,CDE\nMON0=Have.so,M,CD\n");
  ASSERT_EQ(ManReadDebuggerListIni("CD", path.c_str()), 0);
  ASSERT_EQ(ManCountTargetsOfKind(1), 2);
  EXPECT_EQ(ManGetTargetEntry(0)->target_dll, "Have.DLL");
  EXPECT_EQ(ManGetTargetEntry(1)->name, "Normal");
  EXPECT_EQ(ManCountTargetsOfKind(0), 0);  // CDE is not CD
  EXPECT_EQ(ManGetTargetEntry(2)->kind, 2);
  // The debugger is matched with a target of its own kind and name, here SIM of kind 1.
  EXPECT_EQ(ManHasTargetFor(*ManGetDebuggerEntry(0)), 1);
  EXPECT_TRUE(host.boxes.empty());
  // "C" is merely part of the listed names, so no target fits. The read still succeeds, because
  // the debuggers are not chosen by chip.
  ASSERT_EQ(ManReadDebuggerListIni("C", path.c_str()), 0);
  EXPECT_EQ(ManGetTargetEntry(0), nullptr);
  EXPECT_EQ(ManHasTargetFor(*ManGetDebuggerEntry(0)), 0);
}

TEST_F(DebuggerListsTest, TargetsAreLookedForBesideTheRegisteredDebuggerModule) {
  // With no folder set, the reader takes the one in the registered path. The registered module
  // itself is not created here; its folder is enough. Have.so is not in that folder, so SIM0 drops
  // out.
  ManSetDebuggerModuleFolder({});
  const std::string elsewhere = mkdir("opt") + "/";
  write("opt/Aside.so");
  ASSERT_EQ(ManAppProfileWriteString("AddinDLL\\Debugger", "PathName", elsewhere + "libUxDeb.so"), 1);
  const std::string path = list("[DbgList]\nDebugger0=1,SIM,,0\n[VCPUList]\nSIM0=Have.dll,SIM,CD\nSIM1=Aside.dll,SIM,CD\n");
  ASSERT_EQ(ManReadDebuggerListIni("CD", path.c_str()), 0);
  ASSERT_EQ(ManCountTargetsOfKind(1), 1);
  EXPECT_EQ(ManGetTargetEntry(0)->target_dll, "Aside.dll");
}

TEST_F(DebuggerListsTest, CombinationsStepsAndPairs) {
  const std::string path = list(
      "[DbgList]\nDebugger0=0,E,LAN,0\n[MONNameList]\nMON0=1,9800,cmn.mhx\nMON1=2,,sub.mhx\nMON2=3,zz,bad.mhx\n"
      "MON3=4,0,fpga.bin\n[MONList]\n"
      "COMBINATION0=E,88,1/2,/4,0,XX/ABCD\n"
      "COMBINATION0_1=1,4/2,a,b\nCOMBINATION0_2=1,3,c,d\nCOMBINATION0_3=2,/4,e,\n"
      "COMBINATION1=F,,1/2/3/4/1,4,1,ABCD\n"
      "COMBINATION2=G,,1,1/2/4/1/2/4/1,1,ABCD\n"
      "COMBINATION3=H,,9,2,5,BC\n"
      "COMBINATION4=I,,1,9,5,BC\n"
      "COMBINATION5=J,q,1,2,5,BC\n");
  // "BC" also selects the combination listed for ABCD: combinations accept a name found inside a
  // chip name, while targets need the whole one.
  ASSERT_EQ(ManReadDebuggerListIni("BC", path.c_str()), 0);
  const DebuggerLists& lists = ManDebuggerLists();
  ASSERT_EQ(lists.monitors.size(), 3u);  // "zz" does not scan
  EXPECT_EQ(lists.monitors[1].value, -1);
  ASSERT_EQ(lists.combinations.size(), 2u);
  const Combination& c = lists.combinations[0];
  EXPECT_EQ(c.value, 0x88);
  ASSERT_EQ(c.second.size(), 1u);
  // In "/4" the first place is empty. It makes no entry, but monitor 4 keeps its position 1.
  EXPECT_EQ(c.second[0].position, 1);
  // The step naming monitor 3 (no entry) is dropped; the others stay.
  ASSERT_EQ(c.steps.size(), 2u);
  // Pairs number the different combinations of position and file in order of appearance, starting
  // with the second set of the combination itself. That set gives (1, fpga.bin) number 0, so the
  // step's 4/2 adds numbers 1 and 2.
  EXPECT_EQ(c.steps[0].second[0].name, "fpga.bin");
  EXPECT_EQ(c.steps[0].second[0].pair, 1);  // (0, fpga.bin) after (1, fpga.bin)
  EXPECT_EQ(c.steps[0].second[1].pair, 2);
  EXPECT_EQ(c.steps[1].second[0].pair, 0);  // (1, fpga.bin) again
  EXPECT_EQ(c.steps[1].text_a, "e");
  EXPECT_EQ(c.steps[1].text_b, "");
  // H's first set names no monitor: its slot stays empty.
  EXPECT_EQ(lists.combinations[1].name, "H");
  ASSERT_EQ(lists.combinations[1].first.size(), 1u);
  EXPECT_EQ(lists.combinations[1].first[0].name, "");
}

TEST_F(DebuggerListsTest, LongListsKeepTheirFirst32) {
  std::string body = "[DbgList]\n";
  for (int i = 0; i < 40; ++i) body += "Debugger" + std::to_string(i) + "=1,S" + std::to_string(i) + ",,0\n";
  body += "[VCPUList]\n";
  for (int i = 0; i < 40; ++i) body += "SIM" + std::to_string(i) + "=Have.so,S" + std::to_string(i) + ",A\n";
  ASSERT_EQ(ManReadDebuggerListIni("A", list(body).c_str()), 0);
  EXPECT_EQ(ManDebuggerLists().debuggers.size(), 32u);
  EXPECT_EQ(ManCountTargetsOfKind(1), 32);
  // Entries count from 0, so 31 is the last one kept.
  EXPECT_EQ(ManGetDebuggerEntry(31)->name, "S31");

  // Not a list at all.
  const std::string binary = write("bin.def", std::string("\x7f" "ELF\x02\x01\x01\0\0\0[Ver\n\xff\xfe", 16));
  EXPECT_EQ(ManReadDebuggerListIni("A", binary.c_str()), -1);
  const std::string cut = write("cut.def", "[Ver]\nVersion=2.0.0.0\n[DbgNameList]\nDBG0=0,E\n[DbgLi");
  EXPECT_EQ(ManReadDebuggerListIni("A", cut.c_str()), -1);
  // The entry put in beforehand shows that the reader replaces the list and does not append to it.
  std::vector<std::string> families{"old"};
  EXPECT_EQ(ManReadFamilyList(write("f.def", "[Family]\nFAMILY0=QT\nFAMILY1= RQN16 \n").c_str(), families), 0);
  EXPECT_EQ(families, (std::vector<std::string>{"QT", "RQN16"}));
}

// The installed list, for every debugger-type name of the series' chips:
// each module it names is built, and WvBoot and monload read it too.
TEST_F(DebuggerListsTest, InstalledListServesEveryChip) {
  const std::string def = std::string(M513_SOURCE_DIR) + "/lib/513/wd513.def";
  ManSetDebuggerModuleFolder(M513_BIN_DIR);
  const std::vector<std::string> names = {"RQN16L2", "RQN163", "RQN16H3", "RQN16LX3", "RQN16F3", "RQN16FX3"};
  std::set<std::string> modules_named;
  for (const std::string& name : names) {
    ASSERT_EQ(ManReadDebuggerListIni(name.c_str(), def.c_str()), 0) << name;
    EXPECT_EQ(ManCountTargetsOfKind(1), 4) << name;
    EXPECT_EQ(ManCountTargetsOfKind(0), 3) << name;
    EXPECT_EQ(ManCountTargetsOfKind(2), 1) << name;
    // The loop ends at the null returned past the last entry. A set is used because several chips
    // may name the same module.
    for (int i = 0; const TargetEntry* t = ManGetTargetEntry(i); ++i) modules_named.insert(t->target_dll);
    for (int i = 0; const DebuggerEntry* d = ManGetDebuggerEntry(i); ++i)
      EXPECT_EQ(ManHasTargetFor(*d), 1) << d->name;
    EXPECT_EQ(ManDebuggerLists().combinations.size(), 1u);
  }
  EXPECT_EQ(modules_named.size(), 8u);
  bool emulator_model = false;
  // The lists still hold the entries of the last name in the loop, RQN16FX3.
  for (int i = 0; const TargetEntry* t = ManGetTargetEntry(i); ++i) emulator_model |= t->name == "EQ7041";
  EXPECT_TRUE(emulator_model);
  EXPECT_TRUE(host.boxes.empty());

  wvboot::BootLists boot;
  ASSERT_EQ(wvboot::read_loader_lists(boot, "RQN16L2", def, "Wd513e2.so", 0), 0);
  EXPECT_EQ(boot.target()->name, "EQ7047-05");
  EXPECT_EQ(boot.combinations.size(), 1u);

  // The list is copied into a lib/513 folder because monload is given the lib folder and finds the
  // list beneath it.
  const std::string root = mkdir("root/lib/513");
  {
    std::ifstream in(def, std::ios::binary);
    std::ofstream(root + "/wd513.def", std::ios::binary) << in.rdbuf();
  }
  // On the heap: clang 14 crashes evaluating this aggregate's initialiser
  // in place here (the fuzzing build's compiler).
  auto loader_owner = std::make_unique<monload::SetupLists>();
  monload::SetupLists& loader = *loader_owner;
  auto source = monload::list_files(dir + "root/lib/");
  EXPECT_GE(monload::read_debuggers(*source, loader), 3u);
  EXPECT_EQ(monload::read_monitor_names(*source, loader), 3u);
  EXPECT_GE(monload::read_combinations(*source, loader), 1u);
}

}  // namespace
