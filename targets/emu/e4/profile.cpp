// The EQ7098 model as the family's shared layer knows it, for the
// layer's sources this module links: its code and USB product id, its
// communication maxima, the timer record's first word, and the
// parallel-port write that carries the poll byte alone. Its own sources decide everything else.
#include <iterator>

#include "targets/emu/e4/e4.h"
#include "targets/emu/profile.h"

namespace {

inline constexpr emu::ComMaxima kComMaxima[] = {{1, 4000, 4000}, {3, 31992, 31992}, {4, 63992, 63992}};

constinit const emu::Profile kProfile{
    .emulator_code = emu::e4::kEmulatorCode,
    .usb_product_id = emu::e4::kUsbProductId,
    .com_maxima = kComMaxima,
    .com_maxima_count = static_cast<int>(std::size(kComMaxima)),
    .realtime_monitor = false,
    .timer_first_word = 1,
    .breaks_refused_while_running = false,
    .in_break_map = nullptr,
    .watch_volt_sent = false,
    .events = true,
    .ram_checker = true,
    .trigger_settings = true,
    .trace_filter_end_complemented = false,
    .performance_sections = true,
    .parallel_write_payload = nullptr,
};

}  // namespace

const emu::Profile& emu::profile() { return kProfile; }
