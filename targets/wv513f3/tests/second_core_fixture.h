// The second core's opcode records as the tests of its own executors see
// them: the first core's records with the second core's rows laid over
// them, each row's routines in the words it names, until the second
// core's table is built.
#pragma once

#include "targets/wv513f3/opcodes.h"

const wv513f3::CoreTables& second_core_fixture_tables();
