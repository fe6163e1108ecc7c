/*
 * Shows the converter settings of one option record on a dialog page and writes each user change
 * back to that record. Refresh copies the record into the display fields. The handlers go the
 * other way: they store the value, note its group and item in the record's change set, and then
 * let the owner know through Apply. Enabled states and the preview text are worked out again from
 * the record and the boxes. The output range and the padding byte pass through a separate dialog
 * object, whose OnOK checks and normalises them before the page reads them back. On a failed sheet
 * the record is left untouched.
 */
#include "ide/manager/project_settings/pages/cnv/cnv_page.h"

#include <cstdio>
#include <vector>

#include "common/ui/model/resources.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/setup/chip_items.h"
#include "ide/manager/setup/num_value.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

namespace ids = man_cnv_page_ids;
// In the tests these appear to the user as E4421W, E4605W and E4632W, in this order.
constexpr uint32_t kMsgStartAboveEnd = 8133, kMsgBadCharacters = 8143, kMsgNoValue = 8170;

// The position in this list is the stored output_format, so entries cannot be reordered without
// changing what a record means. Positions 0 and 3 must stay equal to kFormatSrec and kFormatHex.
// The English text is also the key of its translation.
constexpr const char* kFormats[] = {"Motorola S-format (omf2srec)", "Intel HEX format (omf2ihex)",
                                    "Intel extended HEX format (omf2ehex)", "Intel HEX32 format (omf2hex)"};
// The position is stored as srec_type; 2, for example, gives -S2 in the preview. FillOutputFormats
// accepts 0 to 3 only, so a longer list needs that limit raised as well.
constexpr const char* kSrecTypes[] = {"Not specified", "S1 records (16-bit address)", "S2 records (24-bit address)",
                                      "S3 records (32-bit address)"};
constexpr const char* kHexTypes[] = {"Not specified", "HEX8(16-bit address)", "HEX16(20-bit address)",
                                     "HEX32(32-bit address)"};

// A click that lands on the mixed state counts as switching the box off, so a click never writes
// "mixed" into the record.
int clicked_state(int state) { return state == kManMixedFlag ? 0 : state; }

// Taking the array by reference lets N follow from the list. The texts are translated at the
// moment of the call, so the language must be set before the page opens.
template <size_t N>
std::vector<std::string> texts_of(const char* const (&en)[N]) {
  std::vector<std::string> out;
  for (const char* t : en) out.emplace_back(ui::translated(t));
  return out;
}

// The padding in a form: the prefix and the low byte's two digits.
bool padding_form(const std::string& text, int radix_code, std::string& out) {
  std::string full;
  if (!ManRadixTextToPrefixedText(text, full, radix_code, 16)) return false;
  // Both prefixes in use, H' and 0x, are two characters long. Higher digits are dropped, not
  // refused: 1FF becomes H'FF. When the conversion fails, out keeps its old value.
  out = full.substr(0, 2) + full.substr(full.size() - 2);
  return true;
}

// The two parts of a stored range ("start,end"), when it has exactly two.
bool split_range(const std::string& range, std::string& start, std::string& end) {
  std::vector<std::string> parts;
  ManSplitAtAny(range, ",", parts);
  // "0x10" gives one part and "1,2,3" gives three, so both fail. The outputs are then untouched,
  // and OnChangeRange relies on this to open the dialog with empty addresses.
  if (parts.size() != 2) return false;
  start = parts[0];
  end = parts[1];
  return true;
}

std::string automatic() { return std::string(ui::translated("Automatic")); }

// An address the series holds: formatting one beyond it would keep only
// its low digits and show (and store on OK) another address.
bool within_series(const std::string& text) {
  uint32_t value = 0;
  // The whole-value check also fails for numbers beyond 32 bits such as 100000000, which the plain
  // check in is_number lets through. With a mask of 0xFFFFFF, FFFFFF passes and 1000000 does not.
  return ManCheckOptionValueWhole(value, text, 16) && value <= ManSeriesAddressMask();
}

// Says nothing about size. Refresh uses it to tell a range that is merely too large from text that
// is no number at all.
bool is_number(const std::string& text) {
  uint32_t value = 0;
  return ManCheckOptionValue(value, text, 16) != 0;
}

// A stored range in the page's address form; false when it is none or
// does not fit the series (shown then as stored).
bool shown_range(const std::string& start, const std::string& end, std::string& s, std::string& e) {
  // s may already be written when the end address fails, so callers use s and e only after a true
  // result.
  return within_series(start) && within_series(end) && ManFormatAddress(start, s, kManRadixHex, 16) &&
         ManFormatAddress(end, e, kManRadixHex, 16);
}

