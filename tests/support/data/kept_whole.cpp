/*
 * Checks that content and saved records lose nothing when copied, or when written out and read
 * back. Content is compared field by field with its clones and with a new object read from its
 * dictionary form. Records are loaded with varied values and written again, so a field that
 * loading skips shows up by its old value. The collection passed in keeps the varied values
 * afterwards.
 */
#include "support/data/kept_whole.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/definitions/reference_base.h"
#include "data/prices/price.h"
#include "data/records/data_collection.h"
#include "engine/content/json.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

using testing::IsEmpty;

namespace {

// Less the calls that content binds to a message's events, which its form leaves out on purpose
// (they are listed as Unstored).
std::vector<std::string> DifferencesInForm(const Authored& a, const Authored& b) {
  std::vector<std::string> differences = Fields::Differences(a, b);
  std::erase_if(differences, [](const std::string& path) {
    // Matching the end of the path leaves these fields out at any depth.
    return path.ends_with(".onClick") || path.ends_with(".onCloseEvent");
  });
  return differences;
}

}  // namespace

void ExpectKeptWhole(const ReferenceBase& original, const std::string& kind) {
  const auto clone = CloneOf(original);
  // A failed ASSERT returns from this function at once, so the clone is not dereferenced when
  // null.
  ASSERT_TRUE(clone) << kind;
  EXPECT_THAT(DifferencesInForm(original, *clone), IsEmpty()) << kind << " clone";
  // A price has a Clone of its own besides CloneOf, and both copies must match.
  if (const auto* price = dynamic_cast<const IPrice*>(&original)) {
    const auto priceClone = price->Clone();
    const auto& copy = dynamic_cast<const Authored&>(*priceClone);
    EXPECT_THAT(DifferencesInForm(original, copy), IsEmpty()) << kind << " Clone";
  }

  // Read as a whole form, so that a field that reading looks for and writing left out fails.
  const DictionaryPtr form = original.Serialize();
  std::shared_ptr<Authored> read = ContentTypes::Create(kind);
  ASSERT_TRUE(read) << kind << " is not a content type";
  // The cast throws std::bad_cast if the kind names a content type that is not a ReferenceBase.
  auto& readBack = dynamic_cast<ReferenceBase&>(*read);
  Fields::Read<Authored>(Source(form, kind + "'s dictionary form").Whole(), readBack);
  EXPECT_THAT(DifferencesInForm(original, readBack), IsEmpty())
      << kind << " read back from " << PrintJson(form);
  // Writing the read object again must give the same text, which also catches a difference in form
  // that the comparison of fields does not report.
  EXPECT_EQ(PrintJson(readBack.Serialize()), PrintJson(form)) << kind;
}

void ExpectReadBackWhole(DataCollection& records, const std::string& kind) {
  // Kept as text, so that the comparison at the end does not depend on anything the load does to
  // the values.
  const std::string varied = PrintJson(VariedRecords(records.Serialize()));
  {
    // The block ends the life of the loss record before the collection is written out again.
    const ReadLosses losses(ReadLosses::Absent::Lost);
    records.Load(ParseJson(varied).As<DictionaryPtr>());
    EXPECT_FALSE(losses.Any()) << kind << ": " << losses.First();
  }
  EXPECT_EQ(PrintJson(records.Serialize()), varied) << kind;
}

// Works down through lists and dictionaries and builds new ones, leaving the stored ones as they
// are: "id" 4 and "count" 4 become "id" 4 and "count" 5.
Value VariedRecords(const Value& stored, std::string_view key) {
  if (key == "id" || key == "refId" || key == "type" || key == "clearVersion") return stored;
  switch (stored.GetKind()) {
    case Value::Kind::Bool:
      return true;
    case Value::Kind::Int64:
      return stored.As<int64_t>() + 1;
    case Value::Kind::Double:
      return stored.As<double>() + 0.5;
    case Value::Kind::Text:
      return stored.As<std::string>() + "~";
    case Value::Kind::List: {
      ValueList items;
      // Items are passed on without a key, so the exceptions above apply only to entries of
      // dictionaries. An empty list stays empty.
      for (const Value& item : *stored.As<ListPtr>()) items.push_back(VariedRecords(item));
      return Value::List(std::move(items));
    }
    case Value::Kind::Dictionary: {
      auto varied = std::make_shared<Dictionary>();
      for (const auto& [name, value] : *stored.As<DictionaryPtr>()) {
        varied->Set(name, VariedRecords(value, name));
      }
      return varied;
    }
    default:
      return stored;
  }
}

}  // namespace vantor
