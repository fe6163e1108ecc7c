// The flow graph of a procedure: predecessor and successor lists built
// from the operations that end or leave each block, the edges of
// assigned gotos and of calls after which control may come back from
// elsewhere (setjmp, longjmp through callees, asm), and the pseudo block
// before the first block and after every exit.
#pragma once

#include <array>
#include <cstdint>

#include "toolchain/cc/common/ir/ir_operations.h"

namespace cc {

struct CcRun;
struct OudRec;
struct GenRec;
struct PudRec;
struct IrRecord;

// The control class of a gen code.
enum ControlClass : uint8_t {
  kCcWork = 0, kCcSid = 1, kCcBarrier = 2, kCcGoto = 3, kCcAddr = 4, kCcGoadr = 5, kCcTable = 6, kCcGoext = 7,
  kCcLeave = 8, kCcBranch = 9, kCcBct = 10, kCcCallpe = 11, kCcBnpr = 12, kCcMarker = 13, kCcCall = 14, kCcAsm = 15,
};

struct ControlRow {
  uint16_t code;
  ControlClass cls;
};
// clang-format off
inline constexpr ControlRow kControlRows[] = {
    {176, kCcSid}, {178, kCcBarrier}, {179, kCcBarrier}, {180, kCcBarrier}, {152, kCcGoto}, {5, kCcAddr},
    {153, kCcGoadr}, {154, kCcTable}, {156, kCcTable}, {155, kCcGoext}, {138, kCcLeave}, {157, kCcLeave},
    {217, kCcLeave}, {160, kCcBranch}, {161, kCcBranch}, {162, kCcBranch}, {163, kCcBranch}, {164, kCcBranch},
    {165, kCcBranch}, {168, kCcBranch}, {169, kCcBranch}, {170, kCcBranch}, {171, kCcBranch}, {172, kCcBranch},
    {173, kCcBranch}, {77, kCcBranch}, {78, kCcBranch}, {89, kCcBranch}, {90, kCcBranch}, {91, kCcBranch},
    {92, kCcBranch}, {216, kCcBranch}, {174, kCcBct}, {96, kCcCallpe},
    {122, kCcBnpr}, {177, kCcMarker}, {181, kCcMarker}, {184, kCcAsm},
};
// clang-format on
static_assert(sizeof kControlRows / sizeof kControlRows[0] == 38);

// The second code set's operations have the first's classes; its call
// (the code of callpe there) is the plain call.
constexpr std::array<ControlClass, kOperationCodes> make_control_classes() {
  std::array<ControlClass, kOperationCodes> t{};
  for (auto& c : t) c = kCcWork;
  for (const ControlRow& r : kControlRows) {
    t[r.code] = r.cls;
    t[r.code + kSecondCodeSet] = r.cls;
  }
  t[96 + kSecondCodeSet] = kCcCall;
  return t;
}
inline constexpr std::array<ControlClass, kOperationCodes> kControlClasses = make_control_classes();

inline ControlClass control_class(unsigned code) { return code < kOperationCodes ? kControlClasses[code] : kCcWork; }

void BuildFlowGraph(CcRun& run);
void NormaliseBlockRegions(CcRun& run);
void NoteLabelAddress(CcRun& run, OudRec* block, GenRec* addr);
void NoteAssignedGoto(CcRun& run, IrRecord* var, IrRecord* list, OudRec* block);
void ClassifyEscapeCall(CcRun& run, PudRec* pud, OudRec* block, GenRec* op);
void LinkEscapes(CcRun& run);
int SplitEscapeBlocks(CcRun& run);
void LinkEscapeLists(CcRun& run, int from, int to);
void MovePredecessors(CcRun& run, OudRec* old_block, OudRec* new_block);
void SetBlockCallFlag(OudRec* block);
GenRec* FindFirstSid(GenRec* op);
void MarkTempsBefore(CcRun& run, OudRec* block, GenRec* op);

// The edges the procedure's operations give, as BuildFlowGraph links
// them (assigned gotos, escapes and kept blocks too), to a sink; nothing
// of the procedure changes. The flow-graph check compares them.
struct EdgeSink {
  void (*link)(void* context, OudRec* from, OudRec* to);
  void* context;
};
void flow_graph_edges(CcRun& run, PudRec* pud, OudRec* pseudo, EdgeSink sink);

// The escape lists' names for LinkEscapeLists.
inline constexpr int kEscReturnsTwice = 0, kEscMayJumpOut = 1, kEscUnknown = 2;

}  // namespace cc
