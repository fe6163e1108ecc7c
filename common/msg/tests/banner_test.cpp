/*
 * Checks the version cut from an ident string, the banner's lines, and the abort event named by a
 * tool's first argument. The event tests share the counter g_aborts, which count_abort raises, so
 * each sets it to zero before it starts a watch.
 */
#include "common/msg/banner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/named_event.h"

namespace {

TEST(VersionFromIdent, Table) {
  // The rows fix the rule: VERY and Vintage are passed over for V2, a tab ends a version as a
  // blank does, and 19 digits after the V are cut to 14. A null ident gives an empty string, like
  // one without a version.
  struct {
    const char* ident;
    std::string version;
  } cases[] = {
      {"KELVORA LUMTRA Z4QN-16 Family MERIDAX Assembler V30L14", "V30L14"},
      {"Tool Vx12L03 built", "Vx12L03"},
      {"VERY Vintage V2\tnext", "V2"},
      {"V1234567890123456789", "V12345678901234"},
      {"no version here", ""},
      {"ends in V", ""},
      {"", ""},
      {nullptr, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(msg::version_from_ident(c.ident), c.version) << (c.ident ? c.ident : "(null)");
}

TEST(Banner, TitleVersionEmptyStampThenTwoNotices) {
  const std::string b = msg::banner_text("Z4QN-16 Family MERIDAX Assembler", "V30L14");
  // The empty stamp still leaves its separating blank before the line end.
  const std::string first = "Z4QN-16 Family MERIDAX Assembler V30L14 \n";
  ASSERT_EQ(b.substr(0, first.size()), first);
  const std::string rest = b.substr(first.size());
  const size_t nl = rest.find('\n');
  ASSERT_NE(nl, std::string::npos);
  const std::string rights = rest.substr(0, nl), licence = rest.substr(nl + 1);
  EXPECT_NE(rights.find("Kelvora"), std::string::npos);
  EXPECT_NE(rights.find("1995"), std::string::npos);
  EXPECT_NE(licence.find("Kelvora"), std::string::npos);
  ASSERT_FALSE(licence.empty());
  EXPECT_EQ(licence.find('\n'), licence.size() - 1);  // exactly three lines
  // 16 is the length of the expected first line, its blank and line end included.
  EXPECT_EQ(msg::banner_text("T", "//TestMode//").substr(0, 16), "T //TestMode// \n");
}

// Every tool's banner: the title line, the notices (the first alone for
// the linker's test mode), the reader's version when asked for.
TEST(Banner, LinesOfEveryTool) {
  const std::string notices = msg::notice_lines();
  EXPECT_EQ(msg::banner_lines("Tool V1"), "Tool V1\n" + notices);
  EXPECT_EQ(msg::banner_lines("Tool V1", "Reader V2"), "Tool V1\n" + notices + "Reader V2\n");
  // With a count of 1 only the first notice stays; the + 1 keeps its line end.
  EXPECT_EQ(msg::banner_lines("Test", "R", 1), "Test\n" + notices.substr(0, notices.find('\n') + 1) + "R\n");
  EXPECT_EQ(msg::banner_text("T", "V"), msg::banner_lines("T V "));
}

TEST(AbortEvent, NameFromFirstArgument) {
  // The bare prefix selects the default name; with more text after it, that text is the name.
  EXPECT_EQ(msg::abort_event_name("$$$"), "MeridaxCtrlC");
  EXPECT_EQ(msg::abort_event_name("$$$UviTee"), "UviTee");
  EXPECT_EQ(msg::abort_event_name("$$"), std::nullopt);
  EXPECT_EQ(msg::abort_event_name("x$$$"), std::nullopt);
  EXPECT_EQ(msg::abort_event_name(""), std::nullopt);
}

// Atomic because the abort routine may run on another thread than the test that reads the counter.
std::atomic<int> g_aborts{0};
void count_abort() { ++g_aborts; }

bool wait_for_aborts(int n) {
  // Polls for about five seconds at least before giving up, but returns as soon as the count is
  // reached.
  for (int i = 0; i < 500 && g_aborts.load() < n; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return g_aborts.load() >= n;
}

TEST(AbortEvent, SignalledEventCallsTheAbortRoutine) {
  // The process id keeps test runs going on at the same time from signalling each other's events.
  const std::string name = "m513MsgTest" + std::to_string(getpid());
  auto ev = plat::NamedEvent::create(name);
  ASSERT_NE(ev, nullptr);
  g_aborts = 0;
  EXPECT_TRUE(msg::watch_abort_event("$$$" + name, count_abort));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(g_aborts.load(), 0);  // nothing before the launcher says so
  ev->set();
  EXPECT_TRUE(wait_for_aborts(1));
  // Leaves time for a wrong second call to show before the count is compared.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(g_aborts.load(), 1);  // once
  plat::NamedEvent::unlink(name);
}

TEST(AbortEvent, MissingEventOrOtherArgumentLeavesTheToolRunning) {
  g_aborts = 0;
  // True tells that the argument has the event form, even though no such event exists; arguments
  // without the prefix give false below.
  EXPECT_TRUE(msg::watch_abort_event("$$$m513NoSuchEvent" + std::to_string(getpid()),
                                     count_abort));
  // The tool only opens events: looking must not have made one.
  EXPECT_EQ(plat::NamedEvent::open("m513NoSuchEvent" + std::to_string(getpid())), nullptr);
  EXPECT_FALSE(msg::watch_abort_event("file.asm", count_abort));
  EXPECT_FALSE(msg::watch_abort_event("", count_abort));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(g_aborts.load(), 0);
}

}  // namespace
