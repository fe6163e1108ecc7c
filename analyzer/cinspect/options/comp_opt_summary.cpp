/*
 * Turns the state of the compile-option dialog into the texts of the summary window. A group is an
 * ordered list of string ids from group_options, and the position in that list is the only key of
 * an option: value_of and option_name both start from it. value_of then branches on the id and
 * reads the dialog's values, the family's compiler data or its records at that moment. The
 * selection handlers store the new position and work value_text out anew, so the family must be
 * set before a group is shown.
 */
#include "analyzer/cinspect/options/comp_opt_summary.h"

#include "analyzer/cinspect/options/switches.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

constexpr int kOn = 3479, kOff = 3466, kNoSection = 3467;
// Indexed by optimisation level, so the order follows kLevelNames: 0 to 4, then Z and P.
constexpr int kLevels[] = {3538, 3457, 3458, 3459, 3460, 3472, 3474};
constexpr int kWarnings[] = {3538, 3457, 3458, 3459, 3460, 3461, 3462, 3463, 3464};
constexpr int kModels[] = {3473, 3465, 3441, 3456};

std::string t(int id) { return std::string(ui::text(id)); }
std::string on_off(int v) { return t(v != 0 ? kOn : kOff); }
// N comes from the array itself, so an index outside it gives an empty string instead of a read
// past the end: level 7 against the seven entries of kLevels gives nothing.
template <size_t N>
std::string pick(const int (&ids)[N], int v) {
  return v >= 0 && v < static_cast<int>(N) ? t(ids[v]) : std::string();
}

}  // namespace

// The order of the ids is a contract with value_of. In group 4 the first two are plain switches,
// and from position 2 on they run parallel to the family's section list: FAMILY_742 has seven ids,
// two switches and five sections. A kind added to the lists in compiler_data.cpp needs an id here
// at the same place.
std::vector<int> CCompOptSummaryDlg::group_options(int group, int family) {
  const bool is513 = family == FAMILY_513;
  switch (group) {
    case 0: {
      std::vector<int> o{3540, 3401, 3399, 3403};
      if (is513) o.insert(o.end(), {3398, 3394});
      o.insert(o.end(), {3862, 3395});
      if (is513) o.push_back(3926);
      o.insert(o.end(), {3396, 3397, 3402, 3400});
      return o;
    }
    case 1: return {3431, 3432, 3433, 3713};
    case 2: return {3388, 3389, 3391, 3390, 3393, 3392};
    case 3: {
      const std::vector<int> common{3408, 3410, 3405, 3412, 3417, 3411, 3414, 3406, 3415};
      std::vector<int> o;
      // These four settings are put before the common ones, so the same id has another position in
      // another family: 3408 is at 4 for FAMILY_742 and at 0 for FAMILY_513.
      if (family == FAMILY_742) o = {3407, 3409, 3416, 3413};
      o.insert(o.end(), common.begin(), common.end());
      if (family == FAMILY_513 || family == FAMILY_318) o.push_back(3404);
      return o;
    }
    case 4:
      if (family == FAMILY_742) return {3428, 3429, 3418, 3425, 3419, 3420, 3427};
      if (family == FAMILY_513) return {3428, 3429, 3418, 3425, 3426, 3419, 3420, 3430, 3422, 3421, 3424, 3427};
      if (family == FAMILY_318) return {3428, 3429, 3418, 3425, 3419, 3420, 3422, 3424, 3427};
      return {3428, 3429};
    default: return {};
  }
}

