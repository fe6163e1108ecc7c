// The MCU page over its record and CPU-information files in a scratch
// folder: the lists and their selections, the question before the CPU
// information is reset and what the reset carries, the bus controls the
// chip offers, the debugging lock, the buttons, and a damaged stored CPU
// information shown as none without anything written.
#include "ide/manager/project_settings/pages/mcu_page.h"

#include <gtest/gtest.h>

#include "ide/manager/projectwindow/dialogs/mcu_change.h"
#include "ide/manager/project_settings/pages/cpu_info_queries.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"

namespace {

namespace ids = man_mcu_page_ids;

// Answers the page's questions from plain fields: a test sets them before a step and reads the
// counters after it. The kinds and MCUs still come from the base class for the file given, with
// one kind added that has no MCU.
class Services : public ManMcuPageServices {
 public:
  bool debugging() override { return busy; }
  int multi_cpu_file() override { return multi; }
  std::vector<std::string> mcus(const std::string& file, const std::string& kind) override {
    if (kind == "RQN16H") return {};  // a chip kind of no MCU
    return ManMcuPageServices::mcus(file, kind);
  }
  std::vector<std::string> chip_kinds(const std::string& file) override {
    std::vector<std::string> kinds = ManMcuPageServices::chip_kinds(file);
    // The extra kind is added only when the file gave some, so a file without kinds still yields
    // an empty list. It is pushed last yet expected between RQN16FX and RQN16L, so the shown order
    // is not the order returned here.
    if (!kinds.empty()) kinds.push_back("RQN16H");
    return kinds;
  }
  void reset_exec_behaviour(CManConfig*) override { ++exec_resets; }
  // The comma operator counts the call first and then returns sheet_answer: 1 stands for a
  // confirmed sheet, 0 for a cancelled one.
  int cpu_info_sheet(std::vector<CManConfig*>&) override { return ++sheets, sheet_answer; }
  int exec_behaviour_sheet(std::vector<CManConfig*>&) override { return ++exec_sheets, sheet_answer; }
  int run_mcu_change(CManGuiMcuChange& d) override {
    // Without a callback the dialog counts as cancelled. Otherwise the callback plays the user,
    // and what it writes into d is what the page finds after OK.
    if (!change) return kManAnswerCancel;
    change(d);
    return kManAnswerOk;
  }
  bool busy = false;
  int multi = 1;
  int exec_resets = 0, sheets = 0, exec_sheets = 0, sheet_answer = 1;
  std::function<void(CManGuiMcuChange&)> change;
};

// A chip's row: the fields given by number, the rest empty.
std::string row(const std::string& name, const std::string& family, std::map<int, std::string> fields) {
  std::string line = name + "," + family;
  // A row has 48 columns: name and family are 0 and 1, and the loop fills 2 to 47. The map's keys
  // are therefore the same numbers that item() takes; a key outside 2 to 47 is dropped without
  // notice. An empty map gives 46 empty fields.
  for (int n = 2; n < 48; ++n) line += "," + (fields.count(n) ? fields[n] : std::string());
  return line + "\n";
}

class McuPageTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // The file has to exist before the loads below read rows from it. CHIPA has nothing in field
    // 37 and shows no bus modes, CHIPB offers modes 2 and 3 with the widths 0x00 and 0x01, and
    // CHIPC offers mode 1 alone.
    file = write("cpu/chips.csv",
                 "513,14\n" + row("CHIPA", "RQN16L", {{14, "0x00"}, {15, "0xFF"}, {16, "0xFF"}}) +
                     row("CHIPB", "RQN16L",
                         {{14, "0xFF"}, {15, "0x01"}, {16, "0x03"}, {18, "0x00:0x01:0xFF"}, {37, "1"}, {38, "0x7FD"}}) +
                     row("CHIPC", "RQN16FX", {{14, "0x00"}, {15, "0xFF"}, {16, "0xFF"}, {37, "1"}}));
    load(first, "CHIPA");
    load(second, "CHIPA");
    work.chip_kind = "rqn16l";  // chip kinds are found without case
    work.target_mcu = "CHIPA";
    work.cpu_info_file = file;
    // The record holds the addresses of the fixture's own lists, so a reset made through the page
    // can be read directly in first and second. Two records show whether a change reaches more
    // than the first.
    work.cpu_info_records = {&first, &second};
    work.cpu_info_configs = {nullptr, nullptr};
  }
  // The lists hold what they read; the page reloads them in place.
  void TearDown() override {
    first.DeleteAll();
    second.DeleteAll();
    ManagerTest::TearDown();
  }
  void load(ManChipList& list, const std::string& chip) { CManConfigData::ReadChipRow(list, file, chip); }
  // A missing item and an empty field both come back as an empty string, so only a non-empty
  // expectation proves that the item is there.
  static std::string item(const ManChipList& list, int n) {
    const std::string* t = ManCpuInfoItem(n, list);
    return t != nullptr ? *t : std::string();
  }
  // The record and the owner are set before the sheet opens, so the first fill already works on
  // them. A test that needs another starting state changes work, host or services before this
  // call, or calls Refresh after it.
  CManGuiTolOptMcu& open() {
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    sheet.Open();
    return page;
  }
  // Gives only the index a user's pick would have and selects nothing itself. The text must be in
  // the list at that moment, as the result is not checked here.
  int choose(ManListState& list, const std::string& text) { return list.find_exact(text); }

  std::string file;
  // The order of these members matters: they are built from top to bottom, the page is given the
  // services and the sheet the page's address, and they are destroyed in reverse.
  Services services;
  ManChipList first, second;
  CMcuOptionWork work;
  CManGuiTolOptMcuSeries page{services};
  PagesSheet sheet{{&page}};
  RecordingOwner owner;
};

