// The DDE service over its local socket: a client on a thread of its own
// against a stand-in debugger that echoes command lines, the server served
// on the test's thread as the IDE's loop serves it.
#include "ide/main/dde/dde_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "tests/scratch.h"

namespace {

using plat::dde::Kind;
using plat::dde::Message;

// Execute replays the canned output through the server from inside the command, so the posts and
// the waiting for their answers happen on the thread that runs the command. The server pointer has
// to be set before a command runs; the fixture's SetUp does it.
class EchoDebugger : public hq::DdeHost {
 public:
  // An assignment on purpose: it raises the flag and reports success in one step. The command
  // itself runs later, when the serving loop sees the flag.
  bool PostExecute() override { return posted = true; }
  bool Debugging() override { return debugging; }
  bool DebuggerExecuting() override { return false; }
  int Execute(const std::string& line) override {
    executed.push_back(line);
    // The pieces go out just as the test wrote them, so splitting at line breaks and joining
    // broken lines is left to the server.
    for (const std::string& o : output) server->SendOutput(o);
    return result;
  }
  void ClearAbort() override { ++cleared; }
  hq::CDdeServer* server = nullptr;
  bool posted = false, debugging = true;
  std::vector<std::string> output;
  std::vector<std::string> executed;
  int result = 0, cleared = 0;
};

// A client as a script of the other program: every advise data it gets is
// logged as "ITEM text" and answered as it is told.
class Client {
 public:
  // True needs both the link and an accepted conversation. A refused topic still leaves the link
  // open, so the caller closes it before connecting again.
  bool connect(const std::string& service, const std::string& topic) {
    if (!link.connect(service)) return false;
    return transact({Kind::kConnect, 0, service, topic}).answer == plat::dde::kAccepted;
  }
  // Sends one message and waits for its answer. Advise data that arrives meanwhile is logged and
  // acknowledged through data(), and pokes counts the acknowledgements so that their answers are
  // not taken for the one awaited. Ten seconds without a message give the answer -1.
  Message transact(const Message& m) {
    link.send(m);
    for (;;) {
      std::optional<Message> r = link.receive(10000);
      if (!r) return Message{Kind::kAnswer, -1, {}, {}};
      // The answers of our own pokes come first.
      if (r->kind == Kind::kAnswer && pokes > 0) {
        --pokes;
        continue;
      }
      if (r->kind == Kind::kAnswer) return *r;
      data(*r);
    }
  }
  // Advise data until CTRL says END or BUSY (or the link goes quiet).
  void until_end(int quiet_ms = 10000) {
    // quiet_ms limits each single wait, not the whole loop. CTRL INIT is no stopping word, so a
    // test that expects it ends by the quiet time. The closing END or BUSY is itself logged and
    // acknowledged before the return.
    for (;;) {
      std::optional<Message> r = link.receive(quiet_ms);
      if (!r) return;
      if (r->kind != Kind::kData) continue;
      data(*r);
      if (r->a == "CTRL" && (r->b == "END" || r->b == "BUSY")) return;
    }
  }
  // The lock covers the log alone, which got() may read from another thread, and is released
  // before anything is sent. An empty ack sends no poke, which is how a test leaves the server
  // waiting for its answer.
  void data(const Message& m) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      log.push_back(m.a + " " + m.b);
    }
    if (!ack.empty() && link.send({Kind::kPoke, 0, "CTRL", ack})) ++pokes;
  }
  std::vector<std::string> got() {
    std::lock_guard<std::mutex> lock(mutex);
    return log;
  }
  plat::dde::Client link;
  std::string ack = "Ack";
  int pokes = 0;
  std::mutex mutex;
  std::vector<std::string> log;
};

