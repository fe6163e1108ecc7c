#include "platform/signals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "test_dir.h"

namespace {

struct ChildResult {
  int status = -1;
  std::string out;
};

// Runs body in a child with its standard output on a pipe.
template <typename Body>
ChildResult run_child(Body body) {
  ChildResult r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    body();
    _exit(99);  // the body was expected not to return
  }
  close(fds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  waitpid(pid, &r.status, 0);
  return r;
}

TEST(Signals, CrashWritesTextRemovesRegisteredFilesAndExits3) {
  for (int sig : {SIGSEGV, SIGILL, SIGFPE, SIGBUS}) {
    SCOPED_TRACE(sig);
    plat_test::TestDir t;
    t.write("work1", "x");
    t.write("work2", "x");
    t.write("keep", "x");
    ChildResult r = run_child([&] {
      plat::SignalSetup setup;
      {
        std::string text = "*** internal error\n*** second line\n";
        setup.crash_text = text;
      }
      plat::install_signals(setup);
      plat::register_cleanup_file(t.file("work1"));
      plat::register_cleanup_file(t.file("work2"));
      plat::register_cleanup_file(t.file("keep"));
      plat::register_cleanup_file(t.file("missing"));
      plat::unregister_cleanup_file(t.file("keep"));
      raise(sig);
    });
    ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
    EXPECT_EQ(WEXITSTATUS(r.status), 3);
    EXPECT_EQ(r.out, "*** internal error\n*** second line\n");
    EXPECT_FALSE(plat_test::exists(t.file("work1")));
    EXPECT_FALSE(plat_test::exists(t.file("work2")));
    EXPECT_TRUE(plat_test::exists(t.file("keep")));
  }
}

int overflow(int depth) {
  if (depth < 0) return 0;  // never: keeps the compiler from calling this endless
  volatile char pad[4096];
  pad[0] = static_cast<char>(depth);
  return overflow(depth + 1) + pad[0];
}

TEST(Signals, StackOverflowStillCleansUp) {
  plat_test::TestDir t;
  t.write("work", "x");
  ChildResult r = run_child([&] {
    plat::SignalSetup setup;
    setup.crash_text = "crash\n";
    plat::install_signals(setup);
    plat::register_cleanup_file(t.file("work"));
    overflow(0);
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
  EXPECT_EQ(WEXITSTATUS(r.status), 3);
  EXPECT_EQ(r.out, "crash\n");
  EXPECT_FALSE(plat_test::exists(t.file("work")));
}

TEST(Signals, InterruptsRaiseTheFlagAndReturn) {
  static volatile std::sig_atomic_t flag = 0;
  plat::SignalSetup setup;
  setup.abort_flag = &flag;
  plat::install_signals(setup);
  for (int sig : {SIGINT, SIGTERM, SIGQUIT, SIGHUP}) {
    SCOPED_TRACE(sig);
    flag = 0;
    ASSERT_EQ(raise(sig), 0);
    EXPECT_EQ(flag, 1);
  }
  // Re-installing keeps the handlers working.
  plat::install_signals(setup);
  flag = 0;
  raise(SIGINT);
  EXPECT_EQ(flag, 1);
  // The platform's readers see the request; cleared, the later tests of
  // this process read again.
  EXPECT_TRUE(plat::abort_requested());
  flag = 0;
  EXPECT_FALSE(plat::abort_requested());
}

TEST(Signals, WithoutAFlagAnInterruptEndsTheProgram) {
  ChildResult r = run_child([] {
    plat::install_signals(plat::SignalSetup{});
    raise(SIGTERM);
  });
  ASSERT_TRUE(WIFSIGNALED(r.status)) << r.status;
  EXPECT_EQ(WTERMSIG(r.status), SIGTERM);
}

TEST(Signals, CleanupRegistrationLimits) {
  EXPECT_FALSE(plat::register_cleanup_file(""));
  EXPECT_FALSE(plat::register_cleanup_file(std::string(5000, 'x')));
  // The same name twice takes one slot, so one unregister removes it.
  plat_test::TestDir t;
  t.write("w", "x");
  ChildResult r = run_child([&] {
    plat::install_signals(plat::SignalSetup{});
    plat::register_cleanup_file(t.file("w"));
    plat::register_cleanup_file(t.file("w"));
    plat::unregister_cleanup_file(t.file("w"));
    raise(SIGSEGV);
  });
  EXPECT_EQ(WEXITSTATUS(r.status), 3);
  EXPECT_TRUE(plat_test::exists(t.file("w")));
  // Every slot taken: further names are refused, not lost silently.
  auto numbered = [&](int i) {
    std::string name = t.file("n");
    name += std::to_string(i);
    return name;
  };
  int accepted = 0;
  for (int i = 0; i < 1000 && plat::register_cleanup_file(numbered(i)); ++i) ++accepted;
  EXPECT_GT(accepted, 8);
  EXPECT_LT(accepted, 1000);
  for (int i = 0; i < accepted; ++i) plat::unregister_cleanup_file(numbered(i));
  EXPECT_TRUE(plat::register_cleanup_file(t.file("again")));
  plat::unregister_cleanup_file(t.file("again"));
}

}  // namespace

namespace {

// SIGINT's handler now.
void (*interrupt_handler())(int) {
  struct sigaction now;
  sigaction(SIGINT, nullptr, &now);
  return now.sa_handler;
}

}  // namespace

// Watches overlap on threads of their own and end in either order (a
// settings save on a worker thread during a build): the signals stay
// taken while one goes on and are given back when the last ends.
TEST(StopSignalWatch, OverlappingWatchesOnTwoThreadsEndInEitherOrder) {
  struct sigaction old;
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGINT, &dfl, &old);
  auto first = std::make_unique<plat::StopSignalWatch>();
  std::unique_ptr<plat::StopSignalWatch> second;
  std::thread([&] { second = std::make_unique<plat::StopSignalWatch>(); }).join();
  EXPECT_NE(interrupt_handler(), SIG_DFL);
  first.reset();
  EXPECT_NE(interrupt_handler(), SIG_DFL) << "taken back while a watch went on";
  std::thread([&] { second.reset(); }).join();
  EXPECT_EQ(interrupt_handler(), SIG_DFL) << "left taken after the last watch";
  sigaction(SIGINT, &old, nullptr);
}
