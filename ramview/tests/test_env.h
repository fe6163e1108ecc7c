// The document and its stores on scratch files, with every message box
// answered OK and kept for the test to read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "log_fixture.h"
#include "platform/registry_store.h"
#include "ramview/model/log/log_document.h"
#include "ramview/model/resources.h"
#include "ramview/model/settings/viewer_flags.h"

namespace ramview_test {

// Installs itself as the runner for its lifetime and puts the previous one back, so nested logs
// must end in reverse order. A dialog nobody prepared for fails the test and is cancelled instead
// of waiting.
class MessageLog : public ui::Runner {
 public:
  MessageLog() { previous_ = ui::set_runner(this); }
  ~MessageLog() override { ui::set_runner(previous_); }
  int message_box(std::string_view text, ui::Icon, ui::Buttons) override {
    texts.emplace_back(text);
    return ui::kOk;
  }
  // Answers are taken from files in order; a queued nullopt plays a cancel.
  std::optional<std::string> file_dialog(const ui::FileRequest&) override {
    if (files.empty()) {
      ADD_FAILURE() << "unanswered file dialog";
      return std::nullopt;
    }
    auto f = files.front();
    files.erase(files.begin());
    return f;
  }
  std::optional<uint32_t> colour_dialog(uint32_t) override {
    ADD_FAILURE() << "unanswered colour dialog";
    return std::nullopt;
  }
  std::optional<ui::FontChoice> font_dialog(const ui::FontChoice&) override {
    ADD_FAILURE() << "unanswered font dialog";
    return std::nullopt;
  }
  int modal(const ui::ModalRequest& r) override {
    ADD_FAILURE() << "unanswered dialog " << r.template_id;
    return ui::kCancel;
  }
  // Joins the texts with " | " and empties the list, so the next call sees just newer messages.
  std::string take() {
    std::string all;
    for (const std::string& t : texts) all += (all.empty() ? "" : " | ") + t;
    texts.clear();
    return all;
  }
  std::vector<std::string> texts;
  std::vector<std::optional<std::string>> files;

 private:
  ui::Runner* previous_ = nullptr;
};

// A range answer for the writer.
class FixedRange : public ramview::SaveRangeAsker {
 public:
  FixedRange(int64_t first, int64_t last) : first_(first), last_(last) {}
  // Ignores the range offered, and counts the call even when it cancels.
  std::optional<std::pair<int64_t, int64_t>> ask(int64_t, int64_t, bool, uint32_t) override {
    ++asked;
    if (cancel) return std::nullopt;
    return std::make_pair(first_, last_);
  }
  int asked = 0;
  bool cancel = false;

 private:
  int64_t first_, last_;
};

// The member order matters: each member is built from those above it, and destruction runs
// backwards, so the document and the store are gone before the scratch directory is removed.
struct Env {
  Env()
      : store("Software\\Kelvora\\Meridax\\RamView", scratch.path("ramview.reg")),
        profile(&store),
        records(profile),
        doc(flags, records) {
    ramview::register_resources();
    // Tests compare message texts, so the language is fixed here.
    ui::set_language(ui::Language::kEnglish);
  }
  Scratch scratch;
  MessageLog messages;
  ramview::ViewerFlags flags;
  plat::RegistryStore store;
  plat::AppProfile profile;
  ramview::DisplayRecords records;
  ramview::LogDocument doc;
};

}  // namespace ramview_test
