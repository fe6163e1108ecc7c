// The state of one run of ccores: the settings, the front-end switches,
// the diagnostics, the phases, the pools, the message table, the code
// generator's settings and the texts kept for the optimiser.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "common/msg/sink.h"
#include "toolchain/cc/co/driver/be_option.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/common/ir/ir_units.h"
#include "toolchain/cc/common/message_files.h"
#include "toolchain/cc/common/opt.h"
#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/mp/driver/mp_entry.h"
#include "toolchain/cc/parser/analysis_walk.h"
#include "toolchain/cc/parser/calls.h"
#include "toolchain/cc/parser/constant_folding.h"
#include "toolchain/cc/parser/decl_specs.h"
#include "toolchain/cc/parser/declarations.h"
#include "toolchain/cc/parser/directives.h"
#include "toolchain/cc/parser/function_context.h"
#include "toolchain/cc/parser/function_definitions.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lexer.h"
#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/parser/members.h"
#include "toolchain/cc/parser/scopes.h"
#include "toolchain/cc/parser/trees.h"
#include "toolchain/cc/parser/types.h"

namespace cc {

struct CcRun {
  CcRun() : diag(sink, files) { sink.set_stream(stdout); }
  ~CcRun() {
    scopes_release(scopes);
    pools_destroy(pools);
  }
  CcRun(const CcRun&) = delete;
  CcRun& operator=(const CcRun&) = delete;

  std::string program = "ccores";
  msg::Sink sink{msg::kCompilerLayout};
  MessageFiles files;
  Diagnostics diag;
  Opt opt;
  FeSwitches sw;
  PhaseState phase;
  Pools pools;
  BeSettings be;
  // -zmp= and -zmpa= texts in command-line order, for the optimiser's
  // option reader.
  std::vector<std::string> mp_texts;
  std::FILE* out = stdout;  // diagnostics, trace and timing lines
  std::vector<std::string> argv;  // the command line, for the dump header
  IrState ir;
  CudRec* unit = nullptr;
  TypeState types;
  TreeState trees;
  MpState mp;
  ScopeState scopes;
  LexerState lex;
  PragmaState pragmas;
  DeclSpecState specs;
  DeclarationState decls;
  FunctionContext fn;
  FunctionDefinitionState defs;
  FoldState folds;
  CallState calls;
  AnalysisState analysis;
  MemberState members;
  LowerState low;
  IrRecordState records;
  CoState co;
};

}  // namespace cc
