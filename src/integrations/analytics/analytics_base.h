#pragma once

#include <string>

#include "engine/core/enum_table.h"
#include "engine/core/value.h"

namespace vantor {

struct AdInfo;

enum class AnalyticsEventKey { LevelCompleted };

// A receiver of analytics events, with one operation for each channel.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void SendEvent(const std::string& name, const DictionaryPtr& data) = 0;
  virtual void SendADS(const std::string& name, const AdInfo& info, const DictionaryPtr& data) = 0;
  virtual void SendTech(const std::string& name, const DictionaryPtr& data) = 0;
  virtual void SendEventsByKey(AnalyticsEventKey key, const std::string& name,
                               const DictionaryPtr& data) = 0;
  virtual void SendRevenue(const AdInfo& info, const DictionaryPtr& data) = 0;
  // Sends on what has been held back.
  virtual void SendBuffer() = 0;
  virtual void Dispose() = 0;
};

// A receiver that ignores every channel it does not override.
class AnalyticsBase : public Object, public IAnalytics {
 public:
  bool IsNotFirstLaunch() const { return _isNotFirstLaunch; }
  void SetIsNotFirstLaunch(bool value) { _isNotFirstLaunch = value; }

  void SendEvent(const std::string&, const DictionaryPtr&) override {}
  void SendADS(const std::string&, const AdInfo&, const DictionaryPtr&) override {}
  void SendTech(const std::string&, const DictionaryPtr&) override {}
  void SendEventsByKey(AnalyticsEventKey, const std::string&, const DictionaryPtr&) override {}
  void SendRevenue(const AdInfo&, const DictionaryPtr&) override {}
  void SendBuffer() override {}
  void Dispose() override {}

 private:
  bool _isNotFirstLaunch = false;
};

}  // namespace vantor
