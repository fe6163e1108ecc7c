#include "ide/editor/control/member_table.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace uxo {
namespace {

const std::unordered_map<std::string_view, const MemberInfo*>& by_name() {
  static const auto* map = [] {
    auto* m = new std::unordered_map<std::string_view, const MemberInfo*>;
    for (const MemberInfo& row : kMembers) m->emplace(row.name, &row);
    return m;
  }();
  return *map;
}

const std::unordered_map<int32_t, const MemberInfo*>& by_id() {
  static const auto* map = [] {
    auto* m = new std::unordered_map<int32_t, const MemberInfo*>;
    for (const MemberInfo& row : kMembers) m->emplace(row.id, &row);
    return m;
  }();
  return *map;
}

bool is_find_member(int32_t id) {
  switch (static_cast<UxoEdDispId>(id)) {
    case UxoEdDispId::kNextFind:
    case UxoEdDispId::kNextRep:
    case UxoEdDispId::kStartFind:
    case UxoEdDispId::kStartRep:
      return true;
    default:
      return false;
  }
}

// Texts whose null the member reads as the empty text.
bool null_is_empty(int32_t id, size_t index) {
  switch (static_cast<UxoEdDispId>(id)) {
    case UxoEdDispId::kStartRep:
    case UxoEdDispId::kRepAll:
      return index == 1;
    case UxoEdDispId::kSetBkupFileName:
      return true;
    default:
      return false;
  }
}

int32_t AsI4(const MemberValue& v) { return std::get<int32_t>(v); }
int16_t AsI2(const MemberValue& v) { return static_cast<int16_t>(std::get<int32_t>(v)); }
int AsInt(const MemberValue& v) { return std::get<int32_t>(v); }
std::string AsText(const MemberValue& v) {
  return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
}

template <class T>
InvokeStatus Ok(MemberValue* result, T value) {
  if (result) {
    if constexpr (std::is_same_v<T, std::string>)
      *result = std::move(value);
    else
      *result = static_cast<int32_t>(value);
  }
  return InvokeStatus::kOk;
}

}  // namespace

const MemberInfo* FindMember(int32_t id) {
  const auto it = by_id().find(id);
  return it == by_id().end() ? nullptr : it->second;
}

const MemberInfo* FindMember(std::string_view name) {
  const auto it = by_name().find(name);
  return it == by_name().end() ? nullptr : it->second;
}

int32_t DispIdOf(std::string_view name) {
  const MemberInfo* row = FindMember(name);
  return row ? row->id : -1;
}

MemberValue FailureValue(const MemberInfo& member) {
  switch (member.result) {
    case ParamType::kNone:
      return std::monostate{};
    case ParamType::kBstr:
      return std::string();
    default:
      return is_find_member(member.id) ? -1 : 0;
  }
}

