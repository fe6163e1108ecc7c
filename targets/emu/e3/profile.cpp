// Wd513e3: the family member with emulator code 320, its own USB product
// id and communication maxima, no real-time monitor, breaks refused while
// the program runs and a break map of its own (break_map.cpp).
#include <iterator>

#include "targets/emu/e3/e3.h"
#include "targets/emu/profile.h"

namespace {

inline constexpr emu::ComMaxima kComMaxima[] = {{1, 4000, 4000}, {3, 31992, 31992}, {4, 15992, 15992}};

constinit const emu::Profile kProfile{
    .emulator_code = 320,
    .usb_product_id = 0x2004,
    .com_maxima = kComMaxima,
    .com_maxima_count = static_cast<int>(std::size(kComMaxima)),
    .realtime_monitor = false,
    .timer_first_word = 0,
    .breaks_refused_while_running = true,
    .in_break_map = emu::e3::in_break_map,
    .watch_volt_sent = false,
    .events = false,
    .ram_checker = false,
    .trigger_settings = false,
    .trace_filter_end_complemented = true,
    .performance_sections = false,
    .parallel_write_payload = nullptr,
};

}  // namespace

const emu::Profile& emu::profile() { return kProfile; }
