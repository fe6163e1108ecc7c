// The texts of the kernel's objects: one small formatter per item, each
// writing the labelled form ("[semid]   0001") for the command output and
// the dialogs, or with `unlabelled` non-zero the bare value for table
// cells. Hexadecimal in lower case; a value named 16-bit prints its low
// 16 bits. Every formatter answers 0 but the activation of a cyclic
// handler (error 273 for a value other than 0, 1 and 2) and the task
// status (a reader's failure in the wait-object search). No text passes
// 64 characters.
#pragma once

#include <cstdint>

#include "debugger/engine/rtos/kernel_objects.h"

int rtos_fmt_tskid(uint32_t id, char* buf, int unlabelled);
int rtos_fmt_tcbadr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_tskpri(uint32_t priority, char* buf, int unlabelled);
int rtos_fmt_itskpri(uint32_t priority, char* buf, int unlabelled);
int rtos_fmt_wupcnt(uint32_t count, char* buf, int unlabelled);
int rtos_fmt_suscnt(uint32_t count, char* buf, int unlabelled);
int rtos_fmt_wait_value(uint32_t value, int32_t status, char* buf, int unlabelled);
int rtos_fmt_stack(uint32_t pointer, char* buf, int unlabelled);
int rtos_fmt_stkarea(const rtos_task_info* task, char* buf, int unlabelled);
int rtos_fmt_tskcnt(uint32_t count, char* buf, int unlabelled);
int rtos_fmt_queue_addr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_semid(uint32_t id, char* buf, int unlabelled);
int rtos_fmt_semadr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_semcnt(uint32_t count, char* buf, int unlabelled);
int rtos_fmt_wtskid(uint32_t id, char* buf, int unlabelled);
int rtos_fmt_flgid(uint32_t id, char* buf, int unlabelled);
int rtos_fmt_flgadr(uint32_t address, uint32_t bit, int bit_mode, char* buf, int unlabelled);
int rtos_fmt_flgptn(int bit_mode, uint32_t pattern, char* buf, int unlabelled);
int rtos_fmt_flg_waiter(int bit_mode, const rtos_flg_waiter* waiter, char* buf, int unlabelled);
int rtos_fmt_mbxid(uint32_t id, char* buf, int unlabelled);
int rtos_fmt_msgadr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_mbx_tskcnt(uint32_t count, char* buf, int unlabelled);
int rtos_fmt_msgcnt(uint32_t count, char* buf, int unlabelled);
int rtos_fmt_mplid(uint32_t id, char* buf, int unlabelled);
int rtos_fmt_blksiz(uint32_t size, char* buf, int unlabelled);
int rtos_fmt_used(uint32_t count, char* buf, int unlabelled);
int rtos_fmt_avail(uint32_t count, char* buf, int unlabelled);
int rtos_fmt_blkadr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_cycid(uint32_t id, char* buf, int unlabelled);
int rtos_fmt_cycadr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_cycact(int32_t activation, char* buf, int unlabelled);
int rtos_fmt_cychdr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_lfttim(uint32_t time, char* buf, int unlabelled);
int rtos_fmt_cyctime(uint32_t time, char* buf, int unlabelled);
int rtos_fmt_cycact_lfttim(int32_t activation, uint32_t time, char* buf, int unlabelled);
int rtos_fmt_almid(uint32_t id, char* buf, int unlabelled);
int rtos_fmt_almadr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_almhdr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_alarm_time(uint32_t handler, uint32_t time_high, uint32_t time_low, char* buf, int unlabelled);
int rtos_fmt_prino(uint32_t priority, char* buf, int unlabelled);
int rtos_fmt_rdyqadr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_tmrqadr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_queue_id(const rtos_tmrq_entry* entry, char* buf, int unlabelled);
int rtos_fmt_almqadr(uint32_t address, char* buf, int unlabelled);
int rtos_fmt_alarm_qid(uint32_t id, char* buf, int unlabelled);
// The state's text, "-SUSPEND" for a suspended task, and for a waiting
// task the object it waits on, " (wobjid:0001)". 0; a reader's failure;
// -1 when the wait object's kind has no count and an error is pending.
int rtos_fmt_task_status(uint16_t task_id, int32_t status, uint16_t suscnt, char* buf, int unlabelled);
