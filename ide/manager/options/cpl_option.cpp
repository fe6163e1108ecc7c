/*
 * Keeps one set of C compiler settings and turns numbers, keywords and lists into the stored form
 * and back. SetOption is the entry by record number: it checks the support flag and the value's
 * type, then hands over to a setter or stores directly, and answers 1 for accepted or 0 for
 * refused. Settings live in v_ as flags, keyword texts, lists, or indexes whose meaning depends on
 * supported_. The support flags therefore have to be in place before an indexed setting is set or
 * formatted. Two constant tables, checked at compile time, drive the keyword and indexed settings.
 */
#include "ide/manager/options/cpl_option.h"

#include "ide/manager/options/cpl_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_lists.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"

namespace {

// The first two entries of kManCplAIndex, so index 0 or 1 means the same keyword in both forms;
// only index 2 (A8) needs the longer list.
constexpr const char* kAIndexTwo[] = {"A1", "A4", nullptr};
// Not a prefix of kManCplJ, which starts with "e": index 1 is "c" here but "a" there, so a stored
// index can't be carried from one form to the other.
constexpr const char* kJTwo[] = {"a", "c", nullptr};
// The schedule index lists its keywords the other way round from the table.
constexpr const char* kScheduleIndex[] = {"SCHEDULE", "NOSCHEDULE", nullptr};

// When an indexed setting's line is written: for every index, or for any
// index but 0.
enum class Written { kAlways, kNotZero };

// One indexed setting: the lists its index may point into and how its line is written. A setting
// with a single form names it twice, so IndexedValues needs no special case.
struct IndexedRow {
  ManCplIndexed which;
  int record;                    // the switch the line is written with
  ManCplSupport form;            // the first form: looked at first
  const char* const* values;
  ManCplSupport other_form;      // the second form, or the first again
  const char* const* other_values;
  Written written;
};

constexpr IndexedRow kIndexed[] = {
    {kCplIdxA, kCplRecAIndex, kCplSupAIndex2, kAIndexTwo, kCplSupAIndex3, kManCplAIndex, Written::kAlways},
    {kCplIdxArg, kCplRecArg, kCplSupArg, kManCplArg, kCplSupArg, kManCplArg, Written::kAlways},
    {kCplIdxAlias, kCplRecAlias, kCplSupAlias, kManCplAlias, kCplSupAlias, kManCplAlias, Written::kNotZero},
    {kCplIdxBit, kCplRecBit, kCplSupBit, kManCplBit, kCplSupBit, kManCplBit, Written::kNotZero},
    {kCplIdxJ, kCplRecJ, kCplSupJIndex2, kJTwo, kCplSupJIndex3, kManCplJ, Written::kNotZero},
    {kCplIdxT, kCplRecT, kCplSupT, kManCplT, kCplSupT, kManCplT, Written::kNotZero},
    {kCplIdxGs, kCplRecGs, kCplSupGs, kManCplGs, kCplSupGs, kManCplGs, Written::kNotZero},
    {kCplIdxNe, kCplRecNe, kCplSupNe, kManCplNe, kCplSupNe, kManCplNe, Written::kNotZero},
    {kCplIdxPredicate, kCplRecPredicate, kCplSupPredicate, kManCplPredicate, kCplSupPredicate, kManCplPredicate,
     Written::kNotZero},
    {kCplIdxSwpl, kCplRecSwpl, kCplSupSwpl, kManCplSwpl, kCplSupSwpl, kManCplSwpl, Written::kNotZero},
    {kCplIdxSchedule, kCplRecSchedule, kCplSupScheduleIndex, kScheduleIndex, kCplSupScheduleIndex, kScheduleIndex,
     Written::kNotZero},
};
// The order check below only walks the rows that exist; this one catches a setting added to the
// enum without a row.
static_assert(std::size(kIndexed) == kCplIndexedCount);
// IndexedValues and FormatIndexed subscript kIndexed with the enum value and never search it, so a
// row out of place would give one setting another's keywords and switch.
constexpr bool indexed_in_order() {
  for (size_t i = 0; i < std::size(kIndexed); ++i)
    if (kIndexed[i].which != static_cast<ManCplIndexed>(i)) return false;
  return true;
}
static_assert(indexed_in_order());

// An on/off setting: the text it keeps when on and when off, and whether
// its test is "not empty" or "the on keyword, without case".
struct KeywordRow {
  ManCplKeyword which;
  const char* on;
  const char* off;
  // True makes any stored text count as on, even one that differs from the on keyword; false makes
  // an unknown text count as off.
  bool any_text_is_on;
};

constexpr KeywordRow kKeywords[] = {
    {kCplKwListInfo, "LIST", "", true},       {kCplKwVantos, "VANTOS", "", true},
    {kCplKwAddSp, "ADDSP", "NOADDSP", false}, {kCplKwUnroll, "UNROLL", "NOUNROLL", false},
    {kCplKwSchedule, "SCHEDULE", "NOSCHEDULE", false}, {kCplKwEopt, "EOPT", "NOEOPT", false},
    {kCplKwLib, "LIB", "NOLIB", false},       {kCplKwStackInfo, "STACK", "", true},
    {kCplKwVarOrder, "normal", "", false},    {kCplKwFconst, "FCONST", "", false},
    {kCplKwNoIntLib, "NOINTLIB", "", false},  {kCplKwNoVolatile, "NOVOLATILE", "", false},
    {kCplKwSchar, "SCHAR", "", false},
};
static_assert(std::size(kKeywords) == kCplKeywordCount);
// SetKeyword and IsKeyword subscript the table by enum value, so each row has to stand at its own
// number.
constexpr bool keywords_in_order() {
  for (size_t i = 0; i < std::size(kKeywords); ++i)
    if (kKeywords[i].which != static_cast<ManCplKeyword>(i)) return false;
  return true;
}
static_assert(keywords_in_order());

// The position is the number SetSpeedSize takes and GetSpeedSize returns; it isn't the order of
// kManCplSpeedSize, where SIZE comes first.
constexpr const char* kSpeedSize[] = {"", "SPEED", "SIZE"};
// The first element of each list SetAddressMode builds, in mode order. A change to one has to be
// made in the other, or a mode set could not be read back.
constexpr const char* kAddressModes[] = {"SHORTADDRESS", "SHORTADDRESS=CODE", "SHORTADDRESS=DATA", "LONGADDRESS"};

// Copies the entries before the nullptr, which every list passed here must end with. The views
// point at the list's own strings, so they stay valid after the vector is gone.
std::vector<std::string_view> values_of(const char* const* list) {
  std::vector<std::string_view> v;
  for (; *list != nullptr; ++list) v.emplace_back(*list);
  return v;
}

// Gives none for an empty or unreadable text. The mask drops the top bit, so a number read is
// never negative and can't be mistaken for a none of -1.
int number_of(const std::string& text, int none) {
  uint32_t value = 0;
  if (text.empty()) return none;
  if (!ManCheckOptionValue(value, text, 10)) return none;
  return static_cast<int>(value & 0x7FFFFFFF);
}

// These three give null when the value holds another type, which is how SetOption detects a
// mismatch. The pointer leads into v and must not outlive it.
const int32_t* as_int(const ManOptionValue& v) { return std::get_if<int32_t>(&v); }
const std::string* as_text(const ManOptionValue& v) { return std::get_if<std::string>(&v); }
const std::vector<std::string>* as_list(const ManOptionValue& v) { return std::get_if<std::vector<std::string>>(&v); }

}  // namespace

