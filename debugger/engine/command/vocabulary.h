// The debugger's command vocabulary: the verb words, the qualifier
// words and the pairs of verbs that name each command code. Rows are
// searched in order, so the order decides what an abbreviation means.
#pragma once

#include "debugger/engine/command/cmd_records.h"

// clang-format off
inline constexpr cmd_word kCmdVerbs[] = {
    {"#", 0}, {"ALIAS", 1}, {"ASSEMBLE", 2}, {"BATCH", 3},
    {"BREAK", 4}, {"CALL", 5}, {"CALLS", 6}, {"CANCEL", 7},
    {"CLEAR", 8}, {"CMD", 9}, {"COMPARE", 10}, {"COPY", 11},
    {"COVERAGE", 12}, {"DATABREAK", 13}, {"DATATRACEAREA", 14}, {"DEBUG", 15},
    {"DELAY", 16}, {"DISABLE", 17}, {"DISASSEMBLE", 18}, {"DOWN", 19},
    {"DUMP", 20}, {"ENABLE", 21}, {"ENTER", 22}, {"EVENT", 23},
    {"EXAMINE", 24}, {"EXIT", 25}, {"FILL", 26}, {"GO", 27},
    {"INITIALIZE", 28}, {"INPORT", 29}, {"INTERRUPT", 30}, {"LIST", 31},
    {"LOAD", 32}, {"LOGGING", 33}, {"MAP", 34}, {"MEMORY", 35},
    {"MODE", 36}, {"MOVE", 37}, {"MULTITRACE", 38}, {"OBJECT", 39},
    {"OUTPORT", 40}, {"PATH", 41}, {"PERFORMANCE", 42}, {"PRINTF", 43},
    {"QUIT", 44}, {"RADIX", 45}, {"RAMCHECK", 77}, {"REGISTER", 46},
    {"RESET", 47}, {"RUNMODE", 48}, {"SAMPLING", 49}, {"SAVE", 50},
    {"SBREAK", 51}, {"SCOPE", 52}, {"SEARCH", 53}, {"SEQUENCE", 54},
    {"SET", 55}, {"SHOW", 56}, {"SOURCE", 57}, {"STATUS", 58},
    {"STEP", 59}, {"SYNCHRONOUS", 60}, {"SYSTEM", 61}, {"SYSTEMCALL", 62},
    {"TIMER", 63}, {"TIMERSCALE", 64}, {"TRACE", 65}, {"TRACETRIGGER", 66},
    {"TRIGGER", 67}, {"UP", 68}, {"VARIABLE", 69}, {"VECTOR", 70},
    {"VERIFY", 71}, {"VERIFYMODE", 72}, {"WATCH", 76}, {"WATCHDOG", 73},
    {"XBREAK", 74}, {"OUTPUT", 75}, {"GUARDMAP", 79}, {"PERIPHERALMODE", 80},
    {"FREQUENCY", 81},
    {"", 0},
};

