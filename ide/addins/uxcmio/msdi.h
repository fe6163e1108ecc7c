/*
 * msdi.h: writing a peripheral model for the MERIDAX 513 fast simulators
 * (Wv513f3, Wv513f1, Wv513f2).
 *
 * A peripheral is a shared object exporting MSDI_Entry and MSDI_Init and
 * any of the event entries below. The simulator's plug-in host UxCmIO.so
 * opens it (the path chosen under Project > External I/F DLL > Setup) at
 * the start of every debug session, calls MSDI_Entry with its own handle,
 * then MSDI_Init, and from then on hands it the events it asked for: the
 * instruction starts and the reads and writes of the areas it set with
 * MSDI_Set_Area, the interrupts the CPU accepts, resets, and its timers.
 * The peripheral answers through the host's MSDI_... services, which
 * msdi_bind() finds on the handle MSDI_Entry receives.
 *
 * Every entry and service runs on the simulator's thread, inside the
 * run; an event entry may call the services (a timer event may set and
 * stop timers). Addresses are 24 bits: the bank in bits 16-23. Cycle
 * values are the low 32 bits of the simulator's cycle counter. Numbers
 * are 32-bit words; a pointer in a record takes its full width, so the
 * words after one lie at the offsets this compiler gives them.
 *
 * This header needs nothing but the C library and <dlfcn.h>.
 */
#ifndef MSDI_H
#define MSDI_H

#include <dlfcn.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The event records. */
typedef struct MsdiReadEvent {
  uint32_t address;
  uint32_t size;      /* bytes: 1, 2 or 4 */
  uint32_t cycles;
  uint32_t zero;
  uint32_t* value;    /* store the value the CPU reads here and answer 0 */
  uint32_t* extra;    /* extra cycles of the access, 0 on entry */
  uint32_t attribute; /* the accessing instruction's attribute byte */
} MsdiReadEvent;

typedef struct MsdiWriteEvent {
  uint32_t address;
  uint32_t size;
  uint32_t value;     /* already written when the event comes */
  uint32_t cycles;
  uint32_t zero;
  uint32_t* extra;
  uint32_t attribute;
} MsdiWriteEvent;

typedef struct MsdiExecuteEvent {
  uint32_t address;   /* of the instruction about to run */
  uint32_t cycles;    /* before it */
} MsdiExecuteEvent;

typedef struct MsdiInterruptEvent {
  uint32_t number;    /* of the interrupt being accepted */
  uint32_t cycles;
  uint32_t zero;
  uint32_t* extra;
} MsdiInterruptEvent;

typedef struct MsdiTimerEvent {
  uint32_t cycles;    /* after the instruction that made the timer fire */
  uint32_t total;     /* cycles since the timer was set or last fired */
  uint32_t index;     /* the timer's index */
  uint32_t* extra;    /* extra cycles to add to the instruction, 0 on entry */
} MsdiTimerEvent;

/* MSDI_Set_Area kinds. */
#define MSDI_AREA_READ 1
#define MSDI_AREA_WRITE 2
#define MSDI_AREA_EXECUTE 4
/* MSDI_Set_Timer and MSDI_Set_Area: a new one; MSDI_Set_Timer's period:
 * stop. */
#define MSDI_NEW (-1)
#define MSDI_STOP (-1)

/* The entries a peripheral exports (MSDI_Entry and MSDI_Init required). */
typedef int32_t (*MSDI_Entry_Fn)(int32_t zero, void* host);
typedef int32_t (*MSDI_Init_Fn)(void);
typedef int32_t (*MSDI_Ready_Fn)(void);
typedef void (*MSDI_End_Fn)(void);
typedef void (*MSDI_Reset_Event_Fn)(void);
/* 0: the value cell holds the value read; anything else: memory is read. */
typedef int32_t (*MSDI_Read_Event_Fn)(MsdiReadEvent* event);
typedef int32_t (*MSDI_Write_Event_Fn)(MsdiWriteEvent* event);
typedef int32_t (*MSDI_Execute_Event_Fn)(const MsdiExecuteEvent* event);
typedef int32_t (*MSDI_Interrupt_Event_Fn)(MsdiInterruptEvent* event);
typedef int32_t (*MSDI_Timer_Event_Fn)(MsdiTimerEvent* event);
/* Given the debugger's handle, when the peripheral exports it. */
typedef int32_t (*UxoDebugger_Entry_Fn)(void* debugger);

