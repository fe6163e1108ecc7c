/*
 * Edits the target family's chip, CPU type and check kinds in working fields kept apart from the
 * sheet's blocks. show_family copies a block into the fields and save_block copies them back, so
 * edits not saved before another family is shown are lost. The kinds sit in an array of slots, to
 * which box_of and radio_position map the control ids. update_controls repairs kinds that do not
 * suit the family, and OnApply writes the blocks of all families to the store.
 */
#include <algorithm>

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/option_sheet.h"
#include "checker/cverify/model/compile_options/families.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"

namespace cverify::chkopt {

namespace {

using K = ui::ControlKind;
constexpr ui::ControlSpec kControls[] = {
    {K::kLabel, -1, "&Target:", 8, 10, 60, 10},
    {K::kCustom, ids::kTargetBox, nullptr, 70, 8, 80, 14},
    {K::kLabel, -1, "C&hip:", 8, 28, 60, 10},
    {K::kCustom, ids::kChipBox, nullptr, 70, 26, 80, 14},
    {K::kLabel, -1, "C&PU type:", 8, 46, 60, 10},
    {K::kCustom, ids::kCpuBox, nullptr, 70, 44, 80, 14},
    {K::kLabel, -1, "&Messages in:", 160, 10, 60, 10},
    {K::kCustom, ids::kLanguageBox, nullptr, 222, 8, 80, 14},
    {K::kGroupBox, -1, "How to check", 8, 64, 294, 36},
    {K::kRadio, ids::kChosenKinds, "The check kinds &ticked below", 16, 76, 200, 10, ui::kGroupStart},
    {K::kRadio, ids::kEveryKind, "&Every check kind", 16, 88, 200, 10},
    {K::kGroupBox, -1, "Check kinds", 8, 104, 294, 120},
    {K::kCheck, ids::kPortingBox, "P&orting (t)", 16, 116, 130, 10},
    {K::kCheck, ids::kExtensionBox, "E&xtensions (e)", 16, 128, 130, 10},
    {K::kCheck, ids::kCodingMissBox, "&Coding slips (m)", 16, 140, 130, 10},
    {K::kCheck, ids::kConservativeBox, "Co&nservative coding (c)", 16, 152, 130, 10},
    {K::kCheck, ids::kNonArchBox, "Not architecture-bound (p&n)", 16, 164, 130, 10},
    {K::kCheck, ids::kArchBox, "&Architecture-bound (pa)", 16, 176, 130, 10},
    {K::kCheck, ids::kPortingModeBox, "Porting &mode (s):", 16, 188, 130, 10},
    {K::kRadio, 289, "742: s7", 160, 116, 130, 10, ui::kGroupStart},
    {K::kRadio, 278, "742: s1", 160, 128, 130, 10},
    {K::kRadio, 288, "513: s6", 160, 140, 130, 10},
    {K::kRadio, 277, "513: s5", 160, 152, 130, 10},
    {K::kRadio, 280, "513: s4", 160, 164, 130, 10},
    {K::kRadio, 279, "318: s3", 160, 176, 130, 10},
};
constexpr ui::DialogSpec kSpec = {ids::kTargetPage, 0, "Target", "Sans Serif", 9, 310, 232, kControls};
const ui::TemplateRegistration kSpecRegistered{kSpec};

constexpr std::array<const char*, 6> kChips513 = {"RQN16", "RQN16H", "RQN16L", "RQN16F", "RQN16LX", "RQN16FX"};
constexpr std::array<const char*, 2> kChips318 = {"RQN8L", "RQN8FX"};

// The boxes and the slot each keeps.
struct KindBox {
  int id;
  KindSlot slot;
  bool ansi32;  // counted for the ANSI32 setting
};
// The boxes marked false are the ones visible() hides for kAnsi32, so a tick left in one of them
// does not count as a check there. A change here has to be matched in visible() and
// update_controls.
constexpr std::array<KindBox, 7> kBoxes = {{
    {ids::kPortingBox, kPorting, true},
    {ids::kExtensionBox, kExtension, false},
    {ids::kCodingMissBox, kCodingMiss, true},
    {ids::kConservativeBox, kConservative, true},
    {ids::kPortingModeBox, kPortingMode, false},
    {ids::kNonArchBox, kNonArch, true},
    {ids::kArchBox, kArch, false},
}};

const KindBox* box_of(int id) {
  for (const KindBox& b : kBoxes)
    if (b.id == id) return &b;
  return nullptr;
}

// The position, not the control id, is what kPortingModeType holds. It also indexes
// kPortingRadioFamily, so that array must keep the order of kPortingRadios.
int radio_position(int id) {
  for (size_t i = 0; i < ids::kPortingRadios.size(); ++i)
    if (ids::kPortingRadios[i] == id) return static_cast<int>(i);
  return -1;
}

}  // namespace

COptionPage1::COptionPage1(COptionSheet& sheet) : OptionPage(kSpec, sheet) {}
const ui::DialogSpec& COptionPage1::spec() { return kSpec; }

void COptionPage1::show_family(bool keep_kinds) {
  chips_.clear();
  cpu_list_.clear();
  // An invalid target leaves both lists empty, while cpu_ and kinds_ keep their earlier values.
  if (target_ < 0 || target_ >= kFamilies) return;
  const FamilyBlock& b = sheet_.block(target_);
  // Stays at the first chip when the block's chip is not in the family's list; the next save_block
  // then stores that first chip.
  chip_index_ = 0;
  if (target_ == k513 || target_ == k318) {
    if (target_ == k513) chips_.assign(kChips513.begin(), kChips513.end());
    else chips_.assign(kChips318.begin(), kChips318.end());
    const auto at = std::find(chips_.begin(), chips_.end(), b.chip);
    if (at != chips_.end()) chip_index_ = static_cast<int>(at - chips_.begin());
  } else {
    chips_.push_back(b.chip);
  }
  cpu_ = b.cpu;
  cpu_list_ = default_cpu(target_);
  if (!keep_kinds) kinds_ = b.kinds;
}

void COptionPage1::save_block(int family) {
  if (family < 0 || family >= kFamilies) return;
  FamilyBlock& b = sheet_.block(family);
  // An index outside the list, as when the list is empty, leaves the block's chip alone; the CPU
  // type and kinds are still written.
  if (chip_index_ >= 0 && chip_index_ < static_cast<int>(chips_.size())) b.chip = chips_[static_cast<size_t>(chip_index_)];
  b.cpu = cpu_;
  b.kinds = kinds_;
}

bool COptionPage1::OnSetActive() {
  // The fields are filled before first_visit, which may leave this page for the others.
  // OnKillActive would otherwise save fields that had not been loaded yet.
  show_family();
  first_visit();
  update_controls();
  // A set that checks nothing can only come from a file; say so once.
  if (!warned_nothing_ && kinds_[kHowToCheck] == 0) {
    bool any = false;
    for (const KindBox& b : kBoxes)
      if ((target_ != kAnsi32 || b.ansi32) && kinds_[b.slot] != 0) any = true;
    if (!any) {
      warned_nothing_ = true;
      ui::message_box(ui::text(ids::kChecksNothing), ui::Icon::kWarning);
    }
  }
  return true;
}

// On refusal the target is put back and the focus goes to the CPU box. Callers must stop on false,
// before they save the empty type or show another family.
bool COptionPage1::cpu_type_entered(int previous_family) {
  if (!cpu_.empty()) return true;
  ui::message_box(ui::text(ids::kCpuTypeEmpty), ui::Icon::kInformation);
  target_ = previous_family;
  FocusControl(ids::kCpuBox);
  return false;
}

bool COptionPage1::OnKillActive() {
  // OnDefault sets validate_on_leave to 0 to skip the question; the fields are saved all the same.
  if (sheet_.validate_on_leave && !cpu_type_entered(target_)) return false;
  save_block(target_);
  return true;
}

void COptionPage1::OnTargetChanged(int family) {
  const int previous = target_;
  if (family == previous || family < 0 || family >= kFamilies) return;
  if (!cpu_type_entered(previous)) return;
  // Has to come before show_family, which overwrites the chip, CPU type and kinds with those of
  // the new family.
  save_block(previous);
  target_ = family;
  show_family();
  // The check items take up a pending import or default at once.
  if (sheet_.page5.has_window()) sheet_.page5.OnSetActive();
  update_controls();
  set_modified(true);
}

void COptionPage1::OnHowToCheck(int value) {
  kinds_[kHowToCheck] = value != 0 ? 1 : 0;
  set_modified(true);
  update_controls();
}

void COptionPage1::OnCheckKindClicked(int id, bool on) {
  const KindBox* box = box_of(id);
  if (box == nullptr) return;
  kinds_[box->slot] = on ? 1 : 0;
  bool any = false;
  for (const KindBox& b : kBoxes)
    if ((target_ != kAnsi32 || b.ansi32) && kinds_[b.slot] != 0) any = true;
  if (!any) {
    ui::message_box(ui::text(ids::kLastKind), ui::Icon::kWarning);
    // Clearing the last counted box is undone. For kAnsi32 with only kCodingMiss and kArch set,
    // clearing kCodingMiss leaves just kArch, which does not count there, so kCodingMiss goes back
    // to 1.
    kinds_[box->slot] = 1;
    // Hands Apply's present state back to it, so a refused click does not turn the button on or
    // off.
    set_modified(sheet_.button(ui::kSheetApplyId)->enabled);
    return;
  }
  set_modified(true);
}

void COptionPage1::OnPortingTypeClicked(int radio) {
  const int position = radio_position(radio);
  if (position < 0) return;
  // The radio's family is taken as it is: its block is not saved first
  // and the CPU type is not asked for.
  target_ = ids::kPortingRadioFamily[static_cast<size_t>(position)];
  kinds_[kPortingModeType] = position;
  // Keeps the kinds being edited and takes only the chip and CPU type from the new family's block.
  // save_block then puts those kinds into that block, replacing the ones it had.
  show_family(true);
  save_block(target_);
  set_modified(true);
}

void COptionPage1::OnChipChanged(int index) {
  if (index >= 0 && index < static_cast<int>(chips_.size())) chip_index_ = index;
  set_modified(true);
}

void COptionPage1::OnCpuChanged(const std::string& cpu) {
  cpu_ = cpu;
  set_modified(true);
}

void COptionPage1::OnLanguageChanged(int index) {
  kinds_[kLanguage] = index != 0 ? 1 : 0;
  set_modified(true);
}

void COptionPage1::update_controls() {
  if (target_ < 0 || target_ >= kFamilies) return;
  if (target_ == kAnsi32) {
    // These are the four slots kBoxes counts for kAnsi32. When none is set, two are turned on so
    // that the ticked kinds are not empty; the block sees this only at the next save_block.
    if (!kinds_[kPorting] && !kinds_[kCodingMiss] && !kinds_[kConservative] && !kinds_[kNonArch]) {
      kinds_[kCodingMiss] = 1;
      kinds_[kNonArch] = 1;
    }
    // The porting-mode radios are hidden for this target, so their type needs no adjusting.
    return;
  }
  const int type = kinds_[kPortingModeType];
  const bool own = type >= 0 && type < static_cast<int>(ids::kPortingRadioFamily.size()) &&
                   ids::kPortingRadioFamily[static_cast<size_t>(type)] == target_;
  if (!own) {
    // The stored type can be a radio of another family, for instance after a target change. The
    // first radio belonging to the target then replaces it, so the checked radio and the target
    // agree.
    const auto first = std::find(ids::kPortingRadioFamily.begin(), ids::kPortingRadioFamily.end(), target_);
    kinds_[kPortingModeType] = static_cast<int32_t>(first - ids::kPortingRadioFamily.begin());
  }
}

bool COptionPage1::checked(int id) const {
  if (id == ids::kEveryKind) return kinds_[kHowToCheck] != 0;
  if (id == ids::kChosenKinds) return kinds_[kHowToCheck] == 0;
  if (const KindBox* b = box_of(id)) return kinds_[b->slot] != 0;
  const int position = radio_position(id);
  return position >= 0 && kinds_[kPortingModeType] == position;
}

bool COptionPage1::visible(int id) const {
  const bool hidden_for_ansi = id == ids::kExtensionBox || id == ids::kPortingModeBox || id == ids::kArchBox ||
                               radio_position(id) >= 0;
  return !(hidden_for_ansi && target_ == kAnsi32);
}

bool COptionPage1::enabled(int id) const {
  // The comparison relies on kAnsi32 being numbered after the families that have a chip and CPU
  // type to choose.
  if (id == ids::kChipBox || id == ids::kCpuBox) return target_ >= 0 && target_ < kAnsi32;
  if (id == ids::kLanguageBox) return sheet_.japanese();
  const bool every = kinds_[kHowToCheck] != 0;
  if (box_of(id) != nullptr) return !every;
  // The radios need the porting-mode box ticked as well; their type keeps its value while they are
  // disabled.
  if (radio_position(id) >= 0) return !every && kinds_[kPortingMode] != 0;
  return true;
}

bool COptionPage1::OnApply() {
  if (target_ < 0 || target_ >= kFamilies) return true;
  // The shown family's edits may still be only in the fields, so they go into its block before the
  // loop below reads all the blocks.
  save_block(target_);
  sheet_.host().set_current_family(target_);
  KeySession session(sheet_.host().options());
  compopt::OptionKeys& keys = session.keys();
  keys.set_int(kOptionsSection, "Target", target_);
  for (int f = 0; f < kFamilies; ++f) {
    const FamilyBlock& b = sheet_.block(f);
    keys.set_string(common_section(f), "Chip", b.chip);
    keys.set_string(common_section(f), "CpuType", b.cpu);
    // The ANSI32 setting's CheckArch stays as the store has it.
    const int slots = f == kAnsi32 ? kKindSlots - 1 : kKindSlots;
    // The shorter count drops the last entry of kKindKeys, so CheckArch has to remain the last
    // slot.
    for (int s = 0; s < slots; ++s)
      keys.set_int(kCheckSections[static_cast<size_t>(f)], kKindKeys[static_cast<size_t>(s)].key,
                   b.kinds[static_cast<size_t>(s)]);
  }
  const bool ok = session.commit();
  // The mark is cleared only after a successful commit, so a failed one leaves the changes
  // pending.
  if (ok) set_modified(false);
  return ok;
}

}  // namespace cverify::chkopt