TEST_F(McuPageTest, TheListsShowTheFilesChipKindsAndMcusWithTheRecordsChoice) {
  open();
  EXPECT_EQ(page.chip_kinds.items, (std::vector<std::string>{"RQN16FX", "RQN16H", "RQN16L"}));
  EXPECT_EQ(page.chip_kinds.text(), "RQN16L");
  EXPECT_EQ(page.mcus.items, (std::vector<std::string>{"CHIPA", "CHIPB"}));
  EXPECT_EQ(page.mcus.text(), "CHIPA");
  EXPECT_TRUE(page.control(ids::kCpuInfo).enabled);
  EXPECT_TRUE(page.control(ids::kExecBehaviour).shown);
  EXPECT_TRUE(page.control(ids::kMcuChange).shown);
  EXPECT_FALSE(page.bus_modes.list.shown);  // CHIPA names no bus mode
  EXPECT_TRUE(host.boxes.empty());

  services.multi = 0;
  page.Refresh(0);
  EXPECT_FALSE(page.control(ids::kMcuChange).shown);
  EXPECT_FALSE(page.control(ids::kMcuChange).enabled);
}

TEST_F(McuPageTest, ChoosingTheShownChipKindOrMcuAgainAsksNothing) {
  open();
  // The record spells this kind "rqn16l", so a comparison that minded case would take this pick
  // for a change and ask.
  page.OnChipKindChosen(choose(page.chip_kinds, "RQN16L"));
  page.OnMcuChosen(choose(page.mcus, "CHIPA"));
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_TRUE(work.changes.Empty());
  EXPECT_TRUE(owner.applied.empty());
}

TEST_F(McuPageTest, AnotherMcuResetsEveryRecordOnlyAfterOk) {
  open();
  // A value other than 0, so that the 0 expected after the reset shows that the bus mode really
  // was cleared.
  work.bus_mode = 2;
  host.answer(kManAnswerCancel);
  page.OnMcuChosen(choose(page.mcus, "CHIPB"));
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0220W"});
  EXPECT_EQ(page.mcus.text(), "CHIPA");
  EXPECT_EQ(item(first, 0), "CHIPA");
  EXPECT_TRUE(work.changes.Empty());

  host.answer(kManAnswerOk);
  page.OnMcuChosen(choose(page.mcus, "CHIPB"));
  EXPECT_EQ(item(first, 0), "CHIPB");
  EXPECT_EQ(item(second, 0), "CHIPB");
  // One call for each record, although both configurations are null here.
  EXPECT_EQ(services.exec_resets, 2);
  EXPECT_EQ(work.target_mcu, "CHIPB");
  EXPECT_EQ(work.bus_mode, 0);
  // The mask is compared as a whole, so an item the reset carries in addition fails here just as a
  // lost one does.
  EXPECT_EQ(work.ChangeMask(), kMcuGroupSettings | kMcuItemTargetMcu | kMcuItemBus | kMcuItemExecBehaviour |
                                   kMcuItemCpuInfo | kMcuItemModePin);
  // However many records and items the reset touches, the owner hears of it once.
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageMcu});
  EXPECT_EQ(page.shown_mcu, "CHIPB");
  EXPECT_TRUE(page.bus_modes.list.shown);  // the new chip's bus modes
}

