// An X server of the benchmark's own, so that no desktop disturbs the figures.
#pragma once

#include <memory>
#include <string>

#include "child_process.h"

class VirtualDisplay {
 public:
  VirtualDisplay();  // Xvfb on the first free display, ready when this returns
  const std::string& Name() const { return name_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
};
