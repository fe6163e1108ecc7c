// The set of names a load has seen, used while loading to keep the first
// of several modules' global type names and directory entries: one set at
// a time, a hash of chained cells carved from a pool of its own.
#pragma once

#include <cstdint>

inline constexpr int kNameAdded = 0, kNameKnown = -1;

// Buckets for a load over n modules: 50 a module, at least 100 and at
// most 200000.
uint32_t name_set_buckets_for(uint32_t modules);
// 0; -1 when a set exists already; 269 when memory runs out.
int name_set_make(uint32_t buckets, uint32_t expected);
// kNameAdded, kNameKnown (also: no set was asked for), or 269 when memory
// runs out (the set is then freed) or its making failed.
int name_set_insert(const char* name);
void name_set_free();
bool name_set_exists();
// The hash of a name: h = h * 33 + each byte taken as signed.
uint32_t name_set_hash(const char* name);
