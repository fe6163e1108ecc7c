/*
 * A sample peripheral for the fast simulators, written against msdi.h
 * alone: a periodic timer that requests an interrupt, a counter the
 * program can read, and an output port whose values go to a file.
 *
 *   MSDI_PERIPH_IRQ      the interrupt number requested (default 11)
 *   MSDI_PERIPH_PERIOD   cycles between two requests (default 1000)
 *   MSDI_PERIPH_COUNTER  the address of the counter word, which reads
 *                        back the number of timer periods passed
 *                        (default 0x000300)
 *   MSDI_PERIPH_PORT     the address of the output port (default 0x000302)
 *   MSDI_PERIPH_OUTPUT   the file the port's values are appended to, one
 *                        hexadecimal number a line (none: not written)
 *
 * The request stands until the CPU accepts the interrupt, as a level
 * request of a device does.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "ide/addins/uxcmio/msdi.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

static MsdiServices services;
static int32_t irq = 11;
static uint32_t period = 1000, counter_address = 0x300, port_address = 0x302;
static uint32_t periods;
static FILE* output = NULL;

static uint32_t setting(const char* name, uint32_t fallback) {
  const char* text = getenv(name);
  if (!text || !*text) return fallback;
  char* end = NULL;
  unsigned long value = strtoul(text, &end, 0);
  return *end == '\0' ? (uint32_t)value : fallback;
}

EXPORT int32_t MSDI_Entry(int32_t zero, void* host) {
  (void)zero;
  return msdi_bind(host, &services) == 0 ? 0 : -1;
}

EXPORT int32_t MSDI_Init(void) {
  irq = (int32_t)setting("MSDI_PERIPH_IRQ", 11);
  period = setting("MSDI_PERIPH_PERIOD", 1000);
  counter_address = setting("MSDI_PERIPH_COUNTER", 0x300);
  port_address = setting("MSDI_PERIPH_PORT", 0x302);
  periods = 0;
  const char* file = getenv("MSDI_PERIPH_OUTPUT");
  if (file && *file && !output) output = fopen(file, "a");
  if (services.set_timer(MSDI_NEW, (int32_t)period, 0, 0) < 0) return -1;
  if (services.set_area(MSDI_NEW, counter_address, 2, MSDI_AREA_READ, 0) < 0) return -1;
  if (services.set_area(MSDI_NEW, port_address, 1, MSDI_AREA_WRITE, 0) < 0) return -1;
  return 0;
}

EXPORT int32_t MSDI_Ready(void) { return 0; }

EXPORT void MSDI_End(void) {
  if (output) fflush(output);
}

EXPORT void MSDI_Reset_Event(void) { periods = 0; }

EXPORT int32_t MSDI_Read_Event(MsdiReadEvent* event) {
  /* A byte read of the counter's high half gets its high byte. */
  uint32_t value = periods;
  if (event->address > counter_address) value >>= 8 * (event->address - counter_address);
  *event->value = value;
  return 0;
}

EXPORT int32_t MSDI_Write_Event(MsdiWriteEvent* event) {
  if (output) {
    fprintf(output, "%X\n", event->value);
    fflush(output);
  }
  return 0;
}

EXPORT int32_t MSDI_Timer_Event(MsdiTimerEvent* event) {
  (void)event;
  ++periods;
  services.set_interrupt(irq, 1);
  return 0;
}

EXPORT int32_t MSDI_Interrupt_Event(MsdiInterruptEvent* event) {
  if ((int32_t)event->number == irq) services.set_interrupt(irq, 0);
  return 0;
}