class Dde : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::unique_dir("hq_dde_");
    // The variable is set before Start and unset only after Stop, so the server spends its whole
    // life under one value and its directory is removed last.
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    host_.server = &server_;
    ASSERT_TRUE(server_.Start(service_));
  }
  void TearDown() override {
    server_.Stop();
    unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(dir_);
  }
  // Runs the client's part on its thread while the server is served here,
  // running the pending command as the main window's notice does.
  void run(const std::function<void(Client&)>& part) {
    // The part runs on the second thread while this one polls, so a command and its posts run here
    // as the client reads and acknowledges there. done and hold_ are atomic because both threads
    // touch them.
    std::atomic<bool> done{false};
    std::thread t([&] {
      part(client_);
      done = true;
    });
    // The twenty seconds end the serving only. The join still waits for the part, whose own
    // receive limits bring it to an end.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < end) {
      server_.Poll(10);
      if (host_.posted && !hold_) {
        // Cleared before the command runs, so a notice posted during the command is kept for the
        // next round.
        host_.posted = false;
        server_.RunPendingCommand();
      }
    }
    t.join();
  }
  // Each item waits for its answer, so the server has handled the whole list before the test goes
  // on. The answers themselves are not checked.
  static void advise(Client& c, std::initializer_list<const char*> items) {
    for (const char* i : items) c.transact({Kind::kAdviseStart, 0, i, {}});
  }

  std::filesystem::path dir_;
  std::string service_ = "Meridax513";
  // Keeps the posted notice waiting, as a busy loop would.
  std::atomic<bool> hold_{false};
  EchoDebugger host_;
  // Holds a reference to host_, so it is declared after it and destroyed before it.
  hq::CDdeServer server_{host_};
  // A member rather than a local of run(), so its link and log outlive the client thread and can
  // be used after it.
  Client client_;
};

TEST_F(Dde, OnlyTheControlTopicIsAcceptedWhateverItsCase) {
  // Both start with the wrong result, so a client part that never ran fails the test.
  bool x = true, lower = false;
  run([&](Client& c) {
    x = c.connect("Meridax513", "X");
    c.link.close();
    lower = c.connect("MERIDAX513", "ctrl");
  });
  EXPECT_FALSE(x);
  EXPECT_TRUE(lower);
}

TEST_F(Dde, AnExecuteBeforeTheControlAdviseIsBusyAndNotRun) {
  int32_t before = 0, after = 0, again = 0;
  host_.output = {"x\n"};
  // Held from the start, so the accepted DUMP 0 is still pending when DUMP 1 arrives. Otherwise
  // the serving loop could finish the first before the second was sent.
  hold_ = true;
  run([&](Client& c) {
    ASSERT_TRUE(c.connect(service_, "CTRL"));
    before = c.transact({Kind::kExecute, 0, {}, "DUMP 0"}).answer;
    advise(c, {"CTRL", "OUTPUT"});
    after = c.transact({Kind::kExecute, 0, {}, "DUMP 0"}).answer;
    // A second one while the first is pending.
    again = c.transact({Kind::kExecute, 0, {}, "DUMP 1"}).answer;
    hold_ = false;
    c.until_end();
  });
  EXPECT_EQ(before, plat::dde::kBusy);
  EXPECT_EQ(after, plat::dde::kAccepted);
  EXPECT_EQ(again, plat::dde::kBusy);
  // One entry shows that neither the early DUMP 0 nor the refused DUMP 1 was kept for later.
  EXPECT_EQ(host_.executed, std::vector<std::string>{"DUMP 0"});
}

TEST_F(Dde, OutputComesALineAPostAndAHeldLineBeforeTheEnd) {
  // The first piece gives two full lines, the second of them without its carriage return, and
  // leaves "th" held. "ird" completes it to "third", which has no line break and so goes out only
  // as the command ends, ahead of END.
  host_.output = {"first\nsecond\r\nth", "ird"};
  run([&](Client& c) {
    ASSERT_TRUE(c.connect(service_, "CTRL"));
    advise(c, {"CTRL", "OUTPUT"});
    c.ack = "aCk";  // any case
    c.transact({Kind::kExecute, 0, {}, "DUMP /BYTE 1000 .. + 10"});
    c.until_end();
  });
  EXPECT_EQ(client_.got(), (std::vector<std::string>{"OUTPUT first", "OUTPUT second", "OUTPUT third", "CTRL END"}));
  EXPECT_EQ(host_.cleared, 1);
}

