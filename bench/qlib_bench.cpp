// The librarian against ar: a library of 400 assembled modules built with
// one -a, and ar rcs on 400 host objects, each timed over several runs
// (the median is shown). Run by hand: build/bench/qlib_bench [count].
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An odd count gives the sorted times one middle element, index 3 of 7.
constexpr int kRuns = 7;

// Runs a command to its end and returns its exit code, or 128 if a signal ended it. The directory
// is changed in the child only, so the bench keeps its own. A child that cannot start the command
// reports 127.
int run(const fs::path& dir, const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    // execvp wants writable pointers and a null at the end. They point into args, which the child
    // has as its own copy after the fork.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!std::freopen("/dev/null", "w", stdout)) _exit(127);
    execvp(argv[0], argv.data());
    // Reached only if execvp fails. _exit leaves without flushing the stdio buffers copied from
    // the parent or running its exit handlers.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// The median wall time of kRuns runs, each after removing the output.
double median_ms(const fs::path& dir, const fs::path& output, const std::vector<std::string>& args) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    // Each run has to build from nothing, since ar rcs would otherwise update the archive left by
    // the run before. The removal is not timed, but starting the process is, for both tools alike.
    fs::remove(dir / output);
    const auto t0 = std::chrono::steady_clock::now();
    if (run(dir, args) != 0) {
      std::fprintf(stderr, "qlib_bench: %s failed\n", args[0].c_str());
      std::exit(1);
    }
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 400;
  const fs::path dir = fs::temp_directory_path() / ("qlib_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string bin = M513_BIN_DIR;
  std::string list;
  std::vector<std::string> ar = {"ar", "rcs", "host.a"};
  std::vector<std::string> cc = {"cc", "-c", "-O0"};
  for (int i = 0; i < count; ++i) {
    char name[16];
    // Padded to three digits, so 7 gives m007; from 1000 on the name simply grows longer.
    std::snprintf(name, sizeof name, "m%03d", i);
    // Each module calls one the library holds, the first one outside it.
    const char* callee = i ? "m000_f" : "outside_f";
    // The temporary stream closes at the end of this statement, so the source is on disk before
    // the assembler starts.
    std::ofstream(dir / (std::string(name) + ".asm"))
        << "        .PROGRAM " << name << "\n        .EXPORT " << name << "_f, " << name << "_g\n"
        << "        .IMPORT " << callee << "\n        .SECTION CODE,CODE\n" << name << "_f:   CALLP " << callee << "\n"
        << name << "_g:   RETP\n        .SECTION DATA1,DATA\n        .DATA.W 1, 2, 3, 4\n        .END\n";
    if (run(dir, {bin + "/qasm513s", "-cpu", "KQ51242", std::string(name) + ".asm"}) != 0) {
      std::fprintf(stderr, "qlib_bench: cannot assemble %s\n", name);
      return 1;
    }
    // The C twin has the same shape as the assembler module: one function that calls out, one that
    // does not, and a table of four numbers.
    std::ofstream(dir / (std::string(name) + ".c"))
        << "extern int " << callee << "(void);\nint " << name << "_f(void) { return " << callee << "(); }\nint " << name
        << "_g(void) { return " << i << "; }\nint " << name << "_d[4] = {1, 2, 3, 4};\n";
    cc.push_back(std::string(name) + ".c");
    ar.push_back(std::string(name) + ".o");
    // The librarian takes all modules as one argument, such as m000,m001,m002, while ar gets one
    // argument for each object.
    if (i) list += ',';
    list += name;
  }
  if (run(dir, cc) != 0) {
    std::fprintf(stderr, "qlib_bench: cc cannot make the host objects\n");
    return 1;
  }
  // The second argument must name the file the command creates, because it is removed before each
  // run and its size is read below.
  const double qlib = median_ms(dir, "bench.lib", {bin + "/qlib513s", "-cpu", "KQ51242", "-a", list, "bench"});
  const double host = median_ms(dir, "host.a", ar);
  std::printf("modules: %d, library %lld bytes, ar archive %lld bytes\n", count,
              static_cast<long long>(fs::file_size(dir / "bench.lib")), static_cast<long long>(fs::file_size(dir / "host.a")));
  std::printf("qlib513s -a: %.1f ms (median of %d)\n", qlib, kRuns);
  std::printf("ar rcs:      %.1f ms (median of %d)\n", host, kRuns);
  std::printf("ratio:       %.2f (target: at most 2)\n", qlib / host);
  fs::remove_all(dir);
  return 0;
}
