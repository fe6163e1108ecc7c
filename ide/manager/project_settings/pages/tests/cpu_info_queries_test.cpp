// The CPU-information questions over rows of the fields given: which bus
// modes are offered, whether the width can be chosen, the width values,
// and damaged fields never counting as offered.
#include "ide/manager/project_settings/pages/cpu_info_queries.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Builds a row of 48 fields in which those not given are empty, so a test names only the fields it
// is about. The list holds raw pointers, and the destructor deletes the values.
struct Record {
  explicit Record(std::map<int, std::string> fields) {
    for (int n = 0; n < 48; ++n) list.AddTail(new CManChipValue(fields.count(n) ? fields[n] : std::string()));
  }
  ~Record() { list.DeleteAll(); }
  ManChipList list;
};

TEST(CpuInfoQueries, BusModesAreTheItemsThatAreNumbersOtherThanFF) {
  const struct {
    const char* item;
    int offered;
  } cases[] = {{"0x00", 1}, {"0x03", 1}, {"0xFF", 0}, {"0xff", 0}, {"", 0}, {"zz", 0}, {"3", 1}};
  for (const auto& c : cases) {
    Record r({{15, c.item}});
    EXPECT_EQ(ManCpuInfoBusModeAvailable(2, r.list), c.offered) << c.item;
  }
  // Modes 0 and 4 must get 0 even with all three of these fields filled.
  Record r({{14, "0x00"}, {15, "0x00"}, {16, "0x00"}});
  EXPECT_EQ(ManCpuInfoBusModeAvailable(0, r.list), 0);
  EXPECT_EQ(ManCpuInfoBusModeAvailable(4, r.list), 0);
  ManChipList empty;
  EXPECT_EQ(ManCpuInfoBusModeAvailable(1, empty), 0);
  EXPECT_EQ(ManCpuInfoHasItem(37, empty), 0);
}

TEST(CpuInfoQueries, TheWidthIsSelectableOnlyFor7FDAndGivesItsFields) {
  // The field is split at the colons and indexed by width: 0 gives 0x00, 1 meets 0xFF, which is
  // not offered, 2 gives 0x02, and 3 is past the end.
  Record selectable({{38, "0x7FD"}, {18, "0x00:0xFF:0x02"}});
  Record fixed({{38, "0x242"}, {18, "0x00:0x01"}});
  EXPECT_EQ(ManCpuInfoBusWidthSelectable(selectable.list), 1);
  EXPECT_EQ(ManCpuInfoBusWidthSelectable(fixed.list), 0);
  const struct {
    int width;
    int found;
    int32_t value;
  } cases[] = {{0, 1, 0x00}, {1, 0, -1}, {2, 1, 0x02}, {3, 0, -1}, {-1, 0, -1}};
  for (const auto& c : cases) {
    // Starts at -1, which must still be there whenever no value is found.
    int32_t v = -1;
    EXPECT_EQ(ManCpuInfoBusWidthValue(c.width, selectable.list, v), c.found) << c.width;
    EXPECT_EQ(v, c.value) << c.width;
  }
  int32_t v = -1;
  EXPECT_EQ(ManCpuInfoBusWidthValue(2, fixed.list, v), 0);  // no third field
}

}  // namespace
