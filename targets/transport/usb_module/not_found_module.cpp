// A USB transport module that never finds a device, for the tests of the
// transport's second try with the "_DK" module beside it.
#include "targets/transport/usb_module/usb_module.h"

extern "C" {
void InitDLL(intptr_t, intptr_t, intptr_t) {}
void ExitDLL() {}
int InitInstance() { return 1; }
int ExitInstance() { return 1; }
int UsbOpen(int) { return -1; }
void UsbClose() {}
int UsbRead(int, void*, int) { return 0; }
int UsbReadDMA(int, void*, int) { return 0; }
int UsbReadFile(int, void*, int) { return 0; }
int UsbWrite(int, const void*, int) { return 0; }
int UsbWriteFile(int, const void*, int) { return 0; }
int UsbSetWriteLen(int length) { return length; }
int UsbGetWriteLen() { return 4096; }
}
