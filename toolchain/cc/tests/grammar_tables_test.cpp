// The generated tables against the grammar as the compiler documents it:
// every rule's left side and right side in its number, and the token
// codes the lexer shares with the grammar.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "toolchain/cc/parser/grammar/grammar_tables.h"
#include "toolchain/cc/parser/lexer/tokens.h"

namespace cc {
namespace {

// One production of the expected grammar. A row holds no number of its own: its place in kRules is
// the number, so row i stands for rule i + 1 and kRules[24] is rule 25. Adding, dropping or moving
// a row shifts the rows after it, and the numbers in the trailing comments are not read by the
// test.
struct RuleRow {
  // The nonterminal that the rule reduces to. Alternatives repeat it on rows of their own, as
  // rules 6 to 12 do for external_declaration. It is checked twice: as the name found through the
  // left-side table, and as the start of the rule's text.
  const char* left;
  // Capital words are tokens, error is the error token, and the other words are nonterminals.
  // Markers count as symbols like the others, although they match no input, so "LBRACE mark24
  // block_items RBRACE" has length 4. The spelling must match the rule text in the tables exactly.
  const char* right;  // the symbols, blank-separated; "" for an empty rule
};

// Rules 1 to 258; markN are the markers, empty rules whose action runs
// inside the productions that name them.
constexpr RuleRow kRules[] = {
    {"translation_unit", ""},  // 1
    {"translation_unit", "external_declaration_list"},  // 2
    {"external_declaration_list", "external_declaration"},  // 3
    {"external_declaration_list", "external_declaration_list external_declaration"},  // 4
    {"external_declaration_list", "error"},  // 5
    {"external_declaration", "function_definition"},  // 6
    {"external_declaration", "init_declarator_list SEMICOLON"},  // 7
    {"external_declaration", "declaration"},  // 8
    {"external_declaration", "file_asm"},  // 9
    {"external_declaration", "SEMICOLON"},  // 10
    {"external_declaration", "error SEMICOLON"},  // 11
    {"external_declaration", "error RBRACE"},  // 12
    {"file_asm", "asm_keyword LPAREN string_literal RPAREN SEMICOLON"},  // 13
    {"mark14", ""},  // 14
    {"function_definition", "declarator mark14 function_body"},  // 15
    {"mark16", ""},  // 16
    {"function_definition", "declaration_specifiers declarator mark16 function_body"},  // 17
    {"mark18", ""},  // 18
    {"mark19", ""},  // 19
    {"function_definition", "declarator mark18 declaration_list mark19 function_body"},  // 20
    {"mark21", ""},  // 21
    {"mark22", ""},  // 22
    {"function_definition", "declaration_specifiers declarator mark21 declaration_list mark22 function_body"},  // 23
    {"mark24", ""},  // 24
    {"function_body", "LBRACE mark24 block_items RBRACE"},  // 25
    {"mark26", ""},  // 26
    {"declaration_specifiers", "mark26 specifier_list"},  // 27
    {"declaration", "declaration_specifiers SEMICOLON"},  // 28
    {"declaration", "declaration_specifiers init_declarator_list SEMICOLON"},  // 29
    {"declaration", "declaration_specifiers error SEMICOLON"},  // 30
    {"declaration_list", "declaration"},  // 31
    {"declaration_list", "declaration_list declaration"},  // 32
    {"declaration_list", "error"},  // 33
    {"specifier_list", "storage_class"},  // 34
    {"specifier_list", "type_specifier"},  // 35
    {"specifier_list", "type_qualifier"},  // 36
    {"specifier_list", "storage_class specifier_list"},  // 37
    {"specifier_list", "type_specifier specifier_list"},  // 38
    {"specifier_list", "type_qualifier specifier_list"},  // 39
    {"storage_class", "SCLASS"},  // 40
    {"type_specifier", "type_specifier_core"},  // 41
    {"type_specifier_core", "TYPESPEC"},  // 42
    {"type_specifier_core", "struct_or_union_specifier"},  // 43
    {"type_specifier_core", "enum_specifier"},  // 44
    {"type_specifier_core", "typedef_name"},  // 45
    {"type_qualifier", "QUAL"},  // 46
    {"mark47", ""},  // 47
    {"struct_or_union_specifier", "struct_or_union mark47 member_body"},  // 48
    {"mark49", ""},  // 49
    {"struct_or_union_specifier", "struct_or_union IDENT mark49 member_body"},  // 50
    {"struct_or_union_specifier", "struct_or_union IDENT"},  // 51
    {"member_body", "LBRACE member_declaration_list RBRACE"},  // 52
    {"member_body", "LBRACE member_declaration_list SEMICOLON RBRACE"},  // 53
    {"member_body", "LBRACE error RBRACE"},  // 54
    {"struct_or_union", "STRUCTUNION"},  // 55
    {"member_declaration_list", "member_declaration"},  // 56
    {"member_declaration_list", "member_declaration_list SEMICOLON member_declaration"},  // 57
    {"init_declarator_list", "init_declarator"},  // 58
    {"init_declarator_list", "init_declarator_list COMMA init_declarator"},  // 59
    {"init_declarator_list", "init_declarator_list COMMA error"},  // 60
    {"init_declarator", "declarator"},  // 61
    {"mark62", ""},  // 62
    {"init_declarator", "declarator ASSIGNOP mark62 initializer"},  // 63
    {"member_declaration", "specifier_qualifier_list"},  // 64
    {"member_declaration", "specifier_qualifier_list member_declarator_list"},  // 65
    {"mark66", ""},  // 66
    {"specifier_qualifier_list", "mark66 specifier_qualifier_seq"},  // 67
    {"specifier_qualifier_seq", "type_specifier"},  // 68
    {"specifier_qualifier_seq", "type_qualifier"},  // 69
    {"specifier_qualifier_seq", "type_specifier specifier_qualifier_seq"},  // 70
    {"specifier_qualifier_seq", "type_qualifier specifier_qualifier_seq"},  // 71
    {"member_declarator_list", "member_declarator"},  // 72
    {"mark73", ""},  // 73
    {"member_declarator_list", "member_declarator_list COMMA mark73 member_declarator"},  // 74
    {"member_declarator", "declarator"},  // 75
    {"member_declarator", "COLON constant_expression"},  // 76
    {"member_declarator", "declarator COLON constant_expression"},  // 77
    {"enum_keyword", "ENUM"},  // 78
    {"mark79", ""},  // 79
    {"enum_specifier", "enum_keyword mark79 enum_body"},  // 80
    {"mark81", ""},  // 81
    {"enum_specifier", "enum_keyword IDENT mark81 enum_body"},  // 82
    {"enum_specifier", "enum_keyword IDENT"},  // 83
    {"enum_body", "LBRACE enumerator_list_comma RBRACE"},  // 84
    {"enum_body", "LBRACE error RBRACE"},  // 85
    {"enumerator_list", "enumerator"},  // 86
    {"enumerator_list", "enumerator_list COMMA enumerator"},  // 87
    {"enumerator_list_comma", "enumerator_list"},  // 88
    {"enumerator_list_comma", "enumerator_list COMMA"},  // 89
    {"enumerator", "IDENT"},  // 90
    {"enumerator", "IDENT ASSIGNOP constant_expression"},  // 91
    {"declarator", "direct_declarator"},  // 92
    {"declarator", "pointer direct_declarator"},  // 93
    {"mark94", ""},  // 94
    {"parameter_part", "mark94 parameter_type_list"},  // 95
    {"direct_declarator", "IDENT"},  // 96
    {"direct_declarator", "LPAREN declarator RPAREN"},  // 97
    {"direct_declarator", "direct_declarator LBRACKET RBRACKET"},  // 98
    {"direct_declarator", "direct_declarator LBRACKET qualifier_list RBRACKET"},  // 99
    {"direct_declarator", "direct_declarator LBRACKET constant_expression RBRACKET"},  // 100
    {"direct_declarator", "direct_declarator LBRACKET qualifier_list constant_expression RBRACKET"},  // 101
    {"direct_declarator", "direct_declarator LPAREN RPAREN"},  // 102
    {"direct_declarator", "direct_declarator LPAREN parameter_part RPAREN"},  // 103
    {"direct_declarator", "direct_declarator LPAREN identifier_list RPAREN"},  // 104
    {"pointer", "STAR"},  // 105
    {"pointer", "STAR qualifier_list"},  // 106
    {"pointer", "STAR pointer"},  // 107
    {"pointer", "STAR qualifier_list pointer"},  // 108
    {"qualifier_list", "type_qualifier"},  // 109
    {"qualifier_list", "qualifier_list type_qualifier"},  // 110
    {"parameter_type_list", "parameter_list_ellipsis"},  // 111
    {"parameter_type_list", "error"},  // 112
    {"parameter_list_ellipsis", "ELLIPSIS"},  // 113
    {"parameter_list_ellipsis", "parameter_list"},  // 114
    {"mark115", ""},  // 115
    {"parameter_list_ellipsis", "parameter_list COMMA mark115 ELLIPSIS"},  // 116
    {"parameter_list", "parameter_declaration"},  // 117
    {"mark118", ""},  // 118
    {"parameter_list", "parameter_list COMMA mark118 parameter_declaration"},  // 119
    {"parameter_declaration", "declaration_specifiers"},  // 120
    {"parameter_declaration", "declaration_specifiers declarator"},  // 121
    {"parameter_declaration", "declaration_specifiers abstract_declarator"},  // 122
    {"identifier_list", "IDENT"},  // 123
    {"identifier_list", "identifier_list COMMA IDENT"},  // 124
    {"initializer", "assignment_expression"},  // 125
    {"initializer", "LBRACE initializer_list RBRACE"},  // 126
    {"initializer", "LBRACE initializer_list COMMA RBRACE"},  // 127
    {"initializer_list", "initializer"},  // 128
    {"initializer_list", "initializer_list COMMA initializer"},  // 129
    {"initializer_list", "error"},  // 130
    {"type_name", "specifier_qualifier_list"},  // 131
    {"type_name", "specifier_qualifier_list mark136 abstract_declarator"},  // 132
    {"abstract_declarator", "pointer"},  // 133
    {"abstract_declarator", "direct_abstract_declarator"},  // 134
    {"abstract_declarator", "pointer direct_abstract_declarator"},  // 135
    {"mark136", ""},  // 136
    {"direct_abstract_declarator", "direct_abstract_core"},  // 137
    {"direct_abstract_core", "LPAREN abstract_declarator RPAREN"},  // 138
    {"direct_abstract_core", "LBRACKET mark136 RBRACKET"},  // 139
    {"direct_abstract_core", "LBRACKET mark136 qualifier_list RBRACKET"},  // 140
    {"direct_abstract_core", "LBRACKET mark136 constant_expression RBRACKET"},  // 141
    {"direct_abstract_core", "LBRACKET mark136 qualifier_list constant_expression RBRACKET"},  // 142
    {"direct_abstract_core", "direct_abstract_declarator LBRACKET RBRACKET"},  // 143
    {"direct_abstract_core", "direct_abstract_declarator LBRACKET qualifier_list RBRACKET"},  // 144
    {"direct_abstract_core", "direct_abstract_declarator LBRACKET constant_expression RBRACKET"},  // 145
    {"direct_abstract_core", "direct_abstract_declarator LBRACKET qualifier_list constant_expression RBRACKET"},  // 146
    {"direct_abstract_core", "LPAREN mark136 RPAREN"},  // 147
    {"direct_abstract_core", "LPAREN mark136 parameter_part RPAREN"},  // 148
    {"direct_abstract_core", "direct_abstract_declarator LPAREN RPAREN"},  // 149
    {"direct_abstract_core", "direct_abstract_declarator LPAREN parameter_part RPAREN"},  // 150
    {"typedef_name", "TYPEDEFNAME"},  // 151
    {"statement", "compound_statement"},  // 152
    {"mark153", ""},  // 153
    {"statement", "mark153 unlabeled_statement"},  // 154
    {"unlabeled_statement", "labeled_statement"},  // 155
    {"unlabeled_statement", "expression_statement"},  // 156
    {"unlabeled_statement", "selection_statement"},  // 157
    {"unlabeled_statement", "iteration_statement"},  // 158
    {"unlabeled_statement", "jump_statement"},  // 159
    {"unlabeled_statement", "asm_statement"},  // 160
    {"mark161", ""},  // 161
    {"labeled_statement", "IDENT COLON mark161 statement"},  // 162
    {"mark163", ""},  // 163
    {"labeled_statement", "CASE constant_expression COLON mark163 statement"},  // 164
    {"mark165", ""},  // 165
    {"labeled_statement", "DEFAULT COLON mark165 statement"},  // 166
    {"asm_keyword", "ASM"},  // 167
    {"asm_statement", "asm_keyword LPAREN string_literal RPAREN SEMICOLON"},  // 168
    {"expression_statement", "SEMICOLON"},  // 169
    {"expression_statement", "expression SEMICOLON"},  // 170
    {"mark171", ""},  // 171
    {"compound_statement", "LBRACE mark171 block_items RBRACE"},  // 172
    {"block_items", ""},  // 173
    {"block_items", "declaration_list"},  // 174
    {"block_items", "statement_list"},  // 175
    {"block_items", "declaration_list statement_list"},  // 176
    {"statement_list", "statement"},  // 177
    {"statement_list", "statement_list statement"},  // 178
    {"if_head", "IF LPAREN expression RPAREN"},  // 179
    {"switch_head", "SWITCH LPAREN expression RPAREN"},  // 180
    {"selection_statement", "if_head statement"},  // 181
    {"mark182", ""},  // 182
    {"selection_statement", "if_head statement ELSE mark182 statement"},  // 183
    {"selection_statement", "switch_head statement"},  // 184
    {"expression_opt", "expression"},  // 185
    {"expression_opt", ""},  // 186
    {"mark187", ""},  // 187
    {"for_head", "FOR LPAREN expression_opt SEMICOLON mark187 expression_opt SEMICOLON expression_opt RPAREN"},  // 188
    {"while_head", "WHILE LPAREN expression RPAREN"},  // 189
    {"iteration_statement", "while_head statement"},  // 190
    {"mark191", ""},  // 191
    {"mark192", ""},  // 192
    {"iteration_statement", "DO mark191 statement WHILE LPAREN expression RPAREN mark192 SEMICOLON"},  // 193
    {"iteration_statement", "for_head statement"},  // 194
    {"jump_statement", "GOTO IDENT SEMICOLON"},  // 195
    {"jump_statement", "CONTINUE SEMICOLON"},  // 196
    {"jump_statement", "BREAK SEMICOLON"},  // 197
    {"jump_statement", "RETURN SEMICOLON"},  // 198
    {"jump_statement", "RETURN expression SEMICOLON"},  // 199
    {"comma_expression", "assignment_expression"},  // 200
    {"comma_expression", "comma_expression COMMA assignment_expression"},  // 201
    {"comma_expression", "comma_expression COMMA error"},  // 202
    {"expression", "comma_expression"},  // 203
    {"assignment_expression", "conditional_expression"},  // 204
    {"assignment_expression", "cast_expression ASSIGNOP assignment_expression"},  // 205
    {"constant_expression", "conditional_expression"},  // 206
    {"conditional_expression", "binary_expression"},  // 207
    {"conditional_expression", "binary_expression QUESTION expression COLON conditional_expression"},  // 208
    {"binary_expression", "binary_expression OROR binary_expression"},  // 209
    {"binary_expression", "binary_expression ANDAND binary_expression"},  // 210
    {"binary_expression", "binary_expression BAR binary_expression"},  // 211
    {"binary_expression", "binary_expression CARET binary_expression"},  // 212
    {"binary_expression", "binary_expression AMP binary_expression"},  // 213
    {"binary_expression", "binary_expression EQOP binary_expression"},  // 214
    {"binary_expression", "binary_expression RELOP binary_expression"},  // 215
    {"binary_expression", "binary_expression SHIFTOP binary_expression"},  // 216
    {"binary_expression", "binary_expression ADDOP binary_expression"},  // 217
    {"binary_expression", "binary_expression STAR binary_expression"},  // 218
    {"binary_expression", "binary_expression MULOP binary_expression"},  // 219
    {"binary_expression", "cast_expression"},  // 220
    {"cast_expression", "unary_expression"},  // 221
    {"cast_expression", "LPAREN type_name mark136 RPAREN cast_expression"},  // 222
    {"unary_expression", "postfix_expression"},  // 223
    {"unary_expression", "INCOP cast_expression"},  // 224
    {"unary_expression", "AMP cast_expression"},  // 225
    {"unary_expression", "AMP ELLIPSIS"},  // 226
    {"unary_expression", "STAR cast_expression"},  // 227
    {"unary_expression", "ADDOP cast_expression"},  // 228
    {"unary_expression", "TILDE cast_expression"},  // 229
    {"unary_expression", "NOT cast_expression"},  // 230
    {"unary_expression", "mark136 SIZEOF unary_expression"},  // 231
    {"unary_expression", "mark136 SIZEOF LPAREN type_name RPAREN"},  // 232
    {"unary_expression", "mark136 ALIGNOF unary_expression"},  // 233
    {"unary_expression", "mark136 ALIGNOF LPAREN type_name RPAREN"},  // 234
    {"postfix_expression", "primary_expression"},  // 235
    {"postfix_expression", "postfix_expression LBRACKET expression RBRACKET"},  // 236
    {"postfix_expression", "postfix_expression LPAREN RPAREN"},  // 237
    {"postfix_expression", "postfix_expression LPAREN argument_list RPAREN"},  // 238
    {"mark239", ""},  // 239
    {"postfix_expression", "postfix_expression DOT mark239 IDENT"},  // 240
    {"mark241", ""},  // 241
    {"postfix_expression", "postfix_expression ARROW mark241 IDENT"},  // 242
    {"postfix_expression", "postfix_expression INCOP"},  // 243
    {"argument_list", "assignment_expression"},  // 244
    {"argument_list", "argument_list COMMA assignment_expression"},  // 245
    {"argument_list", "error"},  // 246
    {"argument_list", "argument_list error"},  // 247
    {"argument_list", "argument_list error assignment_expression"},  // 248
    {"argument_list", "argument_list COMMA error"},  // 249
    {"primary_expression", "IDENT"},  // 250
    {"primary_expression", "constant"},  // 251
    {"primary_expression", "string_literal"},  // 252
    {"primary_expression", "LPAREN comma_expression RPAREN"},  // 253
    {"primary_expression", "LPAREN error RPAREN"},  // 254
    {"string_literal", "STRING"},  // 255
    {"string_literal", "string_literal STRING"},  // 256
    {"constant", "INTCONST"},  // 257
    {"constant", "FLOATCONST"},  // 258
};

// Splits on white space of any width, so the spacing inside a row does not affect the length or
// the rebuilt text. An empty or blank string gives an empty vector, which is how the empty rules
// and markers come out with length 0.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  // The extraction is itself the loop condition: at the end of the text it fails before push_back,
  // so no empty last word is added.
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Walks the expected rows beside three parallel tables indexed by rule number: the left side, the
// length and the printed text. A renumbered, reworded or reordered production fails here. That
// matters because the number is what ties a rule to its action in a table-driven parser.
TEST(GrammarTables, EveryRuleStandsAtItsNumber) {
  const GrammarTables& t = grammar_tables();
  // The count comes from the array type, so it follows the rows and no separate total has to be
  // kept for the loop.
  constexpr size_t kCount = sizeof kRules / sizeof kRules[0];
  // A lost or extra row stops the build here, before it could show up at run time as a long run of
  // shifted mismatches. When the grammar gains or loses a rule, this number and the rows change
  // together.
  static_assert(kCount == 258);
  // The tables have one entry more than the rows, 259 for 258 rules, because entry 0 belongs to
  // the $accept rule. These three size checks are ASSERTs since the loop below indexes up to
  // kCount; with a shorter table the test must end before it reads past the end.
  ASSERT_EQ(t.lhs.size(), kCount + 1);
  ASSERT_EQ(t.len.size(), kCount + 1);
  ASSERT_EQ(t.rules.size(), kCount + 1);
  // Rule 0 has no row in kRules, so its text is compared here. It wraps the start symbol, and
  // STREQ compares the characters where EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(t.rules[0], "$accept : translation_unit");
  // The nonterminals' names follow the tokens' and $accept.
  const size_t first_nonterminal = static_cast<size_t>(t.max_token) + 2;
  // Starts at 1 because entry 0 was checked above, and includes kCount because the rule numbers
  // run from 1 to 258.
  for (size_t r = 1; r <= kCount; ++r) {
    // Rule numbers start at 1 and array positions at 0: rule 1 reads kRules[0], and rule 258 reads
    // kRules[257], the FLOATCONST form of constant.
    const RuleRow& row = kRules[r - 1];
    const std::vector<std::string> right = words(row.right);
    // Adds the rule number to the failures reported in this pass of the loop. The checks below
    // print only names, lengths or texts, and many rules share a left side, so without it the
    // failing row would be hard to find. The trace ends with the pass.
    SCOPED_TRACE("rule " + std::to_string(r));
    // The left side is about to be cast to size_t and used as an index. A negative value would
    // turn into a huge offset, so this has to stop the test and not merely record a failure.
    ASSERT_GE(t.lhs[r], 0);
    // Left sides are numbered from 0 among the nonterminals alone, while names lists the tokens
    // first. The offset skips codes 0 to max_token and then $accept, so left side 0 is found at
    // max_token + 2. An offset wrong by one would make the names fail in rule after rule.
    EXPECT_STREQ(t.names[first_nonterminal + static_cast<size_t>(t.lhs[r])], row.left);
    // An LR parser drops this many entries from its stack when it reduces by the rule, so the
    // markers have to be counted. Rule 23 has 6 symbols, two of them markers, and rule 1 has none.
    // The cast puts both sides in the same unsigned type.
    EXPECT_EQ(static_cast<size_t>(t.len[r]), right.size());
    // Builds the text in the form the tables print it: the left side, a blank and a colon, then a
    // blank before each symbol. An empty rule therefore ends at the colon with no blank after it:
    // rule 1 is "translation_unit :" and rule 2 is "translation_unit : external_declaration_list".
    std::string expected = std::string(row.left) + " :";
    for (const std::string& w : right) expected += " " + w;
    // This compares characters, not addresses, because expected is a std::string. It also catches
    // what the length check cannot see, such as two symbols swapped or one replaced by another.
    EXPECT_EQ(t.rules[r], expected);
  }
  // Rule 1 belongs to translation_unit, so its left side gives the start symbol's number. It must
  // be the first nonterminal, which agrees with the $accept text checked above.
  EXPECT_EQ(t.lhs[1], 0) << "translation_unit is the start symbol";
}

// Compares the lexer's token constants with the grammar's names in both directions. The count
// finds a grammar token missing from the list, and the loop finds a listed code that the grammar
// does not name or names differently. Neither check is enough alone: the count would miss two
// names exchanged, and the loop would miss an extra token.
TEST(GrammarTables, TokenCodesAreTheLexers) {
  struct Row {
    // The code the lexer constant stands for, used directly as the index into the names. The rows
    // can stand in any order because nothing is derived from their position.
    int code;
    // The spelling used in the grammar's rules, which can differ from the constant's:
    // kTokStorageClass is SCLASS, kTokQualifier is QUAL and kTokStructUnion is STRUCTUNION.
    const char* name;
  };
  // There are 54 rows, with error among them and the end marker left out. STAR and AMP have codes
  // apart from MULOP and the other binary operators, since the grammar also uses them alone: STAR
  // in pointer declarators and dereferences (rules 105 and 227), AMP for taking an address (rule
  // 225). ADDOP serves both as a sign and as a binary operator (rules 228 and 217).
  static constexpr Row kTokens[] = {
      {kTokError, "error"},        {kTokIdent, "IDENT"},         {kTokIntConst, "INTCONST"},
      {kTokFloatConst, "FLOATCONST"}, {kTokString, "STRING"},    {kTokAlignof, "ALIGNOF"},
      {kTokAsm, "ASM"},            {kTokBreak, "BREAK"},         {kTokCase, "CASE"},
      {kTokContinue, "CONTINUE"},  {kTokDefault, "DEFAULT"},     {kTokDo, "DO"},
      {kTokElse, "ELSE"},          {kTokEnum, "ENUM"},           {kTokFor, "FOR"},
      {kTokGoto, "GOTO"},          {kTokIf, "IF"},               {kTokReturn, "RETURN"},
      {kTokSizeof, "SIZEOF"},      {kTokSwitch, "SWITCH"},       {kTokWhile, "WHILE"},
      {kTokStorageClass, "SCLASS"}, {kTokTypeSpec, "TYPESPEC"},  {kTokTypedefName, "TYPEDEFNAME"},
      {kTokStructUnion, "STRUCTUNION"}, {kTokQualifier, "QUAL"}, {kTokNot, "NOT"},
      {kTokAmp, "AMP"},            {kTokAndAnd, "ANDAND"},       {kTokLParen, "LPAREN"},
      {kTokRParen, "RPAREN"},      {kTokStar, "STAR"},           {kTokComma, "COMMA"},
      {kTokArrow, "ARROW"},        {kTokDot, "DOT"},             {kTokCaret, "CARET"},
      {kTokEllipsis, "ELLIPSIS"},  {kTokColon, "COLON"},         {kTokSemicolon, "SEMICOLON"},
      {kTokQuestion, "QUESTION"},  {kTokLBracket, "LBRACKET"},   {kTokRBracket, "RBRACKET"},
      {kTokLBrace, "LBRACE"},      {kTokBar, "BAR"},             {kTokOrOr, "OROR"},
      {kTokRBrace, "RBRACE"},      {kTokTilde, "TILDE"},         {kTokAssignOp, "ASSIGNOP"},
      {kTokAddOp, "ADDOP"},        {kTokMulOp, "MULOP"},         {kTokRelOp, "RELOP"},
      {kTokIncOp, "INCOP"},        {kTokEqOp, "EQOP"},           {kTokShiftOp, "SHIFTOP"},
  };
  const GrammarTables& t = grammar_tables();
  // The recovery rules, such as 5 and 11, wait for this token, so the parser and the lexer header
  // have to agree on its code.
  EXPECT_EQ(t.error_token, kTokError);
  // kTokShiftOp has to be the highest token code. The other test computes the start of the
  // nonterminal names from max_token, so a token added above this one changes that offset as well
  // as this check.
  EXPECT_EQ(t.max_token, kTokShiftOp);
  // The end marker is checked by itself because it appears in no row of kRules and has no row in
  // kTokens.
  EXPECT_STREQ(t.names[kTokEnd], "$end");
  size_t named = 0;
  // Codes that name no token hold a null pointer, so gaps in the numbering add nothing: the
  // comparison gives 1 for a name and 0 for a gap. Code 0 is left out and max_token is included.
  for (int code = 1; code <= t.max_token; ++code) named += t.names[static_cast<size_t>(code)] != nullptr;
  // With 54 rows the tables must hold 54 names. A token added to the grammar but not to the list
  // makes it 55 and fails here, even though the listed rows still match. The comparison relies on
  // the rows having different codes.
  EXPECT_EQ(named, sizeof kTokens / sizeof kTokens[0]) << "a token of the grammar the lexer does not know";
  // Looks up the listed codes one by one, so a failure names the token concerned, which the total
  // above cannot do.
  for (const Row& row : kTokens) {
    // A null name means that the grammar has no token with this code. The test ends there and
    // prints the code, so the comparison below always has a name to read.
    ASSERT_NE(t.names[static_cast<size_t>(row.code)], nullptr) << row.code;
    // Compares the text, since the two strings come from different places and their addresses say
    // nothing. Two tokens with exchanged codes pass the count but fail here, and the code is
    // printed because the names alone do not show which entry was read.
    EXPECT_STREQ(t.names[static_cast<size_t>(row.code)], row.name) << row.code;
  }
}

}  // namespace
}  // namespace cc
