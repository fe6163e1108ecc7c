/*
 * Checks the recent file list's order, limit and round trip through a map that stands for the
 * settings store, reached only by the reader and writer callbacks.
 */
#include "common/ui/model/recent_files.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Paths = std::vector<std::string>;
using Values = std::map<std::string, std::string>;

auto reader(const Values& v) {
  return [&v](const std::string& name) {
    const auto it = v.find(name);
    return it == v.end() ? std::string() : it->second;
  };
}

auto writer(Values& v) {
  // A null value means the name is to be erased, which is how a shortened list clears its old last
  // entry.
  return [&v](const std::string& name, const std::string* value) {
    if (value) v[name] = *value;
    else v.erase(name);
  };
}

TEST(RecentFiles, KeepsTheNewestOnceEachAndSavesNoStaleEntry) {
  Values saved;
  ui::RecentFileList list(4);
  for (const char* p : {"/a", "/b", "/c", "/A", "/d", "/b"}) list.add(p);
  // The fifth distinct path, "/d", pushes out "/a"; adding "/b" again only moves it to the front.
  EXPECT_EQ(list.paths(), (Paths{"/b", "/d", "/A", "/c"}));  // "/a" dropped; case counts
  list.save(writer(saved));
  list.remove(1);
  // An index past the end changes nothing.
  list.remove(9);
  list.save(writer(saved));
  ui::RecentFileList read(4);
  read.load(reader(saved));
  EXPECT_EQ(read.paths(), (Paths{"/b", "/A", "/c"}));
  EXPECT_EQ(saved.count("File4"), 0u);
}

TEST(RecentFiles, AGapEndsTheSavedListAndTheLimitIsTheProgramsOwn) {
  const Values saved = {{"File1", "/x"}, {"File3", "/z"}};
  ui::RecentFileList list(4);
  list.load(reader(saved));
  EXPECT_EQ(list.paths(), Paths{"/x"});
  ui::RecentFileList five(5);
  for (const char* p : {"/1", "/2", "/3", "/4", "/5", "/6"}) five.add(p);
  EXPECT_EQ(five.paths(), (Paths{"/6", "/5", "/4", "/3", "/2"}));
}

}  // namespace
