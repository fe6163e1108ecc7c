/*
 * Builds the settings of one category as rows, each a label id with a finished value text, and
 * fills the summary window from them. rows_of picks the record by family and hands it to the
 * builder of the category; labels() takes the first half of each row and value() the second, so an
 * entry number means the same row in both. No rows are kept between calls. Which rows exist
 * depends on family and category, not on the settings, so a list of labels stays right while
 * values change. OnInitDialog has to run first, as it sets the family.
 */
#include "checker/cverify/model/compile_options/dialog_summary.h"

#include <utility>

#include "checker/cverify/model/compile_options/dialog_subs.h"
#include "checker/cverify/model/compile_options/families.h"
#include "common/ui/model/resources.h"

namespace cverify::compopt {

namespace {

using Row = std::pair<int, std::string>;
std::string t(int id) { return std::string(ui::text(id)); }
std::string flag(int v) { return t(v != 0 ? 65264 : 65251); }
std::string text_or_none(const std::string& s) { return s.empty() ? t(65252) : s; }
std::string joined_or_none(const TextList& l) { return l.empty() ? t(65252) : OtherOptText(l); }
// Any nonzero value takes the first word, so a setting with a third choice needs a test of its
// own, as FunctionInterface has.
std::string pick(int v, int on, int off) { return t(v != 0 ? on : off); }

// The requires tests leave out a row whose field the family's record lacks, so the numbers of the
// entries after it differ between families.
template <class R>
void general(std::vector<Row>& rows, const R& r, int family) {
  rows.push_back({65328, pick(r.Language, 65330, 65329)});
  rows.push_back({65187, pick(r.ExecMode, 65227, 65255)});
  rows.push_back({65185, optimize_level_name(r.OptimizeLevel)});
  rows.push_back({65189, warning_level_name(r.WarningLevel)});
  if constexpr (requires { r.MemoryModel; }) rows.push_back({65184, memory_model_name(r.MemoryModel)});
  rows.push_back({65379, text_or_none(r.Chip)});
  rows.push_back({65181, text_or_none(r.CpuType)});
  // A number other than 0 and 1 leaves the value blank, but the row stays.
  if constexpr (requires { r.FunctionInterface; })
    rows.push_back({65389, r.FunctionInterface == 0 ? t(65390) : r.FunctionInterface == 1 ? t(65391) : ""});
  // For the kAnsi32 family DebugInfo is a level and borrows the level names: 2 gives "Level 2",
  // and 3 gives an empty value. For the other families it is on or off.
  if (family == kAnsi32)
    rows.push_back({65182, r.DebugInfo == 0 ? t(65326) : r.DebugInfo == 1 ? t(65242) : r.DebugInfo == 2 ? t(65243) : ""});
  else
    rows.push_back({65182, flag(r.DebugInfo)});
  rows.push_back({65183, flag(r.DefaultOptionFile)});
  rows.push_back({65188, flag(r.StackInfo)});
  if constexpr (requires { r.SetConstRamArea; }) rows.push_back({65180, flag(r.SetConstRamArea)});
  // A record type without an OtherOption list still gets the row, which then reads None.
  if constexpr (requires { r.OtherOption; })
    rows.push_back({65186, joined_or_none(r.OtherOption)});
  else
    rows.push_back({65186, t(65252)});
}

template <class R>
void language(std::vector<Row>& rows, const R& r) {
  rows.push_back({65174, pick(r.LangSignChar, 65256, 65263)});
  rows.push_back({65175, pick(r.LangSignBit, 65256, 65263)});
  rows.push_back({65177, pick(r.LangLevel, 65239, 65240)});
  rows.push_back({65176, flag(r.LangIntLib)});
  rows.push_back({65179, flag(r.LangVolatile)});
  rows.push_back({65178, flag(r.LangITRON)});
}

template <class L>
void optimisation(std::vector<Row>& rows, const L* l, int level) {
  // A null level gives empty values throughout. Level 0 has only the addressing, static data,
  // parameter and floating values, the same division the level dialog makes.
  const bool any = l != nullptr, detailed = any && level >= 1;
  // The getter runs only when its condition holds, so a null l is not dereferenced, and the row is
  // pushed either way to keep the entry numbers steady.
  auto v = [&](bool has, auto get) { return has ? get() : std::string(); };
  // This looks at the type and evaluates nothing, so it works for a null l as well.
  if constexpr (requires { l->OptCodeAddress; }) {
    rows.push_back({65193, v(any, [&] { return pick(l->OptCodeAddress, 65222, 65220); })});
    rows.push_back({65195, v(any, [&] { return pick(l->OptDataAddress, 65222, 65220); })});
    rows.push_back({65202, v(any, [&] { return pick(l->OptStaticData, 65223, 65219); })});
    rows.push_back({65199, v(any, [&] { return pick(l->OptParam, 65234, 65262); })});
  }
  rows.push_back({65194, v(any, [&] { return pick(l->OptFloating, 65235, 65232); })});
  if constexpr (requires { l->OptParamArea; }) rows.push_back({65190, v(detailed, [&] { return flag(l->OptParamArea); })});
  rows.push_back({65196, v(detailed, [&] { return flag(l->OptEopt); })});
  rows.push_back({65191, v(detailed, [&] { return flag(l->OptAlias); })});
  if constexpr (requires { l->OptSchedule; }) rows.push_back({65198, v(detailed, [&] { return flag(l->OptSchedule); })});
  rows.push_back({65203, v(detailed, [&] { return flag(l->OptUnRoll); })});
  rows.push_back({65197, v(detailed, [&] { return flag(l->OptInlineStdFunc); })});
  rows.push_back({65192, v(detailed, [&] { return flag(l->OptInlineAllFunc); })});
  // A box that is on gives "On" and the names below it, or "On" and "None" when the list is empty.
  rows.push_back({65200, v(detailed, [&] {
                    return l->OptInlineFunc == 0 ? t(65252) : t(65264) + "\r\n" + joined_or_none(l->OptSpecifyFunc);
                  })});
  rows.push_back({65201, v(detailed, [&] {
                    return l->OptInlineLine == 0 ? t(65252) : t(65264) + "\r\n" + l->OptSpecifyLine;
                  })});
}

// Labels of the sections by name, and the kind names by kind word.
int section_label(const std::string& s) {
  static const std::pair<const char*, int> k[] = {{"CODE", 65204},    {"INIT", 65210},     {"DCONST", 65211},
                                                  {"CONST", 65205},   {"CINIT", 65215},    {"DATA", 65206},
                                                  {"DIRINIT", 65208}, {"DIRCONST", 65207}, {"DIRDATA", 65209},
                                                  {"IO", 65212}};
  for (auto [n, id] : k)
    if (s == n) return id;
  // Each name in kSummaryOrder has an entry above, so output() does not reach this. A section
  // added to that order needs a label here too.
  return 0;
}
std::string kind_name(const std::string& word) {
  static const std::pair<const char*, int> k[] = {{"CODE", 65224}, {"CONST", 65228},    {"DATA", 65231},
                                                  {"DIR", 65225},  {"DIRCONST", 65230}, {"IO", 65237}};
  for (auto [n, id] : k)
    if (word == n) return t(id);
  // A kind word without an entry shows as a blank kind.
  return "";
}

// The summary lists sections in this order, whatever the family's own.
constexpr const char* kSummaryOrder[] = {"CODE", "INIT", "DCONST", "CONST", "CINIT",
                                         "DATA", "DIRINIT", "DIRCONST", "DIRDATA", "IO"};

template <size_t N, class Set, class Words>
void output(std::vector<Row>& rows, const std::array<SectionKind, N>& kinds, const Set* set, const Words& words) {
  rows.push_back({65213, set ? flag(set->OutputCComment) : ""});
  rows.push_back({65214, set ? flag(set->OutputAssembleList) : ""});
  // The outer loop sets the order of the rows and the inner one finds the family's section of that
  // name. A name the family lacks adds no row.
  for (const char* name : kSummaryOrder)
    for (size_t i = 0; i < N; ++i) {
      if (std::string(kinds[i].name) != name) continue;
      std::string v;
      if (set) {
        // The index is the position in the family's own table, not in the summary order, so
        // kinds[i] and Sections[i] are the same section. Sections needs an entry for every i below
        // N.
        const OutputSection& s = set->Sections[i];
        const std::string kind =
            s.Type >= 0 && static_cast<size_t>(s.Type) < words.size() ? kind_name(words[static_cast<size_t>(s.Type)]) : "";
        // A section named P of kind CODE at address 1000 reads "Name: P", "Kind: CODE" and
        // "Address: 1000" on three lines.
        v = t(65254) + s.Name + "\r\n" + kind + "\r\n" + t(65253) + s.Addr;
      }
      rows.push_back({section_label(name), v});
    }
}

// Categories are 0 general, 1 preprocessor, 2 language, 3 optimisation and 4 output. Any other
// category or an unknown family gives no rows.
std::vector<Row> rows_of(const CompileOptionStore& s, int family, int category) {
  std::vector<Row> rows;
  auto common = [&](const auto& r) {
    rows.push_back({65352, flag(r.CppComment)});
    rows.push_back({65216, flag(r.CommentIn)});
    rows.push_back({65217, joined_or_none(r.User_Inc)});
    rows.push_back({65218, joined_or_none(r.User_Mac)});
  };
  switch (family) {
    case k742:
      if (category == 0) general(rows, s.m_opt742, family);
      if (category == 1) common(s.m_opt742);
      if (category == 2) language(rows, s.m_opt742);
      if (category == 3)
        optimisation(rows, chosen_level(s.m_opt742.OptLev, s.m_opt742.OptimizeLevel), s.m_opt742.OptimizeLevel);
      if (category == 4) output(rows, kSections742, &s.m_opt742.Output, kTypeWords742);
      break;
    case k513: {
      const CompOpt513& r = s.m_opt513;
      if (category == 0) general(rows, r, family);
      if (category == 1) common(r);
      if (category == 2) language(rows, r);
      if (category == 3) optimisation(rows, chosen_level(r.OptLev, r.OptimizeLevel), r.OptimizeLevel);
      if (category == 4) {
        // A model outside the range gives a null set; output() then still lists the sections, with
        // empty values.
        const OutMemSet513* set =
            r.MemoryModel >= 0 && r.MemoryModel < kMemoryModels ? &r.OutMem[static_cast<size_t>(r.MemoryModel)] : nullptr;
        output(rows, kSections513, set, kTypeWords513);
      }
      break;
    }
    case k318:
      if (category == 0) general(rows, s.m_opt318, family);
      if (category == 1) common(s.m_opt318);
      if (category == 2) language(rows, s.m_opt318);
      if (category == 3)
        optimisation(rows, chosen_level(s.m_opt318.OptLev, s.m_opt318.OptimizeLevel), s.m_opt318.OptimizeLevel);
      if (category == 4) output(rows, kSections318, &s.m_opt318.Output, kTypeWords318);
      break;
    case kAnsi32: {
      const CompOptAnsi32& r = s.m_optAnsi32;
      if (category == 0) general(rows, r, family);
      if (category == 1) common(r);
      // These values and those of categories 3 and 4 are fixed texts, not read from the record.
      // The rows follow the order of language() and optimisation(), which must be matched by hand
      // when a row is added there.
      if (category == 2)
        rows = {{65174, t(65263)}, {65175, t(65263)}, {65177, t(65240)},
                {65176, t(65264)}, {65179, t(65264)}, {65178, t(65251)}};
      if (category == 3)
        rows = {{65193, t(65222)}, {65195, t(65222)}, {65202, t(65219)}, {65199, t(65262)}, {65194, t(65232)},
                {65196, t(65251)}, {65191, t(65251)}, {65198, t(65264)}, {65203, t(65264)}, {65197, t(65251)},
                {65192, t(65251)}, {65200, t(65252)}, {65201, t(65252)}};
      if (category == 4) {
        // Each pair is a position in kSections742 and the text id of its kind. The positions count
        // on the first five entries of that table keeping their order. The section's own name
        // serves as the Name text, and the address stays empty.
        const std::pair<int, int> fixed[] = {{0, 65224}, {1, 65231}, {2, 65228}, {3, 65231}, {4, 65237}};
        rows = {{65213, t(65251)}, {65214, t(65251)}};
        for (auto [i, kind] : fixed)
          rows.push_back({section_label(kSections742[static_cast<size_t>(i)].name),
                          t(65254) + kSections742[static_cast<size_t>(i)].name + "\r\n" + t(kind) + "\r\n" + t(65253)});
      }
      break;
    }
    default: break;
  }
  return rows;
}

}  // namespace

std::vector<std::string> CCompOptSummaryDlg::labels(int category) const {
  std::vector<std::string> out;
  for (const Row& r : rows_of(owner_.store(), family_, category)) out.push_back(t(r.first));
  return out;
}

std::string CCompOptSummaryDlg::value(int category, int entry) const {
  const std::vector<Row> rows = rows_of(owner_.store(), family_, category);
  // The range check also covers an empty category, where even entry 0 has no row.
  return entry >= 0 && entry < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(entry)].second : "";
}

void CCompOptSummaryDlg::OnInitDialog() {
  // The family must be set before OnCategoryChange, since labels() and value() build their rows
  // from it.
  family_ = owner_.m_nTarget;
  option_text_ = owner_.command_line();
  OnCategoryChange(0);
}

void CCompOptSummaryDlg::OnCategoryChange(int category) {
  category_ = category;
  items_ = labels(category);
  // The entry goes back to 0 because an old number would point at an unrelated row of the new
  // category.
  OnItemChange(0);
}

void CCompOptSummaryDlg::OnItemChange(int entry) {
  entry_ = entry;
  value_text_ = value(category_, entry);
}

void CCompOptSummaryDlg::Refresh() {
  option_text_ = owner_.command_line();
  // With the same family the labels still hold, so the chosen entry stays and only its value is
  // read again. With another family the category stays, but the labels are rebuilt and the entry
  // returns to 0. Until this call the window goes on showing the former family's record.
  if (owner_.m_nTarget == family_) {
    OnItemChange(entry_);
  } else {
    family_ = owner_.m_nTarget;
    OnCategoryChange(category_);
  }
}

}  // namespace cverify::compopt
