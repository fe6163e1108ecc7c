// The EasyCODE link over a stand-in debugger: the records it accepts, the
// commands and break points they drive, what the debugger's events send,
// the start of the editor, the menu and the option sheet; and a whole
// exchange with the stand-in editor ecpeer over real endpoints.
#include "ide/addins/easycode/model/link.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "debugger/core/menu/run_menu.h"
#include "ide/addins/shared/break_info.h"
#include "ide/addins/shared/profile.h"
#include "ide/shared/host_link.h"
#include "platform/spawn_request.h"
#include "tests/scratch.h"

namespace easycode {
namespace {

namespace fs = std::filesystem;

// The stand-in debugger: its break points and the calls it was given.
struct Debugger {
  std::vector<DebBreakpointRecord> breaks;
  std::vector<std::string> calls;
  // Makes fake_next fail although fake_first has already reported a position, so a walk breaks off
  // after it has begun.
  bool fail_walk = false;
  int debug_mode = 1;
};
// The fakes below are plain C functions without a context argument, so they reach the running
// test's debugger through this pointer. SetUp sets it and TearDown clears it.
Debugger* g_dbg = nullptr;

// Goes through CBrkInfo rather than filling the fields by hand, so the tests' records have the
// layout that the add-ins' own helper gives.
DebBreakpointRecord make_break(const char* file, int line) {
  addins::CBrkInfo b;
  b.SetText(file);
  b.SetLine(line);
  b.SetType(addins::kBrkTypeLine);
  return b.record();
}

extern "C" int fake_debug_mode() { return g_dbg->debug_mode; }
// Positions count from 1, because 0 is the answer for an empty list.
extern "C" int fake_first(int) { return g_dbg->breaks.empty() ? 0 : 1; }
// Copies out the record at the position and moves the position on, with 0 after the last one. Over
// two break points it runs 1, 2, 0. The position passed in must be one that fake_first or this
// function gave, as it is not checked.
extern "C" int fake_next(int* position, void* record) {
  // Fails before the record or the position is touched.
  if (g_dbg->fail_walk) return -1;
  const size_t i = static_cast<size_t>(*position - 1);
  std::memcpy(record, &g_dbg->breaks[i], sizeof(DebBreakpointRecord));
  *position = i + 1 < g_dbg->breaks.size() ? *position + 1 : 0;
  return 0;
}
// Operation 0 adds a record; another value removes the records of the same line and file name,
// whatever their case. The log keeps the number, so "set 1 main.c:12" is a removal that also takes
// out a break point stored as MAIN.C:12.
extern "C" int fake_set(void* record) {
  const auto& r = *static_cast<const DebBreakpointRecord*>(record);
  g_dbg->calls.push_back("set " + std::to_string(r.operation) + " " + r.text + ":" + std::to_string(r.line));
  if (r.operation == 0) {
    g_dbg->breaks.push_back(r);
  } else {
    std::erase_if(g_dbg->breaks, [&](const DebBreakpointRecord& b) {
      return b.line == r.line && strcasecmp(b.text, r.text) == 0;
    });
  }
  return 0;
}
// Each use defines one C function that logs its own name, so a test can compare the log with the
// names by which the module looks its functions up.
#define FAKE_CALL(name) \
  extern "C" void fake_##name() { g_dbg->calls.push_back(#name); }
FAKE_CALL(UviDebGo)
FAKE_CALL(UviDebStepInto)
FAKE_CALL(UviDebStepOver)
FAKE_CALL(UviDebStepOut)
FAKE_CALL(UviDebReset)
FAKE_CALL(UviDebStop)

const std::map<std::string, void*> kCommon = {
    {"UviFrmGetDebugMode", reinterpret_cast<void*>(&fake_debug_mode)},
    {"UviDebGetFirstBreakpoint", reinterpret_cast<void*>(&fake_first)},
    {"UviDebGetNextBreakpoint", reinterpret_cast<void*>(&fake_next)},
    {"UviDebSetBreakpoint", reinterpret_cast<void*>(&fake_set)},
    {"UviDebGo", reinterpret_cast<void*>(&fake_UviDebGo)},
    {"UviDebStepInto", reinterpret_cast<void*>(&fake_UviDebStepInto)},
    {"UviDebStepOver", reinterpret_cast<void*>(&fake_UviDebStepOver)},
    {"UviDebStepOut", reinterpret_cast<void*>(&fake_UviDebStepOut)},
    {"UviDebReset", reinterpret_cast<void*>(&fake_UviDebReset)},
    {"UviDebStop", reinterpret_cast<void*>(&fake_UviDebStop)},
};

struct Host final : ide::HostServicesLink {
  std::vector<std::string> boxes;
  ide::MenuEntry bar;
  int redraws = 0;
  Host() {
    // The order matters: the menu test looks for the add-in's entries in the fourth popup, index
    // 3. The one plain entry in each popup gives a separator something to stand after.
    for (const char* t : {"&File", "&Edit", "&View", "&Project"}) {
      ide::MenuEntry p;
      p.caption = t;
      p.items.push_back({});
      bar.items.push_back(p);
    }
  }
  int message_box(const ide::BoxRequest& r) override {
    boxes.push_back(r.text);
    return ide::kAnswerOk;
  }
  void set_pane_text(int, const std::string&) override {}
  ide::MenuEntry* main_menu() override { return &bar; }
  void redraw_menu_bar() override { ++redraws; }
};

constexpr pid_t kPartner = 4242;
constexpr uint32_t kPartnerWin = 0x77;

class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::unique_dir("easycode_");
    fs::create_directories(dir_);
    // The endpoints' sockets, whose paths a deep temporary folder would
    // make too long.
    run_ = m513_test::short_dir("easycode_run_");
    ::setenv("XDG_RUNTIME_DIR", run_.c_str(), 1);
    // Settings go to a file in the scratch folder, so a test starts with no editor path and leaves
    // the user's profile alone.
    addins::use_profile(addins::ini_profile((dir_ / "ide.ini").string()));
    g_dbg = &dbg_;
    ide::register_host(&host_);
    auto& s = m_.services();
    // Reads with_common_ at each call, so a test can take the common module away and give it back
    // halfway through.
    s.lookup = [this](const char* name) -> void* {
      if (!with_common_) return nullptr;
      auto it = kCommon.find(name);
      return it == kCommon.end() ? nullptr : it->second;
    };
    // Logs the record before answering, so one that gets no answer is counted too. An empty
    // line_answer_ plays an editor that does not reply.
    s.send = [this](uint32_t to, const std::string& bytes) -> std::optional<int64_t> {
      sent_to_.push_back(to);
      sent_.push_back(*decode(bytes));
      return line_answer_;
    };
    s.running = [this](pid_t) { return partner_running_; };
  }
  void TearDown() override {
    ide::register_host(nullptr);
    addins::use_profile(nullptr);
    g_dbg = nullptr;
    fs::remove_all(dir_);
    fs::remove_all(run_);
  }
  // A record from the partner, as it would come.
  int64_t from_partner(uint32_t type, uint32_t p1 = 0, uint32_t p3 = 0, std::string data = {}, uint32_t size = 0) {
    // Builds a record that passes the module's checks: a cell other than 0, and the same process
    // id in the record as in the sender. RecordChecks shows that breaking either one gets the
    // record refused.
    Record r;
    r.sender = kPartnerWin;
    r.pid = kPartner;
    r.cell = 1;
    r.type = type;
    r.param1 = p1;
    r.param3 = p3;
    r.size = size;
    r.data = std::move(data);
    return m_.on_copy_data({kPartnerWin, "EasyCODE", kPartner}, encode(r));
  }
  std::vector<uint32_t> sent_types() const {
    std::vector<uint32_t> t;
    for (const Record& r : sent_) t.push_back(r.type);
    return t;
  }
  // Leaves the module with a known partner window and file. The process has to be set first, since
  // records are refused while no partner is started. What was sent on the way is cleared, so a
  // test counts from zero.
  void connect_partner(const char* file = "main.c") {
    m_.set_partner(kPartner, 0);
    ASSERT_EQ(from_partner(kPartnerWindow), 1);
    // The data carries its own terminating null, and the flag 1 goes in the size field; with 0
    // there the file name would be dropped.
    from_partner(kCurrentFile, 0, 0, std::string(file) + '\0', 1);
    sent_.clear();
  }

