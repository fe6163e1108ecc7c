// The chip items over a configuration of the example chip KQ51242 read
// from the series' CPU-information file: what each get gives for stored
// texts good, missing and broken, and what each set writes.
#include "ide/manager/setup/chip_items.h"

#include <gtest/gtest.h>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/tests/model_fixture.h"

namespace {

// Keeps the current configuration of a fresh project in c. The put and get helpers work on the
// numbered item texts directly, so a test can store a text the setters would not write, and can
// see the exact form a setter stored.
class ChipItems : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    w = open_workspace();
    CManProject* p = w->CreateProject(new_project("alpha.prj"));
    ASSERT_NE(p, nullptr);
    c = p->GetCurrentConfig();
    ASSERT_NE(c, nullptr);
    std::string chip;
    // The values the tests expect belong to this chip. A fatal failure here in SetUp keeps the
    // test body from running at all.
    ASSERT_EQ(ManGetChipInfoItem(0, chip, c), 1);
    ASSERT_EQ(chip, "KQ51242");
  }
  // A failed ASSERT leaves only this helper, and the calling test goes on with its next line.
  void put(int n, const std::string& text) { ASSERT_EQ(ManSetChipInfoItem(n, text, c), 1); }
  std::string get(int n) {
    std::string text;
    ManGetChipInfoItem(n, text, c);
    return text;
  }
  CManWorkspace* w = nullptr;
  CManConfig* c = nullptr;
};

TEST_F(ChipItems, TheExampleChipsItemsReadWithoutAWord) {
  uint32_t s = 0, e = 0;
  EXPECT_EQ(ManChipGetRomArea(s, e, c), 1);
  EXPECT_EQ(s, 0xFF8000u);
  EXPECT_EQ(e, 0xFFFFFFu);
  EXPECT_EQ(ManChipGetIoArea(s, e, c), 1);
  EXPECT_EQ(e, 0xFFu);
  ManChipRamAreas ram{};
  EXPECT_EQ(ManChipGetRamAreas(ram, c), 1);
  EXPECT_EQ(ram[4], 0x100u);
  EXPECT_EQ(ram[5], 0x4FFu);
  EXPECT_EQ(ManChipGetBusWidthKinds(c), kChipWidthData);
  EXPECT_EQ(ManChipGetBusTypes(c), kChipTypeMultiplexed | kChipTypeNonMultiplexed);
  EXPECT_EQ(ManChipGetDelayVector(c), 42);
  EXPECT_EQ(ManChipGetDsu(c), 2);
  EXPECT_EQ(ManChipGetStbycAddress(c), 0xA0u);
  EXPECT_EQ(ManChipGetRomImage(c), 1);
  EXPECT_EQ(ManChipGetIoService(c), -1) << "missing";
  EXPECT_EQ(ManChipHasBusMode(1, c), 1);
  EXPECT_EQ(ManChipHasBusMode(2, c), 0) << "0xFF: the chip lacks the mode";
  EXPECT_EQ(ManChipHasBusMode(4, c), 0);
  uint32_t v = 0;
  EXPECT_EQ(ManChipGetBusWidthValue(1, v, c), 1);
  EXPECT_EQ(v, 1u);
  EXPECT_EQ(ManChipGetBusWidthValue(2, v, c), 0);
  EXPECT_EQ(ManChipIsVariant7FD(c), 0);
  EXPECT_EQ(ManChipGetCoreClass(c), 3);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ChipItems, InterruptLevelsReadByVectorAndKeepForeignPairsOnWrite) {
  std::vector<int32_t> levels;
  ManChipGetInterruptLevels(levels, c);  // item missing: entry i is i
  ASSERT_EQ(levels.size(), 32u);
  for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], static_cast<int32_t>(i));

  // The text is pairs of vector and level, and entry i stands for vector 11 + i: "13:5" sets
  // levels[2]. Once the item exists, a vector without a pair reads as -1, no longer as i. Vector
  // 50 would be entry 39, beyond the 32 entries, so it is passed over without a message.
  put(kChipItemInterruptLevels, "11:3:12:-1:13:5:50:7");
  ManChipGetInterruptLevels(levels, c);
  EXPECT_EQ(levels[0], 3);
  EXPECT_EQ(levels[1], -1);
  EXPECT_EQ(levels[2], 5);
  for (size_t i = 3; i < levels.size(); ++i) EXPECT_EQ(levels[i], -1) << i;
  EXPECT_TRUE(host.boxes.empty());

  // Entry 3 is vector 14, hence "14:6" in the written text. The array's pairs run from 11 to 42,
  // which is 11 + 31.
  levels[3] = 6;
  ASSERT_EQ(ManChipSetInterruptLevels(levels, c), 1);
  const std::string text = get(kChipItemInterruptLevels);
  EXPECT_EQ(text.substr(0, 24), "11:3:12:-1:13:5:14:6:15:");
  EXPECT_EQ(text.substr(text.size() - 16), "41:-1:42:-1:50:7") << "vector 50 kept after the array's pairs";

  // The pair 13:5 after the empty field is never reached, so levels[2] stays -1, and no message
  // appears. The bad vector and the blank level further down end the reading in the same way but
  // do give a message.
  put(kChipItemInterruptLevels, "11:3::13:5");  // an empty field ends the reading
  ManChipGetInterruptLevels(levels, c);
  EXPECT_EQ(levels[0], 3);
  EXPECT_EQ(levels[2], -1);
  EXPECT_TRUE(host.boxes.empty());

  put(kChipItemInterruptLevels, "11:3:x:4:13:5");
  ManChipGetInterruptLevels(levels, c);
  EXPECT_EQ(levels[0], 3);
  EXPECT_EQ(levels[2], -1) << "the reading ends at the bad vector";
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4204W"});

  host.clear();
  put(kChipItemInterruptLevels, "11:3:12: :13:5");  // a level of blanks
  ManChipGetInterruptLevels(levels, c);
  EXPECT_EQ(levels[0], 3);
  EXPECT_EQ(levels[2], -1);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4204W"});
}

