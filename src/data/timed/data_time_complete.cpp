/*
 * Moves a process between idle, running and timed out, and sends at each move. The timer belongs
 * to the definition, while the flags here record what has been done about it. OnTryStartAction
 * starts both, and TimeOutCheck brings the flags in line once the timer is due.
 */
#include "data/timed/data_time_complete.h"

#include "data/stored.h"

namespace vantor {

void DataTimeComplete::SetNotificated(bool notificated) {
  _notificated = notificated;
  Send();
}

bool DataTimeComplete::SpeedUpAvailable() const {
  return _speedUpCount < Require(Reference()).SpeedUpCount();
}

double DataTimeComplete::SpeedUpTime() const { return Require(Reference()).SpeedUpTime(); }

bool DataTimeComplete::CompleteByAds() const {
  // With a speed-up of 1200 seconds, 1200 left qualifies and 1201 does not.
  return Require(Reference()).Timer().Left() <= SpeedUpTime();
}

void DataTimeComplete::ActivateProcess() {
  _inProcess = true;
  Send();
}

void DataTimeComplete::OnTryStartAction() {
  // The timer restarts before the send in ActivateProcess, so that whoever reacts to it finds the
  // new time.
  Require(Reference()).Timer().Update();
  ActivateProcess();
}

bool DataTimeComplete::TimeOutCheck() {
  // OnTimeOut clears _inProcess, so a time-out is handled once and later checks return false until
  // the next start.
  if (!_inProcess || !Require(Reference()).Timer().TimerCheck()) return false;
  OnTimeOut();
  return true;
}

void DataTimeComplete::OnTimeOut() {
  _inProcess = false;
  _isTimeOut = true;
  Send();
}

bool DataTimeComplete::FullDownTime() {
  Require(Reference()).FullDownTime();
  return true;
}

void DataTimeComplete::TimeOutAtOnce(bool) {
  // Uses up the timer as well, so that it agrees with the flags. Unlike TimeOutCheck, this times
  // out an idle process too.
  FullDownTime();
  OnTimeOut();
}

void DataTimeComplete::Reset() {
  // Cleared before TestReset, whose send then covers this flag as well. _notificated outlives both
  // resets.
  _isTimeOut = false;
  TestReset();
}

void DataTimeComplete::TestReset() {
  _inProcess = false;
  _isCompleted = false;
  _speedUpCount = 0;
  Send();
}

DictionaryPtr DataTimeComplete::Serialize() const {
  auto data = Data::Serialize();
  data->Set("inProcess", _inProcess);
  data->Set("isTimeOut", _isTimeOut);
  data->Set("isCompleted", _isCompleted);
  data->Set("notificated", _notificated);
  data->Set("speedUpCount", _speedUpCount);
  return data;
}

void DataTimeComplete::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _inProcess = Stored::Flag(data, "inProcess");
  _isTimeOut = Stored::Flag(data, "isTimeOut");
  _isCompleted = Stored::Flag(data, "isCompleted");
  _notificated = Stored::Flag(data, "notificated");
  _speedUpCount = Stored::Whole(data, "speedUpCount");
}

void DataTimeComplete::Load(const DictionaryPtr& data) {
  Data::Load(data);
  // Has to follow the base's load, since it depends on the restored state.
  TimeOutCheck();
}

}  // namespace vantor
