// The exports of the debugger module's client API that the engine
// answers: the features this debugger lacks, the data-break kinds, the
// processor identifier, and the call of a target function for a client.
#pragma once

#include <cstdint>

// A client's target-call record: the function's address, two words the
// call does not read, where the result goes, and up to three arguments
// (each an entry of two words, the second pointing to the value).
struct TifCallArg {
  uint32_t unused;
  const uint32_t* value;
};
struct TifCallRecord {
  uint32_t function;
  uint32_t unused[2];
  int32_t* result;
  uint32_t count;
  TifCallArg args[3];
};

inline constexpr int32_t kTifNullRecord = -145, kTifNested = -226, kTifFailed = -227;

extern "C" {
int32_t UxoDebuggerGetDataBreakInformation(int32_t* out);
int32_t UxoDebuggerGetCPUClock(int32_t word);
int32_t UxoDebuggerSelectProcessorID(int32_t id);
int32_t UxoDebuggerGetProcessorID();
int32_t UxoDebuggerInitializePAParameter();
int32_t UxoDebuggerSetPAParameter(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
int32_t UxoDebuggerGetPAParameter(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
int32_t UxoDebuggerGetPATable(int32_t, int32_t, int32_t);
int32_t UxoDebuggerSetPATraceMode(int32_t, int32_t, int32_t, int32_t);
int32_t UxoDebuggerGetPATraceMode(int32_t, int32_t, int32_t, int32_t, int32_t);
int32_t UxoDebuggerGetPATraceTable(int32_t, int32_t);
int32_t UxoDebuggerGetMachineInformation(int32_t, int32_t, int32_t);
int32_t UxoDebuggerInvalidateCache(int32_t, int32_t, int32_t);
int32_t UxoDebuggerGetCacheInformation(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
// 0 with the result stored; -227 while the program runs or when the call
// could not be prepared, -145 for a null record, -226 while another call
// is in progress.
int32_t UxoDebugger_tif_cal_fnc(const TifCallRecord* record, int32_t word);
}

// 0, or -1 with the reason on the error stack (the registers restored).
int tif_call_prepare(const TifCallRecord* record);
int tif_call_set_args(const TifCallRecord* record);
void tif_report_call();
