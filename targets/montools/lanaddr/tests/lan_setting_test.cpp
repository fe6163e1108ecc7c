#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "targets/montools/lanaddr/lan_setting.h"

namespace {

constexpr int kTimedOut = 17;

// A text monitor by script: each line sent (up to its carriage return)
// gets the monitor's answer queued as input; reads past the input time
// out. Exchanges answer the canned reply.
class ScriptLink final : public lanaddr::LanLink {
 public:
  std::function<std::string(const std::string&)> monitor = [](const std::string&) { return std::string(); };
  std::string sent;
  std::vector<uint8_t> request;
  std::vector<uint8_t> canned = {0};
  int timeout = 0;

  int send_byte(uint8_t b) override {
    sent.push_back(static_cast<char>(b));
    line_.push_back(static_cast<char>(b));
    if (b == '\r') {
      for (char c : monitor(line_)) input_.push_back(static_cast<uint8_t>(c));
      line_.clear();
    }
    return 0;
  }
  int receive_byte(uint8_t* b) override {
    if (input_.empty()) return kTimedOut;
    *b = input_.front();
    input_.pop_front();
    return 0;
  }
  int set_timeout(int ms) override {
    timeout = ms;
    return 0;
  }
  int transact(std::span<const uint8_t> r, int capacity, std::vector<uint8_t>* reply) override {
    EXPECT_EQ(capacity, 2148);
    request.assign(r.begin(), r.end());
    *reply = canned;
    return 0;
  }

