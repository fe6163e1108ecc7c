// The evaluator's loop: tokens read from the text one by one, operands
// pushed, operators compared by their stack and input precedences and
// applied when a lower one comes.
#include "debugger/engine/eval/evaluator.h"

#include <cstring>
#include <strings.h>

#include "debugger/engine/errors.h"
#include "debugger/engine/eval/eval_internal.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/values/typed_values.h"

namespace eval {
namespace {

// Checked before a push on either parser stack. The operator stack's bottom kEnd counts too, so at
// most 255 operators wait above it. Replacing "(" by a cast needs no check, since it pops before
// it pushes.
inline constexpr size_t kMostEntries = 256;
inline constexpr size_t kRegisterNameMax = 32;
inline constexpr size_t kFileNameMax = 2048;

struct Parser {
  const char* p;
  std::vector<OperandPtr> operands;
  std::vector<int> operators;  // token codes
  int previous = -1;           // the last token: an operand kind (as -kind) or an operator code
  // Also true after ")", "]" and a postfix operator. It decides whether the next + - * & is binary
  // or unary, and whether "%" may start a register name.
  bool previous_operand = false;
};

bool name_char(const char* p, bool first) { return is_ident_char(p, first ? 0 : 1) != 0; }

// "FILE$N" or "$N".
int line_operand(Parser& ps, OperandPtr& out) {
  // The scan runs on a copy, and ps.p moves only on success, so a return of 0 lets the other
  // readers try the same text from its start.
  const char* q = ps.p;
  std::string file;
  if (*q == '"') {
    const char* close = std::strchr(q + 1, '"');
    if (!close) return 0;
    file.assign(q + 1, close);
    q = close + 1;
  } else {
    // The test of *q has to come first: strchr also finds the terminating zero, so without it the
    // scan would run past the end of the text.
    while (*q && (name_char(q, file.empty()) || std::strchr(".\\:/", *q))) {
      const int n = mb_lead_len(q) ? 2 : 1;
      file.append(q, static_cast<size_t>(n));
      q += n;
    }
  }
  if (*q != '$' || !(q[1] >= '0' && q[1] <= '9')) return 0;
  ++q;
  uint32_t line = 0;
  while (*q >= '0' && *q <= '9') line = line * 10 + static_cast<uint32_t>(*q++ - '0');
  deb_addr a{};
  SourcePosition pos{file.empty() ? nullptr : file.c_str(), line};
  if (!line_to_addr(&pos, &a, 1)) return err_push(kErrNoLineAddress);
  out = std::make_unique<Operand>();
  out->kind = kLineAddress;
  out->value = int_value(a.address, 4, false);
  out->value_loaded = 1;
  out->is_signed = 0;
  ps.p = q;
  return 1;
}

// The operand of a found symbol: its address by its storage.
int symbol_operand(const SymbolInfo& d, sym_ref& ref, OperandPtr& out) {
  auto o = std::make_unique<Operand>();
  o->kind = kSymbol;
  o->info = d;
  // The reference moves into the operand and the caller's copy is emptied, so the sym_ref_free
  // that callers run afterwards no longer touches what the operand holds.
  o->ref = ref;
  ref = sym_ref{};
  o->is_signed = d.unsigned_flag == 1 ? 0 : 1;
  o->position = 0;
  const uint16_t k = d.kind;
  // A type name gets neither value nor address. It can serve an operator, but expr_parse refuses
  // it as a whole result.
  if (k == kSymTypeName || k == kSymOther) {
    o->names_type = true;
    out = std::move(o);
    return 0;
  }
  if (k == kSymConstant || k == kSymEnumerator) {
    // The kind changes from symbol to constant, so the final result is not marked as a symbol. A
    // size outside 1 to 8 bytes falls back to 4.
    o->kind = kConstant;
    o->value = int_value(static_cast<uint64_t>(static_cast<int64_t>(d.value)), d.size > 0 && d.size <= 8 ? static_cast<uint32_t>(d.size) : 4,
                         o->is_signed != 0);
    o->value_loaded = 1;
    out = std::move(o);
    return 0;
  }
  if (k == kSymFunction) {
    // A function stands for its own address, already loaded as a value, so no memory is read for
    // it. Addresses keep 24 bits: 0x01002000 becomes 0x002000.
    o->value = int_value(static_cast<uint32_t>(d.value) & 0xFFFFFF, 4, false);
    o->value_loaded = 1;
    o->address = deb_addr{static_cast<uint32_t>(d.value) & 0xFFFFFF, 0, 0};
    o->is_signed = 0;
    out = std::move(o);
    return 0;
  }
  uint32_t address = static_cast<uint32_t>(d.value);
  // For frame storage the symbol's value is relative to the frame, so the base must be found
  // first. A failure there ends the evaluation, as no address can be formed.
  if (d.storage == kStorageFrame) {
    uint32_t base = 0;
    if (int r = local_frame_base(*o, &base); r) return r;
    address = frame_address(base, d.value);
  } else if (d.storage == kStorageRegister) {
    // A variable held in a register has no place in memory. The address is zero although
    // has_address is set, so the storage in info is what tells it apart.
    address = 0;
  }
  o->has_address = 1;
  o->address = deb_addr{address & 0xFFFFFF, 0, 0};
  if (k == kSymBit) {
    o->bit_position = d.bit_position;
    o->address.is_bit_address = 1;
    o->address.bit_offset = d.bit_position;
  }
  if (d.reference) {
    // The storage holds the address of the object it stands for.
    uint8_t b[4] = {};
    // A short read fails the operand, since a partial pointer would give a wrong address.
    if (mem_read(&o->address, 1, 4, b) != 4) return -1;
    uint32_t word = 0;
    // Byte i of the word comes from the end of the buffer on a big-endian target. The bytes 00 20
    // 10 00 give 0x00201000 there, and a little-endian target gives the same word for 00 10 20 00.
    for (int i = 0; i < 4; ++i) word |= uint32_t{b[tgt_big_endian() ? 3 - i : i]} << (8 * i);
    o->address = deb_addr{word & 0xFFFFFF, 0, 0};
  }
  out = std::move(o);
  return 0;
}

// A variable of the function's own frame, or one declared in its body.
bool is_local(const SymbolInfo& d) {
  return d.storage == kStorageFrame || d.storage == kStorageRegister || d.local != 0;
}

// Inside a member function a member of the current object hides a global
// of its name: the name reads as "this->name" when "this" has such a
// member. 1 with the operand, 0 when it has none, -1 after an error.
int this_member(const sym_ref& ref, OperandPtr& out) {
  // The count of errors at entry marks which ones belong to the trial lookups. Only those above it
  // are removed on a miss, so errors reported earlier survive.
  const int32_t pending = err_count();
  sym_ref path{}, self{};
  sym_ref_set(&path.name, (std::string("this.") + ref.name).c_str());
  sym_ref_set(&self.name, "this");
  SymbolInfo member{}, object{};
  // Two lookups are needed: the first proves that the object has such a member, the second gives
  // the object the operator is applied to.
  const bool found = sym_lookup(&member, &path, kLookupScope, 0) && sym_lookup(&object, &self, kLookupScope, 0);
  sym_ref_free(&path);
  if (!found) {
    sym_ref_free(&self);
    while (err_count() > pending) err_remove(pending);
    return 0;
  }
  // The stack is laid out as the parser would have it for "this->name", object first and member
  // name above it, so apply_member does the same work for the short and the written-out form.
  std::vector<OperandPtr> stack(1);
  const int r = symbol_operand(object, self, stack[0]);
  sym_ref_free(&self);
  if (r) return -1;
  auto name = std::make_unique<Operand>();
  name->kind = kSymbol;
  name->member_name = true;
  sym_ref_set(&name->ref.name, ref.name);
  stack.push_back(std::move(name));
  if (apply_member(kArrow, stack) != 0) return -1;
  out = std::move(stack.back());
  return 1;
}

// A symbol reference at the text: 1 with the operand, 0 when the text is
// not a symbol, -1 after an error.
int symbol_token(Parser& ps, OperandPtr& out) {
  const char* start = ps.p;
  if (!(name_char(start, true) || *start == '\\' || (start[0] == ':' && start[1] == ':'))) return 0;
  // The word test keeps "sizeof" for the operator reader, while a longer name such as "sizeofx"
  // can still be a symbol.
  if (!std::strncmp(start, "sizeof", 6) && !is_ident_char(start + 6, 1)) return 0;
  sym_ref ref{};
  const char* end = nullptr;
  const int32_t pending = err_count();
  if (sym_parse_prefix(start, &ref, &end) != 0) {
    while (err_count() > pending) err_remove(pending);
    return 0;
  }
  const char* after = str_skip_blanks(end);
  // A name directly before a quote, or before "(" even with blanks between, is not taken as a
  // symbol. Returning 0 leaves the text to the readers tried next.
  if (*end == '\'' || *after == '(' || *end == '"' || end == start) {
    sym_ref_free(&ref);
    return 0;
  }
  SymbolInfo d{};
  const bool found = sym_lookup(&d, &ref, kLookupScope, 0) != 0;
  const bool plain = ref.name && !ref.root && !ref.module && !ref.function && !ref.scoped;
  // This sets the order of hiding: a local wins, then a member of the current object, then a
  // global. With a member and a global both called "count", a plain "count" is the member; a
  // qualified name skips this step.
  if (plain && !(found && is_local(d))) {
    if (const int r = this_member(ref, out); r != 0) {
      sym_ref_free(&ref);
      if (r > 0) ps.p = end;
      return r;
    }
  }
  if (found) {
    ps.p = end;
    const int r = symbol_operand(d, ref, out);
    sym_ref_free(&ref);
    return r ? -1 : 1;
  }
  if (plain) {
    // A tag or typedef names a type, before a hexadecimal word is a number.
    if (const dbg_symbol* t = type_name_find(ref.name)) {
      SymbolInfo type{};
      sym_info_from_symbol(&type, t);
      ps.p = end;
      const int r = symbol_operand(type, ref, out);
      sym_ref_free(&ref);
      return r ? -1 : 1;
    }
  }
  sym_ref_free(&ref);
  // Hexadecimal digits alone are a number in radix 16.
  if (radix_get() == 16) {
    i64_value v{};
    const char* q = num_scan_cur(start, &v);
    if (q == end) return 0;
  }
  ps.p = end;
  err_push(kErrNoSymbol);
  return -1;
}

// Expects ps.p on the "%". An unknown or unavailable name returns 0 with the position unchanged; a
// register that is known but cannot be read returns -1. The value is fetched during parsing, and
// the register id is kept beside it.
int register_token(Parser& ps, OperandPtr& out) {
  const char* q = ps.p + 1;
  char name[kRegisterNameMax + 1];
  size_t n = 0;
  while (n < kRegisterNameMax && name_char(q, n == 0)) name[n++] = *q++;
  name[n] = '\0';
  const uint32_t id = reg_id_of_name(name);
  if (!n || id == kRegEndId || !reg_name_available(name)) return 0;
  uint32_t v = 0;
  if (reg_read(id, &v)) return -1;
  out = std::make_unique<Operand>();
  out->kind = kRegister;
  out->reg = id;
  out->value = int_value(v, 4, false);
  out->value_loaded = 1;
  out->is_signed = 0;
  ps.p = q;
  return 1;
}

// The longest operator text at the position.
int operator_token(Parser& ps, int* code) {
  // Rows no longer than the best match so far are skipped, so the order of the table does not
  // matter: "->" wins over "-", and "++" over "+".
  size_t best = 0;
  int best_code = -1;
  for (const TokenRow& t : kTokens) {
    if (t.text.empty() || t.text.size() <= best) continue;
    if (t.code == kSizeof) {
      if (std::strncmp(ps.p, "sizeof", 6) == 0 && !is_ident_char(ps.p + 6, 1)) {
        best = 6;
        best_code = kSizeof;
      }
      continue;
    }
    if (t.code == kPf0 || t.code == kPf1) {
      // These two are matched without regard to case. They are recognised as tokens here, and the
      // parser then refuses them as operators.
      if (strncasecmp(ps.p, t.text.data(), t.text.size()) == 0) {
        best = t.text.size();
        best_code = t.code;
      }
      continue;
    }
    if (std::strncmp(ps.p, t.text.data(), t.text.size()) == 0) {
      best = t.text.size();
      best_code = t.code;
    }
  }
  if (best_code < 0) return 0;
  ps.p += best;
  *code = best_code;
  return 1;
}

// A binary or unary reading of + - * & and the postfix ++ and --.
int disambiguate(const Parser& ps, int code) {
  // The table match knows only the text, so the meaning comes from what stood before: in "a - -b"
  // the first minus follows an operand and subtracts, the second follows an operator and negates.
  const bool after_operand = ps.previous_operand;
  switch (code) {
    case kAdd: return after_operand ? kAdd : kUnaryPlus;
    case kSubtract: return after_operand ? kSubtract : kUnaryMinus;
    case kMultiply: return after_operand ? kMultiply : kDereference;
    case kBitAnd: return after_operand ? kBitAnd : kAddressOf;
    case kPreIncrement:
      // The postfix reading needs a symbol or register as the very last token. A member name is a
      // symbol operand too, so "s.n++" is postfix.
      return after_operand && (ps.previous == -kSymbol || ps.previous == -kRegister) ? kPostIncrement : kPreIncrement;
    case kPreDecrement:
      return after_operand && (ps.previous == -kSymbol || ps.previous == -kRegister) ? kPostDecrement : kPreDecrement;
    default: return code;
  }
}

// Runs an operator that has left the operator stack on the operands at the top of the other one,
// and returns nonzero on failure. Indexing is not handled here, because the parser applies it
// itself when "]" meets "[".
int apply(int code, Parser& ps) {
  switch (code) {
    case kArrow:
    case kDot: return apply_member(code, ps.operands);
    case kCast: return apply_cast(ps.operands);
    case kSizeof: return apply_sizeof(ps.operands);
    case kNot:
    case kComplement:
    case kUnaryPlus:
    case kUnaryMinus:
    case kDereference:
    case kAt:
    case kAddressOf:
    case kPreIncrement:
    case kPostIncrement:
    case kPreDecrement:
    case kPostDecrement: return apply_unary(code, ps.operands);
    default: return apply_binary(code, ps.operands);
  }
}

int parse(const char* text, OperandPtr& result) {
  // The kEnd at the bottom is never popped while parsing goes on, so operators.back() is valid
  // throughout, even just after a "(" has been removed.
  Parser ps{text, {}, {kEnd}, -1, false};
  for (;;) {
    ps.p = str_skip_blanks(ps.p);
    OperandPtr operand;
    int code = -1;
    int r = 0;
    const bool after_open = !ps.previous_operand && !ps.operators.empty() && ps.operators.back() == kOpenParen &&
                            ps.previous == kOpenParen;
    // "#" and ";" end the expression like the end of the text, so "x ; y" evaluates x alone.
    if (*ps.p == '\0' || *ps.p == '#' || *ps.p == ';') {
      code = kEnd;
    } else if ((r = line_operand(ps, operand)) != 0) {
    } else if (after_open) {
      TypeList t;
      const char* end = nullptr;
      // Types are tried only right after "(". When none is found the result is 0, and the text is
      // read as an ordinary expression in parentheses.
      r = read_type_list(ps.p, &t, &end);
      if (r == 1) {
        operand = std::make_unique<Operand>();
        operand->kind = kTypeList;
        operand->type = t;
        ps.p = end;
      }
    }
    if (r == 0 && code != kEnd && !operand && (ps.previous == kDot || ps.previous == kArrow) &&
        name_char(ps.p, true)) {
      // The name after "." or "->" is a member's, looked up by the operator.
      const char* q = ps.p;
      // The name is kept unresolved on purpose. In "p->count" a normal lookup could pick up a
      // variable called "count" instead of the member.
      std::string name;
      while (name_char(q, name.empty())) {
        const int n = mb_lead_len(q) ? 2 : 1;
        name.append(q, static_cast<size_t>(n));
        q += n;
      }
      operand = std::make_unique<Operand>();
      operand->kind = kSymbol;
      operand->member_name = true;
      sym_ref_set(&operand->ref.name, name.c_str());
      ps.p = q;
      r = 1;
    }
    if (r == 0 && code != kEnd && !operand) {
      if ((r = symbol_token(ps, operand)) == 0) {
        ConstantValue c{};
        const char* end = nullptr;
        // Tells the constant reader that a unary minus is waiting directly before the number. If
        // the reader takes the sign into the value, the waiting operator is popped, otherwise "-5"
        // would be negated twice.
        const bool minus = !ps.operators.empty() && ps.operators.back() == kUnaryMinus && ps.previous == kUnaryMinus;
        r = constant_at(ps.p, minus, &c, &end);
        if (r == 1) {
          if (c.took_minus) ps.operators.pop_back();
          operand = std::make_unique<Operand>();
          operand->kind = kConstant;
          operand->value = c.value;
          operand->no_suffix = c.no_suffix;
          operand->value_loaded = 1;
          operand->is_signed = c.value.is_signed;
          ps.p = end;
        } else if (r == 0 && *ps.p == '%' && !ps.previous_operand) {
          r = register_token(ps, operand);
        }
      }
    }
    if (r < 0) return -1;
    if (operand) {
      if (ps.operands.size() >= kMostEntries) return err_push(kErrNesting);
      // Two operands in a row are not refused here. "2 3" pushes both, and the check for a single
      // remaining operand at the end reports the error.
      ps.previous = -operand->kind;
      ps.previous_operand = true;
      ps.operands.push_back(std::move(operand));
      continue;
    }
    if (code != kEnd) {
      if (!operator_token(ps, &code)) return err_push(kErrOperand);
      if (code == kComma || code == kPf0 || code == kPf1) return err_push(kErrOperator);
      code = disambiguate(ps, code);
    }
    // One incoming operator can trigger several applications. For "2+3*4" the "*" outranks the
    // waiting "+" and is pushed; the end then ranks below both, so 3*4 gives 12, then 2+12 gives
    // 14, and finally kEnd meets kEnd.
    for (;;) {
      const int top = ps.operators.back();
      const int b = token_row(top).stack_precedence;
      const int c = token_row(code).input_precedence;
      if (b < c) {
        if (ps.operators.size() >= kMostEntries) return err_push(kErrNesting);
        ps.operators.push_back(code);
        break;
      }
      if (c < b) {
        ps.operators.pop_back();
        if (int e = apply(top, ps); e) return e;
        continue;
      }
      if (code == kCloseParen && top == kOpenParen) {
        ps.operators.pop_back();
        // A type list right before ")" makes the "(" a cast, unless
        // the "(" follows sizeof.
        const bool type_list = !ps.operands.empty() && ps.operands.back()->kind == kTypeList &&
                               ps.previous == -kTypeList;
        // For "(int)-x" the "(" turns into a cast waiting for its operand, and the type list stays
        // on the operand stack. The jump skips the code that would count ")" as the end of an
        // operand, so the minus is read as unary. In "sizeof(int)" the type list is itself the
        // operand, so the parentheses simply go.
        if (type_list && !(ps.operators.back() == kSizeof)) {
          ps.operators.push_back(kCast);
          ps.previous = kCast;
          ps.previous_operand = false;
          goto next_token;
        }
        break;
      }
      if (code == kCloseBracket && top == kOpenBracket) {
        // The index is applied as soon as the bracket closes. The "]" is never pushed, and the
        // indexed element remains as an operand for what follows.
        if (int e = apply_index(ps.operands); e) return e;
        ps.operators.pop_back();
        break;
      }
      if (code == kEnd && top == kEnd) {
        // Empty text leaves no operand and "2 3" leaves two; both are errors.
        if (ps.operands.size() != 1) return err_push(kErrOperand);
        result = std::move(ps.operands.back());
        return 0;
      }
      // Equal precedences are accepted only for the matching pairs handled above.
      return err_push(kErrOperand);
    }
    ps.previous = code;
    ps.previous_operand = code == kCloseParen || code == kCloseBracket || code == kPostIncrement ||
                          code == kPostDecrement;
  next_token:;
  }
}

// Copies what a later read needs, because the operand is destroyed when expr_parse returns. The
// derivation steps go along in keep, from which expr_result_read and expr_result_size take them
// back.
void result_from(Operand& o, EvalResult* out) {
  out->has_address = o.has_address;
  out->value_loaded = o.value_loaded;
  out->address = o.address;
  out->value = o.value;
  out->is_symbol = o.kind == kSymbol;
  out->info = o.info;
  out->position = o.position;
  out->dim_index = o.dim_index;
  out->keep = o.steps;
}

}  // namespace

// A code without a row gets the table's first row, so the returned reference always refers to an
// entry.
const TokenRow& token_row(int code) {
  for (const TokenRow& t : kTokens)
    if (t.code == code) return t;
  return kTokens[0];
}

}  // namespace eval

