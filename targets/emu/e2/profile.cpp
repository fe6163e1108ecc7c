// The emulator of this module as the family's shared layer knows it.
#include <iterator>

#include "targets/emu/profile.h"
#include "targets/emu/state.h"

namespace {

inline constexpr emu::ComMaxima kComMaxima[] = {{1, 4000, 4000}, {3, 31992, 31992}, {4, 63992, 63992}};

constinit const emu::Profile kProfile{
    .emulator_code = emu::kEmulatorCode,
    .usb_product_id = 0x2005,
    .com_maxima = kComMaxima,
    .com_maxima_count = static_cast<int>(std::size(kComMaxima)),
    .realtime_monitor = true,
    .timer_first_word = 1,
    .breaks_refused_while_running = false,
    .in_break_map = nullptr,
    .watch_volt_sent = true,
    .events = true,
    .ram_checker = true,
    .trigger_settings = true,
    .trace_filter_end_complemented = false,
    .performance_sections = true,
    .parallel_write_payload = nullptr,
};

}  // namespace

const emu::Profile& emu::profile() { return kProfile; }
