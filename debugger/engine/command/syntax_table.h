// The syntax of every command: the qualifiers it takes by group, the
// alternatives a qualifier selects and its argument descriptor, one row a
// command code in the notation of notation.h.
#pragma once

#include "debugger/engine/command/notation.h"

constexpr cmd_alt alt_row(const char* qualifier, uint16_t group_limit, const uint32_t* descriptor,
                          const cmd_qual_allow* allowed = nullptr) {
  size_t n = 0;
  while (qualifier[n]) ++n;
  return {uint16_t(cmd_notation::qualifier_code(qualifier, n)), group_limit, allowed, 0, descriptor};
}

// clang-format off
// "/ALL" drops the arguments: the most common alternative.
inline constexpr cmd_alt kAltAllEnd[] = {
    alt_row("ALL", 1, desc<"end">()),
    {},
};

inline constexpr cmd_alt kAltExamine[] = {
    alt_row("BIT", 1, desc<"bitaddrR?*128">()),
    {},
};

inline constexpr cmd_alt kAltFill[] = {
    alt_row("ASCII", 1, desc<"sep= addrR! bytes bytes?*128">()),
    {},
};

inline constexpr cmd_alt kAltLoad[] = {
    alt_row("BINARY", 4, desc<"string addr int~ int~">()),
    {},
};

inline constexpr cmd_alt kAltSave[] = {
    alt_row("ALIAS", 1, desc<"string">()),
    alt_row("COVERAGE", 2, desc<"string string~">()),
    alt_row("CHECKPOINT", 1, desc<"string">()),
    {},
};

inline constexpr cmd_alt kAltSearchMemory[] = {
    alt_row("ASCII", 1, desc<"sep= addrR! bytes bytes?*128 {s= int}">()),
    {},
};

inline constexpr cmd_alt kAltSearchTrace[] = {
    alt_row("LEVEL", 3, desc<"{f= num}">(), quals<"3:/ALL|/ONEFRAME 4:/BYTE|/WORD 5:/CYCLE|/INSTRUCTION 6:/LEVEL">()),
    {},
};

inline constexpr cmd_alt kAltSetCoverage[] = {
    alt_row("AUTOMATIC", 1, desc<"end">()),
    alt_row("READ", 3, desc<"end">()),
    alt_row("WRITE", 3, desc<"end">()),
    alt_row("CODE", 3, desc<"end">()),
    {},
};

// The handler counts the arguments itself; _ADDRESS, READ and WRITE take
// the same two as INTERVAL.
inline constexpr cmd_alt kAltSetInterrupt[] = {
    alt_row("_ADDRESS", 3, desc<"num? num? num?*30">()),
    alt_row("READ", 3, desc<"num? num? num?*30">()),
    alt_row("WRITE", 3, desc<"num? num? num?*30">()),
    {},
};

inline constexpr cmd_alt kAltSetMap[] = {
    alt_row("GUARD", 6, desc<"addrR~">()),
    alt_row("NOGUARD", 6, desc<"addrR~">()),
    {},
};

inline constexpr cmd_alt kAltSetMemory[] = {
    alt_row("STRING", 1, desc<"sep= addr.~ bytes bytes?*128">()),
    alt_row("BIT", 1, desc<"sep= bitaddr.~ int int?*128">()),
    alt_row("BYTE", 1, desc<"sep= addr.~ int int?*128">()),
    alt_row("WORD", 1, desc<"sep= addr.~ int int?*128">()),
    alt_row("LONG", 1, desc<"sep= addr.~ int int?*128">()),
    {},
};

inline constexpr cmd_alt kAltSetSequence[] = {
    alt_row("RESTART", 1, desc<"end">()),
    {},
};

inline constexpr cmd_alt kAltShowCoverage[] = {
    alt_row("STATUS", 1, desc<"end">()),
    alt_row("INSTRUCTION", 1, desc<"value~ | addrR!~">()),
    alt_row("SOURCE", 1, desc<"lineR~ | value~ | addrR!~">()),
    alt_row("MODULE", 1, desc<"{numR; num} | {string; num}">()),
    {},
};

