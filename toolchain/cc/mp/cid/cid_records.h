// The records of the coordinate-id assignment and of its preparation:
// the per-scope CIDINFO record, the candidates (ZLY), the access entries
// of address descriptors with their groups, the storage groups with their
// members, the descriptor chains through pointers and the up-level and
// address-taken lists. All but CIDINFO come from the local pool.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

struct BvdRec;
struct VarRec;
struct MemRefRec;
struct PudRec;

inline constexpr uint8_t kKindZly = 245, kKindUplevel = 246, kKindStorageGroup = 247, kKindMember = 248,
                         kKindMemberAccess = 253;

// The coordinate state of one scope: the unit's first, then one per
// procedure in pre-order.
inline constexpr uint32_t kCidF90Pointer = 0x1, kCidOccurred = 0x2;
struct CidInfo {
  IrRecord h;        // the link is the next record of the chain
  IrRecord* owner;   // the cud or the pud
  int32_t global_s, global_e;
  int32_t alias_st, alias_en;  // bvals_num, bvale_num
  int32_t bvgrs_nm, bvgre_nm, bvgns_nm, bvgne_nm;
  int32_t algbit, glgbit_l, bvmxn_nm;
  uint32_t alias_ts;
  int32_t exist_cid_overflow;
  BvdRec** alias_tb;
  BvdRec* pv_visible, *pv_param, *pv_aggregate, *pv_reserved, *pv_uplevel, *pv_asm, *pv_extra;
  uint32_t flags;
  BvdRec* pv_all_vars, *pv_locals;
  BvdRec* further[2];
  BvdRec* pv_visible_fp, *pv_visible_other;
};
inline CidInfo* next_cidinfo(const CidInfo* c) { return reinterpret_cast<CidInfo*>(c->h.link); }

// A candidate for an id.
inline constexpr uint8_t kZlyGroup = 0x01, kZlySkip = 0x02;
struct SgMember;
struct Zly {
  IrRecord h;  // kind 245; the link is the next candidate of the sorted list
  uint8_t type;
  uint8_t flags;
  uint8_t priority;
  int16_t weight;
  IrRecord* item;  // a var, prg, bxd, axd or exd, or a member (248)
  int16_t* slot;   // the item's id field
};

// One tracked address descriptor whose base is a variable.
inline constexpr uint8_t kAccessMark = 0x01, kAccessArgument = 0x02, kAccessVector = 0x04;
struct AccessEntry {
  AccessEntry* next;        // every entry of the unit
  AccessEntry* group_next;  // the entries of one access group
  AccessEntry* base_next;   // the entries of one group node
  MemRefRec* descriptor;
  IrRecord* scope;          // the base's owner: a pud or the cud
  VarRec* base;
  uint8_t flags;
};

// The entries whose bases belong to one scope.
struct AccessGroup {
  AccessGroup* next;
  AccessEntry* first;
  IrRecord* scope;
};

// One base variable within an access group.
inline constexpr uint8_t kNodeAggregate = 0x01, kNodeOverflowMark = 0x02;
struct GroupNode {
  GroupNode* next;
  AccessEntry* first;
  VarRec* base;
  IrRecord* scope;
  uint8_t flags;
};

// An access of a member: the item it names.
struct MemberAccess {
  IrRecord h;  // kind 253; the link is the member's next access
  IrRecord* item;
  int16_t weight;  // the item's use weight when the member's weight was taken
  bool shared;     // a piece numbered with an equal descriptor
  MemberAccess* chain;  // every access of the group
};

inline constexpr uint32_t kSizeUnknownLimit = 0x7fffffff;
inline constexpr uint16_t kMemberSizeUnknown = 0x01, kMemberBitField = 0x10, kMemberWhole = 0x60;
struct StorageGroup;
struct SgMember {
  IrRecord h;  // kind 248; the link is the group's next member (sorted)
  SgMember* unit_next;  // every member of the unit
  StorageGroup* group;
  MemberAccess* accesses;
  MemberAccess* last_access;  // where the next access is appended
  int32_t offset;
  int32_t size;
  uint8_t bit_offset, bit_size;
  uint16_t flags;
  int32_t tracked;  // -1 not tracked
  int16_t weight;
  int16_t id;
};

inline constexpr uint16_t kGroupUntrackedMember = 0x01, kGroupCreated = 0x20, kGroupNotTracked = 0x40,
                          kGroupIdsCleared = 0x200;
struct StorageGroup {
  IrRecord h;  // kind 247; the link is the next group of the unit
  IrRecord* scope;
  SgMember* members;
  VarRec* base;
  SgMember* whole;
  uint16_t flags;
};
inline StorageGroup* next_group(const StorageGroup* g) { return reinterpret_cast<StorageGroup*>(g->h.link); }
inline SgMember* next_member(const SgMember* m) { return reinterpret_cast<SgMember*>(m->h.link); }
inline MemberAccess* next_access(const MemberAccess* a) { return reinterpret_cast<MemberAccess*>(a->h.link); }

// The descriptors through pointers with one base; the chain gets one id.
struct DescriptorChain {
  DescriptorChain* next;
  IrRecord* base;  // the ted, or a temporary
  MemRefRec* first;
  MemRefRec** items;
  uint32_t count;
  uint32_t room;
  bool flagged;
};

// A variable of another scope that a procedure uses (kind 246).
struct UplevelNode {
  IrRecord h;
  IrRecord* item;
};

// The items of one procedure made candidates through its address-taken
// list (its compiler variables).
struct AddressTakenItem {
  AddressTakenItem* next;
  IrRecord* item;
};
struct AddressTaken {
  AddressTaken* next;
  PudRec* proc;
  AddressTakenItem* items;
};

// The 16-bit id field of an item (the use weight before the ids are
// given); none for a record without one.
inline int16_t* id_field(IrRecord* r) {
  if (!r) return nullptr;
  switch (r->kind) {
    case kKindVar: return &reinterpret_cast<VarRec*>(r)->cid;
    case kKindPrg: return &reinterpret_cast<PrgRec*>(r)->cid;
    case kKindBxd:
    case kKindAxd:
    case kKindExd: return &reinterpret_cast<MemRefRec*>(r)->cid;
    case kKindMember: return &reinterpret_cast<SgMember*>(r)->id;
    default: return nullptr;
  }
}
inline int16_t id_of(IrRecord* r) {
  const int16_t* f = id_field(r);
  return f ? *f : int16_t{-1};
}

}  // namespace cc
