// The prototype's notices and the tool's project requests over stand-in
// library, debugger and manager functions put straight into the binder's
// slots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "ide/addins/zipc/model/link.h"
#include "ide/addins/zipc/model/project.h"
#include "ide/addins/zipc/model/vip.h"
#include "ide/shared/string_list.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace zipc;

// Satisfies Link's need for a channel. Each text sent through it is answered with 0 and leaves no
// record, so a test cannot see channel traffic here.
struct NullChannel : Channel {
  intptr_t SendZipcText(int, int, std::string_view) override { return 0; }
};

// What the stand-ins answer and what they were asked.
struct World {
  std::vector<std::string> calls;
  // Library.
  int connect = 1, reset = 1, items = 1, major = 2, support_bits = -1;
  struct Port {
    std::string text;
    uint16_t direction, width;
  };
  std::vector<Port> ports;
  int interrupt_ok = 1;
  uint32_t interrupt = 0;
  int timer_ok = 1, timer_a = 1, timer_b = 1;
  uint64_t timeout = 0;
  int timer_max_ok = 1, now_ok = 1;
  uint64_t now = 0;
  // Unit is the element size in bytes and count the number of elements, so the defaults describe a
  // block of 2 * 3 = 6 bytes.
  uint32_t unit = 2;
  uint16_t count = 3;
  int info_ok = 1, ary_ok = 1, set_ary = 1;
  std::vector<uint8_t> tool_memory;
  // Debugger.
  int io_max = 0;
  std::map<int, int> io_count;
  uint32_t cycle_low = 0, cycle_high = 0;
  int cycle_ok = 1, clear_ok = 1, ext_int = 1, max_timers = 4;
  // Target memory as single bytes by address. Bytes never written read as 0.
  std::map<uint32_t, uint8_t> target;
  int refreshes = 0;
  // Manager.
  std::string project_dir, project_name = "demo", current_project, open_workspace;
  std::vector<std::string> project_list;
  // Folder path to position. The root is the empty path at position 1, and 0 is the answer for a
  // path not found. New folders count up from 100, so a parent number in the log tells which
  // folder was meant.
  std::map<std::string, intptr_t> positions{{"", 1}};
  intptr_t next_position = 100;
  int project_type = 4;
  // Tool's project answers.
  std::string tool_path;
  int32_t os_flag = 0;
  std::string make_block;
  // Configurator.
  intptr_t first_rcf = -1;
  std::string rcf_file, ini_name, rcf_from_ini;
  int can_save = 0;
};
World& w() {
  static World world;
  return world;
}
void log(const std::string& s) { w().calls.push_back(s); }
std::string text(intptr_t p) { return reinterpret_cast<const char*>(p); }

// The unary plus turns a lambda without captures into a function pointer, which can then be stored
// in an untyped slot. A lambda with captures does not compile here. The cast drops the signature,
// so the compiler cannot check that a lambda's parameters and return type match what the slot's
// caller expects.
template <typename F>
void* fn(F f) {
  return reinterpret_cast<void*>(+f);
}