inline constexpr cmd_alt kAltShowMemory[] = {
    alt_row("BIT", 2, desc<"bitaddr.R?*128">(), quals<"0:/BIT|/BYTE|/WORD|/LONG|/SINGLE|/DOUBLE|/ASCII|/STRING 1:/BINARY|/OCTAL|/DECIMAL|/HEXADECIMAL 2:/_ADDRESS">()),
    {},
};

inline constexpr cmd_alt kAltShowMultitrace[] = {
    alt_row("STATUS", 1, desc<"end">()),
    alt_row("GLOBAL", 3, desc<"numR~">()),
    alt_row("FILE", 3, desc<"string~">(), quals<"0:/GLOBAL|/LOCAL 3:/FILE 4:/APPEND 6:/CYCLE|/INSTRUCTION|/SOURCE">()),
    alt_row("TIME", 1, desc<"numR!~">()),
    {},
};

inline constexpr cmd_alt kAltShowPerformance[] = {
    alt_row("STATUS", 1, desc<"end">()),
    alt_row("COUNT", 1, desc<"num~">()),
    alt_row("AREA", 2, desc<"num~">()),
    {},
};

inline constexpr cmd_alt kAltShowTrace[] = {
    alt_row("STATUS", 1, desc<"end">()),
    alt_row("FILE", 4, desc<"string~">(), quals<"0:/DATA 1:/CYCLE|/INSTRUCTION|/SOURCE|/RAWDATA|/MERIDAX 4:/FILE 5:/APPEND">()),
    alt_row("TIME", 1, desc<"numR!~">()),
    {},
};

inline constexpr cmd_alt kAltCancelWatch[] = {
    alt_row("ALL", 1, desc<"num~">()),
    {},
};

inline constexpr cmd_alt kAltSetRamcheck[] = {
    alt_row("SAMPLING", 1, desc<"num">()),
    alt_row("LOGNAME", 2, desc<"string">()),
    alt_row("MERIDAX", 2, desc<"string">()),
    alt_row("CSV", 2, desc<"string">()),
    {},
};

inline constexpr cmd_alt kAltSetFrequency[] = {
    alt_row("RESET", 2, nullptr, quals<"0:/MAX 1:/RESET">()),
    {},
};

