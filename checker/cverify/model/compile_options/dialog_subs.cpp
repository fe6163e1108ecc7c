/*
 * Moves the settings of three sub-dialogs between their plain members and the option record of the
 * owner's family. OnInitDialog fills the members and OnOK writes them back, so OnOK must follow an
 * OnInitDialog, or the members' defaults would replace the stored settings. The family records are
 * different types, which is why templates and generic lambdas do the copying, picked by a family
 * test. A family other than 742, 513 and 318 matches no test, and then nothing is read or written.
 * The three name functions also word the levels and memory models for the option summary.
 */
#include "checker/cverify/model/compile_options/dialog_subs.h"

#include "checker/cverify/model/compile_options/dialog_ids.h"
#include "checker/cverify/model/compile_options/families.h"
#include "common/ui/model/resources.h"

namespace cverify::compopt {

namespace {

constexpr int kLevelNameIds[kLevels] = {65326, 65242, 65243, 65244, 65245, 65257, 65259};
// Optimisation and warning levels share their texts up to level 4 and part after it: level 5 is
// 65257 (Size) for optimisation but 65246 (Level 5) for warnings.
constexpr int kWarningNameIds[9] = {65326, 65242, 65243, 65244, 65245, 65246, 65247, 65248, 65249};
constexpr int kModelNameIds[kMemoryModels] = {65258, 65250, 65226, 65241};
constexpr size_t kInlineNameSlots = 256;
constexpr size_t kInlineNameChars = 260;

// Lines joined as the edit shows them, and the edit's lines back: a
// final line break gives one more, empty line.
std::string joined(const TextList& lines) { return OtherOptText(lines); }
TextList lines_of(const std::string& text) { return other_options_of_text(text); }

// The requires test asks at compile time whether this family's level type has OptCodeAddress, so
// one body serves types with different fields. Naming such a field outside the test would not
// compile for the types that lack it.
template <class Level>
void level_in(CCompOptLevelDlg& d, const Level& l, bool detailed) {
  d.floating = l.OptFloating;
  if constexpr (requires { l.OptCodeAddress; }) {
    d.code_address = l.OptCodeAddress;
    d.data_address = l.OptDataAddress;
    d.static_data = l.OptStaticData;
    d.param = l.OptParam;
    if (detailed) d.schedule = l.OptSchedule;
  } else if (detailed) {
    d.param_area = l.OptParamArea;
  }
  // Without the details the remaining members keep their defaults, and level_out leaves the same
  // fields of the record untouched.
  if (!detailed) return;
  d.eopt = l.OptEopt;
  d.alias = l.OptAlias;
  d.unroll = l.OptUnRoll;
  d.inline_std = l.OptInlineStdFunc;
  d.inline_all = l.OptInlineAllFunc;
  d.inline_func = l.OptInlineFunc;
  d.inline_line = l.OptInlineLine;
  d.line_limit = l.OptSpecifyLine;
  d.names = joined(l.OptSpecifyFunc);
}

template <class Level>
void level_out(const CCompOptLevelDlg& d, Level& l, bool detailed) {
  l.OptFloating = d.floating;
  if constexpr (requires { l.OptCodeAddress; }) {
    l.OptCodeAddress = d.code_address;
    l.OptDataAddress = d.data_address;
    l.OptStaticData = d.static_data;
    l.OptParam = d.param;
    if (detailed) l.OptSchedule = d.schedule;
  } else if (detailed) {
    l.OptParamArea = d.param_area;
  }
  if (!detailed) return;
  l.OptEopt = d.eopt;
  l.OptAlias = d.alias;
  l.OptUnRoll = d.unroll;
  l.OptInlineStdFunc = d.inline_std;
  l.OptInlineAllFunc = d.inline_all;
  l.OptInlineFunc = d.inline_func;
  l.OptInlineLine = d.inline_line;
  l.OptSpecifyLine = d.line_limit;
  // An empty edit is no name at all; otherwise every line is one, as far
  // as a level's slots go: 256 names, a line read up to 260 characters.
  l.OptSpecifyFunc.clear();
  // The list is cleared before this return, so emptying the edit removes the old names from the
  // record.
  if (d.names.empty()) return;
  l.OptSpecifyFunc = lines_of(d.names);
  // With 300 lines in the edit the first 256 are kept and the last 44 dropped.
  if (l.OptSpecifyFunc.size() > kInlineNameSlots) l.OptSpecifyFunc.resize(kInlineNameSlots);
  for (std::string& name : l.OptSpecifyFunc)
    if (name.size() > kInlineNameChars) name.resize(kInlineNameChars);
}

template <size_t N>
std::vector<std::string> names_of(const std::array<SectionKind, N>& kinds) {
  std::vector<std::string> out;
  for (const SectionKind& k : kinds) out.emplace_back(k.name);
  return out;
}

}  // namespace

std::string memory_model_name(int model) {
  return model >= 0 && model < kMemoryModels ? std::string(ui::text(kModelNameIds[model])) : std::string();
}
std::string optimize_level_name(int level) {
  return level >= 0 && level < kLevels ? std::string(ui::text(kLevelNameIds[level])) : std::string();
}
std::string warning_level_name(int level) {
  return level >= 0 && level < 9 ? std::string(ui::text(kWarningNameIds[level])) : std::string();
}

std::string sub_caption(const std::string& own, const CCompOptDlg& owner) { return own + owner.m_strCompilerSuffix; }

// The family is read from the owner here and again in OnOK, not kept as the other two dialogs keep
// it, so the owner's target must stay the same while this dialog is open.
void CCompOptLangDlg::OnInitDialog() {
  const int f = owner_.m_nTarget;
  auto in = [this](const auto& r) {
    m_nLangSignChar = r.LangSignChar;
    m_nLangSignBit = r.LangSignBit;
    m_nLangLevel = r.LangLevel;
    m_bLangIntLib = r.LangIntLib;
    m_bLangVolatile = r.LangVolatile;
    m_bLangITRON = r.LangITRON;
  };
  CompileOptionStore& s = owner_.store();
  if (f == k742) in(s.m_opt742);
  if (f == k513) in(s.m_opt513);
  if (f == k318) in(s.m_opt318);
}

void CCompOptLangDlg::OnOK() {
  const int f = owner_.m_nTarget;
  auto out = [this](auto& r) {
    r.LangSignChar = m_nLangSignChar;
    r.LangSignBit = m_nLangSignBit;
    r.LangLevel = m_nLangLevel;
    r.LangIntLib = m_bLangIntLib;
    r.LangVolatile = m_bLangVolatile;
    r.LangITRON = m_bLangITRON;
  };
  CompileOptionStore& s = owner_.store();
  if (f == k742) out(s.m_opt742);
  if (f == k513) out(s.m_opt513);
  if (f == k318) out(s.m_opt318);
}

// Family and level are fixed here, so OnOK writes to the level that OnInitDialog read even if the
// owner's choice changes in between. Another family gets level -1, which makes both methods return
// at once.
CCompOptLevelDlg::CCompOptLevelDlg(CCompOptDlg& owner) : owner_(owner), family_(owner.m_nTarget) {
  const CompileOptionStore& s = owner.store();
  level_ = family_ == k742 ? s.m_opt742.OptimizeLevel
           : family_ == k513 ? s.m_opt513.OptimizeLevel
           : family_ == k318 ? s.m_opt318.OptimizeLevel
                             : -1;
}

int CCompOptLevelDlg::template_id() const {
  return family_ == k742 ? ids::kLevelDlg742 : family_ == k513 ? ids::kLevelDlg513 : ids::kLevelDlg318;
}

std::string CCompOptLevelDlg::level_name() const { return optimize_level_name(level_); }

void CCompOptLevelDlg::OnInitDialog() {
  // The level is the index into OptLev, so a value outside the table has to stop here.
  if (level_ < 0 || level_ >= kLevels) return;
  const auto at = static_cast<size_t>(level_);
  CompileOptionStore& s = owner_.store();
  if (family_ == k742) level_in(*this, s.m_opt742.OptLev[at], detailed());
  if (family_ == k513) level_in(*this, s.m_opt513.OptLev[at], detailed());
  if (family_ == k318) level_in(*this, s.m_opt318.OptLev[at], detailed());
}

void CCompOptLevelDlg::OnOK() {
  if (level_ < 0 || level_ >= kLevels) return;
  const auto at = static_cast<size_t>(level_);
  CompileOptionStore& s = owner_.store();
  if (family_ == k742) level_out(*this, s.m_opt742.OptLev[at], detailed());
  if (family_ == k513) level_out(*this, s.m_opt513.OptLev[at], detailed());
  if (family_ == k318) level_out(*this, s.m_opt318.OptLev[at], detailed());
}

// A click changes its own flag and no other. Turning no-inline on leaves inline_line and the size
// text as they are; enabled() merely disables them, and OnOK still stores them.
void CCompOptLevelDlg::OnNoInlineClicked(bool on) { inline_all = on ? 1 : 0; }
void CCompOptLevelDlg::OnInlineFuncClicked(bool on) { inline_func = on ? 1 : 0; }
void CCompOptLevelDlg::OnInlineLineClicked(bool on) { inline_line = on ? 1 : 0; }

// Keep this in step with level_in and level_out: for a valid level, a control is shown when its
// value is copied. At level 0 of the 513 family that is the floating group alone.
bool CCompOptLevelDlg::visible(int control) const {
  switch (control) {
    case ids::kFloating: return true;
    case ids::kCodeAddress:
    case ids::kDataAddress:
    case ids::kStaticData:
    case ids::kParam: return family_ == k742;
    case ids::kSchedule: return family_ == k742 && detailed();
    case ids::kParamArea: return family_ != k742 && detailed();
    default: return detailed();
  }
}

// No-inline and the listed functions exclude each other; the list and
// the size are editable only under their own box.
bool CCompOptLevelDlg::enabled(int control) const {
  switch (control) {
    // If a record holds both flags, the first term keeps no-inline enabled so that it can be
    // switched off. With the second term alone both boxes would be disabled and neither could be
    // cleared.
    case ids::kNoInline: return inline_all != 0 || inline_func == 0;
    case ids::kInlineFunc:
    case ids::kInlineLine: return inline_all == 0;
    case ids::kFuncNames: return inline_all == 0 && inline_func != 0;
    case ids::kLineLimit:
    case ids::kLineSpin: return inline_all == 0 && inline_line != 0;
    default: return true;
  }
}

// The model is kept from here on so that OnOK writes the same OutMem set that OnInitDialog read.
// It is taken from the 513 record whatever the family, but used for the 513 family alone.
CCompOptOutputDlg::CCompOptOutputDlg(CCompOptDlg& owner)
    : owner_(owner), family_(owner.m_nTarget), model_(owner.store().m_opt513.MemoryModel) {
  if (family_ == k742) sections_ = names_of(kSections742);
  if (family_ == k513) sections_ = names_of(kSections513);
  if (family_ == k318) sections_ = names_of(kSections318);
  // A value belongs to the section name at the same index; copy_in and copy_out rely on the record
  // using that order too.
  values.resize(sections_.size());
}

int CCompOptOutputDlg::template_id() const {
  return family_ == k742 ? ids::kOutputDlg742 : family_ == k513 ? ids::kOutputDlg513 : ids::kOutputDlg318;
}

std::string CCompOptOutputDlg::caption_extra() const {
  // Model 1 of the 513 family gives "( MEDIUM )".
  return family_ == k513 ? "( " + memory_model_name(model_) + " )" : std::string();
}

// The position of a word in this list is the number a section keeps in Type, so the order of the
// word tables carries meaning.
std::vector<std::string> CCompOptOutputDlg::kind_words() const {
  std::vector<std::string> out;
  auto add = [&out](const auto& words) {
    for (const char* w : words) out.emplace_back(w);
  };
  if (family_ == k742) add(kTypeWords742);
  if (family_ == k513) add(kTypeWords513);
  if (family_ == k318) add(kTypeWords318);
  return out;
}

template <class Set>
void CCompOptOutputDlg::copy_in(const Set& set) {
  assemble_list = set.OutputAssembleList;
  c_comment = set.OutputCComment;
  for (size_t i = 0; i < values.size() && i < set.Sections.size(); ++i) values[i] = set.Sections[i];
}

template <class Set>
void CCompOptOutputDlg::copy_out(Set& set) const {
  set.OutputAssembleList = assemble_list;
  set.OutputCComment = c_comment;
  for (size_t i = 0; i < values.size() && i < set.Sections.size(); ++i) set.Sections[i] = values[i];
}

void CCompOptOutputDlg::OnInitDialog() {
  CompileOptionStore& s = owner_.store();
  if (family_ == k742) copy_in(s.m_opt742.Output);
  if (family_ == k318) copy_in(s.m_opt318.Output);
  // The 513 family has one output set per memory model. With a model outside the range the members
  // keep their defaults, and OnOK skips the record by the same test.
  if (family_ == k513 && model_ >= 0 && model_ < kMemoryModels) copy_in(s.m_opt513.OutMem[static_cast<size_t>(model_)]);
}

void CCompOptOutputDlg::OnOK() {
  CompileOptionStore& s = owner_.store();
  if (family_ == k742) copy_out(s.m_opt742.Output);
  if (family_ == k318) copy_out(s.m_opt318.Output);
  if (family_ == k513 && model_ >= 0 && model_ < kMemoryModels) copy_out(s.m_opt513.OutMem[static_cast<size_t>(model_)]);
}

}  // namespace cverify::compopt
