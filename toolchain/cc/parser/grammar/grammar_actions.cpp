/*
 * Runs the action of a grammar rule when the parser reduces it, turning the values of the rule's
 * symbols into calls on the builders and storing the value of the result. Declaration specifiers
 * travel on a stack beside these values: finished lists are pushed, read by the declarators that
 * share them, and popped when their declaration ends. The actions also steer the lexer through its
 * typedef switch, so the moment of a reduction matters as much as its order. Loop and switch
 * depths and the error state live in GrammarState and are reset when recovery returns to file
 * level.
 */
#include "toolchain/cc/parser/grammar/grammar_actions.h"

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/grammar/parse_driver.h"
#include "toolchain/cc/parser/lexer/tokens.h"
#include "toolchain/cc/parser/declarations/types.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace {

// Initializers and enumerator values arrive with an assignment-operator token, and its number must
// be compared with this to refuse `+=` and its like.
constexpr intptr_t kSimpleAssign = 9;  // the `=` of an assignment-operator token

// Node kinds of the operators whose tokens carry no kind of their own.
constexpr intptr_t kOpOrOr = 20, kOpAndAnd = 21, kOpMultiply = 32, kOpOr = 33, kOpXor = 34,
                   kOpAnd = 35, kOpAdd = 36, kOpSubtract = 37, kOpAddress = 43, kOpIndirect = 44,
                   kOpPlus = 45, kOpNegate = 46, kOpComplement = 47, kOpNot = 48;

// Most of the warnings guarded by this concern constructs that are accepted silently in the other
// modes.
bool mode_c(const FrontRun& run) { return preset_in_force(run, 'C'); }

void warn(FrontRun& run, uint16_t number, const DiagArgs& args = {}) {
  run.diag.warning_of(number, args);
}
void error(FrontRun& run, uint16_t number) { run.diag.error_of(number); }

// The lexer gives a typedef name's token only while this is on.
void typedef_names(FrontRun& run, bool recognised) { run.lex.typedef_check = recognised; }

// The family's keywords among the qualifiers are accepted silently except
// in language mode C (or where the program's check takes them over).
void qualifier_keyword_check(FrontRun& run, intptr_t qual) {
  // A row joins a qualifier's bit to its warning and to the spelling that check_site is given.
  struct Row {
    uint16_t bit;
    uint16_t number;
    std::string_view keyword;
  };
  static constexpr Row kRows[] = {
      {kQualInterrupt, m::kInterruptSpecified, "__interrupt"},
      {kQualSubinterrupt, m::kSubinterruptSpecified, "__subinterrupt"},
      {kQualIo, m::kIoSpecified, "__io"},
      {kQualFar, m::kFarSpecified, "__far"},
      {kQualNear, m::kNearSpecified, "__near"},
      {kQualDirect, m::kDirectSpecified, "__direct"},
      {kQualNosavereg, m::kNosaveregSpecified, "__nosavereg"},
      {kQualRestrict, m::kRestrictSpecified, "restrict"},
  };
  // The order of the tests matters: check_site is asked in every language mode, but just for a
  // qualifier that is present, and the mode decides about the warning afterwards. Several bits in
  // one value can give several warnings.
  for (const Row& row : kRows)
    if ((qual & row.bit) && !check_site(run, CheckSite::kQualifierKeyword, row.keyword) && mode_c(run))
      warn(run, row.number);
}

// Only `restrict`, and that only with Lrestrict, may qualify an array.
void array_qualifier_check(FrontRun& run, intptr_t quals) {
  // The first half of the test refuses other qualifiers, even beside `restrict`. The second
  // refuses `restrict` itself while its switch is off. No qualifiers at all, value 0, passes both.
  const bool restrict_allowed = run.sw[Named::kRestrict] != 0;
  if ((quals & ~intptr_t{kQualRestrict}) != 0 || ((quals & kQualRestrict) && !restrict_allowed))
    error(run, m::kArrayQualifierInvalid);
}

