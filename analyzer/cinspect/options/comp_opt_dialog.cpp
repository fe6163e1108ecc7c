/*
 * Moves compile options between the control values, the application's compiler data objects and
 * one working copy of the project's record for each family. OnInitDialog has to run first, since
 * it fills the copies, lists and controls that the other handlers use. A family switch saves the
 * controls into the old family's data before it loads the new family's, and the option buttons
 * refresh what the sub-dialogs and the command text read. OnOK writes the chosen family's working
 * copy and the data objects into the records. The host must set the records, the environments and
 * the data of each family shown.
 */
#include "analyzer/cinspect/options/comp_opt_dialog.h"

#include <algorithm>

#include "analyzer/cinspect/options/family_defaults.h"
#include "analyzer/cinspect/options/switches.h"
#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using namespace comp_opt_ids;

// Indexed by family number, so the order must follow the FAMILY_ constants. Only the last entry
// differs from kSwitchSuffixes: ANSI32 has one title when the dialog opens with it and another
// after a switch to it.
constexpr std::array<const char*, kFamilyCount> kInitSuffixes = {" - qcc742s Compiler", " - qcc513s Compiler",
                                                                 " - qcc318s Compiler", " - ANSI"};
// Switching to ANSI32 names the compiler its runs use.
constexpr std::array<const char*, kFamilyCount> kSwitchSuffixes = {" - qcc742s Compiler", " - qcc513s Compiler",
                                                                   " - qcc318s Compiler", " - qcc742s Compiler"};
// Indexed by memory model 0 to 3, so model 2 gives "compact ". The trailing blank separates the
// word from the switch that BuildCommandText appends next.
constexpr const char* kModelWords[] = {"small ", "medium ", "compact ", "large "};

// Folds A to Z only, whatever the locale; all other bytes must match exactly.
bool same_without_case(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return low(x) == low(y);
         });
}

// Family numbers index fixed arrays throughout the dialog without a further check, so a number
// from outside has to pass here first.
bool valid_family(int f) { return f >= 0 && f < kFamilyCount; }

}  // namespace

std::string one_line(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR LF pair makes one blank, not two, and a CR without LF stays: "a\r\nb\nc" becomes "a b
    // c".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += ' ';
      ++i;
    } else {
      out += text[i] == '\n' ? ' ' : text[i];
    }
  }
  return out;
}

bool CheckCpuName(const std::string& cpu_text) {
  if (!cpu_text.empty()) return true;
  ui::message_box(ui::text(3562), ui::Icon::kWarning, ui::Buttons::kOk);
  return false;
}

// The two selections are checked against their lists, so a stale index gives -1: with three CPU
// types, 3 is out of range. A family number outside the four leaves both lists empty and nothing
// selected.
CpuCombos FillCpuCombos(const std::array<CCompOptSettings, kFamilyCount>& records, int family, int cpu_selection) {
  CpuCombos c;
  if (family >= FAMILY_742 && family <= FAMILY_318) {
    const CCompOptSettings& r = records[static_cast<size_t>(family)];
    c.cpu_items = r.CpuTypeList;
    c.series_items = r.SeriesList;
    c.cpu_selection = cpu_selection >= 0 && cpu_selection < static_cast<int>(c.cpu_items.size()) ? cpu_selection : -1;
    c.series_selection =
        r.SeriesIndex >= 0 && r.SeriesIndex < static_cast<int>(c.series_items.size()) ? r.SeriesIndex : -1;
  } else if (family == FAMILY_ANSI32) {
    // ANSI32 does not use its record's lists; it shows one fixed entry in each, and enabled() then
    // reports both lists as disabled.
    c.cpu_items = {"KQ62101"};
    c.series_items = {"QT"};
    c.cpu_selection = c.series_selection = 0;
    c.enabled = false;
  }
  return c;
}

// When the name is found, cpu_text takes the list's spelling: "kq62101" becomes "KQ62101" if that
// is the entry.
int take_cpu_name(CpuCombos& combos, CCompOptSettings& copy, int family, std::string& cpu_text) {
  const auto it = std::find_if(combos.cpu_items.begin(), combos.cpu_items.end(),
                               [&cpu_text](const std::string& item) { return same_without_case(item, cpu_text); });
  int index = 0;
  if (it == combos.cpu_items.end()) {
    // Keeps at most one typed name ahead of the default. With default D, a copy holding X, D and a
    // typed Y, the copy becomes Y, D, while the list on show becomes Y, X, D. If D is already the
    // head it stays, and Y goes before it.
    if (!copy.CpuTypeList.empty() && copy.CpuTypeList.front() != family_defaults(family).cpu_type)
      copy.CpuTypeList.erase(copy.CpuTypeList.begin());
    combos.cpu_items.insert(combos.cpu_items.begin(), cpu_text);
    copy.CpuTypeList.insert(copy.CpuTypeList.begin(), cpu_text);
  } else {
    index = static_cast<int>(it - combos.cpu_items.begin());
    cpu_text = *it;
  }
  combos.cpu_selection = index;
  return index;
}