inline constexpr cmd_word kCmdQualifiers[] = {
    {"_ADDRESS", 1}, {"ALIAS", 2}, {"ALL", 3}, {"ALM", 4},
    {"ALMQ", 5}, {"APPEND", 6}, {"ASCII", 7}, {"1US", 8},
    {"ASSEMBLER", 113}, {"AUTOMATIC", 9}, {"BINARY", 10}, {"BIT", 11},
    {"100NS", 12}, {"BREAK", 13}, {"BYTE", 14}, {"CHECKPOINT", 15},
    {"CODE", 16}, {"CODETRIGGER", 17}, {"COMMAND", 18}, {"CONFIG", 129},
    {"COPY", 19}, {"COUNT", 20}, {"COVERAGE", 21}, {"CSV", 117},
    {"CURRENT", 22}, {"C", 114}, {"CYC", 23}, {"CYCLE", 24},
    {"DATA", 25}, {"DATATRIGGER", 26}, {"DATAWATCH", 27}, {"DEBUG", 28},
    {"DECIMAL", 29}, {"DETAIL", 30}, {"DISABLETRACE", 31}, {"DISPLAY", 32},
    {"DOUBLE", 33}, {"EMULATION", 34}, {"ENABLETRACE", 35}, {"EVENT", 36},
    {"EXPANSION", 37}, {"FALLING", 38}, {"FILTER", 39}, {"FLG", 40},
    {"FULL", 41}, {"ENDTRACE", 122}, {"GENERAL", 42}, {"GLOBAL", 43},
    {"GUARD", 44}, {"HEXADECIMAL", 45}, {"HIGH", 46}, {"ICON", 47},
    {"INSTRUCTION", 48}, {"INTERNAL", 49}, {"INTERVAL", 50}, {"INTO", 51},
    {"INTPSKIP", 52}, {"LATCH", 53}, {"LEVEL", 54}, {"LINE", 55},
    {"LOGNAME", 118}, {"LONG", 56}, {"LOW", 57}, {"MASK", 58},
    {"MBX", 59}, {"MIRROR", 60}, {"MODIFY", 61}, {"MODULE", 121},
    {"MONITORING", 115}, {"MPL", 62}, {"MULTITRACE", 63}, {"NATIVE", 64},
    {"NEXT", 65}, {"NOBREAK", 66}, {"NOCOPY", 67}, {"NODISPLAY", 68},
    {"NOGUARD", 69}, {"NOICON", 70}, {"NOINTPSKIP", 71}, {"NOMASK", 72},
    {"NOMONITORING", 116}, {"NORMAL", 73}, {"OBJECT", 74}, {"OCTAL", 75},
    {"OFF", 76}, {"ON", 77}, {"ONEFRAME", 78}, {"OPEN", 79},
    {"OVER", 80}, {"PARALLEL", 81}, {"PERFORMANCE", 82}, {"MERIDAX", 119},
    {"RDYQ", 83}, {"READ", 84}, {"RETURN", 85}, {"RISING", 86},
    {"SAMPLING", 120}, {"SEM", 87}, {"SHOT", 88}, {"SINGLE", 89},
    {"SOURCE", 90}, {"STATUS", 91}, {"STRING", 92}, {"TIMER", 93},
    {"TMRQ", 94}, {"TOTAL", 95}, {"TRIGGER", 96}, {"TSK", 97},
    {"UNEXPANSION", 98}, {"USER", 99}, {"VERBOSE", 100}, {"WORD", 101},
    {"WRITE", 102}, {"MANUAL", 104}, {"ASK", 106}, {"NOASK", 107},
    {"MULTI", 105}, {"INTERRUPT", 108}, {"TIME", 109}, {"LOCAL", 110},
    {"FILE", 103}, {"STOP", 111}, {"NOSTOP", 112}, {"SIZE", 123},
    {"REALTIME", 124}, {"TRACE", 125}, {"COMPRESS", 134}, {"LOOP", 126},
    {"SOFT", 128}, {"HARD", 127}, {"SIZEFREE", 130}, {"CPUDETECT", 131},
    {"DMADETECT", 132}, {"DEFAULT", 133}, {"MAX", 135}, {"RESET", 136},
    {"AREA", 137}, {"RESTART", 138}, {"RAWDATA", 139},
    {"", 0},
};

