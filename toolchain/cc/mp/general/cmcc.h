// Common-expression elimination within a loop region: what the search
// found and the rewrite of the later operation into a move of the
// earlier one's result.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;
struct BvdRec;

// What the search leaves for the rewrite: the coordinates that may have
// changed between the earlier operation's result and the later one.
struct CmccMatch {
  GenRec* earlier = nullptr;
  OudRec* earlier_oud = nullptr;
  BvdRec* kill = nullptr;  // defined after the earlier operation up to the later one
};

// The later operation L (in lo) becomes a move of the earlier one's
// result; the operation from which the walk goes on is returned.
GenRec* cmcc_replace_by_result(CcRun& run, GenRec* l, OudRec* lo, const CmccMatch& m);
// The same for a load that an earlier store or load provides.
GenRec* cmcc_replace_load(CcRun& run, GenRec* l, OudRec* lo, const CmccMatch& m);
// c busy on exit from o's immediate dominator and from every block on a
// path between them.
void oud_mark_box_to_dominator(CcRun& run, OudRec* o, int32_t c);
// A temporary turned into a generated temporary where it stands, so
// every slot that names it names the new form; none when no coordinate
// was left.
struct StdRec;
struct PrgRec;
PrgRec* promote_in_place(CcRun& run, StdRec* s);
// The codes whose operation goes when nothing uses its result.
bool in_result_use(unsigned code);

}  // namespace cc
