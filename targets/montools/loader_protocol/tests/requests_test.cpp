#include <gtest/gtest.h>

#include <string>

#include "targets/montools/loader_protocol/commands.h"
#include "targets/montools/loader_protocol/requests.h"
#include "targets/montools/loader_protocol/status_table.h"

namespace {

using loader::Bytes;

struct RequestCase {
  const char* what;
  Bytes got;
  Bytes want;
};

TEST(LoaderRequests, LayoutsAreBigEndianAndExact) {
  const uint8_t data[] = {0xAA, 0xBB, 0xCC};
  const uint16_t one_id[] = {0x1234};
  const uint8_t one_area[] = {5};
  const uint8_t areas[] = {2, 7};
  const RequestCase cases[] = {
      {"select", loader::select_monitor(0x0102), {0xF0, 0, 0x01, 0x02}},
      {"image", loader::image_data(1, 3, 0x00012345, data), {0xF2, 0, 1, 3, 0, 1, 0x23, 0x45, 0, 3, 0xAA, 0xBB, 0xCC}},
      {"binary", loader::binary_block(0, 4, data), {0xF3, 0, 0, 4, 0, 3, 0xAA, 0xBB, 0xCC}},
      {"identify", loader::identify(), {0xF4, 0}},
      {"area list", loader::area_list(), {0xF6, 0}},
      {"erase common", loader::erase(loader::kEraseCommon, {}, {}), {0xF7, 0, 1, 0, 0}},
      // The ID follows the two counts.
      {"erase one monitor", loader::erase(loader::kEraseListedMonitors, one_id, {}), {0xF7, 0, 4, 1, 0, 0x12, 0x34}},
      {"erase one area", loader::erase(loader::kEraseListedAreas, {}, one_area), {0xF7, 0, 0x10, 0, 1, 5}},
      {"interface plain", loader::set_interface(false, false, loader::kInterfaceRs), {0xF8, 0, 0x41, 1}},
      {"interface both", loader::set_interface(true, true, loader::kInterfaceUsb), {0xF8, 0, 0x82, 2}},
      {"configure", loader::configure(areas), {0xFA, 0, 2, 2, 7}},
      {"erase areas", loader::erase_monitor_areas(areas), {0xFB, 0, 4, 2, 0, 0, 2, 0, 7}},
      {"erase no areas", loader::erase_monitor_areas({}), {0xFB, 0, 2, 0, 0}},
      {"old hex", loader::old_hex_data(loader::kOldHexData, 0x2100, data), {0xFE, 0x21, 0, 0, 3, 0xAA, 0xBB, 0xCC}},
      {"old srec", loader::old_srecord_data(0x01020304, data), {0xF2, 1, 2, 3, 4, 0, 3, 0xAA, 0xBB, 0xCC}},
      {"old binary", loader::old_binary_block(1, data), {0xF3, 1, 0, 3, 0xAA, 0xBB, 0xCC}},
      {"old name", loader::old_file_name(loader::kOldBinaryFileName, "a.b"), {0xF6, 'a', '.', 'b'}},
      {"patch", loader::old_patch_byte(0x0000FF10, 0x5A), {0xD4, 0, 0, 0xFF, 0x10, 0, 0, 1, 0x5A}},
      {"end", loader::old_single(loader::kOldEndOfImage), {0xFC}},
  };
  for (const RequestCase& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(LoaderRequests, ProgramFileInfoIsNamePlus59WithTextAndNul) {
  loader::FileInfoEntry e{3, 1, "cfg.bin", 0x89ABCDEF, 0x01D2A3B4};
  Bytes r = loader::register_file_info_one(e);
  ASSERT_EQ(r.size(), 7u + 59u);
  EXPECT_EQ(r[0], 0xF5);
  EXPECT_EQ(r[2], 1);
  EXPECT_EQ(r[3], 3);      // area
  EXPECT_EQ(r[4], 27);     // name + 20
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[5])), "cfg.bin");
  EXPECT_EQ(r[5 + 32], 1);  // port
  EXPECT_EQ(std::string(r.begin() + 38, r.end() - 1), "1 89ABCDEF 01D2A3B4 cfg.bin");
  EXPECT_EQ(r.back(), 0);
}

TEST(LoaderRequests, ModuleFileInfoListsEveryEntryAndCutsLongNamesInTheField) {
  std::string long_name(40, 'n');
  loader::FileInfoEntry entries[] = {{1, 0, "a.bin", 0, 0}, {2, 1, long_name, 1, 2}};
  Bytes r = loader::register_file_info(entries);
  EXPECT_EQ(r[2], 2);
  // Entry 1: 2 + 32 + 1 + 25 bytes; no NUL between entries.
  size_t second = 3 + 2 + 32 + 1 + 25;
  ASSERT_EQ(r.size(), second + 2 + 32 + 1 + 60);
  EXPECT_EQ(r[second], 2);
  EXPECT_EQ(r[second + 1], 60);
  EXPECT_EQ(std::string(r.begin() + second + 2, r.begin() + second + 34), std::string(32, 'n'));
  EXPECT_EQ(std::string(r.end() - 60, r.end()), "1 00000001 00000002 " + long_name);
}

TEST(LoaderStatusTable, EveryByteGivesItsErrorNumber) {
  const std::pair<uint8_t, int> cases[] = {
      {0x00, 0},    {0x01, 2073}, {0x02, 2061}, {0x03, 2067}, {0x10, 2071}, {0x11, 2062},
      {0x12, 2068}, {0x80, 2073}, {0x83, 2070}, {0x84, 2073}, {0x90, 2058}, {0x91, 2073},
      {0xFF, 2073}, {0x04, 2073}, {0x55, 2073}};
  for (auto [code, err] : cases) EXPECT_EQ(loader::program_error_for_status(code), err) << int(code);
}

}  // namespace
