// The second and third cores' records by their routines: the second
// core's own executors where its groups' rows name them and the first
// core's everywhere else, the third core's changes and nothing more, and
// the profiles that carry the tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>

#include "targets/wv513f3/core_profile.h"
#include "targets/wv513f3/executors.h"
#include "targets/wv513f3/pre_decoders.h"
#include "targets/wv513f3/second_core_arithmetic.h"
#include "targets/wv513f3/second_core_stack.h"
#include "targets/wv513f3/second_core_strings.h"
#include "targets/wv513f3/second_core_table.h"

namespace {

using namespace wv513f3;

const OpcodeRecord* first() { return kFirstCoreTable.records; }
const OpcodeRecord* second() { return kSecondCoreTable.records; }
const OpcodeRecord* third() { return kThirdCoreTable.records; }

// The routine the second core's groups name for a record's slot, or null.
SimExecutor own_routine(int i, int v) {
  for (std::span<const OwnExecutorRow> rows :
       {std::span<const OwnExecutorRow>(second_core::kStringsRows), std::span<const OwnExecutorRow>(second_core::kArithmeticRows),
        std::span<const OwnExecutorRow>(second_core::kStackRows)})
    for (const OwnExecutorRow& r : rows)
      if (r.map == i >> 8 && (i & 0xFF) >= r.first_byte && (i & 0xFF) <= r.last_byte && r.slot[v]) return r.slot[v];
  return nullptr;
}

bool in_range(int i, int map, int first_byte, int last_byte) {
  return i >> 8 == map && (i & 0xFF) >= first_byte && (i & 0xFF) <= last_byte;
}

// Each slot holds its group's routine where a row names one, else the
// first core's; the pre-decoders are the first core's in every record. The
// records reaching a routine of the second core's own grow as the groups
// fill their rows.
TEST(SecondCoreTable, OwnExecutorsWhereTheRowsNameThemAndTheFirstCoresElsewhere) {
  int own = 0;
  for (int i = 0; i < kRecordCount; ++i) {
    EXPECT_EQ(second()[i].predecode, first()[i].predecode) << i;
    bool reaches = false;
    for (int v = 0; v < kVariantCount; ++v) {
      const SimExecutor o = own_routine(i, v);
      EXPECT_EQ(second()[i].executor[v], o ? o : first()[i].executor[v]) << i << ' ' << v;
      reaches = reaches || (o && o != first()[i].executor[v]);
    }
    own += reaches;
  }
  EXPECT_LE(own, 366);
  std::printf("records reaching a routine of the second core's own: %d of 366\n", own);
}

// The third core differs from the second in 141 records' executors, 11
// pre-decoders and 8 records' cycle words, and in those only.
TEST(SecondCoreTable, TheThirdCoreChangesTheRecordsItLacksOrTreatsApart) {
  int executors = 0, pre_decoders = 0, cycles = 0;
  for (int i = 0; i < kRecordCount; ++i) {
    const OpcodeRecord& s = second()[i];
    const OpcodeRecord& t = third()[i];
    bool other = false;
    for (int v = 0; v < kVariantCount; ++v) other = other || s.executor[v] != t.executor[v];
    executors += other;
    pre_decoders += s.predecode != t.predecode;
    cycles += s.cycles != t.cycles || s.cycles_not_taken != t.cycles_not_taken;
    const bool undefined = in_range(i, 3, 0x78, 0x7A) || in_range(i, 4, 0x4C, 0x4F) || in_range(i, 4, 0xEC, 0xEF);
    const bool trapped = in_range(i, 12, 0x40, 0x7F) || in_range(i, 12, 0xC0, 0xFF);
    EXPECT_EQ(t.predecode == SimPreDecodeUndefined, s.predecode == SimPreDecodeUndefined || undefined) << i;
    if (undefined || trapped) {
      for (SimExecutor x : t.executor) EXPECT_EQ(x, SimExecUndefined) << i;
    }
    if (undefined) {
      EXPECT_EQ(t.cycles, -1) << i;
      EXPECT_EQ(t.cycles_not_taken, -1) << i;
    }
  }
  EXPECT_EQ(executors, 141);
  EXPECT_EQ(pre_decoders, 11);
  EXPECT_EQ(cycles, 8);
  for (int b : {0x4F, 0x5F}) {
    const OpcodeRecord& t = third()[b];
    EXPECT_EQ(t.executor[1], second()[b].executor[1]) << b;
    EXPECT_EQ(t.executor[2], second()[b].executor[0]) << b;
    EXPECT_EQ(t.executor[3], second()[b].executor[0]) << b;
    EXPECT_NE(second()[b].executor[2], second()[b].executor[0]) << b;
  }
}

TEST(SecondCoreTable, TheProfilesCarryTheirCoresTables) {
  EXPECT_EQ(kFirstCoreProfile.tables.records, kFirstCoreTable.records);
  EXPECT_EQ(kSecondCoreProfile.tables.records, kSecondCoreTable.records);
  EXPECT_EQ(kThirdCoreProfile.tables.records, kThirdCoreTable.records);
  EXPECT_EQ(kSecondCoreProfile.tables.ea_surcharge, kSecondCoreSurcharge);
  EXPECT_EQ(kThirdCoreProfile.tables.ea_surcharge, kSecondCoreSurcharge);
}

}  // namespace
