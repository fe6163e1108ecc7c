// The operand parser (FOP): one instruction operand read against the
// pattern of its position, and the register lists that .REG shares.
//
// The parser reads with blank skipping on and keeps a mark before every
// token it reads, so that an operand found to be an expression can be
// handed to the expression parser from its first token.
#include <algorithm>
#include <bit>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ascii.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/operands.h"

namespace qasm::fe {
namespace {

constexpr int kMarkToken = 4;   // before the current token
constexpr int kMaxQualifiers = 4;
constexpr int kMaxElements = 5;

struct QualifierWord {
  std::string_view word;
  uint8_t code;
  uint8_t qualifier_class;
};
constexpr QualifierWord kQualifierWords[] = {
    {"DTB", 1, kQualClassBank}, {"ADB", 2, kQualClassBank}, {"SPB", 6, kQualClassBank},
    {"PCB", 7, kQualClassBank}, {"I", 8, kQualClassSpace},  {"S", 9, kQualClassSpace},
    {"D", 10, kQualClassSpace},
};

// An element template: the element types each position allows, the
// register group it requires (0 any) and the code an expression takes; a
// position with the alternative flag lets a mismatch try the next one.
struct TemplateElement {
  uint8_t alternative;
  uint8_t types;
  uint8_t group;
  uint8_t code;
};
constexpr TemplateElement kAccumulatorTemplate[] = {{0, kElemRegister, kRegA, 0}, {0, 0, 0, 0}};

const TemplateElement* element_template(uint8_t number) {
  return number == 1 ? kAccumulatorTemplate : nullptr;
}
bool template_end(const TemplateElement& t) { return !t.alternative && !t.types && !t.group && !t.code; }

// The kinds as a table seen from here: the parser asks for several kinds
// an operand, and the table's own accessor is a call each time.
const std::span<const OperandKind, kOperandKinds> kKindRows = operand_kinds();
const OperandKind& kind_row(int kind) {
  return kind > 0 && kind < kOperandKinds ? kKindRows[static_cast<size_t>(kind)] : kKindRows[0];
}

const Token& current(FeRun& run) { return run.fe.scanner.token; }
const Token& advance(FeRun& run) {
  mark(run, kMarkToken);
  return next_token(run);
}

bool operand_end(const Token& t) { return t.kind == kTokEnd || t.kind == ','; }

bool is_pc(const Token& t) { return t.kind == kTokName && plat::ascii_iequal(t.text, "PC"); }

// A token an expression may begin with.
bool starts_value(const Token& t) {
  switch (t.kind) {
    case kTokInteger: case kTokChar: case kTokName: case kTokOpWord: case kTokDollar: case kTokLocation:
    case '!': case '+': case '-': case '~': case '(':
      return true;
    default:
      return false;
  }
}

uint8_t register_group(const Token& t) { return static_cast<uint8_t>(t.value >> 16); }
uint16_t register_number(const Token& t) { return static_cast<uint16_t>(t.value & 0xFFFF); }

// A qualifier word directly followed by a colon, at the current token.
const QualifierWord* qualifier_here(FeRun& run) {
  const Token& t = current(run);
  if (t.kind != kTokName && t.kind != kTokRegister) return nullptr;
  const Scanner& s = run.fe.scanner;
  if (s.pos >= s.line.size() || s.line[s.pos] != ':') return nullptr;
  for (const QualifierWord& q : kQualifierWords)
    if (plat::ascii_iequal(t.text, q.word)) return &q;
  return nullptr;
}

// The size qualifier after a displacement, for the expression parser.
int read_size_suffix(FeRun& run) {
  const Token& t = next_token(run);
  if (t.kind == kTokInteger && (t.value == 8 || t.value == 16)) {
    run.fe.operands.pending_sizes.push_back(t.value == 8 ? kSize8 : kSize16);
    return kExprOk;
  }
  return kExprSizeSuffix;
}

uint32_t range_mask(uint32_t from, uint32_t to) {
  uint32_t m = 0;
  for (uint32_t k = from; k <= to && k < 32; ++k) m |= uint32_t{1} << k;
  return m;
}

std::string duplicate_text(uint32_t duplicates) {
  std::string text;
  for (int k = 0; k < 32; ++k) {
    if (!(duplicates & (uint32_t{1} << k))) continue;
    if (!text.empty()) text += ',';
    text += "RW" + std::to_string(k);
  }
  return text;
}

struct ElementList {
  OperandElement* head = nullptr;
  OperandElement* tail = nullptr;
  int count = 0;
};

// One operand being parsed.
class OperandParse {
 public:
  OperandParse(FeRun& run, const OperandPattern& pattern, OperandItem& item, int number)
      : run_(run), pattern_(pattern), item_(item), number_(number) {}
  int run();

