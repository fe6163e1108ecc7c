// The form's operations from start-up to a saved load: what the lists,
// the settings and the engine's answers make of the fields and controls.
#include <gtest/gtest.h>

#include <map>

#include "platform/registry_store.h"
#include "platform/tests/test_dir.h"
#include "targets/montools/monload/form.h"
#include "targets/montools/monload/startup.h"
#include "targets/montools/monload/tests/map_source.h"
#include "targets/transport/transport.h"

namespace {

using monload_test::MapSource;

class FakeEngine final : public monload::FormEngine {
 public:
  std::vector<std::string> calls;
  std::map<std::string, std::string> types;  // image path -> type text
  int load_result = 0;
  void set_connection(int kind, int baud, int com, const std::string& host) override {
    calls.push_back("connection " + std::to_string(kind) + " " + std::to_string(baud) + " " + std::to_string(com) +
                    " " + host);
  }
  void set_image_path(const std::string& path) override { path_ = path; }
  void set_placement(int model, int port, int area) override {
    calls.push_back("placement " + std::to_string(model) + " " + std::to_string(port) + " " + std::to_string(area));
  }
  std::string image_type() override { return types.count(path_) ? types[path_] : "???"; }
  int load() override {
    calls.push_back("load " + path_);
    return load_result;
  }
  int erase(int what) override {
    calls.push_back("erase " + std::to_string(what));
    return 0;
  }

 private:
  std::string path_;
};

class FakeHost final : public monload::FormHost {
 public:
  std::vector<int> messages;
  bool answer = true;
  std::optional<std::string> chosen;
  std::vector<std::string> folders;
  bool closed = false;
  void message(int n) override { messages.push_back(n); }
  bool ask(int n) override {
    messages.push_back(n);
    return answer;
  }
  std::optional<std::string> choose_file(const std::string& folder) override {
    folders.push_back(folder);
    return chosen;
  }
  bool detail_dialog(monload::DetailFrame& frame) override {
    frame.list_mode = 2;
    frame.selected_area = 12;
    frame.selected_port = 3;
    return true;
  }
  void close_program() override { closed = true; }
};

class MonloadForm : public ::testing::Test {
 protected:
  MonloadForm() : store_("Software\\Kelvora\\Meridax\\monload", dir_.file("monload.reg")) {
    lists_.put(1, "DbgList", "Debugger0", "0,EQ7098,RS/9600/19200/38400,1");
    lists_.put(1, "DbgList", "Debugger1", "0,EQ7098,LAN,1");
    lists_.put(1, "DbgList", "Debugger2", "0,EQ7099,RS/9600/115200,1");
    lists_.put(1, "DbgList", "Debugger3", "0,EQ7041,RS/4800/9600,1");
    // EQ7098's monitors are named in the lists of series 742.
    lists_.put(2, "MONNameList", "MON0", "1,0x90,MON98.MHX");
    lists_.put(1, "MONList", "COMBINATION0", "EQ7098,90,a/b/1,");
  }
  monload::MonloadForm& form() {
    if (!form_) form_ = std::make_unique<monload::MonloadForm>(engine_, store_, host_);
    return *form_;
  }

