/*
 * Starts a simulator session for each test and swaps four command handlers for probes that write
 * into one static Probes object, which set-up resets before the session starts. A test then runs
 * lines or procedure files through the core and reads the probes, the host's command lines and the
 * error list.
 */
#include "debugger/core/tests/interp_fixture.h"

#include "debugger/engine/command/args.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/errors.h"

namespace fixture {
namespace {

inline constexpr int32_t kCodeBatch = 2, kCodeDump = 55, kCodePrintf = 84, kCodeQuit = 85;

const char kSimulatorSetup[] = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n";

// A line without a qualifier is recorded as unit 0, and one without arguments adds a unit but no
// address.
int dump_probe(const cmd_args* a) {
  probes().units.push_back(a->quals ? a->quals[0] : 0);
  if (a->count > 0) probes().dumped.push_back(cmd_arg_expr(a->items[0])->start.address);
  return 0;
}
int printf_probe(const cmd_args*) { return ++probes().printed, 0; }
int batch_probe(const cmd_args*) {
  const std::string& block = probes().batch_arguments;
  // The size goes along with the block, so its zero bytes do not cut it short.
  return DebRunBatch(probes().batch.c_str(), static_cast<int32_t>(block.size()), block.data(), 0);
}
int quit_probe(const cmd_args*) { return -2; }

}  // namespace

Probes& probes() {
  static Probes p;
  return p;
}

void InterpFixture::SetUp() {
  HostFixture::SetUp();
  probes() = Probes{};
  core_ = DebGetCore();
  core_->SetEnglishResources(1);
  ASSERT_EQ(core_->StartSession(0, write_setup("sim.sup", kSimulatorSetup).c_str()), 0) << box_texts();
  CCmdInterpreter& in = core_->interpreter();
  in.SetHandler(kCodeDump, dump_probe);
  in.SetHandler(kCodePrintf, printf_probe);
  in.SetHandler(kCodeBatch, batch_probe);
  in.SetHandler(kCodeQuit, quit_probe);
  // Starting the session may leave lines and errors behind; tests count from nothing.
  host_.lines.clear();
  err_clear();
}

void InterpFixture::TearDown() {
  // A test's RecordingOutput lives on its stack and is gone by now, so the pointer is dropped
  // before the session ends.
  DebSetCommandOutput(nullptr);
  HostFixture::TearDown();
}

int InterpFixture::run_file(const std::string& path, const std::string& arguments) {
  return core_->batch_runner().RunFile(path, static_cast<int>(arguments.size()), arguments.data(), 0,
                                       core_->interpreter());
}

std::string InterpFixture::text_of(uint32_t number) { return DebMessageText(number, ""); }

int InterpFixture::lines_with(const std::string& text) const {
  int n = 0;
  for (const std::string& l : host_.lines)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace fixture
