#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/fe/symbols.h"

#include <gtest/gtest.h>

#include <vector>

namespace qasm::fe {
namespace {

PostfixItem constant(uint32_t value, bool last = false) {
  PostfixItem item;
  item.type = kItemConstant;
  item.value = value;
  item.last = last ? 1 : 0;
  return item;
}

std::vector<uint32_t> values(const ItemList& list) {
  std::vector<uint32_t> v;
  for (const PostfixItem& item : list) v.push_back(item.value);
  return v;
}

// An evaluated copy equal to the start of its source shares the source's
// items; a write through it, or a list made bigger, takes a copy first,
// so the source never changes.
TEST(ItemList, SharedItemsAreCopiedBeforeAWrite) {
  ItemList source{constant(1), constant(2), constant(3, true)};
  const std::vector<PostfixItem> same{constant(1), constant(2)};
  ItemList copy;
  copy.assign_or_share(same, source);
  EXPECT_TRUE(copy.shared());
  EXPECT_EQ(std::as_const(copy).data(), source.data());

  copy[1].value = 9;
  EXPECT_FALSE(copy.shared());
  EXPECT_EQ(values(copy), (std::vector<uint32_t>{1, 9}));
  EXPECT_EQ(values(source), (std::vector<uint32_t>{1, 2, 3}));

  ItemList grown;
  grown.assign_or_share(same, source);
  grown.push_back(constant(4));
  EXPECT_EQ(values(grown), (std::vector<uint32_t>{1, 2, 4}));
  EXPECT_EQ(values(source), (std::vector<uint32_t>{1, 2, 3}));

  ItemList cut;
  cut.assign_or_share(std::vector<PostfixItem>{constant(1), constant(2), constant(3, true)}, source);
  cut.erase(cut.begin() + 1, cut.end());
  EXPECT_EQ(values(cut), (std::vector<uint32_t>{1}));
  EXPECT_EQ(values(source), (std::vector<uint32_t>{1, 2, 3}));
}

// A recycled list's room goes to the next list of as many items, once; a
// list that shares another's items gives nothing back, so the source's
// items stay its own.
TEST(ItemList, RecycledRoomIsReusedOnceAndSharedItemsAreKept) {
  ItemList source{constant(1), constant(2), constant(3, true)};
  ItemList sharing;
  sharing.assign_or_share(std::vector<PostfixItem>{constant(1), constant(2), constant(3, true)}, source);
  ASSERT_TRUE(sharing.shared());
  sharing.recycle();
  EXPECT_TRUE(sharing.empty());
  ItemList after_shared{constant(7), constant(8), constant(9, true)};
  EXPECT_NE(std::as_const(after_shared).data(), std::as_const(source).data());
  EXPECT_EQ(values(source), (std::vector<uint32_t>{1, 2, 3}));

  ItemList dead{constant(4), constant(5), constant(6), constant(7, true)};
  const PostfixItem* room = std::as_const(dead).data();
  dead.recycle();
  EXPECT_TRUE(dead.empty());
  ItemList smaller{constant(1, true)};
  EXPECT_NE(std::as_const(smaller).data(), room);
  ItemList reused{constant(10), constant(11), constant(12), constant(13, true)};
  EXPECT_EQ(std::as_const(reused).data(), room);
  EXPECT_EQ(values(reused), (std::vector<uint32_t>{10, 11, 12, 13}));
  ItemList next{constant(14), constant(15), constant(16), constant(17, true)};
  EXPECT_NE(std::as_const(next).data(), room);
  EXPECT_EQ(values(reused), (std::vector<uint32_t>{10, 11, 12, 13}));
}

// Items that differ in any field, or that are more than the source has,
// are copied.
TEST(ItemList, DifferentItemsAreNotShared) {
  const ItemList source{constant(1, true)};
  struct Case {
    const char* what;
    std::vector<PostfixItem> made;
  };
  PostfixItem signed_one = constant(1, true);
  signed_one.is_signed = 1;
  PostfixItem bits = constant(1, true);
  bits.bit_offset = 3;
  const Case cases[] = {
      {"value", {constant(2, true)}},
      {"last mark", {constant(1)}},
      {"sign", {signed_one}},
      {"bit offset", {bits}},
      {"longer", {constant(1), constant(1, true)}},
  };
  for (const Case& c : cases) {
    ItemList copy;
    copy.assign_or_share(c.made, source);
    EXPECT_FALSE(copy.shared()) << c.what;
    EXPECT_NE(std::as_const(copy).data(), source.data()) << c.what;
    EXPECT_EQ(copy.size(), c.made.size()) << c.what;
  }
}

// A list's unused room goes back to the pool when it was the last piece
// handed out, and the next list is made there.
// An item names its symbol by number: the number stands for the entry it
// was made from, and a copy of an entry is another entry with a number of
// its own, however the entries were made and assigned.
TEST(ItemList, AnItemsSymbolIsTheEntryItNamed) {
  SymbolEntry a, b;
  a.name = "A";
  PostfixItem item;
  EXPECT_EQ(static_cast<SymbolEntry*>(item.symbol), nullptr);
  item.symbol = &a;   // numbered before it is copied
  b = a;
  SymbolEntry c(a);
  for (SymbolEntry* e : {&a, &b, &c, &a}) {
    item.symbol = e;
    EXPECT_EQ(static_cast<SymbolEntry*>(item.symbol), e);
    EXPECT_EQ(item.symbol->name, "A");
  }
  PostfixItem other = item;
  EXPECT_TRUE(same_item(item, other));
  other.symbol = &c;
  EXPECT_FALSE(same_item(item, other));
  other.symbol = nullptr;
  EXPECT_FALSE(other.symbol);
}

TEST(ItemList, UnusedRoomOfTheLastListGoesBack) {
  ItemList list;
  list.reserve(5);
  list.push_back(constant(1, true));
  const PostfixItem* after = std::as_const(list).data() + 1;
  list.shrink_to_fit();
  ItemList next;
  next.reserve(2);
  EXPECT_EQ(std::as_const(next).data(), after);
}

}  // namespace
}  // namespace qasm::fe
