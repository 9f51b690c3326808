#pragma once

#include <string>

#include "audio/graph/sound_node_base.h"
#include "engine/content/curve.h"

namespace vantor {

// Keeps putting a named parameter through a curve and onto its output's sources. The parameter
// "time" runs from 0 to 1 over the clip; any other glides towards the last value it was sent.
class SoundNodeCurveParameter : public SoundNodeSimple {
 public:
  const std::string& ID() const { return _id; }
  const vantor::Curve& Curve() const { return _curve; }
  float LerpUp() const { return _lerpUp; }
  float LerpDown() const { return _lerpDown; }
  float Additional() const { return _additional; }
  float DefaultParameter() const { return _defaultParameter; }
  float Parameter() const { return _parameter; }
  void SetParameter(float value) { _parameter = value; }

  // Drives these sources in place of those of the last play.
  void Drive(const SourceList& sources);

  using SoundNodeBase::Stop;
  using SoundNodeBase::UpdateParameter;
  void UpdateParameter(const ValueList& parameters) override;
  void Stop(const ValueList& parameters) override;

  void Describe(Fields& fields) override;

 protected:
  virtual void ApplyParameter(AudioSource&, float /*value*/) {}

 private:
  Task<> KeepApplying(SourceList sources);
  void Apply(AudioSource& source, float secondsPlayed);
  Task<> Approach();

  std::string _id = "time";
  vantor::Curve _curve;
  // The share of the gap that is closed in a second.
  float _lerpUp = 10000;
  float _lerpDown = 5;
  float _additional = 0;
  float _defaultParameter = 0;

  float _parameter = 0;
  // The value that the parameter is approaching.
  float _parameterCurrent = 0;

  TaskScope _parameterRoutine;
  TaskScope _lerpRoutine;
};

// The curve gives the pitch.
class SoundNodePitchParameter : public SoundNodeCurveParameter {
 protected:
  void ApplyParameter(AudioSource& source, float value) override { source.SetPitch(value); }
};

// The curve gives the volume.
class SoundNodeVolumeParameter : public SoundNodeCurveParameter {
 protected:
  void ApplyParameter(AudioSource& source, float value) override { source.SetVolume(value); }
};

}  // namespace vantor
