#pragma once

#include <cstdint>
#include <string>

#include "audio/table/held_source.h"
#include "engine/core/value.h"

namespace vantor {

// A node of a sound event's graph. Nodes hold settings and state; SoundNodesService plays them.
class SoundNodeBase : public Component {
 public:
  const SourceList& Sources() const { return _sources; }
  virtual void SetSource(SourceList sources) { _sources = std::move(sources); }
  // Makes the list if there is none.
  void ClearSorces();

  // The parameters are a curve's id and its new value, a float. Only a container heeds the entry's
  // id.
  virtual void UpdateParameter(const ValueList& parameters) = 0;
  virtual void UpdateParameter(const std::string& id, const ValueList& parameters);

  // Stops the sources in the node's own list, which most kinds of node leave empty.
  virtual void Stop(const ValueList& parameters);
  virtual void Stop(const std::string& soundId, const ValueList& parameters);

  void Describe(Fields& fields) override;

 protected:
  void HandleDestroy() override { Stop({}); }

  SourceList _sources;
};

// A leaf, which plays one sound of the table.
class SoundNodeSource : public SoundNodeBase {
 public:
  int32_t SoundId() const { return _soundId; }
  // Starts the source over, unlooped, and lists it.
  void AddSource(const Ref<AudioSource>& source);

  using SoundNodeBase::UpdateParameter;
  void UpdateParameter(const ValueList&) override {}

  void Describe(Fields& fields) override;

 private:
  int32_t _soundId = -1;
};

// Base of the nodes that change how, or whether, one other node plays.
class SoundNodeSimple : public SoundNodeBase {
 public:
  const Ref<SoundNodeBase>& Output() const { return _output; }

  using SoundNodeBase::UpdateParameter;
  void UpdateParameter(const ValueList& parameters) override;

  void Describe(Fields& fields) override;

 private:
  Ref<SoundNodeBase> _output;
};

}  // namespace vantor
