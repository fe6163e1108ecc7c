#include "debugger/core/state/io_port.h"

int CDebIOPort::Init(int32_t) { return 0; }
int CDebIOPort::Exit() { return 0; }
int CDebIOPort::ReadSetup(CDebSetup&) { return 0; }
int CDebIOPort::WriteSetup(CDebSetup&) { return 0; }
int CDebIOPort::ReadAccessWidths(CDebSetup&) { return 0; }
int CDebIOPort::WriteAccessWidths(CDebSetup&) { return 0; }