CToolOptionCpl::CToolOptionCpl() {
  table_ = kManCplTable;
  record_count_ = kManCplRecordCount;
  patterns_ = &kManCplFiles;
}

// Sets no table, count or patterns itself; those are left to the base copy. Both objects then
// point at the same ABI value, which neither of them deletes.
CToolOptionCpl::CToolOptionCpl(const CToolOptionCpl& other)
    : CToolOption(other), supported_(other.supported_), v_(other.v_), abi_type_(other.abi_type_) {}

CToolOptionCpl::~CToolOptionCpl() = default;

// The member kind and project level are part of v_ and come along too. The base class's own state
// isn't copied; only the table, count and patterns are set again.
void CToolOptionCpl::CopyFrom(const CToolOptionCpl* other) {
  if (other == nullptr || other == this) return;
  supported_ = other->supported_;
  v_ = other->v_;
  table_ = kManCplTable;
  record_count_ = kManCplRecordCount;
  patterns_ = &kManCplFiles;
}

// The value's type and item together choose the operation. For the lists, item is a resize or
// replace code or an element's index; for indexed settings, x, xauto and the address it only
// matters whether it is 0. Flags and keywords ignore it.
int CToolOptionCpl::SetOption(int index, const ManOptionValue& value, int item, int reserved) {
  (void)reserved;
  const int32_t* number = as_int(value);
  const std::string* text = as_text(value);
  const std::vector<std::string>* list = as_list(value);
  // A switch stored as given, or kept as its keyword.
  const auto flag = [&](ManCplSupport s, int32_t& target, bool inverse = false) {
    // The number is kept as given, so 5 stays 5; only the inverse form reduces it to 0 or 1.
    if (!Supported(s) || !number) return 0;
    target = inverse ? !*number : *number;
    return 1;
  };
  const auto keyword = [&](ManCplSupport s, ManCplKeyword k) {
    if (!Supported(s) || !number) return 0;
    SetKeyword(k, *number);
    return 1;
  };
  // item not 0: the keyword in a text; else the index in a number.
  const auto indexed = [&](bool supported, ManCplIndexed which) {
    // A keyword that isn't in the list still counts as accepted: ParseIndexed stores 0 and the
    // result is 1.
    if (!supported) return 0;
    if (item != 0 && text) ParseIndexed(which, *text);
    else if (item == 0 && number) SetIndexed(which, *number);
    else return 0;
    return 1;
  };
  // The three lists: sized, replaced, or one element set.
  const auto list_item = [&](ManCplSupport s, std::vector<std::string>& target, auto&& set_item) {
    // An element can only be set inside the current size, so a caller filling a list element by
    // element has to resize it first. set_item runs after that range check and may subscript
    // directly.
    if (!Supported(s)) return 0;
    if (item == kManItemResize && number) ManSizeList(target, *number);
    else if (item == kManItemReplace && list) target = *list;
    else if (item >= 0 && ManInList(target, item)) return set_item() ? 1 : 0;
    else return 0;
    return 1;
  };
  switch (index) {
    case kManOtherOptions:
      if (!text) return 0;
      SetOtherOptions(*text);
      return 1;
    case kCplRecXdof: return flag(kCplSupXdof, v_.switch_xdof);
    case kCplRecListInfo: return keyword(kCplSupListInfo, kCplKwListInfo);
    case kCplRecStackInfo: return keyword(kCplSupStackInfo, kCplKwStackInfo);
    case kCplRecV: return flag(kCplSupV, v_.switch_v);
    case kCplRecWLevel:
      // Either form is enough, and both store the same text.
      if ((!Supported(kCplSupWLevel) && !Supported(kCplSupWLevel2)) || !number) return 0;
      SetWLevel(*number);
      return 1;
    case kCplRecDefine:
      return list_item(kCplSupDefine, v_.defines, [&] {
        if (!std::holds_alternative<ManNameValue>(value)) return false;
        SetDefine(item, std::get<ManNameValue>(value));
        return true;
      });
    case kCplRecInclude:
      // Taken out ahead of list_item, whose replacement is a plain assignment, so that a whole
      // include list passes through the folder helper as single folders do.
      if (item == kManItemReplace && Supported(kCplSupInclude) && list) {
        SetIncludeList(*list);
        return 1;
      }
      return list_item(kCplSupInclude, v_.includes, [&] {
        if (!text) return false;
        SetInclude(item, *text);
        return true;
      });
    case kCplRecUndefine:
      return list_item(kCplSupUndefine, v_.undefines, [&] {
        if (!text) return false;
        v_.undefines[static_cast<size_t>(item)] = *text;
        return true;
      });
    case kCplRecAddSp: return keyword(kCplSupAddSp, kCplKwAddSp);
    case kCplRecAIndex: return indexed(Supported(kCplSupAIndex2) || Supported(kCplSupAIndex3), kCplIdxA);
    case kCplRecEopt: return keyword(kCplSupEopt, kCplKwEopt);
    case kCplRecAlias: return indexed(Supported(kCplSupAlias), kCplIdxAlias);
    // The schedule switch's index is still refused where its own
    // support is missing.
    case kCplRecSchedule: return indexed(Supported(kCplSupScheduleText), kCplIdxSchedule);
    case kCplRecUnroll: return keyword(kCplSupUnroll, kCplKwUnroll);
    case kCplRecNoVolatile: return keyword(kCplSupNoVolatile, kCplKwNoVolatile);
    case kCplRecSpeedSize:
      if (!Supported(kCplSupSpeedSize) || !number) return 0;
      SetSpeedSize(*number);
      return 1;
    case kCplRecOptimize:
      if (!Supported(kCplSupOptimize) || !number) return 0;
      SetOptimizeLevel(*number);
      return 1;
    case kCplRecXList:
      if (!Supported(kCplSupXList)) return 0;
      if (item != 0 && list) SetXList(*list);
      else if (item == 0 && text) SetXListText(*text);
      else return 0;
      return 1;
    case kCplRecXauto:
      // The switch and its number are kept apart: turning xauto on or off leaves the number alone,
      // and setting the number doesn't turn it on.
      if (!Supported(kCplSupXauto)) return 0;
      if (item != 0 && number) v_.xauto_enabled = *number;
      else if (item == 0 && text) SetXautoValue(*text);
      else return 0;
      return 1;
    case kCplRecLib: return keyword(kCplSupLib, kCplKwLib);
    case kCplRecNoIntLib: return keyword(kCplSupNoIntLib, kCplKwNoIntLib);
    case kCplRecVantos: return keyword(kCplSupVantos, kCplKwVantos);
    case kCplRecJ: return indexed(Supported(kCplSupJIndex2) || Supported(kCplSupJIndex3), kCplIdxJ);
    case kCplRecFconst: return keyword(kCplSupFconst, kCplKwFconst);
    case kCplRecBit: return indexed(Supported(kCplSupBit), kCplIdxBit);
    case kCplRecSchar: return keyword(kCplSupSchar, kCplKwSchar);
    case kCplRecG: return flag(kCplSupG, v_.switch_g);
    case kCplRecArg: return indexed(Supported(kCplSupArg), kCplIdxArg);
    case kCplRecAddress:
      if (!Supported(kCplSupAddress)) return 0;
      if (item != 0 && list) SetAddressList(*list);
      else if (item == 0 && number) SetAddressMode(*number);
      else return 0;
      return 1;
    case kCplRecModel:
      if (!Supported(kCplSupModel) || !number) return 0;
      SetModel(*number);
      return 1;
    case kCplRecRamConst: return flag(kCplSupRamConst, v_.ram_const);
    case kCplRecB: return flag(kCplSupB, v_.switch_b);
    case kCplRecVarOrder: return keyword(kCplSupVarOrder, kCplKwVarOrder);
    case kCplRecNoAutoInstantiation: return flag(kCplSupNoAutoInstantiation, v_.no_auto_instantiation);
    case kCplRecT: return indexed(Supported(kCplSupT), kCplIdxT);
    // Both for-init switches share one field: 1 for the new form stores 0 and 1 for the old form
    // stores 1, so the last one set wins. The alternative token pair below works the same way.
    case kCplRecNewForInit: return flag(kCplSupOldForInit, v_.old_for_init, true);
    case kCplRecOldForInit: return flag(kCplSupOldForInit, v_.old_for_init);
    case kCplRecAlternativeTokens: return flag(kCplSupAlternativeTokens, v_.alternative_tokens);
    case kCplRecNoAlternativeTokens: return flag(kCplSupAlternativeTokens, v_.alternative_tokens, true);
    case kCplRecGs: return indexed(Supported(kCplSupGs), kCplIdxGs);
    case kCplRecNe: return indexed(Supported(kCplSupNe), kCplIdxNe);
    case kCplRecPredicate: return indexed(Supported(kCplSupPredicate), kCplIdxPredicate);
    case kCplRecSwpl: return indexed(Supported(kCplSupSwpl), kCplIdxSwpl);
    // Switches the compiler knows that the manager keeps no setting of.
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 9: case 10: case 11: case 12: case 17:
    case 19: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 48: case 49: case 51:
    case 56: case 57: case 58: case 61: case 68: case 69: case 70:
      // Accepted without looking at value or item, and nothing is stored, so 1 doesn't prove that
      // a setting changed.
      return 1;
    default:
      return 0;
  }
}