class Fixture : public ::testing::Test {
 protected:
  Fixture() {
    // Must come first: the world still holds what the previous test left in it, and a derived
    // fixture sets its own values after this constructor has run.
    w() = World{};
    // Library.
    api.set(kFrmGetIdeClassName, fn([](char* b, int n) { return std::snprintf(b, n, "MeridaxDuzidazed513"), 1; }));
    api.set(kZipcGetIFSupportVersion, fn([](uint16_t* major, void*, void*) { return *major = uint16_t(w().major), 1; }));
    api.set(kZipcSetIFToolSupport, fn([](int bits) { return w().support_bits = bits, 1; }));
    api.set(kZipcVIPConnect, fn([](const char* c, int f) { return log("connect " + std::string(c) + " " + std::to_string(f)), w().connect; }));
    api.set(kZipcVIPReset, fn([] { return w().reset; }));
    api.set(kZipcGetVIPItemInfo, fn([] { return w().items; }));
    api.set(kZipcIsVIPConnected, fn([] { return 1; }));
    api.set(kZipcVIPDisconnect, fn([](int f) { return log("disconnect " + std::to_string(f)), 1; }));
    // An index outside the list answers 0 and leaves the three outputs untouched.
    api.set(kZipcGetVIPPortData, fn([](int i, char* t, uint16_t* d, uint16_t* wd) {
              if (i < 0 || size_t(i) >= w().ports.size()) return 0;
              std::strcpy(t, w().ports[size_t(i)].text.c_str());
              *d = w().ports[size_t(i)].direction;
              *wd = w().ports[size_t(i)].width;
              return 1;
            }));
    // The number is written even when the answer is a failure, so a failing case shows that the
    // handler goes by the answer and not by the output.
    api.set(kZipcGetVIPIntInfo, fn([](uint32_t* n) { return *n = w().interrupt, w().interrupt_ok; }));
    api.set(kZipcGetTimerInfo, fn([](int, int32_t* a, int32_t* b, uint64_t* t) {
              *a = w().timer_a, *b = w().timer_b, *t = w().timeout;
              return w().timer_ok;
            }));
    api.set(kZipcSetToolTimerMax, fn([](int n) { return log("timer max " + std::to_string(n)), w().timer_max_ok; }));
    api.set(kZipcSetNowToolTime, fn([](int, uint64_t* c) { return w().now = *c, w().now_ok; }));
    api.set(kZipcGetMemDataInfo, fn([](uint32_t, uint32_t* u, uint16_t* c) { return *u = w().unit, *c = w().count, w().info_ok; }));
    // Copies no more than the block asked for and no more than the tool holds. The bytes arrive
    // even when ary_ok is 0, so only the answer tells the handler that the read failed.
    api.set(kZipcGetMemAry, fn([](uint32_t, uint16_t u, uint16_t c, void* b) {
              std::memcpy(b, w().tool_memory.data(), std::min<size_t>(w().tool_memory.size(), size_t(u) * c));
              return w().ary_ok;
            }));
    // Replaces the tool's block whole, so afterwards its length is exactly unit * count. A wrong
    // size from the handler therefore shows up when the vector is compared.
    api.set(kZipcSetMemAry, fn([](uint32_t, uint16_t u, uint16_t c, void* b) {
              w().tool_memory.assign(static_cast<uint8_t*>(b), static_cast<uint8_t*>(b) + size_t(u) * c);
              return w().set_ary;
            }));
    // Debugger.
    api.set(kDebResetIOPort, fn([](int l) { log("reset io " + std::to_string(l)); }));
    api.set(kDebGetIOMaxPort, fn([](int) { return w().io_max; }));
    api.set(kDebGetIOPortCount, fn([](int l) { return w().io_count[l]; }));
    // Counts the port before logging it and always accepts. A refusal in the port table test thus
    // comes from the caller's own limit, not from this answer.
    api.set(kDebSetIOPort, fn([](int l, uint32_t a, int s) {
              ++w().io_count[l];
              char b[64];
              std::snprintf(b, sizeof b, "io %d 0x%x %d", l, a, s);
              return log(b), 1;
            }));
    api.set(kDebSetExtInt, fn([](unsigned n, unsigned o, unsigned c) {
              return log("ext " + std::to_string(n) + " " + std::to_string(o) + " " + std::to_string(c)), w().ext_int;
            }));
    api.set(kDebSetTimeout, fn([](int id, uint32_t a, uint32_t b, int e) {
              return log("timeout " + std::to_string(id) + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(e)), 1;
            }));
    api.set(kDebGetTimerMaxcount, fn([] { return w().max_timers; }));
    api.set(kDebGetTotalCycle, fn([](uint32_t* l, uint32_t* h) { return *l = w().cycle_low, *h = w().cycle_high, w().cycle_ok; }));
    api.set(kDebClearCycle, fn([] { return w().clear_ok; }));
    api.set(kDebSetMemory, fn([](uint32_t a, intptr_t v, unsigned s) {
              // Stores low byte first: the value 0x1234 with size 2 at 0x200 puts 0x34 at 0x200
              // and 0x12 at 0x201.
              for (unsigned i = 0; i < s; ++i) w().target[a + i] = uint8_t(uint64_t(v) >> (8 * i));
              char b[64];
              std::snprintf(b, sizeof b, "set 0x%x 0x%lx %u", a, long(v), s);
              return log(b), uint16_t{1};
            }));
    api.set(kDebGetMemory, fn([](uint32_t a, int* v, unsigned s) {
              uint32_t x = 0;
              for (unsigned i = 0; i < s; ++i) x |= uint32_t(w().target[a + i]) << (8 * i);
              *v = int(x);
              return uint16_t{1};
            }));
    api.set(kDebRefreshWindows, fn([] { ++w().refreshes; }));
  }
  // Copies each line into a string, because the view need not stay valid after the hook returns.
  // Call it after up() to keep lines from the start out of the comparison.
  void trace_on() { link.hooks().trace = [this](std::string_view l) { traced.emplace_back(l); }; }
  // Brings the link up and then drops the connect call from the log, so tests list only what their
  // notices cause. A failed ASSERT leaves this helper alone; the test body that called it still
  // goes on.
  void up() {
    StartVip(link);
    ASSERT_TRUE(state.vip);
    w().calls.clear();
  }

