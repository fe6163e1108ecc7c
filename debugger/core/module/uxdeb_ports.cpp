// The service calls on the simulators' port simulation: input and output
// ports set from another module always read and write the null file.
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"

namespace {

inline constexpr int kMaxPort = 4096;

CDebIOPort* ports() {
  CDebCore* core = DebGetCore();
  return core ? &core->io_port() : nullptr;
}

int32_t size_code(int size) {
  switch (size & 0xFFFF) {
    case 2: return 1;
    case 4: return 2;
    default: return 0;
  }
}

}  // namespace

int UxDebGetIOPortCount(int) {
  return DebEntry(0, [] {
    CDebIOPort* p = ports();
    return p ? p->GetInputCount() : 0;
  });
}

int UxDebSetIOPort(int input, uint32_t address, int size) {
  return DebEntry(0, [&] {
    CDebIOPort* p = ports();
    if (!p) return 0;
    PortSimulation port;
    port.in_use = 1;
    port.address = deb_addr{address, 0, 0};
    port.file = 1;
    port.text = 1;
    port.size_code = size_code(size);
    port.mask = 0xFFFFFFFF;
    port.period = 0;
    port.name = "NUL";
    return (input ? p->SetInput(port) : p->SetOutput(port)) == 0 ? 1 : 0;
  });
}

int UxDebCancelIOPort(int input, uint32_t address) {
  return DebEntry(0, [&] {
    CDebIOPort* p = ports();
    if (!p) return 0;
    return (input ? p->CancelInput(address) : p->CancelOutput(address)) == 0 ? 1 : 0;
  });
}

void UxDebResetIOPort(int input) {
  DebEntry([&] {
    CDebIOPort* p = ports();
    if (!p) return;
    PortSimulation first;
    // Each cancel moves the rest up: the first one left is always next.
    while ((input ? p->GetInput(0, first) : p->GetOutput(0, first)) == 0) {
      const int r = input ? p->CancelInput(first.address.address) : p->CancelOutput(first.address.address);
      if (r != 0) break;
    }
  });
}

int UxDebGetIOMaxPort(int) { return DebEntry(kMaxPort, [] { return kMaxPort; }); }
