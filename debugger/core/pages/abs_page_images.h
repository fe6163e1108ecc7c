// The pictures of the load-module page: the tab's bitmap and the image
// list the tree draws its items with. An item's kind is its image, the
// same whether it is selected or not; the view paints each entry.
#pragma once

#include <cstdint>

#include "debugger/core/pages/abs_tree_page.h"

struct AbsPageImageList {
  int tab_bitmap;      // resource of the tab's picture
  int list_bitmap;     // resource of the item images, side by side
  int image_count;
  int image_size;      // square, in pixels
  int growth;          // room the list grows by
  uint32_t mask;       // the transparent colour
};
inline constexpr AbsPageImageList kAbsPageImages{2417, 2418, 6, 16, 20, 0x00FF00};

struct AbsItemImage {
  int kind;
  int image;           // drawn when the item is not selected
  int selected_image;  // drawn when it is
  const char* what;    // what the picture shows, for the view that draws it
};
inline constexpr AbsItemImage kAbsItemImages[] = {
    {kAbsRoot, 0, 0, "load module"},
    {kAbsModuleC, 1, 1, "C source"},
    {kAbsModuleCpp, 2, 2, "C++ source"},
    {kAbsModuleAsm, 3, 3, "assembler source"},
    {kAbsModuleOther, 4, 4, "source of another language"},
    {kAbsFunction, 5, 5, "function"},
};

// The entry of a kind; the root's for a kind out of range.
constexpr const AbsItemImage& abs_item_image(int kind) {
  for (const AbsItemImage& i : kAbsItemImages)
    if (i.kind == kind) return i;
  return kAbsItemImages[0];
}
