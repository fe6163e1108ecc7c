/*
 * Checks the exact texts made for kernel objects and the lookups in the system call, break call
 * and error name tables. The formatters write into a buffer of the caller's, and their last
 * argument chooses the form: 0 puts a label such as "[semid]" in front, 1 gives the bare value.
 * Blanks count, because whole strings are compared. A refused value gives -1 and leaves a number
 * in the engine's error list, which the tests read and clear between refusals.
 */
#include <gtest/gtest.h>

#include <string>

#include "debugger/engine/errors.h"
#include "debugger/engine/rtos/kernel_texts.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

// The engine's state is global, and CyclicActivation ends with an error still recorded, so the
// engine is reset on both sides of a test.
class KernelTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
};

using Formatter = int (*)(uint32_t, char*, int);

TEST_F(KernelTexts, ItemsInBothForms) {
  // Counts, ids and cycle times keep four hex digits, so 0x12345 comes out as 2345 and 0x1000A as
  // 000a; addresses get six digits and priorities two. An empty mailbox or message queue reads
  // NONE with its label but 0000 without it.
  const struct {
    Formatter f;
    uint32_t value;
    const char* labelled;
    const char* unlabelled;
  } cases[] = {
      {rtos_fmt_tskid, 0x12345, "[tskid]   2345", "2345"},
      {rtos_fmt_tcbadr, 0x1000, "[tcbadr]  001000", "001000"},
      {rtos_fmt_tskpri, 3, "[tskpri]  03", "03"},
      {rtos_fmt_itskpri, 3, "[itskpri] 03", "03"},
      {rtos_fmt_tskcnt, 2, "[tskcnt]   0002", "0002"},
      {rtos_fmt_queue_addr, 0x930, "[QUEadr]  000930", "000930"},
      {rtos_fmt_semid, 1, "[semid]   0001", "0001"},
      {rtos_fmt_semcnt, 1, "[semcnt]  0001", "0001"},
      {rtos_fmt_wtskid, 2, "[wtskid]  0002", "0002"},
      {rtos_fmt_used, 2, "[used]  0002", "0002"},
      {rtos_fmt_avail, 2, "[avail]  0002", "0002"},
      {rtos_fmt_cyctime, 0x1000A, "[cyctime] 000a", "000a"},
      {rtos_fmt_prino, 1, "[prino]   01", "01"},
      {rtos_fmt_rdyqadr, 0x9C0, "[rdyqadr] 0009c0", "0009c0"},
      {rtos_fmt_alarm_qid, 1, "[almid]   A0001", "A0001"},
      {rtos_fmt_mbx_tskcnt, 0, "[tskcnt]  NONE  ", "0000  "},
      {rtos_fmt_mbx_tskcnt, 1, "[tskcnt]  0001  ", "0001  "},
      {rtos_fmt_msgcnt, 0, "[msgcnt]  NONE", "0000"},
      {rtos_fmt_msgcnt, 3, "[msgcnt]  0003", "0003"},
  };
  // Both forms go into the same buffer, so the second call must also end its shorter text
  // properly.
  for (const auto& c : cases) {
    char buf[2048];
    EXPECT_EQ(c.f(c.value, buf, 0), 0);
    EXPECT_STREQ(buf, c.labelled);
    EXPECT_EQ(c.f(c.value, buf, 1), 0);
    EXPECT_STREQ(buf, c.unlabelled);
  }
}

