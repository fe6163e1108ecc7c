// The outside reference's cycle counter: runs an avr-gcc program on an
// AVR core of Debian's simavr library, as simavr does (the USART's lines
// go to the console, the run ends when the program sleeps with
// interrupts off), and prints "cycles = N" on standard error at the end.
//
//   avr_cycles CORE PROGRAM.elf
//
// Ends 0 when the program ended, 1 when it crashed, 2 on a bad command
// line or file.
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: avr_cycles CORE PROGRAM.elf\n");
        return 2;
    }
    elf_firmware_t firmware;
    std::memset(&firmware, 0, sizeof firmware);
    if (elf_read_firmware(argv[2], &firmware) != 0) {
        std::fprintf(stderr, "avr_cycles: cannot read %s\n", argv[2]);
        return 2;
    }
    avr_t *avr = avr_make_mcu_by_name(argv[1]);
    if (avr == nullptr) {
        std::fprintf(stderr, "avr_cycles: no core %s\n", argv[1]);
        return 2;
    }
    avr_init(avr);
    avr->gdb_port = 0;
    avr->frequency = 16000000;
    avr_load_firmware(avr, &firmware);
    int state = cpu_Running;
    while (state != cpu_Done && state != cpu_Crashed)
        state = avr_run(avr);
    std::fflush(stdout);
    std::fprintf(stderr, "cycles = %llu\n", static_cast<unsigned long long>(avr->cycle));
    avr_terminate(avr);
    return state == cpu_Done ? 0 : 1;
}
