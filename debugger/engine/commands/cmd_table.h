// CMD and the table of its subcommands. list and help walk the table from
// its second row on, in this order.
#pragma once

#include <iterator>

#include "debugger/engine/commands/cmd_subcommands.h"

struct cmd_args;

struct CmdSubcommand {
  const char* name;
  CmdSubcommandFn function;
};

inline constexpr CmdSubcommand CmdSubcommandTable[] = {
    {"list", cmd_sub_list},
    {"help", cmd_sub_help},
    {"echo", cmd_sub_echo},
    {"os", cmd_sub_os},
    {"osw", cmd_sub_osw},
    {"assert", cmd_sub_assert},
    {"prcstep", cmd_sub_prcstep},
    {"type", cmd_sub_type},
    {"trans", cmd_sub_trans},
    {"timeout", cmd_sub_timeout},
    {"entry", cmd_sub_entry},
    {"time", cmd_sub_time},
    {"receive", cmd_sub_receive},
    {"send", cmd_sub_send},
    {"stepcount", cmd_sub_stepcount},
    {"isstrns", cmd_sub_isstrns},
    {"cmioctrl", cmd_sub_cmioctrl},
    {"upvolt", cmd_sub_upvolt},
    {"lowvolt", cmd_sub_lowvolt},
    {"dsu_b", cmd_sub_dsu_b},
    {"dsu_h", cmd_sub_dsu_h},
    {"dsu_w", cmd_sub_dsu_w},
    {"frame", cmd_sub_frame},
    {"cpuchk", cmd_sub_cpuchk},
    {"ramc_int", cmd_sub_ramc_int},
    {"ramc_mon", cmd_sub_ramc_mon},
    {"ramc_bit", cmd_sub_ramc_bit},
    {"ramc_dump", cmd_sub_ramc_dump},
    {"cov_ref", cmd_sub_cov_ref},
    {"cov_area", cmd_sub_cov_area},
    {"src_size", cmd_sub_src_size},
    {"loadreg", cmd_sub_loadreg},
    {"savereg", cmd_sub_savereg},
    {"bootrom_cpuname", cmd_sub_bootrom_cpuname},
    {"setbrk", cmd_sub_setbrk},
    {"canbrk", cmd_sub_canbrk},
    {nullptr, nullptr},
};
static_assert(std::size(CmdSubcommandTable) == 37);

int cmd_cmd(const cmd_args* args);
// The row of a name (case ignored, exact), or -1.
int cmd_sub_lookup(const char* name);
