// The real-time-OS configurator of the OS-manager module, as the manager
// reaches it through its forwarders. Without that module the host has
// none, and every question answers "not offered".
#pragma once

#include <cstdint>
#include <string>

class ManRtosConfigurator {
 public:
  virtual ~ManRtosConfigurator() = default;
  // Non-zero when the configurator offers its project type; word and text
  // are the configurator's to fill.
  virtual int add_project_type(int32_t& word, std::string& text) = 0;
  // The configuration file the configurator proposes for a new project;
  // 0 (name untouched) when it proposes none.
  virtual int get_config_file(std::string& name) = 0;
  // Resets the configurator's model; non-zero when done.
  virtual int init_model() = 0;
  // Selects a configuration file in the configurator; non-zero when done.
  virtual int select_config_file(const std::string& path) = 0;
  // The kernel header files it names: 1 and the next name, 0 at the end.
  virtual int first_kernel_header(std::string& name) = 0;
  virtual int next_kernel_header(std::string& name) = 0;
  // The command that makes the kernel's headers, the text the output
  // window echoes for it and the step's title; an empty command when there
  // is nothing to run.
  virtual void make_header_command(std::string& command, std::string& display, std::string& title, int force) {
    (void)force;
    command.clear();
    display.clear();
    title.clear();
  }
  // The same for the kernel's build; compiled tells whether a source of
  // the configuration was compiled in this run.
  virtual void execute_command(std::string& command, std::string& display, std::string& title, int compiled,
                               int force) {
    (void)compiled;
    (void)force;
    command.clear();
    display.clear();
    title.clear();
  }
};

// The configurator of the host, or null.
ManRtosConfigurator* ManGetRtosConfigurator();
