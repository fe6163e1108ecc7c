// Fresh huge pages made resident ahead of an arena's fill by a helper
// thread. The kernel zeroes a fresh page when it is first touched, and on
// a large program that zeroing is a fifth of the run; asked for ahead, it
// happens on another core while the assembler fills the page before.
//
// The thread only asks the kernel to fault pages in (MADV_POPULATE_WRITE,
// which changes no byte); it never writes memory itself. It starts once a
// run has taken a few huge blocks, so small sources never pay for it, and
// not at all under a memory limit or where the kernel refuses the advice.
// Pages asked for but not yet reached by their arena are the lead: at most
// kMaxLead of them, given back at the end of each phase.
//
// The thread needs a few milliseconds a page, about as long as the fill of
// a busy arena takes for a sixteenth of one. Asked for at 15/16 of the page
// before, nearly half the pages were still being made when the fill came,
// and the run's thread zeroed them itself. So in the phases that end well
// below the run's peak the next page is asked for as soon as the fill
// enters the one before; where the peak is reached (the back end and
// later) a lead page left at the end would raise it, so there the ask
// stays late.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qasm::pages {

inline constexpr size_t kPage = size_t{2} << 20;
// Room for a page of lead for each arena that fills at once.
inline constexpr size_t kMaxLead = 32;

// A huge block was handed out; true when pages of it may be asked for.
bool block_taken();
// The fill has reached the page at `page`: it is no longer lead.
void entered(const void* page);
// Asks for the page at `page` ahead of the fill (dropped when the lead is full).
void ahead(const void* page);
// Before a block is unmapped: its pages leave the lead, and a page of it
// in the thread's hands is waited for.
void forget(const void* block, size_t bytes);
// The end of a phase: the lead is given back, so that what a phase asked
// for and never reached does not stay resident beside the next phase's data.
void settle();
// At the start of a run: a thread that an earlier run stopped may start
// again, after as many huge blocks as for the first run.
void start_run();
// At the start of a phase: whether next pages are asked for as soon as the
// fill enters the page before (true), or late in it.
void ask_early(bool early);
// Ends the thread; later calls ask for nothing. Also run at exit.
void stop();

// What the tests look at.
struct Figures {
  bool running = false;
  bool refused = false;   // a memory limit, a failed start, or the kernel said no
  size_t lead = 0;        // pages asked for and not yet reached
  size_t most_lead = 0;   // the highest lead so far
  size_t populated = 0;   // pages the thread made resident
};
Figures figures();
// Tests only: the thread may start at the next huge block.
void start_now_for_tests();

// The fill-side book of one huge block: which page the fill is in, which
// page was asked for. The owner calls `passed` when its fill end goes past
// the mark `next_mark` returned, and makes the next block early when told.
class FillWatch {
 public:
  // A new block of `bytes` (a multiple of kPage, aligned to it); `watched`
  // false leaves the owner with its plain block-end test.
  void start(uint8_t* block, size_t bytes, bool watched);
  // The fill end is now `end` bytes into the block (past the mark).
  void passed(size_t end);
  // The byte offset whose passing needs the next call; the block's size
  // when there is none.
  size_t next_mark() const { return mark_; }
  // The fill is in the block's last page, past the asking point: the owner
  // should make its next block now and hand its start to `ahead`.
  bool wants_next_block() const { return want_next_; }
  void next_block_made() { want_next_ = false; }

 private:
  void set_mark();
  uint8_t* block_ = nullptr;
  size_t bytes_ = 0;
  size_t page_ = 0;    // the page the fill is in
  size_t asked_ = 0;   // pages below this were asked for or entered
  size_t mark_ = 0;
  bool watched_ = false;
  bool want_next_ = false;
};

}  // namespace qasm::pages
