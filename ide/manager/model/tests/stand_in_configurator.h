// The configurator of the OS-manager module as the manager's tests need
// it: it offers its project type, proposes "kernel.rcf", takes (or
// refuses) the configuration file it is given and names the kernel
// headers of its list.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/util/rtos_configurator.h"

class StandInConfigurator : public ManRtosConfigurator {
 public:
  int add_project_type(int32_t& word, std::string& text) override {
    ++asked;
    word = 1;
    text = "VANTOS";
    return offered;
  }
  int get_config_file(std::string& name) override {
    name = "kernel.rcf";
    return 1;
  }
  int init_model() override { return 1; }
  int select_config_file(const std::string& path) override {
    selected = path;
    return accept;
  }
  int first_kernel_header(std::string& name) override {
    next = 0;
    return next_kernel_header(name);
  }
  int next_kernel_header(std::string& name) override {
    if (next >= headers.size()) return 0;
    name = headers[next++];
    return 1;
  }
  std::vector<std::string> headers;
  size_t next = 0;
  int offered = 1, accept = 1, asked = 0;
  std::string selected;
};
