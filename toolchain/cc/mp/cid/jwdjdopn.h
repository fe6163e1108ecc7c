// Coordinate ids: the index of each tracked item in the bit vectors,
// handed out by use weight, the unit's globals first and then every
// procedure after its enclosing scope; the vector length of each scope;
// the per-scope CIDINFO records with their open and close; and the
// information dumps.
#pragma once

#include <cstdint>
#include <vector>

namespace cc {

struct CcRun;
struct IrRecord;
struct Zly;
struct CidInfo;

void cid_assign_unit(CcRun& run);
// The scope (a pud, or the cud for the unit) becomes the open one; none
// without the per-procedure records.
CidInfo* cid_open(CcRun& run, IrRecord* scope);
void cid_close(CcRun& run, IrRecord* scope);
void cid_info(CcRun& run, int flag);
void cid_use_ratio(CcRun& run);

// The type priority of a candidate among equal weights.
uint8_t cid_priority(unsigned data_kind);
// Inserts into the sorted list at the head given: descending weight,
// equal weights by descending priority (weight 1: none), a later one
// before an earlier equal one.
void cid_cand_insert(Zly*& head, Zly* z);
// The same order for a whole vector of candidates at once.
void cid_cand_sort(std::vector<Zly*>& candidates);
// The limit of ids: the o letter's, or 8191.
int32_t cid_limit(const CcRun& run);

}  // namespace cc
