/* The C grammar of ccores. byacc turns it into the parse tables only:
   the driver (parse_driver.cpp) is our own and runs the action of each
   rule by its number (grammar_actions.cpp), so the rules stand here in
   that numbering, one group per number, markers included, and carry no
   actions. Renumbering a rule means renumbering its action. */

%token IDENT 258 INTCONST 259 FLOATCONST 260 STRING 261 ALIGNOF 262 ASM 263
%token BREAK 265 CASE 266 CONTINUE 270 DEFAULT 271 DO 273 ELSE 275 ENUM 276
%token FOR 280 GOTO 281 IF 282 RETURN 288 SIZEOF 291 SWITCH 295 WHILE 300
%token SCLASS 301 TYPESPEC 302 TYPEDEFNAME 303 STRUCTUNION 304 QUAL 305
%token NOT 306 AMP 309 ANDAND 310 LPAREN 311 RPAREN 312 STAR 313 COMMA 316
%token ARROW 320 DOT 321 CARET 322 ELLIPSIS 323 COLON 325 SEMICOLON 326
%token QUESTION 345 LBRACKET 346 RBRACKET 347 LBRACE 348 BAR 349 OROR 350
%token RBRACE 351 TILDE 352
%token ASSIGNOP 353 ADDOP 354 MULOP 355 RELOP 356 INCOP 357 EQOP 358 SHIFTOP 359

%right ASSIGNOP
%right QUESTION COLON
%left OROR
%left ANDAND
%left BAR
%left CARET
%left AMP
%left EQOP
%left RELOP
%left SHIFTOP
%left ADDOP
%left STAR MULOP

%expect 2
%expect-rr 0

%start translation_unit

%%