// An index outside the group gives an empty string. Ids whose setting does not depend on a level
// or memory model are settled in the first switch; those of groups 3 and 4 fall through to the
// blocks below it.
std::string CCompOptSummaryDlg::value_of(int g, int option_index) const {
  const std::vector<int> names = group_options(g, family);
  if (option_index < 0 || option_index >= static_cast<int>(names.size())) return {};
  const int name = names[static_cast<size_t>(option_index)];
  const CompOptValues& v = parent_.values;
  const CCompilerData& d = parent_.data(family);
  const CCompOptSettings& copy = parent_.working(family);
  switch (name) {
    case 3540: return t(v.language != 0 ? 3542 : 3541);
    case 3401: return t(v.exec_mode != 0 ? 3442 : 3470);
    case 3399: return pick(kLevels, parent_.sub_level);
    case 3403: return pick(kWarnings, v.warning_level);
    case 3398: return pick(kModels, v.memory_model);
    case 3394: return on_off(v.ramconst);
    case 3862: return v.series_text;
    case 3395: return v.cpu_text;
    case 3926: return t(parent_.host().project_rp == 1 ? 3924 : 3923);
    case 3396: return on_off(v.debug_info);
    case 3397: return on_off(v.default_option_file);
    case 3402: return on_off(v.stack_info);
    case 3400: return one_line(v.other_options);
    case 3431: return on_off(d.CommentIn);
    case 3432: {
      std::string text;
      const CCompOptSettings& record = (*parent_.host().records)[static_cast<size_t>(family)];
      for (const std::string& w : BuildIncludeSwitches(record, (*parent_.host().envs)[static_cast<size_t>(family)].include_folder))
        text += w + "\n";
      return text;
    }
    case 3433: {
      std::string text;
      for (const std::string& m : copy.PredefinedMacros) text += m + "\n";
      for (const std::string& m : copy.MacroList) text += m + "\n";
      return text;
    }
    case 3713: return on_off(copy.PreproFlag);
    case 3388: return t(d.LangSignChar != 0 ? 3471 : 3478);
    case 3389: return t(d.LangSignBit != 0 ? 3471 : 3478);
    case 3391: return t(d.LanguageLevel != 0 ? 3455 : 3454);
    case 3390: return on_off(d.LangIntLib);
    case 3393: return on_off(d.LangVolatile);
    case 3392: return on_off(d.LangITRON);
    default: break;
  }
  if (g == 3) {
    // A level outside 0 to 6 shows the settings of level 0, which keeps the index into LevelData
    // valid.
    const int level = parent_.sub_level >= 0 && parent_.sub_level < kLevelCount ? parent_.sub_level : 0;
    const CCompOptLevelData& l = d.LevelData[static_cast<size_t>(level)];
    switch (name) {
      case 3407: return t(l.CodeAddress != 0 ? 3437 : 3435);
      case 3409: return t(l.DataAddress != 0 ? 3437 : 3435);
      // The same three-way split as in BuildSwitchText: 0, 1 and anything else give A1, A4 and A8
      // there.
      case 3416: return t(l.StaticData == 0 ? 3434 : l.StaticData == 1 ? 3438 : 3828);
      case 3413: return t(l.Param != 0 ? 3449 : 3477);
      case 3408: return t(l.Floating != 0 ? 3450 : 3447);
      case 3410: return on_off(l.Eopt);
      case 3405: return on_off(l.Alias);
      case 3412: return on_off(l.Schedule);
      case 3417: return on_off(l.UnRoll);
      case 3411: return on_off(l.InlineStdFunc);
      case 3414: {
        if (l.InlineFunc == 0) return t(kOff);
        std::string text;
        for (const std::string& f : l.SpecifyFuncs) text += f + "\n";
        return text;
      }
      case 3406: return on_off(l.InlineAllFunc);
      case 3415: return l.InlineLine == 0 ? t(kOff) : t(kOn) + "\n" + std::to_string(l.SpecifyLine);
      case 3404: return on_off(l.ParamArea);
      default: return {};
    }
  }
  if (g == 4) {
    if (name == 3428) return on_off(d.CComment);
    if (name == 3429) return on_off(d.AssembleList);
    const int model = parent_.sub_model >= 0 && parent_.sub_model < kOutputCount ? parent_.sub_model : 0;
    const std::vector<CCompOptSection>& list = d.SectionLists[static_cast<size_t>(model)];
    // The two switches before the sections have returned by now, so option_index is at least 2 and
    // the subtraction cannot wrap; option 2 is entry 0.
    const size_t entry = static_cast<size_t>(option_index - 2);
    if (entry >= list.size()) return {};
    const CCompOptSection& s = list[entry];
    return "[NAME]    " + (s.Name ? *s.Name : t(kNoSection)) + "\n[TYPE]    " + s.TypeName + "\n[ADDRESS] " +
           (s.Address ? *s.Address : t(kNoSection));
  }
  return {};
}

// Works on the members group and options, so it answers for the group last shown. A section
// position past the end of the list falls back to the option's own string.
std::string CCompOptSummaryDlg::option_name(int option_index) const {
  if (option_index < 0 || option_index >= static_cast<int>(options.size())) return {};
  if (group == 4 && option_index >= 2) {
    const int model = parent_.sub_model >= 0 && parent_.sub_model < kOutputCount ? parent_.sub_model : 0;
    const std::vector<CCompOptSection>& list = parent_.data(family).SectionLists[static_cast<size_t>(model)];
    if (static_cast<size_t>(option_index - 2) < list.size()) return ui::format_text(3436, list[static_cast<size_t>(option_index - 2)].Kind);
  }
  return t(options[static_cast<size_t>(option_index)]);
}

// value_of looks the option up by group and family, so the option goes back to 0 first; an old
// position could lie outside the new group or mean something else there.
void CCompOptSummaryDlg::ShowGroup(int g) {
  group = g;
  options = group_options(g, family);
  option = 0;
  value_text = value_of(group, option);
}

void CCompOptSummaryDlg::OnInitDialog() {
  family = parent_.values.family;
  caption = t(kSummaryCaption) + parent_.title_suffix();
  group_count = family == FAMILY_ANSI32 ? 2 : kSummaryGroupCount;
  ShowGroup(0);
  command_text = parent_.command_texts()[static_cast<size_t>(family)];
}

// While the family is the same, only the texts are renewed and the selection stays. After a change
// of family the group is kept but its option starts at 0, since positions differ between families.
void CCompOptSummaryDlg::Refresh() {
  caption = t(kSummaryCaption) + parent_.title_suffix();
  command_text.clear();
  if (parent_.values.family == family) {
    command_text = parent_.command_texts()[static_cast<size_t>(family)];
    value_text = value_of(group, option);
    return;
  }
  family = parent_.values.family;
  command_text = parent_.command_texts()[static_cast<size_t>(family)];
  OnSelchangeGroup(group);
}

void CCompOptSummaryDlg::OnSelchangeGroup(int g) {
  if (g < 0 || g >= kSummaryGroupCount) return;
  ShowGroup(g);
}

// A position outside the list, such as -1 for no selection, is stored too and empties value_text.
void CCompOptSummaryDlg::OnSelchangeOption(int o) {
  option = o;
  value_text = value_of(group, option);
}

}  // namespace cinspect
