/* The oracle's console and end on simavr: stdout goes to USART0, whose
   bytes simavr prints, and the program ends by sleeping with interrupts
   off, which ends the simulation. Linked into every program that
   avr-gcc builds for the comparison. */
#include <avr/io.h>
#include <stdio.h>

static int console_put(char ch, FILE *stream)
{
    (void)stream;
    while (!(UCSR0A & (1 << UDRE0)))
        ;
    UDR0 = ch;
    return 0;
}

static FILE console = FDEV_SETUP_STREAM(console_put, NULL, _FDEV_SETUP_WRITE);

/* Before main, among the start-up code's sections. */
__attribute__((naked, used, section(".init8"))) static void console_open(void)
{
    UCSR0B = 1 << TXEN0;
    stdout = &console;
}

/* After main has returned and exit has run the destructors. */
__attribute__((naked, used, section(".fini1"))) static void simulation_end(void)
{
    __asm__ volatile("cli\n\tsleep");
}