// A command's numbered messages reach ERROR and WARN as well as OUTPUT;
// an item nobody watches hears nothing, and plain lines stay on OUTPUT.
TEST_F(Dde, ErrorsAndWarningsReachTheirItems) {
  // E and F numbers both go to ERROR, ahead of their copy on OUTPUT. WARN is not advised, so the W
  // line shows on OUTPUT alone, and a marker in the middle of a line does not count.
  host_.output = {"*** E4102S: symbol not found\n", "*** W1003S: no debug information\n", "plain *** E4 line\n",
                  "*** F9205S: boot ROM missing\n"};
  run([&](Client& c) {
    ASSERT_TRUE(c.connect(service_, "CTRL"));
    advise(c, {"CTRL", "OUTPUT", "ERROR"});
    c.transact({Kind::kExecute, 0, {}, "SET BREAK nowhere"});
    c.until_end();
  });
  EXPECT_EQ(client_.got(), (std::vector<std::string>{
                               "ERROR *** E4102S: symbol not found", "OUTPUT *** E4102S: symbol not found",
                               "OUTPUT *** W1003S: no debug information", "OUTPUT plain *** E4 line",
                               "ERROR *** F9205S: boot ROM missing", "OUTPUT *** F9205S: boot ROM missing",
                               "CTRL END"}));
}

TEST_F(Dde, WithoutADebugSessionTheAnswerIsBusy) {
  // The refusal reaches the client as advise data on CTRL, and the command line never gets to the
  // debugger.
  host_.debugging = false;
  run([&](Client& c) {
    ASSERT_TRUE(c.connect(service_, "CTRL"));
    advise(c, {"CTRL", "OUTPUT"});
    c.transact({Kind::kExecute, 0, {}, "GO"});
    c.until_end();
  });
  EXPECT_EQ(client_.got(), std::vector<std::string>{"CTRL BUSY"});
  EXPECT_TRUE(host_.executed.empty());
}

TEST_F(Dde, AClientThatNeverAnswersGetsInitAndTheServerGoesOn) {
  // Shortened from the default of 3000 so the test is quick; the default is checked on its own at
  // the end.
  server_.set_answer_wait(300);
  host_.output = {"one\n"};
  const auto start = std::chrono::steady_clock::now();
  run([&](Client& c) {
    ASSERT_TRUE(c.connect(service_, "CTRL"));
    advise(c, {"CTRL", "OUTPUT"});
    // From here data() logs without poking. It comes after the advises, so the conversation itself
    // is set up normally.
    c.ack.clear();
    c.transact({Kind::kExecute, 0, {}, "DUMP 0"});
    c.until_end(2000);
  });
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(server_.text(hq::DdeItem::kCtrl), "INIT");
  const auto got = client_.got();
  // Guards the two indexed checks below; posts after INIT are allowed.
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[0], "OUTPUT one");
  EXPECT_EQ(got[1], "CTRL INIT");
  EXPECT_LT(took, std::chrono::seconds(8));
  EXPECT_EQ(hq::kDdeAnswerWaitMs, 3000);
}

TEST_F(Dde, TextsAreCutToTheirItemsAndBadPokesAreNotProcessed) {
  int32_t big_poke = 0, other = 0, item = 0;
  std::string requested;
  host_.output = {};
  run([&](Client& c) {
    ASSERT_TRUE(c.connect(service_, "CTRL"));
    advise(c, {"CTRL", "OUTPUT"});
    // Two mebibytes must get an ordinary answer and not cost the link, as the later steps use the
    // same conversation.
    big_poke = c.transact({Kind::kPoke, 0, "CTRL", std::string(2 * 1024 * 1024, 'x')}).answer;
    other = c.transact({Kind::kPoke, 0, "OUTPUT", "Ack"}).answer;
    item = c.transact({Kind::kAdviseStart, 0, "NOSUCH", {}}).answer;
    c.transact({Kind::kExecute, 0, {}, std::string(5000, 'D')});
    c.until_end();
    // The answer to the acknowledgement of END may still be unread; transact skips it by its count
    // before taking this one.
    requested = c.transact({Kind::kRequest, 0, "CTRL", {}}).b;
  });
  EXPECT_EQ(big_poke, plat::dde::kNotProcessed);
  EXPECT_EQ(other, plat::dde::kNotProcessed);
  EXPECT_EQ(item, plat::dde::kRefused);
  ASSERT_EQ(host_.executed.size(), 1u);
  // The 5000 characters sent are cut to 1024, and the cut line is still executed.
  EXPECT_EQ(host_.executed[0].size(), 1024u);
  EXPECT_EQ(requested, "END");
}

