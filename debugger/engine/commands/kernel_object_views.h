// The views of the kernel's objects: for each kind its summary line (one
// object of a listing) and its detail lines (one object shown alone),
// read afresh from target memory. Each answers 0, a reader's failure, or
// -2 when the user aborted a long list.
#pragma once

#include <cstdint>

namespace kernel_views {

int task_summary(uint16_t id);
int task_detail(uint16_t id);
int semaphore_summary(uint16_t id);
int semaphore_detail(uint16_t id);
int eventflag_summary(uint16_t id);
int eventflag_detail(uint16_t id);
int mailbox_summary(uint16_t id);
int mailbox_detail(uint16_t id);
int mempool_summary(uint16_t id);
int mempool_detail(uint16_t id);
int cyclic_summary(uint16_t id);
int cyclic_detail(uint16_t id);
int alarm_summary(uint16_t id);
int alarm_detail(uint16_t id);
int ready_queue_summary(uint16_t priority);
int ready_queue_detail(uint16_t priority);

// The two queues print their title themselves: only once they were read.
int timer_queue(const char* title);
int alarm_queue(const char* title);

}  // namespace kernel_views
