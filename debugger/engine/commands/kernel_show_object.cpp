#include <cstdint>
#include <iterator>

#include "debugger/engine/command/args.h"
#include "debugger/engine/commands/kernel_handlers.h"
#include "debugger/engine/commands/kernel_object_views.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/rtos/kernel_symbols.h"

namespace {

inline constexpr uint32_t kErrParameter = 6, kErrTooMany = 4;
inline constexpr uint16_t kArgOmitted = 0xFF00;
// What stands for "no number given": a typed number with these low 32
// bits would be taken for it, so it is refused like 0.
inline constexpr uint32_t kNoId = 0xFFFF8888u;

struct ObjectKind {
  uint16_t qualifier;  // 0: the kind shown without a qualifier it knows
  const char* title;
  uint32_t (*count)();
  int (*summary)(uint16_t id);
  int (*detail)(uint16_t id);
  int (*queue)(const char* title);  // the queues: no count and no number
};

inline constexpr ObjectKind kKinds[] = {
    {0, "< Task Information >", rtos_tsk_num, kernel_views::task_summary, kernel_views::task_detail, nullptr},
    {87, "< Semaphore Information >", rtos_sem_num, kernel_views::semaphore_summary, kernel_views::semaphore_detail,
     nullptr},
    {40, "< EventFlag Information >", rtos_flg_num, kernel_views::eventflag_summary, kernel_views::eventflag_detail,
     nullptr},
    {59, "< Mailbox Information >", rtos_mbx_num, kernel_views::mailbox_summary, kernel_views::mailbox_detail, nullptr},
    {62, "< Memorypool Information >", rtos_mpl_num, kernel_views::mempool_summary, kernel_views::mempool_detail,
     nullptr},
    {23, "< Cyclic Handler Information >", rtos_cyc_num, kernel_views::cyclic_summary, kernel_views::cyclic_detail,
     nullptr},
    {4, "< Alarm Handler Information >", rtos_alm_num, kernel_views::alarm_summary, kernel_views::alarm_detail, nullptr},
    {83, "< Priority Ready Queue Information >", rtos_tpri_num, kernel_views::ready_queue_summary,
     kernel_views::ready_queue_detail, nullptr},
    {94, "< Timer Queue Information >", nullptr, nullptr, nullptr, kernel_views::timer_queue},
    {5, "< Alarm Queue Information >", nullptr, nullptr, nullptr, kernel_views::alarm_queue},
};

// TSK, no qualifier and any other one show the tasks (the first row).
const ObjectKind& kind_of(uint16_t qualifier) {
  for (const ObjectKind& k : kKinds)
    if (k.qualifier != 0 && k.qualifier == qualifier) return k;
  return kKinds[0];
}

int list_all(const ObjectKind& kind, uint32_t count) {
  DebPrintText(kind.title);
  DebProgressSetRange(static_cast<int32_t>(count));
  for (uint32_t k = 1; k <= count; ++k) {
    if (k > 1 && DebProgressStep(static_cast<int32_t>(k)) != 0) return kCmdStop;
    if (int r = kind.summary(static_cast<uint16_t>(k)); r != 0) return r;
  }
  return kCmdDone;
}

}  // namespace

int cmd_show_object(const cmd_args* args) {
  uint32_t number = kNoId;
  if (args->count > 0 && args->items[0]->kind != kArgOmitted) {
    number = cmd_arg_value(args->items[0])->value.low;
    if (number == 0 || number == kNoId) return err_push(kErrParameter);
  }
  const ObjectKind& kind = kind_of(args->quals ? args->quals[0] : 0);
  if (kind.queue) {
    if (number != kNoId) return err_push(kErrTooMany);
    return kind.queue(kind.title);
  }
  const uint32_t count = kind.count();
  if (count == 0) {
    if (err_count() != 0) return kCmdFailed;
    print_not_found();
    return kCmdDone;
  }
  if (number == kNoId) return list_all(kind, count);
  if (number > count) {
    print_not_found();
    return kCmdDone;
  }
  DebPrintText(kind.title);
  return kind.detail(static_cast<uint16_t>(number));
}
