// The converter page over its record: 6220 and the format deciding what
// is enabled, the S-format and HEX32 record types kept apart, the range
// shown from the record, filling that changes nothing, the option string
// applied on focus loss, and the range dialog's checks and what it stores.
#include "ide/manager/project_settings/pages/cnv/cnv_page.h"

#include <gtest/gtest.h>

#include "common/ui/model/resources.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"

namespace {

namespace ids = man_cnv_page_ids;

// Holds a record, the page over it, a sheet and an owner that notes what was applied. Tests set
// the record directly to play stored data and call the page's handlers to play the user.
class CnvPageTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    work.filled = 1;
    work.run_converter = 1;
    work.output_format = ids::kFormatSrec;
    // The two types differ on purpose, so a mix-up between the S-format and HEX fields would show.
    work.srec_type = 2;
    work.hex_type = 3;
    work.adjust = 1;
    work.fill = "0xFF";
    work.range = "0x000000,0x00FFFF";
  }
  // The record and the owner are attached before the sheet opens. A test that edits the record
  // afterwards must call Refresh itself for the page to show it.
  CManGuiTolOptCnv& open() {
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    sheet.Open();
    page.Refresh(kManLevelOneProject);
    return page;
  }
  bool enabled(int id) { return page.control(id).enabled; }

  CCnvOptionWork work;
  CManGuiTolOptCnv page;
  // Declared after the page because it keeps a pointer to it; members are destroyed in reverse
  // order, so the sheet goes first.
  PagesSheet sheet{{&page}};
  RecordingOwner owner;
};

TEST_F(CnvPageTest, RunFormatAndShapingDecideWhatIsEnabled) {
  // The column shaping is whether the shaping box itself can be used, and change is whether the
  // range controls below it can. Row {1, 3, 0} separates the two: the box is enabled but not
  // ticked, so the range stays disabled.
  const struct {
    uint8_t run;
    int format;
    uint8_t adjust;
    bool options, types, shaping, change, entry;
  } cases[] = {
      {1, 0, 1, true, true, true, true, false},     {1, 3, 1, true, true, true, true, true},
      {1, 3, 0, true, true, true, false, true},     {1, 1, 1, true, false, false, false, false},
      {1, 2, 1, true, false, false, false, false},  {0, 3, 1, false, false, false, false, false},
      {kManMixedFlag, 0, 1, false, false, false, false, false},
  };
  open();
  for (const auto& c : cases) {
    work.run_converter = c.run;
    work.output_format = c.format;
    work.adjust = c.adjust;
    // The record was changed behind the page's back, so the states follow only after a reload.
    page.Refresh(kManLevelOneProject);
    const std::string at = std::to_string(c.run) + "/" + std::to_string(c.format) + "/" + std::to_string(c.adjust);
    for (int id : {ids::kStartMessage, ids::kNoDefaultOptions, ids::kOther, ids::kFormat, ids::kFormatLabel})
      EXPECT_EQ(enabled(id), c.options) << at << " " << id;
    EXPECT_EQ(page.formats.enabled, c.options) << at;
    EXPECT_EQ(page.record_types.enabled, c.types) << at;
    EXPECT_EQ(enabled(ids::kAdjust), c.shaping) << at;
    for (int id : {ids::kChange, ids::kRange, ids::kPadding, ids::kShapeGroup}) EXPECT_EQ(enabled(id), c.change) << at;
    EXPECT_EQ(enabled(ids::kEntryRecord), c.entry) << at;
    // Holds in each row, including those with the converter off; otherwise it could not be turned
    // on again.
    EXPECT_TRUE(page.control(ids::kRun).enabled);
  }
}