TEST_F(ChipItems, RangesStoreEmptyForAnEndBelowTheStartAndWarnOnceForABadEnd) {
  // The end is one below the start. The setter still answers 1 but stores an empty text, which
  // then reads as 0 with both ends zeroed; s and e start at 1 so that the zeroing shows.
  ASSERT_EQ(ManChipSetRomArea(0x1000, 0x0FFF, c), 1);
  EXPECT_EQ(get(kChipItemRomArea), "");
  uint32_t s = 1, e = 1;
  EXPECT_EQ(ManChipGetRomArea(s, e, c), 0);
  EXPECT_EQ(s, 0u);
  EXPECT_EQ(e, 0u);
  EXPECT_TRUE(host.boxes.empty());

  ASSERT_EQ(ManChipSetIoArea(0x10, 0x17F, c), 1);
  EXPECT_EQ(get(kChipItemIoArea), "0x000010:0x00017F");

  host.clear();
  // Cut to 32 bits, this end would be 0x100, which lies above the start 0x10 and would pass for a
  // good range. The read has to fail instead.
  put(kChipItemIoArea, "0x000010:0x100000100");
  EXPECT_EQ(ManChipGetIoArea(s, e, c), 0) << "beyond 32 bits, not 0x100";
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4204W"});
  host.clear();
  put(kChipItemIoArea, "0x000010:zz");
  EXPECT_EQ(ManChipGetIoArea(s, e, c), 0);
  EXPECT_EQ(s, 0u);
  EXPECT_EQ(e, 0u);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4204W"}) << "once for the failing read";
  EXPECT_EQ(get(kChipItemIoArea), "0x000010:zz") << "a failed scan changes nothing";
}

