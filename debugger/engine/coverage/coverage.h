// Coverage measurement: the areas the target measures (at most 32,
// sorted, never overlapping or touching), the flags read back into one
// cell per address, their counts and rates, and the lines of the maps
// SHOW COVERAGE prints.
#pragma once

#include <cstdint>
#include <vector>

#include "targets/iface/records.h"

// An area as callers and the coverage files hold it; the target takes
// it as a deb_addr_range.
struct cov_area {
  deb_addr start;
  uint32_t end;
};
static_assert(sizeof(cov_area) == 16);

// A cell: 0xFF until read (and outside every area), then the flag.
inline constexpr uint8_t kCellUnread = 0xFF;
constexpr bool cov_is_measured(uint8_t cell) { return (cell & 0x80) == 0; }
constexpr bool cov_is_hit(uint8_t cell) { return (cell & 0x80) == 0 && (cell & 1) != 0; }

struct cov_area_node {
  deb_addr start;
  uint32_t end;
  std::vector<uint8_t> cells;  // empty until first needed
};

struct CovState {
  std::vector<cov_area_node> areas;
  int32_t changed = 0;
  int32_t seq_changed = 0;
  int32_t seq_change_state = 0;
  // Whether a load sets the areas from the program (the coverage area
  // option, AUTO or MANUAL); the session keeps it across loads.
  int32_t area_auto = 0;
};
CovState& cov_state();

inline constexpr int kCovMaxAreas = 32;
inline constexpr uint32_t kCovMaxLineSpan = 16385;

// Target switches.
int cov_enable(int on);
int cov_read_status(int32_t* status);
int cov_set_attr(int attr);
int cov_read_attr(int* attr);

// The area list.
int cov_max_areas();
int cov_get_areas(int* count, cov_area* areas);
int cov_set_area(const cov_area* range);
int cov_cancel(int all, const cov_area* range);
int cov_clear_areas();
int cov_set_auto();
// The coverage area option: non-zero for AUTO, 0 for MANUAL.
void cov_area_auto_set(int on);
int cov_area_auto_get();
int cov_clear_data();
int cov_reset();
void cov_invalidate();
int cov_get_changed();
void cov_set_changed();
void cov_clear_changed();

// Cells, counts and rates (percent; +infinity when nothing is measured,
// negative when measured in part).
int cov_read_map(const cov_area* range, uint8_t* cells);
int cov_load_range(const cov_area* range);
int cov_count_range(const cov_area* range, int use_cells, uint32_t* covered, uint32_t* measured);
int cov_count_list(const std::vector<cov_area_node>& list, const cov_area* range, uint32_t* covered,
                   uint32_t* measured);
int cov_rate_total(double* rate);
int cov_rate_module(int module, double* rate);
int cov_rate_range(const cov_area* range, double* rate);

// The address ranges the program's debug information lists: the code
// sections of every module, or of one.
std::vector<cov_area> cov_program_ranges(int module);

// Texts. lines are three buffers of 2049 characters.
inline constexpr int kCovHeaderRoom = 2049;
int cov_map_header(int general, char (*lines)[kCovHeaderRoom]);
int cov_map_line_general(uint32_t columns, const cov_area* range, char* buf, int buf_len);
int cov_map_line_detail(uint32_t columns, const cov_area* range, char* buf, int buf_len);
int cov_rate_text(double rate, char* dst, int len, int total);

// The coverage window's texts: the header (three lines with 16 addresses
// a cell, else one) for cells 0 to last_cell, and one row of `addresses`
// addresses from the range's start, its cells past the range blank, the
// row's rate at the end. A row answers -1 for a range of more than 16384
// addresses or too little room.
int cov_address_width();
int cov_format_header(int three_line, char (*lines)[kCovHeaderRoom], int last_cell);
int cov_format_row16(uint32_t addresses, const cov_area* range, char* buf, int limit);
int cov_format_row1(uint32_t addresses, const cov_area* range, char* buf, int limit);
// Every cached cell read again from the target on its next use.
void cov_discard_cache();
