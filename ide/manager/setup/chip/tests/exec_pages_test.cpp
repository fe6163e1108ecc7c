// The five execution pages on the first project of the sheet: what they
// show, the rules between their controls, their refusals with the focus
// they name, and what OK writes into every project.
#include "ide/manager/setup/chip/exec_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/ui/model/resources.h"
#include "ide/manager/setup/chip/tests/chip_fixture.h"
#include "ide/manager/setup/chip_items.h"

namespace {

namespace ids = chip_ids;
using Result = ui::PropertySheet::Result;

// Keeps the sheet for the length of a test. The page references open() hands out point into that
// sheet, so they die when it is reset or open() runs again.
class ExecPages : public ChipSheetTest {
 protected:
  // The sheet open on the page of the template (made when the sheet is).
  template <class Page>
  Page& open(int template_id) {
    // The chip and the stored texts have to be set before this line, because the pages are made
    // together with the sheet.
    sheet = std::make_unique<CSetupChipExecSheet>(kChipExecSheetCaption, &projects, nullptr, 0);
    for (int i = 0; i < sheet->GetPageCount(); ++i)
      if (sheet->GetPage(i).template_id() == template_id) {
        // The page is chosen before Open, so the sheet comes up straight on it.
        EXPECT_TRUE(sheet->SetActivePage(i));
        EXPECT_TRUE(sheet->Open());
        // A cast to a reference throws std::bad_cast when the template id and the class do not
        // belong together, so a wrong pairing fails the test at once.
        return dynamic_cast<Page&>(sheet->GetPage(i));
      }
    // ADD_FAILURE records the failure but does not leave the function, which still owes its caller
    // a reference. The static page outlives the call and belongs to no sheet.
    ADD_FAILURE() << "no page " << template_id;
    static Page none;
    return none;
  }
  std::unique_ptr<CSetupChipExecSheet> sheet;
};

TEST_F(ExecPages, BusWidthEightRules) {
  // KQ51462H offers all four widths and the types M, N and B.
  chip(projects[0], "KQ51462H");
  // The fields in order: data bus 16, I/O 8, high 16, low 16, bus type 1, speed 1, last range 0:0,
  // no area text, RAM trap 0, write mask 0xFF. The page has to show 8 over the stored 16s.
  ASSERT_EQ(ManSetCpuRunWorkingText(projects[0], "16,8,16,16,1,1,0x0:0x0,,0,0xFF"), 1);
  auto& page = open<CSetupChipBusWidth>(ids::kBusWidthPage);
  EXPECT_EQ(page.bus_type, 1);
  EXPECT_EQ(page.list(ids::kData).text(), "8") << "non-multiplexed forces the data bus to 8";
  EXPECT_FALSE(page.state(ids::kData).enabled);
  EXPECT_FALSE(page.state(ids::kDataLabel).enabled);
  for (int id : {ids::kIo, ids::kHigh, ids::kLow}) {
    EXPECT_EQ(page.list(id).text(), "8") << id;
    EXPECT_FALSE(page.state(id).enabled) << id;
  }

  // Multiplexed through the bus-type dialog frees the data bus; with it
  // at 16 the other widths can be chosen again.
  page.run_bus_type_dialog = [](setup_wizard::CSetupBusTypeDialog& d) {
    // Types count from 0 in the order M, N, B, A. The dialog starts at 1 (N), must offer 2 (B) and
    // must not offer 3 (A), which this chip lacks.
    EXPECT_EQ(d.bus_type, 1);
    EXPECT_TRUE(d.Offers(2));
    EXPECT_FALSE(d.Offers(3));
    d.bus_type = 0;
    return ui::kSheetOkId;
  };
  EXPECT_TRUE(page.OnCommand(ids::kBusType));
  EXPECT_TRUE(page.state(ids::kData).enabled);
  // Freeing the data bus does not bring the stored 16 back; it stays at 8 until the user picks
  // another width.
  EXPECT_EQ(page.list(ids::kData).text(), "8");
  EXPECT_FALSE(page.state(ids::kIo).enabled) << "the data bus still at 8";
  page.list(ids::kData).sel = 0;
  // Setting sel in a test tells the page nothing, so the notice that frees the other widths is
  // sent by hand. Entry 0 is 16 bits, as the stored field shows after OK.
  page.OnSelectionChanged(ids::kData);
  EXPECT_TRUE(page.state(ids::kIo).enabled);
  page.list(ids::kHigh).sel = 0;

  EXPECT_EQ(sheet->PressOk(), Result::kOk);
  for (CManConfig* c : projects) {
    EXPECT_EQ(ManChipGetField(kChipFieldDataBus, c), 16);
    EXPECT_EQ(ManChipGetField(kChipFieldIoBus, c), 8);
    EXPECT_EQ(ManChipGetField(kChipFieldHighBus, c), 16);
    EXPECT_EQ(ManChipGetField(kChipFieldBusType, c), 0);
  }
}

TEST_F(ExecPages, AChipWithoutADataBusWidthFixesTheOthersAtEight) {
  chip(projects[0], "KQ51462H");
  // Without the letter "1" the chip has no data bus width, and an empty type text leaves no bus
  // type to choose. Either one takes its controls off the page.
  ASSERT_EQ(ManSetChipInfoItem(kChipItemBusWidthKinds, "IHL", projects[0]), 1);
  ASSERT_EQ(ManSetChipInfoItem(kChipItemBusTypes, "", projects[0]), 1);
  // Type 3 goes into the first project only. If OK wrote the hidden type, projects[1] would end up
  // with 3 and the last check would catch it.
  ASSERT_EQ(ManSetCpuRunWorkingText(projects[0], "16,16,16,16,3,1,0x0:0x0,,0,0xFF"), 1);
  auto& page = open<CSetupChipBusWidth>(ids::kBusWidthPage);
  EXPECT_FALSE(page.state(ids::kData).shown);
  EXPECT_FALSE(page.state(ids::kDataLabel).shown);
  EXPECT_FALSE(page.state(ids::kBusType).shown);
  for (int id : {ids::kIo, ids::kHigh, ids::kLow}) {
    EXPECT_EQ(page.list(id).text(), "8") << id;
    EXPECT_FALSE(page.state(id).enabled) << id;
  }
  EXPECT_EQ(sheet->PressOk(), Result::kOk);
  EXPECT_EQ(ManChipGetField(kChipFieldLowBus, projects[1]), 8);
  EXPECT_EQ(ManChipGetField(kChipFieldDataBus, projects[1]), 16) << "a width the chip lacks is not written";
  EXPECT_EQ(ManChipGetField(kChipFieldBusType, projects[1]), 0) << "no types: the type is not written";
}

TEST_F(ExecPages, AccessAreasAddRefuseAndDelete) {
  auto& page = open<CSetupChipOutBusPage>(ids::kOutBusPage);
  EXPECT_EQ(page.controls.text[ids::kStart], "0x000000");
  page.controls.text[ids::kStart] = "1000";
  page.controls.text[ids::kEnd] = "1FFF";
  // Typing is what moves the sheet's default button to Add; without this call the Enter key's
  // target would stay where it was.
  page.OnEditChanged(ids::kStart);
  EXPECT_EQ(sheet->default_button(), ids::kAdd);
  EXPECT_TRUE(page.Add());
  EXPECT_EQ(page.list(ids::kAreas).items, std::vector<std::string>{"0x00001000..0x00001FFF"});
  EXPECT_TRUE(page.state(ids::kDelete).enabled);
  EXPECT_EQ(page.TakeFocus(), ids::kStart);
  // The boxes still hold the same range. A duplicate brings up E4422W but counts as handled: Add
  // answers true and the list stays at one entry.
  EXPECT_TRUE(page.Add());
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4422W"});
  EXPECT_EQ(page.list(ids::kAreas).items.size(), 1u);

  // Each row names the box that must get the focus. With both addresses too high the start is
  // blamed first, the order in which ManCheckAddressRange answers 1 before 2.
  struct Refusal {
    const char *start, *end, *code;
    int focus;
  } refusals[] = {
      {"2000", "1000", "E4421W", ids::kStart},
      {"1000", "1000000", "E4420W", ids::kEnd},
      {"1000000", "2000000", "E4420W", ids::kStart},  // wider than the address: never cut
      {"xyz", "2000", "E4623W", ids::kStart},
      {"1000", "", "E4624W", ids::kEnd},
  };
  for (const Refusal& r : refusals) {
    // Drops the codes of the row before, so the comparison sees this row's message alone.
    host.clear();
    page.controls.text[ids::kStart] = r.start;
    page.controls.text[ids::kEnd] = r.end;
    EXPECT_FALSE(page.Add()) << r.start;
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{r.code}) << r.start;
    EXPECT_EQ(page.TakeFocus(), r.focus) << r.start;
  }
  EXPECT_EQ(page.list(ids::kAreas).items.size(), 1u);