 private:
  bool has(uint8_t category) const { return pattern_.has_category[category]; }
  uint8_t sign_mark(uint8_t category) const { return pattern_.sign_mark[category]; }
  int fail(Msg number) {
    report_in_operand(run_, number, msg::kError, number_);
    return -1;
  }

  // Inline: asked before every operand and element.
  [[gnu::always_inline]] inline int qualifiers();
  int expression(bool from_current, uint8_t mark, Expression** out, bool size_allowed = false);
  int register_operand(uint8_t group, uint32_t number);
  int value_operand();
  int bit_operand();
  int indirect_operand();
  int elements(ElementList& list, bool in_parens, uint8_t mark);
  int add(ElementList& list, OperandElement* e);
  int value_element(ElementList& list, uint8_t mark);
  // Every @ of the operand, nested ones too, counts in its depth; more
  // than the depth byte holds would read as another form.
  int add_depth() {
    if (item_.depth == UINT8_MAX) return fail(Msg::kInvalidOperand);
    ++item_.depth;
    return 0;
  }
  bool parenthesised_group();
  int choose_kind();
  int match_template(const TemplateElement* t);
  void check_qualifiers(uint8_t rule);

  FeRun& run_;
  const OperandPattern& pattern_;
  OperandItem& item_;
  int number_;
  int qualifier_count_ = 0;
  OperandElement* last_qualifier_ = nullptr;
  // Where each "(" of the operand stands, and whether it opens a group.
  std::vector<std::pair<size_t, bool>> groups_;
};

// Qualifiers at the current token; each becomes an element of the
// operand's qualifier list.
int OperandParse::qualifiers() {
  // Most operands and elements begin with no name or register at all.
  const int32_t kind = current(run_).kind;
  if (kind != kTokName && kind != kTokRegister) return 0;
  while (const QualifierWord* q = qualifier_here(run_)) {
    if (qualifier_count_ == kMaxQualifiers) return fail(Msg::kInvalidOperand);
    OperandElement* e = new_element(run_);
    e->type = kElemQualifier;
    e->group = q->qualifier_class;
    e->value = q->code;
    const std::string_view word = current(run_).text;
    word.copy(e->word, std::min(word.size(), sizeof e->word - 1));
    if (last_qualifier_) last_qualifier_->next = e;
    else item_.qualifiers = e;
    last_qualifier_ = e;
    ++qualifier_count_;
    advance(run_);   // the colon
    advance(run_);
  }
  return 0;
}

int OperandParse::expression(bool from_current, uint8_t mark, Expression** out, bool size_allowed) {
  if (from_current) rewind(run_, kMarkToken);
  ExprParser& p = run_.fe.expr;
  p.size_suffix = read_size_suffix;
  p.size_suffix_allowed = size_allowed;
  p.in_indirect_form = size_allowed;   // only displacements may carry a size
  run_.fe.operands.pending_sizes.clear();
  const int rc = parse_expression(run_, mark, out);
  if (rc == kExprDivZero) {
    report_in_operand(run_, Msg::kDivisionByZero, msg::kError, number_);
    return 0;
  }
  if (rc < 0) return fail(expr_message(rc));
  return 0;
}

int OperandParse::register_operand(uint8_t group, uint32_t number) {
  item_.category = kCatRegister;
  item_.group = group;
  item_.value = number & 0xFFFF;
  advance(run_);
  return 0;
}

// An expression as an address or, failing an address kind, a bit address.
int OperandParse::value_operand() {
  if (has(kCatAddress)) {
    item_.category = kCatAddress;
    return expression(true, sign_mark(kCatAddress), &item_.expr);
  }
  if (has(kCatBitAddress)) return bit_operand();
  return fail(Msg::kOperandKindNotAllowed);
}

int OperandParse::bit_operand() {
  item_.category = kCatBitAddress;
  if (expression(true, sign_mark(kCatBitAddress), &item_.expr) < 0) return -1;
  if (!operand_end(current(run_))) return fail(Msg::kInvalidOperand);
  return 0;
}

int OperandParse::indirect_operand() {
  item_.category = kCatIndirect;
  while (current(run_).kind == '@') {
    if (add_depth() < 0) return -1;
    advance(run_);
  }
  ElementList list;
  if (elements(list, false, sign_mark(kCatIndirect)) < 0) return -1;
  item_.elements = list.head;
  item_.count = static_cast<uint8_t>(list.count);
  return 0;
}

int OperandParse::add(ElementList& list, OperandElement* e) {
  if (list.count == kMaxElements) return fail(Msg::kInvalidOperand);
  if (list.tail) list.tail->next = e;
  else list.head = e;
  list.tail = e;
  ++list.count;
  return 0;
}

// Whether the "(" at the current token opens a group of elements (it
// holds a register, PC, a nested @ or a qualifier, or its ")" is missing,
// which the group then reports) rather than a parenthesised displacement
// such as "(2+3)*4". Deciding before either is parsed keeps every message
// of the text inside to one report, and a qualifier inside to one element.
// One look-ahead answers for every "(" nested in the first one.
bool OperandParse::parenthesised_group() {
  const size_t at = run_.fe.scanner.start;
  auto known = [&]() -> const bool* {
    for (const auto& [position, group] : groups_)
      if (position == at) return &group;
    return nullptr;
  };
  if (const bool* group = known()) return *group;

  struct Open {
    size_t position;
    bool group;
  };
  std::vector<Open> open;
  for (const Token* t = &current(run_);; t = &next_token(run_)) {
    if (t->kind == '(') {
      open.push_back({run_.fe.scanner.start, false});
    } else if (t->kind == ')') {
      const Open closed = open.back();
      open.pop_back();
      groups_.emplace_back(closed.position, closed.group);
      if (open.empty()) break;
      open.back().group = open.back().group || closed.group;
    } else if (operand_end(*t)) {
      break;
    } else if (t->kind == kTokRegister || t->kind == '@' || is_pc(*t) || qualifier_here(run_)) {
      open.back().group = true;
    }
  }
  for (const Open& o : open) groups_.emplace_back(o.position, true);
  rewind(run_, kMarkToken);
  next_token(run_);
  const bool* group = known();
  return !group || *group;
}

// A displacement from the current token, with the size qualifiers that
// follow it.
int OperandParse::value_element(ElementList& list, uint8_t mark) {
  OperandElement* e = new_element(run_);
  e->type = kElemExpression;
  if (expression(true, mark, &e->expr, true) < 0) return -1;
  if (add(list, e) < 0) return -1;
  std::vector<uint8_t>& sizes = run_.fe.operands.pending_sizes;
  for (uint8_t size : sizes) {
    OperandElement* q = new_element(run_);
    q->type = kElemSize;
    q->value = size;
    if (add(list, q) < 0) return -1;
  }
  sizes.clear();
  return 0;
}

// The elements of an indirect form from the current token up to the end
// of the operand, or up to the ")" of a group (left current).
int OperandParse::elements(ElementList& list, bool in_parens, uint8_t mark) {
  for (;;) {
    if (qualifiers() < 0) return -1;
    const Token& t = current(run_);
    const int32_t kind = t.kind;
    const bool value = starts_value(t);
    if (kind == kTokRegister) {
      OperandElement* e = new_element(run_);
      e->type = kElemRegister;
      e->group = register_group(t);
      e->value = register_number(t);
      if (add(list, e) < 0) return -1;
      advance(run_);
    } else if (kind == kTokName && is_pc(t)) {
      OperandElement* e = new_element(run_);
      e->type = kElemPc;
      if (add(list, e) < 0) return -1;
      advance(run_);
    } else if (kind == '@') {
      OperandElement* e = new_element(run_);
      e->type = kElemGroup;
      while (current(run_).kind == '@') {
        if (add_depth() < 0) return -1;
        ++e->depth;
        advance(run_);
      }
      ElementList inner;
      if (elements(inner, in_parens, mark) < 0) return -1;
      e->inner = inner.head;
      e->value = static_cast<uint32_t>(inner.count);
      if (add(list, e) < 0) return -1;
    } else if (kind == '(') {
      if (!parenthesised_group()) {
        if (value_element(list, mark) < 0) return -1;
      } else {
        advance(run_);
        ElementList inner;
        if (elements(inner, true, mark) < 0) return -1;
        OperandElement* e = new_element(run_);
        e->type = kElemGroup;
        e->inner = inner.head;
        e->value = static_cast<uint32_t>(inner.count);
        if (add(list, e) < 0) return -1;
        advance(run_);   // past the ")"
      }
    } else if (kind == '\\') {
      return fail(Msg::kBadSizeQualifier);
    } else if (value) {
      if (value_element(list, mark) < 0) return -1;
    } else if (in_parens && (kind == kTokEnd || kind == ',')) {
      return fail(Msg::kParenMissing);
    } else {
      return fail(Msg::kInvalidOperand);
    }

    // What follows the element.
    const Token& s = current(run_);
    switch (s.kind) {
      case '+':
        if (operand_end(advance(run_)) && !in_parens) {
          list.head->post_increment = 1;
          return 0;
        }
        break;
      case '-':
        break;   // the sign of the next displacement
      case '.':
        advance(run_);
        break;
      case kTokEnd:
      case ',':
        return in_parens ? fail(Msg::kParenMissing) : 0;
      case ')':
        return in_parens ? 0 : fail(Msg::kInvalidOperand);
      case '\\':
        return fail(Msg::kBadSizeQualifier);
      default:
        return fail(Msg::kInvalidOperand);
    }
  }
}

int OperandParse::match_template(const TemplateElement* t) {
  for (OperandElement* e = item_.elements; e; e = e->next) {
    for (;;) {
      if (template_end(*t)) return fail(Msg::kInvalidOperand);
      const bool fits = (e->type & t->types) != 0 &&
                        (e->type != kElemRegister || t->group == 0 || t->group == e->group);
      if (fits) {
        if (e->type == kElemExpression) e->code = t->code;
        ++t;
        break;
      }
      if (!t->alternative) return fail(Msg::kInvalidOperand);
      ++t;
    }
  }
  return 0;
}

// Qualifiers of a class the kind does not allow are reported and dropped.
void OperandParse::check_qualifiers(uint8_t rule) {
  OperandElement* kept = nullptr;   // the last qualifier kept
  for (OperandElement* q = item_.qualifiers; q; q = q->next) {
    const bool allowed = rule == kQualAny || (rule == kQualBank && q->group == kQualClassBank) ||
                         (rule == kQualSpace && q->group == kQualClassSpace);
    if (allowed) {
      kept = q;
      continue;
    }
    report_here(run_, Msg::kInvalidOperand, msg::kError, q->word);
    if (kept) kept->next = q->next;
    else item_.qualifiers = q->next;
  }
}

int OperandParse::choose_kind() {
  // The pattern's tables hold what walk_kinds gives for the category and
  // group; a category or group beyond them is walked.
  const uint8_t category = item_.category;
  KindChoice choice;
  if (category == kCatRegister || category == kCatRegList) {
    choice = item_.group < kChoiceGroups ? pattern_.grouped[category - kCatRegister][item_.group]
                                         : walk_kinds(pattern_, category, item_.group);
  } else {
    choice = category < pattern_.chosen.size() ? pattern_.chosen[category] : walk_kinds(pattern_, category, 0);
  }
  const uint8_t chosen = choice.kind;
  if (!chosen) return fail(choice.other_group ? Msg::kWrongGroup : Msg::kOperandKindNotAllowed);
  item_.kind = chosen;
  const OperandKind& kind = kind_row(chosen);
  if (kind.qualifiers != kQualNone) check_qualifiers(kind.qualifiers);
  if (item_.category == kCatIndirect) {
    if (const TemplateElement* t = element_template(kind.element_template)) return match_template(t);
  }
  return 0;
}

int OperandParse::run() {
  if (qualifiers() < 0) return -1;
  const Token& t = current(run_);
  int rc = 0;
  switch (t.kind) {
    case kTokRegister:
      if (has(kCatRegister)) rc = register_operand(register_group(t), register_number(t));
      else if (has(kCatAddress) && item_.qualifiers) rc = value_operand();
      else return fail(Msg::kOperandKindNotAllowed);
      break;
    case kTokName: {
      const SymbolEntry* list = look_up(run_, t.text);
      if (list && list->kind == kSymRegList && std::popcount(list->value) == 1 && has(kCatRegister))
        rc = register_operand(list->group, static_cast<uint32_t>(std::countr_zero(list->value)));
      else
        rc = value_operand();
      break;
    }
    case '#':
      if (!has(kCatImmediate)) return fail(Msg::kOperandKindNotAllowed);
      item_.category = kCatImmediate;
      rc = expression(false, sign_mark(kCatImmediate), &item_.expr);
      break;
    case '(':
      if (has(kCatRegList)) {
        RegisterList list;
        if (parse_register_list(run_, list) < 0) return -1;
        item_.category = kCatRegList;
        item_.group = list.group;
        item_.value = list.mask;
      } else {
        rc = value_operand();
      }
      break;
    case ':':
      if (!has(kCatBitAddress)) return fail(Msg::kInvalidOperand);
      rc = bit_operand();
      break;
    case '@':
      rc = indirect_operand();
      break;
    case kTokEnd:
    case ',':
      return fail(Msg::kOperandMissing);
    default:
      if (!starts_value(t)) return fail(Msg::kInvalidOperand);
      rc = value_operand();
      break;
  }
  if (rc < 0) return -1;
  return choose_kind();
}

// Skips the rest of a failed register list: up to and past its ")".
void skip_list(FeRun& run) {
  while (current(run).kind != kTokEnd && current(run).kind != ')') next_token(run);
  if (current(run).kind == ')') advance(run);
}

}  // namespace

KindChoice walk_kinds(const OperandPattern& pattern, uint8_t category, uint8_t group) {
  KindChoice choice;
  for (uint8_t k : pattern.kinds) {
    const OperandKind& kind = kind_row(k);
    if (kind.category != category) continue;
    const bool grouped = kind.category == kCatRegister || kind.category == kCatRegList;
    if (grouped && kind.group_or_width != group) {
      choice.other_group = 1;
      continue;
    }
    choice.kind = k;
    break;
  }
  return choice;
}

void settle_choices(OperandPattern& pattern) {
  for (size_t category = 0; category < pattern.chosen.size(); ++category) {
    const auto c = static_cast<uint8_t>(category);
    pattern.chosen[category] = walk_kinds(pattern, c, 0);
    pattern.sign_mark[category] = 0;
    for (uint8_t k : pattern.kinds) {
      if (kind_row(k).category != c) continue;
      pattern.sign_mark[category] = kind_row(k).sign_mode == kSignSigned ? 1 : 0;
      break;
    }
  }
  for (int group = 0; group < kChoiceGroups; ++group) {
    const auto g = static_cast<uint8_t>(group);
    pattern.grouped[0][g] = walk_kinds(pattern, kCatRegister, g);
    pattern.grouped[1][g] = walk_kinds(pattern, kCatRegList, g);
  }
}

int parse_operand(FeRun& run, int index, uint8_t pattern, OperandItem& item) {
  OperandState& st = run.fe.operands;
  item = OperandItem{};
  st.operand_number = index + 1;
  if (pattern == 0 || pattern > kOperandPatterns) report_fatal(run, Msg::kInternalError, "FOPana_operand");
  return OperandParse(run, st.patterns[pattern], item, index + 1).run();
}

int parse_register_list(FeRun& run, RegisterList& out) {
  out = RegisterList{};
  const int number = run.fe.operands.operand_number > 0 ? run.fe.operands.operand_number : 1;
  const bool open = current(run).kind == '(';
  auto fail = [&](Msg message) {
    report_in_operand(run, message, msg::kError, number);
    if (current(run).kind != kTokEnd) skip_list(run);
    return -1;
  };
  // One register, or a .REG name; `single` when it names one register.
  struct Item {
    uint8_t group = 0;
    uint32_t mask = 0;
    bool single = false;
  };
  // Msg{} when the item is good.
  auto item = [&](Item& it) -> Msg {
    const Token& t = current(run);
    if (t.kind == kTokRegister) {
      it.group = register_group(t);
      it.mask = register_number(t) < 32 ? uint32_t{1} << register_number(t) : 0;
      it.single = true;
    } else if (t.kind == kTokName) {
      const SymbolEntry* s = look_up(run, t.text);
      if (!s || s->kind != kSymRegList) return Msg::kBadRegisterRange;
      it.group = s->group;
      it.mask = s->value;
      it.single = std::popcount(s->value) == 1;
    } else if (t.kind == kTokEnd && open) {
      return Msg::kParenMissing;
    } else {
      return Msg::kInvalidOperand;
    }
    if (out.group == 0) out.group = it.group;
    else if (it.group != out.group) return Msg::kWrongGroup;
    return Msg{};
  };

  if (open) advance(run);
  for (;;) {
    Item first;
    if (Msg m = item(first); m != Msg{}) return fail(m);
    advance(run);
    uint32_t mask = first.mask;
    if (first.single && current(run).kind == '-') {
      advance(run);
      Item last;
      if (Msg m = item(last); m != Msg{}) return fail(m);
      if (!last.single) return fail(Msg::kBadRegisterRange);
      const int from = std::countr_zero(first.mask);
      const int to = std::countr_zero(last.mask);
      if (from > to) return fail(Msg::kBadRegisterRange);
      mask = range_mask(static_cast<uint32_t>(from), static_cast<uint32_t>(to));
      advance(run);
    }
    out.duplicates |= out.mask & mask;
    out.mask |= mask;

    const Token& s = current(run);
    if (s.kind == ',') {
      advance(run);
      continue;
    }
    if (s.kind == ')' && open) {
      advance(run);
      break;
    }
    if (s.kind == kTokEnd) {
      if (open) return fail(Msg::kParenMissing);
      break;
    }
    return fail(Msg::kInvalidOperand);
  }
  if (out.duplicates && run.value(kOpt_reglst_check) != 0)
    report_here(run, Msg::kDuplicateRegisters, msg::kWarning, duplicate_text(out.duplicates));
  return 0;
}

}  // namespace qasm::fe
