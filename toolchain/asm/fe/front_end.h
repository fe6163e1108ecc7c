// The state the front end builds and every later phase reads: symbols,
// sections, statement records, and the front end's scanner, parser and
// statement reader; and the run's layer that holds it.
#pragma once

#include "toolchain/asm/fe/debug_info.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/expr_parser.h"
#include "toolchain/asm/fe/op_words.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/scanner.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statement_reader.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/structures.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/run_context.h"

namespace qasm::fe {

struct FrontEnd {
  SymbolTable symbols;
  SectionTable sections;
  StatementList statements;
  Walk walk;
  Scanner scanner;
  ExprParser expr;
  OpWordTable op_words;
  StatementReader reader;
  OperandState operands;
  DirectiveState dir;
  StructState structs;
  bool branch_sizing = true;     // off under XOforward
  bool optimising_pass = false;  // the optimising pass of OSY runs
  bool end_seen = false;         // .END was handled
  bool compiler_source = false;  // ._LANGUAGE was given: the compiler's debug records
  DebugInfoState debug_info;     // what the compiler's debug directives gave
};

// The run as the front end works on it: the context and the front end's
// state, which the phases after it read (the back end's run builds on
// this one).
struct FeRun : AsmRun {
  FeRun() {
    AsmRun::statement_position = [](AsmRun& run) { return fe::statement_position(static_cast<FeRun&>(run)); };
  }
  FrontEnd fe;
};

}  // namespace qasm::fe
