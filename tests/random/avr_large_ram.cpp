// The oracle's simulator for programs whose data and stack pass the
// chip's own RAM: an AVR core of simavr's library with its data space
// filled with RAM up to 0xFFFF, all the 16-bit address space holds (as
// external RAM would be on such a chip). The program's stack starts at
// the top of it (avr-gcc -Wl,--defsym=__stack=0xFFFF). Runs like simavr:
// the USART's lines go to the console, and the run ends when the program
// sleeps with interrupts off.
//
//   avr_large_ram CORE PROGRAM.elf
//
// Ends 0 when the program ended, 1 when it crashed (a write past the RAM,
// a bad instruction), 2 on a bad command line or file.
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: avr_large_ram CORE PROGRAM.elf\n");
        return 2;
    }
    elf_firmware_t firmware;
    std::memset(&firmware, 0, sizeof firmware);
    if (elf_read_firmware(argv[2], &firmware) != 0) {
        std::fprintf(stderr, "avr_large_ram: cannot read %s\n", argv[2]);
        return 2;
    }
    avr_t *avr = avr_make_mcu_by_name(argv[1]);
    if (avr == nullptr) {
        std::fprintf(stderr, "avr_large_ram: no core %s\n", argv[1]);
        return 2;
    }
    // The data space is allocated from ramend by the initialisation.
    avr->ramend = 0xFFFF;
    avr_init(avr);
    // A crash ends the run rather than waiting for a debugger.
    avr->gdb_port = 0;
    avr->frequency = 16000000;
    avr_load_firmware(avr, &firmware);
    int state = cpu_Running;
    while (state != cpu_Done && state != cpu_Crashed)
        state = avr_run(avr);
    avr_terminate(avr);
    return state == cpu_Done ? 0 : 1;
}
