// The exports other modules look for that have nothing to do in this
// series: they read no argument and change nothing.
#include "ide/manager/shell/module/module_state.h"

MAN_EXPORT int UviManDLLCoaGetSubFirstFilename(void*, void*, void*) { return 0; }
MAN_EXPORT int UviManDLLCoaGetSubNextFilename(void*, void*, void*, void*, void*, void*) { return 0; }
MAN_EXPORT int UviManDLLCoaGetSubPrjConstName(void*, void*, void*, void*) { return 0; }
MAN_EXPORT int UviManDLLCoaGetPrjConst(void*, void*, void*, void*) { return 0; }
MAN_EXPORT int UviManDLLCoaGetConstructDir(void*, void*, void*, void*) { return 0; }
MAN_EXPORT int UviManDLLCoaCheckCrossFileOption(void*) { return 0; }
MAN_EXPORT int UviManDLLCoaSetCrossFileOption(void*, void*) { return 0; }
MAN_EXPORT int UviManDLLCoaInitCrossFileOption(void*, void*) { return 0; }
MAN_EXPORT int UviManDLLCoaSetTolUpdate(void*, void*) { return 0; }
MAN_EXPORT int UviManDLLCoaSetTolUpdateTime(void*, void*, void*) { return 0; }
MAN_EXPORT int UviManCoaAnalyze(void*) { return -1; }
MAN_EXPORT int UviManDLLGetExecuteMode() { return -1; }
MAN_EXPORT void UviManDLLAddSccMenuItem(void*, void*) {}
