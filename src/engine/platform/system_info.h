#pragma once

#include <cstdint>
#include <string>

namespace vantor {

// What the game runs on.
struct SystemInfo {
  // Asks the operating system. The graphics fields are the renderer's to fill in.
  static SystemInfo Detect();

  // On Android this holds the word "API-<level>".
  std::string operatingSystem;
  // Android's; 0 elsewhere.
  int apiLevel = 0;

  std::string processorType;
  int processorCount = 1;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;

  std::string graphicsDevice;
  int graphicsMegabytes = 0;
  // From 1, the weakest, to 3.
  int graphicsTier = 2;
};

// This process's memory at the moment, in bytes.
struct MemoryUse {
  static MemoryUse Measure();

  int64_t heap = 0;
  int64_t resident = 0;
};

}  // namespace vantor
