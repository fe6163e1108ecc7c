// The symbol table of the list phases: the compiler's debug records read
// back from the load module into symbols, types, members, dimensions and
// pointer depths, the public symbols of the link model, the sorted lists,
// the type linking and the messages of debug records out of shape.
#include "toolchain/link/lists/debug_symbols.h"

#include "toolchain/link/lists/tests/symbol_fixture.h"

namespace {

using namespace symbol_test;

// Sets up the two units the debug records refer to. A record gives a section by its index in the
// unit and an offset, so the addresses expected below are the bases given here plus that offset.
class DebugSymbols : public SymbolRun {
 protected:
  void SetUp() override {
    SymbolRun::SetUp();
    // Section 0 of module 1 lies at 0x0100 with attribute 1, section 1 at 0x8000 with attribute 0;
    // the attribute comes back as the memory of a symbol.
    tables.add_unit(1, "prog", {{0x0100, "D", 1}, {0x8000, "C", 0}});
    tables.add_unit(2, "other", {{0x0200, "D", 1}});
  }
  // A load module with these debug records for module 1.
  static Bytes module_with(std::initializer_list<Bytes> records) {
    // The records stand between the opening of module 1 and its line record, so a test states just
    // the records it is about.
    Bytes m = cat({kFormat, block(1, 0, 0, {0, 0}), debug_start(), debug_module(1)});
    for (const Bytes& r : records) m = cat({m, r});
    return cat({m, lines(), kEnd});
  }
  // Keeps the order of the list, so that comparing the names checks the sorting as well as the
  // contents.
  static std::vector<std::string> names(const std::vector<lnk::PublicSymbolRef>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.emplace_back(r.symbol->name);
    return out;
  }
};

// A compiler module: basic types, a structure, and variables of each form.
Bytes a_compiler_module() {
  // The basic types come first because a symbol of a basic type needs the size declared for it;
  // without that the read ends with detail 505 or 508. Array and pointer records belong to the
  // symbol before them, so their place in the sequence matters.
  return cat({basic(5, 2), basic(2, 1),
              open_type(16, 4), member("a", 5, 0, 0, 2), typed(4), member("b", 2, 0, 2, 1), typed(4), close_type(),
              symbol(1, 5, "count", 2, 0, 0), typed(4),
              symbol(1, 5, "tab", 4, 0, 2), typed(4), array(2, {2}),
              symbol(1, 16, "s", 2, 0, 8), typed(4),
              symbol(1, 5, "ptr", 2, 0, 12), typed(4), pointer(), pointer(),
              symbol(0, 5, "main", 2, 1, 4),
              // Passed over: an automatic variable, a register parameter,
              // a label without type, a structure tag, an enumerator, a typedef.
              symbol(1, 5, "i", 6), symbol(7, 5, "n", 1), symbol(2, 0, "L_5", 4, 1, 0),
              part(0x34, cat({{4}, be2(16), counted("tag"), {0}})), part(0x34, cat({{6}, be2(5), counted("RED"), {1, 1}})),
              part(0x34, cat({{8}, be2(16), counted("point_t")}))});
}

// Reads one module holding each form of variable and checks what becomes of it. The names gain a
// leading underscore on the way in, so the lookups ask for "_count" where the record says "count".
TEST_F(DebugSymbols, ReadsSymbolsTypesMembersDimensionsAndPointers) {
  Bytes m = cat({kFormat, block(1, 0, 0, {0, 0}), debug_start(), debug_module(1), a_compiler_module(), lines(), kEnd});
  ASSERT_EQ(read(m), 0) << queued();
  EXPECT_EQ(queued(), "");
  EXPECT_EQ(names(symbols.public_list()), (std::vector<std::string>{"_count", "_main", "_ptr", "_s", "_tab"}));

  const lnk::SymbolEntry* count = symbols.find(1, "_count");
  ASSERT_NE(count, nullptr);
  // Base 0x0100 of section 0 plus offset 0; the memory and section checked below come from the
  // same section entry.
  EXPECT_EQ(count->address, 0x0100u);
  EXPECT_EQ(count->kind, lnk::kClassVariable);
  EXPECT_EQ(count->size, 2u);
  EXPECT_EQ(count->memory, 1);
  EXPECT_EQ(count->section, 0u);

  const lnk::SymbolEntry* tab = symbols.find(1, "_tab");
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->address, 0x0102u);
  // A static array of a basic type: class 13, structured, storage 4.
  EXPECT_EQ(tab->kind, lnk::kClassBasicArray | lnk::kStructuredTypeMark | lnk::kStaticStorageMark);
  ASSERT_NE(tab->local, nullptr);
  // The bound and the element size are those of the array record, array(2, {2}).
  EXPECT_EQ(tab->local->bounds, (std::vector<uint32_t>{2}));
  EXPECT_EQ(tab->local->element_size, 2u);

