// The real-time kernel's tables and breaks, read from a stand-in kernel
// program loaded into the simulator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/rtos/kernel_breaks.h"
#include "debugger/engine/rtos/kernel_objects.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/rtos/kernel_texts.h"
#include "debugger/engine/tests/program_image.h"
#include "debugger/engine/text/byte_order.h"

namespace {

inline constexpr uint32_t kRegIp = 0x4006;
inline constexpr uint32_t kTcb = 0x1000, kTcbSize = 14;

class Kernel : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(session_.open("Wv513f3", error)) << error;
    ASSERT_TRUE(fixture::load_program(std::string(M513_PROGRAMS) + "/kernel.abs", image_, error)) << error;
    fixture::install_symbols(&image_);
    // As after the load of a program: the lookups the session's start
    // made without it are forgotten.
    rtos_symbols_reset(1);
    ASSERT_EQ(reg_write(kRegIp, *image_.entry), 0);
  }
  void TearDown() override { session_.close(); }

  uint32_t symbol(const char* name) { return image_.symbols.at(name); }
  static uint32_t word(uint32_t address) {
    uint8_t b[2];
    const deb_addr a{address, 0, 0};
    EXPECT_EQ(mem_read(&a, 1, 2, b), 2);
    uint32_t v = 0;
    tgt_get16(b, &v);
    return v;
  }
  static void put_word(uint32_t address, uint32_t value) {
    uint8_t b[2];
    tgt_put16(value, b);
    const deb_addr a{address, 0, 0};
    ASSERT_EQ(mem_write(&a, 1, 2, b), 2);
  }
  static void put_byte(uint32_t address, uint8_t value) {
    const deb_addr a{address, 0, 0};
    ASSERT_EQ(mem_write(&a, 1, 1, &value), 1);
  }
  fixture::Session session_;
  fixture::ProgramImage image_;
};

TEST_F(Kernel, ConstantsAndTheTaskTable) {
  EXPECT_EQ(rtos_tsk_num(), 255u);  // K53_TSK_NUM is 300
  EXPECT_EQ(rtos_sem_num(), 3u);
  EXPECT_EQ(rtos_flg_num(), 10u);
  EXPECT_EQ(rtos_tpri_num(), 4u);
  EXPECT_EQ(rtos_flg_bit_mode(), 1);
  EXPECT_EQ(rtos_timeout_on(), 1);
  EXPECT_EQ(rtos_tcb_size(), kTcbSize);
  EXPECT_EQ(rtos_has_task_debug(), 1);
  uint32_t version = 0;
  EXPECT_EQ(rtos_kernel_version(&version), 1);
  EXPECT_EQ(version, 0x01230000u);

  EXPECT_EQ(rtos_tcb_address(2), kTcb + kTcbSize);
  EXPECT_EQ(rtos_tcb_address(0), 0u);
  EXPECT_EQ(rtos_task_id_at(kTcb + 4 * kTcbSize), 5);
  EXPECT_EQ(rtos_task_id_at(kTcb + 1), 0);
  EXPECT_EQ(rtos_task_id_at(kTcb + 255 * kTcbSize), 0);
  EXPECT_EQ(rtos_is_tcb_address(kTcb + 255 * kTcbSize - 1), 1);
  EXPECT_EQ(rtos_task_id_at16(static_cast<uint16_t>(kTcb + 2 * kTcbSize)), 3);
  EXPECT_EQ(rtos_timer_id_at(symbol("_k53_tmt") + 12), 2);

  // The cache keeps what it found and what it did not.
  deb_addr a{};
  EXPECT_EQ(rtos_sym_lookup("_k53_tcb", &a), 1);
  EXPECT_EQ(rtos_sym_lookup("no_such_symbol", &a), 0);
  EXPECT_EQ(kernel_symbol_state().cache.count("no_such_symbol"), 1u);
  rtos_symbols_reset(0);
  EXPECT_TRUE(kernel_symbol_state().cache.empty());
}

