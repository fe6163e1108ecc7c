// The debugger object's events to its set-up record and its emulator
// environment record, driven by the broadcast table.
#include "debugger/core/object/broadcasts.h"

#include "debugger/core/object/core.h"

namespace {

// Both records on their stores while the calls run, on the file after.
struct StoreMode {
  // The guard keeps references and owns nothing, so both records must outlive it; broadcast()
  // passes two members of the same CDebCore.
  CDebSetupFile& a;
  CDebSetupFile& b;
  // Fixed when the guard is built, so the destructor undoes just what the constructor did.
  bool on;
  StoreMode(CDebSetupFile& x, CDebSetupFile& y, bool store) : a(x), b(y), on(store) {
    if (on) a.set_real_file(0), b.set_real_file(0);
  }
  ~StoreMode() {
    // Goes back to the file whatever the mode was before, since no earlier value is kept; a guard
    // nested in another store-mode stretch would end that stretch early.
    if (on) a.set_real_file(1), b.set_real_file(1);
  }
};

}  // namespace

// Runs one event by its table row and answers the first nonzero result, in which case the second
// record is not asked.
template <typename SetupCall, typename EnvironmentCall>
int CDebCore::broadcast(int id, SetupCall setup_call, EnvironmentCall environment_call) {
  // The id indexes the table directly, without a range check, so the rows must stand in the order
  // of BroadcastId.
  const BroadcastRow& row = kBroadcasts[id];
  // Lives until the function returns, so the early returns also put the records back on the file,
  // and only after the calls have given their results.
  StoreMode mode(setup_, emulator_environment_, row.store_mode);
  switch (row.order) {
    case BroadcastOrder::kSetupOnly: return setup_call();
    case BroadcastOrder::kEnvironmentFirst:
      if (int r = environment_call(); r != 0) return r;
      return setup_call();
    case BroadcastOrder::kSetupFirst:
      if (int r = setup_call(); r != 0) return r;
      return environment_call();
  }
  return 0;
}

int CDebCore::BroadcastReadRegistry() {
  return broadcast(kBroadcastReadRegistry, [&] { return setup_.ReadRegistry(); },
                   [&] { return emulator_environment_.ReadRegistry(); });
}

int CDebCore::BroadcastWriteRegistry() {
  return broadcast(kBroadcastWriteRegistry, [&] { return setup_.WriteRegistry(); },
                   [&] { return emulator_environment_.WriteRegistry(); });
}

int CDebCore::BroadcastReadChangeFlag(const char* path) {
  return broadcast(kBroadcastReadChangeFlag, [&] { return setup_.ReadChangeFlag(path); },
                   [&] { return emulator_environment_.ReadChangeFlag(path); });
}

int CDebCore::BroadcastLoad(const char* path) {
  return broadcast(kBroadcastLoad, [&] { return setup_.Load(path); },
                   [&] { return emulator_environment_.Load(path); });
}

int CDebCore::BroadcastApplyCommunication() {
  // The row is kSetupOnly, so the second callable is never run; it is there to complete the
  // arguments.
  return broadcast(kBroadcastApplyCommunication, [&] { return setup_.ApplyCommunication(); }, [] { return 0; });
}

int CDebCore::BroadcastReadInformation(const char* path) {
  return broadcast(kBroadcastReadInformation, [&] { return setup_.ReadInformation(path); },
                   [&] { return emulator_environment_.ReadInformation(path); });
}

// The one event that asks the environment record first: when that answers nonzero, the set-up
// record is not called.
int CDebCore::BroadcastLoadAfterTarget() {
  return broadcast(kBroadcastLoadAfterTarget, [&] { return setup_.LoadAfterTarget(); },
                   [&] { return emulator_environment_.LoadAfterTarget(); });
}

int CDebCore::BroadcastBeginWriteIfFile(const char* loaded_module) {
  int r = 0;
  if (loaded_module && *loaded_module) {
    // Stays set after this call, also after a failure, and tells the next BroadcastLoadExtra to
    // read from the stores.
    emulator_environment_.busy = 1;
    r = broadcast(kBroadcastBeginWriteIfFile, [&] { return setup_.BeginWriteIfFile(loaded_module); },
                  [&] { return emulator_environment_.BeginWriteIfFile(loaded_module); });
  }
  // Reached without a module name too: nothing is broadcast then and the answer is 0, but waiting
  // messages are still shown.
  DebShowPendingMessages();
  return r;
}

int CDebCore::BroadcastLoadExtra(const char* path) {
  // What was kept before the load is read back from the stores.
  const int real = emulator_environment_.busy ? 0 : 1;
  // Set by hand because the mode depends on busy at run time, while the table's store_mode is
  // fixed; the LoadExtra row has it false, so broadcast() leaves this choice alone.
  setup_.set_real_file(real);
  emulator_environment_.set_real_file(real);
  const int r = broadcast(kBroadcastLoadExtra, [&] { return setup_.LoadExtra(path); },
                          [&] { return emulator_environment_.LoadExtra(path); });
  setup_.set_real_file(1);
  emulator_environment_.set_real_file(1);
  // Cleared after a failed load as well, so one BeginWriteIfFile serves one load.
  emulator_environment_.busy = 0;
  return r;
}

int CDebCore::BroadcastSave(const char* path, int force) {
  // Only the set-up record is asked whether a save is due, and its answer decides for both; force
  // skips the question.
  if (!force && !setup_.ShouldSave(path)) return 0;
  int r = broadcast(kBroadcastSave, [&] { return setup_.Save(path); },
                    [&] { return emulator_environment_.Save(path); });
  // The file is written once, whole, when every record has saved.
  if (setup_.EndWrite() != 0 && r == 0) r = -1;
  DebShowPendingMessages();
  return r;
}

int CDebCore::BroadcastEmulatorRefresh() {
  return broadcast(kBroadcastEmulatorRefresh, [] { return 0; }, [&] { return emulator_environment_.EmulatorRefresh(); });
}

int CDebCore::BroadcastEmulatorReload() {
  return broadcast(kBroadcastEmulatorReload, [] { return 0; }, [&] { return emulator_environment_.EmulatorReload(); });
}

int CDebCore::BroadcastReset() {
  return broadcast(kBroadcastReset, [&] { return setup_.Reset(); }, [&] { return emulator_environment_.Reset(); });
}

int CDebCore::BroadcastSetDefaults() {
  return broadcast(kBroadcastSetDefaults, [&] { return setup_.SetDefaults(); },
                   [&] { return emulator_environment_.SetDefaults(); });
}

int CDebCore::BroadcastSessionEnd() {
  return broadcast(kBroadcastSessionEnd, [] { return 0; }, [&] { return emulator_environment_.SessionEnd(); });
}