TEST_F(CnvPageTest, EachFormatKeepsItsOwnRecordType) {
  open();
  EXPECT_EQ(page.record_types.items.size(), 4u);
  EXPECT_EQ(page.record_types.sel, 2);
  EXPECT_EQ(page.record_types.items[2], "S2 records (24-bit address)");
  // Format 1 has no record types, so the list empties and shaping goes with it.
  page.OnFormatChosen(1);
  EXPECT_TRUE(page.record_types.items.empty());
  EXPECT_FALSE(page.record_types.enabled);
  EXPECT_FALSE(enabled(ids::kAdjust));
  page.OnFormatChosen(ids::kFormatHex);
  EXPECT_EQ(page.record_types.sel, 3);
  EXPECT_EQ(page.record_types.items[3], "HEX32(32-bit address)");
  page.OnRecordTypeChosen(1);
  EXPECT_EQ(work.hex_type, 1);
  EXPECT_EQ(work.srec_type, 2);
  page.OnFormatChosen(ids::kFormatSrec);
  EXPECT_EQ(page.record_types.sel, 2) << "the S-format type stored before comes back";
  EXPECT_TRUE(work.changes.Has(kCnvGroupOptions, kCnvItemOutputFormat));
  // Moving away from the S-format and back marks the format only, since the S type was never
  // chosen by the user.
  EXPECT_FALSE(work.changes.Has(kCnvGroupOptions, kCnvItemSrecType));
  // Three format choices and one type choice, each applied at once.
  EXPECT_EQ(owner.applied.size(), 4u);
  // The mixed value lies outside 0 to 3, so the list shows no selection while the record keeps the
  // value.
  work.srec_type = kManMixedNumber;
  page.Refresh(kManLevelProjects);
  EXPECT_EQ(page.record_types.sel, -1) << "mixed types choose none";
  work.output_format = kManMixedNumber;
  page.Refresh(kManLevelProjects);
  EXPECT_EQ(page.formats.sel, -1);
  EXPECT_FALSE(page.record_types.enabled);
}

TEST_F(CnvPageTest, RangeShownFromTheRecordAndFillingChangesNothing) {
  // Covers both notations, the highest address FFFFFF, and texts that are no range: empty, a
  // single part, a part that is no number, and three parts. The mixed marker must show as empty,
  // not as automatic.
  const struct {
    const char* range;
    const char* shown;
  } cases[] = {
      {"0x000000,0x00FFFF", "H'000000 .. H'00FFFF"},
      {"FF8000,FFFFFF", "H'FF8000 .. H'FFFFFF"},
      {"", "Automatic"},
      {"0x10", "Automatic"},
      {"0x10,zz", "Automatic"},
      {"1,2,3", "Automatic"},
      {kCnvMixedRange, ""},
  };
  open();
  for (const auto& c : cases) {
    work.range = c.range;
    work.other_options = "-q";
    page.Refresh(kManLevelOneProject);
    EXPECT_EQ(page.range_text, c.shown) << c.range;
    EXPECT_EQ(work.range, c.range) << "shown, not rewritten";
  }
  EXPECT_EQ(page.padding_text, "H'FF");
  EXPECT_EQ(page.other_options, "-q");
  // The option string was put straight into the record, so loading it must not look like typing:
  // no change noted, Apply not enabled, nothing applied.
  EXPECT_TRUE(work.changes.Empty());
  EXPECT_FALSE(owner.apply_enabled);
  EXPECT_TRUE(owner.applied.empty());
}

TEST_F(CnvPageTest, OptionStringAppliedWhenItsFieldIsLeft) {
  open();
  page.OnOtherOptionsChanged("-zz");
  // The record has the text before the field is left; only the hand-over to the owner waits.
  EXPECT_EQ(work.other_options, "-zz");
  EXPECT_TRUE(owner.apply_enabled);
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_NE(page.option_text.find("-zz\r\n"), std::string::npos) << page.option_text;
  // True stands for focus moving to the dialog's own buttons, where Cancel must still be able to
  // drop the text.
  page.OnOtherOptionsKillFocus(true);
  EXPECT_TRUE(owner.applied.empty()) << "towards Cancel";
  page.OnOtherOptionsKillFocus();
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageConverter});
}

