// The LAN-address program's operations over a fake connection: the list
// on the form, the communication choice, Read and Set with their messages
// and what they send.
#include <gtest/gtest.h>

#include "targets/montools/lanaddr/program.h"

namespace {

class FakeConnection final : public lanaddr::LanConnection, public lanaddr::LanLink {
 public:
  std::vector<std::string> opens;
  std::vector<std::vector<uint8_t>> requests;
  std::vector<uint8_t> reply = {0, 10, 0, 0, 5, 255, 255, 255, 0, 2, 0, 0, 0, 0, 1, 0x1F, 0x90};
  int bytes_sent = 0;
  int open_rs(const std::string& port, int baud) override {
    opens.push_back("rs " + port + " " + std::to_string(baud));
    return 0;
  }
  int open_usb(int parameter) override {
    opens.push_back("usb " + std::to_string(parameter));
    return 0;
  }
  lanaddr::LanLink& link() override { return *this; }
  void close() override { opens.push_back("close"); }
  int send_byte(uint8_t) override {
    ++bytes_sent;
    return 0;
  }
  int receive_byte(uint8_t*) override { return 17; }
  int set_timeout(int) override { return 0; }
  int transact(std::span<const uint8_t> r, int, std::vector<uint8_t>* out) override {
    requests.emplace_back(r.begin(), r.end());
    *out = reply;
    return 0;
  }
};

class FakeHost final : public lanaddr::LanHost {
 public:
  std::vector<std::pair<int, bool>> messages;
  std::vector<int> focused;
  bool closed = false;
  void message(int n, bool info) override { messages.emplace_back(n, info); }
  void focus(int control) override { focused.push_back(control); }
  void close_program() override { closed = true; }
};

std::vector<lanaddr::LanEmulatorEntry> table_of(std::initializer_list<const char*> lines) {
  std::vector<lanaddr::LanEmulatorEntry> table;
  std::string parse_name;
  for (const char* l : lines) lanaddr::add_list_line(table, parse_name, l);
  return table;
}

class LanProgram : public ::testing::Test {
 protected:
  FakeConnection link_;
  FakeHost host_;
  lanaddr::LanProgram program_{link_, host_};
};

TEST_F(LanProgram, AnEmptyTableShows8009AndClosesTheProgram) {
  EXPECT_FALSE(program_.show_form({}));
  EXPECT_EQ(host_.messages, (std::vector<std::pair<int, bool>>{{8009, false}}));
  EXPECT_TRUE(host_.closed);
}

TEST_F(LanProgram, TheFormListsNamedEmulatorsAndTheDialogOffersUsbByTheMarks) {
  ASSERT_TRUE(program_.show_form(table_of({"0,EQ7098,RS/9600/19200,a,b,c,3", "0,EQ7098,LAN",
                                           "0,EQ7097,RS/9600/38400,a,b,c,3", "0,EQ7097,LAN",
                                           "0,EQ7041,RS/9600,a,b,c,1", "0,EQ7041,USB/5"})));
  EXPECT_EQ(program_.names(), (std::vector<std::string>{"EQ7098", "EQ7097"}));
  EXPECT_EQ(program_.data().current, "EQ7097");
  EXPECT_FALSE(program_.set_enabled());
  EXPECT_FALSE(program_.controls().rest);

  program_.data().kind = 1;
  program_.data().baud = "57600";
  std::optional<lanaddr::CommunicationChoice> c = program_.communication("EQ7097");
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->usb_allowed);
  EXPECT_EQ(c->kind, 0);  // USB may not be chosen: back to RS-232C
  EXPECT_EQ(c->baud, "38400");
  c = program_.communication("EQ7098");
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->usb_allowed);
  EXPECT_EQ(c->kind, 1);
  EXPECT_EQ(c->bauds, (std::vector<std::string>{"9600", "19200"}));
  c->baud = "19200";
  c->port = "COM3";
  c->kind = 0;
  program_.communication_ok(*c);
  EXPECT_EQ(program_.data().port, "COM3");

  // An emulator typed in that the table does not hold.
  EXPECT_FALSE(program_.communication("EQ9999"));
  EXPECT_FALSE(program_.read("EQ9999"));
  EXPECT_EQ(host_.messages.size(), 2u);
  EXPECT_TRUE(link_.opens.empty());
}

TEST_F(LanProgram, ATextMonitorOverUsbFailsWithoutAnExchange) {
  ASSERT_TRUE(program_.show_form(table_of({"0,EQ7041,RS/9600,a,b,c,1", "0,EQ7041,LAN", "0,EQ7041,USB/5"})));
  program_.data().kind = 1;
  EXPECT_FALSE(program_.read("EQ7041"));
  EXPECT_EQ(host_.messages.back().first, 8006);
  EXPECT_EQ(link_.bytes_sent, 0);
  EXPECT_TRUE(link_.requests.empty());
  EXPECT_EQ(link_.opens, (std::vector<std::string>{"usb 5", "close"}));
  EXPECT_FALSE(program_.set_enabled());
}

TEST_F(LanProgram, ReadFillsTheFormAndSetChecksThenWrites) {
  ASSERT_TRUE(program_.show_form(table_of({"0,EQ7098,RS/9600/19200,a,b,c,3", "0,EQ7098,LAN"})));
  EXPECT_FALSE(program_.set("EQ7098"));  // not before a read
  ASSERT_TRUE(program_.read("EQ7098"));
  EXPECT_EQ(link_.opens, (std::vector<std::string>{"rs COM1 9600", "close"}));
  EXPECT_EQ(program_.form().ip, "10.0.0.5");
  EXPECT_EQ(program_.form().port, "8080");
  EXPECT_EQ(program_.form().mask, "255.255.255.0");
  EXPECT_TRUE(program_.set_enabled());
  EXPECT_TRUE(program_.controls().mask_box);
  EXPECT_FALSE(program_.controls().local_radio);

  program_.form().ip = "192.168.1.300";
  EXPECT_FALSE(program_.set("EQ7098"));
  EXPECT_EQ(host_.messages.back(), std::make_pair(8003, false));
  EXPECT_EQ(host_.focused, std::vector<int>{3005});
  EXPECT_EQ(link_.opens.size(), 2u);

  program_.form().ip = "10..0.6";
  ASSERT_TRUE(program_.set("EQ7098"));
  EXPECT_EQ(host_.messages.back(), std::make_pair(8005, true));
  EXPECT_EQ(link_.requests.back(),
            (std::vector<uint8_t>{0xD0, 0, 10, 0, 0, 6, 0xFF, 0xFF, 0xFF, 0, 0x1F, 0x90, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(LanLanguage, JapaneseForAJapaneseLocaleWithoutDashE) {
  struct Case {
    const char* locale;
    std::vector<std::string> args;
    bool japanese;
  };
  const Case cases[] = {{"ja_JP.UTF-8", {"lanaddr"}, true},  {"ja", {"lanaddr"}, true},
                        {"ja_JP.UTF-8", {"lanaddr", "-E"}, false}, {"en_US.UTF-8", {"lanaddr"}, false},
                        {"C", {"lanaddr"}, false},          {"", {"lanaddr"}, false}};
  for (const Case& c : cases) EXPECT_EQ(lanaddr::japanese_interface(c.locale, c.args), c.japanese) << c.locale;
}

}  // namespace