TEST_F(Dde, WarnHearsTheProgramEndAndADisconnectEndsEveryAdvise) {
  run([&](Client& c) {
    ASSERT_TRUE(c.connect(service_, "CTRL"));
    advise(c, {"CTRL", "WARN"});
  });
  // run() is over, so the client needs a new thread to read and acknowledge while the announcement
  // is made on this one. WARN text does not stop until_end; 1500 ms of quiet does.
  std::thread t([&] { client_.until_end(1500); });
  server_.AnnounceTermination();
  t.join();
  EXPECT_EQ(client_.got(), std::vector<std::string>{"WARN <<Program Terminate>>"});
  client_.link.send({Kind::kDisconnect, 0, {}, {}});
  // The disconnect has only been sent; the server learns of it while polling. Up to 50 polls of 10
  // ms give it time.
  for (int i = 0; i < 50 && server_.advised(hq::DdeItem::kCtrl); ++i) server_.Poll(10);
  EXPECT_FALSE(server_.advised(hq::DdeItem::kCtrl));
  EXPECT_FALSE(server_.advised(hq::DdeItem::kWarn));
}

TEST_F(Dde, TheControlItemNeverHoldsMoreThanFifteenCharacters) {
  run([&](Client& c) {
    ASSERT_TRUE(c.connect(service_, "CTRL"));
    advise(c, {"CTRL"});
  });
  // Reads past leftover answers to the first advise data and acknowledges it through data(), while
  // Advise runs on the test's thread.
  std::thread t([&] {
    std::optional<Message> m = client_.link.receive(3000);
    while (m && m->kind != Kind::kData) m = client_.link.receive(3000);
    if (m) client_.data(*m);
  });
  // Twenty characters go in; the ten digits and A to E, fifteen in all, remain both in the item
  // and in what the client gets.
  EXPECT_EQ(server_.Advise(hq::DdeItem::kCtrl, "0123456789ABCDEFGHIJ"), 1);
  t.join();
  EXPECT_EQ(server_.text(hq::DdeItem::kCtrl), "0123456789ABCDE");
  EXPECT_EQ(client_.got(), std::vector<std::string>{"CTRL 0123456789ABCDE"});
}

TEST_F(Dde, AClientThatGoesDuringAPostEndsTheWait) {
  host_.output = {"one\n", "two\n"};
  const auto start = std::chrono::steady_clock::now();
  run([&](Client& c) {
    ASSERT_TRUE(c.connect(service_, "CTRL"));
    advise(c, {"CTRL", "OUTPUT"});
    c.ack.clear();
    // Sent without transact: the loop below skips the answer along with anything else that is not
    // data, and the post is never acknowledged.
    c.link.send({Kind::kExecute, 0, {}, "DUMP 0"});
    // The first post comes; the client goes instead of answering.
    std::optional<Message> m = c.link.receive(5000);
    while (m && m->kind != Kind::kData) m = c.link.receive(5000);
    c.link.close();
  });
  // run() stops serving once the client's part is done, so whatever is left, including a command
  // still pending, is served here in the same way.
  for (int i = 0; i < 100 && (server_.pending() || server_.advised(hq::DdeItem::kCtrl)); ++i) {
    server_.Poll(10);
    if (host_.posted) {
      host_.posted = false;
      server_.RunPendingCommand();
    }
  }
  EXPECT_FALSE(server_.advised(hq::DdeItem::kOutput));
  // This test keeps the default answer wait of 3000 ms, so a limit of 2500 fails if even one wait
  // runs to its end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500)) << "no full wait";
}

}  // namespace
