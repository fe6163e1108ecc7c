// The detail dialog's model over a scripted engine: the rows it shows,
// the row it takes back and the commands its operations send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "targets/montools/monload/detail_model.h"

namespace {

using monload::DetailRow;

class ScriptUi final : public monload::UserInterface {
 public:
  std::vector<int> asked;
  std::vector<bool> answers;  // in turn; No once they run out
  void message(int) override {}
  bool ask(int number) override {
    asked.push_back(number);
    size_t at = asked.size() - 1;
    return at < answers.size() && answers[at];
  }
  void progress_open(int) override {}
  void progress_set(int) override {}
  bool progress_pump() override { return false; }
  void progress_close() override {}
  void wait_open(std::string_view) override {}
  void wait_close() override {}
  void completion() override {}
  void wait_ms(int ms) override { waited += ms; }
  int waited = 0;
};

class ScriptEngine final : public monload::DetailEngine {
 public:
  std::vector<std::string> calls;
  monload::MonImageInfo image;
  std::vector<loader::MonVersionRecord> monitors;
  std::vector<monload::MonAreaRecord> areas;
  int entry_result = 0;

  void set_image_path(const std::string& path) override { calls.push_back("path " + path); }
  void set_model_index(int index) override { calls.push_back("model " + std::to_string(index)); }
  void set_connection(int kind, int baud, int com, const std::string& host) override {
    calls.push_back("connection " + std::to_string(kind) + " " + std::to_string(baud) + " " + std::to_string(com) +
                    " " + host);
  }
  void set_area_number(int area) override { calls.push_back("area " + std::to_string(area)); }
  int read_image_info(monload::MonImageInfo* out) override {
    *out = image;
    return 0;
  }
  int read_entry_info(monload::MonEntryInfo* out) override {
    calls.push_back("entry");
    out->loader = {1, 2, 3, 0x0101, 0};
    out->common = {4, 5, 6, 0x8800, 0};
    out->sub = {7, 8, 9, 0xF000, 0};
    out->monitors = monitors.data();
    out->monitor_count = static_cast<int>(monitors.size());
    out->areas = areas.data();
    out->area_count = static_cast<int>(areas.size());
    return entry_result;
  }
  int erase(int what, uint16_t id) override {
    char t[32];
    std::snprintf(t, sizeof t, "erase %02X %04X", what, id);
    calls.push_back(t);
    return 0;
  }
  int select_monitor(uint16_t id) override {
    calls.push_back("select " + std::to_string(id));
    return 0;
  }
  int configure() override {
    calls.push_back("configure");
    return 0;
  }
  // The calls after the last entry read, that one excluded.
  std::vector<std::string> commands() const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.rfind("erase", 0) == 0 || c.rfind("select", 0) == 0 || c == "configure" || c.rfind("area", 0) == 0)
        out.push_back(c);
    return out;
  }
};

struct Fixture {
  monload::DetailFrame frame;
  ScriptEngine engine;
  ScriptUi ui;
  monload::DetailModel model{frame, engine, ui};
  Fixture(const char* emulator, const char* type) {
    frame.emulator = emulator;
    frame.image_path = "/images/a.mhx";
    frame.emulators = {{"EQ7098", "RS", 2}, {"EQ7047-05", "USB", 4}, {"EQ7097", "RS", 1}};
    engine.image.type = type;
    engine.image.id = 0x0164;
    engine.image.major = 2;
    engine.image.minor = 8;
    engine.image.patch = 3;
    engine.monitors = {{1, 0, 0, 0x0162, 0}, {2, 1, 0, 0x0164, 12}};
    engine.areas = {{0, 1, 1, "a.bin"}, {3, 2, 0, "b.bin"}};
  }
};

TEST(MonloadDetailModel, MonitorRowsShowThePartsAndTheSubOnlyForTheLastModel) {
  for (const char* emulator : {"EQ7098", "EQ7047-05"}) {
    Fixture f(emulator, "MON");
    f.model.start();
    EXPECT_EQ(f.model.type_label().text, "Type:MON");
    EXPECT_EQ(f.model.id_label().text, "ID:0164");
    EXPECT_EQ(f.model.version_label().text, "Version:02.08.03");
    f.model.get_entry_info();
    std::vector<DetailRow> want = {{"LDR", "---", "0101", "01.02.03"},
                                   {"CMN", "---", "8800", "04.05.06"},
                                   {"MON", "0", "0162", "01.00.00"},
                                   {"MON", "12", "0164", "02.01.00"}};
    if (std::string(emulator) == "EQ7047-05") want.push_back({"SUB", "---", "f000", "07.08.09"});
    EXPECT_EQ(f.model.rows(), want) << emulator;
    EXPECT_EQ(f.model.columns()[0].title, "Type");
  }
}

