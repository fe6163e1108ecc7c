// The issue-system-call dialog on the simulator with the stand-in kernel
// program loaded: the calls offered, the fields each shows, the words the
// request carries, and a call run to its return with its result shown.
#include "debugger/windows/sheets/rtos/syscall_dialog.h"

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "debugger/engine/lookup/program_symbols.h"

namespace {

// The simulator gives memory where it is mapped: the data RAM and the
// program's bank with the vectors.
inline void map_memory() {
  for (const map_area& a : {map_area{{0, 0, 0}, 0xFFFF, 3, {0, 0}}, map_area{{0xFF0000, 0, 0}, 0xFFFFFF, 3, {0, 0}}})
    ASSERT_EQ(map_set_area(&a), 0);
}

using D = CIssueSysCallDlg;

// The kernel's two service routines where its link map puts them.
int routine_of(const char* name, deb_addr* out) {
  const std::string n = name;
  if (n != "sta_tsk" && n != "ter_tsk") return 0;
  *out = deb_addr{n == "sta_tsk" ? 0xFF8002u : 0xFF8010u, 0, 0};
  return 1;
}
int no_text(const deb_addr*, char*, int) { return 0; }
constexpr ProgramSymbols kKernelRoutines{routine_of, no_text};

class IssueSysCall : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ASSERT_EQ(start_simulator("Wv513f3", ""), 0) << box_texts();
    map_memory();
    const std::string program = std::string(M513_KERNEL_PROGRAMS) + "/kernel_calls.abs";
    ASSERT_EQ(DebGetCore()->var_table().LoadProgram(program.c_str(), 2), 0) << err_number_at(0);
    err_clear();
    install_program_symbols(&kKernelRoutines);
    rtos_symbols_reset(1);
    ASSERT_EQ(reg_write(reg_id_of_name("SSP"), 0x0700), 0);
    ASSERT_EQ(reg_write(kRegisterI, 1), 0);
    host_.boxes.clear();
  }
  void TearDown() override {
    install_program_symbols(nullptr);
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  static void choose(D& d, const std::string& name) {
    const auto& e = d.calls.entries();
    const auto it = std::find(e.begin(), e.end(), name);
    ASSERT_NE(it, e.end()) << name;
    d.calls.Choose(static_cast<int>(it - e.begin()));
    d.OnSelChange(D::kCall);
  }
  static constexpr uint32_t kRegisterI = 0x2705, kRegisterIp = 0x4006;
};

TEST_F(IssueSysCall, OffersTheIssuableCallsAndPreselectsByCode) {
  D none;
  none.OnInitDialog();
  ASSERT_EQ(none.calls.GetCount(), 17);
  EXPECT_EQ(none.calls.GetText(none.calls.GetCurSel()), "STA_TSK") << "-1 selects the first";
  for (const char* left_out : {"ROT_RDQ", "SLP_TSK", "WAI_SEM", "WAI_FLG", "CWAI_FLG", "RCV_MSG", "GET_BLK"})
    EXPECT_EQ(std::count(none.calls.entries().begin(), none.calls.entries().end(), left_out), 0) << left_out;
  EXPECT_FALSE(none.Controls().is_shown(D::kWait));
  EXPECT_FALSE(none.Controls().is_shown(D::kWaitLabel));
  D chg(65509);  // the object window's 16 bits of CHG_PRI
  chg.OnInitDialog();
  EXPECT_EQ(chg.calls.GetText(chg.calls.GetCurSel()), "CHG_PRI");
}

struct FieldCase {
  const char* call;
  const char* first_label;
  const char* second_label;  // "" hidden
  int32_t passed[3];         // with 7 and 9 typed
};

TEST_F(IssueSysCall, EachCallShowsItsFieldsAndPassesItsParameterWords) {
  const FieldCase cases[] = {
      {"STA_TSK", "Task ID:", "", {7, 0, 0}},
      {"CHG_PRI", "Task ID:", "Task priority:", {7, 9, 0}},
      // The mailbox's second word goes although no field shows it; the
      // block size is shown but not passed.
      {"PRCV_MSG", "Mailbox ID:", "", {7, 9, 0}},
      {"PGET_BLK", "Memory pool ID:", "Block size:", {7, 0, 0}},
  };
  for (const FieldCase& c : cases) {
    D d;
    d.OnInitDialog();
    choose(d, c.call);
    DialogControls& k = d.Controls();
    EXPECT_EQ(k.text[D::kFirstLabel], c.first_label) << c.call;
    EXPECT_TRUE(k.is_shown(D::kFirst)) << c.call;
    EXPECT_EQ(k.text[D::kSecondLabel], c.second_label) << c.call;
    EXPECT_EQ(k.is_shown(D::kSecond), *c.second_label != 0) << c.call;
    k.text[D::kFirst] = "7";
    k.text[D::kSecond] = "9";
    int16_t code = 0;
    int32_t words[3] = {-1, -1, -1};
    ASSERT_TRUE(d.BuildRequest(code, words)) << c.call;
    EXPECT_EQ(std::vector<int32_t>(words, words + 3), std::vector<int32_t>(c.passed, c.passed + 3)) << c.call;
  }
}

