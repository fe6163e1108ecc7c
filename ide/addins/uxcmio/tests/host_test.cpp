// The plug-in host as the simulator loads it: the real UxCmIO.so, a
// stand-in simulator that records the services' calls, and test
// peripherals found through the registry store of a scratch profile.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ide/addins/uxcmio/tests/stand_in_sim.h"
#include "ide/addins/uxcmio/tests/test_periph.h"
#include "ide/shared/host_link.h"
#include "platform/registry_store.h"
#include "targets/wv513f3/plugin_records.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace uxcmio;

// The host's entries as function pointers. dlsym checks no types, so each signature has to be kept
// in step with exports.cpp by hand.
struct Api {
  int32_t (*init_common)(void*);
  int32_t (*init_dll)(void*, const char*, int32_t);
  void (*set_info)(const InterruptWindow*, uint32_t, uint32_t, uint32_t);
  int32_t (*init)();
  int32_t (*ready)();
  void (*reset)();
  int32_t (*start)(const InstructionRecord*);
  int32_t (*read)(ReadRecord*);
  int32_t (*write)(WriteRecord*);
  int32_t (*end_ins)(uint32_t);
  int32_t (*interrupt)(InterruptRecord*);
  void (*end)();
};

template <typename T>
void bind(void* lib, const char* name, T& slot) {
  // A failed assertion leaves this helper alone, so the caller goes on and each missing export is
  // reported under its own name.
  slot = reinterpret_cast<T>(dlsym(lib, name));
  ASSERT_NE(slot, nullptr) << name;
}

// Simulator and host are loaded once for the whole suite and stay loaded; what separates the tests
// is the state reset in SetUp and the End in TearDown.
class HostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = m513_test::unique_dir("uxcmio_test_");
    fs::create_directories(scratch_);
    // Set before the host is loaded and before configure() opens a store, so that both work on the
    // scratch profile.
    setenv("XDG_CONFIG_HOME", scratch_.c_str(), 1);
    sim_ = dlopen(M513_STAND_IN_SIM, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim_, nullptr) << dlerror();
    sim_state_ = reinterpret_cast<SimState* (*)()>(dlsym(sim_, "sim_state"))();
    sim_state_->self = sim_;
    host_ = dlopen(M513_UXCMIO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(host_, nullptr) << dlerror();
    bind(host_, "InitCommonHandle", api_.init_common);
    bind(host_, "InitDLL", api_.init_dll);
    bind(host_, "UXSS_Set_Info", api_.set_info);
    bind(host_, "UXSS_Init", api_.init);
    bind(host_, "UXSS_Ready", api_.ready);
    bind(host_, "UXSS_Reset_Event", api_.reset);
    bind(host_, "UXSS_Ins_Start_Event", api_.start);
    bind(host_, "UXSS_Read_Event", api_.read);
    bind(host_, "UXSS_Write_Event", api_.write);
    bind(host_, "UXSS_Ins_End_Event", api_.end_ins);
    bind(host_, "UXSS_Interrupt_Event", api_.interrupt);
    bind(host_, "UXSS_End", api_.end);
  }
  static void TearDownTestSuite() { fs::remove_all(scratch_); }

  // A fresh SimState has a null self, so the handle must be put back after the reset.
  void SetUp() override { *sim_state_ = SimState{}, sim_state_->self = sim_; }
  // Also runs after tests that ended their session themselves, so the host's End has to bear a
  // second call.
  void TearDown() override { api_.end(); }

  // Flag 0 means switched on and any other value off. With key false the key is removed and not
  // written again.
  static void configure(const std::string& path, uint32_t flag, bool key = true) {
    plat::RegistryStore store("Software\\Kelvora\\Meridax\\Meridax513");
    // Removed first, so that no value from an earlier test survives.
    store.remove_key("EXT_Interface");
    if (key) {
      store.set_string("EXT_Interface", "PathName", path);
      store.set_dword("EXT_Interface", "Flag", flag);
    }
    // The values must be in the store before InitDLL, whose answer depends on them.
    store.flush();
  }
  // A peripheral's state, the host's load of it the same object.
  static PeriphState& periph(const char* path) {
    // Opening the same path again gives the object already loaded, so test and host share one
    // state. The handle is not closed, which keeps the reference valid after the session's End.
    void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(lib, nullptr) << dlerror();
    PeriphState& p = *reinterpret_cast<PeriphState* (*)()>(dlsym(lib, "periph_state"))();
    // The object stays loaded from test to test, so its counters would otherwise carry over.
    p = PeriphState{};
    return p;
  }
  // A session on the complete peripheral, started.
  PeriphState& session(const char* path = M513_PERIPH) {
    // Stops short of UXSS_Init, so a test can still set fields that MSDI_Entry or MSDI_Init will
    // look at.
    PeriphState& p = periph(path);
    configure(path, 0);
    EXPECT_EQ(api_.init_common(sim_), 0);
    EXPECT_EQ(api_.init_dll(sim_, "", 0), 0);
    // First interrupt 11 and 32 of them: the window runs from 11 to 42.
    const InterruptWindow window{11, 32};
    api_.set_info(&window, 0, 0, 0);
    return p;
  }
  // One instruction end after step cycles.
  int32_t step(uint32_t cycles) {
    // The host is given the running total, not the step.
    cycles_ += cycles;
    return api_.end_ins(cycles_);
  }

  static inline fs::path scratch_;
  static inline void* sim_ = nullptr;
  static inline void* host_ = nullptr;
  static inline SimState* sim_state_ = nullptr;
  static inline Api api_{};
  // Runs on from test to test, so a new session does not begin at cycle 0.
  static inline uint32_t cycles_ = 0;
};