// Ties a check box to its record byte through a member pointer, and to the change-set entry that
// marks the byte as edited. Loading and clicking share these rows.
struct BoxField {
  int id;
  uint32_t group, item;
  uint8_t CCnvOptionWork::*field;
};
// A box without a row here is neither loaded by Refresh nor accepted by OnBoxClicked.
constexpr BoxField kBoxes[] = {
    {ids::kRun, kCnvGroupRun, kCnvItemRun, &CCnvOptionWork::run_converter},
    {ids::kStartMessage, kCnvGroupOptions, kCnvItemStartMessage, &CCnvOptionWork::start_message},
    {ids::kNoDefaultOptions, kCnvGroupOptions, kCnvItemNoDefaultOptions, &CCnvOptionWork::no_default_option_file},
    {ids::kAdjust, kCnvGroupOptions, kCnvItemAdjust, &CCnvOptionWork::adjust},
    {ids::kEntryRecord, kCnvGroupOptions, kCnvItemEntryRecord, &CCnvOptionWork::entry_record},
};

}  // namespace

void CManGuiTolOptCnvRange::OnInitDialog() {
  std::string shown;
  // Padding that does not convert, such as the empty text of a mixed selection, opens as an empty
  // field.
  padding = padding_form(padding, kManRadixHex, shown) ? shown : std::string();
  std::string s, e;
  if (start.empty() || end.empty()) {
    start.clear();
    end.clear();
    return;
  }
  // A range the series cannot hold stays as stored, for OK to refuse.
  if (!shown_range(start, end, s, e)) return;
  // Copied only once both addresses have converted, so the two fields never show different
  // notations.
  start = s;
  end = e;
}

// The range is checked before the padding and the first failure ends the check, so the user sees
// one message at a time. If only the padding fails, start and end have already been rewritten in
// their shown form.
bool CManGuiTolOptCnvRange::OnOK() {
  const uint32_t mask = ManSeriesAddressMask();
  const auto refuse = [&](uint32_t message, int field) {
    ManMessageBox(message, {}, {}, 0, kManIconExclamation);
    focus = field;
    return false;
  };
  start = ManTrim(start);
  end = ManTrim(end);
  // One empty address is enough to mean the automatic range: 100 with no end clears both fields
  // without a message.
  if (start.empty() || end.empty()) {
    start.clear();
    end.clear();
  } else {
    uint32_t values[2] = {0, 0};
    const std::string* texts[2] = {&start, &end};
    const int fields[2] = {ids::kStart, ids::kEnd};
    for (int i = 0; i < 2; ++i) {
      uint32_t wrapped = 0;
      // Characters are checked before size, so x1 or -1 is reported as bad characters and a real
      // number such as 1000000 gets the address limit instead.
      if (!ManCheckOptionValue(wrapped, *texts[i], 16)) return refuse(kMsgBadCharacters, fields[i]);
      // Beyond the series' addresses (or beyond 32 bits) a typo would cut
      // the image at another address without a word: refused.
      if (!ManCheckOptionValueWhole(values[i], *texts[i], 16) || values[i] > mask) {
        ManShowAddressLimit(mask);
        focus = fields[i];
        return false;
      }
    }
    // Equal addresses pass and give a range of one address; 100 to FF is refused with the focus on
    // the end field.
    if ((values[0] & mask) > (values[1] & mask)) return refuse(kMsgStartAboveEnd, ids::kEnd);
    std::string s, e;
    ManFormatAddress(start, s, kManRadixHex, 16);
    ManFormatAddress(end, e, kManRadixHex, 16);
    start = s;
    end = e;
  }
  padding = ManTrim(padding);
  std::string shown;
  // Padding is required even when the range is automatic. An empty field and a wrong character
  // such as G get different messages.
  if (!padding_form(padding, kManRadixHex, shown))
    return refuse(padding.empty() ? kMsgNoValue : kMsgBadCharacters, ids::kFill);
  padding = shown;
  focus = 0;
  return true;
}

CManGuiTolOptCnv::CManGuiTolOptCnv() : CManGuiToolPageOf(ManCnvPageTemplate(), kManPageConverter) {
  ManRegisterCnvPageTexts();
  help_id = ids::kPage;
  for (const BoxField& b : kBoxes) boxes[b.id] = 0;
}

// The format texts must be in place before a choice is made, because OnFormatChosen checks its
// index against them. Refresh then selects the stored format.
bool CManGuiTolOptCnv::OnInitDialog() {
  formats.items = texts_of(kFormats);
  formats.sel = -1;
  Refresh(0);
  return true;
}

bool CManGuiTolOptCnv::OnSetActive() {
  if (!IsSheetFailed()) UpdateOptionText();
  return true;
}

void CManGuiTolOptCnv::OnShown() {
  if (!IsSheetFailed()) FocusControl(ids::kFormat);
}

