// The oracle's simulator for programs whose data and stack pass the
// chip's RAM: an AVR core of simavr's library with its data space
// filled with RAM up to 0xFFFF, all the 16-bit address space holds (as
// external RAM would be on such a chip). The program's stack starts at
// the top of it (avr-gcc -Wl,--defsym=__stack=0xFFFF). Runs like simavr:
// the USART's lines go to the console, and the run ends when the program
// sleeps with interrupts off.
//
//   avr_large_ram [-repeat] CORE PROGRAM.elf
//
// -repeat watches for a program that never ends: the generated programs
// read no input and take no interrupt, so once the whole state (program
// counter, status flags, registers and data space) comes back as it was,
// the run repeats itself for ever. The states are compared at the
// checkpoints of Brent's cycle search, each time the program counter is
// the checkpoint's; while a peripheral's timer is pending (the USART
// sending), time is part of the state, and the search starts again
// after it.
//
// Ends 0 when the program ended, 1 when it crashed (a write past the RAM,
// a bad instruction), 2 on a bad command line or file, 3 when -repeat
// found the state repeating (the instructions before the repeat and its
// period are printed).
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Checkpoint {
    avr_flashaddr_t pc = 0;
    uint8_t sreg[8] = {};
    std::vector<uint8_t> data;
};

void take(Checkpoint &c, const avr_t *avr, size_t size)
{
    c.pc = avr->pc;
    std::memcpy(c.sreg, avr->sreg, sizeof c.sreg);
    c.data.assign(avr->data, avr->data + size);
}

bool same(const Checkpoint &c, const avr_t *avr, size_t size)
{
    return c.pc == avr->pc && std::memcmp(c.sreg, avr->sreg, sizeof c.sreg) == 0 &&
           std::memcmp(c.data.data(), avr->data, size) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    bool repeat = argc > 1 && std::strcmp(argv[1], "-repeat") == 0;
    if (argc != 3 + repeat) {
        std::fprintf(stderr, "usage: avr_large_ram [-repeat] CORE PROGRAM.elf\n");
        return 2;
    }
    const char *core = argv[1 + repeat];
    const char *file = argv[2 + repeat];
    elf_firmware_t firmware;
    std::memset(&firmware, 0, sizeof firmware);
    if (elf_read_firmware(file, &firmware) != 0) {
        std::fprintf(stderr, "avr_large_ram: cannot read %s\n", file);
        return 2;
    }
    avr_t *avr = avr_make_mcu_by_name(core);
    if (avr == nullptr) {
        std::fprintf(stderr, "avr_large_ram: no core %s\n", core);
        return 2;
    }
    // The data space is allocated from ramend by the initialisation.
    avr->ramend = 0xFFFF;
    avr_init(avr);
    // A crash ends the run rather than waiting for a debugger.
    avr->gdb_port = 0;
    avr->frequency = 16000000;
    avr_load_firmware(avr, &firmware);
    const size_t size = size_t{avr->ramend} + 1;
    Checkpoint checkpoint;
    uint64_t steps = 0, power = 1, since = 0;
    if (repeat) take(checkpoint, avr, size);
    int state = cpu_Running;
    while (state != cpu_Done && state != cpu_Crashed) {
        state = avr_run(avr);
        if (!repeat) continue;
        ++steps;
        if (avr->cycle_timers.timer != nullptr) {
            power = 0;
            continue;
        }
        if (power == 0) {
            take(checkpoint, avr, size);
            power = 1;
            since = 0;
            continue;
        }
        ++since;
        if (avr->pc == checkpoint.pc && same(checkpoint, avr, size)) {
            std::printf("avr_large_ram: the state repeats after %llu instructions, every %llu: the program never ends\n",
                        static_cast<unsigned long long>(steps - since), static_cast<unsigned long long>(since));
            avr_terminate(avr);
            return 3;
        }
        if (since == power) {
            take(checkpoint, avr, size);
            power *= 2;
            since = 0;
        }
    }
    avr_terminate(avr);
    return state == cpu_Done ? 0 : 1;
}
