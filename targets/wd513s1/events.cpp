// The break list behind software and data breaks and the event checks
// that count their passes, and the port tables that say which accesses
// the debugger's port simulation wants to hear of.
#include "targets/wd513s1/core.h"

namespace wd513s1 {
namespace {

// Words of a copied break record.
inline constexpr int kInUse = 0, kSlot = 1, kAddress = 4, kAccess = 8, kValue = 11, kMask = 16, kPass = 18,
                     kSecondCount = 19, kHits = 20;
inline constexpr int kSlots = 4;

// Counts the passes of the nodes of a key at an address and fires the
// first slot whose last counted node reached its pass count.
template <class Matches>
int32_t count_passes(Target& t, int32_t key, uint32_t address, int32_t fired_state, Matches matches) {
  BreakNode* last[kSlots] = {};
  for (BreakNode* n = t.breaks; n; n = n->next) {
    if (n->key != key || n->word[kInUse] != 1 || (n->word[kAddress] & 0xFFFFFF) != address || !matches(*n)) continue;
    ++n->word[kHits];
    if (n->word[kSlot] < kSlots) last[n->word[kSlot]] = n;
  }
  if (t.event.state != 0) return t.event.state;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!last[slot] || last[slot]->word[kHits] != last[slot]->word[kPass]) continue;
    t.event.state = fired_state;
    t.event.hit = slot;
    t.event.address = deb_addr{last[slot]->word[kAddress], static_cast<int32_t>(last[slot]->word[kAddress + 1]),
                               static_cast<int32_t>(last[slot]->word[kAddress + 2])};
    return fired_state;
  }
  return 0;
}

void relink(PortTable& table) {
  table.first = -1;
  int16_t* link = &table.first;
  for (int16_t i = 0; i < kPortEntries; ++i) {
    PortEntry& e = table.entry[i];
    e.next = -1;
    if (!e.in_use) continue;
    *link = i;
    link = &e.next;
  }
}

}  // namespace

int32_t count_code_events(Target& t, uint32_t address) {
  return count_passes(t, kSoftBreak, address & 0xFFFFFF, kStopCodeEvent, [](const BreakNode&) { return true; });
}

// A record whose mask is 0 has no value condition: it counts on every
// byte of an access (the calls with size -1). One with a mask counts on
// the whole operand, when the value under the mask equals its own.
int32_t count_data_events(Target& t, bool write, uint32_t address, int32_t size, uint32_t value) {
  const uint32_t access = write ? 2 : 1;
  return count_passes(t, kDataBreak, address & 0xFFFFFF, write ? kStopDataWrite : kStopDataRead,
                      [&](const BreakNode& n) {
                        if (!(n.word[kAccess] & access)) return false;
                        const uint32_t mask = n.word[kMask];
                        if (mask == 0) return size == -1;
                        return size != -1 && (value & mask) == (n.word[kValue] & mask);
                      });
}

void clear_event_state(Target& t) {
  t.event = EventState{};
  for (BreakNode* n = t.breaks; n; n = n->next) n->word[kSecondCount] = n->word[kHits] = 0;
}

void free_breaks(Target& t) {
  while (BreakNode* n = t.breaks) {
    t.breaks = n->next;
    delete n;
  }
  plain_access_may_change(t);
}

bool is_listed_port(const PortTable& table, uint32_t address, uint32_t value) {
  for (int16_t i = table.first; i >= 0; i = table.entry[i].next)
    if (table.entry[i].address == address && table.entry[i].value == value) return true;
  return false;
}

int32_t add_port(PortTable& table, const PortEntry& e) {
  int slot = -1;
  for (int i = 0; i < kPortEntries && slot < 0; ++i)
    if (table.entry[i].in_use && table.entry[i].address == e.address) slot = i;
  for (int i = 0; i < kPortEntries && slot < 0; ++i)
    if (!table.entry[i].in_use) slot = i;
  if (slot < 0) return -1;
  table.entry[slot] = e;
  table.entry[slot].in_use = true;
  relink(table);
  return 0;
}

int32_t remove_port(PortTable& table, const uint32_t* address) {
  bool found = false;
  for (PortEntry& e : table.entry) {
    if (!e.in_use || (address && e.address != *address)) continue;
    e = PortEntry{};
    found = true;
  }
  relink(table);
  return !address || found ? 0 : 4;
}

void init_ports(Target& t) {
  remove_port(t.input_ports, nullptr);
  remove_port(t.output_ports, nullptr);
  ports_changed(t);
}

}  // namespace wd513s1
