#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace vantor {

class DataCollection;
class ReferenceBase;

// Expects a clone of the definition, and the definition read back from its dictionary form, to
// equal it in every field that its Describe lists, and that form to be written alike again.
void ExpectKeptWhole(const ReferenceBase& original, const std::string& kind);

// Expects records to read back every value unlike the one they have, and every key that their
// reading looks for to be among those that they write.
void ExpectReadBackWhole(DataCollection& records, const std::string& kind);

// The stored form of records with every value unlike the one it has: a flag set, a number raised,
// a text lengthened. What names a record, and the version that decides a reset, stay.
Value VariedRecords(const Value& stored, std::string_view key = {});

}  // namespace vantor