// The level is ignored: every call reloads all the display fields, and the record itself is only
// read.
void CManGuiTolOptCnv::Refresh(int) {
  if (!has_window() || IsSheetFailed()) return;
  // While this is set, OnOtherOptionsChanged keeps the text but records no change and does not
  // enable Apply.
  initialising = true;
  if (CCnvOptionWork* w = work()) {
    for (const BoxField& b : kBoxes) boxes[b.id] = w->*b.field;
    // A value outside 0 to 3, as for projects with different formats, selects nothing.
    formats.sel = w->output_format >= 0 && w->output_format < 4 ? w->output_format : -1;
    FillOutputFormats();
    std::string shown;
    padding_text = padding_form(w->fill, kManRadixHex, shown) ? shown : std::string();
    std::string start, end, s, e;
    // The cases run from most to least specific. A mixed range shows nothing, "0x000000,0x00FFFF"
    // shows as "H'000000 .. H'00FFFF", a numeric range too large for the series shows as stored,
    // and anything else, such as "0x10,zz", reads as automatic.
    if (w->range == kCnvMixedRange)
      range_text.clear();
    else if (split_range(w->range, start, end) && shown_range(start, end, s, e))
      range_text = s + " .. " + e;
    else if (split_range(w->range, start, end) && is_number(start) && is_number(end))
      range_text = start + " .. " + end;
    else
      range_text = automatic();
    other_options = w->other_options;
  } else {
    FillOutputFormats();
  }
  // Has to follow the filling above, since it reads the boxes and whether the record-type list has
  // entries.
  UpdateControlStates();
  initialising = false;
  UpdateOptionText();
  RequestPush();
}

// Refills the record-type list to suit the chosen format. The enabled flag set here ignores the
// run box, so UpdateControlStates must run afterwards to settle it.
void CManGuiTolOptCnv::FillOutputFormats() {
  record_types.items.clear();
  record_types.sel = -1;
  CCnvOptionWork* w = work();
  if (w == nullptr) {
    record_types.enabled = false;
    return;
  }
  if (w->output_format == ids::kFormatSrec || w->output_format == ids::kFormatHex) {
    const bool srec = w->output_format == ids::kFormatSrec;
    record_types.items = srec ? texts_of(kSrecTypes) : texts_of(kHexTypes);
    // Each format has its own field, so switching from S-format to HEX32 and back brings the
    // earlier S type back.
    const int type = srec ? w->srec_type : w->hex_type;
    record_types.sel = type >= 0 && type < 4 ? type : -1;
    record_types.enabled = true;
  } else {
    record_types.enabled = false;
  }
}

// Three nested conditions: the converter runs, the format has record types, and shaping is ticked.
// A mixed run box is not 1 and therefore disables everything that depends on it.
void CManGuiTolOptCnv::UpdateControlStates() {
  if (IsSheetFailed()) return;
  const bool run = boxes[ids::kRun] == 1;
  CCnvOptionWork* w = work();
  const int f = w != nullptr ? w->output_format : -1;
  const bool typed = run && (f == ids::kFormatSrec || f == ids::kFormatHex);
  for (int id : {ids::kStartMessage, ids::kNoDefaultOptions, ids::kOther, ids::kFormat, ids::kFormatLabel,
                 ids::kOtherLabel})
    control(id).enabled = run;
  formats.enabled = run;
  for (int id : {ids::kRecordType, ids::kRecordTypeLabel, ids::kAdjust}) control(id).enabled = typed;
  record_types.enabled = typed && !record_types.items.empty();
  const bool shaping = typed && boxes[ids::kAdjust] == 1;
  for (int id : {ids::kShapeGroup, ids::kRange, ids::kRangeLabel, ids::kPadding, ids::kPaddingLabel, ids::kChange})
    control(id).enabled = shaping;
  // The entry record depends on HEX32 alone, not on shaping.
  control(ids::kEntryRecord).enabled = run && f == ids::kFormatHex;
}

void CManGuiTolOptCnv::UpdateOptionText() {
  CCnvOptionWork* w = work();
  if (!has_window() || IsSheetFailed() || w == nullptr) return;
  const std::string text = w->MakePreviewText();
  CManToolPageOwner* o = owner();
  option_text = o != nullptr ? o->ExpandOptionText(text) : text;
  RequestPush();
}

// The owner receives only the page code, so the record and its change set must be up to date
// before this call.
void CManGuiTolOptCnv::Apply() {
  if (CManToolPageOwner* o = owner()) o->ApplyPageChanges(kManPageConverter);
}

void CManGuiTolOptCnv::OnFormatChosen(int index) {
  if (IsSheetFailed() || index < 0 || index >= static_cast<int>(formats.items.size())) return;
  formats.sel = index;
  if (CCnvOptionWork* w = work()) {
    w->output_format = index;
    w->changes.Add(kCnvGroupOptions, kCnvItemOutputFormat);
  }
  // The type list is rebuilt before the control states are, because they test whether it is empty.
  // Format 1 empties it and so disables shaping too.
  FillOutputFormats();
  Apply();
  UpdateControlStates();
  UpdateOptionText();
  RequestPush();
}

