#include "toolchain/cc/parser/grammar/parse_driver.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "toolchain/cc/parser/grammar/grammar_actions.h"
#include "toolchain/cc/parser/grammar/grammar_tables.h"
#include "toolchain/cc/parser/lexer/tokens.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace {

constexpr int kNoToken = -1;
constexpr char kSyntaxErrorText[] = "syntax error";
constexpr char kStackOverflowText[] = "yacc stack overflow";

// The state and value stacks, of one capacity. The first 150 entries live
// here; the first growth copies them into blocks of their own, later ones
// reallocate those.
class ParseStacks {
 public:
  static constexpr size_t kInitial = 150;

  explicit ParseStacks(size_t limit) : limit_(limit ? limit : std::numeric_limits<size_t>::max()) {}
  ~ParseStacks() {
    if (states_ != first_states_) {
      std::free(states_);
      std::free(values_);
    }
  }
  ParseStacks(const ParseStacks&) = delete;
  ParseStacks& operator=(const ParseStacks&) = delete;

  // False when the stacks are full and cannot grow.
  bool push(int state, GrammarValue value) {
    if (depth_ == capacity_ && !grow()) return false;
    states_[depth_] = state;
    values_[depth_] = value;
    ++depth_;
    return true;
  }
  void pop(size_t n) { depth_ -= n; }
  size_t depth() const { return depth_; }
  int top_state() const { return states_[depth_ - 1]; }
  int state_at(size_t i) const { return states_[i]; }
  // The value n entries below the top (0: the top).
  GrammarValue* values_from_top(size_t n) { return values_ + (depth_ - 1 - n); }

 private:
  bool grow() {
    constexpr size_t kMost = std::numeric_limits<size_t>::max() / sizeof(GrammarValue);
    const size_t wanted = capacity_ <= kMost / 2 ? capacity_ * 2 : capacity_;
    if (wanted <= capacity_ || wanted > limit_) return false;
    if (states_ == first_states_) {
      auto* states = static_cast<int*>(std::malloc(wanted * sizeof(int)));
      auto* values = static_cast<GrammarValue*>(std::malloc(wanted * sizeof(GrammarValue)));
      if (!states || !values) {
        std::free(states);
        std::free(values);
        return false;
      }
      std::memcpy(states, states_, depth_ * sizeof(int));
      std::memcpy(values, values_, depth_ * sizeof(GrammarValue));
      states_ = states;
      values_ = values;
    } else {
      // Each block is kept as it is when its reallocation fails, so the
      // stacks stay whole for the report and the release.
      auto* states = static_cast<int*>(std::realloc(states_, wanted * sizeof(int)));
      if (!states) return false;
      states_ = states;
      auto* values = static_cast<GrammarValue*>(std::realloc(values_, wanted * sizeof(GrammarValue)));
      if (!values) return false;
      values_ = values;
    }
    capacity_ = wanted;
    return true;
  }

  int first_states_[kInitial];
  GrammarValue first_values_[kInitial];
  int* states_ = first_states_;
  GrammarValue* values_ = first_values_;
  size_t capacity_ = kInitial;
  size_t depth_ = 0;
  size_t limit_;
};

class Driver {
 public:
  Driver(FrontRun& run, const TokenSource& source, size_t stack_limit)
      : run_(run), source_(source), t_(grammar_tables()), stacks_(stack_limit), grammar_{run, source} {}

  int parse();

 private:
  // The entry of a packed row for a symbol, or -1.
  int lookup(int base, int symbol) const {
    if (base == 0) return -1;
    const int n = base + symbol;
    if (n < 0 || static_cast<size_t>(n) >= t_.table.size() || t_.check[n] != symbol) return -1;
    return t_.table[n];
  }
  // Only codes the grammar knows are looked up: the packed table holds
  // goto entries too, whose check column is a state number.
  bool known_token(int token) const {
    return token >= 0 && token <= t_.max_token && t_.names[static_cast<size_t>(token)] != nullptr;
  }
  int shift_target(int state, int token) const {
    return known_token(token) ? lookup(t_.sindex[state], token) : -1;
  }
  int reduction_for(int state, int token) const {
    return known_token(token) ? lookup(t_.rindex[state], token) : -1;
  }
  // The typedef-name switch of the markers holds where the grammar needs
  // a lookahead to know what comes: a name read as the one kind where
  // only the other has an action is taken as the other (a typedef name as
  // an identifier always, an identifier as a typedef name when its
  // visible declaration is one).
  void settle_identifier(int state) {
    if (lookahead_ != kTokIdent && lookahead_ != kTokTypedefName) return;
    if (shift_target(state, lookahead_) >= 0 || reduction_for(state, lookahead_) >= 0) return;
    const int other = lookahead_ == kTokIdent ? kTokTypedefName : kTokIdent;
    if (shift_target(state, other) < 0 && reduction_for(state, other) < 0) return;
    if (other == kTokTypedefName && !names_a_type(lookahead_value_.ident)) return;
    hold(other);
  }
  static bool names_a_type(const IdentRec* ident) {
    const SymbolRec* sym = ident ? ident_visible(ident) : nullptr;
    return sym && sym->sym_kind == kSymTypeName;
  }
  void read_token() {
    int token = source_.next(run_);
    if (token < 0) token = 0;
    lookahead_value_.pointer = run_.lex.value.pointer;
    hold(token);
  }
  // The lexer answers next_is_paren from the token the parser holds.
  void hold(int token) {
    lookahead_ = token;
    run_.lex.held_token = token;
  }
  // False when the stacks cannot grow: reported, and the parse ends.
  bool push(int state, GrammarValue value) {
    if (stacks_.push(state, value)) return true;
    run_.diag.syntax_error(kStackOverflowText, source_.text(run_));
    return false;
  }
  // Steps 2 and 3 of the recovery (an action's failure always takes
  // step 2); false when the parse ends.
  bool recover(bool from_action);
  // The tokens of a failed definition's body up to its closing brace
  // (an old-style definition's parameter declarations first), or to the
  // end of the input.
  void skip_definition_body();
  // Unwinds to the state whose error entry takes the skipped body's
  // closing brace (`error }' at file level), so that the recovery that
  // follows ends there rather than reading what comes next as the rest
  // of a declaration.
  void recover_after_definition();
  // Pops the rule's symbols and goes to the goto target of its left side.
  // False when the parse ends (accepted or not): *result tells which.
  bool reduce(int rule, int* result);

