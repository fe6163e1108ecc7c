/*
 * Rewrites the old section statements as .SECTION lines and ORG as .ORG, working on the operand
 * items the analysis found. convert_section builds a head from white space, name and type, then
 * adds the location or the alignment; write_items copies the items under a rule that each section
 * kind supplies. An absolute section leaves its base in SourceState, and convert_org adds that
 * base to the following ORG addresses. When the section gave a bank without an offset, the first
 * ORG also completes the section's own operand, so the section's record must still exist then.
 */
#include "sections.h"

#include "fields.h"
#include "messages.h"

namespace qscv {

namespace {

bool is_label_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '\\';
}

bool is_name(const OperandItem& item) {
  return item.code == kOperandCode && item.length > 0;
}

// Operator items give empty text, so comparing the result with an attribute word matches operands
// only, in either letter case.
std::string word_of(const std::string& operand, const OperandItem& item) {
  return item.code == kOperandCode ? upper_copy(std::string_view(operand).substr(item.start, item.length)) : "";
}

void drop_public(std::string& text) {
  // The place found in the upper-case copy is used in text itself, which relies on both having the
  // same length.
  for (size_t at; (at = upper_copy(text).find("PUBLIC")) != std::string::npos;) text.erase(at, 6);
}

// The operand's leading white space, and what the statement ends with
// when it had no operand.
struct Lead {
  std::string text;
  std::string tail;
};

// Makes sure something separates the operation from the new operand. For an operand "\n" with body
// 1, the text becomes a tab and the newline moves to tail; a CSEG without a name then gets the
// operand "\tCSEG, CODE, ALIGN=1\n".
Lead lead_of(const std::string& operand, const Analysis& analysis) {
  Lead lead{operand.substr(0, analysis.body), ""};
  if (lead.text.empty()) lead.text = "\t";
  if (analysis.body == operand.size() && !lead.text.empty() && lead.text.back() == '\n') {
    lead.text.back() = '\t';
    lead.tail = "\n";
  }
  return lead;
}

// The section name from the label field, which is then blanked; empty
// when the label field holds no name.
std::string take_name(SourceLine& line) {
  size_t i = 0;
  while (i < line.label.size() && (line.label[i] == ' ' || line.label[i] == '\t')) ++i;
  size_t j = i;
  while (j < line.label.size() && is_label_char(line.label[j])) ++j;
  if (j == i) return "";
  std::string name = line.label.substr(i, j - i);
  // Everything from the name on is blanked, a colon behind it too, while tabs and newlines stay,
  // so the label field keeps its length and layout.
  for (size_t k = i; k < line.label.size(); ++k)
    if (line.label[k] != '\t' && line.label[k] != '\n') line.label[k] = ' ';
  return name;
}

// How an item is written.
enum class Write { kNothing, kAsWritten, kText };
struct Written {
  Write how = Write::kAsWritten;
  std::string text;
};

// The item writing of CSEG, IOSEG and absolute DSEG; with bank closing
// for CSEG and DSEG. Returns the written items; sets the absolute base and
// the pending patch.
struct ItemsText {
  std::string items;
  std::string rest;  // the old operand after its last item
};

// The rule is asked first for each item and may change out, the text written so far.
// written_before is the length of the head that the caller will put in front; it turns a place in
// out into a place in the finished operand.
template <typename Rule>
ItemsText write_items(Run& run, SourceLine& line, const Analysis& analysis, size_t written_before,
                        bool bank_closing, Rule rule) {
  const std::string& op = line.operand;
  std::string out;
  size_t pos = analysis.body;
  bool after_abs = false;
  bool closed = false;
  size_t bank_start = std::string::npos;
  const auto& items = analysis.items;
  for (size_t k = 0; k < items.size(); ++k) {
    const OperandItem& item = items[k];
    Written w = rule(item, out);
    const std::string word = word_of(op, item);
    if (w.how == Write::kNothing) {
      // Moving pos past a dropped item also drops the text between it and the item before.
      pos = item.start + item.length;
      if (word == "ABS") after_abs = true;
      continue;
    }
    if (item.parens > 0) out.append(static_cast<size_t>(item.parens), '(');
    // Items must be in source order, otherwise this length would wrap around.
    std::string between = op.substr(pos, item.start - pos);
    drop_public(between);
    out += between;
    out += w.how == Write::kText ? w.text : item_text(op, item);
    if (item.parens < 0) out.append(static_cast<size_t>(-item.parens), ')');
    pos = item.start + item.length;
    // The bank is the first name or constant after ABS: ABS itself (a
    // name too, written as LOCATE) is never part of it.
    if (word == "ABS" || (w.how == Write::kText && w.text.rfind("LOCATE", 0) == 0)) {
      after_abs = true;
      continue;
    }
    if (!bank_closing || !after_abs || closed || !is_name(item)) continue;
    if (bank_start == std::string::npos) bank_start = item.start;
    const bool last = k + 1 == items.size();
    const int next = last ? kEnd : items[k + 1].code;
    // The bank ends at the colon, at the end of the items or where another operand follows
    // directly. Leaving aside parentheses from the analysis, "ABS=5:100" in a CSEG gives
    // "LOCATE=(5 << 16)+100", and the base kept for ORG is "(5 << 16)".
    if (last || next == kBitColon || next == kOperandCode) {
      out += " << 16)";
      closed = true;
      SourceState& src = run.source;
      std::string base(1, '(');
      base.append(op, bank_start, item.start + item.length - bank_start);
      base += " << 16)";
      src.absolute_base = std::move(base);
      // Without a colon the section has no offset yet, so the place right behind the bank is
      // remembered for the next ORG. It stays correct only while the caller leaves its head
      // unchanged.
      if (next != kBitColon) src.pending_patch = OperandPlace{&line, written_before + out.size()};
    }
  }
  std::string rest = op.substr(std::min(pos, op.size()));
  drop_public(rest);
  return {out, rest};
}

}  // namespace

