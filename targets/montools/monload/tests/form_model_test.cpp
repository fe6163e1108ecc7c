// The form's rules: command-line arguments, control states, the baud
// list, placement of an image, and the settings in the registry store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry_store.h"
#include "platform/tests/test_dir.h"
#include "targets/montools/monload/form_model.h"

namespace {

TEST(MonloadFormModel, CommandLineArguments) {
  struct Case {
    const char* arg;
    const char* address;
    const char* value;
    bool patch;
    int protocol;
    int timeout;  // -1: none
    const char* file;
  };
  const Case cases[] = {
      {"-x123=4 a.hex", "00000123", "04", true, 0, -1, "a.hex"},
      {"-x123456789A=ABC", "3456789A", "BC", true, 0, -1, ""},
      {"-xb.hex", "", "", false, 0, -1, "b.hex"},
      {"-t=1234", "", "", false, 0, 34, ""},
      {"-tx=7 rest", "", "", false, 0, 7, ""},
      {"-t1234", "", "", false, 0, -1, ""},
      {"-@P1 image.mhx", "", "", false, 1, -1, ""},
      {"-@USB", "", "", false, 0, -1, ""},
      {"-X1=2", "", "", false, 0, -1, "-X1=2"},
      {"plain.mhx", "", "", false, 0, -1, "plain.mhx"},
  };
  for (const Case& c : cases) {
    monload::CommandLine line;
    monload::read_argument(c.arg, line);
    EXPECT_EQ(line.patch_address, c.address) << c.arg;
    EXPECT_EQ(line.patch_value, c.value) << c.arg;
    EXPECT_EQ(line.patch, c.patch) << c.arg;
    EXPECT_EQ(line.protocol, c.protocol) << c.arg;
    EXPECT_EQ(line.timeout_ms.value_or(-1), c.timeout) << c.arg;
    EXPECT_EQ(line.file, c.file) << c.arg;
  }
}

TEST(MonloadFormModel, SwitchingTheEmulatorForcesRs232cWhereTheConnectionIsNotOffered) {
  struct Case {
    const char* emulator;
    int kind;
    int after;
  };
  const Case cases[] = {{"EQ7098", 1, 1}, {"EQ7047-05", 1, 0}, {"EQ7099", 1, 0}, {"EQ7041", 2, 0},
                        {"EQ7041", 1, 1}, {"EQ7047-01", 2, 2}, {"EQ7099", 2, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(monload::forced_connection(monload::model_states(c.emulator), c.kind), c.after) << c.emulator;
  EXPECT_FALSE(monload::model_states("EQ7099").detail_enabled);
  EXPECT_EQ(monload::model_states("EQ7041").port_area, monload::FieldState::kHidden);
  EXPECT_EQ(monload::model_states("EQ7047-05").port_area, monload::FieldState::kShownDisabled);
}

TEST(MonloadFormModel, ConnectionStates) {
  EXPECT_TRUE(monload::connection_states(0).rs_part);
  EXPECT_FALSE(monload::connection_states(0).host_list);
  EXPECT_TRUE(monload::connection_states(1).lan_part && monload::connection_states(1).host_list);
  monload::ConnectionStates usb = monload::connection_states(2);
  EXPECT_FALSE(usb.rs_part || usb.lan_part || usb.host_list);
}

TEST(MonloadFormModel, ABaudRateIsKeptWhenTheNewListHoldsItElseTheLastItem) {
  auto items = monload::baud_items("9600/19200/38400");
  EXPECT_EQ(items, (std::vector<std::string>{"9600", "19200", "38400"}));
  EXPECT_EQ(monload::baud_after_change(items, "19200"), "19200");
  EXPECT_EQ(monload::baud_after_change(items, "57600"), "38400");
}

TEST(MonloadFormModel, NoFileTexts) {
  for (const char* f : {"", ".hex", ".BIN", ".Mhx"}) EXPECT_TRUE(monload::is_no_file(f)) << f;
  for (const char* f : {"a.hex", ".hex2", "x/.hex"}) EXPECT_FALSE(monload::is_no_file(f)) << f;
}

TEST(MonloadFormModel, PlacementByTheFileNameUpToTheFirstEmptyEntry) {
  std::vector<monload::CombinationEntry> entries = {
      {"EQ7098", "1", "MON354.MHX", 0, -1}, {"EQ7098", "5", "FPGA_A.BIN", 2, 3}, {"", "", "", 0, -1},
      {"EQ7098", "6", "late.bin", 4, 1}};
  const monload::CombinationEntry* e = monload::placement_of("C:\\work\\fpga_a.bin", entries);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->running, 2);
  EXPECT_EQ(e->position, 3);
  EXPECT_NE(monload::placement_of("/images/mon354.mhx", entries), nullptr);
  EXPECT_EQ(monload::placement_of("late.bin", entries), nullptr);
  EXPECT_EQ(monload::placement_of("", entries), nullptr);
}

TEST(MonloadFormModel, AForeignIceNumberTakesTheFirstEntry) {
  std::vector<monload::EmulatorEntry> table = {{"*EQ7097", "RS", 1}, {"EQ7098", "RS", 2}, {"EQ7047-05", "USB", 4}};
  EXPECT_EQ(monload::initial_emulator(table, 4), "EQ7047-05");
  EXPECT_EQ(monload::initial_emulator(table, 9), "*EQ7097");
  EXPECT_EQ(monload::initial_emulator(table, std::nullopt), "*EQ7097");
  // A hidden name is not chosen by its number.
  EXPECT_EQ(monload::initial_emulator(table, 1), "*EQ7097");
}

TEST(MonloadFormModel, SettingsRoundTripAndHistoriesStopAtTheFirstGap) {
  plat_test::TestDir dir;
  std::string file = dir.file("monload.reg");
  {
    plat::RegistryStore store(std::string(monload::kSettingsKey), file);
    monload::FormSettings s;
    for (int i = 0; i < 12; ++i) s.files.push_back(std::string("f").append(std::to_string(i)).append(".mhx"));
    s.hosts = {"ice1"};
    s.kind = 1;
    s.baud = "19200";
    s.com_index = 2;
    s.ice_num = 4;
    s.port = 3;
    s.area = 5;
    monload::save_settings(store, s);
    store.set_string("LAN Host Name", "HostName3", "after-a-gap");
    ASSERT_TRUE(store.flush());
  }
  plat::RegistryStore store(std::string(monload::kSettingsKey), file);
  EXPECT_EQ(store.get_string("File Name", "File1"), "f0.mhx");
  EXPECT_FALSE(store.get_string("File Name", "File11"));
  monload::FormSettings s = monload::read_settings(store);
  EXPECT_EQ(s.files.size(), 10u);
  EXPECT_EQ(s.hosts, (std::vector<std::string>{"ice1"}));
  EXPECT_EQ(s.kind, 1);
  EXPECT_EQ(s.baud, "19200");
  EXPECT_EQ(s.com_index, 2);
  EXPECT_EQ(s.ice_num, 4);
  EXPECT_EQ(s.port, 3);
  EXPECT_EQ(s.area, 5);
}

TEST(MonloadFormModel, EmptySettingsReadAsTheDefaults) {
  plat_test::TestDir dir;
  plat::RegistryStore store(std::string(monload::kSettingsKey), dir.file("none.reg"));
  monload::FormSettings s = monload::read_settings(store);
  EXPECT_TRUE(s.files.empty());
  EXPECT_EQ(s.baud, "9600");
  EXPECT_FALSE(s.ice_num);
  EXPECT_EQ(s.kind, 0);
}

}  // namespace
