#pragma once

#include "data/definitions/reference.h"
#include "data/definitions/reference_collection.h"

namespace vantor {

// A part of the game that is opened at some point. The game's tables hold none.
class ReferenceFeature : public Reference {};

// A feature that opens when a counter reaches a target.
class ReferenceFeatureLong : public ReferenceFeature {
 public:
  void Describe(Fields& fields) override;

  const ReferenceGetter& DataLong() const { return _dataLong; }
  int64_t Target() const { return _target; }

 private:
  ReferenceGetter _dataLong;
  int64_t _target = 1;
};

class ReferenceFeatures : public ReferenceList<ReferenceFeature, ReferenceType::Features> {};
class ReferenceFeaturesLong : public ReferenceList<ReferenceFeatureLong, ReferenceType::Features> {
};

}  // namespace vantor