// One stored text with the getter that reads it and the value it must give; warned means exactly
// one message box, otherwise none.
struct DecimalCase {
  int item;
  const char* stored;
  int32_t (*get)(CManConfig*);
  int32_t expected;
  bool warned;
};

TEST_F(ChipItems, DecimalItemsGiveTheirDefaults) {
  // A bad text is reported for some items and silently replaced for others: the delay vector falls
  // back to 42 without a box, while the DSU item gives 2 with a box even when empty. 4294967326 is
  // 2^32 + 30, so a wrapped read would give 30 and not 42. 4294967295 would wrap to -1, the same
  // as the default, so there only the box shows that it was refused.
  const DecimalCase cases[] = {
      {kChipItemRomImage, "", ManChipGetRomImage, -1, false},
      {kChipItemRomImage, "q", ManChipGetRomImage, -1, true},
      {kChipItemIoService, "1", ManChipGetIoService, 1, false},
      {kChipItemNativeCheck, "0", ManChipGetNativeCheck, 0, false},
      {kChipItemNativeCheck, "-", ManChipGetNativeCheck, -1, true},
      {kChipItemDelayVector, "q", ManChipGetDelayVector, 42, false},
      {kChipItemDelayVector, "30", ManChipGetDelayVector, 30, false},
      {kChipItemDsu, "", ManChipGetDsu, 2, true},
      {kChipItemDsu, "3", ManChipGetDsu, 3, false},
      {kChipItemDsu, "x3", ManChipGetDsu, 2, true},
      // Beyond 32 bits or the sign's range: no scan, never wrapped round.
      {kChipItemDelayVector, "4294967326", ManChipGetDelayVector, 42, false},
      {kChipItemRomImage, "4294967295", ManChipGetRomImage, -1, true},
      {kChipItemRomImage, "-2147483648", ManChipGetRomImage, INT32_MIN, false},
  };
  for (const DecimalCase& k : cases) {
    host.clear();
    put(k.item, k.stored);
    EXPECT_EQ(k.get(c), k.expected) << k.item << " '" << k.stored << "'";
    EXPECT_EQ(host.boxes.size(), k.warned ? 1u : 0u) << k.item << " '" << k.stored << "'";
  }
  // Since -1 is also the default, the value alone proves nothing; the absence of a box shows that
  // the stored text was readable.
  ASSERT_EQ(ManChipSetRomImage(-1, c), 1);
  host.clear();
  EXPECT_EQ(ManChipGetRomImage(c), -1);
  EXPECT_TRUE(host.boxes.empty()) << "what a set writes reads back";
}

TEST_F(ChipItems, AddressesAndRamAreasWriteTheAddressForm) {
  ASSERT_EQ(ManChipSetStbycAddress(0x1234, c), 1);
  EXPECT_EQ(get(kChipItemStbyc), "0x001234");
  ASSERT_EQ(ManChipSetRamAreas({0, 0x10, 0x20, 0x30, 0x100, 0x8FF}, c), 1);
  EXPECT_EQ(get(kChipItemRamAreas), "0x000000:0x000010:0x000020:0x000030:0x000100:0x0008FF");
  // Fields 2 and 3 are empty and the sixth is absent, yet the read succeeds and ram[3] is 0. A
  // field that is no number, as in the next text, fails the whole read.
  put(kChipItemRamAreas, "0x0:0x10:::0x100");
  ManChipRamAreas ram{};
  EXPECT_EQ(ManChipGetRamAreas(ram, c), 1);
  EXPECT_EQ(ram[1], 0x10u);
  EXPECT_EQ(ram[3], 0u);
  EXPECT_EQ(ram[4], 0x100u);
  put(kChipItemRamAreas, "0x0:g");
  EXPECT_EQ(ManChipGetRamAreas(ram, c), 0);
  EXPECT_EQ(ram[0], 0u);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4204W"});
}

