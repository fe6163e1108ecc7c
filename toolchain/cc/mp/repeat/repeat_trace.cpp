// The captions are compiled to Shift-JIS and written as they are, so the
// trace reads the same whatever the user's locale.
#include "toolchain/cc/mp/repeat/repeat_trace.h"

#include <cstdio>

namespace cc {

namespace {

struct StepCaptions {
  const char* start;
  const char* end;
};

// Indexed by the value of RepeatStep, so the rows must keep the order of its enumerators.
constexpr StepCaptions kStepCaptions[] = {
    {"             ++ 共通式の除去 - start ++\n", "             ++ 共通式の除去 - end ++\n"},
    {"             ++ 強さの縮小 - start ++\n", "             ++ 強さの縮小 - end ++\n"},
    {"             ++ 定数比較分岐の除去 - start ++\n", "             ++ 定数比較分岐の除去 - end ++\n"},
};

// One layout per table width: the headers, then the rows of IS, OUD and
// LGH, whose formats take the columns in order.
struct TableLayout {
  const char* rounds;
  const char* columns;
  // Each format must hold as many %d as the table has columns, since trace_count_table passes one
  // count per column.
  const char* rows[3];
};

// Entry n - 2 serves n columns: the input and n - 1 finished rounds. Two columns take the first
// entry, four the last.
constexpr TableLayout kTables[] = {
    {"                  (1回目)  \n",
     "         入力時   出力時   \n",
     {"     IS    %d       %d     \n", "     OUD   %d       %d     \n", "     LGH   %d       %d     \n"}},
    {"                  (1回目)  (2回目)\n",
     "         入力時   出力時   出力時 \n",
     {"     IS    %d       %d       %d   \n", "     OUD   %d       %d       %d   \n",
      "     LGH   %d       %d       %d   \n"}},
    {"                  (1回目)  (2回目)  (3回目) \n",
     "         入力時   出力時   出力時   出力時  \n",
     {"     IS    %d       %d       %d       %d    \n", "     OUD   %d       %d       %d       %d    \n",
      "     LGH   %d       %d       %d       %d    \n"}},
};

// Row numbers follow TableLayout::rows: 0 is IS, 1 is OUD and anything else LGH.
int count_of(const UnitCounts& c, int row) { return row == 0 ? c.is : row == 1 ? c.oud : c.lgh; }

void counts_rows(const UnitCounts& c) {
  std::fprintf(stderr, "                IS    %d \n", c.is);
  std::fprintf(stderr, "                OUD   %d \n", c.oud);
  std::fprintf(stderr, "                LGH   %d \n", c.lgh);
}

}  // namespace

void trace_suppressed() { std::fputs("\n***** 繰り返しの最適化は抑止されました *****\n\n", stderr); }

void trace_limit(int limit) { std::fprintf(stderr, "\n* 繰り返し回数の上限は %d 回です.\n", limit); }

void trace_limit_default() { std::fputs("\n* 繰り返し回数の上限は 3 回です.\n", stderr); }

// The caller must have filled columns[0] to columns[n - 1], the input first and then one entry per
// finished round.
void trace_count_table(const UnitCounts* columns, int n) {
  // Only these widths have a layout; anything else would index outside kTables, so it prints
  // nothing.
  if (n < 2 || n > 4) return;
  const TableLayout& t = kTables[n - 2];
  std::fputc('\n', stderr);
  std::fputs(t.rounds, stderr);
  std::fputs(t.columns, stderr);
  for (int row = 0; row < 3; ++row) {
    const int v0 = count_of(columns[0], row), v1 = count_of(columns[1], row);
    // The argument count is fixed at each call, so every width needs its own branch, and
    // columns[2] and columns[3] are read only when n covers them.
    if (n == 2) std::fprintf(stderr, t.rows[row], v0, v1);
    else if (n == 3) std::fprintf(stderr, t.rows[row], v0, v1, count_of(columns[2], row));
    else std::fprintf(stderr, t.rows[row], v0, v1, count_of(columns[2], row), count_of(columns[3], row));
  }
  std::fputc('\n', stderr);
}

void trace_recollect_start() { std::fputs("     - Control,Data Flow の再収集 開始\n", stderr); }

void trace_recollect_end() { std::fputs("     - Control,Data Flow の再収集 終了\n\n", stderr); }

// Rounds are numbered from 1, as the caller counts them.
void trace_round_start(int round) {
  std::fprintf(stderr, "\n繰り返し %d 回目\n\n", round);
  std::fprintf(stderr, "     ** 最適化を動かします %d 回目 *******************\n", round);
}

void trace_round_end() { std::fputs("     ** 最適化が終了しました *************************\n", stderr); }

// Ids are printed in hexadecimal here and in trace_loop, while rounds and counts are decimal.
void trace_procedure(uint32_t id) { std::fprintf(stderr, "\n     ++ 処理中 PUD == %x\n", static_cast<unsigned>(id)); }

void trace_loop(uint32_t id) { std::fprintf(stderr, "\n     ++ 処理中 SCR == %x\n\n", static_cast<unsigned>(id)); }

// The caption comes before the counts here and after them in trace_step_end, so the two captions
// enclose both sets of counts and whatever the step writes to standard error in between.
void trace_step_start(RepeatStep step, const UnitCounts& c) {
  std::fputs(kStepCaptions[static_cast<int>(step)].start, stderr);
  std::fputs("\n                    入力時の情報\n", stderr);
  counts_rows(c);
}

void trace_step_end(RepeatStep step, const UnitCounts& c) {
  std::fputs("                    出力時の情報\n", stderr);
  counts_rows(c);
  std::fputc('\n', stderr);
  std::fputs(kStepCaptions[static_cast<int>(step)].end, stderr);
}

void trace_sweep_start() { std::fputs("\n          ++ MP_Sweep_DeadCode - start ++\n\n", stderr); }

void trace_sweep_end() { std::fputs("\n          ++ MP_Sweep_DeadCode - end ++\n\n", stderr); }

// Goes to standard output, unlike the trace. The two streams are buffered separately, so their
// lines may not interleave in program order when both are sent to one place. The round number
// appears twice, the second time in a tag: round 2 gives s-2 before and e-2 after.
void snapshot_before(int round) { std::printf("繰り返し %d 回目 の直前 s-%d\n", round, round); }

void snapshot_after(int round) { std::printf("繰り返し %d 回目 の直後 e-%d\n", round, round); }

}  // namespace cc
