#include <gtest/gtest.h>

#include <string>

#include "targets/montools/loader_protocol/commands.h"
#include "targets/montools/loader_protocol/replies.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(LoaderReplyCheck, StatusBytes) {
  struct Case {
    int transport;
    Bytes reply;
    loader::ReplyCheck::Kind kind;
    uint8_t code;
  };
  const Case cases[] = {
      {0, {0}, loader::ReplyCheck::kOk, 0},
      {0, {1, 0}, loader::ReplyCheck::kOk, 0},  // the emulators' own success form
      {0, {1, 0x83}, loader::ReplyCheck::kEmulator, 0x83},
      {17, {0}, loader::ReplyCheck::kTransport, 0},
      {0, {}, loader::ReplyCheck::kShort, 0},
      {0, {1}, loader::ReplyCheck::kShort, 0},
  };
  for (const Case& c : cases) {
    loader::ReplyCheck r = loader::check_reply(c.transport, c.reply);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.emulator_code, c.code);
    EXPECT_EQ(r.transport_code, c.transport);
  }
}

Bytes identify_reply(uint8_t count, size_t entries, size_t count_offset = 22) {
  Bytes r = {0, 0x00, 0x90, 0x5A,
             0x00, 0x01, 1, 2, 3,   // loader
             0x00, 0x02, 4, 5, 6,   // common
             0x00, 0x03, 7, 8, 9,   // sub
             0x11, 0x22, 0x33};
  r.resize(count_offset);
  r.push_back(count);
  for (size_t i = 0; i < entries; ++i)
    r.insert(r.end(), {0x01, static_cast<uint8_t>(i), 2, 8, static_cast<uint8_t>(i), static_cast<uint8_t>(10 + i)});
  return r;
}

TEST(LoaderIdentify, ReadsPartsConditionsAndMonitors) {
  loader::IdentifyReply id;
  ASSERT_TRUE(loader::parse_identify(identify_reply(2, 2), loader::kMonitorCountOffset, 3, id));
  EXPECT_EQ(id.emulator_type, 0x0090);
  EXPECT_EQ(id.flag, 0x5A);
  EXPECT_EQ(id.loader.id, 1);
  EXPECT_EQ(id.common.major, 4);
  EXPECT_EQ(id.sub.patch, 9);
  EXPECT_EQ(id.condition[0], 0x11);
  EXPECT_EQ(id.condition[2], 0x33);
  ASSERT_EQ(id.monitors.size(), 2u);
  EXPECT_EQ(id.monitors[1].id, 0x0101);
  EXPECT_EQ(id.monitors[1].minor, 8);
  EXPECT_EQ(id.monitors[1].area, 11);
}

TEST(LoaderIdentify, CountsOnlyWhatFitsTheTableAndTheReply) {
  loader::IdentifyReply id;
  ASSERT_TRUE(loader::parse_identify(identify_reply(0, 0), 22, 3, id));
  EXPECT_TRUE(id.monitors.empty());
  ASSERT_TRUE(loader::parse_identify(identify_reply(5, 5), 22, loader::kProgramMonitorLimit, id));
  EXPECT_EQ(id.monitors.size(), 3u);
  // The count promises 200, the reply holds two and a half entries.
  Bytes cut = identify_reply(200, 3);
  cut.resize(cut.size() - 3);
  ASSERT_TRUE(loader::parse_identify(cut, 22, loader::kModuleMonitorLimit, id));
  EXPECT_EQ(id.monitors.size(), 2u);
  // The other models' count at byte 19.
  ASSERT_TRUE(loader::parse_identify(identify_reply(1, 1, 19), loader::kMonitorCountOffsetOther, 255, id));
  EXPECT_EQ(id.monitors.size(), 1u);
  Bytes header = identify_reply(0, 0);
  header.pop_back();
  EXPECT_FALSE(loader::parse_identify(header, 22, 3, id));
  EXPECT_FALSE(loader::parse_identify(Bytes{0}, 19, 3, id));
}

void add_area(Bytes& r, uint8_t number, const std::string& text) {
  r.push_back(number);
  r.push_back(static_cast<uint8_t>(text.size()));
  r.insert(r.end(), text.begin(), text.end());
}

TEST(LoaderAreaList, ReadsMaskPortTimesAndName) {
  Bytes r = {0, 0x7E, 0x00, 0x00, 0x00, 0x05, 4};
  add_area(r, 0, "2 0000ABCD 01D2FFFF fpga.bin");
  add_area(r, 1, "");
  add_area(r, 2, "3 00000000 00000000 ");  // 20 bytes: no name
  add_area(r, 3, "x");
  loader::AreaListReply a;
  ASSERT_TRUE(loader::parse_area_list(r, loader::kAreaLimit, a));
  EXPECT_EQ(a.byte1, 0x7E);
  EXPECT_EQ(a.configured_mask, 5u);
  ASSERT_EQ(a.areas.size(), 4u);
  EXPECT_EQ(a.areas[0].port, 2);
  EXPECT_EQ(a.areas[0].time_low, 0xABCDu);
  EXPECT_EQ(a.areas[0].time_high, 0x01D2FFFFu);
  EXPECT_EQ(a.areas[0].name, "fpga.bin");
  EXPECT_EQ(a.areas[1].text_length, 0);
  EXPECT_EQ(a.areas[1].port, -1);
  EXPECT_EQ(a.areas[1].name, "");
  EXPECT_EQ(a.areas[2].port, 3);
  EXPECT_EQ(a.areas[2].time_low, 0u);
  EXPECT_EQ(a.areas[2].name, "");
  EXPECT_EQ(a.areas[3].port, -1);
}

TEST(LoaderAreaList, KeepsToTableReplyAndNameBounds) {
  Bytes r = {0, 0, 0, 0, 0, 0, 40};
  for (uint8_t i = 0; i < 40; ++i) add_area(r, i, "");
  loader::AreaListReply a;
  ASSERT_TRUE(loader::parse_area_list(r, loader::kAreaLimit, a));
  EXPECT_EQ(a.areas.size(), 32u);

  Bytes big = {0, 0, 0, 0, 0, 0, 2};
  add_area(big, 9, "1 00000000 00000000 " + std::string(235, 'q'));  // 255 bytes
  big.insert(big.end(), {4, 50, 'z'});  // promises 50 bytes, holds 1
  ASSERT_TRUE(loader::parse_area_list(big, 255, a));
  ASSERT_EQ(a.areas.size(), 1u);
  EXPECT_EQ(a.areas[0].name.size(), 235u);

  EXPECT_FALSE(loader::parse_area_list(Bytes{0, 0, 0, 0, 0, 0}, 32, a));
}

}  // namespace