TEST_F(HostTest, WhichPeripheralIsLoaded) {
  const std::string text = (scratch_ / "notes.txt").string();
  std::ofstream(text) << "not a shared object\n";
  struct Case {
    const char* what;
    std::string path;
    uint32_t flag;
    bool key;
    int32_t init_dll;
  };
  const Case cases[] = {
      {"no key", M513_PERIPH, 0, false, -1},
      {"switched off with a valid path", M513_PERIPH, 1, true, -1},
      {"any non-zero flag", M513_PERIPH, 2, true, -1},
      {"chosen and on", M513_PERIPH, 0, true, 0},
      {"not ELF", text, 0, true, -1},
      {"a directory", scratch_.string(), 0, true, -1},
      {"missing", (scratch_ / "gone.so").string(), 0, true, -1},
      {"a path of 5000 bytes", std::string(5000, 'p'), 0, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    configure(c.path, c.flag, c.key);
    api_.init_common(sim_);
    EXPECT_EQ(api_.init_dll(sim_, "", 0), c.init_dll);
    // Ends the refused sessions too, so each case starts from the same point.
    api_.end();
  }
}

TEST_F(HostTest, InitNeedsTheEntriesAndAnswersMsdiInit) {
  // A shared object without MSDI_Entry loads, and fails to start.
  configure(M513_STAND_IN_SIM, 0);
  api_.init_common(sim_);
  ASSERT_EQ(api_.init_dll(sim_, "", 0), 0);
  EXPECT_EQ(api_.init(), -1);
  EXPECT_EQ(api_.ready(), -1);
  api_.end();
  PeriphState& no_init = session(M513_PERIPH_NO_INIT);
  EXPECT_EQ(api_.init(), -1);
  // MSDI_Entry has run even though the session then fails for want of MSDI_Init.
  EXPECT_EQ(no_init.entries, 1);
  api_.end();
  session(M513_PERIPH_INIT_5);
  // The host passes on the peripheral's own answer rather than turning it into 0 or -1.
  EXPECT_EQ(api_.init(), 5);
  api_.end();
  PeriphState& p = session();
  EXPECT_EQ(api_.init(), 0);
  // All fourteen services were found on the handle that own_handle() obtained.
  EXPECT_EQ(p.bound_missing, 0);
  EXPECT_EQ(p.debugger, sim_);
  EXPECT_EQ(api_.ready(), 3);
}

TEST_F(HostTest, AreasDecideWhichAccessesReachThePeripheral) {
  PeriphState& p = session();
  ASSERT_EQ(api_.init(), 0);
  const MsdiServices& s = p.services;
  uint32_t value = 0, extra = 0;
  // 0 means the peripheral supplied the value, 1 that no area took the access and memory is to be
  // read.
  auto read = [&](uint32_t address, uint32_t size) {
    ReadRecord r{address, size, 0, 0, &value, &extra, 0};
    return api_.read(&r);
  };
  auto write = [&](uint32_t address) {
    WriteRecord w{address, 1, 0x5A, 0, 0, &extra, 0};
    return api_.write(&w);
  };
  auto execute = [&](uint32_t address) {
    InstructionRecord i{address, 0};
    api_.start(&i);
  };
  // No areas: nothing reaches it.
  EXPECT_EQ(read(0x200, 1), 1);
  EXPECT_EQ(p.reads, 0);
  // Kinds 8 alone is no area; kinds 3 over every address takes every read
  // and write but no instruction start.
  EXPECT_EQ(s.set_area(MSDI_NEW, 0, 0, 8, 0), -1);
  // The refused call before used up no record, so this one gets index 0.
  EXPECT_EQ(s.set_area(MSDI_NEW, 0, 0, 3, 0), 0);
  EXPECT_EQ(read(0xABCDEF, 4), 0);
  EXPECT_EQ(value, 0x1234u);
  EXPECT_EQ(write(0x10000), 0);
  EXPECT_EQ(p.last_write_value, 0x5Au);
  execute(0x8000);
  EXPECT_EQ(p.executes, 0);
  // The current address follows each instruction start, whether or not an execute area passes it
  // on.
  EXPECT_EQ(s.current_execute_address(), 0x8000u);
  // Record 0 freed; one byte at 0x100 for reads, every address for starts.
  EXPECT_EQ(s.set_area(0, 0, 0, 0, 0), 0);
  // Index 0 comes back because the lowest free record is taken.
  EXPECT_EQ(s.set_area(MSDI_NEW, 0x100, 1, 1, 0), 0);
  EXPECT_EQ(s.set_area(MSDI_NEW, 0, 0, 4, 0), 1);
  // An access counts when any of its bytes lies in the area. Two bytes at 0xFF cover 0xFF and
  // 0x100 and hit; four at 0xFE reach 0x101 and hit; four at 0x101 begin past the area and miss.
  const struct {
    uint32_t address, size;
    int32_t result;
  } reads[] = {{0xFF, 2, 0}, {0xFF, 1, 1}, {0x100, 1, 0}, {0x101, 4, 1}, {0xFE, 4, 0}};
  for (const auto& r : reads) EXPECT_EQ(read(r.address, r.size), r.result) << std::hex << r.address << " " << r.size;
  // The address fits both areas, but neither has the write kind.
  EXPECT_EQ(write(0x100), 1);
  execute(0x8003);
  EXPECT_EQ(p.executes, 1);
  EXPECT_EQ(p.last_execute, 0x8003u);
  // Freeing a free record changes nothing; index 32 is no record.
  EXPECT_EQ(s.set_area(5, 0, 0, 0, 0), 5);
  EXPECT_EQ(s.set_area(32, 0, 0, 1, 0), -1);
  EXPECT_EQ(s.set_area(1, 0, 0, 0, 0), 1);
  execute(0x8006);
  EXPECT_EQ(p.executes, 1);
}

TEST_F(HostTest, TimersFireOnTheirPeriods) {
  PeriphState& p = session();
  ASSERT_EQ(api_.init(), 0);
  const MsdiServices& s = p.services;
  // Gives the host the current count before a timer is set, since cycles_ carries over from
  // earlier tests.
  step(0);
  // A new timer needs a positive period: 0 is refused, and so is the stop value, as there is
  // nothing to stop yet.
  EXPECT_EQ(s.set_timer(MSDI_NEW, 0, 0, 0), -1);
  EXPECT_EQ(s.set_timer(MSDI_NEW, MSDI_STOP, 0, 0), -1);
  ASSERT_EQ(s.set_timer(MSDI_NEW, 100, 0, 7), 0);
  EXPECT_EQ(step(99), 0);
  EXPECT_EQ(p.timers, 0);
  step(1);
  EXPECT_EQ(p.timers, 1);
  EXPECT_EQ(p.last_timer.total, 100u);
  // One step of 250 fires once and keeps 50.
  step(250);
  EXPECT_EQ(p.timers, 2);
  EXPECT_EQ(p.last_timer.total, 250u);
  // The 50 cycles kept and these 49 make 99, one short of the period; the next single cycle
  // completes it.
  step(49);
  EXPECT_EQ(p.timers, 2);
  step(1);
  EXPECT_EQ(p.timers, 3);
  // The largest extra of the timers that fired counts; a one-shot fires
  // once, stops, and its extra does not count.
  ASSERT_EQ(s.set_timer(0, 10, 0, 0), 0);
  ASSERT_EQ(s.set_timer(MSDI_NEW, 10, 0, 0), 1);
  ASSERT_EQ(s.set_timer(MSDI_NEW, 10, 1, 0), 2);
  p.extra[0] = 3, p.extra[1] = 9, p.extra[2] = 50;
  // All three fire, taking the count from 3 to 6. The one-shot's 50 is left out, so 9 wins over 3.
  EXPECT_EQ(step(10), 9);
  EXPECT_EQ(p.timers, 6);
  // The one-shot has stopped, so two timers fire and the count goes from 6 to 8.
  EXPECT_EQ(step(10), 9);
  EXPECT_EQ(p.timers, 8);
  // Stopped: index 2 is free again.
  EXPECT_EQ(s.set_timer(MSDI_NEW, 5, 0, 0), 2);
  // The largest extra cycles a word can hold.
  EXPECT_EQ(s.set_timer(2, MSDI_STOP, 0, 0), 2);
  // Compared as unsigned this beats the 3 of timer 0; a signed comparison would take it for -1 and
  // answer 3. Returned as int32_t it reads -1.
  p.extra[1] = 0xFFFFFFFFu;
  EXPECT_EQ(step(10), -1);
}

TEST_F(HostTest, TimerEventsChangeTimers) {
  PeriphState& p = session();
  ASSERT_EQ(api_.init(), 0);
  const MsdiServices& s = p.services;
  step(0);
  // A timer added during a pass is first looked at by the next end.
  p.action = PeriphState::kAddTimer;
  // Index 0, so the timer its event adds gets index 1, which is what added holds below.
  ASSERT_EQ(s.set_timer(MSDI_NEW, 20, 0, 0), 0);
  step(20);
  EXPECT_EQ(p.timers, 1);
  EXPECT_EQ(p.added, 1);
  // Otherwise the next event would add yet another timer.
  p.action = PeriphState::kNothing;
  // Timer 0 stands at 10 of its 20 cycles, so the added timer with its period of 10 is the one
  // that fires.
  step(10);
  EXPECT_EQ(p.timers, 2);
  EXPECT_EQ(p.last_timer.index, 1u);
  // A timer its own event stopped gives no extra cycles.
  s.set_timer(1, MSDI_STOP, 0, 0);
  // The event stores its 8 extra cycles first and stops the timer afterwards, so the 0 below shows
  // that the host looks at the timer again once the event returns.
  p.action = PeriphState::kStopSelf;
  p.extra[0] = 8;
  EXPECT_EQ(step(20), 0);
  // No timer is left running, so the count stays at the 3 reached by the step before.
  step(20);
  EXPECT_EQ(p.timers, 3);
}

TEST_F(HostTest, InterruptRequestsStandUntilClearedOrReset) {
  PeriphState& p = session();
  ASSERT_EQ(api_.init(), 0);
  const MsdiServices& s = p.services;
  // One below the window, and 43 is one above it.
  EXPECT_EQ(s.set_interrupt(10, 1), -1);
  EXPECT_EQ(s.set_interrupt(43, 1), -1);
  step(1);
  EXPECT_TRUE(sim_state_->interrupts.empty());
  EXPECT_EQ(s.set_interrupt(11, 1), 0);
  step(1);
  step(1);
  // One list for each instruction end: the request is repeated, not used up.
  EXPECT_EQ(sim_state_->interrupts, (std::vector<std::vector<int32_t>>{{11}, {11}}));
  // 42 is the last number of the window (11 + 32 - 1). A request of 2 works as 1 does, since any
  // non-zero word counts.
  EXPECT_EQ(s.set_interrupt(42, 2), 0);
  step(1);
  EXPECT_EQ(sim_state_->interrupts.back(), (std::vector<int32_t>{11, 42}));
  s.set_interrupt(11, 0);
  step(1);
  EXPECT_EQ(sim_state_->interrupts.back(), (std::vector<int32_t>{42}));
  // A reset reaches the peripheral and drops the standing requests as well, here that of 42.
  api_.reset();
  EXPECT_EQ(p.resets, 1);
  sim_state_->interrupts.clear();
  step(1);
  EXPECT_TRUE(sim_state_->interrupts.empty());
  InterruptRecord r{11, 0, 0, nullptr};
  // 4 is what the peripheral's interrupt event returns, passed through unchanged.
  EXPECT_EQ(api_.interrupt(&r), 4);
  EXPECT_EQ(p.last_interrupt, 11u);
  // A window no controller has leaves no requests.
  const InterruptWindow huge{0, 100000};
  api_.set_info(&huge, 0, 0, 0);
  EXPECT_EQ(s.set_interrupt(11, 1), -1);
}

TEST_F(HostTest, TimerCountOnlyBeforeTheStart) {
  PeriphState& p = session();
  // Has to be set before UXSS_Init, because MSDI_Init reads it to make the call while the count
  // may still change.
  p.timer_count_in_init = 64;
  ASSERT_EQ(api_.init(), 0);
  EXPECT_EQ(p.timer_count_result, 0);
  EXPECT_EQ(p.services.set_timer_count(16), -1);
  // A free index can be asked for directly; with 64 timers the last one is 63.
  EXPECT_EQ(p.services.set_timer(63, 10, 0, 0), 63);
  EXPECT_EQ(p.services.set_timer(64, 10, 0, 0), -1);
  api_.end();
  // Back to the built-in 32 after the end.
  PeriphState& again = session();
  ASSERT_EQ(api_.init(), 0);
  EXPECT_EQ(again.services.set_timer(31, 10, 0, 0), 31);
  EXPECT_EQ(again.services.set_timer(32, 10, 0, 0), -1);
}

TEST_F(HostTest, ServicesReachTheSimulatorUntilTheEnd) {
  PeriphState& p = session();
  ASSERT_EQ(api_.init(), 0);
  // The copied pointers stay callable after the End, as the host itself remains loaded.
  MsdiServices s = p.services;
  const uint8_t bytes[4] = {1, 2, 3, 4};
  EXPECT_EQ(s.write_memory(0x10, 2, 2, bytes), 2);
  uint8_t back[4] = {};
  EXPECT_EQ(s.read_memory(0x10, 1, 4, back), 4);
  EXPECT_EQ(std::string(back, back + 4), std::string(bytes, bytes + 4));
  EXPECT_EQ(s.read_memory(0x3FF, 4, 2, back), 0);
  uint32_t reg = 0;
  EXPECT_EQ(s.read_register(3, &reg), 0);
  EXPECT_EQ(reg, 0x103u);
  EXPECT_EQ(s.write_register(4, 9), 0);
  EXPECT_EQ(s.request_abort(5), 7);
  EXPECT_EQ(sim_state_->abort_code, 5);
  EXPECT_EQ(s.clear_cycle(), 0);
  EXPECT_EQ(sim_state_->clears, 1);
  EXPECT_EQ(s.reset_mcu(0), 0);
  uint32_t address = 0;
  EXPECT_EQ(s.symbol_to_address(&address, "main"), 0);
  EXPECT_EQ(address, 0xFF8000u);
  EXPECT_EQ(s.symbol_to_address(&address, "nowhere"), -1);
  api_.end();
  EXPECT_EQ(p.ends, 1);
  // Every service that needs the simulator answers its default now.
  EXPECT_EQ(s.write_memory(0x10, 1, 1, bytes), 0);
  EXPECT_EQ(s.read_memory(0x10, 1, 1, back), 0);
  EXPECT_EQ(s.read_register(3, &reg), -1);
  EXPECT_EQ(s.write_register(3, 1), -1);
  EXPECT_EQ(s.reset_mcu(0), -1);
  EXPECT_EQ(s.clear_cycle(), 0);
  EXPECT_EQ(s.request_abort(1), 0);
  EXPECT_EQ(s.execute_mcu(), -1);
  EXPECT_EQ(s.symbol_to_address(&address, "main"), -1);
  EXPECT_EQ(s.set_interrupt(11, 1), -1);
  // Still the one write from before the End: the later call was answered without reaching the
  // simulator.
  EXPECT_EQ(sim_state_->writes, 1);
}

TEST_F(HostTest, GoFromInsideARunWaitsForTheMainWindow) {
  int pumped = 0;
  ide::MainWindowSink sink([&](const ide::HostNotice&) -> intptr_t { return ++pumped, 0; });
  ide::register_main_window(&sink);
  PeriphState& p = session();
  ASSERT_EQ(api_.init(), 0);
  // Outside a run the go is at once.
  EXPECT_EQ(p.services.execute_mcu(), 0);
  EXPECT_EQ(sim_state_->goes, 1);
  step(0);
  // Makes the timer event ask for a go, which puts the call inside UXSS_Ins_End_Event and so
  // inside a run.
  p.action = PeriphState::kGo;
  p.services.set_timer(MSDI_NEW, 5, 0, 0);
  step(5);
  // 0 says the go was queued; the count of goes is unchanged until the sink is pumped.
  EXPECT_EQ(p.go_result, 0);
  EXPECT_EQ(sim_state_->goes, 1);
  sink.pump();
  EXPECT_EQ(sim_state_->goes, 2);
  // Without a main window to wait on, the go inside a run is refused.
  ide::register_main_window(nullptr);
  step(5);
  EXPECT_EQ(p.go_result, -1);
  EXPECT_EQ(sim_state_->goes, 2);
}

// The sample peripheral users start from: its timer requests the
// interrupt every period until the CPU takes it, its counter reads back
// the periods passed, its port's values reach the file.
TEST_F(HostTest, SamplePeripheral) {
  const std::string out = (scratch_ / "port.txt").string();
  // 12 lies inside the window of 11 to 42 given below; a number outside it would be refused.
  setenv("MSDI_PERIPH_IRQ", "12", 1);
  setenv("MSDI_PERIPH_PERIOD", "100", 1);
  setenv("MSDI_PERIPH_OUTPUT", out.c_str(), 1);
  configure(M513_SAMPLE_PERIPH, 0);
  api_.init_common(sim_);
  ASSERT_EQ(api_.init_dll(sim_, "", 0), 0);
  const InterruptWindow window{11, 32};
  api_.set_info(&window, 0, 0, 0);
  ASSERT_EQ(api_.init(), 0);
  step(0);
  // Ten steps of 50 and one of 40 make 540 cycles, which is five full periods of 100. That is the
  // 5 the counter reads back further down.
  for (int i = 0; i < 10; ++i) step(50);
  step(40);
  // Requested after the first period and at every end since.
  ASSERT_FALSE(sim_state_->interrupts.empty());
  EXPECT_EQ(sim_state_->interrupts.back(), std::vector<int32_t>{12});
  InterruptRecord taken{12, 0, 0, nullptr};
  api_.interrupt(&taken);
  sim_state_->interrupts.clear();
  // Brings the total to 550, short of the next period at 600, so a request seen here would be one
  // the acceptance failed to clear.
  step(10);
  EXPECT_TRUE(sim_state_->interrupts.empty());
  uint32_t value = 0, extra = 0;
  ReadRecord counter{0x300, 2, 0, 0, &value, &extra, 0};
  EXPECT_EQ(api_.read(&counter), 0);
  EXPECT_EQ(value, 5u);
  WriteRecord port{0x302, 1, 0x41, 0, 0, &extra, 0};
  EXPECT_EQ(api_.write(&port), 0);
  // One byte past the port: no area takes it, hence the 1.
  port.address = 0x303;
  EXPECT_EQ(api_.write(&port), 1);
  api_.end();
  std::ifstream in(out);
  std::string line;
  std::getline(in, line);
  // The byte 0x41 is written to the file as hexadecimal text.
  EXPECT_EQ(line, "41");
  // The environment belongs to the whole process, so the settings would reach later sessions too.
  unsetenv("MSDI_PERIPH_IRQ");
  unsetenv("MSDI_PERIPH_PERIOD");
  unsetenv("MSDI_PERIPH_OUTPUT");
}

}  // namespace