void convert_section(Run& run, SourceLine& line, const Analysis& analysis, SectionStatement which) {
  SourceState& src = run.source;
  // A new section statement ends the effect of the previous one, so a later ORG cannot pick up an
  // old base or patch an old record.
  src.absolute_base.reset();
  src.pending_patch.reset();
  line.operation = ".SECTION";
  const std::string& op = line.operand;
  const Lead lead = lead_of(op, analysis);
  const std::string name = take_name(line);
  // Both tables are indexed by the value of which and must keep the order of SectionStatement.
  // DSEG has no type here because its attribute words decide it further down.
  static constexpr const char* kWords[] = {"CSEG", "DSEG", "IOSEG", "SSEG"};
  static constexpr const char* kTypes[] = {"CODE, ", "", "IO, ", "STACK, "};
  const int w = static_cast<int>(which);
  std::string head = lead.text + (name.empty() ? kWords[w] : name) + ", " + kTypes[w];
  const bool comment_empty = line.comment.empty();

  if (which == SectionStatement::kSseg) {
    int align = 1;
    for (const OperandItem& item : analysis.items) {
      const std::string word = word_of(op, item);
      if (word == "WORD") align = 2;
      else if (word == "PAGE") align = 256;
      else if (word == "BYTE") align = 1;
    }
    // The old operand is replaced completely, its newline included, so one is added when no
    // comment follows. With several size words the last one counts.
    line.operand = head + "ALIGN=" + std::to_string(align) + (comment_empty ? "\n" : "");
    return;
  }

  if (which == SectionStatement::kCseg) {
    int align = 1;
    bool absolute = false;
    auto rule = [&](const OperandItem& item, std::string&) -> Written {
      const std::string word = word_of(op, item);
      if (word == "PUBLIC" || word == "BYTE") return {Write::kNothing, ""};
      // The comma expression notes the alignment and drops the word; the value is written behind
      // the items, once all of them were seen.
      if (word == "WORD") return align = 2, Written{Write::kNothing, ""};
      if (word == "PAGE") return align = 256, Written{Write::kNothing, ""};
      if (word == "ABS") {
        warning(run, 1004);
        absolute = true;
        return {Write::kText, "LOCATE"};
      }
      // The parenthesis opened here is the one that write_items closes with " << 16)" behind the
      // bank.
      if (item.code == kEquals) return {Write::kText, "=("};
      if (item.code == kBitColon) return {Write::kText, "+"};
      return {Write::kAsWritten, ""};
    };
    ItemsText t = write_items(run, line, analysis, head.size(), true, rule);
    // An absolute section has a LOCATE instead, so the alignment words have no effect on its text.
    if (!absolute) t.items += "ALIGN=" + std::to_string(align);
    line.operand = head + t.items + t.rest + lead.tail;
    return;
  }

  if (which == SectionStatement::kIoseg) {
    warning(run, 1012);
    int align = 1;
    bool absolute = false;
    auto rule = [&](const OperandItem& item, std::string& out) -> Written {
      const std::string word = word_of(op, item);
      if (word == "PUBLIC" || word == "BYTE") return {Write::kNothing, ""};
      if (word == "WORD") return align = 2, Written{Write::kNothing, ""};
      if (word == "ABS") {
        warning(run, 1004);
        absolute = true;
        // An IOSEG has no bank, so the base is plain 0: a following "ORG 100" becomes "0+(100)",
        // and no patch is left pending.
        src.absolute_base = std::string(1, '0');
        return {Write::kText, "LOCATE=0"};
      }
      if (word == "COMMON") {
        // Over the two characters written just before it.
        if (out.size() >= 2) out.resize(out.size() - 2);
        else if (head.size() >= 2 && out.empty()) head.resize(head.size() - 2);
        return {Write::kText, "COMMON, "};
      }
      return {Write::kAsWritten, ""};
    };
    ItemsText t = write_items(run, line, analysis, head.size(), false, rule);
    if (!absolute) t.items += "ALIGN=" + std::to_string(align);
    line.operand = head + t.items + t.rest + lead.tail;
    return;
  }

  // DSEG: the type from the attribute words first.
  int align = 2;
  // Without a size word a DSEG is aligned to 2, where the other kinds start from 1. The words are
  // collected before writing because the type stands in front and depends on all of them.
  bool rom = false, absolute = false, common = false;
  for (const OperandItem& item : analysis.items) {
    const std::string word = word_of(op, item);
    if (word == "ROM") rom = true;
    else if (word == "ABS") absolute = true;
    else if (word == "COMMON") common = true;
    else if (word == "BYTE") align = 1;
    else if (word == "WORD") align = 2;
    else if (word == "PAGE") align = 256;
  }
  std::string type;
  // COMMON takes precedence over ROM, and ROM over plain data. "ROM PAGE" gives "CONST,
  // ALIGN=256"; with ABS added it gives "CONST, LOCATE" and the alignment is left out.
  if (absolute) type = common ? "COMMON, LOCATE" : rom ? "CONST, LOCATE" : "DATA, LOCATE";
  else type = (common ? "COMMON, ALIGN=" : rom ? "CONST, ALIGN=" : "DATA, ALIGN=") + std::to_string(align);
  head += type;
  if (!absolute) {
    // The attribute words are already expressed in the head, so just the text behind the last item
    // is kept, such as the newline.
    size_t pos = analysis.items.empty() ? analysis.body : analysis.items.back().start + analysis.items.back().length;
    line.operand = head + op.substr(std::min(pos, op.size())) + lead.tail;
    return;
  }
  warning(run, 1004);
  // The attribute words write nothing here, yet write_items still recognises ABS by its word and
  // starts looking for the bank. "ABS=5:100" thus adds "=(5 << 16)+100" to the LOCATE in the head.
  auto rule = [&](const OperandItem& item, std::string&) -> Written {
    const std::string word = word_of(op, item);
    if (word == "ROM" || word == "ABS" || word == "COMMON" || word == "BYTE" || word == "WORD" || word == "PAGE")
      return {Write::kNothing, ""};
    if (item.code == kEquals) return {Write::kText, "=("};
    if (item.code == kBitColon) return {Write::kText, "+"};
    return {Write::kAsWritten, ""};
  };
  const ItemsText t = write_items(run, line, analysis, head.size(), true, rule);
  line.operand = head + t.items + t.rest + lead.tail;
}

