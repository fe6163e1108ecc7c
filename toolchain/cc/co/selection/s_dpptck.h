// The checks some selection rules put on the nodes their patterns match,
// and the walk along a rule's path to the node a check looks at.
#pragma once

namespace cc {

struct CcRun;
struct Mdt;
struct Rule;

// A conv between register types: both operands of type 1-3 or 5-7.
bool check_register_operands(const CcRun& run, const Mdt* node);
// A byte-wide conv stored straight into memory, unless control set 5
// bit 5 asks for the register route.
bool check_byte_store(const CcRun& run, const Mdt* node);
bool check_r8(const CcRun& run, const Mdt* node);
// Not the inline multiply, divide and modulo routines (numbers 5-10).
bool check_inline_number(const CcRun& run, const Mdt* node);

// The rule's check on the node its path leads to; a path that steps to an
// absent operand stops the run with an internal error.
bool sdp_MatchCompCheck(CcRun& run, const Mdt* node, const Rule& rule);

}  // namespace cc