int expr_parse(const char* text, EvalResult* out) {
  *out = EvalResult{};
  eval::OperandPtr result;
  // Null text is treated as empty and so ends in an operand error. The result has already been
  // reset, so a failed parse leaves no values from an earlier use.
  const char* start = str_skip_blanks(text ? text : "");
  const int r = eval::parse(start, result);
  if (r != 0 || !result) return r ? r : -1;
  if (result->kind == eval::kTypeList || result->names_type) return err_push(kErrOperand);
  eval::result_from(*result, out);
  out->text = start;
  return 0;
}

// Loads the value of a result that so far only names a place. Constants and registers have no
// address and pass unchanged. has_address is cleared after a successful load, so a second call
// does nothing.
int expr_result_read(EvalResult* r) {
  if (!r->has_address) return 0;
  if (!r->is_symbol) return err_push(kErrOperand);
  eval::Operand o;
  o.kind = eval::kSymbol;
  o.has_address = 1;
  o.address = r->address;
  o.info = r->info;
  o.position = r->position;
  o.dim_index = r->dim_index;
  // The cast must name the same type that result_from stored in keep, since the pointer itself
  // does not carry it.
  o.steps = std::static_pointer_cast<std::vector<dbg_deriv_step>>(r->keep);
  if (int e = eval::load(o); e) return e;
  r->value = o.value;
  r->has_address = 0;
  r->value_loaded = 1;
  return 0;
}

