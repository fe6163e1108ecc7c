// The running test again, alone, in a new process of its test program,
// whose result stands for this one's: what tests/unprivileged.h and
// tests/own_process.h stand on.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace m513_test::rerun {

inline constexpr uid_t kUnusedId = 65534;

// Exit codes of the new process before the test program ran.
inline constexpr int kCannotDrop = 120, kCannotReach = 121;

// The capabilities by which a process passes over files' permissions.
inline constexpr int kBypasses[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// Whether this process holds one of them (root ordinarily holds all).
inline bool passes_over_permissions() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return ::geteuid() == 0;
  for (int cap : kBypasses)
    if (data[cap / 32].effective & (1u << (cap % 32))) return true;
  return false;
}

// How the new process runs the test: as this one, as the unused user and
// group without supplementary groups, or without the bypasses.
enum class Drop { kNone, kToUnusedUser, kBypasses };

// What the new process runs, and where.
struct Run {
  Drop how = Drop::kNone;
  std::string program;           // this test program
  std::string test;              // Suite.Name
  std::vector<std::string> env;  // its whole environment
  std::string folder;            // it starts there; "" stays where this one is
  std::string log;               // its output
};

// This test's full name, and the path of this program ("" when it cannot
// be read).
inline std::string test_name() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}
inline std::string program_path() {
  std::error_code ec;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  return ec ? std::string() : program;
}

// This process's environment.
inline std::vector<std::string> this_environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  return env;
}

inline std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Runs the one test in a new process: its wait status, or -1 when none
// started.
inline int start(Run run) {
  std::vector<std::string> args = {run.program, "--gtest_filter=" + run.test, "--gtest_color=no"};
  std::vector<char*> argv = pointers(args), envp = pointers(run.env);
  const char* folder = run.folder.empty() ? nullptr : run.folder.c_str();
  const int out = ::open(run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) return -1;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only calls that are safe between fork and exec in a program with
    // threads.
    ::dup2(out, 1);
    ::dup2(out, 2);
    if (run.how == Drop::kToUnusedUser) {
      if (::setgroups(0, nullptr) != 0 || ::setresgid(kUnusedId, kUnusedId, kUnusedId) != 0 ||
          ::setresuid(kUnusedId, kUnusedId, kUnusedId) != 0)
        ::_exit(kCannotDrop);
      // The folders above the program (and its libraries and fixtures
      // beside it) must be open to the user.
      if (::access(argv[0], X_OK) != 0) ::_exit(kCannotReach);
    } else if (run.how == Drop::kBypasses) {
      // Out of the bounding set, the exec gives them back no more.
      for (int cap : kBypasses)
        if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) ::_exit(kCannotDrop);
    }
    if (folder != nullptr && (::access(folder, W_OK | X_OK) != 0 || ::chdir(folder) != 0)) ::_exit(kCannotReach);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(kCannotReach);
  }
  ::close(out);
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid ? status : -1;
}

// Whether the test program ran in it (it may not have been reached).
inline bool started(int status) {
  return status != -1 &&
         !(WIFEXITED(status) && (WEXITSTATUS(status) == kCannotDrop || WEXITSTATUS(status) == kCannotReach));
}

inline std::string read_log(const std::string& log) {
  std::string output;
  if (FILE* f = std::fopen(log.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) output.append(buffer, n);
    std::fclose(f);
  }
  return output;
}

// Takes the new process's result for this test's: the test ran, once, and
// passed; a filter that matched nothing, or a skip there, is no pass here.
inline void take_result(int status, const std::string& output, const std::string& program) {
  const int code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == kCannotDrop) {
    ADD_FAILURE() << "root could neither become user " << kUnusedId << " nor give up its bypasses";
  } else if (code == kCannotReach) {
    ADD_FAILURE() << "the test program cannot be started again: " << program;
  } else {
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    EXPECT_EQ(output.find("[  SKIPPED ]"), std::string::npos) << output;
  }
}

}  // namespace m513_test::rerun