  // Members are built in the order declared, so api, state and channel must stay ahead of link,
  // which takes all three. The link already exists when the constructor body fills the slots, so
  // the tests rely on it seeing later changes to api.
  CInterface api;
  LinkState state;
  NullChannel channel;
  Link link{api, state, channel};
  std::vector<std::string> traced;
};

using VipTest = Fixture;

TEST_F(VipTest, NothingBeforeStart) {
  for (int code = 0; code <= 15; ++code) EXPECT_EQ(OnVipNotify(link, uintptr_t(code), 5), 0) << code;
  EXPECT_TRUE(w().calls.empty());
}

TEST_F(VipTest, StartTellsTheSupportAndComesUpOnlyWhenResetAndItemsSucceed) {
  StartVip(link);
  EXPECT_TRUE(state.vip);
  EXPECT_EQ(w().support_bits, 15);
  EXPECT_EQ(w().calls, std::vector<std::string>{"connect MeridaxDuzidazed513 1"});
  // Cleared by hand, because the flag left from the first start would hide whether the second one
  // set it.
  state.vip = false;
  w().major = 1;
  w().items = 0;
  StartVip(link);
  // Major version 2 gave the support bits 15 and version 1 gives 7. The bits are told even though
  // this start fails at the items.
  EXPECT_EQ(w().support_bits, 7);
  EXPECT_FALSE(state.vip);
  // Items are good again before connect is made to fail, so connect is the only reason for the
  // last refusal.
  w().items = 1;
  w().connect = 0;
  StartVip(link);
  EXPECT_FALSE(state.vip);
}

TEST_F(VipTest, PortTableSkipsUnusableAndOverTheLimit) {
  up();
  w().ports.push_back({"10", 1, 8});   // width 8
  w().ports.push_back({"11", 0, 1});   // no direction
  w().ports.push_back({"zz", 2, 2});   // not hexadecimal: address 0
  // Decimal texts 100 to 119 are read as hexadecimal addresses 0x100 to 0x119. They follow three
  // earlier entries, so text 100 + i sits at index 3 + i.
  for (int i = 0; i < 20; ++i) w().ports.push_back({std::to_string(100 + i), 1, 1});
  EXPECT_EQ(OnVipNotify(link, 4, intptr_t(w().ports.size())), 1);
  // The table keeps one entry per port the tool announced, including those not usable. Positions
  // therefore match the tool's own numbering, and index -1 marks an unfilled entry.
  ASSERT_EQ(state.ports.size(), 23u);
  EXPECT_EQ(state.ports[0].index, -1);
  EXPECT_EQ(state.ports[1].index, -1);
  EXPECT_EQ(state.ports[2].address, 0u);
  // Sixteen ports of width 1 fit. They are entries 3 to 18, so the last one taken is text 115 at
  // address 0x115, and entry 19 is the seventeenth and stays unfilled.
  EXPECT_EQ(w().io_count[1], 16);
  EXPECT_EQ(state.ports[18].index, 18);
  EXPECT_EQ(state.ports[18].address, 0x115u);
  EXPECT_EQ(state.ports[19].index, -1);
  // The width 8 port had the text 10, but an unfilled entry is not found by address.
  EXPECT_EQ(state.port_at(0x10), nullptr);
  EXPECT_EQ(state.port_at(0x100)->index, 3);
  ASSERT_NE(state.port_named("107"), nullptr);
  EXPECT_EQ(state.port_named("107")->address, 0x107u);
  EXPECT_EQ(w().calls.front(), "reset io 1");
  // A count of 0 keeps the table; an absurd one too, refused.
  EXPECT_EQ(OnVipNotify(link, 4, 0), 1);
  EXPECT_EQ(OnVipNotify(link, 4, intptr_t{1} << 40), 0);
  EXPECT_EQ(OnVipNotify(link, 4, -1), 0);
  EXPECT_EQ(state.ports.size(), 23u);
  // 100 000 ports the debugger cannot take: every entry stays unfilled.
  w().ports.assign(100000, {"zz", 0, 1});
  EXPECT_EQ(OnVipNotify(link, 4, 100000), 1);
  EXPECT_EQ(state.ports.size(), 100000u);
  // The texts would all give address 0, yet a lookup of 0 finds nothing, since unfilled entries do
  // not count as a match.
  EXPECT_EQ(state.port_at(0), nullptr);
  // Notice 3 ends the link and the table with it.
  EXPECT_EQ(OnVipNotify(link, 3, 0), 1);
  EXPECT_FALSE(state.vip);
  EXPECT_TRUE(state.ports.empty());
}