// Never returns less than 1, even where the type has no known size, so callers can step by it. The
// dimension may be null, and stays 0 unless the current step is an array.
int expr_result_size(const EvalResult* r, int* dimension) {
  if (dimension) *dimension = 0;
  if (!r->is_symbol) return r->value.size ? static_cast<int>(r->value.size) : 1;
  eval::Operand o;
  o.info = r->info;
  o.position = r->position;
  o.dim_index = r->dim_index;
  o.steps = std::static_pointer_cast<std::vector<dbg_deriv_step>>(r->keep);
  const dbg_deriv_step* s = eval::operand_step(o, o.position);
  // dim_index selects the dimension not yet indexed: with dims of 3 and 4 and a dim_index of 1,
  // the answer is 4. The bound check keeps the read inside the dimensions that exist.
  if (s && (s->bits & kStepKindMask) == kStepArray && dimension && s->dim_count > o.dim_index)
    *dimension = s->dims[o.dim_index];
  const int n = eval::type_size_at(o, o.position, o.dim_index);
  return n > 0 ? n : 1;
}

// The value of the expression becomes the address, not the place it is stored: a pointer at 0x1000
// that holds 0x2000 gives 0x2000. Only 24 bits are kept, and a floating-point value is refused.
int eval_to_address(const char* text, EvalResult* out) {
  if (int r = expr_parse(text, out); r) return r;
  // An assembler label carries no type: as an address it stands for the
  // place it labels, as a function does, so that "GO ,loop" or a data
  // break on a table mean the label's own address.
  if (out->has_address && out->is_symbol && (out->info.kind & kKindMask) == kSymLabel) {
    // Clearing has_address and filling in the value marks the result as loaded, so no memory at
    // the label is read.
    out->has_address = 0;
    out->value = typed_value{};
    out->value.kind = kValueInteger;
    out->value.size = 4;
    out->value.value.low = out->address.address;
    return 0;
  }
  if (int r = expr_result_read(out); r) return r;
  if (out->value.kind == kValueFloat) return err_push(kErrOperand);
  out->address = deb_addr{out->value.value.low & 0xFFFFFF, 0, 0};
  if (out->is_symbol && (out->info.base_type & 0x7FFF) == kBaseBit) {
    out->address.is_bit_address = 1;
    out->address.bit_offset = out->info.bit_position;
  }
  return 0;
}

