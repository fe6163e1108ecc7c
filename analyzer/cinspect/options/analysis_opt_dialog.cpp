/*
 * Holds the state of the analysis options while the user switches between compiler families.
 * OnInitDialog must run first: it copies the project's records into working copies and fills the
 * CPU and series lists. A family change puts the shown values away in that family's view and loads
 * those of the next, and OnOK writes the working copies back to the records. Typed limits pass
 * through one range check before either a switch or OK goes ahead.
 */
#include "analyzer/cinspect/options/analysis_opt_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "analyzer/cinspect/options/family_defaults.h"
#include "analyzer/cinspect/options/switches.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using namespace analysis_ids;

// A whole number within 0..limit, or none.
std::optional<int> number_in(const std::string& text, int limit) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // Blank text is turned away here because strtol would give 0 for it with nothing left over, and
  // it would pass as a typed 0.
  if (i == text.size()) return std::nullopt;
  char* end = nullptr;
  const long v = std::strtol(text.c_str() + i, &end, 10);
  while (end != nullptr && *end == ' ') ++end;
  // Text after the number, as in "12x", is refused. A number too big for long comes back from
  // strtol as the largest long and fails the limit.
  if (end == nullptr || *end != '\0' || v < 0 || v > limit) return std::nullopt;
  return static_cast<int>(v);
}


}  // namespace

const char* CCompileOptionDlg::compiler_name(int family) {
  switch (family) {
    case FAMILY_513: return "Qcc513s";
    case FAMILY_318: return "Qcc318s";
    case FAMILY_ANSI32: return "Qcc742s(ANSI)";
    default: return "Qcc742s";
  }
}

// The host's pointers are kept, not what they point to, so the caller's records and strings must
// outlive the dialog.
CCompileOptionDlg::CCompileOptionDlg(Host host, AnalysisOptValues v) : values(std::move(v)), host_(host) {}

CCompileOptionDlg::View& CCompileOptionDlg::view(int family) {
  // A view is made the first time its family is asked for; only the ANSI32 family starts with
  // language 1.
  std::optional<View>& v = views_[static_cast<size_t>(family)];
  if (!v) {
    v.emplace();
    v->language = family == FAMILY_ANSI32 ? 1 : 0;
  }
  return *v;
}

void CCompileOptionDlg::show_limits(int family) {
  const size_t f = static_cast<size_t>(family);
  values.inline_size_text = std::to_string(values.inline_sentence[f]);
  values.inline_calls_text = std::to_string(values.inline_called[f]);
  values.direct_size_text = std::to_string(values.direct_max_size[f]);
  values.direct_off_check = values.direct_off[f];
}

// Checks the typed limits and stores them for the family shown, so it has to run before
// shown_family_ changes. It stops at the first bad field: with "100" and "40000" in the inline
// fields, 100 is stored, then the second is refused with its limit of 32767. The direct-placement
// check box is stored only when all three numbers pass.
std::optional<RangeRefusal> CCompileOptionDlg::take_limits() {
  const size_t f = static_cast<size_t>(shown_family_);
  struct Field {
    const std::string& text;
    int limit, control;
    int& target;
  };
  const Field fields[] = {{values.inline_size_text, 32767, kInlineSize, values.inline_sentence[f]},
                          {values.inline_calls_text, 32767, kInlineCalls, values.inline_called[f]},
                          {values.direct_size_text, 1000, kDirectSize, values.direct_max_size[f]}};
  for (const Field& field : fields) {
    const std::optional<int> n = number_in(field.text, field.limit);
    if (!n) return RangeRefusal{ui::format_text(3701, std::to_string(field.limit)), field.control};
    field.target = *n;
  }
  values.direct_off[f] = values.direct_off_check;
  return std::nullopt;
}

void CCompileOptionDlg::set_cpu_macro(int family) {
  // Either target may be null and is then skipped, unlike the records, which are used without a
  // test. The caller's strings change at once, not only on OK.
  if (host_.series_text != nullptr) *host_.series_text = values.series_text;
  if (host_.cpu_macro != nullptr) *host_.cpu_macro = SetCpuMacro(family, values.series_text);
}

void CCompileOptionDlg::OnInitDialog() {
  shown_family_ = values.family;
  // Remembered before the ANSI32 branch below sets it to 0, so that a later switch to another
  // family can bring it back.
  remembered_tavro_ = values.tavro;
  View& v = view(shown_family_);
  v.cpu_index = values.cpu_index;
  v.language = values.language;
  if (shown_family_ == FAMILY_513) {
    v.memory_model = values.memory_model;
    v.ramconst = values.ramconst;
  }
  if (shown_family_ == FAMILY_ANSI32) {
    values.tavro = 0;
    values.language = 1;
  }
  // The working copies must be filled before FillCpuCombos reads them. The series index is copied
  // separately.
  for (int f = 0; f < kFamilyCount; ++f) {
    working_[static_cast<size_t>(f)].CopyPreproFrom((*host_.records)[static_cast<size_t>(f)]);
    working_[static_cast<size_t>(f)].SeriesIndex = (*host_.records)[static_cast<size_t>(f)].SeriesIndex;
  }
  combos = FillCpuCombos(working_, shown_family_, values.cpu_index);
  // With no CPU selected, the text given by the caller stays; the series text is emptied instead.
  if (combos.cpu_selection >= 0) values.cpu_text = combos.cpu_items[static_cast<size_t>(combos.cpu_selection)];
  values.series_index = combos.series_selection;
  values.series_text = combos.series_selection >= 0 ? combos.series_items[static_cast<size_t>(combos.series_selection)]
                                                    : std::string();
  show_limits(shown_family_);
}

