// The tool modules' names of the service calls and the counters and
// interrupts answered under them, against the simulator's own answers.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "debugger/core/tests/api_fixture.h"
#include "targets/iface/records.h"

namespace {

using namespace api_fixture;

// Calls the service entry points under their Uvi names and holds the answers against what the
// simulator reports through its own exports. The fixture base supplies the module, the session and
// the run, and target adds a direct way into the simulator library the session loaded. That lookup
// works only while the library is resident, so open_session has to come before it. Interrupt
// numbers are built from the target's own first number instead of being fixed here.
class Uvi : public Api {
 protected:
  // The simulator the session loaded, asked directly.
  template <typename F>
  F target(const char* name) {
    // RTLD_NOLOAD yields a handle only if the library is already resident, so the symbol comes
    // from the copy whose counters the session is using. A plain load could hide a session that
    // had not loaded it.
    void* handle = dlopen(M513_SIMULATOR, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(handle, nullptr) << "the session's simulator";
    void* f = handle ? dlsym(handle, name) : nullptr;
    // Even with RTLD_NOLOAD, dlopen takes a reference, which is given back here. The pointer in f
    // then depends on the session's hold on the library, so use it before close_session.
    if (handle) dlclose(handle);
    return reinterpret_cast<F>(f);
  }
  int32_t first_ext_int() {
    WvdiArchInformation info{};
    target<WvdiArchInformation* (*)(WvdiArchInformation*)>("WvdiDllGetArchInformation")(&info);
    return info.word[8];
  }
};

TEST_F(Uvi, TheVersionIsKnownBeforeAnySession) {
  int major = 0, minor = 0;
  entry<void (*)(int*, int*)>("UviDebGetVersion")(&major, &minor);
  EXPECT_EQ(major, 1);
  EXPECT_EQ(minor, 8);
  EXPECT_EQ(entry<int (*)()>("UviDebGetTimerMaxcount")(), 32);
}

TEST_F(Uvi, ExternalInterruptsCountFromTheTargetsFirstNumber) {
  open_session();
  const auto set = entry<int (*)(unsigned, unsigned, unsigned)>("UviDebSetExtInt");
  const auto get = entry<int (*)(unsigned, int*, int*)>("UviDebGetExtInt");
  const unsigned first = static_cast<unsigned>(first_ext_int());
  ASSERT_EQ(set(first + 1, 1, 300), 1) << lines();
  int once = -1, cycles = -1;
  ASSERT_EQ(get(first + 1, &once, &cycles), 1);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(cycles, 300);
  ASSERT_EQ(set(first + 1, 0, 500), 1);
  ASSERT_EQ(get(first + 1, &once, &cycles), 1);
  EXPECT_EQ(once, 0) << "periodic";
  EXPECT_EQ(cycles, 500);
  // first is unsigned: with a first number of 0, first - 1 would wrap to 4294967295 and no longer
  // test the number just below the range.
  if (first > 0) {
    EXPECT_EQ(set(first - 1, 1, 7), 0);
    EXPECT_EQ(get(first - 1, &once, &cycles), 0);
    EXPECT_EQ(entry<int (*)(unsigned)>("UviDebDelExtInt")(first - 1), 0);
  }
  EXPECT_EQ(entry<int (*)(unsigned)>("UviDebDelExtInt")(first + 1), 1);
  // A deleted interrupt is still a valid number, so the query answers 1 with zero cycles, unlike
  // the 0 given for a number below the first.
  ASSERT_EQ(get(first + 1, &once, &cycles), 1);
  EXPECT_EQ(cycles, 0);
  close_session();
}

TEST_F(Uvi, TheTotalCycleIsTheTargetsCounterAndClearsWithIt) {
  open_session();
  DebBreakpointRecord code = valid(kBreakTypePosition);
  code.flags |= kBreakByExpression | kBreakBySource;
  put_text(code, "values.c");
  code.line = 40;
  ASSERT_EQ(entry<int (*)(void*)>("UviDebSetBreakpoint")(&code), 0) << lines();
  int pos = entry<int (*)(int)>("UviDebGetFirstBreakpoint")(1);
  DebBreakpointRecord listed = valid(kBreakTypePosition);
  ASSERT_EQ(entry<int (*)(int*, void*)>("UviDebGetNextBreakpoint")(&pos, &listed), 0);
  ASSERT_TRUE(go());
  uint32_t low = 0, high = 7;
  ASSERT_EQ(entry<int (*)(uint32_t*, uint32_t*)>("UviDebGetTotalCycle")(&low, &high), 1);
  // The program is stopped by now, so the module's reading and this direct one see the same count.
  // The high half is in word[10] and the low half in word[11].
  WvdiTimerRecord timer{};
  ASSERT_EQ(target<int32_t (*)(WvdiTimerRecord*)>("WvdiEnvReadTimer")(&timer), 0);
  EXPECT_NE(low, 0u) << "the run took cycles";
  EXPECT_EQ(low, timer.word[11]);
  EXPECT_EQ(high, timer.word[10]);
  ASSERT_EQ(entry<int (*)()>("UviDebClearCycle")(), 1);
  ASSERT_EQ(entry<int (*)(uint32_t*, uint32_t*)>("UviDebGetTotalCycle")(&low, &high), 1);
  EXPECT_EQ(low, 0u);

  const auto clear = entry<int (*)(int)>("UviDebClearTimeout");
  // Timers are numbered 0 to 31, so 32 is the first one refused. Of the negative numbers tried, -1
  // is accepted and -2 is not.
  EXPECT_EQ(clear(32), 0);
  EXPECT_EQ(clear(-2), 0);
  EXPECT_EQ(clear(-1), 1);
  EXPECT_EQ(entry<int (*)(int, uint32_t, uint32_t, int)>("UviDebSetTimeout")(32, 0, 5, 1), 0);
  EXPECT_EQ(entry<int (*)(int, uint32_t, uint32_t, int)>("UviDebSetTimeout")(3, 0, 5, 0), 0) << "not enabled";

  char path[260] = "";
  EXPECT_EQ(entry<int (*)(uint32_t, char*)>("UviDebAddressToPath")(listed.address, path), 1);
  EXPECT_STREQ(path, listed.text);
  EXPECT_EQ(entry<int (*)(uint32_t, char*)>("UviDebAddressToPath")(0xFFFFF0, path), 0);
  close_session();
}

// Without a session the IDE's editor opens the file; the walk of the open
// source windows has nothing to give.
TEST_F(Uvi, TheSourceWindowCallsReachTheDebuggersOwn) {
  start_module(17);
  const auto open = entry<int (*)(const char*, int)>("UviDebOpenSourceWindow");
  ASSERT_EQ(open("main.c", 12), 0);
  ASSERT_FALSE(ide_->calls.empty());
  EXPECT_EQ(ide_->calls.back(), "OpenFileLine main.c 12");
  EXPECT_EQ(open("", 3), -1);
  EXPECT_EQ(open(nullptr, 3), -1);
  EXPECT_EQ(entry<int (*)()>("UviDebGetFirstSourceWindow")(), 0);
  EXPECT_EQ(entry<int (*)()>("UviDebGetActiveSourceWindow")(), 0);
  int pos = 1;
  EXPECT_EQ(entry<int (*)(int*)>("UviDebGetNextSourceWindow")(&pos), 0);
  EXPECT_EQ(entry<int (*)(int*)>("UviDebGetNextSourceWindow")(nullptr), 0);
  ide_->setup_file = write("sim.sup", kSimulator);
  ide_->mcu_type = "KQ51242";
  ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0);
  // The walk below starts at this count, so the OpenFileLine call recorded before the session is
  // left out of the check.
  const size_t calls = ide_->calls.size();
  open("no_such_dir/none.c", 4);
  for (size_t i = calls; i < ide_->calls.size(); ++i)
    EXPECT_NE(ide_->calls[i].rfind("OpenFileLine", 0), 0u) << "a session opens its own window";
  close_session();
}

}  // namespace
