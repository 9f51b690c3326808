/*
 * Gathers facts about the machine and this process from uname, SDL, the C library's allocator and
 * the kernel's text reports under /proc. What a report lacks falls back to another source or to
 * zero.
 */
#include "engine/platform/system_info.h"

#include <SDL_cpuinfo.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/text.h"

namespace vantor {

namespace {

// The value of the first "name : value" line in one of the kernel's reports.
std::string ReportField(const char* report, std::string_view name) {
  std::ifstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const size_t colon = line.find(':');
    // Only the first colon splits the line, so the value may hold others.
    if (colon != std::string::npos && Trim(line.substr(0, colon)) == name) {
      return std::string(Trim(line.substr(colon + 1)));
    }
  }
  return {};
}

}  // namespace

SystemInfo SystemInfo::Detect() {
  utsname kernel{};
  uname(&kernel);

  SystemInfo info;
  info.operatingSystem = fmt::format("{} {}", kernel.sysname, kernel.release);
  info.processorType = ReportField("/proc/cpuinfo", "model name");
  // Some processors' reports have no model name; the architecture, such as "aarch64", stands in.
  if (info.processorType.empty()) info.processorType = kernel.machine;
  info.processorCount = SDL_GetCPUCount();
  info.processorMegahertz =
      static_cast<int>(ParseReal(ReportField("/proc/cpuinfo", "cpu MHz")).value_or(0));
  info.memoryMegabytes = SDL_GetSystemRAM();
  return info;
}

MemoryUse MemoryUse::Measure() {
  const auto heap = mallinfo2();
  const std::string kilobytes = ReplaceAll(ReportField("/proc/self/status", "VmRSS"), "kB", "");
  // Large blocks are mapped outside the allocator's arenas, and hblkhd adds them.
  return {.heap = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
          .resident = ParseInteger(kilobytes).value_or(0) * 1024};
}

}  // namespace vantor