TEST_F(McuPageTest, AChipKindWithoutMcuEmptiesTheListAndKeepsTheRecordsMcu) {
  open();
  host.answer(kManAnswerOk);
  page.OnChipKindChosen(choose(page.chip_kinds, "RQN16H"));
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0220W"});
  EXPECT_TRUE(page.mcus.items.empty());
  EXPECT_FALSE(page.mcus.enabled);
  // The question was answered with OK, so it is the lack of an MCU to take that leaves the record
  // and its marks unchanged.
  EXPECT_EQ(work.target_mcu, "CHIPA");
  EXPECT_TRUE(work.changes.Empty());
  EXPECT_FALSE(page.control(ids::kCpuInfo).enabled);
  EXPECT_FALSE(page.control(ids::kExecBehaviour).enabled);
  EXPECT_FALSE(page.bus_modes.list.shown);
  EXPECT_FALSE(page.bus_widths.list.shown);
  EXPECT_EQ(item(first, 0), "CHIPA");
}

TEST_F(McuPageTest, AnotherChipKindTakesItsFirstMcuAndItsExecutionButton) {
  open();
  host.answer(kManAnswerOk);
  page.OnChipKindChosen(choose(page.chip_kinds, "RQN16FX"));
  EXPECT_EQ(page.mcus.text(), "CHIPC");
  EXPECT_EQ(work.target_mcu, "CHIPC");
  // Item 1 is the family; reading it from the second record shows that the new row was loaded
  // there too.
  EXPECT_EQ(item(second, 1), "RQN16FX");
  EXPECT_TRUE(page.control(ids::kCpuInfo).enabled);
  EXPECT_FALSE(page.control(ids::kExecBehaviour).enabled);  // that family has no execution behaviour
  // Single-chip mode only: "none" and that mode.
  EXPECT_EQ(page.bus_modes.data, (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(page.bus_modes.list.shown);
}

TEST_F(McuPageTest, TheBusWidthsShowOnlyForTheExternalBusModes) {
  host.language = kManLanguageJapanese;
  load(first, "CHIPB");
  work.target_mcu = "CHIPB";
  open();
  EXPECT_EQ(page.bus_modes.list.items,
            (std::vector<std::string>{"無効", "内ROM外BUSﾓｰﾄﾞ", "外ROM外BUSﾓｰﾄﾞ"}));
  EXPECT_EQ(page.bus_modes.data, (std::vector<int32_t>{0, 2, 3}));
  const struct {
    int index;
    bool widths_shown;
    std::vector<int32_t> widths;
    int32_t stored_width;
  } cases[] = {{1, true, {0x00, 0x01}, 0x00}, {0, false, {0}, 0}, {2, true, {0x00, 0x01}, 0x00}};
  // Index 1 stores mode 2, index 0 stores mode 0 and index 2 stores mode 3. The order goes from a
  // mode with widths to one without and back, so the width list must fill again after it shrank to
  // the single 0.
  for (const auto& c : cases) {
    page.OnBusModeChosen(c.index);
    EXPECT_EQ(page.bus_widths.list.shown, c.widths_shown) << c.index;
    EXPECT_EQ(page.bus_widths.data, c.widths) << c.index;
    EXPECT_EQ(work.bus_mode, page.bus_modes.data[static_cast<size_t>(c.index)]);
    EXPECT_EQ(work.bus_width, c.stored_width);
  }
  EXPECT_EQ(page.bus_widths.list.items, (std::vector<std::string>{"8ﾋﾞｯﾄ", "16ﾋﾞｯﾄ"}));
  page.OnBusWidthChosen(1);
  EXPECT_EQ(work.bus_width, 0x01);
  EXPECT_TRUE(work.changes.Has(kMcuGroupSettings, kMcuItemBus));
  EXPECT_FALSE(work.changes.Has(kMcuGroupSettings, kMcuItemTargetMcu));
  // Three bus modes and one width were chosen, and each choice is reported on its own.
  EXPECT_EQ(owner.applied.size(), 4u);

  // The record's choice comes back on the next refresh.
  page.Refresh(0);
  EXPECT_EQ(page.bus_modes.list.sel, 2);
  EXPECT_EQ(page.bus_widths.list.sel, 1);
}

TEST_F(McuPageTest, MixedBusValuesShowNoSelection) {
  load(first, "CHIPB");
  work.target_mcu = "CHIPB";
  // The modes offered are 0, 2 and 3. The value -2 is not among them and gives selection -1, while
  // mode 2 is at index 1 and mode 3 at index 2. The second case has a known mode with a mixed
  // width, so only the width list loses its selection.
  const struct {
    int mode, width, mode_sel, width_sel;
  } cases[] = {{-2, -2, -1, -1}, {2, -2, 1, -1}, {3, 1, 2, 1}};
  open();
  for (const auto& c : cases) {
    work.bus_mode = c.mode;
    work.bus_width = c.width;
    page.Refresh(0);
    EXPECT_EQ(page.bus_modes.list.sel, c.mode_sel) << c.mode;
    EXPECT_EQ(page.bus_widths.list.sel, c.width_sel) << c.width;
  }
}

TEST_F(McuPageTest, WhileDebuggingEveryChoosingControlIsOffButTheValuesShow) {
  load(first, "CHIPB");
  work.target_mcu = "CHIPB";
  services.busy = true;
  open();
  EXPECT_FALSE(page.chip_kinds.enabled);
  EXPECT_FALSE(page.mcus.enabled);
  EXPECT_FALSE(page.bus_modes.list.enabled);
  EXPECT_FALSE(page.bus_widths.list.enabled);
  for (int id : {ids::kCpuInfo, ids::kExecBehaviour, ids::kMcuChange, ids::kChipLabel, ids::kBusModeLabel})
    EXPECT_FALSE(page.control(id).enabled) << id;
  EXPECT_EQ(page.chip_kinds.text(), "RQN16L");
  EXPECT_EQ(page.mcus.text(), "CHIPB");
  // Either return value of OnEnter is accepted as long as no sheet opened; the count is read after
  // the call because the left operand runs first.
  EXPECT_FALSE(page.OnEnter(ids::kCpuInfo) && services.sheets != 0);
  EXPECT_EQ(services.sheets, 0);
}

TEST_F(McuPageTest, EnterOnAnEnabledButtonOpensItsSheet) {
  open();
  EXPECT_TRUE(page.OnEnter(ids::kCpuInfo));
  EXPECT_EQ(services.sheets, 1);
  EXPECT_TRUE(work.changes.Has(kMcuGroupSettings, kMcuItemCpuInfo));
  EXPECT_TRUE(page.OnEnter(ids::kExecBehaviour));
  EXPECT_EQ(services.exec_sheets, 1);
  EXPECT_TRUE(work.changes.Has(kMcuGroupSettings, kMcuItemExecBehaviour));
  EXPECT_EQ(owner.applied.size(), 2u);
  EXPECT_FALSE(page.OnEnter(ids::kChip));

  services.sheet_answer = 0;  // cancelled: nothing marked
  // The marks of the two confirmed sheets have to go first, or Empty would report those instead of
  // the cancelled one.
  work.changes.Clear();
  page.OnCpuInfo();
  EXPECT_TRUE(work.changes.Empty());
}

TEST_F(McuPageTest, TheDefaultSheetsAnswerAsCancelled) {
  ManMcuPageServices plain;
  std::vector<CManConfig*> configs;
  // The base class gives 0, the answer on which the page marks nothing.
  EXPECT_EQ(plain.cpu_info_sheet(configs), 0);
  EXPECT_EQ(plain.exec_behaviour_sheet(configs), 0);
}

TEST_F(McuPageTest, TheMcuChangeDialogsChoiceIsTakenAndResetOnlyWhenItSaysSo) {
  open();
  std::string given_kind, given_mcu;
  services.change = [&](CManGuiMcuChange& d) {
    given_kind = d.chip_kind;
    given_mcu = d.mcu;
    EXPECT_EQ(d.existing_project, 1);
    // The name in lower case must be found without regard to case, and the record then takes the
    // file's spelling, CHIPB.
    d.mcu = "chipb";
    d.changed = 1;
  };
  page.OnMcuChange();
  EXPECT_EQ(given_kind, "RQN16L");
  EXPECT_EQ(given_mcu, "CHIPA");
  EXPECT_EQ(page.mcus.text(), "CHIPB");
  EXPECT_EQ(work.target_mcu, "CHIPB");
  EXPECT_EQ(item(first, 0), "CHIPB");
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageMcu});

  // Nothing chosen differently: nothing carried.
  services.change = [](CManGuiMcuChange&) {};
  page.OnMcuChange();
  EXPECT_EQ(owner.applied.size(), 1u);
}

