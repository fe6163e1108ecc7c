// The opcode tables a case runs on, by the core it names.
#pragma once

#include "targets/wv513f3/core_profile.h"
#include "targets/wv513f3/opcodes.h"

// The first core's table; for the second core, until its own table is
// built, a fixture of it: the first core's records with the second core's
// own executor rows laid over them, the cycle words of the records whose
// count comes from word 5 there (MOV RP, JCTX, POPW PS, RETI) and its
// addressing-mode extras.
wv513f3::CoreTables case_tables(wv513f3::CoreKind core);
