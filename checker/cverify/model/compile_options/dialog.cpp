/*
 * Shows four option records through one set of dialog members, one family at a time. show_family
 * copies a record into the members and StoreControls copies them back, so a switch or OK must
 * store before it shows another family or saves. m_nShownTarget names the family whose values the
 * members hold, while m_nTarget is the one chosen, which can run ahead during a switch. An empty
 * CPU text stops the switch, the buttons and OK. OnOK saves the store, has the option files
 * rewritten and records the chosen family.
 */
#include "checker/cverify/model/compile_options/dialog.h"

#include <algorithm>

#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/compile_options/command_text.h"
#include "checker/cverify/model/compile_options/dialog_ids.h"
#include "checker/cverify/model/compile_options/dialog_texts.h"
#include "checker/cverify/model/compile_options/families.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify::compopt {

namespace {

// The record of a family, for the fields every family has.
template <class Store, class Fn>
decltype(auto) with_record(Store& s, int family, Fn&& fn) {
  // The records differ in type, so fn is compiled for each of them, and a field that one lacks
  // needs an if constexpr guard. decltype(auto) passes a reference result through, which lets
  // cpp_comment and its neighbours hand out the record's own field. Any number outside the first
  // three lands on ANSI32, so callers that need a real family must check first.
  switch (family) {
    case k742: return fn(s.m_opt742);
    case k513: return fn(s.m_opt513);
    case k318: return fn(s.m_opt318);
    default: return fn(s.m_optAnsi32);
  }
}

bool family_ok(int f) { return f >= 0 && f < kFamilies; }

// An edit's lines: an empty edit still has one.
TextList edit_lines(const std::string& text) {
  TextList lines = other_options_of_text(text);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

// Without a table the list holds the stored chip alone, so StoreControls puts the same chip back.
std::vector<std::string> chip_items(int family, const std::string& stored) {
  std::vector<std::string> items;
  if (family == k513)
    for (const ChipMacro& c : kChips513) items.emplace_back(c.chip);
  else if (family == k318)
    for (const ChipMacro& c : kChips318) items.emplace_back(c.chip);
  else
    items.push_back(stored);
  return items;
}

CCompOptDlg::CCompOptDlg(chkopt::CheckHost& host) : host_(host), store_(host.options()) { register_dialog_texts(); }

void CCompOptDlg::OnInitDialog() {
  store_.load_all();
  const int t = host_.current_family();
  // A host family out of range falls back to 742. Both members start equal, so the first
  // StoreControls writes to the family on screen.
  m_nTarget = m_nShownTarget = family_ok(t) ? t : k742;
  language_enabled = host_.options().japanese();
  show_family(m_nTarget);
}

void CCompOptDlg::show_family(int family) {
  if (!family_ok(family)) return;
  m_strCompilerSuffix = kFamilyInfo[static_cast<size_t>(family)].compiler_suffix;
  with_record(store_, family, [this, family](auto& r) {
    m_nLanguage = r.Language;
    m_nExecMode = r.ExecMode;
    m_nOptimizeLevel = r.OptimizeLevel;
    m_nWarningLevel = r.WarningLevel;
    m_bDebugInfo = r.DebugInfo;
    m_bStackInfo = r.StackInfo;
    m_bDefaultOptionFile = r.DefaultOptionFile;
    m_strCpuType = r.CpuType;
    chips = chip_items(family, r.Chip);
    const auto at = std::find(chips.begin(), chips.end(), r.Chip);
    // A stored chip that is not in the list shows entry 0, and the next StoreControls then writes
    // chips[0] into the record.
    m_nChip = at == chips.end() ? 0 : static_cast<int>(at - chips.begin());
    // Tested per record type at compile time. A record without OtherOption clears the edit, so no
    // text of the family shown before stays in it.
    if constexpr (requires { r.OtherOption; })
      m_strOtherOpt = OtherOptText(r.OtherOption);
    else
      m_strOtherOpt.clear();
  });
  // StoreControls writes these back under the same test, so while another family is shown they
  // just keep their last values.
  if (family == k513) {
    m_nMemoryModel = store_.m_opt513.MemoryModel;
    m_bSetConstRamArea = store_.m_opt513.SetConstRamArea;
    m_nFunctionInterface = store_.m_opt513.FunctionInterface;
  }
  cpu_item = kFamilyInfo[static_cast<size_t>(family)].default_cpu;
}

bool CCompOptDlg::ValidateCpuType() {
  // A family out of range passes the gate here; OnSelChangeTarget turns it away itself afterwards.
  if (!family_ok(m_nTarget) || !m_strCpuType.empty()) return true;
  ui::message_box(ui::text(ids::kCpuTypeEmpty), ui::Icon::kInformation);
  m_nTarget = m_nShownTarget;
  return false;
}

void CCompOptDlg::StoreControls() {
  // The members belong to the family shown, so they go back to its record and not to that of
  // m_nTarget.
  const int f = m_nShownTarget;
  if (!family_ok(f)) return;
  // Language is the one value ANSI32 takes from the controls; enabled() turns the other option
  // controls off for it.
  if (f == kAnsi32) {
    store_.m_optAnsi32.Language = m_nLanguage;
    return;
  }
  with_record(store_, f, [this](auto& r) {
    r.Language = m_nLanguage;
    r.ExecMode = m_nExecMode;
    r.OptimizeLevel = m_nOptimizeLevel;
    r.WarningLevel = m_nWarningLevel;
    r.DebugInfo = m_bDebugInfo;
    r.DefaultOptionFile = m_bDefaultOptionFile;
    r.StackInfo = m_bStackInfo;
    // An index outside the list, such as the -1 a list box gives for no selection, leaves the
    // record's chip as it was.
    if (m_nChip >= 0 && m_nChip < static_cast<int>(chips.size())) r.Chip = chips[static_cast<size_t>(m_nChip)];
    r.CpuType = m_strCpuType;
    if constexpr (requires { r.OtherOption; }) r.OtherOption = edit_lines(m_strOtherOpt);
  });
  if (f == k513) {
    store_.m_opt513.MemoryModel = m_nMemoryModel;
    store_.m_opt513.FunctionInterface = m_nFunctionInterface;
    store_.m_opt513.SetConstRamArea = m_bSetConstRamArea;
  }
}

bool CCompOptDlg::OnSelChangeTarget(int family) {
  const int previous = m_nShownTarget;
  m_nTarget = family;
  // The gate looks at the family shown: its CPU text is the one on screen.
  if (!ValidateCpuType()) return false;
  // Put back before the range check, so a rejected number leaves the target as it was.
  m_nTarget = previous;
  if (!family_ok(family)) return false;
  // Must come before show_family, which overwrites the members with the new record. m_nShownTarget
  // moves last because StoreControls writes to the family it names.
  StoreControls();
  m_nTarget = family;
  show_family(family);
  m_nShownTarget = family;
  return true;
}

void CCompOptDlg::OnSelChangeOptimizeLevel(int index) {
  m_nOptimizeLevel = index;
  // The bound leaves out ANSI32, whose record takes no level from the dialog.
  if (m_nTarget >= 0 && m_nTarget < kAnsi32)
    with_record(store_, m_nTarget, [index](auto& r) { r.OptimizeLevel = index; });
}
void CCompOptDlg::OnSelChangeWarningLevel(int index) {
  m_nWarningLevel = index;
  if (m_nTarget >= 0 && m_nTarget < kAnsi32)
    with_record(store_, m_nTarget, [index](auto& r) { r.WarningLevel = index; });
}
void CCompOptDlg::OnSelChangeExecMode(int index) {
  m_nExecMode = index;
  if (m_nTarget >= 0 && m_nTarget < kAnsi32)
    with_record(store_, m_nTarget, [index](auto& r) { r.ExecMode = index; });
}
void CCompOptDlg::OnSelChangeLanguage(int index) {
  m_nLanguage = index;
  // ANSI32 has a language too, hence the wider check.
  if (family_ok(m_nTarget)) with_record(store_, m_nTarget, [index](auto& r) { r.Language = index; });
}
void CCompOptDlg::OnSelChangeMemoryModel(int index) {
  m_nMemoryModel = index;
  // No family test here: visible() shows this list for 513 only.
  store_.m_opt513.MemoryModel = index;
}

bool CCompOptDlg::OnOK() {
  if (!ValidateCpuType()) return false;
  StoreControls();
  bool ok = store_.SaveAllOptions();
  // The call stands before "&& ok" so that it runs even when the save failed; the other way round,
  // short-circuiting would skip it. The commit below follows the same rule.
  ok = chkopt::RewriteAllOptionFiles(host_) && ok;
  if (family_ok(m_nTarget)) {
    host_.set_current_family(m_nTarget);
    chkopt::KeySession session(host_.options());
    session.keys().set_int("Options", "Target", m_nTarget);
    ok = session.commit() && ok;
  }
  // A file that was not written has been reported; the settings are kept
  // all the same, so the dialog closes as it would have.
  (void)ok;
  return true;
}

SubDialog CCompOptDlg::OnButton(int button) {
  if (!ValidateCpuType()) return SubDialog::kNone;
  // ANSI32 opens no language, level or output dialog, in line with the buttons enabled() turns
  // off.
  const bool ansi = m_nTarget == kAnsi32;
  switch (button) {
    case ids::kLanguageButton: return ansi ? SubDialog::kNone : SubDialog::kLanguage;
    case ids::kLevelButton: return ansi ? SubDialog::kNone : SubDialog::kLevel;
    case ids::kOutputButton: return ansi ? SubDialog::kNone : SubDialog::kOutput;
    case ids::kPreproButton: return SubDialog::kPrepro;
    case ids::kCommandLineButton:
      // The command text is built from the store, so edits still held in the members must go in
      // first.
      StoreControls();
      m_strCmdLine = family_ok(m_nTarget) ? CompilerCommandText(store_, m_nTarget, m_strCpuType, m_nChip) : "";
      return SubDialog::kCommandLine;
    default: return SubDialog::kNone;
  }
}

bool CCompOptDlg::enabled(int control) const {
  const int f = m_nShownTarget;
  switch (control) {
    case ids::kTarget:
    case ids::kPreproButton:
    case ids::kCommandLineButton:
    case ids::kHelpButton: return true;
    case ids::kLanguage: return language_enabled;
    default: return f != kAnsi32;
  }
}

bool CCompOptDlg::visible(int control) const {
  const int f = m_nShownTarget;
  switch (control) {
    case ids::kMemoryModel:
    case ids::kConstRam:
    case ids::kModelLabel:
    case ids::kInterfaceLabel:
    case ids::kFunctionInterface: return f == k513;
    default: return true;
  }
}

int& CCompOptDlg::cpp_comment(int family) {
  // The explicit int& is needed: a deduced return type would give a copy, which the reference
  // result cannot bind to.
  return with_record(store_, family, [](auto& r) -> int& { return r.CppComment; });
}
int& CCompOptDlg::comment_in(int family) {
  return with_record(store_, family, [](auto& r) -> int& { return r.CommentIn; });
}
TextList& CCompOptDlg::includes(int family) {
  return with_record(store_, family, [](auto& r) -> TextList& { return r.User_Inc; });
}
TextList& CCompOptDlg::macros(int family) {
  return with_record(store_, family, [](auto& r) -> TextList& { return r.User_Mac; });
}
const std::string& CCompOptDlg::cpu_type_of(int family) const {
  // The CPU text on screen may not be stored yet, so the family shown answers from the member and
  // the others from their records.
  if (family == m_nShownTarget) return m_strCpuType;
  return with_record(store_, family, [](const auto& r) -> const std::string& { return r.CpuType; });
}

}  // namespace cverify::compopt
