// The manager's two bars as plain models: the build toolbar (Build,
// Compile, Make, Abort with their enabled states) and the project bar
// (the active project's and the active configuration's lists). The window
// layer shows them when the IDE has a frame to dock them in; without one
// the models stand alone and every operation still keeps their state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The command ids of the bars.
inline constexpr unsigned kManCmdBuild = 36608, kManCmdCompile = 36609, kManCmdMake = 36610, kManCmdAbort = 36611;
inline constexpr unsigned kManCmdProjectCombo = 36651, kManCmdConfigCombo = 36652;
inline constexpr unsigned kManCmdCustomizeBuild = 37007;
inline constexpr unsigned kManCmdFirstRecent = 8549, kManCmdLastRecent = 8556;
// The bars' control ids in the frame.
inline constexpr unsigned kManBuildBarId = 59428, kManProjectBarId = 59472;

// The build bar's buttons in their order; each one's tool tip and prompt
// are its command's texts (ManCommandTip, ManCommandPrompt).
struct ManBarButton {
  unsigned id;
};
inline constexpr ManBarButton kManBuildBarButtons[] = {{kManCmdCompile}, {kManCmdMake}, {kManCmdBuild}, {kManCmdAbort}};

class ManBuildBarModel {
 public:
  ManBuildBarModel();
  std::string title() const;
  bool enabled(unsigned id) const;
  void set_enabled(unsigned id, bool on);

 private:
  bool build_ = false, compile_ = false, make_ = false, abort_ = false;
};

// One list of the project bar: its entries, the selected one (-1: none)
// and whether it takes input.
class ManComboModel {
 public:
  const std::vector<std::string>& items() const { return items_; }
  int selection() const { return selection_; }
  std::string selected_text() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool on) { enabled_ = on; }
  void clear();
  void add(std::string_view text);
  // Removes the entry of exactly that text; 1 when there was one.
  int remove(std::string_view text);
  // The entry of exactly that text, or -1.
  int find(std::string_view text) const;
  void select(int index);

 private:
  std::vector<std::string> items_;
  int selection_ = -1;
  bool enabled_ = false;
};

class ManProjectBarModel {
 public:
  std::string title() const;
  ManComboModel& projects() { return projects_; }
  ManComboModel& configs() { return configs_; }
  const ManComboModel& projects() const { return projects_; }
  const ManComboModel& configs() const { return configs_; }

 private:
  ManComboModel projects_, configs_;
};

// The window layer's side: told whenever a model changed. Without one
// installed nothing is shown.
class ManBarView {
 public:
  virtual ~ManBarView() = default;
  // Makes the bars in the IDE's frame; false when there is no frame.
  virtual bool create(ManBuildBarModel& build, ManProjectBarModel& project) = 0;
  virtual void refresh() = 0;
  virtual void destroy() = 0;
  // The window of a bar by its control id, as the IDE's frame shows and
  // hides it; null when it was not made.
  virtual void* window(unsigned bar_id) const = 0;
};
void ManRegisterBarView(ManBarView* view);
ManBarView* ManGetBarView();
