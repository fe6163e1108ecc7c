// The real-time system's service calls: a call of one of these names
// under vantos is a service call, and its external declaration is written
// without the underscore.
#pragma once

#include <string_view>

namespace cc {

struct ServiceCall {
  const char* name;
  int args;  // the argument count
};

// In service-number order (0-56).
inline constexpr ServiceCall kServiceCalls[] = {
    {"act_cyc", 2},  {"alh_sts", 2},  {"can_wup", 2},  {"chg_ilv", 2},  {"chg_pri", 2},   {"clr_flg", 2},
    {"cpol_flg", 1}, {"cwai_flg", 1}, {"cyh_sts", 2},  {"def_alm", 2},  {"def_cyc", 2},   {"ext_tsk", 0},
    {"flg_sts", 2},  {"frsm_tsk", 1}, {"get_blk", 2},  {"get_tid", 1},  {"get_tim", 1},   {"get_ver", 1},
    {"ilv_sts", 2},  {"mbx_sts", 2},  {"mpl_sts", 2},  {"pget_blk", 2}, {"pol_flg", 4},   {"prcv_msg", 2},
    {"preq_sem", 1}, {"rcv_msg", 2},  {"rel_blk", 2},  {"ret_int", 0},  {"ret_tmr", 0},   {"ret_wup", 1},
    {"rot_rdq", 1},  {"rsm_tsk", 1},  {"sem_sts", 2},  {"set_flg", 2},  {"set_tim", 1},   {"sig_sem", 1},
    {"slp_tsk", 0},  {"snd_msg", 2},  {"sta_tsk", 1},  {"sus_tsk", 1},  {"ter_tsk", 1},   {"tsk_sts", 2},
    {"wai_flg", 4},  {"wai_sem", 1},  {"wai_tsk", 1},  {"wup_tsk", 1},  {"knl_sts", 1},   {"tsk_dbg", 2},
    {"flg_que", 2},  {"sem_que", 2},  {"tsk_que", 2},  {"mbx_que", 2},  {"mpl_que", 2},   {"tim_que", 1},
    {"alm_que", 1},  {"xmc_que", 1},  {"wai_xmc", 1},
};
static_assert(sizeof(kServiceCalls) / sizeof(kServiceCalls[0]) == 57);

// The service number of a C name, -1 when it names no service call.
inline int service_call_number(std::string_view name) {
  for (int i = 0; i < 57; ++i)
    if (name == kServiceCalls[i].name) return i;
  return -1;
}

}  // namespace cc