translation_unit /* 1 */ : ;
translation_unit /* 2 */ : external_declaration_list ;
external_declaration_list /* 3 */ : external_declaration ;
external_declaration_list /* 4 */ : external_declaration_list external_declaration ;
external_declaration_list /* 5 */ : error ;
external_declaration /* 6 */ : function_definition ;
external_declaration /* 7 */ : init_declarator_list SEMICOLON ;
external_declaration /* 8 */ : declaration ;
external_declaration /* 9 */ : file_asm ;
external_declaration /* 10 */ : SEMICOLON ;
external_declaration /* 11 */ : error SEMICOLON ;
external_declaration /* 12 */ : error RBRACE ;
file_asm /* 13 */ : asm_keyword LPAREN string_literal RPAREN SEMICOLON ;
mark14 /* 14 */ : ;
function_definition /* 15 */ : declarator mark14 function_body ;
mark16 /* 16 */ : ;
function_definition /* 17 */ : declaration_specifiers declarator mark16 function_body ;
mark18 /* 18 */ : ;
mark19 /* 19 */ : ;
function_definition /* 20 */ : declarator mark18 declaration_list mark19 function_body ;
mark21 /* 21 */ : ;
mark22 /* 22 */ : ;
function_definition /* 23 */ : declaration_specifiers declarator mark21 declaration_list mark22 function_body ;
mark24 /* 24 */ : ;
function_body /* 25 */ : LBRACE mark24 block_items RBRACE ;
mark26 /* 26 */ : ;
declaration_specifiers /* 27 */ : mark26 specifier_list ;
declaration /* 28 */ : declaration_specifiers SEMICOLON ;
declaration /* 29 */ : declaration_specifiers init_declarator_list SEMICOLON ;
declaration /* 30 */ : declaration_specifiers error SEMICOLON ;
declaration_list /* 31 */ : declaration ;
declaration_list /* 32 */ : declaration_list declaration ;
declaration_list /* 33 */ : error ;
specifier_list /* 34 */ : storage_class ;
specifier_list /* 35 */ : type_specifier ;
specifier_list /* 36 */ : type_qualifier ;
specifier_list /* 37 */ : storage_class specifier_list ;
specifier_list /* 38 */ : type_specifier specifier_list ;
specifier_list /* 39 */ : type_qualifier specifier_list ;
storage_class /* 40 */ : SCLASS ;
type_specifier /* 41 */ : type_specifier_core ;
type_specifier_core /* 42 */ : TYPESPEC ;
type_specifier_core /* 43 */ : struct_or_union_specifier ;
type_specifier_core /* 44 */ : enum_specifier ;
type_specifier_core /* 45 */ : typedef_name ;
type_qualifier /* 46 */ : QUAL ;
mark47 /* 47 */ : ;
struct_or_union_specifier /* 48 */ : struct_or_union mark47 member_body ;
mark49 /* 49 */ : ;
struct_or_union_specifier /* 50 */ : struct_or_union IDENT mark49 member_body ;
struct_or_union_specifier /* 51 */ : struct_or_union IDENT ;
member_body /* 52 */ : LBRACE member_declaration_list RBRACE ;
member_body /* 53 */ : LBRACE member_declaration_list SEMICOLON RBRACE ;
member_body /* 54 */ : LBRACE error RBRACE ;
struct_or_union /* 55 */ : STRUCTUNION ;
member_declaration_list /* 56 */ : member_declaration ;
member_declaration_list /* 57 */ : member_declaration_list SEMICOLON member_declaration ;
init_declarator_list /* 58 */ : init_declarator ;
init_declarator_list /* 59 */ : init_declarator_list COMMA init_declarator ;
init_declarator_list /* 60 */ : init_declarator_list COMMA error ;
init_declarator /* 61 */ : declarator ;
mark62 /* 62 */ : ;
init_declarator /* 63 */ : declarator ASSIGNOP mark62 initializer ;
member_declaration /* 64 */ : specifier_qualifier_list ;
member_declaration /* 65 */ : specifier_qualifier_list member_declarator_list ;
mark66 /* 66 */ : ;
specifier_qualifier_list /* 67 */ : mark66 specifier_qualifier_seq ;
specifier_qualifier_seq /* 68 */ : type_specifier ;
specifier_qualifier_seq /* 69 */ : type_qualifier ;
specifier_qualifier_seq /* 70 */ : type_specifier specifier_qualifier_seq ;
specifier_qualifier_seq /* 71 */ : type_qualifier specifier_qualifier_seq ;
member_declarator_list /* 72 */ : member_declarator ;
mark73 /* 73 */ : ;
member_declarator_list /* 74 */ : member_declarator_list COMMA mark73 member_declarator ;
member_declarator /* 75 */ : declarator ;
member_declarator /* 76 */ : COLON constant_expression ;
member_declarator /* 77 */ : declarator COLON constant_expression ;
enum_keyword /* 78 */ : ENUM ;
mark79 /* 79 */ : ;
enum_specifier /* 80 */ : enum_keyword mark79 enum_body ;
mark81 /* 81 */ : ;
enum_specifier /* 82 */ : enum_keyword IDENT mark81 enum_body ;
enum_specifier /* 83 */ : enum_keyword IDENT ;
enum_body /* 84 */ : LBRACE enumerator_list_comma RBRACE ;
enum_body /* 85 */ : LBRACE error RBRACE ;
enumerator_list /* 86 */ : enumerator ;
enumerator_list /* 87 */ : enumerator_list COMMA enumerator ;
enumerator_list_comma /* 88 */ : enumerator_list ;
enumerator_list_comma /* 89 */ : enumerator_list COMMA ;
enumerator /* 90 */ : IDENT ;
enumerator /* 91 */ : IDENT ASSIGNOP constant_expression ;
declarator /* 92 */ : direct_declarator ;
declarator /* 93 */ : pointer direct_declarator ;
mark94 /* 94 */ : ;
parameter_part /* 95 */ : mark94 parameter_type_list ;
direct_declarator /* 96 */ : IDENT ;
direct_declarator /* 97 */ : LPAREN declarator RPAREN ;
direct_declarator /* 98 */ : direct_declarator LBRACKET RBRACKET ;
direct_declarator /* 99 */ : direct_declarator LBRACKET qualifier_list RBRACKET ;
direct_declarator /* 100 */ : direct_declarator LBRACKET constant_expression RBRACKET ;
direct_declarator /* 101 */ : direct_declarator LBRACKET qualifier_list constant_expression RBRACKET ;
direct_declarator /* 102 */ : direct_declarator LPAREN RPAREN ;
direct_declarator /* 103 */ : direct_declarator LPAREN parameter_part RPAREN ;
direct_declarator /* 104 */ : direct_declarator LPAREN identifier_list RPAREN ;
pointer /* 105 */ : STAR ;
pointer /* 106 */ : STAR qualifier_list ;
pointer /* 107 */ : STAR pointer ;
pointer /* 108 */ : STAR qualifier_list pointer ;
qualifier_list /* 109 */ : type_qualifier ;
qualifier_list /* 110 */ : qualifier_list type_qualifier ;
parameter_type_list /* 111 */ : parameter_list_ellipsis ;
parameter_type_list /* 112 */ : error ;
parameter_list_ellipsis /* 113 */ : ELLIPSIS ;
parameter_list_ellipsis /* 114 */ : parameter_list ;
mark115 /* 115 */ : ;
parameter_list_ellipsis /* 116 */ : parameter_list COMMA mark115 ELLIPSIS ;
parameter_list /* 117 */ : parameter_declaration ;
mark118 /* 118 */ : ;
parameter_list /* 119 */ : parameter_list COMMA mark118 parameter_declaration ;
parameter_declaration /* 120 */ : declaration_specifiers ;
parameter_declaration /* 121 */ : declaration_specifiers declarator ;
parameter_declaration /* 122 */ : declaration_specifiers abstract_declarator ;
identifier_list /* 123 */ : IDENT ;
identifier_list /* 124 */ : identifier_list COMMA IDENT ;
initializer /* 125 */ : assignment_expression ;
initializer /* 126 */ : LBRACE initializer_list RBRACE ;
initializer /* 127 */ : LBRACE initializer_list COMMA RBRACE ;
initializer_list /* 128 */ : initializer ;
initializer_list /* 129 */ : initializer_list COMMA initializer ;
initializer_list /* 130 */ : error ;
type_name /* 131 */ : specifier_qualifier_list ;
type_name /* 132 */ : specifier_qualifier_list mark136 abstract_declarator ;
abstract_declarator /* 133 */ : pointer ;
abstract_declarator /* 134 */ : direct_abstract_declarator ;
abstract_declarator /* 135 */ : pointer direct_abstract_declarator ;
mark136 /* 136 */ : ;
direct_abstract_declarator /* 137 */ : direct_abstract_core ;
direct_abstract_core /* 138 */ : LPAREN abstract_declarator RPAREN ;
direct_abstract_core /* 139 */ : LBRACKET mark136 RBRACKET ;
direct_abstract_core /* 140 */ : LBRACKET mark136 qualifier_list RBRACKET ;
direct_abstract_core /* 141 */ : LBRACKET mark136 constant_expression RBRACKET ;
direct_abstract_core /* 142 */ : LBRACKET mark136 qualifier_list constant_expression RBRACKET ;
direct_abstract_core /* 143 */ : direct_abstract_declarator LBRACKET RBRACKET ;
direct_abstract_core /* 144 */ : direct_abstract_declarator LBRACKET qualifier_list RBRACKET ;
direct_abstract_core /* 145 */ : direct_abstract_declarator LBRACKET constant_expression RBRACKET ;
direct_abstract_core /* 146 */ : direct_abstract_declarator LBRACKET qualifier_list constant_expression RBRACKET ;
direct_abstract_core /* 147 */ : LPAREN mark136 RPAREN ;
direct_abstract_core /* 148 */ : LPAREN mark136 parameter_part RPAREN ;
direct_abstract_core /* 149 */ : direct_abstract_declarator LPAREN RPAREN ;
direct_abstract_core /* 150 */ : direct_abstract_declarator LPAREN parameter_part RPAREN ;
typedef_name /* 151 */ : TYPEDEFNAME ;
statement /* 152 */ : compound_statement ;
mark153 /* 153 */ : ;
statement /* 154 */ : mark153 unlabeled_statement ;
unlabeled_statement /* 155 */ : labeled_statement ;
unlabeled_statement /* 156 */ : expression_statement ;
unlabeled_statement /* 157 */ : selection_statement ;
unlabeled_statement /* 158 */ : iteration_statement ;
unlabeled_statement /* 159 */ : jump_statement ;
unlabeled_statement /* 160 */ : asm_statement ;
mark161 /* 161 */ : ;
labeled_statement /* 162 */ : IDENT COLON mark161 statement ;
mark163 /* 163 */ : ;
labeled_statement /* 164 */ : CASE constant_expression COLON mark163 statement ;
mark165 /* 165 */ : ;
labeled_statement /* 166 */ : DEFAULT COLON mark165 statement ;
asm_keyword /* 167 */ : ASM ;
asm_statement /* 168 */ : asm_keyword LPAREN string_literal RPAREN SEMICOLON ;
expression_statement /* 169 */ : SEMICOLON ;
expression_statement /* 170 */ : expression SEMICOLON ;
mark171 /* 171 */ : ;
compound_statement /* 172 */ : LBRACE mark171 block_items RBRACE ;
block_items /* 173 */ : ;
block_items /* 174 */ : declaration_list ;
block_items /* 175 */ : statement_list ;
block_items /* 176 */ : declaration_list statement_list ;
statement_list /* 177 */ : statement ;
statement_list /* 178 */ : statement_list statement ;
if_head /* 179 */ : IF LPAREN expression RPAREN ;
switch_head /* 180 */ : SWITCH LPAREN expression RPAREN ;
selection_statement /* 181 */ : if_head statement ;
mark182 /* 182 */ : ;
selection_statement /* 183 */ : if_head statement ELSE mark182 statement ;
selection_statement /* 184 */ : switch_head statement ;
expression_opt /* 185 */ : expression ;
expression_opt /* 186 */ : ;
mark187 /* 187 */ : ;
for_head /* 188 */ : FOR LPAREN expression_opt SEMICOLON mark187 expression_opt SEMICOLON expression_opt RPAREN ;
while_head /* 189 */ : WHILE LPAREN expression RPAREN ;
iteration_statement /* 190 */ : while_head statement ;
mark191 /* 191 */ : ;
mark192 /* 192 */ : ;
iteration_statement /* 193 */ : DO mark191 statement WHILE LPAREN expression RPAREN mark192 SEMICOLON ;
iteration_statement /* 194 */ : for_head statement ;
jump_statement /* 195 */ : GOTO IDENT SEMICOLON ;
jump_statement /* 196 */ : CONTINUE SEMICOLON ;
jump_statement /* 197 */ : BREAK SEMICOLON ;
jump_statement /* 198 */ : RETURN SEMICOLON ;
jump_statement /* 199 */ : RETURN expression SEMICOLON ;
comma_expression /* 200 */ : assignment_expression ;
comma_expression /* 201 */ : comma_expression COMMA assignment_expression ;
comma_expression /* 202 */ : comma_expression COMMA error ;
expression /* 203 */ : comma_expression ;
assignment_expression /* 204 */ : conditional_expression ;
assignment_expression /* 205 */ : cast_expression ASSIGNOP assignment_expression ;
constant_expression /* 206 */ : conditional_expression ;
conditional_expression /* 207 */ : binary_expression ;
conditional_expression /* 208 */ : binary_expression QUESTION expression COLON conditional_expression ;
binary_expression /* 209 */ : binary_expression OROR binary_expression ;
binary_expression /* 210 */ : binary_expression ANDAND binary_expression ;
binary_expression /* 211 */ : binary_expression BAR binary_expression ;
binary_expression /* 212 */ : binary_expression CARET binary_expression ;
binary_expression /* 213 */ : binary_expression AMP binary_expression ;
binary_expression /* 214 */ : binary_expression EQOP binary_expression ;
binary_expression /* 215 */ : binary_expression RELOP binary_expression ;
binary_expression /* 216 */ : binary_expression SHIFTOP binary_expression ;
binary_expression /* 217 */ : binary_expression ADDOP binary_expression ;
binary_expression /* 218 */ : binary_expression STAR binary_expression ;
binary_expression /* 219 */ : binary_expression MULOP binary_expression ;
binary_expression /* 220 */ : cast_expression ;
cast_expression /* 221 */ : unary_expression ;
cast_expression /* 222 */ : LPAREN type_name mark136 RPAREN cast_expression ;
unary_expression /* 223 */ : postfix_expression ;
unary_expression /* 224 */ : INCOP cast_expression ;
unary_expression /* 225 */ : AMP cast_expression ;
unary_expression /* 226 */ : AMP ELLIPSIS ;
unary_expression /* 227 */ : STAR cast_expression ;
unary_expression /* 228 */ : ADDOP cast_expression ;
unary_expression /* 229 */ : TILDE cast_expression ;
unary_expression /* 230 */ : NOT cast_expression ;
unary_expression /* 231 */ : mark136 SIZEOF unary_expression ;
unary_expression /* 232 */ : mark136 SIZEOF LPAREN type_name RPAREN ;
unary_expression /* 233 */ : mark136 ALIGNOF unary_expression ;
unary_expression /* 234 */ : mark136 ALIGNOF LPAREN type_name RPAREN ;
postfix_expression /* 235 */ : primary_expression ;
postfix_expression /* 236 */ : postfix_expression LBRACKET expression RBRACKET ;
postfix_expression /* 237 */ : postfix_expression LPAREN RPAREN ;
postfix_expression /* 238 */ : postfix_expression LPAREN argument_list RPAREN ;
mark239 /* 239 */ : ;
postfix_expression /* 240 */ : postfix_expression DOT mark239 IDENT ;
mark241 /* 241 */ : ;
postfix_expression /* 242 */ : postfix_expression ARROW mark241 IDENT ;
postfix_expression /* 243 */ : postfix_expression INCOP ;
argument_list /* 244 */ : assignment_expression ;
argument_list /* 245 */ : argument_list COMMA assignment_expression ;
argument_list /* 246 */ : error ;
argument_list /* 247 */ : argument_list error ;
argument_list /* 248 */ : argument_list error assignment_expression ;
argument_list /* 249 */ : argument_list COMMA error ;
primary_expression /* 250 */ : IDENT ;
primary_expression /* 251 */ : constant ;
primary_expression /* 252 */ : string_literal ;
primary_expression /* 253 */ : LPAREN comma_expression RPAREN ;
primary_expression /* 254 */ : LPAREN error RPAREN ;
string_literal /* 255 */ : STRING ;
string_literal /* 256 */ : string_literal STRING ;
constant /* 257 */ : INTCONST ;
constant /* 258 */ : FLOATCONST ;

%%
