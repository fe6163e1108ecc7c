// The instructions of the second core's block-move, scan and fill tests
// (second_core_strings_test.cpp), assembled with the executor cases.
#pragma once

#include "targets/wv513f3/tests/executor_cases.h"

namespace executor_cases {

// The tests pass these names to assembled(), so a renamed entry must be renamed there too. The
// break test also searches the name for "_cmr_" and then counts with RW0 of bank 0 instead of RP's
// bank, so a CMR form needs that part in its name. Moves name the destination bank first: MOVSI
// PCB,DTB reads DTB and writes PCB. The closing RETI is the handler of the interrupt tests.
inline constexpr Snippet kSecondCoreStringSnippets[] = {
    {"second_movsi_dtb", "MOVSI DTB,DTB"},
    {"second_movsd_dtb", "MOVSD DTB,DTB"},
    {"second_movsi_pcb_dtb", "MOVSI PCB,DTB"},
    {"second_movsi_dtb_adb", "MOVSI DTB,ADB"},
    {"second_movswi_dtb", "MOVSWI DTB,DTB"},
    {"second_movswi_dtb_adb", "MOVSWI DTB,ADB"},
    {"second_movswd_pcb", "MOVSWD PCB,PCB"},
    {"second_movswd_pcb_dtb", "MOVSWD PCB,DTB"},
    {"second_movswd_dtb", "MOVSWD DTB,DTB"},
    {"second_cmr_movsi_dtb", "CMR|MOVSI DTB,DTB"},
    {"second_cmr_movsi_dtb_adb", "CMR|MOVSI DTB,ADB"},
    {"second_sceqi_dtb", "SCEQI DTB"},
    {"second_sceqi_adb", "SCEQI ADB"},
    {"second_scweqi_adb", "SCWEQI ADB"},
    {"second_scweqd_dtb", "SCWEQD DTB"},
    {"second_ncc_sceqi_dtb", "NCC|SCEQI DTB"},
    {"second_cmr_sceqi_dtb", "CMR|SCEQI DTB"},
    {"second_ncc_cmr_scweqi_dtb", "NCC|CMR|SCWEQI DTB"},
    {"second_filsi_dtb", "FILSI DTB"},
    {"second_filsi_adb", "FILSI ADB"},
    {"second_filswi_dtb", "FILSWI DTB"},
    {"second_filswi_adb", "FILSWI ADB"},
    {"second_ncc_filsi_dtb", "NCC|FILSI DTB"},
    {"second_cmr_filswi_dtb", "CMR|FILSWI DTB"},
    {"second_cmr_filsi_dtb", "CMR|FILSI DTB"},
    {"second_strings_reti", "RETI"},
};

}  // namespace executor_cases