int eval_to_deb_addr(const char* text, deb_addr* out) {
  EvalResult r;
  if (int e = eval_to_address(text, &r); e) return e;
  *out = r.address;
  return 0;
}

// Every failure becomes -1 here, whatever code the inner call gave. Floating-point values are
// allowed, unlike in the integer forms below.
int eval_to_typed_value(const char* text, typed_value* out) {
  EvalResult r;
  if (expr_parse(text, &r) || expr_result_read(&r)) return -1;
  *out = r.value;
  return 0;
}

// Hands over only the low 32 bits, so 0x100000001 arrives as 1 with no error. The output is
// written only on success.
int eval_to_uint32(const char* text, uint32_t* out) {
  EvalResult r;
  if (int e = expr_parse(text, &r); e) return e;
  if (int e = expr_result_read(&r); e) return e;
  if (r.value.kind == kValueFloat) return err_push(kErrOperand);
  *out = r.value.value.low;
  return 0;
}

// Works like the 32-bit form but passes on the whole 64-bit value, so nothing is cut off.
// Floating-point results are refused here as well.
int eval_to_i64(const char* text, i64_value* out) {
  EvalResult r;
  if (int e = expr_parse(text, &r); e) return e;
  if (int e = expr_result_read(&r); e) return e;
  if (r.value.kind == kValueFloat) return err_push(kErrOperand);
  *out = r.value.value;
  return 0;
}
