// The CPU-information sheet's pages over two projects of the example chip
// KQ51242, its family switched to a core that has all eight pages: what
// each page reads from the first project and shows, what OK writes into
// both, what its fields refuse and with which message and focus, and a
// sheet without projects.
#include "ide/manager/setup/chip/info/info_pages.h"

#include <gtest/gtest.h>

#include "ide/manager/setup/chip/info/tests/info_fixture.h"

namespace chip_info {
namespace {

class InfoPages : public ChipInfoProjects {
 protected:
  void TearDown() override {
    sheet.reset();
    ChipInfoProjects::TearDown();
  }

  // The sheet opened on the page of type Page, which reads as it is shown.
  template <class Page>
  Page& open(const std::vector<CManConfig*>* list = nullptr) {
    sheet = std::make_unique<CSetupChipInfoSheet>(kChipInfoSheetCaption, list ? list : &projects, nullptr, 0);
    Page* page = sheet->find_page<Page>();
    EXPECT_NE(page, nullptr);
    const int index = sheet->GetPageIndex(page);
    EXPECT_GE(index, 0);
    EXPECT_TRUE(sheet->SetActivePage(index));
    EXPECT_TRUE(sheet->Open());
    EXPECT_TRUE(page->has_window());
    return *page;
  }
  // Shows another page of the open sheet, as a click on its tab does.
  template <class Page>
  Page& show() {
    Page* page = sheet->find_page<Page>();
    EXPECT_TRUE(sheet->SetActivePage(sheet->GetPageIndex(page)));
    return *page;
  }
  ui::PropertySheet::Result ok() { return sheet->PressOk(); }

