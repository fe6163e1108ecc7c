/*
 * Keeps the assembler's settings and lets them be set either by record number or by typed calls.
 * SetOption first checks that the option is offered, then that the value has the type the record
 * needs, and only then stores it; the typed setters store without looking at the offer. Levels,
 * the FPU channel and the list switches are held as text, where empty means not given, and the
 * getters turn them back into numbers. Defines, undefines and include folders are lists handled
 * through shared helpers that work by index.
 */
#include "ide/manager/options/asm_option.h"

#include "ide/manager/options/asm_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_lists.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";
// The position is the number used by SetMacroExpansionList and GetMacroExpansionList, so the order
// must stay as it is.
constexpr const char* kMacroListTexts[] = {"OFF", "ON", "OBJ"};

// The number of a level text, -1 for none; a text that is no number (only
// a hand-made entry holds one) counts as none.
int level_of(const std::string& text) {
  uint32_t value = 0;
  if (text.empty() || !ManCheckOptionValue(value, text, 10)) return -1;
  // The top bit is dropped so that a large number cannot turn negative and be mistaken for the -1
  // of a missing level.
  return static_cast<int>(value & 0x7FFFFFFF);
}

// These three answer null when the value holds another type, so SetOption can refuse a wrong type
// with a plain test and no exception.
const int32_t* as_int(const ManOptionValue& v) { return std::get_if<int32_t>(&v); }
const std::string* as_text(const ManOptionValue& v) { return std::get_if<std::string>(&v); }
const std::vector<std::string>* as_list(const ManOptionValue& v) { return std::get_if<std::vector<std::string>>(&v); }

}  // namespace

// The offers all start at 0, so until a series sets some, SetOption takes only the other options
// and the records it accepts without storing.
CToolOptionAsm::CToolOptionAsm() {
  table_ = kManAsmTable;
  record_count_ = kManAsmRecordCount;
  patterns_ = &kManAsmFiles;
}

// The ABI type is held as a pointer, so the copy reads the same number as the original, and that
// number has to outlive both.
CToolOptionAsm::CToolOptionAsm(const CToolOptionAsm& other)
    : CToolOption(other), offered_(other.offered_), v_(other.v_), abi_type_(other.abi_type_) {}

CToolOptionAsm::~CToolOptionAsm() = default;

// The ABI reference is left alone so that this object goes on reading the number it was bound to,
// whatever the source is bound to.
void CToolOptionAsm::CopyFrom(const CToolOptionAsm* other) {
  if (other == nullptr || other == this) return;
  offered_ = other->offered_;
  v_ = other->v_;
}