void help_on_keyword(int keyword_id) {
  ui::HelpRequest r;
  r.kind = ui::HelpRequest::Kind::kKeyword;
  r.file = ui::help_file();
  r.keyword = std::string(ui::text(keyword_id));
  ui::request_help(r);
}

// An invalid family becomes 513, because values.family is used as an array index from OnInitDialog
// on.
CCompOptMainDlg::CCompOptMainDlg(Host host, int family, int cpu_index, int series_index, int memory_model,
                                 int ramconst, int rp)
    : host_(std::move(host)) {
  values.family = valid_family(family) ? family : FAMILY_513;
  values.cpu_index = cpu_index;
  values.series_index = series_index;
  values.memory_model = memory_model;
  values.ramconst = ramconst;
  values.rp = rp;
}

// Created at the first request, so a family not yet visited starts with CPU index, memory model
// and constants-in-RAM at 0. The family must be valid.
CompOptFamilyState& CCompOptMainDlg::state(int family) {
  std::unique_ptr<CompOptFamilyState>& s = states_[static_cast<size_t>(family)];
  if (!s) s = std::make_unique<CompOptFamilyState>(family, 1);
  return *s;
}

// Language and chip series are not loaded here; OnInitDialog and OnSelchangeFamily each take them
// from their own source.
void CCompOptMainDlg::load_values_from(int family) {
  const CCompilerData& d = data(family);
  values.exec_mode = d.ExecMode;
  values.opt_level = d.OptimizeLevel;
  values.warning_level = d.WarningLevel;
  values.debug_info = d.DebugInfo;
  values.stack_info = d.StackInfo;
  values.default_option_file = d.DefaultOptionFile;
  values.other_options = d.OtherOptionsText;
}

// The CPU index, memory model, constants-in-RAM and register passing choices are not stored here.
// On a family switch the first three go into the family's state instead.
void CCompOptMainDlg::save_values_into(int family) {
  CCompilerData& d = data(family);
  d.SeriesIndex = values.series_index;
  d.DebugInfo = values.debug_info;
  d.StackInfo = values.stack_info;
  d.DefaultOptionFile = values.default_option_file;
  d.ExecMode = values.exec_mode;
  d.OptimizeLevel = values.opt_level;
  d.WarningLevel = values.warning_level;
  d.OtherOptionsText = one_line(values.other_options);
  d.Language = values.language;
}

// Sets each flag both ways, so leaving ANSI32 enables the controls again. The ids index disabled_
// directly and must stay below its size.
void CCompOptMainDlg::set_enabled_for(int family) {
  for (int id : kNotForAnsi32) disabled_[static_cast<size_t>(id)] = family == FAMILY_ANSI32;
}

void CCompOptMainDlg::OnInitDialog() {
  shown_family_ = values.family;
  CompOptFamilyState& s = state(shown_family_);
  s.cpu_index = values.cpu_index;
  if (shown_family_ == FAMILY_513) {
    s.ramconst = values.ramconst;
    s.memory_model = values.memory_model;
  }
  // CopyPreproFrom leaves SeriesIndex out, so it is copied separately; FillCpuCombos needs it for
  // the series selection.
  for (int f = 0; f < kFamilyCount; ++f) {
    working_[static_cast<size_t>(f)].CopyPreproFrom((*host_.records)[static_cast<size_t>(f)]);
    working_[static_cast<size_t>(f)].SeriesIndex = (*host_.records)[static_cast<size_t>(f)].SeriesIndex;
  }
  combos = FillCpuCombos(working_, shown_family_, values.cpu_index);
  if (combos.cpu_selection >= 0) values.cpu_text = combos.cpu_items[static_cast<size_t>(combos.cpu_selection)];
  if (combos.series_selection >= 0) {
    values.series_index = combos.series_selection;
    values.series_text = combos.series_items[static_cast<size_t>(combos.series_selection)];
  }
  values.language = host_.english_messages ? 1 : 0;
  title_suffix_ = kInitSuffixes[static_cast<size_t>(shown_family_)];
  load_values_from(shown_family_);
  // For 513 the data's memory model and the host's register passing replace the values given to
  // the constructor; constants-in-RAM keeps the constructor's value.
  if (shown_family_ == FAMILY_513) {
    values.memory_model = data(FAMILY_513).MemoryModel;
    values.rp = host_.project_rp;
  }
  set_enabled_for(shown_family_);
  // Set only here, so the language list keeps this state through all family switches: it is locked
  // when messages are English on a system that is not Japanese.
  disabled_[kLanguage] = host_.english_messages && !host_.japanese_system;
  rp_enabled_ = host_.version_accepted != nullptr && *host_.version_accepted == 1 && shown_family_ != FAMILY_ANSI32;
}