  // The counter is printed in decimal but read as hex digits: i = 10 gives 0x100000 and the last,
  // i = 31, gives 0x310000..0x310FFF. With the entry already there that makes 32, where Add goes
  // disabled.
  for (uint32_t i = 1; i < 32; ++i) {
    page.controls.text[ids::kStart] = "H'" + std::to_string(i) + "0000";
    page.controls.text[ids::kEnd] = "H'" + std::to_string(i) + "0FFF";
    ASSERT_TRUE(page.Add());
  }
  EXPECT_EQ(page.list(ids::kAreas).items.size(), 32u);
  EXPECT_FALSE(page.state(ids::kAdd).enabled);
  // A 33rd range typed (Yes to the leaving question adds it) is not taken.
  page.controls.text[ids::kStart] = "H'F00000";
  page.controls.text[ids::kEnd] = "H'F00FFF";
  // Called directly, past the disabled button, so the limit has to be held by Add itself.
  EXPECT_FALSE(page.Add());
  EXPECT_EQ(page.list(ids::kAreas).items.size(), 32u);
  EXPECT_FALSE(page.state(ids::kAdd).enabled);
  page.TakeFocus();
  // Entries 3 and 0 are 0x00030000 and 0x00001000. Removing both leaves 30, puts the range of i =
  // 1 first and makes room for Add again; the selection is gone, so Delete is disabled.
  page.selected = {3, 0};
  page.OnSelectionChanged(ids::kAreas);
  EXPECT_TRUE(page.state(ids::kDelete).enabled);
  page.Delete();
  EXPECT_EQ(page.list(ids::kAreas).items.size(), 30u);
  EXPECT_TRUE(page.state(ids::kAdd).enabled);
  EXPECT_FALSE(page.state(ids::kDelete).enabled);
  EXPECT_EQ(page.list(ids::kAreas).items.front(), "0x00010000..0x00010FFF");