// Answers 1 when the record was accepted and 0 when it was refused, in which case nothing has
// changed. The item matters only for the list records, where it names an element or a whole-list
// operation, and for the page length.
int CToolOptionAsm::SetOption(int index, const ManOptionValue& value, int item, int reserved) {
  (void)reserved;
  const auto offered = [&](ManAsmOffer f) { return offered_[f] != 0; };
  const int32_t* number = as_int(value);
  const std::string* text = as_text(value);
  switch (index) {
    // The only stored record that depends on no offer.
    case kManOtherOptions:
      if (!text) return 0;
      SetOtherOptions(*text);
      return 1;
    case kAsmRecDebug:
      if (!offered(kAsmOfferDebug) || !number) return 0;
      v_.debug_info = *number;
      return 1;
    case kAsmRecListFile:
      if (!number) return 0;
      // Two pages share this record. The list page's offer is asked first, in the same order as in
      // ListFileOnCommandLine, so the value written is the one read there.
      if (offered(kAsmOfferListFile)) v_.list_file = *number;
      else if (offered(kAsmOfferListFileGeneral)) v_.list_file_general = *number;
      else return 0;
      return 1;
    case kAsmRecPageLength:
      if (!offered(kAsmOfferNoPageBreak) && !offered(kAsmOfferPageLength)) return 0;
      // One record carries two settings: item 0 is the switch for no page break, a number, and any
      // other item is the page length, a text.
      if (item != 0) {
        if (!text) return 0;
        v_.page_length = *text;
      } else {
        if (!number) return 0;
        v_.no_page_break = *number;
      }
      return 1;
    case kAsmRecPageWidth:
      if (!offered(kAsmOfferPageWidth) || !text) return 0;
      v_.page_width = *text;
      return 1;
    case kAsmRecInfoList:
    case kAsmRecInfoList + 1:
    case kAsmRecInfoList + 2:
    case kAsmRecInfoList + 3:
    case kAsmRecIncludeFileList: {
      // The records, the offers and ManAsmList run in the same order, so one distance serves all
      // three: kAsmRecInfoList + 2 gives 2, which is kAsmListSection and, counted from
      // kAsmOfferInfoList, kAsmOfferSectionList. A change of order in one has to be made in the
      // others.
      const int list = index - kAsmRecInfoList;
      if (!offered(static_cast<ManAsmOffer>(kAsmOfferInfoList + list)) || !number) return 0;
      SetList(static_cast<ManAsmList>(list), *number);
      return 1;
    }
    case kAsmRecMacroList:
      if (!offered(kAsmOfferMacroList) || !number) return 0;
      // A number outside 0 to 2 is not refused: it clears the setting, and the answer is still 1.
      SetMacroExpansionList(*number);
      return 1;
    case kAsmRecTabWidth:
      if (!offered(kAsmOfferTabWidth) || !text) return 0;
      v_.tab_width = *text;
      return 1;
    case kAsmRecDefine:
      if (!offered(kAsmOfferDefine)) return 0;
      // The item and the type of the value have to fit together: a resize needs a number, a
      // replacement a list, and an element a name with its value. An element must already exist,
      // so a caller filling the list one by one resizes it first.
      if (item == kManItemResize && number) SetDefineCount(*number);
      else if (item == kManItemReplace && as_list(value)) SetDefineList(*as_list(value));
      else if (item >= 0 && ManInList(v_.defines, item) && std::holds_alternative<ManNameValue>(value))
        SetDefine(item, std::get<ManNameValue>(value));
      else return 0;
      return 1;
    case kAsmRecUndefine:
      if (!offered(kAsmOfferUndefine)) return 0;
      if (item == kManItemResize && number) SetUndefineCount(*number);
      else if (item == kManItemReplace && as_list(value)) SetUndefineList(*as_list(value));
      else if (item >= 0 && ManInList(v_.undefines, item) && text) SetUndefine(item, *text);
      else return 0;
      return 1;
    case kAsmRecInclude:
      if (!offered(kAsmOfferInclude)) return 0;
      if (item == kManItemResize && number) SetIncludeCount(*number);
      else if (item == kManItemReplace && as_list(value)) SetIncludeList(*as_list(value));
      else if (item >= 0 && ManInList(v_.includes, item) && text) SetInclude(item, *text);
      else return 0;
      return 1;
    case kAsmRecOptimize:
      if (!offered(kAsmOfferOptimize) || !number) return 0;
      SetOptimizeLevel(*number);
      return 1;
    case kAsmRecFpu:
      if (!offered(kAsmOfferFpu) || !number) return 0;
      // The number is the channel plus one, as SetFpuChannel takes it, with 0 for no switch.
      SetFpuChannel(*number);
      return 1;
    case kAsmRecAccProtect:
      if (!offered(kAsmOfferAccProtect) || !number) return 0;
      v_.acc_protect = *number;
      return 1;
    case kAsmRecNoDefaultOptions:
      if (!offered(kAsmOfferNoDefaultOptions) || !number) return 0;
      v_.no_default_option_file = *number;
      return 1;
    case kAsmRecWarning:
      if (!offered(kAsmOfferWarning) || !number) return 0;
      SetWarningLevel(*number);
      return 1;
    case kAsmRecStartMessage:
      if (!offered(kAsmOfferStartMessage) || !number) return 0;
      v_.start_message = *number;
      return 1;
    // Switches the assembler knows that the manager keeps no setting of.
    case 1: case 3: case 4: case 6: case 16: case 17: case 18: case 22: case 23: case 26: case 27: case 29:
    case 31: case 33: case 35: case 36: case 37: case 38: case 39: case 40: case 41:
      // Accepted without being stored, so that a caller can tell a known switch from an unknown
      // record, which gets 0.
      return 1;
    default:
      return 0;
  }
}

