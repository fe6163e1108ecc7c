#include "toolchain/stbycheck/stby_main.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "common/msg/banner.h"
#include "common/msg/language.h"
#include "platform/input_file.h"
#include "platform/memory_reserve.h"
#include "platform/signals.h"
#include "toolchain/stbycheck/load.h"
#include "toolchain/stbycheck/report.h"

namespace stby {

namespace {

constexpr int kMaxArguments = 2;
constexpr size_t kReadBuffer = size_t{256} << 10;

// A minus sign, w and f in either case, nothing more.
bool is_wf(const char* a) {
  return a[0] == '-' && (a[1] == 'W' || a[1] == 'w') && (a[2] == 'F' || a[2] == 'f') && a[3] == '\0';
}

void print_usage(std::FILE* out) {
  std::fputs(kUsage, out);
  std::fputc('\n', out);
}

void print_banner(std::FILE* out) {
  std::fputs(msg::banner_lines(std::string(kTitle) + " (" __DATE__ " " __TIME__ ")").c_str(), out);
  print_usage(out);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The check itself; its exit code.
int check(StbyRun& run, int argc, char** argv);

}  // namespace

int run_stbycheck(int argc, char** argv) {
  plat::set_name_code(msg::message_language());
  // A write into a closed pipe fails as a write (the run then ends with
  // 1) instead of killing the check; interrupts keep their default end.
  plat::install_signals(plat::SignalSetup{});
  // The reserve before the first allocation: under a tight address-space
  // limit the C++ run time may have had no room for its own emergency
  // store, and a bad_alloc thrown then would end the check in
  // std::terminate. With no room for the check's own state, the module
  // cannot be read: the read error, from a fixed line.
  std::unique_ptr<StbyRun> run;
  if (plat::reserve_memory()) {
    try {
      run = std::make_unique<StbyRun>(msg::message_language());
    } catch (const std::bad_alloc&) {
    }
  }
  if (!run) {
    std::printf("*** F9016L: File read error (%s)\n", argc > 1 ? argv[argc - 1] : "");
    return 1;
  }
  const int code = check(*run, argc, argv);
  return std::fflush(run->out) != 0 || std::ferror(run->out) ? 1 : code;
}

namespace {

int check(StbyRun& run_state, int argc, char** argv) {
  StbyRun* run = &run_state;
  std::FILE* out = run->out;
  if (argc <= 1) {
    print_banner(out);
    return 0;
  }
  if (argc - 1 > kMaxArguments) {
    // A usage error: 1, which the linker's caller takes as a failed check.
    stby_print_message(out, run->messages, Msg::kTooManyOptions);
    print_usage(out);
    return 1;
  }
  for (int i = 1; i < argc - 1; ++i) {
    if (!is_wf(argv[i])) {
      stby_print_message(out, run->messages, Msg::kIllegalOption, argv[i]);
      print_usage(out);
      return 1;
    }
    run->check_mode = CheckMode::kFetchUnitOnly;
  }
  const char* name = argv[argc - 1];
  // A module is a regular file, examined on the descriptor it is read
  // from: a device or a FIFO (which would be read for ever, or opened
  // twice) is not opened.
  plat::InputFault fault;
  std::unique_ptr<std::FILE, FileCloser> file(plat::open_input_stream(name, plat::InputFileOptions{}, fault));
  if (!file) {
    stby_print_message(out, run->messages, Msg::kOpenError, name);
    return 1;
  }
  // A module of a few megabytes read 4 KiB a system call took a tenth of
  // the check's time.
  std::setvbuf(file.get(), nullptr, _IOFBF, kReadBuffer);
  try {
    if (stby_load_module(*run, file.get(), name, 0) != 0) {
      stby_print_message(out, run->messages, Msg::kReadError, name);
      return 1;
    }
    stby_report(*run);
  } catch (const std::bad_alloc&) {
    // A module too large to hold is one the check cannot read.
    stby_print_message(out, run->messages, Msg::kReadError, name);
    return 1;
  }
  return 0;
}

}  // namespace

}  // namespace stby