TEST_F(Kernel, Tasks) {
  rtos_task_info t{};
  ASSERT_EQ(rtos_read_task(1, &t), 0);
  EXPECT_EQ(t.status, 2);
  EXPECT_EQ(t.tskpri, 1);
  EXPECT_EQ(t.itskpri, 1);
  EXPECT_EQ(t.stack_pointer, 0x2400u);
  EXPECT_EQ(t.stack_start, 0x1FC0u);
  EXPECT_EQ(t.stack_end, 0x1FFFu);
  EXPECT_EQ(t.tcb_address, kTcb);
  EXPECT_EQ(t.timeouts_on, 1);
  ASSERT_EQ(rtos_read_task(5, &t), 0);
  EXPECT_EQ(t.itskpri, 4);
  EXPECT_EQ(t.stack_start, 0u);
  // In a timed wait behind cyclic handler 1: its delta and its own.
  ASSERT_EQ(rtos_read_task(3, &t), 0);
  EXPECT_EQ(t.status, 9);
  EXPECT_EQ(t.wait_value, 3 + 5);
  // A timed wait outside the timer queue has its own delta only.
  put_byte(kTcb + kTcbSize + 6, 9);
  put_word(kTcb + kTcbSize + 4, 7);
  ASSERT_EQ(rtos_read_task(2, &t), 0);
  EXPECT_EQ(t.wait_value, 7);
}

TEST_F(Kernel, SemaphoresFlagsAndTheirQueues) {
  rtos_sem_info s{};
  ASSERT_EQ(rtos_read_semaphore(1, &s), 0);
  EXPECT_EQ(s.semcnt, 1);
  EXPECT_EQ(s.count_address, symbol("_k53_sct"));
  EXPECT_EQ(s.queue_address, symbol("_k53_sqt"));
  ASSERT_EQ(s.wait_count, 1);
  EXPECT_EQ(s.waiting[0], 2);
  std::free(s.waiting);
  ASSERT_EQ(rtos_read_semaphore(2, &s), 0);
  EXPECT_EQ(s.wait_count, 0);
  EXPECT_EQ(s.waiting, nullptr);

  rtos_flg_info f{};
  ASSERT_EQ(rtos_read_eventflag(9, &f), 0);
  EXPECT_EQ(f.bit_mode, 1);
  EXPECT_EQ(f.flag_address, symbol("_k53_eft") + 1);
  EXPECT_EQ(f.bit, 0);
  EXPECT_EQ(f.flgptn, 0xFFFFFFFFu);
  ASSERT_EQ(rtos_read_eventflag(2, &f), 0);
  EXPECT_EQ(f.flgptn, 0u);
  ASSERT_EQ(f.wait_count, 1);
  EXPECT_EQ(f.waiting[0].task, 4);
  EXPECT_EQ(f.waiting[0].pattern, 10u);  // bit mode: the waiter's status
  char text[2048];
  rtos_fmt_flg_waiter(1, &f.waiting[0], text, 0);
  EXPECT_STREQ(text, "[wtskid]  0004 (waiptn:wai_flg)");
  std::free(f.waiting);
}

TEST_F(Kernel, MailboxesAndPools) {
  rtos_mbx_info m{};
  ASSERT_EQ(rtos_read_mailbox(1, &m), 0);
  EXPECT_EQ(m.queue_kind, kQueueItems);
  EXPECT_EQ(m.tskcnt, 0);
  ASSERT_EQ(m.msgcnt, 3);
  EXPECT_EQ(std::vector<uint32_t>(m.entries, m.entries + 3), (std::vector<uint32_t>{0x3000, 0x3010, 0x3020}));
  std::free(m.entries);
  ASSERT_EQ(rtos_read_mailbox(2, &m), 0);
  EXPECT_EQ(m.queue_kind, kQueueTasks);
  EXPECT_EQ(m.msgcnt, 0);
  ASSERT_EQ(m.tskcnt, 1);
  EXPECT_EQ(m.entries[0], 5u);
  std::free(m.entries);
  ASSERT_EQ(rtos_read_mailbox(3, &m), 0);
  EXPECT_EQ(m.queue_kind, kQueueEmpty);
  EXPECT_EQ(m.mailbox_address, symbol("_k53_mqt") + 12);

  rtos_mpl_info p{};
  ASSERT_EQ(rtos_read_mempool(1, &p), 0);
  EXPECT_EQ(p.blksiz, 0x40);
  EXPECT_EQ(p.avail, 2);
  EXPECT_EQ(p.used, 2);
  EXPECT_EQ(p.queue_kind, kQueueItems);
  ASSERT_EQ(p.blkcnt, 2);
  EXPECT_EQ(p.entries[1], 0x3140u);
  EXPECT_EQ(p.pool_address, symbol("_k53_mqt") + 3 * 6);
  std::free(p.entries);
}

