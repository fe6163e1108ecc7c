// The real-time kernel's objects read from target memory: tasks,
// semaphores, event flags, mailboxes, memory pools, cyclic and alarm
// handlers and the ready, timer and alarm queues, as plain records the
// displays print. Every reader reads the memory afresh. A list in a
// record is the reader's allocation, freed by the caller with std::free
// when its count is not 0.
//
// Each reader answers 0; -1 when a symbol it needs is missing, a read
// comes short or the user aborted a long walk; the result of error 265
// when an address passes 0xFFFFFF; the result of error 264 when a list
// cannot grow, memory being out or a queue holding more elements than its
// kind can (a queue that never returns to its head).
#pragma once

#include <cstdint>

struct rtos_task_info {
  uint16_t tskpri;   // current priority, 1-16
  uint16_t itskpri;  // initial priority
  int32_t status;    // the kernel's status code
  uint16_t wupcnt;
  uint16_t suscnt;
  int32_t timeouts_on;
  int32_t wait_value;  // wait pattern (states 15-18) or time left; 14-byte TCB only
  uint32_t stack_pointer;
  uint32_t stack_start, stack_end;  // 0 without the stack's symbols
  uint32_t tcb_address;
};

struct rtos_sem_info {
  uint16_t semcnt;
  uint32_t count_address;
  uint16_t wait_count;
  uint16_t* waiting;  // task ids in queue order
  uint32_t queue_address;
};

struct rtos_flg_waiter {
  uint16_t task;
  uint32_t pattern;  // pattern mode: the TCB's wait value; bit mode: the task's status code
  uint16_t mode;     // pattern mode: the task's status code (15-18); bit mode 0
};
static_assert(sizeof(rtos_flg_waiter) == 12);

struct rtos_flg_info {
  int32_t bit_mode;
  uint32_t flgptn;  // bit mode: all ones when the bit is set, else 0
  uint16_t wait_count;
  rtos_flg_waiter* waiting;
  uint32_t queue_address;
  uint32_t flag_address;
  uint16_t bit;
};

// Queue kinds of mailboxes and memory pools.
inline constexpr int32_t kQueueEmpty = 0, kQueueItems = 1, kQueueTasks = 2;

struct rtos_mbx_info {
  int32_t queue_kind;
  uint16_t msgcnt;
  uint16_t tskcnt;
  uint32_t* entries;  // message addresses, or task ids
  uint32_t mailbox_address;
};

struct rtos_mpl_info {
  uint16_t blksiz;
  uint16_t used;
  uint16_t avail;
  int32_t queue_kind;
  uint16_t tskcnt;
  uint16_t blkcnt;
  uint32_t* entries;  // free block addresses, or task ids
  uint32_t pool_address;
};

struct rtos_cyc_info {
  uint32_t cychdr;
  int32_t cycact;
  uint16_t lfttim;
  uint16_t cyctim;
  uint32_t cycadr;
};

struct rtos_alm_info {
  uint32_t almhdr;
  uint32_t time_high;  // 16 bits
  uint32_t time_low;
  uint32_t almadr;
};

struct rtos_rdq_info {
  uint16_t count;
  uint32_t queue_address;
  uint16_t* tasks;
};

struct rtos_tmrq_entry {
  int32_t kind;  // 0 task, 1 cyclic handler
  uint16_t id;
};
static_assert(sizeof(rtos_tmrq_entry) == 8);

struct rtos_tmrq_info {
  uint16_t count;
  uint32_t head_address;
  rtos_tmrq_entry* entries;
};

struct rtos_almq_info {
  uint16_t count;
  uint32_t head_address;
  uint16_t* alarms;
};

// Task status codes of the TCB.
inline constexpr int32_t kTaskDormant = 1, kTaskReady = 2, kTaskSleeping = 8, kTaskTimedWait = 9,
                         kTaskFlagWait = 10, kTaskFlagWaitClear = 11, kTaskSemaphoreWait = 12,
                         kTaskMailboxWait = 13, kTaskBlockWait = 14, kTaskPatternAnd = 15,
                         kTaskPatternAndClear = 16, kTaskPatternOr = 17, kTaskPatternOrClear = 18;

// Address arithmetic over the TCB table (N tasks of S bytes at B).
int rtos_is_tcb_address(uint32_t address);
uint16_t rtos_task_id_at(uint32_t address);
uint16_t rtos_task_id_at16(uint16_t link);
uint32_t rtos_tcb_address(uint16_t id);
void rtos_task_stack(uint16_t id, uint32_t* start, uint32_t* end);
uint16_t rtos_timer_id_at(uint32_t address);
uint16_t rtos_alarm_id_at(uint32_t address);

int rtos_read_task(uint16_t id, rtos_task_info* out);
int rtos_read_semaphore(uint16_t id, rtos_sem_info* out);
int rtos_read_eventflag(uint16_t id, rtos_flg_info* out);
int rtos_read_mailbox(uint16_t id, rtos_mbx_info* out);
int rtos_read_mempool(uint16_t id, rtos_mpl_info* out);
int rtos_read_cyclic(uint16_t id, rtos_cyc_info* out);
int rtos_read_alarm(uint16_t id, rtos_alm_info* out);
int rtos_read_ready_queue(int priority, rtos_rdq_info* out);
int rtos_read_timer_queue(rtos_tmrq_info* out);
int rtos_read_alarm_queue(rtos_almq_info* out);
