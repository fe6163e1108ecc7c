// What every project tree of the desktop programs shows alike, whatever
// holds its items: the kinds of node (the project's root, a folder, a
// file) and a folder's picture following whether it is open.
#pragma once

#include <span>

namespace ui {

enum class ProjectNode { kNone, kRoot, kFolder, kFile };

// A kind of folder's two pictures.
struct FolderPictures {
  int closed;
  int open;
};

// The picture of an item as it opens (open) or closes: one of a folder's
// pictures becomes that folder's open or closed one; any other stays.
constexpr int FolderPicture(std::span<const FolderPictures> folders, int image, bool open) {
  for (const FolderPictures& f : folders)
    if (image == f.closed || image == f.open) return open ? f.open : f.closed;
  return image;
}

}  // namespace ui