/* The host's services. */
typedef struct MsdiServices {
  /* Units of size bytes (1, 2 or 4): the count done, 0 on failure. */
  int32_t (*read_memory)(uint32_t address, int32_t size, uint16_t count, void* buffer);
  int32_t (*write_memory)(uint32_t address, int32_t size, uint16_t count, const void* buffer);
  int32_t (*read_register)(int32_t number, uint32_t* value);
  int32_t (*write_register)(int32_t number, uint32_t value);
  /* A request word for an interrupt of the simulator's window (0 clears):
   * the interrupt is requested after every instruction while it is set. */
  int32_t (*set_interrupt)(int32_t number, int32_t request);
  /* Index MSDI_NEW for a new timer; period in cycles, MSDI_STOP stops it;
   * one_shot stops it after it fired once. The index, or -1. */
  int32_t (*set_timer)(int32_t index, int32_t period, int32_t one_shot, int32_t user);
  /* Only from MSDI_Entry or MSDI_Init. */
  int32_t (*set_timer_count)(int32_t count);
  /* Index MSDI_NEW for a new area (at most 32); size 0 is every address;
   * kinds 0 frees it. The index, or -1. */
  int32_t (*set_area)(int32_t index, uint32_t start, uint32_t size, int32_t kinds, int32_t user);
  int32_t (*request_abort)(int32_t code);
  /* Starts the program as the debugger's GO does (from inside a run: once
   * the run has stopped). */
  int32_t (*execute_mcu)(void);
  int32_t (*clear_cycle)(void);
  int32_t (*reset_mcu)(int32_t mode);
  /* 0 with the global symbol's address stored, -1 when not found. */
  int32_t (*symbol_to_address)(uint32_t* address, const char* name);
  uint32_t (*current_execute_address)(void);
} MsdiServices;

/* Fills the services from the host's handle (MSDI_Entry's second
 * argument); 0 when all were found, else the count missing. */
static inline int msdi_bind(void* host, MsdiServices* s) {
  static const char* const names[] = {
      "MSDI_Read_Memory",   "MSDI_Write_Memory", "MSDI_Read_Register", "MSDI_Write_Register",
      "MSDI_Set_Interrupt", "MSDI_Set_Timer",    "MSDI_Set_TimerCount", "MSDI_Set_Area",
      "MSDI_Request_Abort", "MSDI_Execute_MCU",  "MSDI_Clear_Cycle",   "MSDI_Reset_MCU",
      "MSDI_SymbolToAddress", "MSDI_GetCurrentExecuteAddr"};
  void** slots[] = {(void**)&s->read_memory,   (void**)&s->write_memory,  (void**)&s->read_register,
                    (void**)&s->write_register, (void**)&s->set_interrupt, (void**)&s->set_timer,
                    (void**)&s->set_timer_count, (void**)&s->set_area,    (void**)&s->request_abort,
                    (void**)&s->execute_mcu,   (void**)&s->clear_cycle,   (void**)&s->reset_mcu,
                    (void**)&s->symbol_to_address, (void**)&s->current_execute_address};
  int missing = 0;
  for (unsigned i = 0; i < sizeof names / sizeof names[0]; ++i) {
    *slots[i] = host ? dlsym(host, names[i]) : 0;
    if (!*slots[i]) ++missing;
  }
  return missing;
}

#ifdef __cplusplus
}
#endif

#endif /* MSDI_H */