TEST_F(CnvPageTest, RunBoxGovernsTheTextAndMixedClicksOff) {
  work.run_converter = kManMixedFlag;
  open();
  // A mixed run box gives no preview, just as if the converter were off.
  EXPECT_TRUE(page.option_text.empty());
  // The click reports the mixed state, and the page stores 0 for it.
  page.OnBoxClicked(ids::kRun, kManMixedFlag);
  EXPECT_EQ(work.run_converter, 0);
  EXPECT_TRUE(work.changes.Has(kCnvGroupRun, kCnvItemRun));
  page.OnBoxClicked(ids::kRun, 1);
  EXPECT_TRUE(enabled(ids::kFormat));
  // The 2 comes from the fixture's srec_type, which was kept while the converter was off.
  EXPECT_NE(page.option_text.find("-S2\r\n"), std::string::npos) << page.option_text;
  EXPECT_NE(page.option_text.find("-adjust\r\n"), std::string::npos) << page.option_text;
  page.OnBoxClicked(ids::kAdjust, 0);
  EXPECT_FALSE(enabled(ids::kChange));
  EXPECT_EQ(page.option_text.find("-adjust"), std::string::npos);
}

// One attempt to close the range dialog. The three texts at the end are compared only for accepted
// rows, which is why refused rows may leave them null.
struct RangeCase {
  const char *start, *end, *padding;
  const char* message;  // empty: closed
  int focus;
  const char *start_after, *end_after, *padding_after;
};

TEST_F(CnvPageTest, RangeDialogChecksItsFields) {
  // Accepted rows show trimming, both prefixes, the cut of 1FF to FF, and a half-empty range
  // becoming automatic. Refused rows pair each message with the field that gets the focus;
  // 100000000 does not fit 32 bits and still gets the address limit, not the bad-character
  // message.
  const RangeCase cases[] = {
      {"0", "FFFF", "FF", "", 0, "H'000000", "H'00FFFF", "H'FF"},
      {" 0x10 ", "H'20", "0x5a", "", 0, "H'000010", "H'000020", "H'5A"},
      {"0", "FFFF", "1FF", "", 0, "H'000000", "H'00FFFF", "H'FF"},
      {"100", "", "FF", "", 0, "", "", "H'FF"},
      {"", "FF", "FF", "", 0, "", "", "H'FF"},
      {"100", "FF", "FF", "E4421W", ids::kEnd, nullptr, nullptr, nullptr},
      {"0", "FFFF", "", "E4632W", ids::kFill, nullptr, nullptr, nullptr},
      {"0", "FFFF", "G", "E4605W", ids::kFill, nullptr, nullptr, nullptr},
      {"x1", "FF", "FF", "E4605W", ids::kStart, nullptr, nullptr, nullptr},
      {"0", "-1", "FF", "E4605W", ids::kEnd, nullptr, nullptr, nullptr},
      // Past the series' 24 bits: refused, not masked to another address.
      {"1000000", "FF", "FF", "E4420W", ids::kStart, nullptr, nullptr, nullptr},
      {"0", "1000000", "FF", "E4420W", ids::kEnd, nullptr, nullptr, nullptr},
      {"100000000", "FF", "FF", "E4420W", ids::kStart, nullptr, nullptr, nullptr},
  };
  for (const RangeCase& c : cases) {
    // Drops the boxes of the row before, so the comparison below sees this row's alone.
    host.clear();
    CManGuiTolOptCnvRange d;
    d.start = c.start;
    d.end = c.end;
    d.padding = c.padding;
    const bool closed = d.OnOK();
    const std::string at = std::string(c.start) + " " + c.end + " " + c.padding;
    if (*c.message == 0) {
      EXPECT_TRUE(closed) << at;
      EXPECT_TRUE(host.boxes.empty()) << at;
      EXPECT_EQ(d.start, c.start_after) << at;
      EXPECT_EQ(d.end, c.end_after) << at;
      EXPECT_EQ(d.padding, c.padding_after) << at;
    } else {
      EXPECT_FALSE(closed) << at;
      // Comparing the whole list also proves that a refusal shows exactly one message.
      EXPECT_EQ(host.box_codes(), std::vector<std::string>{c.message}) << at;
      EXPECT_EQ(d.focus, c.focus) << at;
    }
  }
  host.clear();
  CManGuiTolOptCnvRange d;
  d.start = "1000000";
  d.end = "FF";
  d.padding = "FF";
  d.OnOK();
  // The limit in the text is the series' address mask, here 24 bits.
  EXPECT_EQ(host.box_texts(), std::vector<std::string>{"E4420W: The maximum address is 0xFFFFFF."});
}