TEST_F(VipTest, ToolMemoryIntoTheTargetElementByElement) {
  up();
  w().tool_memory = {0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A};
  EXPECT_EQ(OnVipNotify(link, 11, 0x200), 1);
  // The six bytes are taken as three elements of two bytes, low byte first: 34 12 becomes 0x1234,
  // and the address moves on by 2 for each element.
  EXPECT_EQ(w().calls, (std::vector<std::string>{"set 0x200 0x1234 2", "set 0x202 0x5678 2", "set 0x204 0x9abc 2"}));
  // The windows are refreshed once for the block, not once per element.
  EXPECT_EQ(w().refreshes, 1);
  // And back: the target's bytes become the tool's block.
  w().tool_memory.clear();
  EXPECT_EQ(OnVipNotify(link, 14, 0x200), 1);
  EXPECT_EQ(w().tool_memory, (std::vector<uint8_t>{0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A}));
  // A unit of 3 bytes or a failing block read changes nothing.
  w().calls.clear();
  w().unit = 3;
  // The unit is rejected before any write to the target, as the empty log at the end confirms.
  EXPECT_EQ(OnVipNotify(link, 13, 0x200), 0);
  w().unit = 2;
  w().ary_ok = 0;
  EXPECT_EQ(OnVipNotify(link, 11, 0x200), 0);
  EXPECT_TRUE(w().calls.empty());
}

TEST_F(VipTest, CycleCountIsOneValueAndTracedLowFirst) {
  up();
  trace_on();
  w().cycle_low = 0x10;
  w().cycle_high = 0x2;
  EXPECT_EQ(OnVipNotify(link, 9, 0), 1);
  // The high half moves up 32 bits: 0x2 and 0x10 make 0x200000010. The trace prints the two halves
  // in decimal, low before high, hence 16,2.
  EXPECT_EQ(w().now, 0x200000010ull);
  EXPECT_EQ(traced, (std::vector<std::string>{"VIP Notify message = 9\r\n", "VIP GET TIMER NUM = 16,2\r\n"}));
}