TEST_F(IssueSysCall, ARefusedCallIsShownAndTheDialogClosesButABadParameterKeepsItOpen) {
  D chg;
  chg.OnInitDialog();
  choose(chg, "CHG_PRI");  // the program has no routine for it
  EXPECT_TRUE(chg.OnOK());
  EXPECT_NE(box_texts().find("1283"), std::string::npos) << box_texts();
  EXPECT_EQ(err_count(), 0);

  D bad;
  bad.OnInitDialog();
  bad.Controls().text[D::kFirst] = "no_such_symbol";
  EXPECT_FALSE(bad.OnOK());
  EXPECT_EQ(bad.Focus(), D::kFirst);
  err_clear();
}

// The main window passing the stop on, as the debugger's hosts do; the
// plain test window handles nothing and leaves the stop to the wait.
TEST_F(IssueSysCall, OkEndsWithTheResultWhetherOrNotTheHostPassesTheStopOn) {
  ide::MainWindowSink passing([](const ide::HostNotice& n) {
    if (n.message == ide::kNoticeStopped) DebGetCore()->OnProgramStopped(static_cast<int>(n.lparam));
    return intptr_t{1};
  });
  ide::register_main_window(&passing);
  D sta;
  sta.OnInitDialog();
  sta.Controls().text[D::kFirst] = "1";
  EXPECT_TRUE(sta.OnOK());
  EXPECT_EQ(sta.result, "E_OK");
  EXPECT_EQ(call_func_active(), 0);
  ide::register_main_window(window_);
}

// The kernel built with its symbols: the routines are found by the
// program's own debug information, no stand-in table.
TEST_F(IssueSysCall, TheRoutinesOfAKernelWithSymbolsAreFoundAndCalled) {
  install_program_symbols(nullptr);
  const std::string program = std::string(M513_KERNEL_PROGRAMS) + "/kernel_calls_g.abs";
  ASSERT_EQ(DebGetCore()->var_table().LoadProgram(program.c_str(), 2), 0) << err_number_at(0);
  err_clear();
  uint32_t at = 0;
  ASSERT_EQ(rtos_syscall_routine(-23, &at), 1);
  EXPECT_EQ(at, 0xFF8002u);
  ASSERT_EQ(reg_write(reg_id_of_name("SSP"), 0x0700), 0);
  ASSERT_EQ(reg_write(kRegisterI, 1), 0);
  D ter;
  ter.OnInitDialog();
  choose(ter, "TER_TSK");
  EXPECT_TRUE(ter.OnOK());
  EXPECT_EQ(ter.result, "E_PAR");
}

TEST_F(IssueSysCall, OkRunsTheCallToItsReturnAndShowsItsResult) {
  const uint32_t entry = [] {
    uint32_t v = 0;
    EXPECT_EQ(reg_read(kRegisterIp, &v), 0);
    return v;
  }();
  D sta;
  sta.OnInitDialog();
  sta.Controls().text[D::kFirst] = "1";
  EXPECT_TRUE(sta.OnOK());
  EXPECT_EQ(sta.result, "E_OK");
  EXPECT_NE(box_texts().find("E_OK"), std::string::npos) << box_texts();
  EXPECT_EQ(call_func_active(), 0);
  uint32_t ip = 0;
  ASSERT_EQ(reg_read(kRegisterIp, &ip), 0);
  EXPECT_EQ(ip, entry) << "the program's registers are its own again";

  host_.boxes.clear();
  D ter;
  ter.OnInitDialog();
  choose(ter, "TER_TSK");
  EXPECT_TRUE(ter.OnOK());
  EXPECT_EQ(ter.result, "E_PAR");
}

}  // namespace
