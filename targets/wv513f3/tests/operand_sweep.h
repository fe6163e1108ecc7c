// The sweep of an operand-access table against the oracle: every one of
// the 1440 entries, over a set of register, DPR, bank and S states, on a
// machine whose banks hold a pattern of their own. For each entry and
// state it compares the address formed, the bank and its source, the
// bytes moved, the wait, the marks and the trace records, the register of
// a post-increment form after a call that completes and after a refused
// one, which cells are tested (each byte refused in turn), the refusal of
// a bank without memory, and for the writes the invalidation of a decoded
// instruction under the written bytes. It answers one line per
// difference. Traced, data is traced throughout and every access takes
// the whole sequence; untraced, the accesses that meet nothing take the
// plain case and make no record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "targets/wv513f3/ea_access.h"

std::vector<std::string> sweep_operand_table(const std::array<wv513f3::SimOperandAccess, wv513f3::kEaEntries>& table,
                                             bool traced = true);