TEST_F(KernelTexts, ItemsOfSeveralValues) {
  char buf[2048];
  // The second argument picks the label: 9 gives tmocnt, 17 gives waiptn. Here the label stays
  // even when the last argument is 1.
  rtos_fmt_wait_value(8, 9, buf, 0);
  EXPECT_STREQ(buf, "[tmocnt]  0008");
  rtos_fmt_wait_value(0xF0, 17, buf, 1);
  EXPECT_STREQ(buf, "[waiptn]  00f0");
  rtos_task_info t{};
  t.stack_start = 0x1FC0;
  t.stack_end = 0x1FFF;
  rtos_fmt_stkarea(&t, buf, 0);
  EXPECT_STREQ(buf, "[stkarea] 001fc0..001fff");
  // The third argument decides whether the bit number follows the address: 1 gives 000941:0, 0
  // gives the address alone.
  rtos_fmt_flgadr(0x941, 0, 1, buf, 0);
  EXPECT_STREQ(buf, "[flgadr]  000941:0");
  rtos_fmt_flgadr(0x942, 0, 0, buf, 1);
  EXPECT_STREQ(buf, "000942");
  // A first argument of 1 means a single-bit flag, shown as set for a value other than zero and as
  // clear for zero. With 0 the low 16 bits are shown in hex.
  rtos_fmt_flgptn(1, 0xFFFFFFFF, buf, 0);
  EXPECT_STREQ(buf, "[flgptn] set  ");
  rtos_fmt_flgptn(1, 0, buf, 1);
  EXPECT_STREQ(buf, "clear");
  rtos_fmt_flgptn(0, 0x12345, buf, 0);
  EXPECT_STREQ(buf, "[flgptn] 2345 ");
  const rtos_flg_waiter bit_waiter{4, 10, 0}, odd_waiter{4, 12, 0}, pattern_waiter{5, 0x12F0, 18};
  rtos_fmt_flg_waiter(1, &bit_waiter, buf, 0);
  EXPECT_STREQ(buf, "[wtskid]  0004 (waiptn:wai_flg)");
  rtos_fmt_flg_waiter(1, &odd_waiter, buf, 1);
  EXPECT_STREQ(buf, "0004 (waiptn:?????]");
  rtos_fmt_flg_waiter(0, &pattern_waiter, buf, 1);
  EXPECT_STREQ(buf, "0005 (waiptn:12f0; wfmode:TWF_ORW|TWF_CLR)");

  // The first field selects the letter: 1 gives C for a cyclic entry, 0 gives T for a task; the
  // second is the number after it.
  const rtos_tmrq_entry cyclic{1, 2}, task{0, 3};
  rtos_fmt_queue_id(&cyclic, buf, 0);
  EXPECT_STREQ(buf, "[id]      C0002");
  rtos_fmt_queue_id(&task, buf, 1);
  EXPECT_STREQ(buf, "T0003");
  // The time comes in two parts, the upper 16 bits and the lower 32: 0x0001 and 0x20 join to
  // 000100000020. A handler address of zero means that there is no alarm, and dashes replace the
  // time whatever its parts hold.
  rtos_fmt_alarm_time(0x001000, 0x0001, 0x20, buf, 0);
  EXPECT_STREQ(buf, "[almhdr]  001000  [lfttim]  000100000020");
  rtos_fmt_alarm_time(0x001000, 0x0001, 0x20, buf, 1);
  EXPECT_STREQ(buf, "000100000020");
  rtos_fmt_alarm_time(0, 1, 2, buf, 0);
  EXPECT_STREQ(buf, "[almhdr]  ------  [lfttim]  ------------");
  rtos_fmt_alarm_time(0, 1, 2, buf, 1);
  EXPECT_STREQ(buf, "--------");
}

TEST_F(KernelTexts, CyclicActivation) {
  char buf[2048];
  EXPECT_EQ(rtos_fmt_cycact(2, buf, 0), 0);
  EXPECT_STREQ(buf, "[cycact]  TCY-NOTDEF");
  EXPECT_EQ(rtos_fmt_cycact_lfttim(1, 0x13, buf, 0), 0);
  EXPECT_STREQ(buf, "[cycact]  TCY-ON    [lfttim]  0013");
  EXPECT_EQ(rtos_fmt_cycact_lfttim(1, 0x13, buf, 1), 0);
  EXPECT_STREQ(buf, "TCY-ON(lfttim:0013)");
  EXPECT_EQ(rtos_fmt_cycact_lfttim(0, 0x13, buf, 0), 0);
  EXPECT_STREQ(buf, "    [lfttim]  ------------");
  EXPECT_EQ(rtos_fmt_cycact_lfttim(0, 0x13, buf, 1), 0);
  EXPECT_STREQ(buf, "TCY-OFF");
  EXPECT_EQ(rtos_fmt_cycact(3, buf, 0), -1);
  EXPECT_EQ(err_number_at(0), 273u);
  // Without this the error of the first refusal could satisfy the check of the second, since both
  // expect 273.
  err_clear();
  EXPECT_EQ(rtos_fmt_cycact_lfttim(3, 0, buf, 1), -1);
  EXPECT_EQ(err_number_at(0), 273u);
}

