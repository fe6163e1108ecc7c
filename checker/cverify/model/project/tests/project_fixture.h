// A checker with a new project's session, its boxes answered in order.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "checker/cverify/model/project/project_session.h"
#include "checker/cverify/model/project/resources.h"
#include "checker/cverify/model/tests/fixture.h"
#include "common/ui/model/answers.h"

namespace cverify::project {

namespace fs = std::filesystem;

// Stands in for the person at the screen: message boxes take their replies from answers, the new
// project and rename dialogs from next_new and next_name. A test sets these before the call that
// opens the box.
class ProjectTest : public CheckerFixture {
 protected:
  ProjectTest() {
    register_project_resources();
    app->m_strInstallDir = dir.string();
    app->step_option_files();
    app->step_target();
    app->step_temp_folder();
    // FAIL returns from this lambda only, so the test is marked failed but runs on.
    answers.on_unanswered = [](const std::string& what) { FAIL() << "unanswered: " << what; };
    session.new_project_dialog = [this](NewProjectData& d) {
      // An empty name acts as a cancelled dialog. The data is used up by one call, so a second new
      // project needs next_new filled again; next_name, in contrast, stays set.
      if (next_new.name.empty()) return false;
      d = next_new;
      next_new = {};
      return check_new_project(d).ok();
    };
    session.rename_dialog = [this](const std::string&, std::string& n) {
      n = next_name;
      return !n.empty();
    };
  }
  // Runs while session, frame and answers still exist, as members are destroyed after this body.
  ~ProjectTest() override { app->ExitInstance(); }

  std::string src(const std::string& rel, std::string_view text = "int x;\n") {
    const fs::path p = dir / "src" / rel;
    fs::create_directories(p.parent_path());
    spill(p, text);
    return p.string();
  }
  // A new project named demo in dir/prj, its boxes answered.
  void make(const std::string& name = "demo") {
    next_new.name = name;
    next_new.folder = (dir / "prj").string();
    answers.message(ui::kYes);  // make the folder
    answers.message(ui::kOk);   // made
    session.OnNewProject();
    // A failure here leaves only make; the calling test continues.
    ASSERT_TRUE(session.open());
  }
  std::vector<std::string> lines(const std::string& f) {
    std::vector<std::string> l;
    read_lines(f, l);
    return l;
  }
  std::vector<std::string> labels(const CPrjSrcTree& t, TreeItem folder) {
    std::vector<std::string> out;
    for (TreeItem i : t.tree().children(folder)) out.push_back(t.tree().text(i));
    return out;
  }

  ui::TestAnswers answers;
  CPrjFrame frame;
  // Takes a reference to frame, which therefore has to be declared first.
  ProjectSession session{*app, frame};
  NewProjectData next_new;
  std::string next_name;
};

}  // namespace cverify::project