  EXPECT_EQ(sheet->PressOk(), Result::kOk);
  for (CManConfig* c : projects) {
    const std::string text = ManChipGetBusAreaText(c);
    // Two entries of 22 characters and the ":" between them make 45.
    EXPECT_EQ(text.substr(0, 45), "0x00010000..0x00010FFF:0x00020000..0x00020FFF");
    uint32_t s = 0, e = 0;
    // The last range is a field of its own beside the area text, and OK has to fill both.
    ManChipGetBusArea(s, e, c);
    EXPECT_EQ(s, 0x310000u) << "the last range added";
    EXPECT_EQ(e, 0x310FFFu);
  }
}

TEST_F(ExecPages, LeavingWithATypedRangeAsks) {
  auto& page = open<CSetupChipOutBusPage>(ids::kOutBusPage);
  page.controls.text[ids::kStart] = "4000";
  page.controls.text[ids::kEnd] = "4FFF";
  page.OnEditChanged(ids::kEnd);
  const int next = sheet->GetPageIndex(&page) + 1;
  // The answer has to be given before the page is left, since the question comes up inside
  // SetActivePage. Cancel keeps the page active.
  host.answer(kManAnswerCancel);
  EXPECT_FALSE(sheet->SetActivePage(next));
  host.answer(kManAnswerNo);
  EXPECT_TRUE(sheet->SetActivePage(next));
  EXPECT_TRUE(page.list(ids::kAreas).items.empty()) << "No discards the typed range";
  ASSERT_TRUE(sheet->SetActivePage(sheet->GetPageIndex(&page)));
  page.controls.text[ids::kStart] = "9000";
  page.controls.text[ids::kEnd] = "8000";
  page.OnEditChanged(ids::kStart);
  host.clear();
  host.answer(kManAnswerYes);
  EXPECT_EQ(sheet->PressOk(), Result::kStay) << "Yes runs Add, which refuses";
  // The first box is the leaving question, the second the refusal from Add.
  ASSERT_EQ(host.box_codes().size(), 2u);
  EXPECT_EQ(host.box_codes()[1], "E4421W");
  EXPECT_EQ(page.TakeFocus(), ids::kStart);
  // The end is still 8000, so the range is now a single address. Start equal to end is valid, and
  // the refused range is still waiting to be added at the next OK.
  page.controls.text[ids::kStart] = "8000";
  host.answer(kManAnswerYes);
  EXPECT_EQ(sheet->PressOk(), Result::kOk);
  EXPECT_EQ(ManChipGetBusAreaText(projects[1]), "0x00008000..0x00008000");
}