TEST_F(KernelTexts, StatesThatNeedNoObject) {
  char buf[2048];
  // Status and suspend count make the text together: status 2 is READY with a count of 0 and
  // SUSPEND with 1, while status 9 gains -SUSPEND at its end. DORMANT ignores the count.
  const struct {
    int32_t status;
    uint16_t suscnt;
    const char* text;
  } cases[] = {
      {1, 1, "[status]  DORMANT"},          {2, 0, "[status]  READY"},
      {2, 1, "[status]  SUSPEND"},          {5, 1, "[status]  UNDEFINE-SUSPEND"},
      {8, 0, "[status]  WAIT(slp_tsk)"},    {9, 1, "[status]  WAIT(wai_tsk)-SUSPEND"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rtos_fmt_task_status(1, c.status, c.suscnt, buf, 0), 0);
    EXPECT_STREQ(buf, c.text);
  }
  // A wait whose kind of object the program has none of: nothing to search.
  EXPECT_EQ(rtos_fmt_task_status(1, 12, 0, buf, 1), 0);
  EXPECT_STREQ(buf, "WAIT(wai_sem)");
}

TEST_F(KernelTexts, TheSystemCallTable) {
  // Names match in either case but only as a whole, so STA_TS gives 0, the answer for an unknown
  // name.
  EXPECT_EQ(rtos_syscall_by_name("sta_tsk"), -23);
  EXPECT_EQ(rtos_syscall_by_name("Sta_Tsk"), -23);
  EXPECT_EQ(rtos_syscall_by_name("STA_TS"), 0);
  EXPECT_EQ(rtos_syscall_by_name("ACT_CYC"), -94);
  // Call codes are negative 16-bit numbers: 0xFF73 is -141.
  EXPECT_STREQ(rtos_syscall_name(static_cast<int16_t>(0xFF73)), "GET_BLK");
  EXPECT_EQ(rtos_syscall_name(0), nullptr);
  // Valid positions run from 0 to 23; the null after the last lets a caller walk the table without
  // knowing its size.
  EXPECT_STREQ(rtos_syscall_name_at(0), "STA_TSK");
  EXPECT_STREQ(rtos_syscall_name_at(23), "ACT_CYC");
  EXPECT_EQ(rtos_syscall_name_at(24), nullptr);
  EXPECT_EQ(rtos_syscall_issuable(-38), 0);
  EXPECT_EQ(rtos_syscall_issuable(-39), 1);
  EXPECT_EQ(rtos_syscall_issuable(7), 0);
  // The three entries are joined to one string so that a mismatch shows them all at once. A code
  // that is no call, such as 1 below, still gives a readable row, of zeros.
  const int32_t* p = rtos_syscall_params(-27);
  EXPECT_EQ(std::to_string(p[0]) + std::to_string(p[1]) + std::to_string(p[2]), "110");
  // Without the kernel's flag switch every flag is a single bit.
  p = rtos_syscall_params(-48);
  EXPECT_EQ(std::to_string(p[0]) + std::to_string(p[1]) + std::to_string(p[2]), "100");
  p = rtos_syscall_params(1);
  EXPECT_EQ(std::to_string(p[0]) + std::to_string(p[1]) + std::to_string(p[2]), "000");
  uint32_t routine = 0;
  EXPECT_EQ(rtos_syscall_routine(-23, &routine), 0);  // no program
  EXPECT_STREQ(rtos_break_call_name(0), "STA_TSK");
  EXPECT_STREQ(rtos_break_call_name(19), "REL_BLK");
  EXPECT_EQ(rtos_break_call_name(20), nullptr);
  // The same lookup takes a code sign-extended to 32 bits, 0xFFFFFFE9, and one in bare 16 bits,
  // 0xFFD6.
  EXPECT_STREQ(rtos_error_name(0xFFFFFFE9), "E_RSID");
  EXPECT_STREQ(rtos_error_name(0xFFD6), "E_VECN");
  EXPECT_STREQ(rtos_error_name(0x1234), "unknown error");
}

}  // namespace