TEST_F(McuPageTest, AnotherFileFromTheMcuChangeDialogIsTakenWithItsChips) {
  // Neither this kind nor these chips are in the first file, so the lists must be read anew before
  // the dialog's choice can be found. CHIPY is the second MCU, so falling back to the first would
  // show.
  const std::string other =
      write("cpu/other.csv", "513,14\n" + row("CHIPX", "RQN16LX", {{14, "0x00"}}) + row("CHIPY", "RQN16LX", {}));
  open();
  services.change = [&](CManGuiMcuChange& d) {
    d.cpu_info_file = other;
    d.chip_kind = "RQN16LX";
    d.mcu = "CHIPY";
    d.changed = 1;
  };
  page.OnMcuChange();
  EXPECT_EQ(work.cpu_info_file, other);
  EXPECT_TRUE(work.changes.Has(kMcuGroupSettings, kMcuItemCpuInfoFile));
  EXPECT_EQ(page.chip_kinds.text(), "RQN16LX");
  EXPECT_EQ(page.mcus.items, (std::vector<std::string>{"CHIPX", "CHIPY"}));
  EXPECT_EQ(page.shown_mcu, "CHIPY");
  EXPECT_EQ(work.target_mcu, "CHIPY");
  EXPECT_EQ(item(second, 0), "CHIPY");
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageMcu});
}

