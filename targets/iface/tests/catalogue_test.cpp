// The catalogue against the committed export list and the other targets'
// sets.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "targets/iface/catalogue.h"

namespace {

std::vector<std::string> names_of(wvdi::Target t) {
  std::vector<std::string> out;
  for (const auto& e : wvdi::kExports)
    if (e.exported_by(t)) out.emplace_back(e.name);
  return out;
}

TEST(Catalogue, FirstCoreExportsTheCommittedListInByteOrder) {
  std::ifstream in(WV513F3_EXPORTS);
  ASSERT_TRUE(in) << WV513F3_EXPORTS;
  std::vector<std::string> list;
  for (std::string line; std::getline(in, line);) list.push_back(line);
  EXPECT_EQ(list, names_of(wvdi::kWv513f3));
}

std::set<std::string> missing_from(wvdi::Target t) {
  std::set<std::string> out;
  for (const auto& e : wvdi::kExports)
    if (!e.exported_by(t)) out.emplace(e.name);
  return out;
}

TEST(Catalogue, OtherTargetsLackTheirNames) {
  EXPECT_EQ(missing_from(wvdi::kWv513f1), std::set<std::string>{"Wvdi16TrcReadIceData"});
  EXPECT_EQ(missing_from(wvdi::kWv513f2), std::set<std::string>{"Wvdi16TrcReadIceData"});
  const std::set<std::string> fast_only = {
      "WvdiDllSetCommonHandle", "Wvdi_Clear_Cycle",  "Wvdi_Occur_Interrupt", "Wvdi_Read_Memory", "Wvdi_Read_Register",
      "Wvdi_Request_Abort",     "Wvdi_Reset_MCU", "Wvdi_Write_Memory",    "Wvdi_Write_Register"};
  for (wvdi::Target t : {wvdi::kWd513e1, wvdi::kWd513e2, wvdi::kWd513e3, wvdi::kWd513e4, wvdi::kWd513r1})
    EXPECT_EQ(missing_from(t), fast_only);
}

TEST(Catalogue, LookupFindsEveryNameAndNothingElse) {
  for (size_t i = 0; i < wvdi::kExportCount; ++i) EXPECT_EQ(wvdi::find_export(wvdi::kExports[i].name), i);
  EXPECT_EQ(wvdi::find_export("WvdiMemReadd"), wvdi::kExportCount);
  EXPECT_EQ(wvdi::find_export(""), wvdi::kExportCount);
}

TEST(Signature, ReadsEachForm) {
  wvdi::ParsedSignature p = wvdi::parse_signature("const deb_addr* i32 u16 u8[32000]* handle deb_addr text");
  ASSERT_TRUE(p.ok);
  ASSERT_EQ(p.sig.count, 7);
  EXPECT_EQ(p.sig.params[0].kind, wvdi::ParamKind::kPointer);
  EXPECT_TRUE(p.sig.params[0].is_const);
  EXPECT_EQ(p.sig.params[0].size(), 12u);
  EXPECT_EQ(p.sig.params[2].kind, wvdi::ParamKind::kU16);
  EXPECT_EQ(p.sig.params[3].size(), 32000u);
  EXPECT_EQ(p.sig.params[4].kind, wvdi::ParamKind::kHandle);
  EXPECT_EQ(p.sig.params[5].kind, wvdi::ParamKind::kAddrValue);
  EXPECT_EQ(p.sig.params[6].kind, wvdi::ParamKind::kText);
}

TEST(Signature, RefusesWhatItDoesNotKnow) {
  for (const char* bad : {"int", "u8[]*", "u8[0]*", "u8[12", "const i32", "record*", "i32 i32 i32 i32 i32 i32 i32 i32"})
    EXPECT_FALSE(wvdi::parse_signature(bad).ok) << bad;
  EXPECT_FALSE(wvdi::parse_result("i32*  i32").ok);
  EXPECT_FALSE(wvdi::parse_result("u16").ok);
}

}  // namespace
