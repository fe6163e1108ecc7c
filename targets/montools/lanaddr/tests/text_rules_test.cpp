#include <gtest/gtest.h>

#include "targets/montools/lanaddr/text_rules.h"

namespace {

TEST(LanTextRules, LocalMacAddress) {
  const std::pair<const char*, bool> cases[] = {
      {"02:00:00:00:00:01", true},  {"0a:1:2:3:4:FF", true},
      {"00:00:00:00:00:01", false},  // not locally administered
      {"03:00:00:00:00:01", false},  // a group address
      {"02:00:00:00:00:01:07", false}, {"02:00:00:00:00:0G", false},
      {"02:00:00:00:00", false},       {"", false},
      {"020:00:00:00:00:01", false},
  };
  for (auto [text, ok] : cases) {
    std::array<uint8_t, 6> mac{};
    EXPECT_EQ(lanaddr::parse_local_mac(text, mac), ok) << text;
  }
  std::array<uint8_t, 6> mac{};
  ASSERT_TRUE(lanaddr::parse_local_mac("02:00:00:00:00:01", mac));
  EXPECT_EQ(mac, (std::array<uint8_t, 6>{2, 0, 0, 0, 0, 1}));
}

TEST(LanTextRules, DottedAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"10.0.0.5", true},      {"10..0.5", true},   {"  192.168.1.5", true}, {"255.255.255.0 ", true},
      {"192.168.1.300", false}, {"10.0.0", false},  {"10.0.0.5.6", false},   {"1a.0.0.5", false},
      {"", false},             {"1000.0.0.5", false},
  };
  for (auto [text, ok] : cases) {
    std::array<uint8_t, 4> ip{};
    EXPECT_EQ(lanaddr::parse_dotted(text, ip), ok) << text;
  }
  std::array<uint8_t, 4> ip{};
  ASSERT_TRUE(lanaddr::parse_dotted("10..0.5", ip));
  EXPECT_EQ(ip, (std::array<uint8_t, 4>{10, 0, 0, 5}));
}

TEST(LanTextRules, Port) {
  const std::pair<const char*, int> cases[] = {
      {"8080", 8080}, {" 0 ", 0}, {"65535", 65535}, {"65536", -1}, {"", -1}, {"80 80", -1}, {"-1", -1}, {"0x50", -1},
  };
  for (auto [text, want] : cases) {
    uint16_t port = 0;
    bool ok = lanaddr::parse_port(text, port);
    EXPECT_EQ(ok, want >= 0) << text;
    if (ok) {
      EXPECT_EQ(port, want) << text;
    }
  }
}

}  // namespace