TEST_F(VipTest, ResultsOfTheOtherNotices) {
  up();
  trace_on();
  struct Case {
    uintptr_t code;
    std::function<void()> arrange;
    intptr_t result;
  };
  // Each row arranges one departure from the defaults. Code 99 stands for a notice the handler
  // does not know, which answers 0 like a failure.
  const Case cases[] = {
      {6, [] { w().interrupt = 5; }, 1},
      {6, [] { w().interrupt_ok = 0; }, 0},
      {6, [] { w().ext_int = 0; }, 0},
      {7, [] { w().timeout = 0x300000007ull; }, 1},
      {7, [] { w().timer_b = 2; }, 0},
      {8, [] {}, 1},
      {8, [] { w().timer_max_ok = 0; }, 0},
      {10, [] {}, 1},
      {10, [] { w().clear_ok = 0; }, 0},
      {12, [] { w().set_ary = 0; }, 0},
      {12, [] { w().count = 0; }, 0},
      {9, [] { w().now_ok = 0; }, 0},
      {99, [] {}, 0},
  };
  for (const Case& c : cases) {
    // The snapshot undoes the row's change after the check, so a failure arranged in one row
    // cannot decide the result of the next.
    const World keep = w();
    c.arrange();
    EXPECT_EQ(OnVipNotify(link, c.code, 3), c.result) << c.code;
    w() = keep;
  }
  w().interrupt = 5;
  w().timeout = 0x300000007ull;
  traced.clear();
  w().calls.clear();
  OnVipNotify(link, 6, 0);
  OnVipNotify(link, 7, 3);
  // The 64-bit timeout 0x300000007 goes to the debugger as low half 7 and high half 3. The leading
  // 3 is the timer number passed with notice 7, not part of the timeout.
  EXPECT_EQ(w().calls, (std::vector<std::string>{"ext 5 1 0", "timeout 3 7 3 1"}));
  EXPECT_EQ(traced, (std::vector<std::string>{"VIP Notify message = 6\r\n", "VIP INTERRUPT NO = 5\r\n",
                                              "VIP Notify message = 7\r\n", "VIP (ID,TIMEOUT) = (3, (7, 3))\r\n"}));
}

