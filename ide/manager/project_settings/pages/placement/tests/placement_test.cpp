// The placement sub-dialog over a linker record: the reset from the chip,
// an area added or put in place of the one of its name, deletes and moves
// with the selection they leave, the automatic placement and the two
// warnings with their change bits, and a selection whose areas differ
// shown as one "*****" row that keeps the user in the category and
// leaves every project's areas as they were.
#include <gtest/gtest.h>

#include "ide/manager/project_settings/pages/placement/tests/placement_fixture.h"

namespace {

using namespace placement_test;
namespace ids = man_lnk_place_ids;

bool has(const CLnkOptionWork& r, uint32_t item) { return r.changes.Has(kLnkGroupPlacement, item); }

TEST_F(PlacementTest, ResetPutsTheChipsRamAreasFirstThenItsRom) {
  set_areas({{"OLD", "FF0000", "FFFFFF", 1, {{"CODE", "", ""}}}});
  record.groups = {{"0x1000", {{"VECT", "", ""}}}};
  record.auto_locate = 0;
  record.check_rora = record.check_locate = 0;
  placement.Refresh();
  EXPECT_TRUE(placement.reset_button.shown);
  ASSERT_TRUE(placement.reset_button.enabled);

  host.answer(kManAnswerNo);
  EXPECT_TRUE(placement.OnEnter(ids::kReset));
  EXPECT_EQ(row_texts(), (std::vector<std::string>{"OLD FF0000 FFFFFF ROM"})) << "No keeps everything";
  EXPECT_TRUE(record.changes.Empty());

  host.answer(kManAnswerYes);
  placement.OnReset();
  EXPECT_EQ(host.box_codes().back(), "I0100W");
  EXPECT_EQ(row_texts(), (std::vector<std::string>{"_INRAM01 000100 0004FF RAM", "_INRAM02 001000 001FFF RAM",
                                                    "_INROM01 FF8000 FFFFFF ROM"}));
  EXPECT_TRUE(record.groups.empty());
  EXPECT_EQ(record.auto_locate, 2);
  EXPECT_EQ(placement.auto_locate.sel, 2);
  EXPECT_EQ(record.check_rora, 1) << "bus mode item 0x00 is offered";
  EXPECT_EQ(record.check_locate, 1);
  for (uint32_t item : {kLnkItemAutoLocate, kLnkItemAreas, kLnkItemSections, kLnkItemCheckRora, kLnkItemCheckLocate})
    EXPECT_TRUE(has(record, item)) << item;
  EXPECT_EQ(owner.applied, (std::vector<int>{kManPageLinker}));
  const std::string preview = record.RenderPreview(false);
  EXPECT_NE(preview.find("-ra _INRAM01=0x000100/0x0004FF"), std::string::npos) << preview;
  EXPECT_NE(preview.find("-ro _INROM01=0xFF8000/0xFFFFFF"), std::string::npos) << preview;
  EXPECT_EQ(preview.find("VECT"), std::string::npos) << preview;
}

TEST_F(PlacementTest, ResetReadsOlderChipRowsAndIsOffOnlyWhereTheChipGivesNothing) {
  struct Case {
    const char* chip;
    bool enabled;
    std::vector<std::string> rows;
    int check_rora;
  } cases[] = {
      {"OLDCHIP", true, {"_INRAM01 000180 00097F RAM", "_INROM01 FF0000 FFFFFF ROM"}, 0},
      {"NOAREA", false, {}, 1},
      {"UNKNOWN", false, {}, 0},
  };
  for (const Case& c : cases) {
    record.chip = c.chip;
    placement.Refresh();
    EXPECT_EQ(placement.reset_button.enabled, c.enabled) << c.chip;
    EXPECT_EQ(placement.OnEnter(ids::kReset), c.enabled) << "Return on a disabled button is not taken: " << c.chip;
    host.answer(kManAnswerYes);
    placement.OnReset();
    EXPECT_EQ(row_texts(), c.rows) << c.chip;
    EXPECT_EQ(record.check_rora, c.check_rora) << c.chip;
  }
  // The reset is offered only with both warnings.
  record.offered[kLnkOfferCheckRora] = 0;
  placement.Refresh();
  EXPECT_FALSE(placement.reset_button.shown);
  EXPECT_FALSE(placement.warn_rora_shown);
}

TEST_F(PlacementTest, AnAreaOfAKnownNameReplacesItInPlaceKeepingItsSectionsOnYes) {
  record.check_rora = 0;
  set_areas({{"ROM1", "FF0000", "FF7FFF", 1, {{"CODE", "code", ""}}}, {"RAM1", "000100", "0004FF", 0, {}}});
  const auto give = [&](std::string name, int kind, std::string start, std::string end) {
    services.area = [=](CManGuiLnkArea& d) {
      d.name_text = name;
      d.kind.sel = kind;
      d.start_text = start;
      d.end_text = end;
      return d.OnOK() ? kManAnswerOk : kManAnswerCancel;
    };
  };
  give("ROM1", 1, "FF8000", "ffffff");
  host.answer(kManAnswerNo);
  placement.OnAdd();
  EXPECT_EQ(host.box_codes().back(), "E4636W");
  EXPECT_EQ(row_texts(), (std::vector<std::string>{"ROM1 FF0000 FF7FFF ROM", "RAM1 000100 0004FF RAM"}));
  EXPECT_TRUE(owner.applied.empty());

  host.answer(kManAnswerYes);
  placement.OnAdd();
  EXPECT_EQ(row_texts(), (std::vector<std::string>{"ROM1 FF8000 FFFFFF ROM", "RAM1 000100 0004FF RAM"}));
  EXPECT_EQ(record.areas[0].sections, (std::vector<LnkSection>{{"CODE", "code", ""}}));
  EXPECT_EQ(placement.selection, (std::vector<int>{0}));
  EXPECT_EQ(placement.focused, 0);
  EXPECT_TRUE(has(record, kLnkItemAreas));

  // Names compare with case: rom1 is another area, added at the end.
  give("rom1", 0, "2000", "2FFF");
  placement.OnAdd();
  EXPECT_EQ(row_texts().back(), "rom1 002000 002FFF RAM");
  EXPECT_EQ(placement.selection, (std::vector<int>{2}));
  EXPECT_EQ(owner.applied.size(), 2u);

  // Cancel of the dialog changes nothing.
  services.area = nullptr;
  placement.OnAdd();
  EXPECT_EQ(row_texts().size(), 3u);
}

TEST_F(PlacementTest, DeleteAndMoveKeepRowsAndRecordsTogether) {
  set_areas({{"A", "000000", "0000FF", 0, {}}, {"B", "000100", "0001FF", 0, {{"S", "", ""}}},
             {"C", "000200", "0002FF", 1, {}}, {"D", "000300", "0003FF", 1, {}}});
  EXPECT_FALSE(placement.delete_button.enabled);
  placement.OnSelectionChanged({1, 2}, 2);
  EXPECT_TRUE(placement.up_button.enabled);
  EXPECT_TRUE(placement.down_button.enabled);
  placement.OnUp();
  EXPECT_EQ(row_texts()[0], "B 000100 0001FF RAM");
  EXPECT_EQ(row_texts()[1], "C 000200 0002FF ROM");
  EXPECT_EQ(placement.selection, (std::vector<int>{0, 1}));
  EXPECT_EQ(placement.focused, 1);
  EXPECT_FALSE(placement.up_button.enabled) << "row 0 is selected";
  EXPECT_TRUE(has(record, kLnkItemSections)) << "B carries its sections along";
  placement.OnUp();
  EXPECT_EQ(row_texts()[0], "B 000100 0001FF RAM") << "never past the top";
  placement.OnDown();
  placement.OnDown();
  EXPECT_EQ(placement.selection, (std::vector<int>{2, 3}));
  EXPECT_FALSE(placement.down_button.enabled);

  // Deleting the only selected row, the last one, selects the new last.
  placement.OnSelectionChanged({3}, 3);
  record.ClearChanges();
  placement.OnDelete();
  EXPECT_EQ(placement.selection, (std::vector<int>{2}));
  EXPECT_EQ(placement.focused, 2);
  EXPECT_FALSE(has(record, kLnkItemSections)) << "the deleted area had no sections";
  // A deleted area's sections go with it; several rows leave no selection.
  const std::string b_row = row_texts()[2];
  ASSERT_EQ(b_row.substr(0, 1), "B");
  placement.OnSelectionChanged({0, 2}, 0);
  placement.OnDelete();
  EXPECT_TRUE(has(record, kLnkItemSections));
  EXPECT_EQ(row_texts().size(), 1u);
  EXPECT_TRUE(placement.selection.empty());
  EXPECT_FALSE(placement.delete_button.enabled);
}

TEST_F(PlacementTest, AutomaticPlacementAndWarningsSetTheirValueAndBits) {
  record.check_rora = kManMixedFlag;
  record.auto_locate = kManMixedNumber;
  placement.Refresh();
  EXPECT_EQ(placement.auto_locate.sel, -1) << "mixed shows no choice";
  EXPECT_EQ(placement.warn_rora, 2);
  placement.OnWarnRoraClicked(0);  // the click after mixed
  EXPECT_EQ(record.check_rora, 0);
  placement.OnWarnLocateClicked(2);  // a click that lands on mixed turns it off
  EXPECT_EQ(record.check_locate, 0);
  placement.OnWarnLocateClicked(1);
  EXPECT_EQ(record.check_locate, 1);
  placement.OnAutoLocateChosen(1);
  EXPECT_EQ(record.auto_locate, 1);
  for (uint32_t item : {kLnkItemAutoLocate, kLnkItemCheckRora, kLnkItemCheckLocate}) EXPECT_TRUE(has(record, item));
  EXPECT_FALSE(has(record, kLnkItemAreas));
  EXPECT_EQ(owner.applied.size(), 4u);
  EXPECT_EQ(page.texts, 4);
  record.offered[kLnkOfferAutoLocate] = 0;
  placement.Refresh();
  EXPECT_FALSE(placement.auto_locate.shown);
}

// Two projects placing their program differently: the page shows one
// "*****" row, will not be left while it stands, and writes nobody's
// areas unless the user changes them.
TEST_F(PlacementTest, DifferingAreasShowAsOneBlockingRowAndAreKeptUntilChanged) {
  CToolOptionLnkSeries first, second;
  std::string text = ManGetCpuSeries().GetDefaultToolOptions(kManToolLinker), other;
  first.LoadOptions(text, other, 1, 1, nullptr);
  text = ManGetCpuSeries().GetDefaultToolOptions(kManToolLinker);
  second.LoadOptions(text, other, 1, 1, nullptr);
  first.SetRomArea({"ROMA", "0xFF0000", "0xFFFFFF"});
  second.SetRomArea({"ROMB", "0xFE0000", "0xFFFFFF"});
  record.Reset();
  record.Merge(first);
  record.Merge(second);
  page.Refresh(kManLevelProjects);
  EXPECT_EQ(row_texts(), (std::vector<std::string>{"***** ***** ***** RAM"}));
  page.Refresh(kManLevelProjects);
  EXPECT_EQ(row_texts().size(), 1u) << "shown once";

  // Their sections cannot be shown either: the section dialog stays shut.
  placement.OnSections();
  EXPECT_EQ(services.sections_run, 0);
  EXPECT_EQ(host.box_codes().back(), "E4633W");

  // Another change of the category is applied without the areas.
  placement.OnAutoLocateChosen(1);
  CToolOptionLnkSeries applied(first);
  applied.ApplyChangeSet(record);
  ASSERT_EQ(applied.GetAreaCount(), 1);
  LnkArea area;
  applied.GetArea(0, area);
  EXPECT_EQ(area.name, "ROMA");

  // Leaving the category, from another one's check too, is refused.
  page.OnCategorySelected(1);
  ASSERT_EQ(page.current_category(), 1);
  page.OnCategorySelected(0);
  EXPECT_EQ(page.current_category(), 1);
  EXPECT_EQ(host.box_codes().back(), "E4633W");
  EXPECT_EQ(page.TakeFocus(), ids::kList);
  EXPECT_EQ(page.CheckValues(1), ids::kList);
  EXPECT_EQ(placement.selection, (std::vector<int>{0}));

  // Deleted, the projects get the list the user builds.
  placement.OnDelete();
  EXPECT_EQ(placement.FindInvalidControl(), 0);
  page.Refresh(kManLevelProjects);
  EXPECT_TRUE(row_texts().empty()) << "not shown again once the user changed the areas";
  page.OnCategorySelected(0);
  EXPECT_EQ(page.current_category(), 0);
  applied.ApplyChangeSet(record);
  EXPECT_EQ(applied.GetAreaCount(), 0);
  EXPECT_TRUE(record.changes.Has(kLnkGroupPlacement, kLnkItemSections)) << "their sections go with their areas";
}

TEST_F(PlacementTest, NothingWorksOnceTheSheetFailed) {
  set_areas({{"A", "000000", "0000FF", 0, {}}});
  placement.OnSelectionChanged({0}, 0);
  sheet.SetFailed();
  placement.OnDelete();
  placement.OnAutoLocateChosen(1);
  EXPECT_FALSE(placement.OnEnter(ids::kAdd));
  EXPECT_EQ(row_texts().size(), 1u);
  EXPECT_TRUE(record.changes.Empty());
  EXPECT_EQ(services.areas_run, 0);
}

}  // namespace