TEST_F(Kernel, HandlersAndTheQueuesOfTime) {
  rtos_cyc_info c{};
  ASSERT_EQ(rtos_read_cyclic(1, &c), 0);
  EXPECT_EQ(c.cycact, 1);
  EXPECT_EQ(c.lfttim, 3);
  EXPECT_EQ(c.cyctim, 10);
  EXPECT_EQ(c.cychdr, 0xFF8100u);
  ASSERT_EQ(rtos_read_cyclic(2, &c), 0);
  EXPECT_EQ(c.cycact, 0);
  rtos_alm_info a{};
  ASSERT_EQ(rtos_read_alarm(1, &a), 0);
  char text[2048];
  rtos_fmt_alarm_time(a.almhdr, a.time_high, a.time_low, text, 0);
  EXPECT_STREQ(text, "[almhdr]  001000  [lfttim]  000100000020");

  rtos_rdq_info r{};
  ASSERT_EQ(rtos_read_ready_queue(1, &r), 0);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(r.tasks[0], 1);
  std::free(r.tasks);
  rtos_tmrq_info t{};
  ASSERT_EQ(rtos_read_timer_queue(&t), 0);
  ASSERT_EQ(t.count, 2);
  rtos_fmt_queue_id(&t.entries[0], text, 1);
  std::string ids = text;
  rtos_fmt_queue_id(&t.entries[1], text, 1);
  EXPECT_EQ(ids + " " + text, "C0001 T0003");
  std::free(t.entries);
  rtos_almq_info q{};
  ASSERT_EQ(rtos_read_alarm_queue(&q), 0);
  ASSERT_EQ(q.count, 1);
  EXPECT_EQ(q.alarms[0], 1);
  std::free(q.alarms);
}

TEST_F(Kernel, TheStatusTextNamesTheWaitObject) {
  char text[2048];
  const struct {
    uint16_t task;
    const char* text;
  } cases[] = {
      {1, "[status]  READY"},
      {2, "[status]  WAIT(wai_sem) (wobjid:0001)"},
      {3, "[status]  WAIT(wai_tsk)"},
      {4, "[status]  WAIT(wai_flg)-SUSPEND (wobjid:0002)"},
      {5, "[status]  WAIT(rcv_msg) (wobjid:0002)"},
  };
  for (const auto& c : cases) {
    rtos_task_info t{};
    ASSERT_EQ(rtos_read_task(c.task, &t), 0);
    EXPECT_EQ(rtos_fmt_task_status(c.task, t.status, t.suscnt, text, 0), 0);
    EXPECT_STREQ(text, c.text);
  }
  // A semaphore wait in no semaphore's queue names none.
  EXPECT_EQ(rtos_fmt_task_status(3, 12, 0, text, 1), 0);
  EXPECT_STREQ(text, "WAIT(wai_sem)");
}

TEST_F(Kernel, AQueueThatNeverReturnsToItsHeaderEnds) {
  // Semaphore 3 leads into tasks 1 and 2, which name each other.
  put_word(symbol("_k53_sqt") + 8, kTcb);
  put_word(kTcb, kTcb + kTcbSize);
  put_word(kTcb + kTcbSize, kTcb);
  rtos_sem_info s{};
  err_clear();
  EXPECT_EQ(rtos_read_semaphore(3, &s), -1);
  EXPECT_EQ(err_number_at(0), 264u);
  EXPECT_EQ(s.wait_count, 0);
  EXPECT_EQ(s.waiting, nullptr);
  // The same for a message list whose last message points back.
  err_clear();
  uint8_t back[4];
  tgt_put32(0x3000, back);
  const deb_addr last{0x3020, 0, 0};
  ASSERT_EQ(mem_write(&last, 1, 4, back), 4);
  rtos_mbx_info m{};
  EXPECT_EQ(rtos_read_mailbox(1, &m), -1);
  EXPECT_EQ(err_number_at(0), 264u);
  EXPECT_EQ(m.msgcnt, 0);
}