// Until load_values_from(next) runs, the controls still hold the old family's options, so
// everything to be kept of them must be saved before that. An invalid selection changes nothing.
void CCompOptMainDlg::OnSelchangeFamily() {
  const int next = values.family, old = shown_family_;
  if (!valid_family(next)) return;
  combos = FillCpuCombos(working_, next, 0);
  if (old == FAMILY_513) {
    state(old).ramconst = values.ramconst;
    state(old).memory_model = values.memory_model;
  }
  // No selection (-1) is remembered as the first entry.
  state(old).cpu_index = std::max(values.cpu_index, 0);
  save_values_into(old);
  title_suffix_ = kSwitchSuffixes[static_cast<size_t>(next)];
  set_enabled_for(next);
  rp_enabled_ = false;
  if (next == FAMILY_513) {
    // The selected family is put back after the check, so the application does not see the
    // dialog's choice through it.
    if (host_.check_version) {
      // The check reads the selected family's environment.
      int keep = host_.selected_family != nullptr ? *host_.selected_family : 0;
      if (host_.selected_family != nullptr) *host_.selected_family = FAMILY_513;
      host_.check_version();
      if (host_.selected_family != nullptr) *host_.selected_family = keep;
    }
    rp_enabled_ = host_.version_accepted != nullptr && *host_.version_accepted == 1;
  }
  // The series comes from the data object, where save_values_into put an earlier choice, and
  // replaces the selection FillCpuCombos took from the working copy. An index outside the list
  // selects the first entry, or none if the list is empty.
  values.series_index = data(next).SeriesIndex;
  combos.series_selection =
      values.series_index >= 0 && values.series_index < static_cast<int>(combos.series_items.size())
          ? values.series_index
          : (combos.series_items.empty() ? -1 : 0);
  values.series_text = combos.series_selection >= 0 ? combos.series_items[static_cast<size_t>(combos.series_selection)]
                                                    : std::string();
  if (host_.series_text != nullptr) *host_.series_text = values.series_text;
  if (host_.cpu_macro != nullptr) *host_.cpu_macro = SetCpuMacro(next, values.series_text);
  load_values_from(next);
  values.language = data(next).Language;
  shown_family_ = next;
  const CompOptFamilyState& s = state(next);
  values.cpu_index = s.cpu_index;
  // The list may be shorter than when the index was remembered: index 4 in a list of three entries
  // falls back to 0.
  if (values.cpu_index >= static_cast<int>(combos.cpu_items.size())) values.cpu_index = combos.cpu_items.empty() ? -1 : 0;
  combos.cpu_selection = values.cpu_index;
  values.cpu_text = values.cpu_index >= 0 ? combos.cpu_items[static_cast<size_t>(values.cpu_index)] : std::string();
  if (next == FAMILY_513) {
    values.ramconst = s.ramconst;
    values.memory_model = s.memory_model;
    values.rp = host_.project_rp;
  }
}

// The two CPU lists follow combos.enabled alone. An id outside the flag array counts as enabled.
bool CCompOptMainDlg::enabled(int id) const {
  if (id == kCpuType || id == kSeries) return combos.enabled;
  if (id == kRegisterPassing && !rp_enabled_) return false;
  return id < 0 || id >= static_cast<int>(disabled_.size()) || !disabled_[static_cast<size_t>(id)];
}

bool CCompOptMainDlg::shown(int id) const {
  if (std::find(k513Only.begin(), k513Only.end(), id) != k513Only.end()) return shown_family_ == FAMILY_513;
  return true;
}

