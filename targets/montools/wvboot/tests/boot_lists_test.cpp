// The loader module's set-up reader and series lists on small files.
#include <gtest/gtest.h>

#include <string>

#include "platform/tests/test_dir.h"
#include "targets/montools/wvboot/boot_lists.h"
#include "targets/montools/wvboot/boot_setup.h"
#include "targets/transport/transport.h"

namespace {

// One list file for all the list tests, with entries that must be rejected on purpose: MON1 has
// the ID "zz", which is no hexadecimal number, and COMBINATION1 names monitor 9, which MONNameList
// lacks. Debugger0 has blanks around its separators, Debugger1 none. Changing an entry shifts the
// indexes the tests expect.
constexpr const char* kLists = R"([Ver]
Version=VERSION
[DbgList]
Debugger0=0 , EQ7098 , RS / 9600 / 19200 , 1 , 0 , 1
Debugger1=0,EQ7098,USB/7,1,1,0,5
[VCPUList]
SIM0=Wv513f3.so,SIM,CHIPA
EML0=Wd513e2.so,EQ7098,CHIPA/CHIPB
MON0=Wm513.so,MONITOR,CHIPA
[MONNameList]
MON0=1,8800,cmn.mhx
MON1=2,zz,bad.mhx
MON2=3,356,mon.mhx
MON3=4,0,fpga.bin
[MONList]
COMBINATION0=EQ7098,90,1/3,4//4,4,CHIPA
COMBINATION1=EQ7098,90,1,9,0,CHIPA
COMBINATION2=EQ7098,,1,,1,CHIPB
)";

// The search is case-sensitive, so it passes over the key "Version" and finds the placeholder; 7
// is the placeholder's length.
std::string lists_with(const char* version) {
  std::string s = kLists;
  s.replace(s.find("VERSION"), 7, version);
  return s;
}

TEST(WvBootLists, VersionTwoIsAcceptedAndAnOlderOneNot) {
  plat_test::TestDir dir;
  for (auto [version, ok] : {std::pair{"2.0.0.0", true}, {"1.9.9.9", false}, {"2.0.0", false}, {"10.0.0.0", true}}) {
    dir.write("wd513.def", lists_with(version));
    wvboot::BootLists lists;
    EXPECT_EQ(wvboot::read_loader_lists(lists, "CHIPA", dir.file("wd513.def"), "wd513E2.SO", 0) == 0, ok) << version;
  }
}

TEST(WvBootLists, EntriesAsTheListsGiveThem) {
  plat_test::TestDir dir;
  dir.write("wd513.def", lists_with("2.0.0.0"));
  wvboot::BootLists lists;
  // The last argument is the connection kind, here 2 for USB, which debugger() is then expected to
  // match.
  ASSERT_EQ(wvboot::read_loader_lists(lists, "CHIPA", dir.file("wd513.def"), "Wd513e2.so", 2), 0);
  // Blanks around the separators read as none.
  ASSERT_EQ(lists.debuggers.size(), 2u);
  EXPECT_EQ(lists.debuggers[0].name, "EQ7098");
  EXPECT_EQ(lists.debuggers[0].bauds, (std::vector<std::string>{"9600", "19200"}));
  // The fields 1, 0, 1 are packed into one value: 4 + 1 = 5, with the middle bit clear.
  EXPECT_EQ(lists.debuggers[0].flags, 5);
  EXPECT_EQ(lists.debuggers[1].usb_value, 7);
  EXPECT_EQ(lists.debuggers[1].last_flag, 5);
  // The set-up's connection picks the debugger entry.
  ASSERT_NE(lists.debugger(), nullptr);
  EXPECT_EQ(lists.debugger()->interface_kind, 2);
  // A MON key of the target list is a monitor target, of the name list a monitor.
  ASSERT_EQ(lists.targets.size(), 3u);
  EXPECT_EQ(lists.targets[2].kind, 2);
  // The entry is found by the library name: Wd513e2.so is EML0, the second in the list, and an
  // emulator has kind 0.
  EXPECT_EQ(lists.target()->kind, 0);
  ASSERT_EQ(lists.monitor_names.size(), 3u);  // the bad ID is dropped
  // With MON1 dropped, MON2 moves up to index 1. Its "356" is read as hexadecimal.
  EXPECT_EQ(lists.monitor_names[1].id, 0x356);
  // A slot naming an unknown monitor drops its combination; empty slots stay.
  ASSERT_EQ(lists.combinations.size(), 2u);
  const wvboot::BootCombination& c = lists.combinations[0];
  EXPECT_EQ(c.id, 0x90);
  // The field "4//4" gives three slots: monitor 4, which is fpga.bin, then an empty one, then
  // monitor 4 again.
  ASSERT_EQ(c.slots.size(), 3u);
  EXPECT_EQ(c.slots[1].name, "");
  EXPECT_EQ(c.slots[2].name, "fpga.bin");
  EXPECT_EQ(c.slots[2].id, 2);
  // COMBINATION1 is gone, so index 1 holds COMBINATION2, whose empty ID field reads as -1.
  EXPECT_EQ(lists.combinations[1].id, -1);
}

