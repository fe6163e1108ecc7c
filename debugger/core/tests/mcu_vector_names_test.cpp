/*
 * Checks how one ReadVectorNames call turns a vector row and a reset row, both colon-separated
 * text, into the names that VectorFactorName then returns by number. Each call replaces the whole
 * table, so the order of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/object/members.h"

namespace {

std::string name_of(const CDebMcuInfo& mcu, int32_t vector) {
  const char* name = mcu.VectorFactorName(vector);
  return name ? name : "(none)";
}

TEST(McuVectorNames, PairsNameTheirVectorsAndAPairWithoutANameIsSkipped) {
  CDebMcuInfo mcu;
  // The empty field after 13 still holds its place, so 14 is paired with UART.
  mcu.ReadVectorNames("11:INT0:0x0C:INT1:13::14:UART", "");
  EXPECT_EQ(name_of(mcu, 11), "INT0");
  EXPECT_EQ(name_of(mcu, 12), "INT1") << "a vector may be written in hexadecimal";
  EXPECT_EQ(name_of(mcu, 13), "(none)");
  EXPECT_EQ(name_of(mcu, 14), "UART");
  EXPECT_EQ(name_of(mcu, 8), "(none)") << "no reset vector was given";
}

TEST(McuVectorNames, TheResetVectorIsNamedOnlyWhenItsAddressIsGiven) {
  CDebMcuInfo mcu;
  mcu.ReadVectorNames("8:OTHER", "RESET");
  EXPECT_EQ(name_of(mcu, 8), "OTHER");
  // The reset row overrides the pair for the same number.
  mcu.ReadVectorNames("8:OTHER", "RESET:0xFFFFDC");
  EXPECT_EQ(name_of(mcu, 8), "RESET") << "the default reset vector number";
  mcu.ReadVectorNames("", "RESET:0xFFFFDC:9");
  EXPECT_EQ(name_of(mcu, 9), "RESET");
  EXPECT_EQ(name_of(mcu, 8), "(none)");
  // A row read again forgets the names of the last one.
  mcu.ReadVectorNames("20:ADC", "");
  EXPECT_EQ(name_of(mcu, 9), "(none)");
  EXPECT_EQ(name_of(mcu, 20), "ADC");
}

}  // namespace
