#pragma once

#include "data/records/data.h"
#include "data/timed/reference_time_complete.h"

namespace vantor {

// The state of a timed process: idle, running, or timed out.
class DataTimeComplete : public Data {
 public:
  using Data::Data;

  std::shared_ptr<ReferenceTimeComplete> Reference() const {
    return ReferenceAs<ReferenceTimeComplete>();
  }

  bool InProcess() const { return _inProcess; }
  bool IsTimeOut() const { return _isTimeOut; }
  bool IsCompleted() const { return _isCompleted; }
  void SetIsCompleted(bool isCompleted) { _isCompleted = isCompleted; }
  bool Notificated() const { return _notificated; }
  void SetNotificated(bool notificated);

  int64_t SpeedUpCount() const { return _speedUpCount; }
  void SetSpeedUpCount(int64_t count) { _speedUpCount = count; }
  bool SpeedUpAvailable() const;
  double SpeedUpTime() const;
  // Whether one speed-up would finish it.
  bool CompleteByAds() const;

  // Both set it running; the second also restarts the timer.
  void ActivateProcess();
  void OnTryStartAction();

  // Times a running process out when its timer is due.
  bool TimeOutCheck();
  virtual void OnTimeOut();
  bool FullDownTime();
  void TimeOutAtOnce(bool byAds);

  void Reset() override;
  // Leaves a time-out standing.
  void TestReset();
  void OnSetItemData(bool /*result*/) {}

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;
  // A timer may have run out while the game was closed.
  void Load(const DictionaryPtr& data) override;

 private:
  bool _notificated = false;
  bool _inProcess = false;
  bool _isTimeOut = false;
  bool _isCompleted = false;
  int64_t _speedUpCount = 0;
};

}  // namespace vantor
