// The ZIPC link's channel under load: a stand-in emulator on a thread of
// its own sends N "txMem Get" requests of 256 bytes each, one after the
// other, to the IDE side's endpoint served by the main loop, which runs
// each through the module and answers on the emulator's endpoint. Prints
// the requests per second and the longest time one request held the main
// loop (what the IDE's event loop waits meanwhile).
//
//   zipc_channel_bench [N]   (default 10000)
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "ide/addins/zipc/model/module.h"
#include "ide/shared/ipc/endpoint.h"
#include "platform/registry_store.h"

namespace {

using Clock = std::chrono::steady_clock;

int debug_mode() { return 1; }
int has_debug_info() { return 1; }
uint16_t get_memory(uint32_t address, int* value, unsigned) {
  *value = static_cast<int>(address & 0xFF);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  char dir[] = "/tmp/zipc_bench.XXXXXX";
  if (!::mkdtemp(dir)) return 2;
  ::setenv("XDG_RUNTIME_DIR", dir, 1);
  ::setenv("XDG_CONFIG_HOME", dir, 1);

  zipc::create_module_object();
  zipc::CDllManage& m = *zipc::module_object();
  m.services().open_library = [](const std::string&, std::string&) -> void* { return nullptr; };
  plat::RegistryStore none(zipc::kToolKey, std::string(dir) + "/none.reg");
  m.init_dll(nullptr, "513", 9, &none);
  m.ready_for_init_instance();
  m.api().set(zipc::kFrmGetDebugMode, reinterpret_cast<void*>(&debug_mode));
  m.api().set(zipc::kDebHasDebugInfo, reinterpret_cast<void*>(&has_debug_info));
  m.api().set(zipc::kDebGetMemory, reinterpret_cast<void*>(&get_memory));

  ide::ipc::Endpoint ide_side("MeridaxDuzidazed513", "IDE", [&](const ide::ipc::Sender& s, const ide::ipc::Frame& f) {
    return static_cast<int64_t>(m.on_copy_data(s.handle, f.dwData, f.data));
  });
  if (!ide_side.listen()) return 2;

  std::atomic<int> answered{0};
  std::atomic<bool> done{false};
  std::string last;
  std::thread emulator([&] {
    ide::ipc::Endpoint emu(zipc::kEmulatorClass, "bench", [&](const ide::ipc::Sender&, const ide::ipc::Frame& f) {
      last = f.data;
      ++answered;
      return int64_t{1};
    });
    if (!emu.listen()) {
      done = true;
      return;
    }
    auto send = [&](uint32_t number, const std::string& text) {
      ide::ipc::Frame f;
      f.kind = ide::ipc::FrameKind::kCopyData;
      f.dwData = number;
      f.data = text;
      return emu.send(ide_side.handle(), std::move(f));
    };
    send(1, "txIpc Connect");
    for (int i = 0; i < n; ++i) send(static_cast<uint32_t>(i + 2), "txMem Get 0x100-0x1FF");
    emu.poll(50);
    done = true;
  });

  const auto start = Clock::now();
  double longest_ms = 0;
  while (!done) {
    const auto t0 = Clock::now();
    const int handled = ide_side.poll(5);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (handled > 0 && ms > longest_ms) longest_ms = ms;
  }
  emulator.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%d requests in %.3f s: %.0f requests/s; %d answers; longest turn of the main loop %.2f ms\n", n,
              seconds, n / seconds, answered.load(), longest_ms);
  std::printf("last answer: %.40s... (%zu bytes)\n", last.c_str(), last.size());
  zipc::delete_module_object();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
