// Three features' share of the emulator's numbered events, through the
// event tables: event breaks (kind 1, a code and a data event of one
// number), trace triggers (kind 3, one code or one data event) and
// data-watch trace triggers (kind 4, a code and a data event, a pair when
// the emulator has the FPGA capability).
#pragma once

#include <cstdint>

#include "common/i64/i64.h"
#include "targets/iface/records.h"

struct evbrk_record {
  int32_t state;
  deb_addr code_address;
  deb_addr data_address;
  uint32_t addr_mask;
  int32_t size;
  int32_t access;
  int32_t data_cond;
  int32_t negate;
  i64_value data;
  i64_value data_mask;
};

struct trtrg_record {
  int32_t state;
  int32_t part;  // 1 code trigger, 2 data trigger
  int32_t trig_valid;
  int32_t trig_action;
  deb_addr address;
  uint32_t addr_mask;
  int32_t size;
  int32_t access;
  int32_t data_cond;
  int32_t negate;
  i64_value data;
  i64_value data_mask;
};

struct trtrg4_record {
  int32_t state;
  int32_t trig_valid;
  int32_t pair_flag;
  int32_t trig_action;
  deb_addr code_address;
  deb_addr data_address;
  uint32_t addr_mask;
  int32_t size;
  int32_t access;
  int32_t data_cond;
  int32_t negate;
  i64_value data;
  i64_value data_mask;
};

int evt_set_kind1(const evbrk_record* r);
int evt_list_kind1(int n, evbrk_record* out);
int evt_cancel_kind1(const evbrk_record* r);
int evt_enable_kind1(const evbrk_record* r);
int evt_disable_kind1(const evbrk_record* r);
int evt_count_kind1();
int evt_free_count_kind1();
int evt_max_kind1();
int evt_slot_info_kind1(int n, uint32_t* ident, int* parts);
int evt_find_kind1(uint32_t value, evbrk_record* out);
int evt_get_kind1(int n, evbrk_record* out);
int evt_find_same_kind1(evbrk_record* r);

int trtrg_set(const trtrg_record* r);
int trtrg_list(int n, trtrg_record* out);
int trtrg_cancel(const trtrg_record* r);
int trtrg_enable(const trtrg_record* r);
int trtrg_disable(const trtrg_record* r);
int trtrg_count();
int trtrg_free_count();
int trtrg_max();
int trtrg_slot_info(int n, uint32_t* ident, int* parts);
int trtrg_find(uint32_t value, trtrg_record* out);
int trtrg_get(int n, trtrg_record* out);
int trtrg_find_same(trtrg_record* r);

int trtrg_set_kind4(const trtrg4_record* r);
int trtrg_list_kind4(int n, trtrg4_record* out);
int trtrg_cancel_kind4(const trtrg4_record* r);
int trtrg_enable_kind4(const trtrg4_record* r);
int trtrg_disable_kind4(const trtrg4_record* r);
int trtrg_count_kind4();
int trtrg_free_count_kind4();
int trtrg_max_kind4();
int trtrg_slot_info_kind4(int n, uint32_t* ident, int* parts);
int trtrg_find_kind4(uint32_t value, trtrg4_record* out);
int trtrg_get_kind4(int n, trtrg4_record* out);
int trtrg_find_same_kind4(trtrg4_record* r);
