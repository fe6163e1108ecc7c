/*
 * Classifies what a path leads to by its stat mode and turns the kind into words for messages.
 * open_failure_reason joins the two, preferring the kind over the error text when something other
 * than a regular file is there.
 */
#include "platform/node_kind.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace plat {

NodeKind node_kind_of_mode(mode_t mode) {
  if (S_ISREG(mode)) return NodeKind::kRegular;
  if (S_ISDIR(mode)) return NodeKind::kFolder;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return NodeKind::kDevice;
  if (S_ISFIFO(mode)) return NodeKind::kFifo;
  if (S_ISSOCK(mode)) return NodeKind::kSocket;
  return NodeKind::kOther;
}

NodeKind node_kind(const std::string& path) {
  struct stat st;
  // Any stat failure counts as missing, a folder that may not be searched included, so
  // open_failure_reason then falls back on the caller's error.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return NodeKind::kMissing;
  return node_kind_of_mode(st.st_mode);
}

const char* node_kind_words(NodeKind kind) {
  switch (kind) {
    case NodeKind::kFolder: return "a folder";
    case NodeKind::kDevice: return "a device";
    case NodeKind::kFifo: return "a FIFO";
    case NodeKind::kSocket: return "a socket";
    case NodeKind::kOther: return "a special file";
    case NodeKind::kMissing:
    case NodeKind::kRegular: break;
  }
  return "";
}

const char* node_kind_reason(NodeKind kind) {
  switch (kind) {
    case NodeKind::kFolder: return "Is a folder";
    case NodeKind::kDevice: return "Is a device";
    case NodeKind::kFifo: return "Is a FIFO";
    case NodeKind::kSocket: return "Is a socket";
    case NodeKind::kOther:
    case NodeKind::kMissing:
    case NodeKind::kRegular: break;
  }
  return "Not a regular file";
}

std::string open_failure_reason(const std::string& path, int error) {
  const NodeKind kind = node_kind(path);
  if (kind != NodeKind::kRegular && kind != NodeKind::kMissing) return node_kind_reason(kind);
  // An error of 0 would read as success in a failure message, so EIO stands in for it.
  return std::strerror(error != 0 ? error : EIO);
}

}  // namespace plat