  const lnk::SymbolEntry* s = symbols.find(1, "_s");
  ASSERT_NE(s, nullptr);
  // Storage 2 in the record, unlike the 4 of "tab", so the static mark is absent here.
  EXPECT_EQ(s->kind, lnk::kClassVariable | lnk::kStructuredTypeMark);
  ASSERT_NE(s->type, nullptr);
  // The type is marked as used because a variable refers to it; its size of 4 becomes the size of
  // the variable.
  EXPECT_TRUE(s->type->used);
  EXPECT_EQ(s->size, 4u);
  ASSERT_EQ(s->type->members.size(), 2u);
  EXPECT_EQ(s->type->members[1]->name, "b");
  // For a member the address is the offset within the structure, not a final address.
  EXPECT_EQ(s->type->members[1]->address, 2u);
  EXPECT_EQ(s->type->members[1]->size, 1u);

  // Two pointer records follow the symbol, and each adds one level.
  EXPECT_EQ(symbols.find(1, "_ptr")->pointer_depth(), 2);
  // Section 1 this time: 0x8000 + 4, with that section's attribute 0 as the memory.
  EXPECT_EQ(symbols.find(1, "_main")->address, 0x8004u);
  EXPECT_EQ(symbols.find(1, "_main")->memory, 0);
  for (const char* skipped : {"_i", "_n", "_L_5", "_tag", "_RED", "_point_t"})
    EXPECT_EQ(symbols.find(1, skipped), nullptr) << skipped;

  // The local-symbol list: the array and the structure variable.
  ASSERT_EQ(symbols.local_list().size(), 2u);
  // In order of name, although "tab" was declared first and has the lower address.
  EXPECT_EQ(symbols.local_list()[0]->symbol->name, "_s");
  EXPECT_EQ(symbols.local_list()[1]->symbol->name, "_tab");
}

// The module outranks the address: within module 1 the order is 0x0100, 0x0102, 0x0108, 0x010C,
// 0x8004, and "_a" of module 2 still comes last although its 0x0200 is below the address of
// "_main".
TEST_F(DebugSymbols, ListsAreSortedByModuleThenAddressUnderAn) {
  // Set before the read, since the lists are already in order when it returns.
  run().settings.absolute_list.by_address = true;
  Bytes m = cat({kFormat, debug_start(), debug_module(1), a_compiler_module(), lines(),
                 debug_module(2), basic(5, 2), symbol(1, 5, "a", 2, 0, 0), lines(), kEnd});
  ASSERT_EQ(read(m), 0) << queued();
  EXPECT_EQ(names(symbols.public_list()), (std::vector<std::string>{"_count", "_tab", "_s", "_ptr", "_main", "_a"}));
  EXPECT_EQ(symbols.public_list().back().module, 2u);
  EXPECT_EQ(symbols.find(2, "_a")->address, 0x0200u);
}