TEST_F(ChipItems, TheChipSetupTextsFields) {
  ASSERT_EQ(ManSetCpuRunWorkingText(c, "16,16,16,16,0,1,0x0:0x0,,0,0xFF"), 1);
  EXPECT_EQ(ManChipGetField(kChipFieldDataBus, c), 16);
  EXPECT_EQ(ManChipGetField(kChipFieldSpeed, c), 1);
  EXPECT_EQ(ManChipGetField(kChipFieldBusArea, c), 0) << "no decimal field";
  // The write mask is refused by the general setter and stays 0xFF; ManChipSetWriteMask is the
  // call that changes it.
  EXPECT_EQ(ManChipSetField(kChipFieldWriteMask, 3, c), 0);
  EXPECT_EQ(ManChipGetWriteMask(c), 0xFFu);
  ASSERT_EQ(ManChipSetField(kChipFieldDataBus, 8, c), 1);
  ASSERT_EQ(ManChipSetBusArea(0x1000, 0x1FFF, c), 1);
  ASSERT_EQ(ManChipSetBusAreaText("0x00001000..0x00001FFF:0x00002000..0x00002FFF", c), 1);
  // Only the low 8 bits are kept: 0x1AB is written as 0x0000AB.
  ASSERT_EQ(ManChipSetWriteMask(0x1AB, c), 1);
  EXPECT_EQ(ManGetCpuRunText(c, 1),
            "8,16,16,16,0,1,0x001000:0x001FFF,0x00001000..0x00001FFF:0x00002000..0x00002FFF,0,0x0000AB,");
  uint32_t s = 0, e = 0;
  ManChipGetBusArea(s, e, c);
  EXPECT_EQ(s, 0x1000u);
  EXPECT_EQ(e, 0x1FFFu);
  // With 1 the call above gave the working text that the setters changed; with 0 it gives the
  // stored one, which must not show the new area yet.
  EXPECT_EQ(ManGetCpuRunText(c, 0).find("0x001000"), std::string::npos) << "the stored text waits for the commit";

  // The bad data bus field and the bad end of the area each give one message, so two boxes are
  // expected.
  ASSERT_EQ(ManSetCpuRunWorkingText(c, "x,16,16,16,0,1,0x0:q"), 1);
  EXPECT_EQ(ManChipGetField(kChipFieldDataBus, c), 0);
  ManChipGetBusArea(s, e, c);
  EXPECT_EQ(s, 0u);
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4204W", "E4204W"}));
}

TEST_F(ChipItems, AddressRangeCheck) {
  host.language = kManLanguageJapanese;
  EXPECT_EQ(ManCheckAddressRange(0x2000, 0x1000, 0xFFFFFF), 3);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4421W"});
  host.clear();
  EXPECT_EQ(ManCheckAddressRange(0x100, 0x200, 0x17F), 2);
  ASSERT_EQ(host.box_texts().size(), 1u);
  EXPECT_NE(host.box_texts()[0].find("E4420W"), std::string::npos);
  EXPECT_NE(host.box_texts()[0].find("0x17F"), std::string::npos) << host.box_texts()[0];
  host.clear();
  // Start and end are both above the limit 0x17F, and the answer is 1, so the start is judged
  // before the end. An end equal to the limit is accepted on the next line, which adds no box to
  // the one counted.
  EXPECT_EQ(ManCheckAddressRange(0x180, 0x200, 0x17F), 1);
  EXPECT_EQ(ManCheckAddressRange(0x100, 0x17F, 0x17F), 0);
  EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(ChipItems, WithoutAConfigurationNothingIsStored) {
  // The calls below name no configuration, and without a workspace there is no active one to use
  // instead. Setters answer 0, and the getters give their own values for nothing found.
  ManAdoptWorkspace(nullptr);
  EXPECT_EQ(ManChipSetRomArea(1, 2), 0);
  EXPECT_EQ(ManChipSetField(kChipFieldDataBus, 8), 0);
  EXPECT_EQ(ManChipGetCoreClass(), -1);
  EXPECT_EQ(ManChipGetBusWidthKinds(), 0);
}

}  // namespace