// One run through four openings of the dialog, each starting from the record the last one left.
TEST_F(CnvPageTest, RangeDialogOpensWithTheShownFormsAndStoresTheCForms) {
  open();
  CManGuiTolOptCnvRange seen;
  // Plays the user: the answer edits the dialog object and closes it with OK only if OnOK accepts.
  // The copy in seen is taken before the edits, so it shows what the dialog opened with.
  host.answer_modal([&](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, ids::kRangeDialog);
    auto* d = static_cast<CManGuiTolOptCnvRange*>(r.data);
    seen = *d;
    d->start = "0";
    d->end = "FFFF";
    d->padding = "1FF";
    return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
  });
  page.OnChangeRange();
  EXPECT_EQ(seen.start, "H'000000");
  EXPECT_EQ(seen.end, "H'00FFFF");
  EXPECT_EQ(seen.padding, "H'FF");
  EXPECT_EQ(work.range, "0x000000,0x00FFFF");
  // 1FF was cut to H'FF, which equals the padding shown at opening, so the stored byte stays as it
  // was.
  EXPECT_EQ(work.fill, "0xFF");
  EXPECT_EQ(page.range_text, "H'000000 .. H'00FFFF");
  EXPECT_EQ(page.padding_text, "H'FF");
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageConverter});
  EXPECT_TRUE(work.changes.Has(kCnvGroupOptions, kCnvItemRange));

  // Start 100 with an empty end: the automatic range.
  host.answer_modal([&](const ManModalRequest& r) {
    auto* d = static_cast<CManGuiTolOptCnvRange*>(r.data);
    d->start = "100";
    d->end = "";
    return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
  });
  page.OnChangeRange();
  // The typed start is dropped along with the missing end; an empty range in the record means
  // automatic.
  EXPECT_EQ(work.range, "");
  EXPECT_EQ(page.range_text, "Automatic");

  // Projects of different ranges and paddings open it empty; Cancel keeps
  // everything.
  work.range = kCnvMixedRange;
  work.fill = "";
  // Clears the entries left by the earlier steps, so the checks below see only what the mixed
  // selection causes.
  work.changes.Clear();
  page.Refresh(kManLevelProjects);
  EXPECT_EQ(page.range_text, "");
  host.answer_modal([&](const ManModalRequest& r) {
    seen = *static_cast<CManGuiTolOptCnvRange*>(r.data);
    return kManAnswerCancel;
  });
  page.OnChangeRange();
  EXPECT_EQ(seen.start, "");
  EXPECT_EQ(seen.end, "");
  // The empty fill cannot be converted to a padding form, so the field opens empty.
  EXPECT_EQ(seen.padding, "");
  EXPECT_EQ(work.range, kCnvMixedRange);
  EXPECT_TRUE(work.changes.Empty());

  // Only the padding typed: each project keeps its own range.
  host.answer_modal([&](const ManModalRequest& r) {
    auto* d = static_cast<CManGuiTolOptCnvRange*>(r.data);
    d->padding = "0";
    return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
  });
  page.OnChangeRange();
  // Start and end are still as empty as when the dialog opened, so the mixed marker survives OK.
  EXPECT_EQ(work.range, kCnvMixedRange);
  EXPECT_FALSE(work.changes.Has(kCnvGroupOptions, kCnvItemRange));
  // The typed 0 becomes H'00 in the dialog and 0x00 in the record.
  EXPECT_EQ(work.fill, "0x00");
  EXPECT_TRUE(work.changes.Has(kCnvGroupOptions, kCnvItemFill));
}

