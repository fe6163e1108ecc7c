/*
 * Turns a line of text into one call on the editor control. The line is split into words, the
 * first is resolved to a member's table row, and the others are parsed to the types that row
 * gives. The member is invoked only after every word has parsed, so a bad argument leaves the
 * control untouched. Refusals come back as a reason in the result, not as exceptions.
 */
#include "tools/uxohost/call.h"

#include <vector>

namespace uxohost {
namespace {

// Words split at blanks; "quoted words" keep theirs ("" is the empty text).
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  for (size_t i = 0; i < line.size();) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    if (line[i] == '"') {
      const size_t j = line.find('"', i + 1);
      // Without a closing quote the word runs to the end of the line, and end + 1 then ends the
      // loop.
      const size_t end = j == std::string::npos ? line.size() : j;
      const std::string w = line.substr(i + 1, end - i - 1);
      // An empty quoted word is handed on as its two quote characters, not as an empty string.
      out.push_back(w.empty() ? std::string("\"\"") : w);
      i = end + 1;
    } else {
      size_t j = i;
      while (j < line.size() && line[j] != ' ') ++j;
      out.push_back(line.substr(i, j - i));
      i = j;
    }
  }
  return out;
}

}  // namespace

CallResult call_member(uxo::DUxoEd2& control, const std::string& line) {
  const std::vector<std::string> w = words(line);
  if (w.empty()) return {false, "no member named"};
  const int32_t id = control.GetIDOfName(w[0]);
  const uxo::MemberInfo* row = uxo::FindMember(id);
  if (!row) return {false, "no member " + w[0]};
  // "TabNum 8" gives two words, so a property is put; "TabNum" alone is got. A method stays a
  // method whatever the count.
  const uxo::MemberKind kind = row->kinds & uxo::kMethod ? uxo::kMethod : w.size() > 1 ? uxo::kPut : uxo::kGet;
  std::vector<uxo::MemberValue> args;
  for (size_t i = 1; i < w.size(); ++i) {
    const size_t index = i - 1;
    // A put value has the property's own type, which the row keeps as its result. For a method, a
    // word past the last parameter gets kNone and is refused below; too few words are left for
    // Invoke to refuse.
    const uxo::ParamType type = kind == uxo::kPut ? row->result : index < row->param_count ? row->params[index]
                                                                                           : uxo::ParamType::kNone;
    if (type == uxo::ParamType::kNone) return {false, w[0] + " takes " + std::to_string(row->param_count) + " arguments"};
    std::optional<uxo::MemberValue> v = uxo::ParseMemberValue(type, w[i]);
    if (!v) return {false, w[0] + ": " + w[i] + " is no value of its argument"};
    args.push_back(*v);
  }
  uxo::MemberValue result;
  switch (uxo::Invoke(control, id, kind, args, &result)) {
    case uxo::InvokeStatus::kOk:
      break;
    case uxo::InvokeStatus::kBadArgCount:
      return {false, w[0] + " takes " + std::to_string(kind == uxo::kPut ? 1 : row->param_count) + " arguments"};
    default:
      return {false, w[0] + ": the call does not fit the member"};
  }
  if (const int32_t* n = std::get_if<int32_t>(&result)) return {true, std::to_string(*n)};
  if (const std::string* s = std::get_if<std::string>(&result)) return {true, "\"" + *s + "\""};
  return {true, ""};
}

}  // namespace uxohost