std::optional<RangeRefusal> CCompileOptionDlg::OnSelchangeFamily(int next) {
  if (next < 0 || next >= kFamilyCount) return std::nullopt;
  // Comes before any change, so a refusal leaves the family and its values as they were.
  if (std::optional<RangeRefusal> r = take_limits()) return r;
  const int old = shown_family_;
  View& was = view(old);
  // A selection of -1 means nothing chosen and is kept as 0, the first entry.
  was.cpu_index = std::max(values.cpu_index, 0);
  was.language = std::max(values.language, 0);
  working(old).SeriesIndex = std::max(values.series_index, 0);
  if (old == FAMILY_513) {
    was.memory_model = values.memory_model;
    was.ramconst = values.ramconst;
  }
  values.family = next;
  values.tavro = next == FAMILY_ANSI32 ? 0 : remembered_tavro_;
  combos = FillCpuCombos(working_, next, 0);
  shown_family_ = next;
  const View& now = view(next);
  // The kept index is cut to the new list: index 5 with 3 items becomes 2, and an empty list gives
  // -1 and an empty text.
  values.cpu_index = std::min(now.cpu_index, static_cast<int>(combos.cpu_items.size()) - 1);
  combos.cpu_selection = values.cpu_index;
  values.cpu_text = values.cpu_index >= 0 ? combos.cpu_items[static_cast<size_t>(values.cpu_index)] : std::string();
  values.language = next == FAMILY_ANSI32 ? 1 : now.language;
  values.series_index = std::min(working(next).SeriesIndex, static_cast<int>(combos.series_items.size()) - 1);
  combos.series_selection = values.series_index;
  values.series_text =
      values.series_index >= 0 ? combos.series_items[static_cast<size_t>(values.series_index)] : std::string();
  if (next == FAMILY_513) {
    values.memory_model = now.memory_model;
    values.ramconst = now.ramconst;
  }
  show_limits(next);
  // Must follow the new series text, from which the CPU macro is made.
  set_cpu_macro(next);
  return std::nullopt;
}

void CCompileOptionDlg::OnTavroClicked() {
  values.tavro = values.tavro != 0 ? 0 : 1;
  // Kept apart from the value itself, because a visit to ANSI32 forces that to 0.
  remembered_tavro_ = values.tavro;
}

bool CCompileOptionDlg::OnPreproButton() {
  if (!CheckCpuName(values.cpu_text)) return false;
  const int family = values.family;
  set_cpu_macro(family);
  // Only the working copy gets the new macros; the project's record has to wait for OnOK.
  working(family).PredefinedMacros =
      predefined_macros(family, SetCpuMacro(family, values.series_text), working(family), values.cpu_text);
  return true;
}

std::optional<RangeRefusal> CCompileOptionDlg::OnOK() {
  if (std::optional<RangeRefusal> r = take_limits()) return r;
  const int family = values.family;
  CCompOptSettings& copy = working(family);
  copy.SeriesIndex = std::max(values.series_index, 0);
  set_cpu_macro(family);
  if (values.cpu_text.empty()) {
    CheckCpuName(values.cpu_text);
    // The message is left empty because CheckCpuName reports the missing CPU type itself; the
    // refusal only names the field to return to.
    return RangeRefusal{"", kCpuType};
  }
  // Runs before the copy goes back to the record, as it is handed that copy to work on.
  if (family != FAMILY_ANSI32) values.cpu_index = take_cpu_name(combos, copy, family, values.cpu_text);
  (*host_.records)[static_cast<size_t>(family)].CopyPreproFrom(copy);
  // Include and macro lists go back for every family, since each can be edited before a switch.
  // PreproFlag goes back only for the family chosen; the others get their series instead.
  for (int f = 0; f < kFamilyCount; ++f) {
    CCompOptSettings& r = (*host_.records)[static_cast<size_t>(f)];
    const CCompOptSettings& w = working_[static_cast<size_t>(f)];
    r.IncludeList = w.IncludeList;
    r.MacroList = w.MacroList;
    if (f == family) {
      r.PreproFlag = w.PreproFlag;
      continue;
    }
    // A chip family chosen before the family was changed is kept too.
    r.SeriesIndex = w.SeriesIndex;
    // An index outside the list leaves the chip as it was, for instance 0 with an empty list.
    if (w.SeriesIndex >= 0 && static_cast<size_t>(w.SeriesIndex) < w.SeriesList.size())
      r.Chip = w.SeriesList[static_cast<size_t>(w.SeriesIndex)];
  }
  return std::nullopt;
}

bool CCompileOptionDlg::enabled(int id) const {
  const int f = shown_family_;
  switch (id) {
    // ANSI32 has fixed values for these two, 0 and 1, set whenever the family is shown.
    case kTavro:
    case kLanguage: return f != FAMILY_ANSI32;
    case kDirectSize:
    case kDirectSizeSpin:
    case kDirectLabel:
    case kDirectOff: return f == FAMILY_513 || f == FAMILY_318;
    case kCpuType:
    case kSeries: return combos.enabled;
    case kCandidateButton: return f == FAMILY_513 || f == FAMILY_318;
    default: return true;
  }
}

bool CCompileOptionDlg::shown(int id) const {
  const int f = shown_family_;
  switch (id) {
    case kGroup513:
    case kMemoryLabel:
    case kRamConst:
    case kMemoryModel: return f == FAMILY_513;
    // The same two families as in enabled, so a change to one test belongs in the other too.
    case kCandidateButton: return f == FAMILY_513 || f == FAMILY_318;
    default: return true;
  }
}

}  // namespace cinspect