void CToolOptionCpl::SetIncludeList(const std::vector<std::string>& folders) { ManSetFolderList(v_.includes, folders); }

void CToolOptionCpl::SetInclude(int index, std::string_view folder) { ManSetFolder(v_.includes, index, folder); }

std::string CToolOptionCpl::GetInclude(int index) const { return ManListItem(v_.includes, index); }

void CToolOptionCpl::InsertInclude(int index, std::string_view folder) { ManInsertFolder(v_.includes, index, folder); }

void CToolOptionCpl::RemoveInclude(int index) { ManRemoveListItem(v_.includes, index); }

// An index outside the list is ignored; the list never grows here.
void CToolOptionCpl::SetDefine(int index, const ManNameValue& define) {
  if (ManInList(v_.defines, index)) v_.defines[static_cast<size_t>(index)] = ManDefineText(define);
}

ManNameValue CToolOptionCpl::GetDefine(int index) const { return ManSplitDefine(ManListItem(v_.defines, index)); }

// The test also keeps the subscript inside the three entries; any other number clears the word.
void CToolOptionCpl::SetSpeedSize(int value) { v_.speed_size = value == 1 || value == 2 ? kSpeedSize[value] : ""; }

// Compares with case, unlike IsKeyword: "speed" reads as 0.
int CToolOptionCpl::GetSpeedSize() const {
  if (v_.speed_size == kSpeedSize[1]) return 1;
  if (v_.speed_size == kSpeedSize[2]) return 2;
  return 0;
}