void convert_org(Run& run, SourceLine& line, const Analysis& analysis) {
  SourceState& src = run.source;
  line.operation = ".ORG";
  warning(run, 1005);
  const std::string& op = line.operand;
  bool dollar = false;
  for (const OperandItem& item : analysis.items)
    if (item.code == kOperandCode && op.compare(item.start, 1, "$") == 0) dollar = true;
  // Outside an absolute section, or with an item that begins with "$", the operand is just rebuilt
  // without a base, and a pending patch is given up.
  if (!src.absolute_base || dollar) {
    line.operand = rebuild(op, analysis);
    src.pending_patch.reset();
    return;
  }
  const std::string rebuilt = rebuild(op, analysis);
  // The rebuilt text starts with the unchanged prefix, so body is a valid cut in it as well.
  // Trailing white space is split off next, so the closing parenthesis lands before the newline.
  std::string expression = rebuilt.substr(analysis.body);
  size_t end = expression.size();
  while (end > 0 && is_space(expression[end - 1])) --end;
  std::string placed(1, '(');
  placed.append(expression, 0, end);
  placed += ')';
  // With the base "(5 << 16)", "ORG 100" becomes "(5 << 16)+(100)". The base is kept, so further
  // ORG statements of the section get it too.
  line.operand = op.substr(0, analysis.body) + *src.absolute_base + "+" + placed + expression.substr(end);
  if (src.pending_patch) {
    OperandPlace& p = *src.pending_patch;
    placed.insert(0, 1, '+');
    // The section's "LOCATE=(5 << 16)" becomes "LOCATE=(5 << 16)+(100)". The patch is then
    // cleared, so a second ORG leaves the section line alone; the min keeps the insertion inside
    // an operand that has become shorter.
    p.line->operand.insert(std::min(p.offset, p.line->operand.size()), placed);
    src.pending_patch.reset();
  }
}

}  // namespace qscv