 private:
  std::string line_;
  std::deque<uint8_t> input_;
};

const std::string kSys =
    "CPU ...\r\nETHERNET address=Global-020000000001\r\n"
    "Global-020000000001 Local-0A0B0C0D0E0F\r\nTCP/IP   address=C0A80105\r\nPORT address=1F90\r\n";

TEST(LanSysReply, ParseTable) {
  struct Case {
    std::string text;
    bool ok;
  };
  std::string local = kSys;
  local.replace(local.find("Global-020000000001\r\n"), 7, "Local-");
  const Case cases[] = {
      {kSys, true},
      {"ETHERNET address=Local-0A0B0C0D0E0F TCP/IP   address=C0A80105 PORT address=1F90", false},  // no Global-
      {kSys.substr(0, kSys.size() - 4), false},                                                   // port cut short
      {"ETHERNET address=Global-02000000000G Local-0A0B0C0D0E0F TCP/IP   address=C0A80105 PORT address=1F90", false},
      {"ETHERNET address=Global-020000000001 Local-0A0B0C0D0E0F TCP/IP   address=C0A8-105 PORT address=1F90", false},
      {"no ethernet at all", false},
  };
  for (const Case& c : cases) {
    lanaddr::LanSettings s;
    EXPECT_EQ(lanaddr::parse_sys_reply(c.text, s), c.ok) << c.text;
  }
  lanaddr::LanSettings s;
  s.mask = {255, 255, 0, 0};
  ASSERT_TRUE(lanaddr::parse_sys_reply(kSys, s));
  EXPECT_EQ(s.mac_kind, 0);
  EXPECT_EQ(s.universal_mac, (std::array<uint8_t, 6>{2, 0, 0, 0, 0, 1}));
  EXPECT_EQ(s.local_mac, (std::array<uint8_t, 6>{0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}));
  EXPECT_EQ(s.ip, (std::array<uint8_t, 4>{192, 168, 1, 5}));
  EXPECT_EQ(s.port, 8080);
  EXPECT_EQ(s.mask, (std::array<uint8_t, 4>{255, 255, 0, 0}));
}

TEST(LanTextMonitor, ReadsTheSysReplyAfterTheEcho) {
  ScriptLink link;
  link.monitor = [](const std::string& line) { return line == "SYS\r" ? "SYS\r\n" + kSys + "#" : std::string("#"); };
  lanaddr::LanSettings s;
  ASSERT_EQ(lanaddr::read_text_monitor(link, s), 0);
  EXPECT_EQ(link.timeout, 10000);
  EXPECT_EQ(link.sent, "\rSYS\r");
  EXPECT_EQ(s.port, 8080);
}

TEST(LanTextMonitor, SilentMonitorFailsAfterTheFourthCarriageReturn) {
  ScriptLink link;
  lanaddr::LanSettings s;
  EXPECT_EQ(lanaddr::read_text_monitor(link, s), kTimedOut);
  EXPECT_EQ(link.sent, "\r\r\r\r");
}

TEST(LanTextMonitor, ShortOrGarbledRepliesUseUpTheFiveAttempts) {
  ScriptLink link;
  link.monitor = [](const std::string& line) { return line == "SYS\r" ? std::string("SYS\r\nshort#") : "#"; };
  lanaddr::LanSettings s;
  EXPECT_NE(lanaddr::read_text_monitor(link, s), 0);
  EXPECT_EQ(link.sent, "\rSYS\rSYS\rSYS\rSYS\rSYS\r");
}

TEST(LanTextMonitor, PromptWaitGivesUpOnEndlessOtherBytes) {
  ScriptLink link;
  link.monitor = [](const std::string&) { return std::string(3000, 'x'); };
  lanaddr::LanSettings s;
  EXPECT_EQ(lanaddr::write_text_monitor(link, s), lanaddr::kNoPrompt);
}

TEST(LanTextMonitor, WritesThreeOrFourCommandLinesAndStopsAtTheFirstFailure) {
  lanaddr::LanSettings s;
  s.ip = {10, 0, 0, 5};
  s.port = 8080;
  s.local_mac = {2, 0, 0, 0, 0, 1};
  ScriptLink link;
  link.monitor = [](const std::string&) { return std::string("ok\r\n#"); };
  ASSERT_EQ(lanaddr::write_text_monitor(link, s), 0);
  EXPECT_EQ(link.sent, "LA Global\rIP 0A000005\rPORT 1F90\r");

  s.mac_kind = 1;
  ScriptLink local;
  local.monitor = link.monitor;
  ASSERT_EQ(lanaddr::write_text_monitor(local, s), 0);
  EXPECT_EQ(local.sent, "LA Local\rLAN 020000000001\rIP 0A000005\rPORT 1F90\r");

  ScriptLink silent;
  EXPECT_EQ(lanaddr::write_text_monitor(silent, s), kTimedOut);
  EXPECT_EQ(silent.sent, "LA Local\r");
}

TEST(LanCommand, WriteAndReadBytes) {
  lanaddr::LanSettings s;
  s.ip = {10, 0, 0, 5};
  s.mask = {255, 255, 255, 0};
  s.port = 8080;
  ScriptLink link;
  ASSERT_EQ(lanaddr::write_command(link, s), 0);
  EXPECT_EQ(link.request, (std::vector<uint8_t>{0xD0, 0, 10, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0, 0x1F, 0x90, 0, 0, 0, 0, 0, 0, 0}));

  // Byte 0 non-zero with byte 1 (the IP's first octet) 0 is a success.
  link.canned = {1, 0, 168, 1, 5, 255, 255, 0, 0, 2, 0, 0, 0, 0, 1, 0x1F, 0x90};
  lanaddr::LanSettings r;
  r.mac_kind = 1;
  ASSERT_EQ(lanaddr::read_command(link, r), 0);
  EXPECT_EQ(link.request, (std::vector<uint8_t>{0xD1, 0}));
  EXPECT_EQ(r.ip, (std::array<uint8_t, 4>{0, 168, 1, 5}));
  EXPECT_EQ(r.mask, (std::array<uint8_t, 4>{255, 255, 0, 0}));
  EXPECT_EQ(r.universal_mac, (std::array<uint8_t, 6>{2, 0, 0, 0, 0, 1}));
  EXPECT_EQ(r.port, 8080);
  EXPECT_EQ(r.mac_kind, 1);

  link.canned = {1, 5};
  EXPECT_NE(lanaddr::read_command(link, r), 0);
  EXPECT_NE(lanaddr::write_command(link, s), 0);
  link.canned = {0, 1, 2};  // too short to hold the fields
  EXPECT_NE(lanaddr::read_command(link, r), 0);
}

}  // namespace
