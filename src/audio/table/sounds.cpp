/*
 * Reads the sound bank's fields from content and announces its start to listeners.
 */
#include "audio/table/sounds.h"

#include "engine/audio/audio_mixer.h"
#include "engine/content/content.h"
#include "foundations/extensions/service_extensions.h"
#include "services/saves/data_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Sounds);

void Sounds::Construct(const Ref<DataService>& dataService) {
  _dataService = ThrowIfNull(dataService);
}

void Sounds::Describe(Fields& fields) {
  ResourcesContainer::Describe(fields);
  fields("debug", _debug);
  fields("sources", _sources);
  fields("sounds", _sounds);
  fields("settings", _settings);
  fields("master", _master);
}

// Built anew on each call from the rows of the sound table.
ResourceList Sounds::GetResources() const { return ResourceList(_sounds.begin(), _sounds.end()); }

void Sounds::HandleStart() {
  ResourcesContainer::HandleStart();
  // Raised after the base class has handled the start, so listeners run last.
  OnStarted.Raise();
}

}  // namespace vantor