TEST_F(Kernel, TheKernelBreakLocations) {
  const uint32_t first = symbol("k53_d_break_p") + 1, second = symbol("k53_d_break2_p");
  ASSERT_EQ(check_xbreak_support(), 0);
  ASSERT_EQ(xbrk_set(0, 0), 0);
  EXPECT_EQ(word(symbol("k53_d_xbrdes")), 0u);
  EXPECT_EQ(word(symbol("k53_d_brkflg")) & 3, 2u);
  ASSERT_EQ(rtos_kernel_breaks_set(), 0);
  deb_addr a{first, 0, 0};
  EXPECT_EQ(brk_kind_at(&a), kBreakKernelHook);
  a.address = second;
  EXPECT_EQ(brk_kind_at(&a), kBreakKernelHook);
  ASSERT_EQ(rtos_kernel_breaks_clear(), 0);
  EXPECT_EQ(brk_kind_at(&a), -1);
  // Without the second location none stays.
  image_.hidden.insert("k53_d_break2_p");
  rtos_symbols_reset(0);
  ASSERT_EQ(rtos_kernel_breaks_set(), 0);
  a.address = first;
  EXPECT_EQ(brk_kind_at(&a), -1);
  EXPECT_EQ(kernel_break_state().breaks_set, 0);
}

TEST_F(Kernel, ArmingChecksTheTaskAndTheCall) {
  ASSERT_EQ(check_sbreak_support(), 0);
  EXPECT_EQ(rtos_xbreak_arm(256, 0), -1);
  EXPECT_EQ(err_number_at(0), 6u);
  err_clear();
  EXPECT_EQ(rtos_sbreak_arm(-23, 256), -1);
  EXPECT_EQ(err_number_at(0), 6u);
  err_clear();
  EXPECT_EQ(rtos_sbreak_arm(-141, 0), -1);  // GET_BLK: the program has no get_blk
  EXPECT_EQ(err_number_at(0), 6u);
  err_clear();
  ASSERT_EQ(rtos_sbreak_arm(-23, 2), 0);
  EXPECT_EQ(word(symbol("k53_d_sbrfnc")), symbol("sta_tsk") & 0xFFFF);
  EXPECT_EQ(word(symbol("k53_d_sbrtsk")), kTcb + kTcbSize);
  EXPECT_EQ(rtos_break_armed_bits(), 1);
  ASSERT_EQ(rtos_sbreak_disarm(), 0);
  EXPECT_EQ(rtos_break_armed_bits(), 0);
  // A new program's start cancels the breaks the session set.
  ASSERT_EQ(xbrk_set(1, 2), 0);
  EXPECT_EQ(word(symbol("k53_d_xbrdes")), kTcb + kTcbSize);
  rtos_symbols_reset(1);
  EXPECT_EQ(break_number_state().xbreak_state, kOsBreakNone);
  EXPECT_EQ(rtos_break_armed_bits(), 0);
}

TEST_F(Kernel, ADispatchBreakStopsTheRun) {
  ASSERT_EQ(check_xbreak_support(), 0);
  ASSERT_EQ(xbrk_set(0, 0), 0);
  EXPECT_EQ(fixture::run_to_stop(kRunGo), "Break at back(H'FF8023) by dispatch task from task ID=<0001> to task ID=<0002>");
  // The run's preparation cleared the kernel's run variables and noted
  // the task that ran; the kernel breaks are gone after the stop.
  EXPECT_EQ(word(symbol("k53_d_xbr_status")) & 0xFF, 0u);
  EXPECT_EQ(word(symbol("k53_d_brkpnt")) & 0xFF, 0u);
  EXPECT_EQ(word(symbol("k53_d_tcb_af_exec")), 0u);
  EXPECT_EQ(word(symbol("k53_d_tcb_bf_exec")), kTcb);
  const deb_addr first{symbol("k53_d_break_p") + 1, 0, 0};
  EXPECT_EQ(brk_kind_at(&first), -1);
}

TEST_F(Kernel, ASystemCallBreakStopsTheRun) {
  ASSERT_EQ(check_sbreak_support(), 0);
  ASSERT_EQ(sbrk_set(static_cast<uint16_t>(-23), 0), 0);
  EXPECT_EQ(fixture::run_to_stop(kRunGo), "Break at called(H'FF8035) by system call <STA_TSK> on task ID=<0002>");
}

// The next session's target holds nothing of the program the last one
// ended with: its start must not read the old kernel's break flag at an
// address the new target does not map (the session would not start).
TEST_F(Kernel, TheNextSessionForgetsTheEndedOnesKernel) {
  ASSERT_EQ(rtos_sym_lookup("k53_d_brkflg", nullptr), 1);
  dbg_session_end();
  fixture::remove_symbols();
  EXPECT_EQ(rtos_sym_lookup("k53_d_brkflg", nullptr), 0);
  ASSERT_EQ(dbg_open_target(DebInfoGetDebugType(), nullptr), 0);
  err_clear();
  EXPECT_EQ(dbg_session_init(), 0);
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
