// The performance measurement of the emulators in event mode 2: passes
// between a start and an end event, their shortest, longest and total
// time, the histogram intervals and the times as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr double kPfmLargestTime = 281474976710655.0;  // 2^48 - 1
// More intervals than this are refused with 6: a given width far below the
// range would make a list no window can show.
inline constexpr int kPfmMaxIntervals = 4096;

struct PfmInterval {
  double low, high;
};

struct PerformanceState {
  int32_t changed = 0;
};
PerformanceState& performance_state();

int pfm_set_mode(int32_t mode);
int pfm_get_mode(int32_t* mode);
int pfm_reset();
int pfm_clear();
int pfm_read_count(int32_t number, uint32_t* count);
int pfm_read_time(int32_t number, double* shortest, double* longest, double* average, uint32_t* count,
                  int32_t* overflow);
int pfm_search_time(int32_t number, double low, double high, uint32_t* count);
// The intervals of the histogram, automatic (from the measurement's
// average) or given by start, end and width; 0, -1 or 6 (pushed).
int pfm_intervals(int automatic, int32_t number, double start, double end, double width,
                  std::vector<PfmInterval>* out);
int pfm_get_result(int automatic, int32_t number, double start, double end, double width, int32_t* count);
// Fills at most `capacity` entries.
int pfm_get_result_ex(int automatic, int32_t number, double start, double end, double width, int32_t* count,
                      double* lows, double* highs, uint32_t* counts, int32_t capacity);
// The time in microseconds by the timer scale; the end of the text.
char* time_to_text(char* buffer, size_t size, double time);
int32_t pfm_changed();
void pfm_changed_set();
void pfm_changed_clear();
