#include "road/level/level_vantor.h"

#include "engine/content/content.h"
#include "road/ways/way.h"

namespace vantor {

VANTOR_CONTENT_TYPE(LevelVantor);

void LevelVantor::Describe(Fields& fields) { fields("playerWay", _playerWay); }

}  // namespace vantor
