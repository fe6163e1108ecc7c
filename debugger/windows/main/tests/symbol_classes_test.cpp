// The symbol window's classes in a session on a hand-made load module
// whose debug records are C++: the class information node, a class's
// members without the compiler's own, and a data member of a class type
// opening on that type's members. The same records marked as C show no
// class node.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/core/state/var_table.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/class_listing.h"
#include "debugger/engine/tests/debug_fixture.h"
#include "debugger/windows/main/symbol/symbol_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using dbgfix::Abs1;
using dbgfix::Body;

inline constexpr uint32_t kInt = 5;
inline constexpr uint8_t kNear = 4;
inline constexpr uint8_t kStruct = 1, kClass = 4;

// A module with a structure pt {x, y} and a class Shape {w, origin of
// type pt, the compiler's __vptr}, a variable of each; language as the
// format record's byte says.
std::vector<uint8_t> shapes(uint8_t language) {
  Abs1 a;
  a.raw_record(0x80, Body().raw({3, 2, 3, language, 0, 0xFF}));
  a.header(1).module("shapes", 1, {"shapes.cpp"}, "CP_V3QN-16").section(0x1000, 0x40, 0x1F, 0x50);
  a.debug_start().module_start(0).basic_sizes();
  a.type_begin(16, 4, kStruct).member("x", kInt, 0, 2).attribute(kNear).member("y", kInt, 2, 2).attribute(kNear);
  a.type_end().type_name("pt", 16, 0);
  a.type_begin(17, 8, kClass).member("__vptr", kInt, 0, 2).attribute(kNear).member("w", kInt, 2, 2).attribute(kNear);
  a.member("origin", 16, 4, 4).type_end().type_name("Shape", 17, 0);
  a.variable("s", 17, 2, 0, 0).attribute(kNear);
  a.variable("p", 16, 2, 0, 8).attribute(kNear);
  a.end();
  return a.bytes();
}

class SymbolClasses : public fixture::WindowsFixture {
 protected:
  CSymDoc* open(uint8_t language) {
    const std::string path = dbgfix::write_file(shapes(language), "shapes" + std::to_string(language) + ".abs");
    if (core_->var_table().LoadProgram(path.c_str(), 1) != 0) return nullptr;
    err_clear();
    if (DebKindHolder(kSymbolKind)->OpenWindow({}, nullptr) != 1) return nullptr;
    auto* doc = static_cast<CSymDoc*>(DebKindHolder(kSymbolKind)->FindDocument(nullptr));
    if (doc != nullptr) doc->store().Expand(doc->store().root());
    return doc;
  }
  static TreeItem* child(TreeItem* item, const std::string& label) {
    for (TreeItem* c = item ? item->first_child : nullptr; c; c = c->next)
      if (c->label == label) return c;
    return nullptr;
  }
  static std::vector<std::string> opened(CSymDoc* doc, TreeItem* item) {
    doc->store().Expand(item);
    std::vector<std::string> labels;
    for (TreeItem* c = item ? item->first_child : nullptr; c; c = c->next) labels.push_back(c->label);
    return labels;
  }
};

TEST_F(SymbolClasses, CppRecordsListTheClassesAndTheirMembers) {
  CSymDoc* doc = open(CDebVarTable::kLanguageCpp);
  ASSERT_NE(doc, nullptr) << box_texts();
  TreeItem* classes = child(doc->store().root(), "Class information");
  ASSERT_NE(classes, nullptr);
  ASSERT_TRUE(classes->shows_button());
  EXPECT_EQ(opened(doc, classes), (std::vector<std::string>{"pt", "Shape"}));
  TreeItem* shape = child(classes, "Shape");
  EXPECT_EQ(opened(doc, shape), (std::vector<std::string>{"origin", "w"})) << "the compiler's member is left out";
  // A data member of a class type opens on its type's members.
  TreeItem* origin = child(shape, "origin");
  ASSERT_TRUE(origin->shows_button());
  EXPECT_EQ(opened(doc, origin), (std::vector<std::string>{"x", "y"}));
  EXPECT_FALSE(child(shape, "w")->shows_button());
  EXPECT_EQ(err_count(), 0);
}

TEST_F(SymbolClasses, TheSameRecordsAsCHaveNoClassNodeAndNoClasses) {
  CSymDoc* doc = open(3);
  ASSERT_NE(doc, nullptr) << box_texts();
  EXPECT_EQ(child(doc->store().root(), "Class information"), nullptr);
  ClassEntry e;
  int position = 0;
  EXPECT_EQ(core_->var_table().NextClass(position, e), 0);
  const dbg_symbol* m = nullptr;
  position = 0;
  EXPECT_EQ(core_->var_table().NextClassMember(position, "Shape", m), 0);
}

TEST(ClassListing, TheTagNameOfTheMemberReadLast) {
  // Nothing loaded: no class, no member, no tag.
  int position = 0;
  ClassEntry e;
  EXPECT_EQ(class_next(&position, &e), 0);
  position = 0;
  EXPECT_EQ(class_member_next("Shape", &position), nullptr);
  EXPECT_STREQ(dbg_last_tag_name(), "");
}

}  // namespace