// The manager's and the tool's stand-ins for the project requests.
class ProjectTest : public Fixture {
 protected:
  // The base constructor has already reset the world, so the directory set here stays for the
  // test.
  ProjectTest() {
    dir = m513_test::unique_dir("zipc_project_");
    fs::create_directories(dir);
    w().project_dir = dir.string();
    api.set(kManGetProjectDir, fn([](char* b, int n) { return w().project_dir.empty() ? 0 : (std::snprintf(b, size_t(n), "%s", w().project_dir.c_str()), 1); }));
    api.set(kManGetProject, fn([](char* b, int n) { return std::snprintf(b, size_t(n), "%s", w().project_name.c_str()), 1; }));
    api.set(kManGetProjectFilename, fn([](char* b, int n) { return w().current_project.empty() ? 0 : (std::snprintf(b, size_t(n), "%s", w().current_project.c_str()), 1); }));
    api.set(kManGetWorkspaceFilename, fn([](char* b, int n) { return w().open_workspace.empty() ? 0 : (std::snprintf(b, size_t(n), "%s", w().open_workspace.c_str()), 1); }));
    // The list arrives as an integer that holds the address of a StringList, so it is cast back
    // before the paths are added.
    api.set(kManGetProjectFilenameList, fn([](intptr_t list) {
              for (const std::string& p : w().project_list) reinterpret_cast<ide::StringList*>(list)->add(p);
              return intptr_t{1};
            }));
    api.set(kManOpenProject, fn([](const char* p) { return log("open " + std::string(p)), 7; }));
    api.set(kManSetActiveProject, fn([](const char* p) { log("active " + std::string(p)); }));
    api.set(kManAddExistPrjToWsp, fn([](intptr_t p, intptr_t f) { return log("add existing " + text(p) + " " + std::to_string(f)), 8; }));
    api.set(kManNewProject, fn([](intptr_t d, intptr_t n, intptr_t a, intptr_t e, intptr_t f) {
              return log("new " + text(d) + " " + text(n) + " " + text(a) + " [" + text(e) + "] " + std::to_string(f)), 5;
            }));
    // The fourth argument is left out of the log, so the tests below make no statement about it.
    api.set(kManAddNewProject2, fn([](intptr_t d, intptr_t n, intptr_t a, intptr_t, intptr_t f) {
              return log("new in workspace " + text(d) + " " + text(n) + " " + text(a) + " " + std::to_string(f)), 6;
            }));
    api.set(kManNewWorkspace, fn([](intptr_t d, intptr_t n) { return log("workspace " + text(d) + " " + text(n)), 4; }));
    api.set(kManAddMember, fn([](const char* p, int32_t last, int32_t k) {
              return log("member " + std::string(p) + " " + std::to_string(last) + " " + std::to_string(k)), 1;
            }));
    api.set(kManDelMember, fn([](const char* p, int32_t) { return log("del member " + std::string(p)), 1; }));
    // Only logs: the folder's position stays in the map, so a folder deleted in a test is still
    // found afterwards.
    api.set(kManDelFolder, fn([](intptr_t p) { return log("del folder " + text(p)), 1; }));
    api.set(kManGetPrjPagePosition, fn([](intptr_t, const char* f) {
              auto it = w().positions.find(f);
              return it == w().positions.end() ? intptr_t{0} : it->second;
            }));
    // Only folders get a position, and adding the same path twice would give it a new one. Files
    // are logged with the position of their parent.
    api.set(kManAddMemberPRJ, fn([](intptr_t, intptr_t p, intptr_t last, intptr_t kind, intptr_t parent) {
              if (kind == kFolderKind) w().positions[text(p)] = w().next_position++;
              return log("prj " + text(p) + " " + std::to_string(last) + " " + std::to_string(kind) + " " + std::to_string(parent)), 1;
            }));
    api.set(kManGetProjectType, fn([] { return w().project_type; }));
    api.set(kCmnCanSaveFile, fn([](const char*) { return w().can_save; }));
    api.set(kZipcGetMeridaxNewProject, fn([](void* p, void*, void* f) {
              std::strcpy(static_cast<char*>(p), w().tool_path.c_str());
              *static_cast<int32_t*>(f) = w().os_flag;
              return 1;
            }));
    api.set(kZipcGetMeridaxProjectUpdate, fn([](void* p, void*, void* f) {
              std::strcpy(static_cast<char*>(p), w().tool_path.c_str());
              *static_cast<int32_t*>(f) = w().os_flag;
              return 1;
            }));
    api.set(kZipcGetMeridaxWorkSpaceNew, fn([](void* p) { return std::strcpy(static_cast<char*>(p), w().tool_path.c_str()), 1; }));
    api.set(kZipcGetMeridaxMakeInfoSize, fn([](void* s) { return *static_cast<int32_t*>(s) = int32_t(w().make_block.size()), 1; }));
    api.set(kZipcGetMeridaxMakeInfo, fn([](void* b) { return std::memcpy(b, w().make_block.data(), w().make_block.size()), 1; }));
    api.set(kRcfGetFirstFilename, fn([](int32_t) { return w().first_rcf; }));
    api.set(kRcfGetNextFilename, fn([](int32_t, intptr_t*, char* b, int n) { return std::snprintf(b, size_t(n), "%s", w().rcf_file.c_str()), 1; }));
    // With no INI name set, the output buffer becomes an empty string, which is how the request
    // learns that the conversion gave nothing.
    api.set(kRcfConvertRcfToIni, fn([](const char*, char* out, int n) { std::snprintf(out, size_t(n), "%s", w().ini_name.c_str()); }));
    api.set(kZipcSetMeridaxConfigFile, fn([](void* p) { return log("config to tool " + std::string(static_cast<char*>(p))), 1; }));
  }
  ~ProjectTest() override { fs::remove_all(dir); }
  intptr_t request(uintptr_t code) { return OnProjectNotify(ctx, code); }
  // Reads in binary mode so that the carriage returns stay comparable. A missing group file gives
  // an empty string.
  std::string group() {
    std::ifstream in(dir / "demo.zgf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir;
  bool workspace = false;
  bool bridge = true;
  std::vector<std::string> boxes;
  // Both callbacks read this fixture when they are called, so a test can change the bridge flag
  // between requests.
  ProjectContext ctx{api, false, [this] { return bridge; }, [this](const std::string& t) { boxes.push_back(t); }};
};

TEST_F(ProjectTest, MakeInformationInWorkspaceModeAndItsUpdate) {
  ctx.workspace_mode = true;
  const std::string a = (dir / "a.c").string(), b = (dir / "b.c").string();
  // The file must really exist, since the later update deletes only members whose file is still
  // there.
  std::ofstream(a) << "";
  std::ofstream(b) << "";
  // An entry is a path, a space and a folder, ended by a zero byte; an empty entry closes the
  // block. The zero bytes are added as counted strings because a literal would end at the first
  // one.
  w().make_block = a + " src\\drv" + std::string(1, '\0') + b + " gen" + std::string(2, '\0');
  EXPECT_EQ(request(kReqMakeInfo), 1);
  EXPECT_EQ(group(), "[AddMember]\r\nSrcFile0=" + a + "\r\nFolder0=src\\drv\r\nSrcFile1=" + b + "\r\nFolder1=gen\r\n");
  // Positions show the nesting: src is made under the root 1 and gets 100, src\drv under 100 gets
  // 101, and gen gets 102. The number after the path is 1 for the last file, b.c, and 0 for a.c
  // before it.
  EXPECT_EQ(w().calls, (std::vector<std::string>{"prj src 1 17 1", "prj src\\drv 1 17 100", "prj " + a + " 0 0 101",
                                                 "prj gen 1 17 1", "prj " + b + " 1 0 102"}));
  // One entry now: every member of the old set whose file is still there
  // goes, and every old folder, deepest first.
  fs::remove(b);
  w().calls.clear();
  w().make_block = (dir / "c.c").string() + " gen" + std::string(1, '\0');
  EXPECT_EQ(request(kReqMakeInfo), 1);
  const std::vector<std::string> expected{"del member " + a, "del folder src\\drv", "del folder src", "del folder gen",
                                          "prj " + (dir / "c.c").string() + " 1 0 102"};
  EXPECT_EQ(w().calls, expected);
  EXPECT_EQ(group(), "[AddMember]\r\nSrcFile0=" + (dir / "c.c").string() + "\r\nFolder0=gen\r\n");
}

TEST_F(ProjectTest, MakeInformationOutsideWorkspaceAndItsBadBlocks) {
  // No final empty entry: read to the given size.
  w().make_block = "one.c" + std::string(1, '\0') + "two.c";
  EXPECT_EQ(request(kReqMakeInfo), 1);
  // Outside workspace mode the files go through the plain member call, and the number after the
  // name is 1 only for the last one.
  EXPECT_EQ(w().calls, (std::vector<std::string>{"member one.c 0 0", "member two.c 1 0"}));
  // A word longer than any path: nothing changes.
  w().calls.clear();
  const std::string before = group();
  w().make_block = std::string(5000, 'x') + std::string(1, '\0');
  // The block is refused before the old members are deleted or the group file is rewritten, so a
  // bad block cannot leave the project half updated.
  EXPECT_EQ(request(kReqMakeInfo), 0);
  EXPECT_TRUE(w().calls.empty());
  EXPECT_EQ(group(), before);
  // A group file of binary bytes is replaced whole.
  std::ofstream(dir / "demo.zgf", std::ios::binary) << std::string("\x01\xff\0[\x80=", 6);
  w().make_block = std::string("three.c") + std::string(1, '\0');
  EXPECT_EQ(request(kReqMakeInfo), 1);
  EXPECT_EQ(group(), "[AddMember]\r\nSrcFile0=three.c\r\n");
  // An empty block answers 1 and changes nothing.
  w().make_block.clear();
  EXPECT_EQ(request(kReqMakeInfo), 1);
}

TEST_F(ProjectTest, FoldersAreMadeWithTheirParents) {
  // The answer is the position of the innermost folder: src takes 100 and drv below it 101.
  EXPECT_EQ(CreateProjectFolder(api, "src\\drv"), 101);
  EXPECT_EQ(w().calls, (std::vector<std::string>{"prj src 1 17 1", "prj src\\drv 1 17 100"}));
  w().calls.clear();
  // A folder that already exists is answered from its position without a manager call. A path with
  // an empty first part, or an empty path, gives 0 and creates nothing.
  EXPECT_EQ(CreateProjectFolder(api, "src\\drv"), 101);
  EXPECT_EQ(CreateProjectFolder(api, "\\top"), 0);
  EXPECT_EQ(CreateProjectFolder(api, ""), 0);
  EXPECT_TRUE(w().calls.empty());
  // The closing backslash is dropped, then the path is shortened one part at a time, so children
  // go before their parents.
  DeleteProjectFolder(api, "a\\b\\c\\");
  EXPECT_EQ(w().calls, (std::vector<std::string>{"del folder a\\b\\c", "del folder a\\b", "del folder a"}));
}

TEST_F(ProjectTest, ProjectsAndWorkspaces) {
  w().tool_path = "/work/zipc/Demo.prj";
  // Differs from the tool's path only in upper and lower case. The paths count as the same
  // project, so the update answers 1 and nothing is opened.
  w().current_project = "/WORK/zipc/demo.PRJ";
  EXPECT_EQ(request(kReqProjectUpdate), 1);
  w().current_project = "/work/other.prj";
  EXPECT_EQ(request(kReqProjectUpdate), 7);
  EXPECT_EQ(request(kReqNewProject), 5);
  EXPECT_EQ(request(kReqNewWorkspace), 0);  // only in workspace mode
  ctx.workspace_mode = true;
  EXPECT_EQ(request(kReqNewProject), 5);  // no workspace open
  w().open_workspace = "/work/all.wsp";
  EXPECT_EQ(request(kReqNewProject), 6);
  // In workspace mode the project list decides. A listed project, again compared without regard to
  // case, is made active and answers 1; one not listed is added and gives the manager's 8.
  w().project_list = {"/work/zipc/demo.prj"};
  EXPECT_EQ(request(kReqProjectUpdate), 1);
  w().project_list = {"/work/x.prj"};
  EXPECT_EQ(request(kReqProjectUpdate), 8);
  w().tool_path = "/work/new/Big.wsp";
  EXPECT_EQ(request(kReqNewWorkspace), 4);
  EXPECT_EQ(w().calls, (std::vector<std::string>{
                           "open /work/zipc/Demo.prj", "new /work/zipc Demo Demo.abs [] 0",
                           "new /work/zipc Demo Demo.abs [] 0", "new in workspace /work/zipc Demo Demo.abs 0",
                           "active /work/zipc/Demo.prj", "add existing /work/zipc/Demo.prj 1", "workspace /work/new Big"}));
}

TEST_F(ProjectTest, RealTimeOsRequestsNeedTheBridge) {
  bridge = false;
  w().tool_path = "/work/os.prj";
  w().os_flag = 1;
  EXPECT_EQ(request(kReqNewProject), 0);
  EXPECT_EQ(request(kReqConfigToTool), 0);
  EXPECT_EQ(boxes, (std::vector<std::string>{"VANTOS  was not installed.", "VANTOS  was not installed."}));
  // Without the bridge the request ends at the message box, before a project is created or a file
  // is converted.
  EXPECT_TRUE(w().calls.empty());
  bridge = true;
  // No configurator file: 0; a conversion without an INI name: 1, nothing sent.
  EXPECT_EQ(request(kReqConfigToTool), 0);
  w().first_rcf = 3;
  w().rcf_file = "/work/os.rcf";
  EXPECT_EQ(request(kReqConfigToTool), 1);
  EXPECT_TRUE(w().calls.empty());
  w().ini_name = "/work/os.ini";
  w().can_save = 1;
  EXPECT_EQ(request(kReqConfigToTool), 0);
  w().can_save = 0;
  EXPECT_EQ(request(kReqConfigToTool), 1);
  EXPECT_EQ(w().calls, std::vector<std::string>{"config to tool /work/os.ini"});
  // Everything else is still as in the successful request, so the changed project type alone turns
  // the answer to 0.
  w().project_type = 1;
  EXPECT_EQ(request(kReqConfigToTool), 0);
}

TEST(ProjectPaths, SplitAndGroupFile) {
  EXPECT_EQ(split_project_path("/a/b/demo.prj").directory, "/a/b");
  EXPECT_EQ(split_project_path("/a/b/demo.prj").name, "demo");
  // Either kind of slash separates the directory, and only the last extension is cut off, so
  // x.y.prj keeps the name x.y.
  EXPECT_EQ(split_project_path("C:\\z\\x.y.prj").name, "x.y");
  EXPECT_EQ(group_file("/a/b", "demo"), "/a/b/demo.zgf");
  // A directory that already ends in a slash does not get a second one.
  EXPECT_EQ(group_file("/a/b/", "demo"), "/a/b/demo.zgf");
}

}  // namespace