// Also rewrites the speed or size word, so a separate SetSpeedSize has to come after it: SIZE
// followed by level 3 ends as "3" with no word. Level 6 stores "3" and SIZE, and GetOptimizeLevel
// then gives 3. A level outside 0 to 6 stores "0" and leaves the word as it was.
void CToolOptionCpl::SetOptimizeLevel(int level) {
  int stored = 0;
  if (level == 5) {
    stored = 4;
    SetSpeedSize(1);
  } else if (level == 6) {
    stored = 3;
    SetSpeedSize(2);
  } else if (level >= 0 && level <= 4) {
    stored = level;
    v_.speed_size.clear();
  }
  v_.optimize_level = std::to_string(stored);
}

int CToolOptionCpl::GetOptimizeLevel() const {
  const int level = number_of(v_.optimize_level, 0);
  // A stored text of "5" or "6" comes back unchanged, though SetOptimizeLevel itself never stores
  // one.
  return level > 6 ? 0 : level;
}

void CToolOptionCpl::SetAddressMode(int mode) {
  // Emptied before the switch, so an unknown mode leaves an empty list and GetAddressMode gives
  // -1.
  v_.address_list.clear();
  switch (mode) {
    case 0: v_.address_list = {"SHORTADDRESS"}; break;
    case 1: v_.address_list = {"SHORTADDRESS=CODE", "LONGADDRESS=DATA"}; break;
    case 2: v_.address_list = {"SHORTADDRESS=DATA", "LONGADDRESS=CODE"}; break;
    case 3: v_.address_list = {"LONGADDRESS"}; break;
    default: break;
  }
}

