// The debug-information loader: an absolute module's memory image into
// the target and its debug records into the model, in full mode or on
// demand; the on-demand read of one module; the unload.
#pragma once

#include <cstdint>
#include <cstdio>

// Option byte: bits 0-6 the mode, bit 7 asks for on-demand mode.
inline constexpr uint32_t kLoadAll = 0;        // code and debug information
inline constexpr uint32_t kLoadCodeOnly = 1;   // the debug information dropped again
inline constexpr uint32_t kLoadDebugOnly = 2;  // nothing written to the target, no target command
inline constexpr uint32_t kLoadOnDemand = 0x80;

// 0 success; -1 cancelled or failed after a pushed error; else the
// pushed error's result. A failed load leaves nothing loaded.
int dbg_load_abs(std::FILE* file, const char* path, uint32_t option);
// 0 loaded (or nothing to load); -1 cannot load; 269, 515 or 520 (pushed
// once for a module that fails again and again).
int mod_load(uint32_t n);
int dbg_unload();

// The current record must be a module start; its module's records.
int mod_read_records();

int dbg_is_on_demand();
int dbg_is_loaded();
int dbg_modules_present();

// The session's switches.
void dbg_cpu_check_set(int on);
int dbg_cpu_check_get();
void dbg_highspeed_off_set(int off);
int dbg_highspeed_available();
void dbg_highspeed_block_set(uint32_t bytes);
void dbg_highspeed_mode_set(uint32_t mode);
// The load layer's memory-map options (answered on a simulator only).
void load_map_option_set(int on);
int load_map_option_get();
void load_area_option_set(int on);
int load_area_option_get();

// The text slots the session layer fills (0-2) and the symbol layer's
// (3): 2052 bytes each.
inline constexpr int kTextSlots = 4;
inline constexpr int kSymbolSlot = 3;
inline constexpr size_t kTextSlotSize = 2052;
void dbg_text_slot_set(int slot, const char* text);
const char* dbg_text_slot_get(int slot);

// The target's word and address widths in bits.
int dbg_word_width();
int dbg_address_width();
