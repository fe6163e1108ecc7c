// The area dialog: a name, an attribute and an address range, checked
// before the placement list takes them.
#include <algorithm>

#include "ide/manager/options/number_text.h"
#include "ide/manager/project_settings/pages/placement/chip_memory.h"
#include "ide/manager/project_settings/pages/placement/lnk_placement.h"
#include "ide/manager/project_settings/pages/placement/placement_texts.h"
#include "ide/manager/setup/chip_items.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

namespace ids = man_lnk_area_ids;

constexpr uint32_t kMsgBadName = 8143, kMsgNoStart = 8158, kMsgNoEnd = 8159, kMsgStartAfterEnd = 8160,
                   kMsgBadStart = 8161, kMsgBadEnd = 8162, kMsgNoName = 8163, kMsgOutsideInternal = 8180;

// An area's stored address as the dialog shows it.
std::string shown(const std::string& stored) {
  // A stored address that cannot be formatted shows as the invalid mark, so the field is never
  // blank for an area that holds one.
  std::string out;
  return ManFormatAddress(stored, out, kManRadixHexC, 16) ? out : std::string(kManLnkInvalidArea);
}

// The address as an area keeps it: the series' digits, upper case.
std::string kept(const std::string& text) {
  // The caller must have checked the range first, as only the last digits survive the final cut.
  // With four digits, "1f" becomes "1F" and then "001F". Text that does not read as hexadecimal
  // gives an empty string.
  std::string hex;
  if (!ManRadixTextToText(text, hex, kManRadixHex, 16)) return {};
  for (char& c : hex) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  const size_t digits = static_cast<size_t>(CManGuiLnkPlacement::AddressDigits());
  if (hex.size() < digits) hex.insert(0, digits - hex.size(), '0');
  return hex.substr(hex.size() - digits);
}

}  // namespace

CManGuiLnkArea::CManGuiLnkArea(CManGuiLnkPlacement& o) : opener(o), address_mask(CManGuiLnkPlacement::AddressMask()) {}

void CManGuiLnkArea::OnInitDialog() {
  kind.fill({"RAM", "ROM"});
  name_text.clear();
  start_text.clear();
  end_text.clear();
  const CLnkOptionWork* r = opener.record();
  const int row = opener.focused;
  // The focus may rest on a row that is not selected, so the fields are filled only when the
  // focused row is in the selection as well; otherwise the texts stay empty for a new area.
  const bool selected = std::find(opener.selection.begin(), opener.selection.end(), row) != opener.selection.end();
  if (r == nullptr || !selected || row < 0 || row >= static_cast<int>(r->areas.size())) return;
  const LnkSummaryArea& a = r->areas[static_cast<size_t>(row)];
  start_text = shown(a.start);
  end_text = shown(a.end);
  kind.sel = a.kind ? 1 : 0;
  name_text = a.name;
}

// The first check that fails ends the call with its field named in focus. The results (name,
// attribute, start, end) are assigned only after the last check, so a refusal leaves them
// untouched.
bool CManGuiLnkArea::OnOK() {
  const std::string n = ManTrim(name_text);
  if (n.empty()) return Refuse(kMsgNoName, ids::kName);
  // The check gives the offset of the character it objects to, and that one character is selected
  // in the field.
  if (const int bad = ManCheckIdentifier(n); bad >= 0) return Refuse(kMsgBadName, ids::kName, bad, 1);
  const std::string kind_text = kind.sel > 0 ? "ROM" : "RAM";
  const std::string s = ManTrim(start_text), e = ManTrim(end_text);
  if (s.empty()) return Refuse(kMsgNoStart, ids::kStart);
  if (e.empty()) return Refuse(kMsgNoEnd, ids::kEnd);
  uint32_t from = 0, to = 0;
  // Both texts must read as numbers before either is held against the mask, so an unreadable end
  // is reported ahead of a start that is too large.
  if (!ManCheckOptionValue(from, s, 16)) return Refuse(kMsgBadStart, ids::kStart);
  if (!ManCheckOptionValue(to, e, 16)) return Refuse(kMsgBadEnd, ids::kEnd);
  // A number too wide for 32 bits is as much beyond the chip as one above
  // the mask: it never wraps round to a small address.
  if (!ManCheckOptionValueWhole(from, s, 16) || from > address_mask) {
    // The limit message is shown here, so Refuse gets 0 and only sets the focus.
    ManShowAddressLimit(address_mask);
    return Refuse(0, ids::kStart);
  }
  if (!ManCheckOptionValueWhole(to, e, 16) || to > address_mask) {
    ManShowAddressLimit(address_mask);
    return Refuse(0, ids::kEnd);
  }
  // Equal start and end pass.
  if (to < from) return Refuse(kMsgStartAfterEnd, ids::kStart);
  const CLnkOptionWork* r = opener.record();
  // A range outside the chip's internal memory is only questioned, and Yes keeps it. Without a
  // chip record the range counts as inside and nothing is asked.
  if (r != nullptr && r->check_rora != 0) {
    const ManChipList* chip = opener.chip_record();
    const int inside = kind_text == "ROM" ? ManCpuRangeInInternalRom(from, to, chip) : ManCpuRangeInInternalRam(from, to, chip);
    if (!inside && ManMessageBox(kMsgOutsideInternal, {}, {}, 0, kManBoxYesNo) != kManAnswerYes)
      return Refuse(0, ids::kStart);
  }
  name = n;
  attribute = kind_text;
  // Both values are within the mask by now, so cutting them to the series' digits drops leading
  // zeros only.
  start = kept(s);
  end = kept(e);
  focus = 0;
  return true;
}
