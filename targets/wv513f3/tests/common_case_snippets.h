// The instructions whose common cases common_case_test runs against the
// long way.
#pragma once

#include "targets/wv513f3/tests/executor_cases.h"

namespace executor_cases {

// Pairs a key, by which common_case_test picks its instruction, with the assembly text behind it.
// DWBNZ also appears with NCC and CMR prefixes, which that test matches to separate executor
// variants, and with itself as target, so a larger budget repeats it.
inline constexpr Snippet kCommonCaseSnippets[] = {
    {"cc_call", "CALL 0x4321"},
    {"cc_ret", "RET"},
    {"cc_link", "LINK #4"},
    {"cc_unlink", "UNLINK"},
    {"cc_dwbnz", "DWBNZ RW2,$+0x20"},
    {"cc_dwbnz_self", "DWBNZ RW2,$"},
    {"cc_ncc_dwbnz", "NCC|DWBNZ RW2,$+0x20"},
    {"cc_cmr_dwbnz", "CMR|DWBNZ RW2,$+0x20"},
    {"cc_dbnz", "DBNZ R2,$+0x20"},
    {"cc_bls", "BLS $+0x20"},
    {"cc_bhi", "BHI $+0x20"},
    {"cc_bra", "BRA $+0x20"},
    {"cc_movsi", "MOVSI DTB,DTB"},
    {"cc_movsd", "MOVSD DTB,DTB"},
    {"cc_movswi", "MOVSWI DTB,DTB"},
    {"cc_movswd", "MOVSWD DTB,DTB"},
    {"cc_movsi_adb_dtb", "MOVSI ADB,DTB"},
    {"cc_movsi_dtb_pcb", "MOVSI DTB,PCB"},
};

}  // namespace executor_cases