// The sub-dialog values and the CPU macro are set before the name check, so they change even when
// the button is refused. BuildPredefinedMacros reads that macro and has to come after it.
bool CCompOptMainDlg::OnOptionButton(int id) {
  sub_level = values.opt_level;
  sub_family = values.family;
  sub_model = std::max(values.memory_model, 0);
  if (host_.cpu_macro != nullptr) *host_.cpu_macro = SetCpuMacro(values.family, values.series_text);
  if (!CheckCpuName(values.cpu_text)) return false;
  if (id == kPreproButton) BuildPredefinedMacros(working(values.family));
  if (id == kRunButton) ToggleRunWindow();
  return true;
}

// The lists go into the data at once, but the project's record gets the working copy only in OnOK.
void CCompOptMainDlg::prepro_sheet_done(int prepro_flag, int comment_in) {
  CCompOptSettings& copy = working(values.family);
  CCompilerData& d = data(values.family);
  d.CommentIn = comment_in;
  copy.PreproFlag = prepro_flag;
  d.IncludeList = copy.IncludeList;
  d.MacroList = copy.MacroList;
}

void CCompOptMainDlg::BuildPredefinedMacros(CCompOptSettings& copy) {
  copy.PredefinedMacros =
      predefined_macros(values.family, host_.cpu_macro != nullptr ? *host_.cpu_macro : std::string(), copy,
                        values.cpu_text);
}

std::string CCompOptMainDlg::BuildDefineSwitches(const CCompOptSettings& copy) const {
  return shown_command(BuildMacroSwitches(copy, false));
}

// Takes the switches from the data object, so control values must be saved there first, as
// ToggleRunWindow does. For 513 with model 0, register passing 1 and the preprocessor flag set,
// the part after the CPU name reads "-model small -rp -B " followed by the switches.
void CCompOptMainDlg::BuildCommandText(int family) {
  const size_t f = static_cast<size_t>(family);
  const CompilerToolEnv& env = (*host_.envs)[f];
  const std::string message = shown_command(
      BuildMessageFileSwitch(env.compiler_folder, family, values.language != 0, MessageSwitchForm::kCompilerDriver));
  const std::string includes = shown_command(BuildIncludeSwitches((*host_.records)[f], env.include_folder));
  const std::string defines = BuildDefineSwitches(working_[f]);
  const bool flag = working_[f].PreproFlag != 0;
  const std::string switches = data(family).switch_text();
  std::string t;
  switch (family) {
    case FAMILY_513:
      t = message + " " + includes + " " + defines + " -cpu " + values.cpu_text + " -model ";
      if (values.memory_model >= 0 && values.memory_model <= 3) t += kModelWords[values.memory_model];
      if (values.rp == 1) t += "-rp ";
      if (flag) t += "-B ";
      t += switches;
      break;
    case FAMILY_ANSI32:
      t = message + " -cpu KQ62101 " + includes + " " + defines + (flag ? " -B" : "") + switches;
      break;
    default:
      t = message + " " + includes + " " + defines + " -cpu " + values.cpu_text + " " + (flag ? "-B" : "") + " " +
          switches;
      break;
  }
  command_texts_[f] = t;
}

// The order matters: the macros go into the working copy and the controls into the data, and
// BuildCommandText then reads both.
void CCompOptMainDlg::ToggleRunWindow() {
  BuildPredefinedMacros(working(values.family));
  save_values_into(values.family);
  BuildCommandText(values.family);
}

// The application's series text and CPU macro are updated even when an empty CPU name keeps the
// dialog open; records and data are not touched in that case.
bool CCompOptMainDlg::OnOK() {
  const int family = values.family;
  if (host_.series_text != nullptr) *host_.series_text = values.series_text;
  if (host_.cpu_macro != nullptr) *host_.cpu_macro = SetCpuMacro(family, values.series_text);
  if (!CheckCpuName(values.cpu_text)) return false;
  CCompOptSettings& copy = working(family);
  // ANSI32 is left out because its single list entry is fixed and does not come from the copy's
  // CPU type list.
  if (family != FAMILY_ANSI32) values.cpu_index = take_cpu_name(combos, copy, family, values.cpu_text);
  (*host_.records)[static_cast<size_t>(family)].CopyPreproFrom(copy);
  save_values_into(family);
  // The data objects were edited directly during family switches, so every family that has one is
  // stored, not just the chosen one.
  for (int f = 0; f < kFamilyCount; ++f)
    if (host_.data[static_cast<size_t>(f)] != nullptr) data(f).StoreToSettings((*host_.records)[static_cast<size_t>(f)]);
  return true;
}

}  // namespace cinspect