// Only the first element decides. A list beginning with "LONGADDRESS=DATA" has no mode, even if
// "SHORTADDRESS=CODE" follows.
int CToolOptionCpl::GetAddressMode() const {
  if (v_.address_list.empty()) return -1;
  for (int mode = 0; mode < 4; ++mode)
    if (v_.address_list[0] == kAddressModes[mode]) return mode;
  return -1;
}

void CToolOptionCpl::SetModel(int model) {
  // The bound also keeps the subscript off the closing nullptr, which must not be assigned to a
  // string.
  if (model >= 0 && model <= 3) v_.model = kManCplModel[model];
}

int CToolOptionCpl::GetModel() const {
  for (int model = 0; model < 4; ++model)
    if (v_.model == kManCplModel[model]) return model;
  return -1;
}

void CToolOptionCpl::SetWLevel(int level) { v_.w_level = level >= 0 && level <= 8 ? std::to_string(level) : ""; }

// None is -1 because 0 is a real level. The limit of 8 is applied only when setting, so a larger
// stored number is returned as it is.
int CToolOptionCpl::GetWLevel() const { return number_of(v_.w_level, -1); }

void CToolOptionCpl::SetXautoValue(std::string_view text) {
  uint32_t value = 0;
  std::string decimal;
  // The range is tested only once the text has been read as a number: "127" is kept, while "128"
  // and "abc" both end as "30".
  if (ManCheckOptionValue(value, text, 10) && value <= 127 && ManRadixTextToText(text, decimal, 10, 10))
    v_.xauto_value = decimal;
  else
    v_.xauto_value = "30";
}

