#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "audio/graph/simple_nodes.h"

namespace vantor {

// An entry of a container: an id, its event's template, and the copy of that which plays.
class SoundNodeSetting {
 public:
  const std::string& Id() const { return _id; }
  const Ref<SoundNodePlay>& SoundEvent() const { return _soundEvent; }

  // Serves every play until the entry is stopped.
  const Ref<SoundNodePlay>& Playing() const { return _playing; }
  const Ref<SoundNodePlay>& CreatePlaying(const Ref<Node>& parent);

  void UpdateParameter(const ValueList& parameters) const;
  void Stop(const ValueList& parameters);

  void Describe(Fields& fields);

 private:
  std::string _id;
  Ref<SoundNodePlay> _soundEvent;
  Ref<SoundNodePlay> _playing;
};

// Events by text id. All who use a container's template, rather than a copy, share its state.
class SoundNodesContainer : public SoundNodeBase {
 public:
  const std::vector<SoundNodeSetting>& SettingsList() const { return _settingsList; }
  // Of two entries with one id, the later.
  const std::unordered_map<std::string, SoundNodeSetting*>& Settings();
  SoundNodeSetting* Find(const std::string& id);

  // The first text of the parameters is the entry's id.
  void UpdateParameter(const ValueList& parameters) override;
  void UpdateParameter(const std::string& id, const ValueList& parameters) override;
  void Stop(const ValueList& parameters) override;
  void Stop(const std::string& soundId, const ValueList& parameters) override;

  void Describe(Fields& fields) override;

 private:
  SoundNodeSetting* FindOrReport(const std::string& id);

  std::vector<SoundNodeSetting> _settingsList;
  std::unordered_map<std::string, SoundNodeSetting*> _settings;
};

}  // namespace vantor