// A plain comparison of character codes would put "_B2" first, as 'B' (0x42) is below 'a' (0x61).
TEST_F(DebugSymbols, NamesSortWithoutCase) {
  Bytes m = module_with({basic(5, 2), symbol(1, 5, "b", 2, 0, 0), symbol(1, 5, "B2", 2, 0, 2),
                         symbol(1, 5, "a", 2, 0, 4)});
  ASSERT_EQ(read(m), 0) << queued();
  EXPECT_EQ(names(symbols.public_list()), (std::vector<std::string>{"_a", "_b", "_B2"}));
}

// The second declaration replaces the offset and the bounds of the first: 0x0100 + 8 gives 0x0108,
// and {1} takes the place of {3}. Both lists must still hold a single entry, or the symbol would
// be listed twice.
TEST_F(DebugSymbols, ANameDeclaredAgainTakesTheLaterShapeOnce) {
  Bytes m = module_with({basic(5, 2), symbol(1, 5, "n", 4, 0, 0), array(2, {3}), symbol(1, 5, "n", 4, 0, 8),
                         array(2, {1})});
  ASSERT_EQ(read(m), 0) << queued();
  ASSERT_EQ(symbols.public_list().size(), 1u);
  ASSERT_EQ(symbols.local_list().size(), 1u);
  EXPECT_EQ(symbols.local_list()[0]->bounds, (std::vector<uint32_t>{1}));
  EXPECT_EQ(symbols.find(1, "_n")->address, 0x0108u);
}

// The variable names type 17 before the block of that type is opened, so the type can be linked
// only once the later records have been read. The symbol itself then loses its type and takes the
// number and size of an int.
TEST_F(DebugSymbols, AnEnumerationIsListedLikeAnInt) {
  Bytes m = module_with({basic(5, 2), symbol(1, 17, "colour", 2, 0, 0), typed(4), open_type(17, 1, 3),
                         member("RED", 5, 0, 0, 0), close_type()});
  ASSERT_EQ(read(m), 0) << queued();
  const lnk::SymbolEntry* c = symbols.find(1, "_colour");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type, nullptr);
  EXPECT_EQ(c->type_number, lnk::kIntType);
  EXPECT_EQ(c->size, lnk::kIntSize);
  EXPECT_EQ(c->kind, lnk::kClassVariable);
  // The array listing still tells it from a structure.
  ASSERT_NE(c->local, nullptr);
  ASSERT_NE(c->local->type, nullptr);
  EXPECT_EQ(c->local->type->kind, lnk::TypeKind::kEnumeration);
}