  plat_test::TestDir dir_;
  plat::RegistryStore store_;
  MapSource lists_;
  FakeEngine engine_;
  FakeHost host_;
  std::unique_ptr<monload::MonloadForm> form_;
};

TEST_F(MonloadForm, UnreadableListsShow8018AndCloseTheProgram) {
  MapSource empty;
  EXPECT_FALSE(form().initial_update(empty, ""));
  EXPECT_EQ(host_.messages, std::vector<int>{8018});
  EXPECT_TRUE(host_.closed);
}

TEST_F(MonloadForm, ASavedBaudRateOutsideTheListStaysUntilTheEmulatorChanges) {
  store_.set_string("RS232C", "Baudrate", "57600");
  store_.set_string("ICE", "ICENum", "2");
  store_.set_string("Commu Kind", "Kind", "1");
  ASSERT_TRUE(form().initial_update(lists_, ""));
  EXPECT_EQ(form().fields().emulator, "EQ7098");
  EXPECT_EQ(form().controls().bauds, (std::vector<std::string>{"9600", "19200", "38400"}));
  EXPECT_EQ(form().fields().baud, "57600");
  EXPECT_EQ(form().fields().kind, 1);
  EXPECT_TRUE(form().controls().connection.host_list);
  // LAN is not offered by EQ7099: the form goes back to RS-232C.
  form().emulator_changed("EQ7099");
  EXPECT_EQ(form().fields().baud, "115200");
  EXPECT_EQ(form().fields().kind, 0);
  EXPECT_TRUE(form().controls().connection.rs_part);
  EXPECT_FALSE(form().controls().lan_shown);
  EXPECT_FALSE(form().controls().erase_all_shown);
  form().emulator_changed("EQ7041");
  EXPECT_EQ(form().fields().baud, "9600");  // the new list holds it
  EXPECT_FALSE(form().controls().usb_shown);
  EXPECT_FALSE(form().controls().area_shown);
}

TEST_F(MonloadForm, AMonitorImageIsIdentifiedAndPlacedByItsName) {
  engine_.types["/img/mon98.mhx"] = "MON";
  store_.set_string("ICE", "ICENum", "2");
  ASSERT_TRUE(form().initial_update(lists_, "/img/mon98.mhx"));
  EXPECT_EQ(form().fields().file_kind, 1);
  EXPECT_TRUE(form().controls().area_shown);
  EXPECT_TRUE(form().controls().area_enabled);
  EXPECT_FALSE(form().controls().port_shown);
  EXPECT_EQ(form().controls().files.front(), "/img/mon98.mhx");
  // A file named only ".hex" is no file to look at.
  form().load_file_selected(".hex");
  EXPECT_EQ(form().fields().file_kind, 1);
}

TEST_F(MonloadForm, StartWithoutAFileAsksForOneAndASuccessfulLoadSavesItFirst) {
  store_.set_string("File Name", "File1", "/old/a.hex");
  store_.set_string("ICE", "ICENum", "2");
  ASSERT_TRUE(form().initial_update(lists_, ""));
  form().fields().load_file.clear();
  host_.chosen = "/new/b.mhx";
  form().start();
  EXPECT_EQ(host_.messages, std::vector<int>{8003});
  EXPECT_TRUE(std::find(engine_.calls.begin(), engine_.calls.end(), "load /new/b.mhx") == engine_.calls.end());
  form().start();
  EXPECT_EQ(engine_.calls.back(), "load /new/b.mhx");
  EXPECT_EQ(store_.get_string("File Name", "File1").value_or(""), "/new/b.mhx");
  EXPECT_EQ(store_.get_string("File Name", "File2").value_or(""), "/old/a.hex");
  EXPECT_EQ(store_.get_string("PATH INF", "Path").value_or(""), "/new/b.mhx");
  // The chooser starts where the last chosen file lies.
  host_.chosen.reset();
  form().choose_file();
  EXPECT_EQ(host_.folders.back(), "/new");
}

TEST_F(MonloadForm, AFailedLoadSavesNothing) {
  ASSERT_TRUE(form().initial_update(lists_, "/x/c.mhx"));
  engine_.load_result = 1;
  form().start();
  EXPECT_FALSE(store_.get_string("File Name", "File1"));
}

TEST_F(MonloadForm, EraseAllAsksThenErasesFlashMonitorsAndAreas) {
  ASSERT_TRUE(form().initial_update(lists_, ""));
  form().fields().kind = 0;
  form().fields().com_index = 1;
  host_.answer = false;
  form().erase_all();
  EXPECT_EQ(engine_.calls.back(), "connection 1 9600 2 ");
  host_.answer = true;
  form().erase_all();
  EXPECT_EQ(host_.messages, (std::vector<int>{9015, 9015}));
  std::vector<std::string> tail(engine_.calls.end() - 3, engine_.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"erase 8", "erase 1", "erase 2"}));
}

TEST_F(MonloadForm, TheDetailDialogsChoiceComesBackOnOk) {
  ASSERT_TRUE(form().initial_update(lists_, ""));
  form().fields().load_file = ".hex";  // no file: the chooser first
  host_.chosen = "/img/fpga.bin";
  form().detailed_information();
  EXPECT_EQ(host_.messages, std::vector<int>{8003});
  EXPECT_EQ(form().fields().load_file, "/img/fpga.bin");
  EXPECT_EQ(form().fields().file_kind, 2);
  EXPECT_EQ(form().fields().area, 12);
  EXPECT_EQ(form().fields().port, 3);
}

// The time-out of -t reaches the transport before the engine exists and
// stays when it takes its row.
TEST(MonloadStartUp, TheTimeoutArgumentGoesToTheTransportAtOnce) {
  trans::reset_front_end();
  monload::ProgramStart start = monload::start_program({"/opt/tool/bin/monload", "-t=1234"});
  EXPECT_EQ(start.line.timeout_ms.value_or(-1), 34);
  EXPECT_EQ(start.log_path, "/opt/tool/bin/monload.log");
  EXPECT_EQ(TransGetTimeout(), 34);
  struct Silent final : monload::UserInterface {
    void message(int) override {}
    bool ask(int) override { return false; }
    void progress_open(int) override {}
    void progress_set(int) override {}
    bool progress_pump() override { return false; }
    void progress_close() override {}
    void wait_open(std::string_view) override {}
    void wait_close() override {}
    void completion() override {}
    void wait_ms(int) override {}
  } ui;
  monload::CMonLoader engine(ui);
  EXPECT_EQ(TransGetTimeout(), 34);

  // The arguments are one text: a file after -@P1 is not the load file.
  start = monload::start_program({"monload", "-@P1", "b.hex"});
  EXPECT_EQ(start.line.protocol, 1);
  EXPECT_EQ(start.line.file, "");
  start = monload::start_program({"monload", "-x123=4", "a.hex"});
  EXPECT_EQ(start.line.file, "a.hex");
  EXPECT_EQ(start.line.patch_address, "00000123");
  std::optional<monload::PatchRequest> patch = monload::patch_request(start.line);
  ASSERT_TRUE(patch);
  EXPECT_EQ(patch->address, 0x123u);
  EXPECT_EQ(patch->value, 4);
  // Digits that are not hexadecimal end the number, never the program.
  patch = monload::patch_request(monload::start_program({"monload", "-xZZZZZZZZ=1G"}).line);
  ASSERT_TRUE(patch);
  EXPECT_EQ(patch->address, 0u);
  EXPECT_EQ(patch->value, 1);
  EXPECT_FALSE(monload::patch_request(monload::start_program({"monload", "b.hex"}).line));
  trans::reset_front_end();
}

}  // namespace