// EXAMINE lists /BIT in group 0: its /BIT alternative is otherwise
// unreachable, since the qualifier parse refuses an unlisted qualifier.
inline constexpr cmd_syntax kCmdSyntax[] = {
    {1, 0, nullptr, nullptr, desc<"sep= addr~ string | sep= here~ string | addr~ string | here~ string | addr~ | here~">()},  // ASSEMBLE
    {2, 1, quals<"0:/ICON|/NOICON">(), nullptr, desc<"rest">()},  // BATCH
    {3, 1, quals<"0:/DISPLAY|/NODISPLAY">(), nullptr, desc<"rest">()},  // CALL
    {4, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"name*128">()},  // CANCEL ALIAS
    {5, 2, quals<"0:/ALL 1:/DATAWATCH">(), kAltAllEnd, desc<"num*128">()},  // CANCEL BREAK
    {7, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"addrR">()},  // CANCEL COVERAGE
    {8, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num*128">()},  // CANCEL DATABREAK
    {10, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num?*2">()},  // CANCEL DATATRACEAREA
    {11, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num?*8">()},  // CANCEL EVENT
    {12, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"addr*128">()},  // CANCEL INPORT
    {13, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num num?*31">()},  // CANCEL INTERRUPT
    {14, 0, nullptr, nullptr, nullptr},  // CANCEL LOGGING
    {15, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"addrR~">()},  // CANCEL MAP
    {16, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"addr*128">()},  // CANCEL OUTPORT
    {17, 0, nullptr, nullptr, nullptr},  // CANCEL SBREAK
    {18, 1, quals<"0:/EVENT|/TIMER|/LATCH|/ALL">(), nullptr, desc<"rest">()},  // CANCEL SEQUENCE
    {19, 1, quals<"0:/ALL">(), kAltAllEnd, nullptr},  // CANCEL SYNCHRONOUS
    {20, 0, nullptr, nullptr, nullptr},  // CANCEL TRACE
    {21, 2, quals<"0:/ALL 1:/DATAWATCH">(), kAltAllEnd, desc<"num*128">()},  // CANCEL TRACETRIGGER
    {22, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"name*128">()},  // CANCEL VARIABLE
    {23, 0, nullptr, nullptr, nullptr},  // CANCEL XBREAK
    {24, 1, quals<"0:/INTERRUPT">(), nullptr, nullptr},  // CLEAR CALL
    {25, 0, nullptr, nullptr, nullptr},  // CLEAR COVERAGE
    {26, 0, nullptr, nullptr, nullptr},  // CLEAR MULTITRACE
    {27, 0, nullptr, nullptr, nullptr},  // CLEAR PERFORMANCE
    {28, 0, nullptr, nullptr, nullptr},  // CLEAR TIMER
    {29, 0, nullptr, nullptr, nullptr},  // CLEAR TRACE
    {31, 0, nullptr, nullptr, desc<"rest">()},  // CMD
    {32, 0, nullptr, nullptr, desc<"addrR! addr">()},  // COMPARE
    {33, 0, nullptr, nullptr, desc<"addrR!">()},  // COPY
    {36, 2, quals<"0:/ALL 1:/DATAWATCH">(), kAltAllEnd, desc<"num*128">()},  // DISABLE BREAK
    {38, 0, nullptr, nullptr, nullptr},  // DISABLE COVERAGE
    {39, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num*128">()},  // DISABLE DATABREAK
    {41, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num?*8">()},  // DISABLE EVENT
    {44, 0, nullptr, nullptr, nullptr},  // DISABLE LOGGING
    {46, 0, nullptr, nullptr, nullptr},  // DISABLE MULTITRACE
    {47, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num~">()},  // DISABLE PERFORMANCE
    {48, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num~">()},  // DISABLE SEQUENCE
    {49, 2, quals<"0:/CODE 1:/VERBOSE 2:/COMPRESS 3:/LOOP">(), nullptr, nullptr},  // DISABLE TRACE
    {51, 0, nullptr, nullptr, nullptr},  // DISABLE VERIFYMODE
    {52, 0, nullptr, nullptr, nullptr},  // DISABLE WATCHDOG
    {53, 0, nullptr, nullptr, desc<"here? | addrR~">()},  // DISASSEMBLE
    {54, 0, nullptr, nullptr, nullptr},  // DOWN
    {55, 1, quals<"0:/BIT|/BYTE|/WORD|/LONG">(), nullptr, desc<"addrR~">()},  // DUMP
    {57, 2, quals<"0:/ALL 1:/DATAWATCH">(), kAltAllEnd, desc<"num*128">()},  // ENABLE BREAK
    {59, 0, nullptr, nullptr, nullptr},  // ENABLE COVERAGE
    {60, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num*128">()},  // ENABLE DATABREAK
    {62, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num?*8">()},  // ENABLE EVENT
    {65, 0, nullptr, nullptr, nullptr},  // ENABLE LOGGING
    {67, 0, nullptr, nullptr, nullptr},  // ENABLE MULTITRACE
    {68, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num~">()},  // ENABLE PERFORMANCE
    {69, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num~">()},  // ENABLE SEQUENCE
    {70, 2, quals<"0:/CODE 1:/VERBOSE 2:/COMPRESS 3:/LOOP">(), nullptr, nullptr},  // ENABLE TRACE
    {72, 0, nullptr, nullptr, nullptr},  // ENABLE VERIFYMODE
    {73, 0, nullptr, nullptr, nullptr},  // ENABLE WATCHDOG
    {74, 1, quals<"0:/BYTE|/WORD|/LONG|/SINGLE|/DOUBLE">(), nullptr, desc<"sep= value data">()},  // ENTER
    {75, 1, quals<"0:/BIT|/BINARY|/OCTAL|/DECIMAL|/HEXADECIMAL 1:/_ADDRESS">(), kAltExamine, desc<"valueR*128">()},  // EXAMINE
    {76, 1, quals<"0:/ALL">(), nullptr, nullptr},  // EXIT
    {77, 1, quals<"0:/BYTE|/WORD|/LONG|/ASCII">(), kAltFill, desc<"sep= addrR! int int?*128">()},  // FILL
    {79, 3, quals<"0:/RETURN 1:/MASK|/NOMASK 2:/ENABLETRACE|/DISABLETRACE">(), nullptr, desc<"addr~ addr?*2">()},  // GO
    {80, 1, quals<"0:/ALL">(), nullptr, desc<"string~">()},  // INITIALIZE
    {81, 0, nullptr, nullptr, desc<"here~ | lineR~ | addr~">()},  // LIST
    {82, 4, quals<"0:/OBJECT|/DEBUG|/COVERAGE|/ALIAS|/BINARY|/CHECKPOINT 1:/READ 2:/AUTOMATIC|/MANUAL 3:/BYTE|/WORD|/LONG">(), kAltLoad, desc<"string">()},  // LOAD
    {83, 0, nullptr, nullptr, desc<"addrR! addr">()},  // MOVE
    {84, 0, nullptr, nullptr, desc<"quoted text?*128">()},  // PRINTF
    {85, 0, nullptr, nullptr, nullptr},  // QUIT
    {86, 0, nullptr, nullptr, nullptr},  // RESET
    {87, 2, quals<"0:/ALIAS|/BINARY|/COVERAGE|/CHECKPOINT 1:/CSV">(), kAltSave, desc<"string addrR!">()},  // SAVE
    {88, 1, quals<"0:/BYTE|/WORD|/LONG|/ASCII">(), kAltSearchMemory, desc<"sep= addrR! int int?*128 {s= int}">()},  // SEARCH MEMORY
    {89, 5, quals<"0:/READ 1:/WRITE 2:/CODE 3:/ALL|/ONEFRAME 4:/WORD|/BYTE 5:/CYCLE|/INSTRUCTION|/SOURCE">(), nullptr, desc<"{maskaddr; d= maskdata; f= num}">()},  // SEARCH MULTITRACE
    {90, 6, quals<"0:/READ 1:/WRITE 2:/CODE 3:/ALL|/ONEFRAME 4:/BYTE|/WORD 5:/CYCLE|/RAWDATA|/INSTRUCTION 6:/LEVEL">(), kAltSearchTrace, desc<"{maskaddr; d= maskdata; f= num}">()},  // SEARCH TRACE
    {92, 0, nullptr, nullptr, desc<"sep= name quoted">()},  // SET ALIAS
    {93, 6, quals<"0:/DATAWATCH|/HARD|/SOFT 1:/BYTE|/WORD 2:/READ 3:/WRITE 4:/BREAK|/NOBREAK 5:/DEFAULT">(), nullptr, desc<"rest">()},  // SET BREAK
    {97, 3, quals<"0:/AUTOMATIC 1:/READ 2:/WRITE 3:/CODE">(), kAltSetCoverage, desc<"addrR~">()},  // SET COVERAGE
    {98, 3, quals<"0:/READ 1:/WRITE 2:/BYTE|/WORD|/SIZEFREE 3:/BREAK|/NOBREAK 4:/CPUDETECT 5:/DMADETECT">(), nullptr, desc<"rest">()},  // SET DATABREAK
    {100, 2, quals<"0:/READ 1:/WRITE">(), nullptr, desc<"rest">()},  // SET DATATRACEAREA
    {101, 3, quals<"0:/READ 1:/WRITE 2:/CODE">(), nullptr, desc<"num addr">()},  // SET DEBUG
    {102, 1, quals<"0:/BREAK|/NOBREAK">(), nullptr, desc<"rest">()},  // SET DELAY
    {103, 3, quals<"0:/READ 1:/WRITE 2:/MODIFY 3:/CODE 4:/BYTE|/WORD">(), nullptr, desc<"rest">()},  // SET EVENT
    {105, 2, quals<"0:/MASK|/NOMASK 1:/ENABLETRACE|/DISABLETRACE">(), nullptr, nullptr},  // SET GO
    {106, 2, quals<"0:/ASCII 1:/BYTE|/WORD|/LONG">(), nullptr, desc<"addr int text num~">()},  // SET INPORT
    {107, 3, quals<"0:/INTERVAL|/_ADDRESS 1:/READ 2:/WRITE">(), kAltSetInterrupt, desc<"num? num? num?*30">()},  // SET INTERRUPT
    {108, 2, quals<"0:/OPEN|/APPEND 1:/EXPANSION|/UNEXPANSION|/COMMAND">(), nullptr, desc<"string~">()},  // SET LOGGING
    {109, 6, quals<"0:/READ 1:/WRITE 2:/CODE 3:/USER|/EMULATION|/MIRROR 4:/GUARD|/NOGUARD 5:/COPY|/NOCOPY">(), kAltSetMap, desc<"addrR~">()},  // SET MAP
    {110, 1, quals<"0:/BIT|/BYTE|/WORD|/LONG|/SINGLE|/DOUBLE|/STRING">(), kAltSetMemory, desc<"sep= addr.~ bytes bytes?*128 | sep= addr.~ data data?*128">()},  // SET MEMORY
    {111, 1, quals<"0:/NORMAL|/MULTITRACE|/PERFORMANCE|/CONFIG">(), nullptr, desc<"num~">()},  // SET MODE
    {112, 2, quals<"0:/BREAK|/NOBREAK|/STOP|/NOSTOP 1:/SIZE">(), nullptr, desc<"rest">()},  // SET MULTITRACE
    {113, 2, quals<"0:/ASCII 1:/BYTE|/WORD|/LONG">(), nullptr, desc<"addr int text">()},  // SET OUTPORT
    {114, 3, quals<"0:/INSTRUCTION|/SOURCE 1:/SINGLE|/MULTI 2:/ASK|/NOASK">(), nullptr, nullptr},  // SET OUTPUT
    {115, 1, quals<"0:/APPEND">(), nullptr, desc<"text?*128">()},  // SET PATH
    {116, 2, quals<"0:/BREAK|/NOBREAK 1:/AREA">(), nullptr, desc<"rest">()},  // SET PERFORMANCE
    {117, 1, quals<"0:/BINARY|/OCTAL|/DECIMAL|/HEXADECIMAL">(), nullptr, nullptr},  // SET RADIX
    {118, 0, nullptr, nullptr, desc<"sep= reg int">()},  // SET REGISTER
    {119, 2, quals<"0:/DEBUG|/NATIVE|/TRACE|/REALTIME 1:/HIGH|/LOW">(), nullptr, nullptr},  // SET RUNMODE
    {120, 1, quals<"0:/INTERNAL|/RISING|/FALLING">(), nullptr, nullptr},  // SET SAMPLING
    {121, 0, nullptr, nullptr, desc<"text {t= int}">()},  // SET SBREAK
    {122, 8, quals<"0:/EVENT|/TIMER|/LATCH|/CODE|/DATA|/RESTART 1:/ENABLETRACE|/DISABLETRACE 3:/ENDTRACE|/MULTITRACE 4:/READ 5:/WRITE 6:/CPUDETECT 7:/DMADETECT 8:/SIZEFREE|/BYTE|/WORD">(), kAltSetSequence, desc<"rest">()},  // SET SEQUENCE
    {123, 1, quals<"0:/DISPLAY|/NODISPLAY">(), nullptr, nullptr},  // SET SOURCE
    {124, 4, quals<"0:/INSTRUCTION|/LINE|/AUTOMATIC 1:/INTO|/OVER 2:/MASK|/NOMASK 3:/INTPSKIP|/NOINTPSKIP">(), nullptr, nullptr},  // SET STEP
    {125, 1, quals<"0:/INTERVAL">(), nullptr, desc<"num">()},  // SET SYNCHRONOUS
    {126, 1, quals<"0:/1US|/100NS">(), nullptr, nullptr},  // SET TIMERSCALE
    {127, 3, quals<"0:/BREAK|/NOBREAK|/STOP|/NOSTOP 1:/FULL|/TRIGGER">(), nullptr, nullptr},  // SET TRACE
    {128, 8, quals<"0:/CODE|/DATA 1:/READ 2:/WRITE 3:/ENABLETRACE|/DISABLETRACE|/ENDTRACE|/MULTITRACE 4:/BYTE|/WORD|/SIZEFREE 5:/DATAWATCH 6:/CPUDETECT 7:/DMADETECT">(), nullptr, desc<"rest">()},  // SET TRACETRIGGER
    {129, 1, quals<"0:/BREAK|/NOBREAK">(), nullptr, nullptr},  // SET TRIGGER
    {131, 0, nullptr, nullptr, desc<"sep= name rest">()},  // SET VARIABLE
    {132, 0, nullptr, nullptr, desc<"num addr">()},  // SET VECTOR
    {133, 0, nullptr, nullptr, desc<"{st= int; dt= int}">()},  // SET XBREAK
    {134, 0, nullptr, nullptr, nullptr},  // SHOW ALIAS
    {136, 3, quals<"0:/ALL 1:/DATAWATCH 2:/DEFAULT">(), kAltAllEnd, desc<"num?*128">()},  // SHOW BREAK
    {139, 0, nullptr, nullptr, desc<"num~">()},  // SHOW CALLS
    {141, 1, quals<"0:/STATUS|/TOTAL|/GENERAL|/DETAIL|/INSTRUCTION|/SOURCE|/MODULE">(), kAltShowCoverage, desc<"addrR~">()},  // SHOW COVERAGE
    {142, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num?*128">()},  // SHOW DATABREAK
    {144, 0, nullptr, nullptr, desc<"end">()},  // SHOW DATATRACEAREA
    {145, 0, nullptr, nullptr, nullptr},  // SHOW DEBUG
    {146, 0, nullptr, nullptr, nullptr},  // SHOW DELAY
    {148, 1, quals<"0:/ALL">(), nullptr, desc<"num?*8">()},  // SHOW EVENT
    {151, 0, nullptr, nullptr, nullptr},  // SHOW GO
    {152, 0, nullptr, nullptr, nullptr},  // SHOW INPORT
    {153, 0, nullptr, nullptr, nullptr},  // SHOW INTERRUPT
    {154, 0, nullptr, nullptr, nullptr},  // SHOW LOGGING
    {155, 0, nullptr, nullptr, nullptr},  // SHOW MAP
    {156, 2, quals<"0:/BIT|/BYTE|/WORD|/LONG|/SINGLE|/DOUBLE|/ASCII|/STRING 1:/BINARY|/OCTAL|/DECIMAL|/HEXADECIMAL 2:/_ADDRESS">(), kAltShowMemory, desc<"addr.R?*128">()},  // SHOW MEMORY
    {158, 0, nullptr, nullptr, nullptr},  // SHOW MODE
    {159, 5, quals<"0:/STATUS|/GLOBAL|/LOCAL|/TIME 1:/ONEFRAME 2:/NEXT 3:/FILE 4:/APPEND 5:/SIZE 6:/CYCLE|/INSTRUCTION|/SOURCE">(), kAltShowMultitrace, desc<"end | num numR~">()},  // SHOW MULTITRACE
    {160, 1, quals<"0:/TSK|/SEM|/FLG|/MBX|/MPL|/CYC|/ALM|/RDYQ|/TMRQ|/ALMQ">(), nullptr, desc<"int~">()},  // SHOW OBJECT
    {161, 0, nullptr, nullptr, nullptr},  // SHOW OUTPORT
    {162, 0, nullptr, nullptr, nullptr},  // SHOW OUTPUT
    {163, 0, nullptr, nullptr, nullptr},  // SHOW PATH
    {164, 2, quals<"0:/TIME|/STATUS|/COUNT|/AREA 1:/ALL">(), kAltShowPerformance, desc<"num | num num num num">()},  // SHOW PERFORMANCE
    {165, 0, nullptr, nullptr, nullptr},  // SHOW RADIX
    {166, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"reg~">()},  // SHOW REGISTER
    {167, 0, nullptr, nullptr, nullptr},  // SHOW RUNMODE
    {168, 0, nullptr, nullptr, nullptr},  // SHOW SAMPLING
    {169, 0, nullptr, nullptr, nullptr},  // SHOW SBREAK
    {170, 0, nullptr, nullptr, nullptr},  // SHOW SCOPE
    {171, 1, quals<"0:/LEVEL|/CURRENT|/LATCH|/ALL">(), kAltAllEnd, desc<"rest">()},  // SHOW SEQUENCE
    {172, 0, nullptr, nullptr, nullptr},  // SHOW SOURCE
    {173, 0, nullptr, nullptr, nullptr},  // SHOW STATUS
    {174, 0, nullptr, nullptr, nullptr},  // SHOW STEP
    {175, 0, nullptr, nullptr, nullptr},  // SHOW SYNCHRONOUS
    {176, 0, nullptr, nullptr, nullptr},  // SHOW SYSTEM
    {177, 0, nullptr, nullptr, nullptr},  // SHOW TIMER
    {178, 0, nullptr, nullptr, nullptr},  // SHOW TIMERSCALE
    {179, 5, quals<"0:/STATUS|/DATA|/TIME 1:/CYCLE|/INSTRUCTION|/SOURCE|/RAWDATA|/MERIDAX 2:/ONEFRAME 3:/NEXT 4:/FILE 5:/APPEND">(), kAltShowTrace, desc<"numR~">()},  // SHOW TRACE
    {180, 2, quals<"0:/ALL 1:/DATAWATCH">(), kAltAllEnd, desc<"num?*8">()},  // SHOW TRACETRIGGER
    {181, 0, nullptr, nullptr, nullptr},  // SHOW TRIGGER
    {183, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"name?*128">()},  // SHOW VARIABLE
    {184, 0, nullptr, nullptr, desc<"numR~">()},  // SHOW VECTOR
    {185, 0, nullptr, nullptr, nullptr},  // SHOW VERIFYMODE
    {186, 0, nullptr, nullptr, nullptr},  // SHOW WATCHDOG
    {187, 0, nullptr, nullptr, nullptr},  // SHOW XBREAK
    {188, 4, quals<"0:/INSTRUCTION|/LINE|/AUTOMATIC 1:/INTO|/OVER 2:/MASK|/NOMASK 3:/INTPSKIP|/NOINTPSKIP">(), nullptr, desc<"num~">()},  // STEP
    {189, 0, nullptr, nullptr, desc<"rest">()},  // SYSTEMCALL
    {190, 0, nullptr, nullptr, nullptr},  // UP
    {191, 0, nullptr, nullptr, desc<"addrR!">()},  // VERIFY
    {194, 4, quals<"0:/BINARY|/OCTAL|/DECIMAL|/HEXADECIMAL 1:/AUTOMATIC|/C|/ASSEMBLER 2:/BYTE|/WORD|/LONG|/SINGLE|/DOUBLE 3:/MONITORING|/NOMONITORING">(), nullptr, desc<"text num~ num~ num~">()},  // SET WATCH
    {195, 1, quals<"0:/ALL">(), kAltCancelWatch, desc<"text num~">()},  // CANCEL WATCH
    {196, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"addr">()},  // CANCEL RAMCHECK
    {197, 0, nullptr, nullptr, nullptr},  // DISABLE RAMCHECK
    {198, 0, nullptr, nullptr, nullptr},  // ENABLE RAMCHECK
    {199, 2, quals<"0:/BYTE|/WORD 1:/SAMPLING 2:/LOGNAME 3:/MERIDAX|/CSV">(), kAltSetRamcheck, desc<"addr">()},  // SET RAMCHECK
    {200, 0, nullptr, nullptr, nullptr},  // SHOW RAMCHECK
    {206, 3, quals<"0:/READ 1:/WRITE 2:/CODE">(), nullptr, desc<"addrR!">()},  // SET GUARDMAP
    {207, 0, nullptr, nullptr, nullptr},  // SHOW GUARDMAP
    {208, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"addr~">()},  // CANCEL GUARDMAP
    {209, 1, quals<"0:/STOP|/NOSTOP">(), nullptr, nullptr},  // SET PERIPHERALMODE
    {210, 0, nullptr, nullptr, nullptr},  // SHOW PERIPHERALMODE
    {211, 2, quals<"0:/MAX 1:/RESET">(), kAltSetFrequency, desc<"num">()},  // SET FREQUENCY
    {212, 1, quals<"0:/MAX">(), nullptr, nullptr},  // SHOW FREQUENCY
    {213, 1, quals<"0:/ALL">(), kAltAllEnd, desc<"num~">()},  // CANCEL PERFORMANCE
    {0, 0, nullptr, nullptr, nullptr},
};
// clang-format on

inline constexpr int kCmdSyntaxCount = sizeof(kCmdSyntax) / sizeof(kCmdSyntax[0]) - 1;
static_assert(kCmdSyntaxCount == 170);