TEST_F(ExecPages, ALongStoredAreaTextIsKeptWhole) {
  std::string text;
  // Each entry takes 24 characters and there are 119 separators, so the text is 120 * 24 + 119 =
  // 2999 long.
  for (int i = 0; i < 120; ++i) text += (i ? ":" : "") + std::string("0x0000") + std::to_string(1000 + i) + "..0x0000" +
                                        std::to_string(1000 + i) + "FF";
  ASSERT_GT(text.size(), 2051u);
  ASSERT_EQ(ManChipSetBusAreaText(text, projects[0]), 1);
  auto& page = open<CSetupChipOutBusPage>(ids::kOutBusPage);
  EXPECT_EQ(page.area_text, text);
  // The list stops at 32 of the 120 entries. OK without an edit must therefore write the stored
  // text and not one rebuilt from the list.
  EXPECT_EQ(page.list(ids::kAreas).items.size(), 32u);
  EXPECT_EQ(sheet->PressOk(), Result::kOk);
  EXPECT_EQ(ManChipGetBusAreaText(projects[0]), text);
  EXPECT_EQ(ManChipGetBusAreaText(projects[1]), text);
}

// The debugger shares the IDE's process and numbers some of its own texts
// as these pages number their titles.
TEST_F(ExecPages, TitlesAreTheSheetsOwnWhateverTheProcessHoldsUnderTheirIds) {
  static constexpr ui::StringEntry kDebuggers[] = {{8616, "Alarm handler", "ｱﾗｰﾑﾊﾝﾄﾞﾗ"},
                                                   {8618, "Ready queue", "ﾚﾃﾞｨｷｭｰ"}};
  // Puts other texts under the ids of two titles before any sheet is made; a title looked up in
  // the shared strings could then come out as one of these.
  ui::register_strings(kDebuggers);
  chip(projects[0], "KQ51462H");
  for (const ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    ui::set_language(lang);
    const bool ja = lang == ui::Language::kJapanese;
    open<CSetupChipExeRamMaskPage>(ids::kMaskPage);
    std::vector<std::string> titles;
    for (int i = 0; i < sheet->GetPageCount(); ++i) titles.push_back(sheet->GetPage(i).title);
    // English is restored before the checks, because a failing ASSERT leaves the test at once and
    // would hand Japanese on to the tests after it.
    ui::set_language(ui::Language::kEnglish);
    ASSERT_GE(titles.size(), 4u);
    EXPECT_EQ(titles.front(), ja ? "外部ﾃﾞｰﾀﾊﾞｽ幅" : "External data bus width");
    EXPECT_NE(std::find(titles.begin(), titles.end(), ja ? "命令RAM上位ﾏｽｸ" : "Instruction RAM upper mask"),
              titles.end());
    // The assignment in open() builds the new sheet before it destroys the old one; the reset
    // keeps the two from being alive together.
    sheet.reset();
  }
}