  std::unique_ptr<CSetupChipInfoSheet> sheet;
};

TEST_F(InfoPages, EachPageShowsTheFirstProjectsItems) {
  put(kChipItemIoService, "0", projects[0]);
  put(kChipItemNativeCheck, "0", projects[0]);
  put(kChipItemRamAreas, "0x1000:0x1FFF:0x2000:0x2FFF:0x100:0x4FF", projects[0]);
  auto& io = open<CSetupChipIOPage>();
  EXPECT_EQ(io.controls.text[kIoStart], "H'000000");
  EXPECT_EQ(io.controls.text[kIoEnd], "H'0000FF");
  EXPECT_EQ(io.title, "Internal I/O area");
  auto& ram = show<CSetupChipInramPage>();
  EXPECT_EQ(ram.controls.text[kInramStart], "H'000100");
  EXPECT_EQ(ram.controls.text[kInramEnd], "H'0004FF");
  EXPECT_EQ(show<CSetupChipDelayPage>().controls.text[kDelayEdit], "D'42");
  EXPECT_EQ(show<CSetupChipStbycPage>().controls.text[kStbycEdit], "H'0000A0");
  EXPECT_EQ(show<CSetupChipIiosPage>().radios[kIiosNormal], kIiosNormal);
  EXPECT_EQ(show<CSetupChipNativePage>().radios[kNativeEnable], kNativeDisable);
  // Without the item each vector uses the ICR of its own index.
  auto& irq = show<CSetupChipIrqPage>();
  ASSERT_EQ(irq.list(kIrqList).items.size(), 32u);
  EXPECT_EQ(irq.list(kIrqList).items.front(), "Vector11");
  EXPECT_EQ(irq.list(kIrqList).items.back(), "Vector42");
  EXPECT_EQ(irq.icr_texts.front(), "Icr0");
  EXPECT_EQ(irq.icr_texts.back(), "Icr31");
  EXPECT_FALSE(irq.state(kIrqChange).enabled);
  // A read area of 0x1000 bytes is the size list's H'1000.
  auto& exe = show<CSetupChipExeRamPage>();
  const ManListState& sizes = exe.list(kSizeCombo);
  EXPECT_EQ(sizes.items, (std::vector<std::string>{"None", "H'100", "H'200", "H'400", "H'800", "H'1000", "H'2000",
                                                   "H'4000"}));
  EXPECT_EQ(sizes.text(), "H'1000");
  EXPECT_EQ(exe.controls.text[kReadStart], "H'001000");
  EXPECT_EQ(exe.controls.text[kWriteStart], "H'002000");
  EXPECT_TRUE(exe.state(kReadStart).enabled);
  EXPECT_TRUE(host.boxes.empty());
}

// OK writes every shown page's items into both projects; the pages never
// shown write nothing, and Cancel writes nothing at all.
TEST_F(InfoPages, OkWritesTheShownPagesIntoEveryProjectAndCancelWritesNothing) {
  const std::string untouched_stbyc = get(kChipItemStbyc, projects[1]);
  auto& io = open<CSetupChipIOPage>();
  io.controls.text[kIoEnd] = "17F";
  auto& delay = show<CSetupChipDelayPage>();
  delay.controls.text[kDelayEdit] = "20";
  auto& iios = show<CSetupChipIiosPage>();
  iios.radios[kIiosNormal] = kIiosNormal;
  auto& native = show<CSetupChipNativePage>();
  native.radios[kNativeEnable] = kNativeDisable;
  EXPECT_EQ(ok(), ui::PropertySheet::Result::kOk);
  for (CManConfig* c : projects) {
    EXPECT_EQ(get(kChipItemIoArea, c), "0x000000:0x00017F");
    EXPECT_EQ(get(kChipItemDelayVector, c), "20");
    EXPECT_EQ(get(kChipItemIoService, c), "0");
    EXPECT_EQ(get(kChipItemNativeCheck, c), "0");
  }
  EXPECT_EQ(get(kChipItemStbyc, projects[1]), untouched_stbyc) << "a page never shown";

  auto& stbyc = open<CSetupChipStbycPage>();
  stbyc.controls.text[kStbycEdit] = "H'1234";
  EXPECT_EQ(sheet->PressCancel(), ui::PropertySheet::Result::kCancel);
  for (CManConfig* c : projects) EXPECT_EQ(get(kChipItemStbyc, c), untouched_stbyc);
  EXPECT_TRUE(host.boxes.empty());
}

// The internal I/O area's end is checked against its start and the
// series' I/O limit; the refusal keeps the sheet on the page with the
// focus in the end edit and writes nothing.
TEST_F(InfoPages, TheIoAreasEndIsCheckedAgainstItsStartAndTheIoLimit) {
  struct Case {
    const char* stored;
    const char* end;
    const char* code;
    const char* said;
  };
  const Case cases[] = {
      {"0x000100:0x00017F", "FF", "E4421W", ""},
      {"0x000000:0x0000FF", "180", "E4420W", "0x17F"},
      {"0x000000:0x0000FF", "0x1000000", "E4420W", "0xFFFFFF"},
      {"0x000000:0x0000FF", "xyz", "E4624W", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.end);
    put(kChipItemIoArea, k.stored);
    host.clear();
    auto& io = open<CSetupChipIOPage>();
    io.controls.text[kIoEnd] = k.end;
    EXPECT_EQ(ok(), ui::PropertySheet::Result::kStay);
    ASSERT_EQ(host.box_codes(), std::vector<std::string>{k.code});
    EXPECT_NE(host.box_texts()[0].find(k.said), std::string::npos) << host.box_texts()[0];
    EXPECT_EQ(io.TakeFocus(), kIoEnd);
    for (CManConfig* c : projects) EXPECT_EQ(get(kChipItemIoArea, c), k.stored);
  }
}

// An address field tells why it refuses: a text that is no address names the
// kind of address, one above the maximum names the maximum, the focus
// goes back to the field.
TEST_F(InfoPages, AddressFieldsSayWhyTheyRefuse) {
  struct Case {
    int page;  // 0 RAM, 1 STBYC, 2 instruction RAM
    int field;
    const char* text;
    const char* code;
  };
  const Case cases[] = {
      {0, kInramEnd, "xyz", "E4624W"},       {0, kInramEnd, "", "E4624W"},
      {0, kInramEnd, "1000000", "E4420W"},   {0, kInramEnd, "FF", "E4421W"},
      {1, kStbycEdit, "-1", "E4623W"},       {1, kStbycEdit, "123456789", "E4420W"},
      {2, kReadStart, "xyz", "E4623W"},      {2, kReadStart, "H'1000000", "E4420W"},
      {2, kWriteStart, "12 34", "E4623W"},
  };
  put(kChipItemRamAreas, "0x1000:0x10FF:0x2000:0x20FF:0x100:0x4FF");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    host.clear();
    CSetupChipPage* page = k.page == 0   ? static_cast<CSetupChipPage*>(&open<CSetupChipInramPage>())
                           : k.page == 1 ? static_cast<CSetupChipPage*>(&open<CSetupChipStbycPage>())
                                         : static_cast<CSetupChipPage*>(&open<CSetupChipExeRamPage>());
    page->controls.text[k.field] = k.text;
    EXPECT_EQ(ok(), ui::PropertySheet::Result::kStay);
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{k.code});
    if (std::string(k.code) == "E4420W") {
      EXPECT_NE(host.box_texts()[0].find("0xFFFFFF"), std::string::npos);
    }
    EXPECT_EQ(page->TakeFocus(), k.field);
  }
  EXPECT_EQ(get(kChipItemRamAreas, projects[0]), "0x1000:0x10FF:0x2000:0x20FF:0x100:0x4FF");
  EXPECT_EQ(get(kChipItemStbyc, projects[0]), "0x0000A0");
}