// What stands between fparam_open and fparam_close describes parameters, so "x" must not count as
// a member: "f" and "g" remain. The member "g" names type 16 while the block of type 16 is still
// open, so its type has to end up as the very structure that contains it.
TEST_F(DebugSymbols, AFunctionPointerMembersParametersArePassedOver) {
  Bytes m = module_with({basic(5, 2),
                         open_type(16, 4), member("f", 5, 0, 0, 2), pointer(), fparam_open(),
                         member("x", 5, 0, 0, 2), fparam_close(), member("g", 16, 0, 2, 2), array(2, {1, 3}),
                         close_type(), symbol(1, 16, "v", 2, 0, 0)});
  ASSERT_EQ(read(m), 0) << queued();
  const lnk::TypeEntry* t = symbols.find(1, "_v")->type;
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->members.size(), 2u);
  EXPECT_EQ(t->members[0]->name, "f");
  EXPECT_EQ(t->members[0]->pointer_depth(), 1);
  // A member of the structure's own type that is an array: its dimensions.
  ASSERT_NE(t->members[1]->local, nullptr);
  EXPECT_EQ(t->members[1]->local->bounds, (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(t->members[1]->local->type, t);
}

// The public symbols go in first and the debug information is read afterwards. The debug symbol
// must find the entry already made for its name and complete it, rather than add a second one.
TEST_F(DebugSymbols, APublicSymbolOfTheModelIsTakenOverByItsDebugSymbol) {
  lnk::Module& mod = run().input.modules.emplace_back();
  mod.number = 1;
  auto add = [&](uint8_t kind, std::string_view name, uint32_t value, uint8_t width) -> lnk::Symbol& {
    lnk::Symbol& s = run().resolution.symbols.emplace_back();
    s.kind = kind;
    s.name = name;
    s.value = value;
    s.number = value;
    s.width = width;
    s.module = &mod;
    s.flags = lnk::kSymbolPublic;
    return s;
  };
  // The kind decides how the value is taken: kind 2 is relative to a section, 0x0100 + 0x10 =
  // 0x0110, while the value of kind 3 stays 0x1234 and keeps its sign and width. The name is
  // entered as it stands, with no underscore added to "LIMIT".
  add(2, "_count", 0x10, 0);
  add(3, "LIMIT", 0x1234, 2).sign = true;
  // Puts the module behind the reader without reading its debug information, which leaves room to
  // enter the public symbols first.
  ASSERT_EQ(hold(module_with({basic(5, 2), symbol(1, 5, "count", 2, 0, 0x10)})), 0);
  ASSERT_EQ(symbols.enter_module_publics(run(), run().resolution, tables, mod, 1), 0) << queued();
  const lnk::SymbolEntry* count = symbols.find(1, "_count");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->address, 0x0110u);
  EXPECT_EQ(count->public_kind, 2);
  const lnk::SymbolEntry* limit = symbols.find(1, "LIMIT");
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->address, 0x1234u);
  EXPECT_TRUE(limit->sign);
  EXPECT_EQ(limit->width, 2);
  // A public symbol can be looked up at once but is not listed until a debug symbol takes it over.
  EXPECT_TRUE(symbols.public_list().empty());

  ASSERT_EQ(symbols.read_debug_information(run(), reader, tables), 0) << queued();
  // The same entry, not an equal one: pointers taken before the read stay good.
  EXPECT_EQ(symbols.find(1, "_count"), count);
  EXPECT_EQ(count->kind, lnk::kClassVariable);
  // "LIMIT" has no debug symbol and so stays out of the list.
  ASSERT_EQ(symbols.public_list().size(), 1u);
  EXPECT_EQ(symbols.public_list()[0].symbol, count);

  // A second entry of one name, and a value of a width the format lacks.
  EXPECT_EQ(symbols.enter_module_publics(run(), run().resolution, tables, mod, 1), 3);
  EXPECT_EQ(internal_detail(), "601");
  // The full table would stop at the repeated "_count" with detail 601, so an empty one is needed
  // to reach the symbol of width 3.
  lnk::DebugSymbols fresh;
  add(3, "ODD", 1, 3);
  EXPECT_EQ(fresh.enter_module_publics(run(), run().resolution, tables, mod, 1), 3);
  EXPECT_EQ(internal_detail(), "407");
}

// Works on the list directly, because filling it through debug records would take as many symbols
// as the limit.
TEST_F(DebugSymbols, ASortedListTakesAtMostItsLimit) {
  lnk::SymbolEntry* v = symbols.add_symbol(run(), 1, "_v");
  lnk::LocalEntry& local = symbols.add_local(*v);
  // One entry taken again and again, its mark cleared each time.
  for (size_t i = 0; i < lnk::kSortedListLimit; ++i) {
    local.in_local_list = false;
    ASSERT_EQ(symbols.add_to_local_list(run(), local), 0);
  }
  local.in_local_list = false;
  // The list now holds exactly kSortedListLimit entries, all accepted, so this is the first one
  // refused.
  EXPECT_EQ(symbols.add_to_local_list(run(), local), 3);
  EXPECT_NE(queued().find("9076L: List table full : Symbol"), std::string::npos);
}

// The records are placed after the opening of module 1; the detail is the number expected in the
// internal error, and the name tells the cases apart when one fails.
struct FaultCase {
  const char* name;
  std::vector<Bytes> records;
  const char* detail;
};