TEST_F(ExecPages, UpperMaskAtMostFF) {
  chip(projects[0], "KQ51462H");
  auto& page = open<CSetupChipExeRamMaskPage>(ids::kMaskPage);
  EXPECT_EQ(page.controls.text[ids::kMask], "0x000000FF");
  // One above the limit. ManChipSetWriteMask keeps only the low eight bits and would store 0x100
  // as 0, so the page has to refuse it first.
  page.controls.text[ids::kMask] = "0x100";
  EXPECT_EQ(sheet->PressOk(), Result::kStay);
  ASSERT_EQ(host.box_texts().size(), 1u);
  EXPECT_NE(host.box_texts()[0].find("E4420W"), std::string::npos);
  EXPECT_NE(host.box_texts()[0].find("0xFF"), std::string::npos) << host.box_texts()[0];
  EXPECT_EQ(page.TakeFocus(), ids::kMask);
  page.controls.text[ids::kMask] = "0x3C";
  EXPECT_EQ(sheet->PressOk(), Result::kOk);
  EXPECT_EQ(ManChipGetWriteMask(projects[1]), 0x3Cu);
}

TEST_F(ExecPages, RamTrapAndSpeed) {
  // Speed (field 5) is 0 and the RAM trap (field 8) is 1; both are turned round below.
  ASSERT_EQ(ManSetCpuRunWorkingText(projects[0], "16,16,16,16,0,0,0x0:0x0,,1,0xFF"), 1);
  auto& trap = open<CSetupChipRamTrapPage>(ids::kRamTrapPage);
  // A radio group is kept under the id of its first button, and its value is the id of the button
  // chosen.
  EXPECT_EQ(trap.radios[ids::kTrapEnable], ids::kTrapEnable);
  trap.radios[ids::kTrapEnable] = ids::kTrapDisable;
  const int speed_index = sheet->GetPageCount() - 1;
  ASSERT_EQ(sheet->GetPage(speed_index).template_id(), ids::kSpeedPage);
  ASSERT_TRUE(sheet->SetActivePage(speed_index));
  auto& speed = dynamic_cast<CSetupChipSpeedPage&>(sheet->GetPage(speed_index));
  // List position and stored value run opposite ways: stored 0 selects entry 1, and choosing entry
  // 0 stores 1.
  EXPECT_EQ(speed.list(ids::kSpeed).sel, 1) << "speed item 0: high speed";
  speed.list(ids::kSpeed).sel = 0;
  // The trap page is no longer the active one, yet its change must be written along with the
  // speed.
  EXPECT_EQ(sheet->PressOk(), Result::kOk);
  for (CManConfig* c : projects) {
    EXPECT_EQ(ManChipGetField(kChipFieldRamTrap, c), 0);
    EXPECT_EQ(ManChipGetField(kChipFieldSpeed, c), 1);
  }
}

TEST_F(ExecPages, WithoutProjectsThePagesShowDefaultsAndWriteNothing) {
  // Cleared before open(), so there is no first project to read. The trap choice must then be 1,
  // not the 0 ManChipGetField gives for a missing field.
  projects.clear();
  auto& trap = open<CSetupChipRamTrapPage>(ids::kRamTrapPage);
  EXPECT_EQ(trap.choice, 1);
  EXPECT_EQ(sheet->PressOk(), Result::kOk);
}

}  // namespace
