#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "targets/montools/monload/setup_lists.h"
#include "targets/montools/monload/tests/map_source.h"
#include "tests/scratch.h"

namespace {

using monload_test::MapSource;

TEST(MonloadLists, DebuggersTakeEmulatorsOnceWithTheirInterfaces) {
  MapSource src;
  src.put(0, "DbgList", "Debugger0", "0,EQ7041,RS/9600/19200,x");
  src.put(0, "DbgList", "Debugger1", "1,SIM513,NONE");  // a simulator: ignored
  src.put(0, "DbgList", "Debugger2", "0,EQ7098,LAN,y");
  src.put(1, "DbgList", "Debugger0", "0,EQ7098,USB");    // again in another series
  src.put(1, "DbgList", "Debugger1", "0,EQ7047-05,USB,z");
  src.put(1, "DbgList", "Debugger2", "0,EQ9999,RS/38400");
  monload::SetupLists lists;
  ASSERT_EQ(monload::read_debuggers(src, lists), 4u);
  const auto& e = lists.emulators;
  EXPECT_EQ(e[0].name, "EQ7041");
  EXPECT_EQ(e[0].rs, 1);
  EXPECT_EQ(e[0].interface_text, "9600/19200");
  EXPECT_EQ(e[0].model_index, 0);
  EXPECT_EQ(e[1].name, "EQ7098");
  EXPECT_EQ(e[1].lan, 1);
  EXPECT_EQ(e[1].usb, 0);
  EXPECT_EQ(e[1].interface_text, "LAN");
  EXPECT_EQ(e[2].usb, 1);
  EXPECT_EQ(e[2].model_index, 4);
  EXPECT_EQ(e[3].model_index, -1);
}

TEST(MonloadLists, KeysMustBeConsecutiveWithinASeries) {
  MapSource src;
  src.put(0, "MONNameList", "MON0", "1,0x10,Mon A");
  src.put(0, "MONNameList", "MON1", "2,0x11,Mon B, second");
  src.put(0, "MONNameList", "MON3", "4,0x13,lost");
  src.put(2, "MONNameList", "MON0", "7,0x70,Mon G");
  monload::SetupLists lists;
  ASSERT_EQ(monload::read_monitor_names(src, lists), 3u);
  EXPECT_EQ(lists.monitor_names[0][1].name, "Mon B, second");
  EXPECT_EQ(lists.monitor_names[0][3].number, "");
  EXPECT_EQ(lists.monitor_names[2][0].number, "7");
}

TEST(MonloadLists, CombinationEntriesBySlotAndMonitorPieces) {
  MapSource src;
  src.put(2, "MONNameList", "MON0", "5,0x05,Flash mon");
  src.put(2, "MONNameList", "MON1", "6,0x06,Other mon");
  src.put(2, "MONList", "COMBINATION0", "EQ7098,x,5/6/7/6,1/2");
  src.put(2, "MONList", "COMBINATION1", "EQ7098,x,,1");
  monload::SetupLists lists;
  ASSERT_EQ(monload::read_monitor_names(src, lists), 2u);
  ASSERT_EQ(monload::read_combinations(src, lists), 2u);
  monload::build_combination_entries(lists);
  struct Want {
    const char* number;
    const char* name;
    int running;
    int position;
  };
  // Slots 1, 2 and the empty piece; monitors from position 2 on (7, then
  // 6, which the skipped position 1 never stored; the empty piece is
  // there already as a slot); then the second combination's slot 1 at 0
  // (already there) and its empty piece at the new position 1, its
  // running number going on under the same name.
  const Want want[] = {{"1", "", 0, 0}, {"2", "", 1, 1}, {"", "", 2, 2}, {"7", "", 0, -1},
                       {"6", "Other mon", 1, -1}, {"", "", 3, 1}};
  ASSERT_EQ(lists.entries.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(lists.entries[i].number, want[i].number) << i;
    EXPECT_EQ(lists.entries[i].monitor_name, want[i].name) << i;
    EXPECT_EQ(lists.entries[i].running, want[i].running) << i;
    EXPECT_EQ(lists.entries[i].position, want[i].position) << i;
  }
}

TEST(MonloadLists, MonitorNamesComeFromTheEmulatorsSeries) {
  MapSource src;
  src.put(1, "MONNameList", "MON0", "3,0x03,In 513");
  src.put(2, "MONNameList", "MON0", "3,0x03,In 742");
  src.put(0, "MONList", "COMBINATION0", "EQ7041,x,a/b/3,3");
  src.put(0, "MONList", "COMBINATION1", "EQ7098,x,a/b/3,");
  monload::SetupLists lists;
  monload::read_monitor_names(src, lists);
  monload::read_combinations(src, lists);
  monload::build_combination_entries(lists);
  // EQ7041: slot 3 and its empty piece (its monitors 3 and "" are there
  // already); EQ7098: monitor 3 from position 2 and the empty piece.
  ASSERT_EQ(lists.entries.size(), 4u);
  EXPECT_EQ(lists.entries[0].monitor_name, "In 513");  // series 318 first, then 513
  EXPECT_EQ(lists.entries[1].number, "");
  EXPECT_EQ(lists.entries[2].number, "3");
  EXPECT_EQ(lists.entries[2].monitor_name, "In 742");
  EXPECT_EQ(lists.entries[2].running, 0);  // a new name restarts the count
}

TEST(MonloadLists, ListFilesAreReadFromTheLowerCaseNames) {
  const m513_test::ScratchDir scratch("monload_lists");
  const std::filesystem::path root = scratch.path();
  std::filesystem::create_directories(root / "513");
  std::ofstream(root / "513" / "wd513.def") << "[DbgList]\r\nDebugger0=0,EQ7047-01,USB\r\n";
  auto src = monload::list_files(root.string() + "/");
  monload::SetupLists lists;
  ASSERT_EQ(monload::read_debuggers(*src, lists), 1u);
  EXPECT_EQ(lists.emulators[0].model_index, 3);
}

}  // namespace