void CToolOptionCpl::SetXListText(std::string_view text) {
  v_.x_list.clear();
  ManSplitAtAny(text, ",", v_.x_list);
}

std::string CToolOptionCpl::GetXListText() const {
  std::string joined;
  for (const std::string& x : v_.x_list) {
    // The comma depends on text already joined, not on position: an empty name at the start leaves
    // no comma, while one in the middle gives "a,,b".
    if (!joined.empty()) joined += ',';
    joined += x;
  }
  return joined;
}

void CToolOptionCpl::SetKeyword(ManCplKeyword which, int on) {
  v_.keywords[which] = on ? kKeywords[which].on : kKeywords[which].off;
}

// A setting never given reads the same as one turned off; GetKeywordText tells an empty ADDSP text
// from "NOADDSP".
int CToolOptionCpl::IsKeyword(ManCplKeyword which) const {
  const std::string& text = v_.keywords[which];
  if (kKeywords[which].any_text_is_on) return text.empty() ? 0 : 1;
  return ManEqualNoCase(text, kKeywords[which].on) ? 1 : 0;
}

std::vector<std::string_view> CToolOptionCpl::IndexedValues(ManCplIndexed which) const {
  const IndexedRow& row = kIndexed[which];
  // The first form wins when both are supported, so A8 can't be reached while kCplSupAIndex2 is
  // on.
  if (Supported(row.form)) return values_of(row.values);
  if (Supported(row.other_form)) return values_of(row.other_values);
  return {};
}

// The range is that of the form supported at this moment; with no form supported the list is empty
// and 0 is stored.
void CToolOptionCpl::SetIndexed(ManCplIndexed which, int index) {
  const std::vector<std::string_view> values = IndexedValues(which);
  v_.indexes[which] = index >= 0 && static_cast<size_t>(index) < values.size() ? index : 0;
}

void CToolOptionCpl::ParseIndexed(ManCplIndexed which, std::string_view keyword) {
  const std::vector<std::string_view> values = IndexedValues(which);
  v_.indexes[which] = 0;
  for (size_t i = 0; i < values.size(); ++i)
    if (ManEqualNoCase(keyword, values[i])) {
      v_.indexes[which] = static_cast<int32_t>(i);
      return;
    }
}

std::string CToolOptionCpl::FormatIndexed(ManCplIndexed which, std::string_view ending) const {
  const IndexedRow& row = kIndexed[which];
  const std::vector<std::string_view> values = IndexedValues(which);
  const int32_t index = v_.indexes[which];
  // Checked again because SetSupported can change the list after the index was stored: index 2 for
  // A8 gives no line once only A1 and A4 are left.
  if (values.empty() || index < 0 || static_cast<size_t>(index) >= values.size()) return {};
  // With ALIAS at 0 nothing is written and at 1 "-K NOALIAS"; A1 at 0 is still written, as "-K
  // A1".
  if (row.written == Written::kNotZero && index == 0) return {};
  std::string line = "-";
  line.append(kManCplTable[row.record].name).append(" ").append(values[static_cast<size_t>(index)]).append(ending);
  return line;
}