// The flag stays up until rule 4 hands it to external_declaration_end and lowers it, so one
// mistake marks the whole external declaration.
void set_error_state(GrammarState& g) { g.error_state = true; }

// Recovery at file level leaves no loop or switch open.
void leave_statements(GrammarState& g) {
  g.loop_depth = 0;
  g.switch_depth = 0;
}

}  // namespace

// Values count from v[1], the first symbol of the rule. An action placed inside a rule has no
// symbols of its own and reaches back to those already read, v[0] being the latest and v[-1] the
// one before it. These offsets depend on the position of the action in the grammar, so a change of
// the rule means a change here. A case that leaves r alone keeps the value that was in result on
// entry.
ActionResult grammar_action(GrammarState& g, int rule, const GrammarValue* v, GrammarValue* result) {
  FrontRun& run = g.run;
  TreeNode* const error_node = run.trees.error;
  GrammarValue& r = *result;
  switch (rule) {
    case 1:
      if (mode_c(run)) warn(run, m::kEmptyTranslationUnit);
      break;
    case 2: unit_end(run); break;
    case 3: tag_list_clear(run); break;
    case 4:
      // The flag must be passed on before it is cleared, or the end of the declaration would not
      // learn of the error.
      external_declaration_end(run, g.error_state);
      g.error_state = false;
      break;
    case 5:
      // An error can strike at any depth of specifiers, so the stack is emptied as a whole instead
      // of popped once. The error node then stands for the value of the failed declaration.
      external_bindings_reset(run);
      spec_stack_clear(run);
      set_error_state(g);
      leave_statements(g);
      r.node = error_node;
      break;
    case 6: tag_list_clear(run); break;
    case 7:
      warn(run, m::kNoDeclarationSpecifier);
      // The declarator stands without specifiers and is declared with an implicit int after the
      // warning.
      declare_implicit_int(run, v[1].node);
      break;
    case 8: tag_list_clear(run); break;
    case 10:
      if (mode_c(run)) warn(run, m::kEmptyDeclaration);
      break;
    case 11:
    case 12:
      external_recover(run);
      spec_stack_clear(run);
      set_error_state(g);
      leave_statements(g);
      break;
    case 13: file_asm(run, v[3].node); break;
    case 14:
    case 16: {
      // Rule 16 has specifiers, which were pushed by rule 27 and are taken off here. Rule 14 has
      // none, and popping there would take a record that belongs to another declaration.
      DeclSpecRec* spec = rule == 16 ? spec_pop(run) : nullptr;
      TreeNode* head = function_head(run, spec, v[0].node, false);
      // A null head stops the action before the body is started, and the parser is told to skip
      // the definition.
      if (!head) return ActionResult::kSkipDefinition;
      function_body_start(run, head);
      r.node = head;
      break;
    }
    // Here the body is not started yet, since old-style parameter declarations may stand between
    // the head and the body. Rules 19 and 22 start it afterwards, with the head kept in r.node and
    // found again as v[-1].
    case 18:
    case 21: {
      DeclSpecRec* spec = rule == 21 ? spec_pop(run) : nullptr;
      TreeNode* head = function_head(run, spec, v[0].node, true);
      if (!head) return ActionResult::kSkipDefinition;
      r.node = head;
      break;
    }
    case 19:
    case 22: function_body_start(run, v[-1].node); break;
    case 24:
      function_body_scope_open(run);
      // A block begins with its declarations: its first token is read
      // after this, whatever the declarator before left the switch at.
      typedef_names(run, true);
      break;
    case 25:
      // The function is ended first, then the depths are cleared so that a loop left open by an
      // error cannot let a later `break` pass.
      function_end(run);
      leave_statements(g);
      break;
    case 26: typedef_names(run, true); break;
    case 27:
      // The finished list is both the value of the rule and the top of the stack. The declarators
      // that follow read it from the stack, and rule 28, 29 or 16 removes it.
      r.spec = spec_finish(run, v[2].spec);
      spec_push(run, r.spec);
      break;
    case 67:
      // Members and type names use the same stack. It is popped by rule 64 or 65 for members and
      // by 131 or 132 for type names.
      r.spec = specifier_qualifier_list_finish(run, v[2].spec);
      spec_push(run, r.spec);
      break;
    // After a declaration another may follow: the switch is on whatever
    // its last declarator left it at (`int (*f)(void);`).
    case 28:
      // The record is still needed for the checks and the report, so the pop comes last.
      decl_without_declarator(run, v[1].spec);
      spec_report(run, v[1].spec);
      spec_pop(run);
      typedef_names(run, true);
      break;
    case 29:
      spec_pop(run);
      typedef_names(run, true);
      break;
    case 30:
      // Recovery cannot tell how many records the broken declaration pushed, so it clears the
      // stack.
      spec_stack_clear(run);
      set_error_state(g);
      typedef_names(run, true);
      break;
    case 33:
      spec_stack_clear(run);
      set_error_state(g);
      r.node = error_node;
      break;
    // The rules for specifiers build one record from right to left: the last specifier makes a new
    // record, and those before it are added to that record, v[2], as they are reduced.
    case 34: r.spec = spec_new_sclass(run, v[1].number); break;
    case 36:
    case 69:  // a lone qualifier is a specifier record like the others
      r.spec = spec_new_qual(run, v[1].number);
      break;
    case 37: r.spec = spec_add_sclass(run, v[1].number, v[2].spec); break;
    case 38:
    case 70: r.spec = spec_merge(run, v[1].spec, v[2].spec); break;
    case 39:
    case 71: r.spec = spec_add_qual(run, v[1].number, v[2].spec); break;
    case 41:
      // Once a type is known, the next name is the one being declared, even if it is spelled like
      // a typedef: in a block, `int T;` may hide an outer `typedef long T;`. With the switch left
      // on, T would arrive as a type. The obsolete typedef setting keeps it on.
      if (!obsolete_typedef_setting(run)) typedef_names(run, false);
      break;
    case 42: r.spec = spec_new_type(run, v[1].number); break;
    case 45: r.spec = spec_typedef_name(run, v[1].ident); break;
    case 46: qualifier_keyword_check(run, v[1].number); break;
    // The tag is entered before the body is read, with the body flag set, so the members have a
    // frame to gather in. There is no tag name here, hence the null, and v[0] holds the keyword.
    case 47: r.spec = tag_reference(run, v[0].number, nullptr, true); break;
    case 48: r.spec = struct_complete(run, v[2].spec, v[3].node); break;
    case 49: r.spec = tag_reference(run, v[-1].number, v[0].ident, true); break;
    case 50: r.spec = struct_complete(run, v[3].spec, v[4].node); break;
    // The tag name is the latest symbol, so the keyword lies one further back, at v[-1]. The body
    // then completes the record this returns.
    case 51: r.spec = tag_reference(run, v[1].number, v[2].ident, false); break;
    case 52:
      warn(run, m::kMemberSemicolonExpected);
      // The missing semicolon costs a warning, and the list is finished just as in rule 53.
      r.node = member_list_finish(run, v[2].node);
      break;
    case 53: r.node = member_list_finish(run, v[2].node); break;
    case 54:
    case 85:
      set_error_state(g);
      r.node = error_node;
      break;
    case 55:
    // While the switch is off, a tag spelled like a typedef name comes from the lexer as an
    // ordinary identifier.
    case 78: typedef_names(run, false); break;
    case 57: r.node = member_list_append(run, v[1].node, v[3].node); break;
    case 58:
    case 59: tag_list_clear(run); break;
    case 60: set_error_state(g); break;
    case 61: declare_plain(run, v[1].node); break;
    case 62:
      // `int x += 1` is reported, then goes on as if `=` had been written, so that x is still
      // declared and its value is still read.
      if (v[0].number != kSimpleAssign) error(run, m::kInitializerAssignExpected);
      // This runs before the initializer is read, so the name is already in scope within it, as in
      // `void *p = &p;`. Rule 63 supplies the value afterwards.
      declare_with_initializer(run, v[-1].node);
      break;
    case 63:
      // A declarator in error has no object to initialize, so its value is dropped.
      if (v[1].node != error_node) initializer_finish(run, v[1].node, v[4].node);
      break;
    case 64:
      warn(run, m::kMemberNameRequired);
      spec_pop(run);
      break;
    case 65: spec_pop(run); break;
    case 66:
      typedef_names(run, true);
      specifier_qualifier_list_start(run);
      break;
    // The specifiers are read from the top without a pop, because `int a, b;` declares both
    // members from one record. Rule 65 pops it when the member declaration ends.
    case 72: r.node = member_declare(run, spec_top(run), v[1].node); break;
    case 73: tag_list_clear(run); break;
    // Declaring the member has already linked it into the body's frame; the append gives just the
    // neutral node back.
    case 74: r.node = member_append(run, v[1].node, member_declare(run, spec_top(run), v[4].node)); break;
    case 76: r.node = bitfield_unnamed(run, v[2].node); break;
    case 77: r.node = bitfield_declarator(run, v[1].node, v[3].node); break;
    // The three enum references pass 0 as their keyword, which tag_kind takes for an enum.
    case 79: r.spec = tag_reference(run, 0, nullptr, true); break;
    case 80: r.spec = enum_complete(run, v[2].spec, v[3].node); break;
    case 81: r.spec = tag_reference(run, 0, v[0].ident, true); break;
    case 82: r.spec = enum_complete(run, v[3].spec, v[4].node); break;
    case 83: r.spec = tag_reference(run, 0, v[2].ident, false); break;
    case 84:
    case 97:
    case 138:
    // The inner value is copied whole, whichever field it uses, so one line can serve rules whose
    // values differ in kind.
    case 253: r = v[2]; break;
    case 87: r.node = enumerator_chain(run, v[1].node, v[3].node); break;
    case 89:
      // The comma is reported in language mode C or with warning group 4 on; otherwise it passes
      // silently.
      if (run.sw.warning_group(4) || mode_c(run)) warn(run, m::kEnumeratorOptionalComma);
      break;
    case 90: r.node = enumerator_declare(run, v[1].ident, nullptr); break;
    case 91:
      // As with initializers, a wrong operator is reported and the value is still used.
      if (v[2].number != kSimpleAssign) error(run, m::kEnumeratorAssignExpected);
      r.node = enumerator_declare(run, v[1].ident, v[3].node);
      break;
    case 93:
    // The pointer levels go in around the hole of the direct declarator, so `*a[3]` stays an array
    // of pointers.
    case 135: r.node = declarator_pointer(run, v[1].node, v[2].node); break;
    case 94: parameter_scope_open(run); break;
    case 95: r.node = parameter_part(run, v[2].node); break;
    case 96:
      // The declared name has been read, so typedef names count again. Without this, the T in `f(T
      // x)` would be read as a plain identifier.
      r.node = declarator_ident(run, v[1].ident);
      typedef_names(run, true);
      break;
    case 98: r.node = declarator_array(run, v[1].node, 0, nullptr); break;
    case 99:
      // The check reports but does not stop: the array level is still built with the qualifiers as
      // written.
      array_qualifier_check(run, v[3].number);
      r.node = declarator_array(run, v[1].node, v[3].number, nullptr);
      break;
    case 100: r.node = declarator_array(run, v[1].node, 0, v[3].node); break;
    case 101:
      array_qualifier_check(run, v[3].number);
      r.node = declarator_array(run, v[1].node, v[3].number, v[4].node);
      break;
    case 102: r.node = declarator_function(run, v[1].node, nullptr); break;
    case 103: r.node = declarator_function(run, v[1].node, v[3].node); break;
    case 104: r.node = declarator_old_style(run, v[1].node, v[3].node); break;
    // Pointers reduce from the last `*` to the first. For `* const *` the second star is made
    // first, with no inner level, and the first then wraps it with the const.
    case 105: r.node = pointer_make(run, 0, nullptr); break;
    case 106: r.node = pointer_make(run, v[2].number, nullptr); break;
    case 107: r.node = pointer_make(run, 0, v[2].node); break;
    case 108: r.node = pointer_make(run, v[2].number, v[3].node); break;
    case 110: r.number = qualifier_add(run, v[1].number, v[2].number); break;
    case 112:
    case 130:
    case 246:
    case 254:
      set_error_state(g);
      r.node = error_node;
      break;
    case 113:
      if (mode_c(run)) warn(run, m::kFixedParameterRequired);
      // A parameter list that begins with the ellipsis is accepted, with a warning in language
      // mode C.
      r.node = parameter_ellipsis(run);
      break;
    case 115:
    case 118: tag_list_clear(run); break;
    case 116: r.node = param_list_append(run, v[1].node, parameter_ellipsis(run)); break;
    case 117: r.node = parameter_node(run, v[1].node); break;
    case 119: r.node = param_list_append(run, v[1].node, parameter_node(run, v[4].node)); break;
    // A parameter's specifiers, and a type name's, were pushed as every
    // declaration's are: the declarations they stand in need theirs back.
    case 120:
      // The declaration must use the specifiers before the pop, which then brings the record of
      // the enclosing declaration back to the top. Leaving it out would give the next declarator
      // the type of the last parameter.
      r.node = parameter_declare(run, v[1].spec, nullptr, true);
      spec_pop(run);
      break;
    case 121:
      r.node = parameter_declare(run, v[1].spec, v[2].node, false);
      spec_pop(run);
      break;
    case 122:
      r.node = parameter_declare(run, v[1].spec, v[2].node, true);
      spec_pop(run);
      break;
    case 123: r.node = identifier_list_append(run, nullptr, v[1].ident); break;
    case 124: r.node = identifier_list_append(run, v[1].node, v[3].ident); break;
    case 126: r.node = initializer_brace(run, v[2].node, false); break;
    case 127: r.node = initializer_brace(run, v[2].node, true); break;
    case 128: r.node = initializer_append(run, nullptr, v[1].node); break;
    case 129: r.node = initializer_append(run, v[1].node, v[3].node); break;
    case 131:
      // As with parameters, the type is finished first and the record popped after; without a pop,
      // a cast inside an initializer would change the type of the declarators after it, as in `int
      // a = (char)1, b;`.
      r.node = cast_type_finish(run, v[1].spec, nullptr);
      spec_pop(run);
      break;
    case 132:
      r.node = cast_type_finish(run, v[1].spec, v[3].node);
      spec_pop(run);
      break;
    case 136:
    case 137: typedef_names(run, true); break;
    // The rules up to 142 have no declarator before the brackets, and the null makes
    // declarator_array start a new abstract one. The rules after them wrap the level round the one
    // they are given.
    case 139: r.node = declarator_array(run, nullptr, 0, nullptr); break;
    case 140:
      array_qualifier_check(run, v[3].number);
      r.node = declarator_array(run, nullptr, v[3].number, nullptr);
      break;
    case 141: r.node = declarator_array(run, nullptr, 0, v[3].node); break;
    case 142:
      array_qualifier_check(run, v[3].number);
      r.node = declarator_array(run, nullptr, v[3].number, v[4].node);
      break;
    case 143: r.node = declarator_array(run, v[1].node, 0, nullptr); break;
    case 144:
      array_qualifier_check(run, v[3].number);
      r.node = declarator_array(run, v[1].node, v[3].number, nullptr);
      break;
    case 145: r.node = declarator_array(run, v[1].node, 0, v[3].node); break;
    case 146:
      array_qualifier_check(run, v[3].number);
      r.node = declarator_array(run, v[1].node, v[3].number, v[4].node);
      break;
    case 147: r.node = declarator_function(run, nullptr, nullptr); break;
    // The parameter part is already an abstract declarator with one function level, so it becomes
    // the value as it is.
    case 148: r = v[3]; break;
    case 149: r.node = declarator_function(run, v[1].node, nullptr); break;
    case 150: r.node = declarator_function(run, v[1].node, v[3].node); break;
    case 153: statement_start(run); break;
    case 161: label_define(run, v[-1].ident); break;
    case 163: case_label(run, v[-1].node); break;
    case 165: default_label(run); break;
    case 167: {
      // The keyword is still the current token: its state reduces without
      // reading the `(` after it.
      const std::string& keyword = g.source.text(run);
      // When check_site takes the keyword over, no warning is given here. Otherwise language mode
      // C warns of a keyword such as `asm`, while one that begins with an underscore, such as
      // `__asm`, passes.
      if (check_site(run, CheckSite::kAsmStatement, keyword)) break;
      if (mode_c(run) && !keyword.empty() && keyword[0] != '_') warn(run, m::kKeywordUsed, {keyword});
      break;
    }
    case 168: asm_statement(run, v[3].node); break;
    case 170: expression_statement(run, v[1].node); break;
    case 171:
      // The scope opens before the block's first declaration, and the switch goes on so that the
      // declaration can begin with a typedef name.
      block_begin(run);
      typedef_names(run, true);
      break;
    case 172: block_end(run); break;
    case 179: if_begin(run, v[3].node); break;
    case 180:
      switch_begin(run, v[3].node);
      // The depth is raised before the body is read, so that a `break` in it is accepted.
      ++g.switch_depth;
      break;
    case 181: if_end(run, false); break;
    case 182: else_begin(run); break;
    case 183: if_end(run, true); break;
    case 184:
      switch_end(run);
      // Recovery may have set the depth to 0 already, so it is not taken below that.
      if (g.switch_depth > 0) --g.switch_depth;
      break;
    // An empty clause has no symbol whose value could pass on, so null is set outright, as for the
    // clauses of `for (;;)`.
    case 186: r.node = nullptr; break;
    // The first clause is dealt with while the rest of the head is still unread; the head itself
    // is opened by the next rule from the condition v[6] and the step v[8].
    case 187: for_init(run, v[-1].node); break;
    case 188:
      for_begin(run, v[6].node, v[8].node);
      ++g.loop_depth;
      break;
    case 189:
      while_begin(run, v[3].node);
      ++g.loop_depth;
      break;
    case 190:
    case 194:
      loop_end(run);
      if (g.loop_depth > 0) --g.loop_depth;
      break;
    case 191:
      // The loop is open before its condition is known. The condition comes at the end, where rule
      // 192 closes the loop.
      do_begin(run);
      ++g.loop_depth;
      break;
    case 192:
      do_end(run, v[-1].node);
      if (g.loop_depth > 0) --g.loop_depth;
      break;
    case 195: goto_statement(run, v[2].ident); break;
    case 196:
      // A switch does not help a `continue`: inside a switch that stands in no loop, switch_depth
      // is 1 but loop_depth is 0, and the error is given. The builder is called in both cases.
      if (g.loop_depth == 0) error(run, m::kContinueOutsideLoops);
      continue_statement(run);
      break;
    case 197:
      // A `break` may leave either kind of statement, so the error needs both depths at 0. The
      // check after it is given the loop depth alone.
      if (g.loop_depth == 0 && g.switch_depth == 0) error(run, m::kBreakOutsideLoops);
      check_expr(run, {.site = ExprSite::kBreak, .written = static_cast<unsigned>(g.loop_depth)});
      break_statement(run);
      break;
    case 198: return_statement(run, nullptr); break;
    case 199: return_statement(run, v[2].node); break;
    case 201: r.node = expr_comma(run, v[1].node, v[3].node); break;
    case 202:
    case 247:
    case 249: set_error_state(g); break;
    case 203: r.node = expr_finish(run, v[1].node); break;
    // The operator's number leads the arguments and tells a simple assignment from a compound one.
    case 205: r.node = expr_assign(run, v[2].number, v[1].node, v[3].node); break;
    case 206: r.node = fold_tree(run, v[1].node); break;
    case 208: r.node = expr_conditional(run, v[1].node, v[3].node, v[5].node); break;
    // The tokens of these operators carry no kind, so the rule supplies it. Rules 214 to 216 and
    // 219 take the kind from the token's number instead.
    case 209: r.node = expr_binary(run, kOpOrOr, v[1].node, v[3].node); break;
    case 210: r.node = expr_binary(run, kOpAndAnd, v[1].node, v[3].node); break;
    case 211: r.node = expr_binary(run, kOpOr, v[1].node, v[3].node); break;
    case 212: r.node = expr_binary(run, kOpXor, v[1].node, v[3].node); break;
    case 213: r.node = expr_binary(run, kOpAnd, v[1].node, v[3].node); break;
    case 214:
    case 215:
    case 216:
    case 219: r.node = expr_binary(run, v[2].number, v[1].node, v[3].node); break;
    // One token class serves `+` and `-` in both uses, and the rule decides the meaning: `a - b`
    // becomes kind 37 here, while `-a` becomes 46 in rule 228.
    case 217:
      r.node = expr_binary(run, v[2].number == kValuePlus ? kOpAdd : kOpSubtract, v[1].node, v[3].node);
      break;
    case 218: r.node = expr_binary(run, kOpMultiply, v[1].node, v[3].node); break;
    case 222: r.node = expr_cast(run, v[2].node, v[5].node); break;
    case 224: r.node = expr_prefix_step(run, v[1].number, v[2].node); break;
    case 225: r.node = expr_unary(run, kOpAddress, v[2].node); break;
    case 226: r.node = expr_vararg_address(run); break;
    case 227: r.node = expr_unary(run, kOpIndirect, v[2].node); break;
    case 228: r.node = expr_unary(run, v[1].number == kValuePlus ? kOpPlus : kOpNegate, v[2].node); break;
    case 229: r.node = expr_unary(run, kOpComplement, v[2].node); break;
    case 230: r.node = expr_unary(run, kOpNot, v[2].node); break;
    case 231:
      r.node = expr_sizeof(run, v[3].node, false);
      // The operand may have left the switch off, so it is turned on again for what follows.
      typedef_names(run, true);
      break;
    case 232:
      r.node = expr_sizeof(run, v[4].node, true);
      typedef_names(run, true);
      break;
    case 233: r.node = expr_alignof(run, v[3].node, false); break;
    case 234: r.node = expr_alignof(run, v[4].node, true); break;
    case 236: r.node = expr_subscript(run, v[1].node, v[3].node); break;
    case 237: r.node = expr_call(run, v[1].node, nullptr); break;
    case 238: r.node = expr_call(run, v[1].node, v[3].node); break;
    case 239:
    // A member may share its name with a typedef. The switch goes off before the name is read, or
    // `s.T` would bring a type name where an identifier is needed.
    case 241: typedef_names(run, false); break;
    // The member name is read: what follows it may be a cast again.
    case 240:
    case 242:
      // The two forms differ in the last argument alone, which is true for rule 242 and selects
      // access through a pointer.
      r.node = expr_member(run, v[1].node, v[4].ident, rule == 242);
      typedef_names(run, true);
      break;
    case 243: r.node = expr_postfix_step(run, v[2].number, v[1].node); break;
    case 244: r.node = argument_first(run, v[1].node); break;
    case 245: r.node = argument_append(run, v[1].node, v[3].node); break;
    case 248:
      // The failed argument still takes its place in the list, and the error state records that
      // the call is not whole.
      r.node = argument_append(run, v[1].node, v[3].node);
      set_error_state(g);
      break;
    case 250: r.node = expr_ident(run, v[1].ident); break;
    // Adjacent literals are joined pair by pair, the text so far standing on the left: `"a" "b"
    // "c"` joins a and b first.
    case 256: r.node = string_concat(run, v[1].node, v[2].node); break;
    default: break;  // the value of the first symbol passes on
  }
  // Every path but a failed function head ends here, those that reported an error included; the
  // parser goes on and relies on the error node and the error state.
  return ActionResult::kDone;
}

}  // namespace cc
