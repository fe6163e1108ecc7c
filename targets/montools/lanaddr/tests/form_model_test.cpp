// The LAN-address form after a read and at a Set.
#include <gtest/gtest.h>

#include "targets/montools/lanaddr/form_model.h"

namespace {

lanaddr::LanSettings read_block() {
  lanaddr::LanSettings s;
  s.mac_kind = 1;
  s.ip = {10, 0, 0, 5};
  s.mask = {255, 255, 255, 0};
  s.port = 8080;
  s.universal_mac = {0x00, 0x00, 0x0C, 0x01, 0x02, 0x03};
  s.local_mac = {0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
  return s;
}

TEST(LanaddrFormModel, TextsAndControlsAfterARead) {
  lanaddr::LanForm f;
  lanaddr::fill_after_read(f, read_block(), 1);
  EXPECT_EQ(f.universal, "00:00:0C:01:02:03");
  EXPECT_EQ(f.local, "02:00:00:00:00:01");
  EXPECT_EQ(f.ip, "10.0.0.5");
  EXPECT_EQ(f.port, "8080");
  EXPECT_EQ(f.mask, "");
  EXPECT_EQ(f.mac_choice, 1);
  lanaddr::LanControls c = lanaddr::controls_after_read(1, f.mac_choice);
  EXPECT_TRUE(c.local_box && c.local_radio && !c.universal_box && !c.mask_box);

  lanaddr::LanForm g;
  lanaddr::fill_after_read(g, read_block(), 3);
  EXPECT_EQ(g.local, "");
  EXPECT_EQ(g.mask, "255.255.255.0");
  c = lanaddr::controls_after_read(3, g.mac_choice);
  EXPECT_TRUE(c.universal_checked && c.mask_box && !c.local_radio && !c.local_box);
}

TEST(LanaddrFormModel, SetChecksInOrderWithTheirFields) {
  struct Case {
    int choice;
    const char* local;
    const char* ip;
    const char* port;
    const char* mask;
    int method;
    int message;
    int field;
  };
  const Case cases[] = {
      {1, "03:00:00:00:00:01", "bad", "x", "bad", 1, 8002, 3003},
      {0, "03:00:00:00:00:01", "192.168.1.300", "x", "bad", 3, 8003, 3005},
      {0, "", "10..0.5", "70000", "bad", 3, 8004, 3006},
      {0, "", "10.0.0.5", " 8080 ", "bad", 3, 8007, 3022},
      {0, "", "10.0.0.5", "8080", "bad", 1, 0, 0},
      {1, "02:00:00:00:00:07", "10.0.0.5", "8080", "255.255.255.0", 3, 0, 0},
  };
  for (const Case& c : cases) {
    lanaddr::LanForm f;
    f.mac_choice = c.choice;
    f.local = c.local;
    f.ip = c.ip;
    f.port = c.port;
    f.mask = c.mask;
    lanaddr::LanSettings w;
    lanaddr::SetRefusal r = lanaddr::check_set(f, c.method, w);
    EXPECT_EQ(r.message, c.message) << c.ip << " " << c.port;
    EXPECT_EQ(r.field, c.field) << c.ip << " " << c.port;
    if (r.message == 0) {
      EXPECT_EQ(w.port, 8080);
      EXPECT_EQ(w.mac_kind, c.choice);
    }
  }
}

}  // namespace
