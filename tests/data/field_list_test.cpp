/*
 * Guards against fields that a definition lists but loses when it is cloned or written to a
 * dictionary and read back. Vary() moves the fields away from their defaults first, since a lost
 * field that held its default would go unnoticed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cars/reference_grade.h"
#include "data/definitions/reference_base.h"
#include "support/data/kept_whole.h"
#include "support/engine_harness.h"
#include "support/field_variation.h"

namespace vantor {
namespace {

TEST(FieldLists, EveryKindOfDefinitionKeepsEveryListedFieldInACloneAndItsDictionaryForm) {
  EngineHarness engine;
  int kinds = 0;
  for (const std::string& kind : ContentTypes::Names()) {
    std::shared_ptr<Authored> made = ContentTypes::Create(kind);
    const auto definition = std::dynamic_pointer_cast<ReferenceBase>(made);
    if (!definition) continue;
    ++kinds;
    SCOPED_TRACE(kind);

    // Every field that it lists, and those of what it holds, unlike their defaults.
    try {
      int seed = 0;
      // The seed restarts for each kind, so its values don't depend on which kinds came before.
      Vary<Authored>(*definition, seed);
      const std::shared_ptr<Authored> fresh = ContentTypes::Create(kind);
      EXPECT_GE(Fields::Differences<Authored>(*fresh, *definition).size(), 4u)
          << "too few of its fields were given a value";
      ExpectKeptWhole(*definition, kind);
    } catch (const std::exception& error) {
      ADD_FAILURE() << kind << ": " << error.what();
    }
  }
  // Keeps the test from passing emptily if the registry lists few or no definitions.
  EXPECT_GE(kinds, 40);
}

TEST(FieldLists, VaryingReachesAGradesStatBlock) {
  EngineHarness engine;
  int seed = 0;
  ReferenceGrade grade;
  Vary<Authored>(grade, seed);
  ASSERT_EQ(grade.Settings()->Count(), 1);
  EXPECT_NE(grade.Settings()->List()[0]->Value()->Current(), 0);
  ExpectKeptWhole(grade, "ReferenceGrade");
}

}  // namespace
}  // namespace vantor