  fs::path dir_, run_;
  Debugger dbg_;
  Host host_;
  CDllManage m_;
  bool with_common_ = true;
  bool partner_running_ = true;
  std::optional<int64_t> line_answer_ = 1;
  std::vector<Record> sent_;
  std::vector<uint32_t> sent_to_;
};

// Takes one good record and spoils a single thing in each case. The good one stands last because
// accepting it sets the partner's window, which the refused cases expect to be still 0.
TEST_F(LinkTest, RecordChecks) {
  m_.set_partner(kPartner, 0);
  Record good;
  good.sender = kPartnerWin;
  good.pid = kPartner;
  good.cell = 1;
  good.type = kPartnerWindow;
  const std::string bytes = encode(good);
  struct Case {
    const char* what;
    std::string bytes;
    pid_t peer;
    int64_t result;
  };
  auto with = [&](auto change) {
    Record r = good;
    change(r);
    return encode(r);
  };
  // Spoils only the first byte, which shows that the signature is compared with regard to case.
  std::string lower = bytes;
  lower[0] = 'e';
  const Case cases[] = {
      {"75 bytes", bytes.substr(0, 75), kPartner, 0},
      {"cell 0", with([](Record& r) { r.cell = 0; }), kPartner, 0},
      {"signature in lower case", lower, kPartner, 0},
      {"another process id", with([](Record& r) { r.pid = kPartner + 1; }), kPartner, 0},
      {"peer not the record's process", bytes, kPartner + 1, 0},
      {"type 0", with([](Record& r) { r.type = 0; }), kPartner, 0},
      {"type 7", with([](Record& r) { r.type = 7; }), kPartner, 0},
      {"2 MB", bytes + std::string(2 << 20, '\0'), kPartner, 0},
      {"the partner's window", bytes, kPartner, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_.on_copy_data({kPartnerWin, "", c.peer}, c.bytes), c.result) << c.what;
    EXPECT_EQ(m_.partner_window(), c.result ? kPartnerWin : 0u) << c.what;
  }
  // No partner started: nothing is taken.
  CDllManage idle;
  // This module never had set_partner called, so the very bytes accepted above are refused.
  EXPECT_EQ(idle.on_copy_data({kPartnerWin, "", kPartner}, bytes), 0);
  // A size field larger than the record reads only what is there.
  for (uint32_t type : {kCurrentFile, kLineChanged, kCommand, kBreakListWanted})
    EXPECT_EQ(from_partner(type, 0, 0, "x", 0xFFFFFFFF), 1);
  // The editor's own end record clears both the process and the window, so a later start begins
  // afresh.
  EXPECT_EQ(from_partner(kPartnerEnds), 1);
  EXPECT_EQ(m_.partner_process(), 0);
  EXPECT_EQ(m_.partner_window(), 0u);
}

