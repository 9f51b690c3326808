#include "support/data/kept_whole.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/definitions/reference_base.h"
#include "data/prices/price.h"
#include "engine/content/json.h"

namespace vantor {

using testing::IsEmpty;

void ExpectKeptWhole(const ReferenceBase& original, const std::string& kind) {
  const auto clone = CloneOf(original);
  ASSERT_TRUE(clone) << kind;
  EXPECT_THAT(Fields::Differences<Authored>(original, *clone), IsEmpty()) << kind << " clone";
  if (const auto* price = dynamic_cast<const IPrice*>(&original)) {
    const auto priceClone = price->Clone();
    const auto& copy = dynamic_cast<const Authored&>(*priceClone);
    EXPECT_THAT(Fields::Differences<Authored>(original, copy), IsEmpty()) << kind << " Clone";
  }

  const DictionaryPtr form = original.Serialize();
  std::shared_ptr<Authored> read = ContentTypes::Create(kind);
  ASSERT_TRUE(read) << kind << " is not a content type";
  auto& readBack = dynamic_cast<ReferenceBase&>(*read);
  readBack.Deserialize(form);
  EXPECT_THAT(Fields::Differences<Authored>(original, readBack), IsEmpty())
      << kind << " read back from " << PrintJson(form);
  EXPECT_EQ(PrintJson(readBack.Serialize()), PrintJson(form)) << kind;
}

}  // namespace vantor