void CManGuiTolOptCnv::OnRecordTypeChosen(int index) {
  if (IsSheetFailed() || index < 0 || index >= static_cast<int>(record_types.items.size())) return;
  record_types.sel = index;
  if (CCnvOptionWork* w = work()) {
    // The index goes to the field of the current format; the other format's type is neither
    // changed nor marked.
    if (w->output_format == ids::kFormatSrec) {
      w->srec_type = index;
      w->changes.Add(kCnvGroupOptions, kCnvItemSrecType);
    } else if (w->output_format == ids::kFormatHex) {
      w->hex_type = index;
      w->changes.Add(kCnvGroupOptions, kCnvItemHexType);
    }
  }
  Apply();
  UpdateOptionText();
  RequestPush();
}

void CManGuiTolOptCnv::OnBoxClicked(int id, int state) {
  const BoxField* box = nullptr;
  for (const BoxField& b : kBoxes)
    if (b.id == id) box = &b;
  if (box == nullptr || IsSheetFailed()) return;
  boxes[id] = clicked_state(state);
  if (CCnvOptionWork* w = work()) {
    w->*box->field = static_cast<uint8_t>(boxes[id]);
    w->changes.Add(box->group, box->item);
  }
  Apply();
  // Needed after each click because the run and shaping boxes govern other controls.
  UpdateControlStates();
  UpdateOptionText();
  RequestPush();
}

// Each edit reaches the record and the preview at once, but the owner is only told that Apply is
// possible. The changes are handed over when the field loses focus.
void CManGuiTolOptCnv::OnOtherOptionsChanged(const std::string& text) {
  other_options = text;
  if (initialising || IsSheetFailed()) return;
  if (CCnvOptionWork* w = work()) {
    w->other_options = text;
    w->changes.Add(kCnvGroupOptions, kCnvItemOtherOptions);
  }
  if (CManToolPageOwner* o = owner()) o->EnableApply(true);
  UpdateOptionText();
}

void CManGuiTolOptCnv::OnOtherOptionsKillFocus(bool towards_dialog) {
  if (towards_dialog || IsSheetFailed()) return;
  CCnvOptionWork* w = work();
  // Leaving the field without having edited it applies nothing.
  if (w != nullptr && w->changes.Has(kCnvGroupOptions, kCnvItemOtherOptions)) Apply();
}

void CManGuiTolOptCnv::OnChangeRange() {
  CCnvOptionWork* w = work();
  if (w == nullptr || IsSheetFailed() || !control(ids::kChange).enabled) return;
  CManGuiTolOptCnvRange dialog;
  split_range(w->range, dialog.start, dialog.end);
  dialog.padding = w->fill;
  dialog.OnInitDialog();
  // What the dialog showed: of a mixed selection only what the user
  // changed reaches the projects.
  const std::string shown_start = dialog.start, shown_end = dialog.end, shown_padding = dialog.padding;
  if (ManRunDialog("CManGuiTolOptCnvRange", ids::kRangeDialog, dialog) != kManAnswerOk) return;
  // An untouched mixed range is skipped, so each project keeps its own. A range that is not mixed
  // is stored and marked again even if the user left it alone.
  if (dialog.start != shown_start || dialog.end != shown_end || w->range != kCnvMixedRange) {
    if (dialog.start.empty() || dialog.end.empty()) {
      range_text = automatic();
      w->range.clear();
    } else {
      range_text = dialog.start + " .. " + dialog.end;
      // The page shows H' forms while the record keeps 0x forms: 0 and FFFF are stored as
      // "0x000000,0x00FFFF".
      std::string s, e;
      if (ManFormatAddress(dialog.start, s, kManRadixHexC, 16) && ManFormatAddress(dialog.end, e, kManRadixHexC, 16))
        w->range = s + "," + e;
    }
    w->changes.Add(kCnvGroupOptions, kCnvItemRange);
  }
  std::string stored;
  // Compared in shown form, so typing 1FF over H'FF counts as no change.
  if (dialog.padding != shown_padding && padding_form(dialog.padding, kManRadixHexC, stored)) {
    padding_text = dialog.padding;
    w->fill = stored;
    w->changes.Add(kCnvGroupOptions, kCnvItemFill);
  }
  Apply();
  UpdateOptionText();
  RequestPush();
}

// False leaves the key to the caller, which includes the case of a disabled button.
bool CManGuiTolOptCnv::OnEnter(int focused_id) {
  if (IsSheetFailed() || focused_id != ids::kChange || !control(ids::kChange).enabled) return false;
  OnChangeRange();
  return true;
}
