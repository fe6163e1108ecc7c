// Wd513e1 as the family's shared layer knows it: no emulator code of its
// own (its monitor identification is the chip code), Wd513e2's USB
// product id, which it names no other, and none of the analysis
// variations of the later members.
#include "targets/emu/e1/e1.h"
#include "targets/emu/profile.h"

namespace {

constinit const emu::Profile kProfile{
    .emulator_code = 0,
    .usb_product_id = 0x2005,
    .com_maxima = nullptr,
    .com_maxima_count = 0,
    .realtime_monitor = false,
    .timer_first_word = 1,
    .breaks_refused_while_running = false,
    .in_break_map = nullptr,
    .watch_volt_sent = false,
    .events = true,
    .ram_checker = false,
    .trigger_settings = false,
    .trace_filter_end_complemented = false,
    .performance_sections = true,
    .parallel_write_payload = emu::e1::parallel_write_payload,
};

}  // namespace

const emu::Profile& emu::profile() { return kProfile; }
