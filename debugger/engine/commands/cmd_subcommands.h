// CMD's subcommands: each takes the mode (show, set or do, usage) and the
// value written after "=", and answers 0 or an error result.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kCmdModeShow = 0, kCmdModeSet = 1, kCmdModeUsage = 2;

using CmdSubcommandFn = int (*)(int mode, const char* value);

// The session, the host and the RAM checker.
int cmd_sub_list(int mode, const char* value);
int cmd_sub_help(int mode, const char* value);
int cmd_sub_echo(int mode, const char* value);
int cmd_sub_os(int mode, const char* value);
int cmd_sub_osw(int mode, const char* value);
int cmd_sub_prcstep(int mode, const char* value);
int cmd_sub_type(int mode, const char* value);
int cmd_sub_entry(int mode, const char* value);
int cmd_sub_time(int mode, const char* value);
int cmd_sub_cpuchk(int mode, const char* value);
int cmd_sub_ramc_int(int mode, const char* value);
int cmd_sub_ramc_mon(int mode, const char* value);
int cmd_sub_ramc_bit(int mode, const char* value);
int cmd_sub_ramc_dump(int mode, const char* value);
int cmd_sub_cov_ref(int mode, const char* value);
int cmd_sub_cov_area(int mode, const char* value);
int cmd_sub_src_size(int mode, const char* value);
int cmd_sub_loadreg(int mode, const char* value);
int cmd_sub_savereg(int mode, const char* value);
int cmd_sub_bootrom_cpuname(int mode, const char* value);

// The target's communication and the emulator's hardware.
int cmd_sub_assert(int mode, const char* value);
int cmd_sub_trans(int mode, const char* value);
int cmd_sub_timeout(int mode, const char* value);
int cmd_sub_receive(int mode, const char* value);
int cmd_sub_send(int mode, const char* value);
int cmd_sub_stepcount(int mode, const char* value);
int cmd_sub_isstrns(int mode, const char* value);
int cmd_sub_cmioctrl(int mode, const char* value);
int cmd_sub_upvolt(int mode, const char* value);
int cmd_sub_lowvolt(int mode, const char* value);
int cmd_sub_dsu_b(int mode, const char* value);
int cmd_sub_dsu_h(int mode, const char* value);
int cmd_sub_dsu_w(int mode, const char* value);
int cmd_sub_frame(int mode, const char* value);
int cmd_sub_setbrk(int mode, const char* value);
int cmd_sub_canbrk(int mode, const char* value);

// The settings CMD keeps itself: the transfer display as this command
// last set it, the start of a time measurement and the break slots. They
// live for the whole session, INITIALIZE included.
struct CmdSettings {
  int32_t transfer_display = 0;
  int64_t measure_start_ms = -1;  // monotonic, from TIME=SAVE
  std::string break_slots[8] = {"Reserved", "Reserved", "Reserved", "Reserved", "none", "none", "Reserved", "none"};
};
CmdSettings& cmd_settings();

// Helpers the subcommands share.
namespace cmd_sub {

bool is_word(const char* value, const char* word);
void print(const std::string& line);
// The head as written ("ECHO    : <"), the text, ">".
void print_setting(const char* head, const std::string& text);
// A plain decimal number as atol reads it, clamped to 32 bits.
int32_t decimal(const char* value);

}  // namespace cmd_sub
