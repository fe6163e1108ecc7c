// The two sheets' page sets by the first project's chip, their button
// layout, and what OK and Cancel write.
#include <gtest/gtest.h>

#include "ide/manager/setup/chip/chip_texts.h"
#include "ide/manager/setup/chip/exec_pages.h"
#include "ide/manager/setup/chip/tests/chip_fixture.h"
#include "ide/manager/setup/chip_items.h"
#include "ide/manager/setup/setup_checks.h"

namespace {

// A stand-in information page per slot: it writes its slot number as the
// chip's STBYC address.
class SlotPage : public CSetupChipPage {
 public:
  // The speed page's template and title serve for all slots here, so the template id cannot tell
  // two of these pages apart; the tests compare slot() instead.
  explicit SlotPage(int slot) : CSetupChipPage(ManChipSpeedTemplate(), ManChipText(kChipStrSpeed)), slot_(slot) {}
  int slot() const { return slot_; }

 protected:
  // Slot 2 writes 0x102, for example. All slots write the same item, so the value left in a
  // project names the page that wrote last.
  void WriteTo(CManConfig* project) override { ManChipSetStbycAddress(static_cast<uint32_t>(0x100 + slot_), project); }

 private:
  int slot_;
};

class ChipSheets : public ChipSheetTest {
 protected:
  void SetUp() override {
    ChipSheetTest::SetUp();
    // The factory runs later, when a sheet is constructed, so it must hold its own copy of s; a
    // reference would dangle once the loop is over.
    for (int s = 0; s < kChipInfoSlotCount; ++s)
      ManRegisterChipInfoPage(static_cast<ManChipInfoSlot>(s), [s] { return std::make_unique<SlotPage>(s); });
  }
  void TearDown() override {
    // The registrations are not tied to the fixture object, so each slot gets an empty factory
    // before the base class takes down the rest.
    for (int s = 0; s < kChipInfoSlotCount; ++s) ManRegisterChipInfoPage(static_cast<ManChipInfoSlot>(s), nullptr);
    ChipSheetTest::TearDown();
  }
  // Casting to a reference makes a page of any other type throw std::bad_cast, so a foreign page
  // fails the test instead of being skipped.
  static std::vector<int> slots(const ui::PropertySheet& s) {
    std::vector<int> out;
    for (int i = 0; i < s.GetPageCount(); ++i) out.push_back(dynamic_cast<SlotPage&>(s.GetPage(i)).slot());
    return out;
  }
  static std::vector<int> templates(const ui::PropertySheet& s) {
    std::vector<int> out;
    for (int i = 0; i < s.GetPageCount(); ++i) out.push_back(s.GetPage(i).template_id());
    return out;
  }
  // A debugger list like the installed one whose emulator targets are
  // named otherwise.
  void list_without_eq7041() {
    std::string text = read(std::string(M513_SOURCE_DIR) + "/lib/513/wd513.def");
    ASSERT_FALSE(text.empty());
    // Each search starts again at the front of the text. The loop ends because the replacement
    // does not contain the name searched for; both have six characters, so the rest of the list
    // keeps its layout.
    for (size_t at; (at = text.find("EQ7041")) != std::string::npos;) text.replace(at, 6, "EQ7777");
    ManSetIceDefinitionFile(write("lists/wd513.def", text));
  }
};

TEST_F(ChipSheets, InformationPagesFollowTheCoreClass) {
  struct Case {
    const char* chip;
    int core;
    std::vector<int> slots;
  } cases[] = {
      {"KQ51242", 3, {0, 1, 2, 3, 4, 5}},
      {"KQ51462H", 2, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"KQ5F782", 5, {kChipInfoDelayPage, kChipInfoStbycPage}},
  };
  for (const Case& k : cases) {
    // Only the first project changes its chip. The second stays on KQ51242, so a sheet that looked
    // at any other project would give the wrong pages for the two later cases.
    chip(projects[0], k.chip);
    CSetupChipInfoSheet sheet(kChipInfoSheetCaption, &projects, nullptr, 0);
    EXPECT_EQ(sheet.core_class(), k.core) << k.chip;
    EXPECT_EQ(slots(sheet), k.slots) << k.chip;
  }
}

TEST_F(ChipSheets, ExecutionPagesFollowTheChipAndTheDebuggerList) {
  namespace ids = chip_ids;
  chip(projects[0], "KQ51462H");
  {
    CSetupChipExecSheet sheet(kChipExecSheetCaption, &projects, nullptr, 0);
    EXPECT_EQ(templates(sheet),
              (std::vector<int>{ids::kBusWidthPage, ids::kOutBusPage, ids::kRamTrapPage, ids::kMaskPage, ids::kSpeedPage}));
  }
  chip(projects[0], "KQ51242");
  // Emptied after chip() has put the chip's row into the configuration, so that the row does not
  // bring the bus items back.
  ASSERT_EQ(ManSetChipInfoItem(kChipItemBusWidthKinds, "", projects[0]), 1);
  ASSERT_EQ(ManSetChipInfoItem(kChipItemBusTypes, "", projects[0]), 1);
  {
    CSetupChipExecSheet sheet(kChipExecSheetCaption, &projects, nullptr, 0);
    EXPECT_EQ(templates(sheet), (std::vector<int>{ids::kOutBusPage, ids::kRamTrapPage, ids::kSpeedPage}))
        << "no bus items: no bus-width page";
  }
  list_without_eq7041();
  {
    // A new sheet is constructed for each state of the list and the chip, as the page set is read
    // from it without opening it. Only the speed page depends on the renamed target here.
    CSetupChipExecSheet sheet(kChipExecSheetCaption, &projects, nullptr, 0);
    EXPECT_EQ(templates(sheet), (std::vector<int>{ids::kOutBusPage, ids::kRamTrapPage}));
  }
  ManSetIceDefinitionFile(dir + "missing.def");
  {
    CSetupChipExecSheet sheet(kChipExecSheetCaption, &projects, nullptr, 0);
    EXPECT_EQ(templates(sheet), (std::vector<int>{ids::kOutBusPage, ids::kRamTrapPage})) << "an unreadable list";
  }
  std::vector<CManConfig*> none;
  // The unreadable list is still set at this point, yet the speed page is back: without a project
  // its presence does not hang on the debugger list.
  CSetupChipExecSheet sheet(kChipExecSheetCaption, &none, nullptr, 0);
  EXPECT_EQ(templates(sheet), (std::vector<int>{ids::kOutBusPage, ids::kRamTrapPage, ids::kSpeedPage}));
}

TEST_F(ChipSheets, ButtonsHelpAndApplyHiddenCancelAndOkInTheirPlaces) {
  CSetupChipInfoSheet sheet(kChipInfoSheetCaption, &projects, nullptr, 0);
  // Both places are read before Open, which hides these two buttons and moves Cancel to the left
  // edge of Help and OK to that of Apply.
  const ui::Rect help = sheet.button(ui::kSheetHelpId)->rect, apply = sheet.button(ui::kSheetApplyId)->rect;
  ASSERT_TRUE(sheet.Open());
  EXPECT_FALSE(sheet.button(ui::kSheetHelpId)->shown);
  EXPECT_FALSE(sheet.button(ui::kSheetApplyId)->shown);
  EXPECT_EQ(sheet.button(ui::kSheetCancelId)->rect.left, help.left);
  EXPECT_EQ(sheet.button(ui::kSheetOkId)->rect.left, apply.left);
}

TEST_F(ChipSheets, OkWritesEveryProjectFromTheShownPagesAndCancelWritesNothing) {
  // Both projects must start from a value that no SlotPage writes: 0xA0 lies below the lowest,
  // 0x100, so any write by the cancelled sheet would show.
  ASSERT_EQ(ManChipSetStbycAddress(0xA0, projects[1]), 1);
  {
    CSetupChipInfoSheet sheet(kChipInfoSheetCaption, &projects, nullptr, 0);
    ASSERT_TRUE(sheet.Open());
    ASSERT_TRUE(sheet.SetActivePage(2));
    EXPECT_EQ(sheet.PressCancel(), ui::PropertySheet::Result::kCancel);
  }
  EXPECT_EQ(ManChipGetStbycAddress(projects[0]), 0xA0u);
  EXPECT_EQ(ManChipGetStbycAddress(projects[1]), 0xA0u);
  {
    CSetupChipInfoSheet sheet(kChipInfoSheetCaption, &projects, nullptr, 0);
    ASSERT_TRUE(sheet.Open());
    ASSERT_TRUE(sheet.SetActivePage(2));
    EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  }
  // Pages 0 and 2 were shown, in that order: the last one's write stands;
  // the pages never shown wrote nothing.
  EXPECT_EQ(ManChipGetStbycAddress(projects[0]), 0x102u);
  EXPECT_EQ(ManChipGetStbycAddress(projects[1]), 0x102u);
}

TEST_F(ChipSheets, TheSheetsRunByTheViewElseByTheHostAndTheSeriesSlot) {
  int shown = 0;
  // The view stays set until it is replaced and refers to the local counter, so it has to be taken
  // out before this test returns.
  ManSetChipSheetShow([&](CSetupChipSheet& sheet) {
    ++shown;
    EXPECT_TRUE(sheet.Open());
    return sheet.PressOk() == ui::PropertySheet::Result::kOk ? ui::kSheetOkId : ui::kSheetCancelId;
  });
  EXPECT_EQ(ManRunChipInfoSheet(projects), 1);
  // Open shows page 0 and no other page is activated, so OK leaves 0x100 + 0.
  EXPECT_EQ(ManChipGetStbycAddress(projects[1]), 0x100u);
  EXPECT_EQ(host.unanswered, 0) << "the view alone asks the runner";
  // The series' slot lends the same sheet.
  std::vector<CManConfig*> list = projects;
  // The request carries the sheet's caption as its template id, and its show() leads back to the
  // view set above, which raises the counter to 2.
  host.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, kChipInfoSheetCaption);
    return r.show();
  });
  EXPECT_EQ(ManGetCpuSeries().RunChipSetupSheet(&list), kManAnswerOk);
  EXPECT_EQ(shown, 2);
  // Taking the view out also sets up the next part, where the host's own answers decide.
  ManSetChipSheetShow(nullptr);

  // Without a view the host answers by caption.
  std::vector<int> asked;
  // One answer is queued for each of the three runs below and used up in that order. Each handler
  // keeps its own answer by value but notes the caption in the shared list.
  for (int answer : {kManAnswerOk, kManAnswerOk, kManAnswerCancel})
    host.answer_modal([&asked, answer](const ManModalRequest& r) { return asked.push_back(r.template_id), answer; });
  // The run functions turn the answer into 1 for OK and 0 for Cancel.
  EXPECT_EQ(ManRunChipInfoSheet(projects), 1);
  EXPECT_EQ(ManRunChipExecSheet(projects), 1);
  EXPECT_EQ(ManRunChipExecSheet(projects), 0);
  EXPECT_EQ(asked, (std::vector<int>{kChipInfoSheetCaption, kChipExecSheetCaption, kChipExecSheetCaption}));
}

}  // namespace