void CToolOptionAsm::SetIncludeList(const std::vector<std::string>& folders) { ManSetFolderList(v_.includes, folders); }

void CToolOptionAsm::SetInclude(int index, std::string_view folder) { ManSetFolder(v_.includes, index, folder); }

std::string CToolOptionAsm::GetInclude(int index) const { return ManListItem(v_.includes, index); }

void CToolOptionAsm::InsertInclude(int index, std::string_view folder) { ManInsertFolder(v_.includes, index, folder); }

void CToolOptionAsm::RemoveInclude(int index) { ManRemoveListItem(v_.includes, index); }

void CToolOptionAsm::SetDefineCount(int n) { ManSizeList(v_.defines, n); }

void CToolOptionAsm::SetDefine(int index, const ManNameValue& define) {
  // An index outside the list is silently ignored. SetOption therefore checks the index itself
  // before calling, since it has to answer 0 in that case.
  if (ManInList(v_.defines, index)) v_.defines[static_cast<size_t>(index)] = ManDefineText(define);
}

ManNameValue CToolOptionAsm::GetDefine(int index) const { return ManSplitDefine(ManListItem(v_.defines, index)); }

void CToolOptionAsm::SetUndefineCount(int n) { ManSizeList(v_.undefines, n); }

void CToolOptionAsm::SetUndefine(int index, std::string_view name) {
  if (ManInList(v_.undefines, index)) v_.undefines[static_cast<size_t>(index)] = std::string(name);
}

std::string CToolOptionAsm::GetUndefine(int index) const { return ManListItem(v_.undefines, index); }

void CToolOptionAsm::SetIncludeCount(int n) { ManSizeList(v_.includes, n); }

// Level 0 is stored as "0" and is a given level; only a negative one leaves the text empty.
void CToolOptionAsm::SetOptimizeLevel(int level) { v_.optimize_level = level < 0 ? "" : std::to_string(level); }

int CToolOptionAsm::GetOptimizeLevel() const { return level_of(v_.optimize_level); }

// The text holds the channel itself, one less than the argument: 1 gives "0" and 3 gives "2",
// while 0 and below give the empty text.
void CToolOptionAsm::SetFpuChannel(int channel) { v_.fpu_channel = channel > 0 ? std::to_string(channel - 1) : ""; }

int CToolOptionAsm::GetFpuChannel() const {
  if (v_.fpu_channel.empty()) return 0;
  // Undoes the shift: "2" gives 3. A text that is no number gives -1 + 1 = 0, the same as no
  // switch.
  return level_of(v_.fpu_channel) + 1;
}

// Off is written out as "OFF", which keeps it apart from a list never given. GetList answers 0 for
// both; GetListText shows the difference.
void CToolOptionAsm::SetList(ManAsmList which, int on) { v_.lists[which] = on ? kOn : kOff; }

int CToolOptionAsm::GetList(ManAsmList which) const { return v_.lists[which] == kOn ? 1 : 0; }

void CToolOptionAsm::SetMacroExpansionList(int value) {
  v_.macro_list = value >= 0 && value <= 2 ? kMacroListTexts[value] : "";
}

int CToolOptionAsm::GetMacroExpansionList() const {
  // The empty text equals none of the three, so a setting not given falls through to -1.
  for (int i = 0; i < 3; ++i)
    if (v_.macro_list == kMacroListTexts[i]) return i;
  return -1;
}

void CToolOptionAsm::SetWarningLevel(int level) { v_.warning_level = level < 0 ? "" : std::to_string(level); }

int CToolOptionAsm::GetWarningLevel() const { return level_of(v_.warning_level); }

bool CToolOptionAsm::ListFileOnCommandLine() const {
  // Once the list page is offered its value alone decides: with list_file 0 and list_file_general
  // 1 the answer is false.
  if (offered_[kAsmOfferListFile]) return v_.list_file != 0;
  return offered_[kAsmOfferListFileGeneral] && v_.list_file_general != 0;
}
