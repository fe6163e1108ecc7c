// The emulator's environment words (run mode, speed, trigger mode, timer
// scale, sequencer delay, event break mode), the clearing a change of run
// mode needs first, and the bulk operations that bring the analysis state
// to its defaults at session start and release it at session end.
#pragma once

#include <cstddef>
#include <cstdint>

int run_get_mode(int32_t* mode);
int run_set_mode_direct(int mode);
int run_get_mode_direct(int32_t* mode);
// 1 on a simulator; on the emulator 1 when the mode reads 0 (also when
// the read fails, its error staying on the stack).
int run_is_normal();
// The target's coverage memory mode; false, with nothing left on the
// error stack, when the target does not offer the question.
bool cov_mem_mode_quiet(int32_t* mode);
int run_mode_reset();
int run_set_mode(int mode);

int ice_set_speed(int speed);
int ice_get_speed(int32_t* speed);
int ice_speed_reset();
int trg_set_mode(int mode);
int trg_get_mode(int32_t* mode);
int trg_mode_reset();
int seq_set_delay(int n);
int seq_get_delay(uint16_t* out);
int seq_delay_reset();
int evt_set_break_mode(int mode);
int evt_get_break_mode(int32_t* out);
int timer_scale_set_direct(int scale);
int timer_scale_read(int32_t* scale);
int timer_scale_count();
int timer_scale_unit_text(int scale, char* dst, int len);

int anl_tables_init(int create);
int anl_session_init();
int anl_session_exit();
// After a load: the areas set from the program when the coverage area
// option is AUTO and coverage applies.
int anl_coverage_resume();

// The session start's resets by the names the analysis reset gives them.
int trc_reset_all();
int pwron_debug_reset();
// The mode that suits the kind and model; a simulator without the
// question is left alone.
int cov_mem_mode_reset();
int trg_pfm_clear_all();
// The chip selected for a maximum frequency in MHz: the automatic wait
// that suits it, the frequency kept on success.
int mcu_select(int32_t mhz);
int hbrk_clear_all();
int ramchk_reset();
// Whether coverage applies to the bound target at session start and end.
bool anl_coverage_applies();

// Changes the emulator's event mode: every event cancelled, the new mode
// set, then the trace settings and the event table of that mode sent
// again.
int evt_mode_change(int mode);
