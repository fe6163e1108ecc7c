// Members of structures and classes: a member found in a body or its
// bases with the offsets that lead to it, the compiler's pseudo members
// of base classes, and qualified names ("Class::member").
#pragma once

#include <cstdint>
#include <vector>

#include "debugger/engine/debug_info/model.h"

enum PseudoMember : int { kOrdinary = 0, kBaseSubobject = 1, kVirtualBasePointer = 2, kVirtualBase = 3, kVtablePointer = 4 };

// The member of the name in the class symbol's type or its bases; null
// when none. Notice 4353 when the name is found more than once. The base
// offset leads to the base holding the member from the object, or, past
// virtual bases, from the object the last of member_vbase_pointers leads
// to.
const dbg_symbol* member_search(const dbg_symbol* cls, const char* name, int32_t* base_offset,
                                const dbg_symbol** holder);
// The first member of the body named so (by name or display name).
const dbg_symbol* member_direct(const dbg_symbol* cls, const char* name);
int member_classify(const dbg_symbol* member);
// The entries of a type's body that are no part of an object: member
// functions (and a missing entry), and static and frame members; listings
// of members pass over them.
bool DebIsSimpleVariable(const dbg_symbol* symbol);
// The pointers to virtual bases the last search went through to its
// member, outermost first: where each 4-byte pointer lies in the object
// the one before led to (the first in the object searched), the offsets
// of the bases on the way to the class holding it included. Empty when
// the member lies in the object itself.
const std::vector<int32_t>& member_vbase_pointers();
// The member or nested class a qualified name names, or null.
const dbg_symbol* qualified_member(const char* text, int32_t* base_offset);
// The global type name (tag) of a name, or null.
const dbg_symbol* type_name_find(const char* name);
// The type name (kind 4) of that name in a module that is read, or null.
const dbg_symbol* mod_type_name_find(const dbg_module* m, const char* name);
// The base a listed pseudo member stands for: "__b_" or "__p_" and the
// name of one of the holder's bases, or "__v_" and a non-virtual one's;
// null for any other member.
const dbg_base* member_listed_base(const dbg_symbol* member, const dbg_type* holder);
// The member is a class's pointer to a virtual base: "__p_" and the
// name of the class its own type names.
bool member_is_vbase_pointer(const dbg_symbol* member);
// The tag name of a type: its display name, else its name; null when none.
const char* type_tag_name(const dbg_type* t);
