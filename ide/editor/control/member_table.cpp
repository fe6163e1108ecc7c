#include "ide/editor/control/member_table.h"

#include "ide/editor/control/member_calls.h"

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
  // A row without a result drops what its function returns.
  MemberValue* out = row->result == ParamType::kNone ? nullptr : result;
  return calls::BindingAt(static_cast<size_t>(row - kMembers)).call(c, kind, args, out);
}

}  // namespace uxo
