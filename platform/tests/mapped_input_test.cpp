#include "platform/mapped_input.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/signals.h"
#include "test_dir.h"

namespace {

using plat::InputFault;
using plat::InputFile;
using plat::InputFileOptions;

constexpr size_t kBig = 256 << 10;

InputFileOptions quiet() {
  InputFileOptions options;
  options.note = false;
  return options;
}

TEST(MappedInput, LargeFilesAreMappedAndSmallOnesRead) {
  plat_test::TestDir dir;
  std::string big(kBig, 'x');
  big[kBig - 1] = 'e';
  dir.write("big", big);
  dir.write("small", "abc");
  InputFile in;
  ASSERT_EQ(in.read(dir.file("big"), quiet()), InputFault::kNone);
  EXPECT_TRUE(in.mapped());
  EXPECT_EQ(std::string(in.bytes().begin(), in.bytes().end()), big);
  InputFile moved = std::move(in);
  EXPECT_TRUE(moved.mapped());
  EXPECT_EQ(moved.bytes().back(), 'e');
  ASSERT_EQ(moved.read(dir.file("small"), quiet()), InputFault::kNone);
  EXPECT_FALSE(moved.mapped());
  EXPECT_EQ(std::string(moved.bytes().begin(), moved.bytes().end()), "abc");
  EXPECT_FALSE(moved.cut());
}

// A child process cuts a mapped input short and reads past the cut: it
// must see zeros, say the input was cut and refuse to name an output, with
// the tools' crash handlers installed or without them.
void read_past_a_cut(bool crash_handlers) {
  if (crash_handlers) plat::install_signals(plat::SignalSetup{nullptr, "crash\n"});
  plat_test::TestDir dir;
  dir.write("in", std::string(kBig, 'x'));
  InputFile in;
  if (in.read(dir.file("in"), quiet()) != InputFault::kNone || !in.mapped()) _exit(10);
  if (::truncate(dir.file("in").c_str(), 100) != 0) _exit(11);
  const volatile uint8_t* bytes = in.bytes().data();
  if (bytes[50] != 'x') _exit(12);
  if (bytes[kBig / 2] != 0 || bytes[kBig - 1] != 0) _exit(13);
  if (!in.cut() || !plat::mapped_input_cut()) _exit(14);
  plat::OutputFile out;
  if (!out.open(dir.file("out"), "wb")) _exit(15);
  std::fputs("made from a cut input", out.stream());
  if (out.finish(true) || out.error() != plat::OutputFile::Error::kInputCut) _exit(16);
  if (::access(dir.file("out").c_str(), F_OK) == 0) _exit(17);
  _exit(0);
}

TEST(MappedInputDeathTest, AFileCutUnderItsMappingReadsAsZerosAndKeepsNoOutput) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const bool crash_handlers : {false, true}) {
    EXPECT_EXIT(read_past_a_cut(crash_handlers), ::testing::ExitedWithCode(0), "") << crash_handlers;
  }
}

// Only registered mappings are mended: any other bus error still ends the
// process as it did before the guard.
TEST(MappedInputDeathTest, OtherBusErrorsStillEndTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto touch_unregistered = [] {
    plat::guard_bus_errors();
    char name[] = "/tmp/m513_bus_XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0 || ::ftruncate(fd, kBig) != 0) _exit(10);
    void* p = ::mmap(nullptr, kBig, PROT_READ, MAP_PRIVATE, fd, 0);
    ::unlink(name);
    if (p == MAP_FAILED || ::ftruncate(fd, 0) != 0) _exit(11);
    _exit(static_cast<volatile uint8_t*>(p)[kBig - 1] + 20);
  };
  // Killed by the signal; or, where a handler was there before the guard
  // (a sanitizer's), ended by it with its own report.
  auto ended_by_the_fault = [](int status) {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGBUS;
    return WIFEXITED(status) && WEXITSTATUS(status) > 0 && WEXITSTATUS(status) < 10;
  };
  EXPECT_EXIT(touch_unregistered(), ended_by_the_fault, "");
}

}  // namespace
