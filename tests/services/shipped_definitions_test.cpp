/*
 * Stores each shipped table and definition as a dictionary, reads that into an object of the same
 * type and expects no field to differ, so a field forgotten in either direction is found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/definitions/reference_base.h"
#include "data/definitions/reference_collection.h"
#include "engine/content/json.h"
#include "services/references_service.h"
#include "support/data/kept_whole.h"
#include "support/services/data_harness.h"

namespace vantor {
namespace {

TEST(ShippedDefinitions, EachTableAndEachDefinitionKeepsEveryFieldThroughItsDictionaryForm) {
  EngineHarness engine;
  DataHarness game{engine};
  int definitions = 0;
  for (const ReferenceType type :
       {ReferenceType::Resources, ReferenceType::Strings, ReferenceType::Bools,
        ReferenceType::Longs, ReferenceType::Scenes, ReferenceType::Units, ReferenceType::Actions,
        ReferenceType::LootBoxes}) {
    const auto table = game.References().GetRefs<ReferenceCollection>(type);
    ASSERT_TRUE(table) << EnumName(type);
    // A new object of the table's own type, which knows nothing of the original's values until
    // Read fills it.
    const std::unique_ptr<Authored> copy = CreateSameType(*table);
    const Value form = Fields::Store<Authored>(*table);
    Fields::Read<Authored>(Source(form, "the form of a table").Whole(), *copy);
    EXPECT_THAT(Fields::Differences<Authored>(*table, *copy), testing::IsEmpty());
    // Storing the copy must also give the same text again.
    EXPECT_EQ(PrintJson(Fields::Store<Authored>(*copy)), PrintJson(form));

    for (const auto& item : table->Items()) {
      // A cast to a reference throws on an item of another type, so none is skipped.
      const auto& definition = dynamic_cast<const ReferenceBase&>(*item);
      ExpectKeptWhole(definition, TypeName(typeid(definition)));
      ++definitions;
    }
  }
  // Keeps the test from passing on empty tables.
  EXPECT_GT(definitions, 50);
  EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vantor