TEST(WvBootLists, CombinationsByFamilyAndConditionFlags) {
  plat_test::TestDir dir;
  dir.write("wd513.def", lists_with("2.0.0.0"));
  wvboot::BootLists lists;
  // "CHIP" is the common beginning of CHIPA and CHIPB, so in the flag checks below both
  // combinations fit the family and the flags alone decide.
  ASSERT_EQ(wvboot::read_loader_lists(lists, "CHIP", dir.file("wd513.def"), "Wd513e2.so", 0), 0);
  std::string other = "OTHER", qt = "QT";
  // Without a selecting name nothing is chosen, although family and debugger fit.
  EXPECT_EQ(wvboot::select_combination(lists, nullptr, "CHIPA", "EQ7098", {}), nullptr);
  // For this name the flags are not consulted: all clear would ask for bit 0, which the first
  // combination's 4 does not have. The debugger's name matches in any case.
  EXPECT_EQ(wvboot::select_combination(lists, &other, "CHIPA", "eq7098", {}), &lists.combinations[0]);
  // By the flags: monitor-flag-a needs bit 2 (the first has 4), all clear bit 0.
  EXPECT_EQ(wvboot::select_combination(lists, &qt, "CHIP", "EQ7098", {0, 1, 0}), &lists.combinations[0]);
  EXPECT_EQ(wvboot::select_combination(lists, &qt, "CHIP", "EQ7098", {0, 0, 0}), &lists.combinations[1]);
  EXPECT_EQ(wvboot::select_combination(lists, &qt, "CHIP", "EQ7098", {0, 0, 1}), nullptr);
}

// A serial line needs its speed, so "RS COM2" fails, while LAN and USB do without a number. The
// keywords match in any case, and an unknown one is an error. In the failing rows only the result
// and the error code are checked.
TEST(WvBootSetup, CommunicationValuesAndFrameSizes) {
  struct Case {
    const char* communication;
    int result;
    int kind;
    const char* parameter;
  };
  const Case cases[] = {
      {"RS COM2 19200", 0, 0, "COM2"}, {"RS COM2", -1, 0, ""},     {"LAN ice.local", 0, 1, "ice.local"},
      {"USB", 0, 2, ""},               {"usb dev 3", 0, 2, "dev"}, {"XYZ a 1", -1, 0, ""},
  };
  plat_test::TestDir dir;
  for (const Case& c : cases) {
    // Each round starts from a reset front end, so no state of an earlier reading reaches the
    // next.
    trans::reset_front_end();
    dir.write("setup.ini", std::string("[Debug Type]\nType=0\nVirtual CPU File=Wd513e2.so\nMonitor Load=1\n"
                                       "Monitor Load Condition=enable\n[Device]\nCommunication=") +
                               c.communication + "\nProductID=2005\n");
    wvboot::BootSetup s;
    int error = 0;
    ASSERT_EQ(wvboot::read_boot_setup(dir.file("setup.ini"), s, &error), c.result) << c.communication;
    if (c.result) {
      EXPECT_EQ(error, 2) << c.communication;
      continue;
    }
    EXPECT_EQ(s.comm_kind, c.kind) << c.communication;
    // The kind decides which field received the parameter: host for 1, port for 0, USB device
    // otherwise.
    EXPECT_EQ(c.kind == 1 ? s.host_name : c.kind == 0 ? s.port_name : s.usb_device, c.parameter);
    EXPECT_EQ(s.monitor_load_condition, 1);
    // The digits "2005" are read as hexadecimal.
    EXPECT_EQ(s.product_id, 0x2005);
    // These files have no frame sizes, so the default stays.
    EXPECT_EQ(s.block_base, 1000);
  }
  trans::reset_front_end();
  dir.write("setup.ini", "[Debug Type]\nType=0\nVirtual CPU File=x\nMonitor Load=0\n[Communication]\nSend=1024\n");
  wvboot::BootSetup s;
  int error = 0;
  ASSERT_EQ(wvboot::read_boot_setup(dir.file("setup.ini"), s, &error), 0);
  // A Send of 1024 moves the block base from 1000 to 960, while send_max takes the number as
  // written.
  EXPECT_EQ(s.block_base, 960);
  EXPECT_EQ(s.send_max, 1024);
  // Each text breaks one rule: a type above 2, no virtual CPU file, no Monitor Load key.
  for (const char* bad : {"[Debug Type]\nType=3\nVirtual CPU File=x\nMonitor Load=0\n",
                          "[Debug Type]\nType=0\nMonitor Load=0\n", "[Debug Type]\nType=0\nVirtual CPU File=x\n"}) {
    dir.write("setup.ini", bad);
    EXPECT_EQ(wvboot::read_boot_setup(dir.file("setup.ini"), s, &error), -1) << bad;
    EXPECT_EQ(error, 2);
  }
  // Leaves the front end reset for whatever test runs next in this process.
  trans::reset_front_end();
}

}  // namespace