// Both separators are cut at, so "C:\w\Sub.C" gives "Sub.C". A "*", an empty path or a flag of 0
// clears the name, and 300 letters are cut to kFileNameLimit. The cases share one module, so each
// clearing case follows a name or an already empty one.
TEST_F(LinkTest, CurrentFileKeepsTheNamePartOrNothing) {
  m_.set_partner(kPartner, kPartnerWin);
  struct Case {
    std::string path;
    uint32_t flag;
    const char* file;
  } const cases[] = {
      {"/src/main.c", 1, "main.c"}, {"C:\\w\\Sub.C", 1, "Sub.C"}, {"*", 1, ""}, {"/src/main.c", 0, ""}, {"", 1, ""},
      {std::string(300, 'a'), 1, ""},
  };
  for (const Case& c : cases) {
    from_partner(kCurrentFile, 0, 0, c.path + '\0', c.flag);
    if (c.path.size() == 300)
      EXPECT_EQ(m_.partner_file(), std::string(kFileNameLimit, 'a'));
    else
      EXPECT_EQ(m_.partner_file(), c.file) << c.path;
  }
}

// The command id travels in param3 and the mode in param1. The accepted modes here are the single
// bits 1, 2, 4 and 8; modes 3 and 16 make no call even with the known id 9501. An id of 9500 or
// 9508 lies outside the range, and 9505, the toggle, has its own test.
TEST_F(LinkTest, CommandsReachTheDebuggerInTheirModes) {
  connect_partner();
  struct Case {
    uint32_t id, mode;
    const char* call;
  } const cases[] = {
      {9501, 1, "UviDebGo"},       {9502, 2, "UviDebStepInto"}, {9503, 4, "UviDebStepOver"},
      {9504, 8, "UviDebStepOut"},  {9506, 1, "UviDebReset"},    {9507, 1, "UviDebStop"},
      {9500, 1, nullptr},          {9508, 1, nullptr},          {9501, 3, nullptr},
      {9501, 16, nullptr},
  };
  for (const Case& c : cases) {
    dbg_.calls.clear();
    // The record is answered with 1 even when its command is ignored, so the result alone does not
    // tell whether the debugger was called.
    EXPECT_EQ(from_partner(kCommand, c.mode, c.id), 1);
    EXPECT_EQ(dbg_.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.id;
  }
  // Without the common module's functions a command is nothing, not a crash.
  with_common_ = false;
  dbg_.calls.clear();
  from_partner(kCommand, 1, kCmdToggle);
  EXPECT_TRUE(dbg_.calls.empty());
}

TEST_F(LinkTest, ToggleSetsOrRemovesAtTheEditorsLine) {
  connect_partner("main.c");
  dbg_.breaks = {make_break("other.c", 12), make_break("MAIN.C", 12)};
  line_answer_ = 12;
  from_partner(kCommand, 1, kCmdToggle);
  // The editor is asked for its line before the list is walked, so the toggle acts on the line
  // answered now and not on a remembered one.
  EXPECT_EQ(sent_types().front(), kLineQuery);
  EXPECT_EQ(m_.partner_line(), 12);
  // Operation 1 is the removal, sent with the partner's spelling of the name although the list
  // holds MAIN.C.
  EXPECT_EQ(dbg_.calls, std::vector<std::string>{"set 1 main.c:12"});
  ASSERT_EQ(dbg_.breaks.size(), 1u);
  // Again at a line without one: set.
  line_answer_ = 30;
  from_partner(kCommand, 1, kCmdToggle);
  EXPECT_EQ(dbg_.calls.back(), "set 0 main.c:30");
  // An editor that does not answer leaves the line as it was.
  line_answer_.reset();
  from_partner(kLineChanged);
  EXPECT_EQ(m_.partner_line(), 30);
  // A failing walk sets nothing.
  dbg_.fail_walk = true;
  dbg_.calls.clear();
  line_answer_ = 40;
  from_partner(kCommand, 1, kCmdToggle);
  // Without a complete walk the module cannot tell whether to set or remove, so it makes no call
  // at all.
  EXPECT_TRUE(dbg_.calls.empty());
}

// The first unanswered query marks the editor as silent, and later events send it nothing. Only a
// new window record lifts that, after which the next query goes out and its answer is taken.
TEST_F(LinkTest, AnEditorThatLeavesARecordUnansweredIsNotWaitedForAgain) {
  connect_partner();
  line_answer_.reset();
  from_partner(kLineChanged);
  // connect_partner cleared the log, so this one record is the query that got no answer.
  ASSERT_EQ(sent_.size(), 1u);
  // Each menu update would wait the whole time again.
  m_.enabled(kStartCommand);
  from_partner(kLineChanged);
  EXPECT_EQ(sent_.size(), 1u);
  // Naming its window again makes it the partner it was.
  ASSERT_EQ(from_partner(kPartnerWindow), 1);
  line_answer_ = 7;
  from_partner(kLineChanged);
  // Naming the window sent nothing itself: the second record is the new line query.
  EXPECT_EQ(sent_.size(), 2u);
  EXPECT_EQ(m_.partner_line(), 7);
}

TEST_F(LinkTest, BreakListCarriesThePartnerFilesLines) {
  connect_partner("main.c");
  dbg_.breaks = {make_break("main.c", 10), make_break("lib.c", 15), make_break("Main.c", 20)};
  EXPECT_EQ(from_partner(kBreakListWanted), 1);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].type, kBreakList);
  // param1 counts the lines and size gives their bytes: two lines of 4 bytes make 8. Main.c counts
  // as the partner's file, lib.c is left out, and the lines keep the debugger's order.
  EXPECT_EQ(sent_[0].param1, 2u);
  EXPECT_EQ(sent_[0].size, 8u);
  EXPECT_EQ(data_lines(sent_[0]), (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(sent_[0].pid, static_cast<uint32_t>(::getpid()));
  EXPECT_NE(sent_[0].cell, 0u);
  EXPECT_EQ(sent_to_[0], kPartnerWin);
  sent_.clear();
  // A broken walk sends no list at all, as a partial one would look complete to the editor.
  dbg_.fail_walk = true;
  from_partner(kBreakListWanted);
  EXPECT_TRUE(sent_.empty());
  // A list far past any real one still goes whole, in one record.
  dbg_.fail_walk = false;
  dbg_.breaks.assign(100001, make_break("main.c", 7));
  from_partner(kBreakListWanted);
  ASSERT_EQ(sent_.size(), 1u);
  // The record's length must follow the count here: 100001 lines take 400004 bytes of data, so a
  // fixed buffer would not do.
  EXPECT_EQ(sent_[0].param1, 100001u);
}

// The cases run in order on one module. Event 1 with another file sends the file, its break list
// and the line to show; event 2 sends the first two alone. Event 2 names the file again although
// event 1 has just sent it, so sending a file does not count as the editor having it. A missing or
// empty record sends nothing for events 10 and 2.
TEST_F(LinkTest, DebuggerEvents) {
  connect_partner("main.c");
  dbg_.breaks = {make_break("main.c", 12)};
  const DebBreakpointRecord same = make_break("MAIN.c", 12), other = make_break("/w/lib.c", 5),
                            empty = make_break("", 0);
  struct Case {
    int event;
    const DebBreakpointRecord* record;
    std::vector<uint32_t> types;
  } const cases[] = {
      {0, nullptr, {kBreakList}},
      {10, &same, {kExecutionLine}},
      {1, &other, {kSourceFile, kBreakList, kExecutionLine}},
      {10, nullptr, {}},
      {2, &other, {kSourceFile, kBreakList}},
      {2, &empty, {}},
      {3, &other, {}},
      {14, nullptr, {}},
  };
  for (const Case& c : cases) {
    sent_.clear();
    m_.update_debugger_info(c.event, c.record);
    EXPECT_EQ(sent_types(), c.types) << "event " << c.event;
  }
  m_.update_debugger_info(10, &same);
  // The line to show travels in param3, not in the data.
  EXPECT_EQ(sent_.back().param3, 12u);
  sent_.clear();
  m_.update_debugger_info(2, &other);
  // The source file goes out with its whole path, unlike the partner's file, of which only the
  // name part is kept.
  EXPECT_EQ(data_text(sent_[0], 4096), "/w/lib.c");
  // For this type the size field holds the length of the whole encoded record, while the break
  // list's size counts the bytes of its lines alone.
  EXPECT_EQ(sent_[0].size, encode(sent_[0]).size());
  // Before the editor names its window nothing goes anywhere.
  m_.set_partner(kPartner, 0);
  // set_partner with window 0 keeps the process but leaves no window to send to.
  sent_.clear();
  m_.update_debugger_info(0, nullptr);
  EXPECT_TRUE(sent_.empty());
}

// The handle is written as a signed number, so -2 stays "-2". A path with a space stays one
// argument, two spaces between options make no empty one, and quotes keep "x y" together, while an
// empty pair of quotes still yields an empty argument.
TEST_F(LinkTest, StartArguments) {
  struct Case {
    const char* path;
    int32_t handle;
    const char* options;
    std::vector<std::string> args;
  } const cases[] = {
      {"/opt/ec/ec", 1234, "", {"/opt/ec/ec", "/AddIn=1234"}},
      {"/opt/Easy CODE/ec", 5, "-a  -b", {"/opt/Easy CODE/ec", "/AddIn=5", "-a", "-b"}},
      {"/ec", -2, "\"x y\" \"\" z", {"/ec", "/AddIn=-2", "x y", "", "z"}},
  };
  for (const Case& c : cases) EXPECT_EQ(start_arguments(c.path, c.handle, c.options), c.args) << c.path;
}

TEST_F(LinkTest, StartAndTheUpdateRules) {
  std::vector<std::string> started;
  pid_t next_pid = 900;
  m_.services().start = [&](const std::vector<std::string>& args, int* error) -> pid_t {
    // Stands in for a failed start: the comma expression stores the error first and then returns
    // -1.
    if (!fs::exists(args.front())) return *error = ENOENT, -1;
    started = args;
    return next_pid;
  };
  // Outside debug mode only Option... is open.
  dbg_.debug_mode = 0;
  EXPECT_FALSE(m_.enabled(kStartCommand));
  EXPECT_FALSE(m_.enabled(kTerminateCommand));
  EXPECT_TRUE(m_.enabled(kOptionCommand));
  // If the debug mode cannot be looked up, the start counts as closed, just as outside a session.
  with_common_ = false;
  EXPECT_FALSE(m_.enabled(kStartCommand));
  with_common_ = true;
  dbg_.debug_mode = 1;
  // No program set: "File not found.", nothing started.
  EXPECT_FALSE(m_.start());
  EXPECT_EQ(host_.boxes, std::vector<std::string>{"File not found."});
  addins::profile().write_string(kSection, kKeyEditor, "/no/such/ec");
  EXPECT_FALSE(m_.start());
  EXPECT_EQ(host_.boxes.back(), "Illegal file.\n/no/such/ec");
  // A failed start must leave no partner behind, or the start command would stay closed.
  EXPECT_EQ(m_.partner_process(), 0);
  const fs::path program = dir_ / "ec";
  // An empty file is enough, because the start above only checks that the path exists.
  std::ofstream(program) << "";
  addins::profile().write_string(kSection, kKeyEditor, program.string());
  addins::profile().write_string(kSection, kKeyOptions, "--mode \"a b\"");
  EXPECT_TRUE(m_.start());
  // init_instance was not called on this module, and the handle it passes on is 0.
  EXPECT_EQ(started, (std::vector<std::string>{program.string(), "/AddIn=0", "--mode", "a b"}));
  EXPECT_EQ(m_.partner_process(), 900);
  EXPECT_FALSE(m_.enabled(kStartCommand));
  EXPECT_TRUE(m_.enabled(kTerminateCommand));
  // The editor closed by its user: forgotten at the next update.
  partner_running_ = false;
  // The check for a living editor is made inside enabled, so this call must come before the look
  // at partner_process.
  EXPECT_TRUE(m_.enabled(kStartCommand));
  EXPECT_EQ(m_.partner_process(), 0);
  // Debugging over: every refresh tells a connected editor it ends.
  partner_running_ = true;
  connect_partner();
  dbg_.debug_mode = 0;
  m_.enabled(kOptionCommand);
  EXPECT_EQ(sent_types(), std::vector<uint32_t>{kEnd});
  // The module only tells the editor to end; it keeps the process until the editor reports its end
  // or is found gone.
  EXPECT_EQ(m_.partner_process(), kPartner);
  sent_.clear();
  m_.on_close();
  EXPECT_EQ(sent_types(), std::vector<uint32_t>{kEnd});
}

// Sent by its number while greyed (no debug session), the start asks
// nothing and starts nothing; in the session it runs.
TEST_F(LinkTest, AGreyedStartRunByItsNumberDoesNothing) {
  dbg_.debug_mode = 0;
  // The result 1 says that the command was this module's, not that it ran. No editor is set in the
  // profile, so the "File not found." box in the second half proves that the start was really
  // tried.
  EXPECT_EQ(m_.on_cmd_msg(kStartCommand, ide::kCommandRun, nullptr), 1);
  EXPECT_TRUE(host_.boxes.empty());
  dbg_.debug_mode = 1;
  EXPECT_EQ(m_.on_cmd_msg(kStartCommand, ide::kCommandRun, nullptr), 1);
  EXPECT_EQ(host_.boxes, std::vector<std::string>{"File not found."});
}

// The fourth popup begins with one entry. The first call adds a separator and a popup, the second
// only a popup, which makes four, with the popups at 2 and 3.
TEST_F(LinkTest, MenuTwiceHasOneSeparatorAndTwoPopups) {
  m_.set_customize_menu();
  m_.set_customize_menu();
  const auto& project = host_.bar.items[3].items;
  EXPECT_EQ(std::count_if(project.begin(), project.end(), [](const ide::MenuEntry& e) { return e.separator; }), 1);
  ASSERT_EQ(project.size(), 4u);
  EXPECT_EQ(project[2].caption, "EasyCODE");
  EXPECT_EQ(project[3].caption, "EasyCODE");
  ASSERT_EQ(project[2].items.size(), 3u);
  EXPECT_EQ(project[2].items[2].caption, "Option...");
  EXPECT_EQ(project[2].items[0].id, kStartCommand);
  char text[64];
  m_.message_string(kTerminateCommand, text, sizeof text);
  EXPECT_STREQ(text, "Termination of an EasyCODE");
  // The buffer still holds the text from the call before, so this shows that an unknown id empties
  // it.
  m_.message_string(1, text, sizeof text);
  EXPECT_STREQ(text, "");
}

TEST_F(LinkTest, OptionSheetOkWritesCancelKeeps) {
  addins::profile().write_string(kSection, kKeyEditor, "/old/ec");
  {
    COptionSheet sheet;
    ASSERT_TRUE(sheet.Open());
    EXPECT_FALSE(sheet.button(ui::kSheetApplyId)->shown);
    EXPECT_FALSE(sheet.button(ui::kSheetHelpId)->shown);
    EXPECT_EQ(sheet.page.path, "/old/ec");
    sheet.page.path = "/new/ec";
    // Set on the page directly, past the length limit of the edit fields, so the model itself has
    // to cut the 300 letters to kOptionLimit when it writes.
    sheet.page.options = std::string(300, 'o');
    EXPECT_EQ(sheet.PressCancel(), ui::PropertySheet::Result::kCancel);
  }
  // Checked before the second sheet opens, as its OK overwrites the same key.
  EXPECT_EQ(addins::profile().get_string(kSection, kKeyEditor, ""), "/old/ec");
  COptionSheet sheet;
  ASSERT_TRUE(sheet.Open());
  sheet.page.path = "/new/ec";
  sheet.page.options = std::string(300, 'o');
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(addins::profile().get_string(kSection, kKeyEditor, ""), "/new/ec");
  EXPECT_EQ(addins::profile().get_string(kSection, kKeyOptions, ""), std::string(kOptionLimit, 'o'));
  // Without a view registered the runner answers Cancel.
  EXPECT_EQ(m_.options(), ide::kAnswerCancel);
}

// The stand-in editor over real endpoints: it names its window, reports
// main.c, asks for a toggle at line 12 and the break list, and prints what
// it receives; the IDE side serves its endpoint as the GUI loop would.
TEST_F(LinkTest, WholeExchangeWithTheStandInEditor) {
  // Registered before init_instance so that the module starts with a main window present. The sink
  // is local, so it is taken off again at the end of the test.
  ide::MainWindowSink sink([](const ide::HostNotice&) { return intptr_t{0}; });
  ide::register_main_window(&sink);
  CDllManage m;
  // Only the lookup is borrowed from the fixture's module, so break points land in dbg_ while
  // records travel through the real endpoint.
  m.services().lookup = m_.services().lookup;
  ASSERT_EQ(m.init_instance(), 1);
  const fs::path script = dir_ / "script", out = dir_ / "out";
  // The two expect lines hold the editor until it has received the break list and then the line to
  // show; the output checks at the end look for the same numbers.
  std::ofstream(script) << "file /src/main.c\nline 12\ncommand 9505\nbreaks\nexpect 0x80000005\n"
                           "expect 0x80000003\n";
  addins::profile().write_string(kSection, kKeyEditor, ECPEER);
  addins::profile().write_string(kSection, kKeyOptions, "--script " + script.string());
  // Close-on-exec keeps the child from inheriting this descriptor besides the one it gets as its
  // output.
  const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  m.services().start = [&](const std::vector<std::string>& args, int* error) {
    plat::SpawnRequest r;
    r.program = args.front();
    r.args = args;
    r.stdout_fd = out_fd;
    return plat::start_program(r, error);
  };
  // The stop is reported once the editor has had its break list.
  int lists = 0;
  // Copied before the member is replaced; a wrapper that called the member would call itself
  // without end.
  auto real_send = m.services().send;
  m.services().send = [&](uint32_t to, const std::string& bytes) {
    if (decode(bytes)->type == kBreakList) ++lists;
    return real_send(to, bytes);
  };
  ASSERT_TRUE(m.start());
  // Kept now, because partner_process falls to 0 when the editor ends and the exit status is still
  // to be collected.
  const pid_t child = m.partner_process();
  // Polls in short turns for at most ten seconds. It returns quietly when the time runs out, so
  // the check after each use is what reports a failure.
  auto serve_until = [&](auto done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) m.endpoint()->poll(20);
  };
  serve_until([&] { return !dbg_.breaks.empty(); });
  ASSERT_EQ(dbg_.breaks.size(), 1u);
  EXPECT_STREQ(dbg_.breaks[0].text, "main.c");
  EXPECT_EQ(dbg_.breaks[0].line, 12);
  // The stop must not be reported earlier: the script expects the break list first and the line to
  // show after it.
  serve_until([&] { return lists > 0; });
  EXPECT_EQ(m.partner_file(), "main.c");
  // The program stopped at the break point.
  DebBreakpointRecord stop = make_break("main.c", 12);
  m.update_debugger_info(10, &stop);
  serve_until([&] { return m.partner_process() == 0; });
  EXPECT_EQ(m.partner_process(), 0) << "the editor did not end";
  EXPECT_TRUE(plat::wait_program(child).succeeded());
  ::close(out_fd);
  std::stringstream text;
  text << std::ifstream(out).rdbuf();
  EXPECT_NE(text.str().find("record 0x80000008"), std::string::npos) << text.str();
  // One break point, so p1 is 1 and the size is 4 bytes.
  EXPECT_NE(text.str().find("record 0x80000005 p1=1 p3=0 size=4 lines=[12]"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("record 0x80000003 p1=0 p3=12"), std::string::npos) << text.str();
  ide::register_main_window(nullptr);
}

}  // namespace
}  // namespace easycode