// SHOW BREAK is {code, BREAK, SHOW}: the last word comes first.
inline constexpr cmd_pair kCmdCommands[] = {
    {1, 2, 0},  // ASSEMBLE
    {2, 3, 0},  // BATCH
    {3, 5, 0},  // CALL
    {4, 1, 7},  // CANCEL ALIAS
    {5, 4, 7},  // CANCEL BREAK
    {7, 12, 7},  // CANCEL COVERAGE
    {8, 13, 7},  // CANCEL DATABREAK
    {10, 14, 7},  // CANCEL DATATRACEAREA
    {11, 23, 7},  // CANCEL EVENT
    {12, 29, 7},  // CANCEL INPORT
    {13, 30, 7},  // CANCEL INTERRUPT
    {14, 33, 7},  // CANCEL LOGGING
    {15, 34, 7},  // CANCEL MAP
    {16, 40, 7},  // CANCEL OUTPORT
    {17, 51, 7},  // CANCEL SBREAK
    {18, 54, 7},  // CANCEL SEQUENCE
    {19, 60, 7},  // CANCEL SYNCHRONOUS
    {20, 65, 7},  // CANCEL TRACE
    {21, 66, 7},  // CANCEL TRACETRIGGER
    {22, 69, 7},  // CANCEL VARIABLE
    {23, 74, 7},  // CANCEL XBREAK
    {24, 5, 8},  // CLEAR CALL
    {25, 12, 8},  // CLEAR COVERAGE
    {26, 38, 8},  // CLEAR MULTITRACE
    {27, 42, 8},  // CLEAR PERFORMANCE
    {28, 63, 8},  // CLEAR TIMER
    {29, 65, 8},  // CLEAR TRACE
    {31, 9, 0},  // CMD
    {32, 10, 0},  // COMPARE
    {33, 11, 0},  // COPY
    {36, 4, 17},  // DISABLE BREAK
    {38, 12, 17},  // DISABLE COVERAGE
    {39, 13, 17},  // DISABLE DATABREAK
    {41, 23, 17},  // DISABLE EVENT
    {44, 33, 17},  // DISABLE LOGGING
    {46, 38, 17},  // DISABLE MULTITRACE
    {47, 42, 17},  // DISABLE PERFORMANCE
    {48, 54, 17},  // DISABLE SEQUENCE
    {49, 65, 17},  // DISABLE TRACE
    {51, 72, 17},  // DISABLE VERIFYMODE
    {52, 73, 17},  // DISABLE WATCHDOG
    {53, 18, 0},  // DISASSEMBLE
    {54, 19, 0},  // DOWN
    {55, 20, 0},  // DUMP
    {57, 4, 21},  // ENABLE BREAK
    {59, 12, 21},  // ENABLE COVERAGE
    {60, 13, 21},  // ENABLE DATABREAK
    {62, 23, 21},  // ENABLE EVENT
    {65, 33, 21},  // ENABLE LOGGING
    {67, 38, 21},  // ENABLE MULTITRACE
    {68, 42, 21},  // ENABLE PERFORMANCE
    {69, 54, 21},  // ENABLE SEQUENCE
    {70, 65, 21},  // ENABLE TRACE
    {72, 72, 21},  // ENABLE VERIFYMODE
    {73, 73, 21},  // ENABLE WATCHDOG
    {74, 22, 0},  // ENTER
    {75, 24, 0},  // EXAMINE
    {76, 25, 0},  // EXIT
    {77, 26, 0},  // FILL
    {79, 27, 0},  // GO
    {80, 28, 0},  // INITIALIZE
    {81, 31, 0},  // LIST
    {82, 32, 0},  // LOAD
    {83, 37, 0},  // MOVE
    {84, 43, 0},  // PRINTF
    {85, 44, 0},  // QUIT
    {86, 47, 0},  // RESET
    {87, 50, 0},  // SAVE
    {88, 35, 53},  // SEARCH MEMORY
    {89, 38, 53},  // SEARCH MULTITRACE
    {90, 65, 53},  // SEARCH TRACE
    {92, 1, 55},  // SET ALIAS
    {93, 4, 55},  // SET BREAK
    {97, 12, 55},  // SET COVERAGE
    {98, 13, 55},  // SET DATABREAK
    {100, 14, 55},  // SET DATATRACEAREA
    {101, 15, 55},  // SET DEBUG
    {102, 16, 55},  // SET DELAY
    {103, 23, 55},  // SET EVENT
    {105, 27, 55},  // SET GO
    {106, 29, 55},  // SET INPORT
    {107, 30, 55},  // SET INTERRUPT
    {108, 33, 55},  // SET LOGGING
    {109, 34, 55},  // SET MAP
    {110, 35, 55},  // SET MEMORY
    {111, 36, 55},  // SET MODE
    {112, 38, 55},  // SET MULTITRACE
    {113, 40, 55},  // SET OUTPORT
    {114, 75, 55},  // SET OUTPUT
    {115, 41, 55},  // SET PATH
    {116, 42, 55},  // SET PERFORMANCE
    {117, 45, 55},  // SET RADIX
    {118, 46, 55},  // SET REGISTER
    {119, 48, 55},  // SET RUNMODE
    {120, 49, 55},  // SET SAMPLING
    {121, 51, 55},  // SET SBREAK
    {122, 54, 55},  // SET SEQUENCE
    {123, 57, 55},  // SET SOURCE
    {124, 59, 55},  // SET STEP
    {125, 60, 55},  // SET SYNCHRONOUS
    {126, 64, 55},  // SET TIMERSCALE
    {127, 65, 55},  // SET TRACE
    {128, 66, 55},  // SET TRACETRIGGER
    {129, 67, 55},  // SET TRIGGER
    {131, 69, 55},  // SET VARIABLE
    {132, 70, 55},  // SET VECTOR
    {133, 74, 55},  // SET XBREAK
    {134, 1, 56},  // SHOW ALIAS
    {136, 4, 56},  // SHOW BREAK
    {139, 6, 56},  // SHOW CALLS
    {141, 12, 56},  // SHOW COVERAGE
    {142, 13, 56},  // SHOW DATABREAK
    {144, 14, 56},  // SHOW DATATRACEAREA
    {145, 15, 56},  // SHOW DEBUG
    {146, 16, 56},  // SHOW DELAY
    {148, 23, 56},  // SHOW EVENT
    {151, 27, 56},  // SHOW GO
    {152, 29, 56},  // SHOW INPORT
    {153, 30, 56},  // SHOW INTERRUPT
    {154, 33, 56},  // SHOW LOGGING
    {155, 34, 56},  // SHOW MAP
    {156, 35, 56},  // SHOW MEMORY
    {158, 36, 56},  // SHOW MODE
    {159, 38, 56},  // SHOW MULTITRACE
    {160, 39, 56},  // SHOW OBJECT
    {161, 40, 56},  // SHOW OUTPORT
    {162, 75, 56},  // SHOW OUTPUT
    {163, 41, 56},  // SHOW PATH
    {164, 42, 56},  // SHOW PERFORMANCE
    {165, 45, 56},  // SHOW RADIX
    {166, 46, 56},  // SHOW REGISTER
    {167, 48, 56},  // SHOW RUNMODE
    {168, 49, 56},  // SHOW SAMPLING
    {169, 51, 56},  // SHOW SBREAK
    {170, 52, 56},  // SHOW SCOPE
    {171, 54, 56},  // SHOW SEQUENCE
    {172, 57, 56},  // SHOW SOURCE
    {173, 58, 56},  // SHOW STATUS
    {174, 59, 56},  // SHOW STEP
    {175, 60, 56},  // SHOW SYNCHRONOUS
    {176, 61, 56},  // SHOW SYSTEM
    {177, 63, 56},  // SHOW TIMER
    {178, 64, 56},  // SHOW TIMERSCALE
    {179, 65, 56},  // SHOW TRACE
    {180, 66, 56},  // SHOW TRACETRIGGER
    {181, 67, 56},  // SHOW TRIGGER
    {183, 69, 56},  // SHOW VARIABLE
    {184, 70, 56},  // SHOW VECTOR
    {185, 72, 56},  // SHOW VERIFYMODE
    {186, 73, 56},  // SHOW WATCHDOG
    {187, 74, 56},  // SHOW XBREAK
    {188, 59, 0},  // STEP
    {189, 62, 0},  // SYSTEMCALL
    {190, 68, 0},  // UP
    {191, 71, 0},  // VERIFY
    {194, 76, 55},  // SET WATCH
    {195, 76, 7},  // CANCEL WATCH
    {196, 77, 7},  // CANCEL RAMCHECK
    {197, 77, 17},  // DISABLE RAMCHECK
    {198, 77, 21},  // ENABLE RAMCHECK
    {199, 77, 55},  // SET RAMCHECK
    {200, 77, 56},  // SHOW RAMCHECK
    {206, 79, 55},  // SET GUARDMAP
    {207, 79, 56},  // SHOW GUARDMAP
    {208, 79, 7},  // CANCEL GUARDMAP
    {209, 80, 55},  // SET PERIPHERALMODE
    {210, 80, 56},  // SHOW PERIPHERALMODE
    {211, 81, 55},  // SET FREQUENCY
    {212, 81, 56},  // SHOW FREQUENCY
    {213, 42, 7},  // CANCEL PERFORMANCE
    {0, 0, 0},
};
// clang-format on

inline constexpr int kCmdVerbCount = sizeof(kCmdVerbs) / sizeof(kCmdVerbs[0]) - 1;
inline constexpr int kCmdQualifierCount = sizeof(kCmdQualifiers) / sizeof(kCmdQualifiers[0]) - 1;
inline constexpr int kCmdCommandCount = sizeof(kCmdCommands) / sizeof(kCmdCommands[0]) - 1;
static_assert(kCmdVerbCount == 81);
static_assert(kCmdQualifierCount == 139);
static_assert(kCmdCommandCount == 170);