TEST(MonloadDetailModel, AMonitorInArea12IsTakenBackAs12) {
  Fixture f("EQ7098", "MON");
  f.model.start();
  f.model.get_entry_info();
  f.model.select(3);
  EXPECT_EQ(f.frame.selected_area, 12);
  f.model.select(0);  // not a monitor row: the area stays
  EXPECT_EQ(f.frame.selected_area, 12);
}

TEST(MonloadDetailModel, AreaRowsForAConfigurationImage) {
  Fixture f("EQ7098", "FPGA");
  f.model.start();
  EXPECT_EQ(f.frame.list_mode, 2);
  EXPECT_FALSE(f.model.id_label().enabled);
  f.model.get_entry_info();
  std::vector<DetailRow> want = {{"0", "1", "1", "a.bin"}, {"3", "2", "0", "b.bin"}};
  EXPECT_EQ(f.model.rows(), want);
  f.model.select(1);
  EXPECT_EQ(f.frame.selected_area, 3);
  EXPECT_EQ(f.frame.selected_port, 2);
  f.ui.answers = {true};
  f.model.double_click();
  EXPECT_EQ(f.engine.commands(), (std::vector<std::string>{"area 3", "erase 10 0000"}));
}

TEST(MonloadDetailModel, WithoutASelectedRowTheRowOperationsDoNothing) {
  Fixture f("EQ7098", "MON");
  f.model.start();
  f.model.get_entry_info();
  f.ui.answers = {true, true, true};
  f.model.double_click();
  f.model.erase_selected();
  f.model.change_monitor();
  f.model.configure();
  EXPECT_TRUE(f.engine.commands().empty());
  EXPECT_TRUE(f.ui.asked.empty());
  monload::DetailMenu m = f.model.menu();
  EXPECT_FALSE(m.erase);
  EXPECT_FALSE(m.configure);
  EXPECT_FALSE(m.change_monitor);
}

TEST(MonloadDetailModel, DoubleClickOnAMonitorErasesOrElseOffersTheChange) {
  Fixture f("EQ7098", "MON");
  f.model.start();
  f.model.get_entry_info();
  f.model.select(3);
  f.ui.answers = {false, true};
  f.model.double_click();
  EXPECT_EQ(f.ui.asked, (std::vector<int>{9009, 9012}));
  EXPECT_EQ(f.engine.commands(), (std::vector<std::string>{"select 356"}));
  EXPECT_EQ(f.ui.waited, 1000);
  f.model.select(3);
  f.ui.asked.clear();
  f.ui.answers = {true};
  f.engine.calls.clear();
  f.model.double_click();
  EXPECT_EQ(f.engine.commands(), (std::vector<std::string>{"erase 04 0164"}));
  EXPECT_EQ(f.engine.calls.back(), "entry");
}

TEST(MonloadDetailModel, EraseAllInMonitorModeSendsTwoErases) {
  Fixture f("EQ7098", "MON");
  f.model.start();
  f.ui.answers = {true};
  f.model.erase_all();
  EXPECT_EQ(f.ui.asked, (std::vector<int>{9014}));
  EXPECT_EQ(f.engine.commands(), (std::vector<std::string>{"erase 01 0000", "erase 02 0000"}));
}

TEST(MonloadDetailModel, MenuStatesFollowModeAndRow) {
  Fixture f("EQ7098", "MON");
  f.model.start();
  f.model.get_entry_info();
  f.model.select(1);
  EXPECT_FALSE(f.model.menu().change_monitor);
  EXPECT_FALSE(f.model.menu().configure);
  f.model.select(2);
  EXPECT_TRUE(f.model.menu().change_monitor);
  Fixture g("EQ7098", "FPGA");
  g.model.start();
  g.model.get_entry_info();
  g.model.select(0);
  EXPECT_TRUE(g.model.menu().configure);
  EXPECT_FALSE(g.model.menu().change_monitor);
}

TEST(MonloadDetailModel, AnOlderModelDisablesTheFileGroupAndLeavesTheList) {
  Fixture f("EQ7097", "MON");
  f.model.start();
  EXPECT_FALSE(f.model.file_group_enabled());
  f.model.get_entry_info();
  EXPECT_TRUE(f.model.rows().empty());
}

TEST(MonloadDetailModel, ConnectionAndHostHistoryGoToTheEngine) {
  Fixture f("EQ7098", "MON");
  f.frame.connection = 1;
  f.frame.host_name = "ice2";
  f.frame.host_names = {"ice1", "ice2"};
  f.model.get_entry_info();
  EXPECT_EQ(f.frame.host_names, (std::vector<std::string>{"ice2", "ice1"}));
  EXPECT_EQ(f.engine.calls[0], "model 2");
  EXPECT_EQ(f.engine.calls[1], "connection 0 0 0 ice2");
  f.frame.connection = 0;
  f.frame.baud_text = "19200";
  f.frame.com_index = 2;
  f.model.get_entry_info();
  EXPECT_NE(std::find(f.engine.calls.begin(), f.engine.calls.end(), "connection 1 19200 3 "), f.engine.calls.end());
}

}  // namespace