// A stored range the series cannot hold is shown as stored, never cut to
// its low digits, and the dialog's OK refuses it until it is mended.
TEST_F(CnvPageTest, AStoredRangeBeyondTheSeriesIsShownAsStoredAndRefusedOnOk) {
  open();
  work.range = "0x1000000,0x2000000";
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(page.range_text, "0x1000000 .. 0x2000000");
  host.answer_modal([&](const ManModalRequest& r) {
    auto* d = static_cast<CManGuiTolOptCnvRange*>(r.data);
    // The dialog, too, opens with the stored text, not with the low six digits.
    EXPECT_EQ(d->start, "0x1000000");
    return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
  });
  page.OnChangeRange();
  // OnOK refused, so the answer was Cancel and the page stored nothing.
  EXPECT_EQ(work.range, "0x1000000,0x2000000");
  EXPECT_EQ(host.box_texts(), std::vector<std::string>{"E4420W: The maximum address is 0xFFFFFF."});
}

TEST_F(CnvPageTest, ReturnOnTheChangeButtonOpensTheDialog) {
  open();
  EXPECT_FALSE(page.OnEnter(ids::kFormat));
  EXPECT_TRUE(page.OnEnter(ids::kChange));
  // No answer was prepared, so the count shows that the dialog was really requested once.
  EXPECT_EQ(host.unanswered, 1);
  work.adjust = 0;
  page.Refresh(kManLevelOneProject);
  // With shaping off the change button is disabled, and the page leaves Return to its caller.
  EXPECT_FALSE(page.OnEnter(ids::kChange)) << "a disabled button takes no key";
  page.OnShown();
  EXPECT_EQ(page.TakeFocus(), ids::kFormat);
}

TEST_F(CnvPageTest, FailedSheetLoadsAndChangesNothing) {
  open();
  sheet.SetFailed();
  work.range = "";
  page.Refresh(kManLevelOneProject);
  // This text dates from the load before the failure; the emptied range is not picked up.
  EXPECT_EQ(page.range_text, "H'000000 .. H'00FFFF");
  page.OnFormatChosen(1);
  page.OnBoxClicked(ids::kRun, 0);
  page.OnChangeRange();
  EXPECT_EQ(work.output_format, ids::kFormatSrec);
  EXPECT_EQ(work.run_converter, 1);
  EXPECT_TRUE(work.changes.Empty());
  // The request is dropped before any dialog is opened.
  EXPECT_EQ(host.unanswered, 0) << "no dialog";
}

TEST_F(CnvPageTest, JapaneseTexts) {
  host.language = kManLanguageJapanese;
  // Must come before the sheet opens, because the list texts are translated while the page is
  // being set up.
  ui::set_language(ui::Language::kJapanese);
  CCnvOptionWork w;
  w.filled = 1;
  CManGuiTolOptCnv p;
  PagesSheet s{{&p}};
  p.SetRecord(&w);
  s.Open();
  EXPECT_EQ(p.formats.items[0], "ﾓﾄﾛｰﾗSﾌｫｰﾏｯﾄ(omf2srec)");
  EXPECT_EQ(p.record_types.items[2], "S2 ﾚｺｰﾄﾞ(24-bit address)");
  // The new record has no range, which reads as automatic in the current language.
  EXPECT_EQ(p.range_text, "自動");
  CManGuiTolOptCnvRange d;
  d.start = "0";
  d.end = "1000000";
  d.padding = "FF";
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(host.box_texts(), std::vector<std::string>{"E4420W: ｱﾄﾞﾚｽの最大値は0xFFFFFFです。"});
  // The language is shared state, so it is put back for the tests that run after this one.
  ui::set_language(ui::Language::kEnglish);
}

}  // namespace