TEST_F(McuPageTest, ADamagedStoredCpuInformationShowsTheDefaultsAndWritesNothing) {
  first.DeleteAll();
  first.AddTail(new CManChipValue("CHIPB"));
  first.AddTail(new CManChipValue("RQN16L"));
  // Item 15 cannot be read as a number because of its Q. The file's own row for CHIPB has 0x01
  // there, so the last expectation of this test would fail if the page reloaded the row.
  for (int n = 2; n < 40; ++n) first.AddTail(new CManChipValue(n == 15 ? "0x0Q" : n == 37 ? "1" : ""));
  work.target_mcu = "CHIPB";
  work.bus_mode = 2;
  open();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4204W"});
  EXPECT_FALSE(page.bus_modes.list.shown);
  EXPECT_EQ(page.bus_modes.list.text(), "None");
  EXPECT_EQ(page.mcus.text(), "CHIPB");
  page.Refresh(0);  // told once
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_TRUE(work.changes.Empty());
  EXPECT_TRUE(owner.applied.empty());
  // The list shows None while the record keeps mode 2: the default shown must not flow back into
  // the record.
  EXPECT_EQ(work.bus_mode, 2);
  EXPECT_EQ(item(first, 15), "0x0Q");
}

TEST_F(McuPageTest, AFailedSheetLoadsNothingAndTakesNoEnter) {
  // The failure is set before the sheet opens, so the page meets it before it would load its
  // lists.
  sheet.SetFailed();
  open();
  EXPECT_TRUE(page.chip_kinds.items.empty());
  EXPECT_FALSE(page.OnEnter(ids::kCpuInfo));
  EXPECT_EQ(services.sheets, 0);
  EXPECT_FALSE(page.control(ids::kExecBehaviour).shown);
}

}  // namespace
