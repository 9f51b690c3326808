/*
 * Stands in for the windows service by appending page requests and drag keys to two public lists
 * that tests read back, while input state and unpausing are ignored.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/windows/windows_service_interface.h"

namespace vantor {

// Records what controls ask of the windows service.
class FakeWindowsService : public Object, public IWindowsService {
 public:
  Page CurrentPage() const override { return requests.empty() ? Page::None : requests.back(); }
  void OnRequestPage(Page page, const ValueList&) override { requests.push_back(page); }
  void SetInputState(bool, float, const std::string&) override {}
  void OnUnpause() override {}
  // The prefix tells a start from a move: "start garage", then "garage".
  void OnDragStarted(const std::string& key) override { drags.push_back("start " + key); }
  void OnDrag(const std::string& key) override { drags.push_back(key); }

  std::vector<Page> requests;
  std::vector<std::string> drags;
};

}  // namespace vantor