std::optional<MemberValue> ParseMemberValue(ParamType type, std::string_view word) {
  if (type == ParamType::kBstr) return MemberValue(std::string(word == "\"\"" ? std::string_view() : word));
  bool negative = false;
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) {
    negative = word[0] == '-';
    word.remove_prefix(1);
  }
  int base = 10;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    base = 16;
    word.remove_prefix(2);
  }
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > UINT32_MAX) return std::nullopt;
  return MemberValue(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

InvokeStatus Invoke(DUxoEd2& c, int32_t id, MemberKind kind, std::span<const MemberValue> args,
                    MemberValue* result) {
  const MemberInfo* row = FindMember(id);
  if (!row) return InvokeStatus::kUnknownMember;
  if (!(row->kinds & kind)) return InvokeStatus::kBadKind;
  const size_t wanted = kind == kGet ? 0 : kind == kPut ? 1 : row->param_count;
  if (args.size() != wanted) return InvokeStatus::kBadArgCount;
  for (size_t i = 0; i < args.size(); ++i) {
    const ParamType type = kind == kPut ? row->result : row->params[i];
    const MemberValue& a = args[i];
    if (type == ParamType::kBstr) {
      if (std::holds_alternative<int32_t>(a)) return InvokeStatus::kBadArgType;
      if (std::holds_alternative<std::monostate>(a) && !null_is_empty(id, i)) {
        if (result) *result = kind == kPut ? MemberValue() : FailureValue(*row);
        return InvokeStatus::kOk;
      }
    } else if (!std::holds_alternative<int32_t>(a)) {
      return InvokeStatus::kBadArgType;
    }
  }
  if (result) *result = std::monostate{};
  switch (static_cast<UxoEdDispId>(id)) {
    case UxoEdDispId::kAutoIndent:
      if (kind == kGet) return Ok(result, c.GetAutoIndent());
      c.SetAutoIndent(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kTabNum:
      if (kind == kGet) return Ok(result, c.GetTabNum());
      c.SetTabNum(AsI2(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSelText:
      if (kind == kGet) return Ok(result, c.GetSelText());
      c.SetSelText(AsText(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSelLength:
      if (kind == kGet) return Ok(result, c.GetSelLength());
      c.SetSelLength(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSelStart:
      if (kind == kGet) return Ok(result, c.GetSelStart());
      c.SetSelStart(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDpEof:
      if (kind == kGet) return Ok(result, c.GetDpEof());
      c.SetDpEof(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDpRet:
      if (kind == kGet) return Ok(result, c.GetDpRet());
      c.SetDpRet(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDpRuler:
      if (kind == kGet) return Ok(result, c.GetDpRuler());
      c.SetDpRuler(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDpSp:
      if (kind == kGet) return Ok(result, c.GetDpSp());
      c.SetDpSp(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDpTab:
      if (kind == kGet) return Ok(result, c.GetDpTab());
      c.SetDpTab(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispVHScrBar:
      if (kind == kGet) return Ok(result, c.GetDispVHScrBar());
      c.SetDispVHScrBar(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFName:
      if (kind == kGet) return Ok(result, c.GetFName());
      c.SetFName(AsText(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFSize:
      if (kind == kGet) return Ok(result, c.GetFSize());
      c.SetFSize(AsI2(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDpNum:
      if (kind == kGet) return Ok(result, c.GetDpNum());
      c.SetDpNum(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDefPopMenu:
      if (kind == kGet) return Ok(result, c.GetDefPopMenu());
      c.SetDefPopMenu(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFindStr:
      if (kind == kGet) return Ok(result, c.GetFindStr());
      c.SetFindStr(AsText(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kRepStr:
      if (kind == kGet) return Ok(result, c.GetRepStr());
      c.SetRepStr(AsText(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFindCaps:
      if (kind == kGet) return Ok(result, c.GetFindCaps());
      c.SetFindCaps(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFindDirection:
      if (kind == kGet) return Ok(result, c.GetFindDirection());
      c.SetFindDirection(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFindWord:
      if (kind == kGet) return Ok(result, c.GetFindWord());
      c.SetFindWord(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFindPos:
      if (kind == kGet) return Ok(result, c.GetFindPos());
      c.SetFindPos(AsI2(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFindSeiki:
      if (kind == kGet) return Ok(result, c.GetFindSeiki());
      c.SetFindSeiki(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFindAimai:
      if (kind == kGet) return Ok(result, c.GetFindAimai());
      c.SetFindAimai(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kHlCKWd:
      if (kind == kGet) return Ok(result, c.GetHlCKWd());
      c.SetHlCKWd(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kHlAKWd:
      if (kind == kGet) return Ok(result, c.GetHlAKWd());
      c.SetHlAKWd(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kHlEKWd:
      if (kind == kGet) return Ok(result, c.GetHlEKWd());
      c.SetHlEKWd(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kLang:
      if (kind == kGet) return Ok(result, c.GetLang());
      c.SetLang(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kCut:
      c.Cut();
      return InvokeStatus::kOk;
    case UxoEdDispId::kCopy:
      c.Copy();
      return InvokeStatus::kOk;
    case UxoEdDispId::kPaste:
      c.Paste();
      return InvokeStatus::kOk;
    case UxoEdDispId::kUndo:
      return Ok(result, c.Undo());
    case UxoEdDispId::kClear:
      c.Clear();
      return InvokeStatus::kOk;
    case UxoEdDispId::kSelectAll:
      c.SelectAll();
      return InvokeStatus::kOk;
    case UxoEdDispId::kRedo:
      return Ok(result, c.Redo());
    case UxoEdDispId::kJumpTop:
      c.JumpTop();
      return InvokeStatus::kOk;
    case UxoEdDispId::kJumpBtm:
      c.JumpBtm();
      return InvokeStatus::kOk;
    case UxoEdDispId::kJumpLine:
      c.JumpLine(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kNextFind:
      return Ok(result, c.NextFind());
    case UxoEdDispId::kNextRep:
      return Ok(result, c.NextRep());
    case UxoEdDispId::kSetFontName:
      c.SetFontName(AsText(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetFontSize:
      c.SetFontSize(AsI2(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispEof:
      c.DispEof(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispRet:
      c.DispRet(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispTab:
      c.DispTab(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetRDOnly:
      c.SetRDOnly(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kKTraceEX:
      c.KTraceEX();
      return InvokeStatus::kOk;
    case UxoEdDispId::kKTrace:
      c.KTrace(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispSp:
      c.DispSp(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispTagAll:
      return Ok(result, c.DispTagAll());
    case UxoEdDispId::kGetCsrPos:
      return Ok(result, c.GetCsrPos());
    case UxoEdDispId::kShowPrinter:
      c.ShowPrinter();
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispErr:
      c.DispErr(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispBrk:
      c.DispBrk(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetFocus:
      c.SetFocus();
      return InvokeStatus::kOk;
    case UxoEdDispId::kEntryKW:
      return Ok(result, c.EntryKW(AsI2(args[0]), AsInt(args[1]), AsText(args[2])));
    case UxoEdDispId::kShowAscii:
      c.ShowAscii();
      return InvokeStatus::kOk;
    case UxoEdDispId::kShowKanji:
      c.ShowKanji();
      return InvokeStatus::kOk;
    case UxoEdDispId::kSrchKakko:
      return Ok(result, c.SrchKakko());
    case UxoEdDispId::kDispRuler:
      c.DispRuler(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSaveFile:
      c.SaveFile(AsText(args[0]), AsI2(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kLoadFile:
      c.LoadFile(AsText(args[0]), AsI2(args[1]), AsInt(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispExe:
      c.DispExe(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetExe:
      c.ResetExe();
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetResetTag:
      c.SetResetTag();
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetResetBrk:
      c.SetResetBrk();
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetBrk:
      c.ResetBrk();
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispNum:
      c.DispNum(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetErr:
      c.ResetErr();
      return InvokeStatus::kOk;
    case UxoEdDispId::kJumpErr:
      c.JumpErr(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kJumpTag:
      c.JumpTag(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispHex:
      c.DispHex();
      return InvokeStatus::kOk;
    case UxoEdDispId::kMenuUndo:
      return Ok(result, c.MenuUndo());
    case UxoEdDispId::kMenuRedo:
      return Ok(result, c.MenuRedo());
    case UxoEdDispId::kMenuCut:
      c.MenuCut();
      return InvokeStatus::kOk;
    case UxoEdDispId::kMenuCopy:
      c.MenuCopy();
      return InvokeStatus::kOk;
    case UxoEdDispId::kMenuPaste:
      c.MenuPaste();
      return InvokeStatus::kOk;
    case UxoEdDispId::kMenuClear:
      c.MenuClear();
      return InvokeStatus::kOk;
    case UxoEdDispId::kMenuSelectAll:
      c.MenuSelectAll();
      return InvokeStatus::kOk;
    case UxoEdDispId::kMenuPrint:
      c.MenuPrint();
      return InvokeStatus::kOk;
    case UxoEdDispId::kMenuPreview:
      c.MenuPreview();
      return InvokeStatus::kOk;
    case UxoEdDispId::kMenuHex:
      c.MenuHex();
      return InvokeStatus::kOk;
    case UxoEdDispId::kMenuPriset:
      c.MenuPriset();
      return InvokeStatus::kOk;
    case UxoEdDispId::kHlCKeyWd:
      c.HlCKeyWd(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kHlAKeyWd:
      c.HlAKeyWd(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kHlEKeyWd:
      c.HlEKeyWd(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetHlCCol:
      return Ok(result, c.GetHlCCol());
    case UxoEdDispId::kGetHlACol:
      return Ok(result, c.GetHlACol());
    case UxoEdDispId::kGetHlECol:
      return Ok(result, c.GetHlECol());
    case UxoEdDispId::kSetHlCCol:
      c.SetHlCCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetHlACol:
      c.SetHlACol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetHlECol:
      c.SetHlECol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetTagCol:
      c.SetTagCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetErrCol:
      c.SetErrCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetFindCol:
      c.SetFindCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetETagCol:
      c.SetETagCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetTagCol:
      return Ok(result, c.GetTagCol());
    case UxoEdDispId::kGetErrCol:
      return Ok(result, c.GetErrCol());
    case UxoEdDispId::kGetFindCol:
      return Ok(result, c.GetFindCol());
    case UxoEdDispId::kGetETagCol:
      return Ok(result, c.GetETagCol());
    case UxoEdDispId::kResetFind:
      c.ResetFind();
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetResetETag:
      c.SetResetETag();
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetETag:
      c.ResetETag();
      return InvokeStatus::kOk;
    case UxoEdDispId::kStartFind:
      return Ok(result, c.StartFind(AsText(args[0]), AsInt(args[1]), AsI2(args[2]), AsInt(args[3]), AsInt(args[4]), AsInt(args[5]), AsInt(args[6])));
    case UxoEdDispId::kFindAll:
      return Ok(result, c.FindAll(AsText(args[0]), AsInt(args[1]), AsI2(args[2]), AsInt(args[3]), AsInt(args[4]), AsInt(args[5]), AsInt(args[6])));
    case UxoEdDispId::kRepAll:
      return Ok(result, c.RepAll(AsText(args[0]), AsText(args[1]), AsInt(args[2]), AsI2(args[3]), AsInt(args[4]), AsInt(args[5]), AsInt(args[6]), AsInt(args[7])));
    case UxoEdDispId::kStartRep:
      return Ok(result, c.StartRep(AsText(args[0]), AsText(args[1]), AsInt(args[2]), AsI2(args[3]), AsInt(args[4]), AsInt(args[5]), AsInt(args[6]), AsInt(args[7])));
    case UxoEdDispId::kShowFind:
      c.ShowFind();
      return InvokeStatus::kOk;
    case UxoEdDispId::kShowFindRep:
      c.ShowFindRep();
      return InvokeStatus::kOk;
    case UxoEdDispId::kShowJump:
      c.ShowJump();
      return InvokeStatus::kOk;
    case UxoEdDispId::kShowTagList:
      c.ShowTagList();
      return InvokeStatus::kOk;
    case UxoEdDispId::kShowEditSetting:
      c.ShowEditSetting();
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetVScroll:
      c.SetVScroll(AsI4(args[0]), AsI4(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetScrPos:
      return Ok(result, c.GetScrPos(AsInt(args[0])));
    case UxoEdDispId::kSetScrPos:
      c.SetScrPos(AsInt(args[0]), AsI4(args[1]), AsInt(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetScrRange:
      c.GetScrRange(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetScrRange:
      c.SetScrRange(AsInt(args[0]), AsI4(args[1]), AsI4(args[2]), AsInt(args[3]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetScrollInformation:
      c.GetScrollInformation(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetScrollInformation:
      c.SetScrollInformation(AsInt(args[0]), AsI4(args[1]), AsI4(args[2]), AsI4(args[3]), AsI4(args[4]), AsI4(args[5]), AsI4(args[6]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetHScroll:
      c.SetHScroll(AsI4(args[0]), AsI4(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetSize:
      return Ok(result, c.GetSize());
    case UxoEdDispId::kGetUpperBound:
      return Ok(result, c.GetUpperBound());
    case UxoEdDispId::kRemoveAll:
      c.RemoveAll();
      return InvokeStatus::kOk;
    case UxoEdDispId::kAdd:
      c.Add(AsI4(args[0]), AsText(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kInsertAt:
      c.InsertAt(AsI4(args[0]), AsI4(args[1]), AsText(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kRemoveAt:
      c.RemoveAt(AsI4(args[0]), AsI4(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetAt:
      return Ok(result, c.GetAt(AsI4(args[0])));
    case UxoEdDispId::kSetAt:
      c.SetAt(AsI4(args[0]), AsText(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetSel:
      c.SetSel(AsI4(args[0]), AsI4(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetSel:
      c.ResetSel();
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetColor:
      c.SetColor(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetColor:
      return Ok(result, c.GetColor());
    case UxoEdDispId::kSetDefColor:
      c.SetDefColor();
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetBrkNo:
      c.ResetBrkNo();
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetBrkMu:
      c.ResetBrkMu();
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetCaretPos:
      return Ok(result, c.GetCaretPos());
    case UxoEdDispId::kSetCaretPos:
      c.SetCaretPos(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetFontAll:
      c.SetFontAll(AsText(args[0]), AsI2(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispSet:
      c.DispSet(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetSet:
      c.ResetSet();
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispBrkMu:
      c.DispBrkMu(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispBrkNo:
      c.DispBrkNo(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetResetSet:
      c.SetResetSet();
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetSelItem:
      c.GetSelItem();
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetTagLine:
      c.ResetTagLine();
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetTagAllLines:
      c.ResetTagAllLines();
      return InvokeStatus::kOk;
    case UxoEdDispId::kShowFileFind:
      c.ShowFileFind();
      return InvokeStatus::kOk;
    case UxoEdDispId::kFindAtFiles:
      return Ok(result, c.FindAtFiles(AsText(args[0]), AsText(args[1]), AsText(args[2]), AsInt(args[3]), AsInt(args[4]), AsText(args[5])));
    case UxoEdDispId::kAddCopy:
      c.AddCopy();
      return InvokeStatus::kOk;
    case UxoEdDispId::kAddCut:
      c.AddCut();
      return InvokeStatus::kOk;
    case UxoEdDispId::kKTraceFile:
      c.KTraceFile(AsText(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kKTraceFileEx:
      c.KTraceFileEx(AsText(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kShowFont:
      return Ok(result, c.ShowFont());
    case UxoEdDispId::kShowKeyWd:
      c.ShowKeyWd();
      return InvokeStatus::kOk;
    case UxoEdDispId::kUndoSts:
      return Ok(result, c.UndoSts());
    case UxoEdDispId::kRedoSts:
      return Ok(result, c.RedoSts());
    case UxoEdDispId::kHlComment:
      c.HlComment(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSrchIfElse:
      return Ok(result, c.SrchIfElse());
    case UxoEdDispId::kSetTag:
      c.SetTag(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetETag:
      c.SetETag(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispArrow:
      c.DispArrow(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kLockDisp:
      return Ok(result, c.LockDisp());
    case UxoEdDispId::kUnLockDisp:
      return Ok(result, c.UnLockDisp());
    case UxoEdDispId::kGetRDOnly:
      return Ok(result, c.GetRDOnly());
    case UxoEdDispId::kKWReset:
      return Ok(result, c.KWReset(AsText(args[0]), AsI2(args[1])));
    case UxoEdDispId::kResetTagAll:
      c.ResetTagAll();
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetTag:
      c.ResetTag(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kHelpFileName:
      c.HelpFileName(AsText(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispHelp:
      c.DispHelp(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetKW:
      return Ok(result, c.GetKW(AsText(args[0])));
    case UxoEdDispId::kInsKeyGen:
      c.InsKeyGen();
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetDispFindAllResult:
      return Ok(result, c.GetDispFindAllResult());
    case UxoEdDispId::kSetDispFindAllResult:
      c.SetDispFindAllResult(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetFileType:
      return Ok(result, c.GetFileType());
    case UxoEdDispId::kLoadFileEx:
      return Ok(result, c.LoadFileEx(AsText(args[0]), AsI2(args[1]), AsInt(args[2])));
    case UxoEdDispId::kShowEditSetColor:
      c.ShowEditSetColor();
      return InvokeStatus::kOk;
    case UxoEdDispId::kLoadFileInCurPos:
      c.LoadFileInCurPos(AsText(args[0]), AsI2(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetRulerCol:
      c.SetRulerCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetRulerCol:
      return Ok(result, c.GetRulerCol());
    case UxoEdDispId::kSetHlCppCol:
      c.SetHlCppCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kHlCppKeyWd:
      c.HlCppKeyWd(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetHlCppCol:
      return Ok(result, c.GetHlCppCol());
    case UxoEdDispId::kSetNumberCol:
      c.SetNumberCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetNumberCol:
      return Ok(result, c.GetNumberCol());
    case UxoEdDispId::kGetRetCol:
      return Ok(result, c.GetRetCol());
    case UxoEdDispId::kGetEofCol:
      return Ok(result, c.GetEofCol());
    case UxoEdDispId::kSetEofCol:
      c.SetEofCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetRetCol:
      c.SetRetCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetTabCol:
      c.SetTabCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetTabCol:
      return Ok(result, c.GetTabCol());
    case UxoEdDispId::kSetSpCol:
      c.SetSpCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetSpCol:
      return Ok(result, c.GetSpCol());
    case UxoEdDispId::kSetBackCol:
      c.SetBackCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetBackCol:
      return Ok(result, c.GetBackCol());
    case UxoEdDispId::kKWResetEx:
      return Ok(result, c.KWResetEx(AsText(args[0]), AsText(args[1]), AsI2(args[2]), AsInt(args[3])));
    case UxoEdDispId::kEntryKWEx:
      return Ok(result, c.EntryKWEx(AsText(args[0]), AsInt(args[1]), AsText(args[2])));
    case UxoEdDispId::kHlKeyWdEx:
      return Ok(result, c.HlKeyWdEx(AsText(args[0]), AsInt(args[1])));
    case UxoEdDispId::kGetKWEx:
      return Ok(result, c.GetKWEx(AsText(args[0])));
    case UxoEdDispId::kGetHlColEx:
      return Ok(result, c.GetHlColEx(AsText(args[0])));
    case UxoEdDispId::kSetHlColEx:
      return Ok(result, c.SetHlColEx(AsText(args[0]), AsI2(args[1]), AsI2(args[2]), AsI2(args[3])));
    case UxoEdDispId::kShowKeyWdEx:
      c.ShowKeyWdEx();
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetErr:
      c.SetErr(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kUnDispErr:
      c.UnDispErr(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kResetErrAll:
      c.ResetErrAll();
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetHlCppKWd:
      return Ok(result, c.GetHlCppKWd());
    case UxoEdDispId::kSetHlCppKWd:
      c.SetHlCppKWd(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetCommentCol:
      c.SetCommentCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetCommentCol:
      return Ok(result, c.GetCommentCol());
    case UxoEdDispId::kShowEditSettingEx:
      c.ShowEditSettingEx();
      return InvokeStatus::kOk;
    case UxoEdDispId::kDispErrEx:
      c.DispErrEx(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetCppSuport:
      c.SetCppSuport(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetKWFileName:
      return Ok(result, c.GetKWFileName(AsI2(args[0])));
    case UxoEdDispId::kSetHlKeywordCol:
      c.SetHlKeywordCol(AsI2(args[0]), AsI2(args[1]), AsI2(args[2]), AsI2(args[3]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetHlKeywordCol:
      return Ok(result, c.GetHlKeywordCol(AsI2(args[0])));
    case UxoEdDispId::kSetHlKeyword:
      c.SetHlKeyword(AsI2(args[0]), AsInt(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetHlKeyword:
      return Ok(result, c.GetHlKeyword(AsI2(args[0])));
    case UxoEdDispId::kHlKeyword:
      c.HlKeyword(AsI2(args[0]), AsInt(args[1]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kSetWideUseKeywordKindName:
      return Ok(result, c.SetWideUseKeywordKindName(AsI2(args[0]), AsText(args[1])));
    case UxoEdDispId::kGetWideUseKeywordKindName:
      return Ok(result, c.GetWideUseKeywordKindName(AsI2(args[0])));
    case UxoEdDispId::kGetCppSupport:
      return Ok(result, c.GetCppSupport());
    case UxoEdDispId::kSetFileFindMaxSize:
      c.SetFileFindMaxSize(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetFileFindMaxSize:
      return Ok(result, c.GetFileFindMaxSize());
    case UxoEdDispId::kSetCreateBkupFile:
      c.SetCreateBkupFile(AsInt(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetCreateBkupFile:
      return Ok(result, c.GetCreateBkupFile());
    case UxoEdDispId::kSetBkupFileName:
      c.SetBkupFileName(AsText(args[0]), AsText(args[1]), AsText(args[2]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kFindAtFilesStart:
      return Ok(result, c.FindAtFilesStart(AsText(args[0]), AsText(args[1]), AsText(args[2]), AsInt(args[3]), AsInt(args[4]), AsText(args[5])));
    case UxoEdDispId::kFindAtFilesAbort:
      return Ok(result, c.FindAtFilesAbort());
    case UxoEdDispId::kGetFindAtFilesProc:
      return Ok(result, c.GetFindAtFilesProc());
    case UxoEdDispId::kSetUndoRedoStackSize:
      c.SetUndoRedoStackSize(AsI4(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kGetUndoRedoStackSize:
      return Ok(result, c.GetUndoRedoStackSize());
    case UxoEdDispId::kSetFindFast:
      return Ok(result, c.SetFindFast(AsInt(args[0])));
    case UxoEdDispId::kText:
      if (kind == kGet) return Ok(result, c.GetText());
      c.SetText(AsText(args[0]));
      return InvokeStatus::kOk;
    case UxoEdDispId::kAboutBox:
      c.AboutBox();
      return InvokeStatus::kOk;
  }
  return InvokeStatus::kUnknownMember;
}

}  // namespace uxo