TEST_F(InfoPages, TheIcrDialogChangesTheSelectedVectorAndNoneStoresMinusOne) {
  auto& irq = open<CSetupChipIrqPage>();
  std::vector<setup_wizard::CSetupIcrDialog> asked;
  int answer = 0;
  irq.run_icr_dialog = [&](setup_wizard::CSetupIcrDialog& d) {
    asked.push_back(d);
    d.chosen = answer;
    return true;
  };
  // Without a selection the button does nothing.
  EXPECT_TRUE(irq.OnCommand(kIrqChange));
  EXPECT_TRUE(asked.empty());
  irq.list(kIrqList).sel = 2;
  irq.OnSelectionChanged(kIrqList);
  EXPECT_TRUE(irq.state(kIrqChange).enabled);
  answer = 0;  // "None"
  EXPECT_TRUE(irq.OnCommand(kIrqChange));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].vector_index, 2);
  EXPECT_EQ(asked[0].current, 2);
  EXPECT_EQ(asked[0].icr_count, 32);
  EXPECT_EQ(asked[0].Label(), "Vector13:");
  EXPECT_EQ(irq.table[2], -1);
  EXPECT_EQ(irq.icr_texts[2], "None");
  EXPECT_EQ(irq.list(kIrqList).sel, -1) << "the list is filled again";
  EXPECT_FALSE(irq.state(kIrqChange).enabled);
  irq.list(kIrqList).sel = 0;
  answer = 6;  // Icr5
  irq.OnCommand(kIrqChange);
  EXPECT_EQ(irq.icr_texts[0], "Icr5");
  EXPECT_EQ(ok(), ui::PropertySheet::Result::kOk);
  for (CManConfig* c : projects) {
    const std::string levels = get(kChipItemInterruptLevels, c);
    EXPECT_EQ(levels.substr(0, 23), "11:5:12:1:13:-1:14:3:15") << levels;
  }
  // Read back, the first project gives the table the page wrote.
  auto& again = open<CSetupChipIrqPage>();
  EXPECT_EQ(again.icr_texts[2], "None");
  EXPECT_EQ(again.icr_texts[0], "Icr5");
}

