// The emulator table as the debugger lists give it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "targets/montools/lanaddr/emulator_table.h"

namespace {

std::vector<lanaddr::LanEmulatorEntry> table_of(const std::map<std::string, std::vector<std::string>>& lists) {
  return lanaddr::read_emulator_table([&lists](std::string_view series, int n) {
    auto it = lists.find(std::string(series));
    if (it == lists.end() || n >= static_cast<int>(it->second.size())) return std::string();
    return it->second[static_cast<size_t>(n)];
  });
}

TEST(LanaddrEmulatorTable, AnRsLineOpensTheEntryAndItsLanLineNamesIt) {
  auto t = table_of({{"513", {"0,EQ7098,RS/9600/19200,a,b,c,3", "0,EQ7098,LAN"}}});
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].name, "EQ7098");
  EXPECT_EQ(lanaddr::baud_rates(t[0]), (std::vector<std::string>{"9600", "19200"}));
  EXPECT_EQ(t[0].method, 3);
  EXPECT_TRUE(t[0].rs && t[0].lan);
  EXPECT_TRUE(lanaddr::usb_allowed(t[0]));
}

TEST(LanaddrEmulatorTable, ListsInSeriesOrderUpToTheFirstGap) {
  auto t = table_of({{"742", {"0,EQ7047-05,RS/115200,a,b,c,1", "0,EQ7047-05,LAN", "0,EQ7047-05,USB/7"}},
                     {"318", {"0,EQ7041,RS/9600,a,b,c,1", "0,EQ7041,LAN", "", "0,EQ7099,RS/9600,a,b,c,1"}},
                     {"513", {"1,SIM,RS/9600,a,b,c,1", "0,EQ7098,RS/9600,a,b,c,3"}}});
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].name, "EQ7041");
  // Old emulators never get the LAN mark: only RS-232C may be chosen.
  EXPECT_FALSE(t[0].lan);
  EXPECT_FALSE(lanaddr::usb_allowed(t[0]));
  // An RS line without its LAN line leaves an entry without a name.
  EXPECT_EQ(t[1].name, "");
  EXPECT_EQ(lanaddr::find_emulator(t, ""), nullptr);
  const lanaddr::LanEmulatorEntry* e = lanaddr::find_emulator(t, "EQ7047-05");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->usb_parameter, 7);
  EXPECT_EQ(e->method, 1);
}

TEST(LanaddrEmulatorTable, LinesBeforeAnyEntryAndBeyondSixteenAreIgnored) {
  std::vector<std::string> lines = {"0,EQX,LAN", "0,EQX,USB/3"};
  for (int i = 0; i < 17; ++i) {
    std::string n = std::string("0,E").append(std::to_string(i));
    lines.push_back(std::string(n).append(",RS/9600,a,b,c,3"));
    lines.push_back(std::string(n).append(",LAN"));
  }
  auto t = table_of({{"513", lines}});
  ASSERT_EQ(t.size(), 16u);
  EXPECT_EQ(t[0].name, "E0");
  EXPECT_EQ(t[0].usb_parameter, 0);
  // The 17th RS line opened nothing: its LAN line renamed the last entry.
  EXPECT_EQ(t[15].name, "E16");
}

TEST(LanaddrEmulatorTable, TheStartingBaudRate) {
  std::vector<std::string> rates = {"9600", "19200"};
  EXPECT_EQ(lanaddr::starting_baud(rates, "9600"), "9600");
  EXPECT_EQ(lanaddr::starting_baud(rates, "38400"), "19200");
}

}  // namespace