// The first fault met decides the detail. This matters for the cases that leave a type block open:
// the line record added after their own records would itself give 518, so the expected detail
// shows that the read stopped earlier, at the record in question.
TEST_F(DebugSymbols, RecordsOutOfShapeGiveTheirDetail) {
  const Bytes b5 = basic(5, 2);
  const std::vector<FaultCase> cases = {
      {"module number back", {debug_module(0)}, "504"},
      {"opening in a block", {open_type(16, 2), open_type(17, 2)}, "511"},
      {"closing outside a block", {close_type()}, "512"},
      {"other block code", {part(0x43, {7})}, "513"},
      {"debug start in a block", {open_type(16, 2), debug_start()}, "514"},
      {"debug module in a block", {open_type(16, 2), debug_module(1)}, "515"},
      {"parameter in a block", {open_type(16, 2), b5}, "516"},
      {"parameter list not closed", {open_type(16, 2), fparam_open(), fparam_open()}, "517"},
      {"line record in a block", {open_type(16, 2), lines()}, "518"},
      {"no parameters at all", {symbol(1, 5, "v")}, "505"},
      {"no parameter of the type", {basic(2, 1), symbol(1, 5, "v")}, "508"},
      {"array without a symbol", {array(2, {1})}, "506"},
      {"pointer without a symbol", {pointer()}, "506"},
      {"section beyond the unit", {b5, symbol(1, 5, "v", 2, 9, 0)}, "509"},
      {"a type of a module without types", {symbol(1, 16, "v")}, "501"},
      {"a type the module lacks", {open_type(17, 2), close_type(), symbol(1, 16, "v")}, "502"},
      {"a cut symbol record", {part(0x34, {1, 0, 5, 4, 'a'})}, "503"},
      {"a cut storage of a symbol", {b5, part(0x34, {1, 0, 5, 1, 'v', 2, 0, 0, 0})}, "503"},
      {"a cut member record", {open_type(16, 2), part(0x34, {5, 0, 5, 1, 'm', 0, 0})}, "503"},
      {"a cut opening record", {part(0x43, {0, 0, 16})}, "503"},
      {"a cut array record", {b5, symbol(1, 5, "v", 2, 0, 0), part(0x46, {0, 0, 2, 1, 0, 1})}, "503"},
  };
  for (const FaultCase& c : cases) {
    // A new table for each case, so that symbols or an open block left by a failed read cannot
    // change the next result.
    lnk::DebugSymbols fresh;
    Bytes m = cat({kFormat, debug_start(), debug_module(1)});
    for (const Bytes& r : c.records) m = cat({m, r});
    m = cat({m, lines(), kEnd});
    ASSERT_EQ(hold(m), 0) << c.name;
    EXPECT_EQ(fresh.read_debug_information(run(), reader, tables), 3) << c.name;
    EXPECT_EQ(internal_detail(), c.detail) << c.name;
  }
}

// The first module has no line record before its end, since that record inside the open block
// would give 518 before the end is reached. The second opens module 7, while SetUp added units 1
// and 2 alone.
TEST_F(DebugSymbols, TheEndInsideATypeBlockAndAModuleWithoutUnit) {
  ASSERT_EQ(hold(cat({kFormat, debug_start(), debug_module(1), open_type(16, 2), kEnd})), 0);
  EXPECT_EQ(symbols.read_debug_information(run(), reader, tables), 3);
  EXPECT_EQ(internal_detail(), "519");
  lnk::DebugSymbols fresh;
  ASSERT_EQ(hold(cat({kFormat, debug_start(), debug_module(7), basic(5, 2), symbol(1, 5, "v"), kEnd})), 0);
  EXPECT_EQ(fresh.read_debug_information(run(), reader, tables), 3);
  EXPECT_EQ(internal_detail(), "507");
}

}  // namespace