  FrontRun& run_;
  const TokenSource& source_;
  const GrammarTables& t_;
  ParseStacks stacks_;
  GrammarState grammar_;
  int lookahead_ = kNoToken;
  GrammarValue lookahead_value_{};
  int error_counter_ = 0;  // 0 to 3: tokens still to shift before the next report
};

int Driver::parse() {
  // A typedef name may start the first declaration.
  run_.lex.typedef_check = true;
  hold(kNoToken);
  if (!push(0, GrammarValue{})) return 1;
  for (;;) {
    const int state = stacks_.top_state();
    int rule = t_.defred[state];
    if (rule == 0) {
      if (lookahead_ == kNoToken) read_token();
      settle_identifier(state);
      const int target = shift_target(state, lookahead_);
      if (target >= 0) {
        if (!push(target, lookahead_value_)) return 1;
        hold(kNoToken);
        if (error_counter_ > 0) --error_counter_;
        continue;
      }
      rule = reduction_for(state, lookahead_);
      if (rule < 0) {
        if (error_counter_ == 0) run_.diag.syntax_error(kSyntaxErrorText, source_.text(run_));
        if (!recover(false)) return 1;
        continue;
      }
    }
    int result = 0;
    if (!reduce(rule, &result)) return result;
  }
}

bool Driver::recover(bool from_action) {
  if (error_counter_ == 3 && !from_action) {
    if (lookahead_ == 0) return false;
    hold(kNoToken);
    return true;
  }
  error_counter_ = 3;
  while (stacks_.depth() > 0) {
    const int target = shift_target(stacks_.top_state(), t_.error_token);
    if (target >= 0) {
      GrammarValue error_value{};
      error_value.node = run_.trees.error;
      return push(target, error_value);
    }
    stacks_.pop(1);
  }
  return false;
}

void Driver::skip_definition_body() {
  long depth = 0;
  for (;;) {
    if (lookahead_ == kNoToken) read_token();
    if (lookahead_ == 0) return;
    if (lookahead_ == kTokLBrace) ++depth;
    // The closing brace stays the lookahead: the recovery's `error }'
    // rule takes it and ends the definition there.
    if (lookahead_ == kTokRBrace && depth > 0 && --depth == 0) return;
    hold(kNoToken);
  }
}

void Driver::recover_after_definition() {
  for (size_t d = stacks_.depth(); d > 0; --d) {
    const int target = shift_target(stacks_.state_at(d - 1), t_.error_token);
    if (target >= 0 && shift_target(target, kTokRBrace) >= 0) {
      stacks_.pop(stacks_.depth() - d);
      return;
    }
  }
}

bool Driver::reduce(int rule, int* result) {
  const size_t length = static_cast<size_t>(t_.len[rule]);
  GrammarValue* first = stacks_.values_from_top(length == 0 ? 0 : length - 1);
  GrammarValue value{};
  if (length > 0) value = *first;
  // v[1] is the first symbol of the rule; a marker reads v[0] and below.
  const GrammarValue* v = length > 0 ? first - 1 : first;
  const ActionResult action = grammar_action(grammar_, rule, v, &value);
  if (action == ActionResult::kSkipDefinition) {
    skip_definition_body();
    recover_after_definition();
  }
  if (action != ActionResult::kDone) {
    // As a syntax error found at this point, without a second message.
    if (!recover(true)) {
      *result = 1;
      return false;
    }
    return true;
  }
  stacks_.pop(length);
  const int from = stacks_.top_state();
  const int left = t_.lhs[rule];
  if (from == 0 && left == 0) {
    if (!push(t_.final_state, value)) {
      *result = 1;
      return false;
    }
    if (lookahead_ == kNoToken) read_token();
    if (lookahead_ == 0) {
      *result = 0;
      return false;
    }
    return true;
  }
  int target = lookup(t_.gindex[left], from);
  if (target < 0) target = t_.dgoto[left];
  if (!push(target, value)) {
    *result = 1;
    return false;
  }
  return true;
}

}  // namespace

int parse_tokens(FrontRun& run, const TokenSource& source, size_t stack_limit) {
  Driver driver(run, source, stack_limit);
  return driver.parse();
}

}  // namespace cc