TEST_F(InfoPages, TheDelayedVectorMustBeOneOfTheSeriesVectors) {
  struct Case {
    const char* text;
    bool taken;
    const char* stored;
  };
  const Case cases[] = {
      {"43", false, nullptr}, {"10", false, nullptr}, {"abc", false, nullptr}, {"", false, nullptr},
      {"42", true, "42"},     {"11", true, "11"},     {"H'2A", true, "42"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    host.clear();
    auto& delay = open<CSetupChipDelayPage>();
    delay.controls.text[kDelayEdit] = k.text;
    EXPECT_EQ(ok(), k.taken ? ui::PropertySheet::Result::kOk : ui::PropertySheet::Result::kStay);
    EXPECT_TRUE(host.boxes.empty()) << "the vector is refused without a message";
    if (k.taken) {
      EXPECT_EQ(get(kChipItemDelayVector, projects[1]), k.stored);
    } else {
      EXPECT_EQ(delay.TakeFocus(), kDelayEdit);
    }
  }
}

TEST_F(InfoPages, TheInstructionRamSizeSetsTheEndsUpToTheLastAddress) {
  put(kChipItemRamAreas, "0x1000:0x10FF:0x2000:0x20FF:0x100:0x4FF");
  auto& exe = open<CSetupChipExeRamPage>();
  EXPECT_EQ(exe.list(kSizeCombo).text(), "H'100");
  exe.list(kSizeCombo).sel = 7;  // H'4000
  exe.OnSelectionChanged(kSizeCombo);
  exe.controls.text[kReadStart] = "FFFFDF";  // 0x20 below the maximum
  exe.controls.text[kWriteStart] = "3000";
  EXPECT_EQ(ok(), ui::PropertySheet::Result::kOk);
  for (CManConfig* c : projects)
    EXPECT_EQ(get(kChipItemRamAreas, c), "0xFFFFDF:0xFFFFFF:0x003000:0x006FFF:0x000100:0x0004FF");

  // The no-area entry puts the starts read back into the fields, disables
  // them and writes an empty area.
  auto& none = open<CSetupChipExeRamPage>();
  none.controls.text[kReadStart] = "5000";
  none.list(kSizeCombo).sel = 0;
  none.OnSelectionChanged(kSizeCombo);
  EXPECT_EQ(none.controls.text[kReadStart], "H'FFFFDF");
  EXPECT_FALSE(none.state(kReadStart).enabled);
  EXPECT_FALSE(none.state(kWriteStartLabel).enabled);
  EXPECT_EQ(ok(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(get(kChipItemRamAreas, projects[1]), "0x000001:0x000000:0x000001:0x000000:0x000100:0x0004FF");
}

// A stored area of a size the list lacks shows the no-area entry with its
// starts in the disabled fields, and OK alone leaves the area as it was.
TEST_F(InfoPages, AnAreaOfAnotherSizeIsShownAsNoneButKeptUntilTheUserChooses) {
  put(kChipItemRamAreas, "0x001000:0x0012FF:0x002000:0x0022FF:0x000100:0x0004FF");
  auto& exe = open<CSetupChipExeRamPage>();
  EXPECT_EQ(exe.list(kSizeCombo).sel, 0);
  EXPECT_EQ(exe.controls.text[kReadStart], "H'001000");
  EXPECT_EQ(exe.controls.text[kWriteStart], "H'002000");
  EXPECT_FALSE(exe.state(kReadStart).enabled);
  EXPECT_TRUE(exe.controls.disabled.count(kWriteStart));
  EXPECT_EQ(ok(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(get(kChipItemRamAreas, projects[1]), "0x001000:0x0012FF:0x002000:0x0022FF:0x000100:0x0004FF");
}

// Both pages of the RAM-area item shown: each one's edit reaches the
// projects, whichever writes last.
TEST_F(InfoPages, BothRamPagesEditsAreWritten) {
  put(kChipItemRamAreas, "0x001000:0x0010FF:0x002000:0x0020FF:0x000100:0x0004FF");
  auto& ram = open<CSetupChipInramPage>();
  ram.controls.text[kInramEnd] = "7FF";
  auto& exe = show<CSetupChipExeRamPage>();
  exe.list(kSizeCombo).sel = 2;  // H'200
  exe.OnSelectionChanged(kSizeCombo);
  EXPECT_EQ(ok(), ui::PropertySheet::Result::kOk);
  for (CManConfig* c : projects)
    EXPECT_EQ(get(kChipItemRamAreas, c), "0x001000:0x0011FF:0x002000:0x0021FF:0x000100:0x0007FF");
}

// A broken item is told once when the page reads it and shown as its
// default; nothing is written back until OK.
TEST_F(InfoPages, ABrokenItemIsToldOnceAndLeftAsItIsUntilOk) {
  put(kChipItemIoArea, "0x000000:zz", projects[0]);
  auto& io = open<CSetupChipIOPage>();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4204W"});
  EXPECT_EQ(io.controls.text[kIoEnd], "H'000000");
  EXPECT_EQ(get(kChipItemIoArea, projects[0]), "0x000000:zz");
  io.controls.text[kIoEnd] = "7F";
  EXPECT_EQ(ok(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(host.box_codes().size(), 1u);
  EXPECT_EQ(get(kChipItemIoArea, projects[0]), "0x000000:0x00007F");
}

// Without a project the pages show their initial values and OK writes
// nothing anywhere.
TEST_F(InfoPages, WithoutAProjectThePagesShowTheirInitialValues) {
  const std::vector<CManConfig*> none;
  const std::string before = get(kChipItemIoService, projects[0]);
  auto& iios = open<CSetupChipIiosPage>(&none);
  EXPECT_EQ(iios.radios[kIiosNormal], kIiosExtended);
  auto& delay = show<CSetupChipDelayPage>();
  EXPECT_EQ(delay.controls.text[kDelayEdit], "D'42");
  auto& irq = show<CSetupChipIrqPage>();
  EXPECT_EQ(irq.icr_texts[31], "Icr31");
  EXPECT_EQ(ok(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(get(kChipItemIoService, projects[0]), before);
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
}  // namespace chip_info
