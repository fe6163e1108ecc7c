// The pictures of the project tree. Menus, commands and drop rules read
// an item's class and kind back from its picture alone, so the table is
// the one place that ties the three together.
#pragma once

#include <cstdint>

// One picture and what it stands for. The option marks combine as bits, 1 + 2 = 3. Kind and class
// are not interchangeable: the current and the other set-ups share kind 15 but differ in class.
struct PrjPictureRow {
  int image;
  const char* shows;
  int kind;
  uint32_t item_class;
  int option_mark;  // 1 own options or current, 2 excluded, 3 both
};

// Each class is a bit of its own, so a set of classes can be tested with one mask; 0 means no
// class.
inline constexpr uint32_t kPrjClassWorkspace = 1, kPrjClassProject = 2, kPrjClassLink = 4, kPrjClassFolder = 8,
                          kPrjClassFixedFolder = 16, kPrjClassC = 32, kPrjClassCpp = 64, kPrjClassAsm = 128,
                          kPrjClassObject = 256, kPrjClassLibrary = 512, kPrjClassRelocatable = 1024,
                          kPrjClassHeader = 2048, kPrjClassDependency = 4096, kPrjClassOther = 8192,
                          kPrjClassConfigSource = 0x4000, kPrjClassSetup = 0x8000, kPrjClassCurrentSetup = 0x10000;

// These must stay equal to the row numbers in kPrjPictures; the asserts below do not check them.
// Each open folder picture directly follows its closed one: 1 and 2, 26 and 27.
inline constexpr int kPrjImageProject = 0, kPrjImageFolder = 1, kPrjImageFolderOpen = 2, kPrjImageWorkspace = 24,
                     kPrjImageLink = 25, kPrjImageFixedFolder = 26, kPrjImageFixedFolderOpen = 27;

// A row's place is its picture number, so a new picture goes at the end as row 39 and the count
// rises to 40. Only row 13 has class 0, while kind 0 also belongs to the sub-project link.
inline constexpr PrjPictureRow kPrjPictures[] = {
    {0, "project", 10, kPrjClassProject, 0},
    {1, "folder", 17, kPrjClassFolder, 0},
    {2, "folder, open", 17, kPrjClassFolder, 0},
    {3, "C source", 1, kPrjClassC, 0},
    {4, "assembler source", 2, kPrjClassAsm, 0},
    {5, "include file", 16, kPrjClassHeader, 0},
    {6, "configuration file", 8, kPrjClassConfigSource, 0},
    {7, "library file", 5, kPrjClassLibrary, 0},
    {8, "object file", 3, kPrjClassObject, 0},
    {9, "relocatable file", 4, kPrjClassRelocatable, 0},
    {10, "other file", 6, kPrjClassOther, 0},
    {11, "C source, own options", 1, kPrjClassC, 1},
    {12, "assembler source, own options", 2, kPrjClassAsm, 1},
    {13, "no item", 0, 0, 0},
    {14, "C++ source", 14, kPrjClassCpp, 0},
    {15, "C++ source, own options", 14, kPrjClassCpp, 1},
    {16, "simulator set-up", 15, kPrjClassSetup, 0},
    {17, "simulator set-up, current", 15, kPrjClassCurrentSetup, 1},
    {18, "emulator set-up", 15, kPrjClassSetup, 0},
    {19, "emulator set-up, current", 15, kPrjClassCurrentSetup, 1},
    {20, "monitor set-up", 15, kPrjClassSetup, 0},
    {21, "monitor set-up, current", 15, kPrjClassCurrentSetup, 1},
    {22, "other set-up", 15, kPrjClassSetup, 0},
    {23, "other set-up, current", 15, kPrjClassCurrentSetup, 1},
    {24, "workspace", 19, kPrjClassWorkspace, 0},
    {25, "sub-project link", 0, kPrjClassLink, 0},
    {26, "fixed folder", 17, kPrjClassFixedFolder, 0},
    {27, "fixed folder, open", 17, kPrjClassFixedFolder, 0},
    {28, "C source, excluded", 1, kPrjClassC, 2},
    {29, "C source, excluded, own options", 1, kPrjClassC, 3},
    {30, "C++ source, excluded", 14, kPrjClassCpp, 2},
    {31, "C++ source, excluded, own options", 14, kPrjClassCpp, 3},
    {32, "assembler source, excluded", 2, kPrjClassAsm, 2},
    {33, "assembler source, excluded, own options", 2, kPrjClassAsm, 3},
    {34, "library file, excluded", 5, kPrjClassLibrary, 2},
    {35, "object file, excluded", 3, kPrjClassObject, 2},
    {36, "relocatable file, excluded", 4, kPrjClassRelocatable, 2},
    {37, "include file with a configuration entry", 16, kPrjClassHeader, 1},
    {38, "dependency file", 9, kPrjClassDependency, 0},
};
inline constexpr int kPrjPictureCount = 39;
static_assert(sizeof(kPrjPictures) / sizeof(kPrjPictures[0]) == kPrjPictureCount);

// PrjPicture indexes the table directly, so a row out of place would give an item another item's
// class and menu; this stops the build instead.
constexpr bool pictures_in_order() {
  for (int i = 0; i < kPrjPictureCount; ++i)
    if (kPrjPictures[i].image != i) return false;
  return true;
}
static_assert(pictures_in_order());

// Null for a number outside the table, such as -1 or 39.
constexpr const PrjPictureRow* PrjPicture(int image) {
  return image >= 0 && image < kPrjPictureCount ? &kPrjPictures[image] : nullptr;
}
// The three readers turn an unknown picture into 0, the same answer as row 13. Picture 17 gives
// class 0x10000 and kind 15, picture 16 class 0x8000 and also kind 15.
constexpr uint32_t PrjPictureClass(int image) { return PrjPicture(image) ? PrjPicture(image)->item_class : 0; }
constexpr int PrjPictureKind(int image) { return PrjPicture(image) ? PrjPicture(image)->kind : 0; }
constexpr int PrjPictureMark(int image) { return PrjPicture(image) ? PrjPicture(image)->option_mark : 0; }
