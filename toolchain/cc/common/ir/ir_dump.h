// The debugging dump of the IR: the header, the procedure listing, the
// record dumps of the unit and the graph dump.
#pragma once

#include <cstdio>

#include "toolchain/cc/common/ir/ir_units.h"

namespace cc {

struct FrontRun;
struct OudRec;
struct ScrRec;

// Letters: A no record addresses, b no block section, g no procedure
// listing, p pool pages, v bit vectors; f changes nothing; any other
// letter turns the block section and the procedure listing back on.
void dump_options(IrState& ir, const char* text);
std::FILE* dump_set_stream(IrState& ir, std::FILE* stream);
std::FILE* dump_get_stream(const IrState& ir);

// USER ("unknow" when unset), HOST ("unknown"; at most 15 characters)
// and the local date.
void dump_header(const IrState& ir, const char* file_name, const char* phase_name, std::FILE* out);
void dump_compiler(FrontRun& run);
void dump_procedures(IrState& ir, const CudRec* unit);
void dump_unit(IrState& ir, const CudRec* unit);
void dump_procedure_records(IrState& ir, const PudRec* procedure);
// The listing of one procedure: its parameters, blocks and operation lines.
void dump_procedure_blocks(IrState& ir, const PudRec* procedure);
// The listing of one loop's blocks, in its region order.
void dump_loop_blocks(IrState& ir, const PudRec* procedure, const ScrRec* loop);
void dump_block(IrState& ir, const OudRec* block);
// One region of the loop tree with its back target, exits, induction
// variables and (under v) its vectors; the walk is pre-order.
void dump_loop(IrState& ir, const ScrRec* loop);
const ScrRec* scr_preorder_next(const ScrRec* loop);
// The blocks and their edges, the loop tree and the loop nests.
void dump_graph(IrState& ir, const PudRec* procedure);
// One operand as the operation line shows it, with its leading blank.
void dump_operand(IrState& ir, const IrRecord* operand, std::FILE* out);
void dump_record(IrState& ir, const IrRecord* record, const char* label, const char* name, unsigned expected_kind);
void dump_operation_line(IrState& ir, const IrRecord* operation, std::FILE* out);

}  // namespace cc
