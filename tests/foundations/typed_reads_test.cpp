/*
 * Checks how typed values are read from dictionaries and parameter lists, and what the caller gets
 * when the kind does not fit. Ordinary reads return a default and never stop the caller, so a
 * separate recorder on the stack notes the first value lost that way. Enumerations are stricter
 * and throw.
 */
#include <gtest/gtest.h>

#include "foundations/clamper.h"
#include "foundations/extension_methods.h"
#include "foundations/static_config.h"
#include "foundations/types/page.h"

namespace vantor {
namespace {

using ExtensionMethods::Get;
using ExtensionsBase::Extract;

// What went through JSON, which has one kind of number, is read by value; the kinds that only
// the program's own dictionaries hold are read exactly.
TEST(ExtractTest, ReadsNumbersFromFilesByValueAndAllElseByKind) {
  const DictionaryPtr saved = MakeDictionary({{"wide", int64_t{7}},
                                              {"whole", 150.0},
                                              {"real", 1.5},
                                              {"huge", 1e300},
                                              {"text", "150"},
                                              {"page", Page::Shop},
                                              {"none", nullptr}});

  EXPECT_EQ(Extract<int64_t>(saved, "wide"), 7);
  EXPECT_EQ(Extract<double>(saved, "wide"), 7);
  // A real is read as int64_t only if nothing is lost: 150.0 gives 150, while 1.5 has a fraction
  // and 1e300 is out of range, so both give 0. Text is never parsed, not even "150".
  EXPECT_EQ(Extract<int64_t>(saved, "whole"), 150);
  EXPECT_EQ(Extract<double>(saved, "whole"), 150);
  EXPECT_EQ(Extract<int64_t>(saved, "real"), 0);
  EXPECT_EQ(Extract<int64_t>(saved, "huge"), 0);
  EXPECT_EQ(Extract<int64_t>(saved, "text"), 0);
  EXPECT_EQ(Extract<double>(saved, "text"), 0);

  // int32_t and float do not occur in parsed JSON, so they are matched exactly: the int64_t 7 is
  // no int32_t and gives 0. An enumeration value does pass as int32_t, with its number 11.
  EXPECT_EQ(Extract<int32_t>(saved, "wide"), 0);
  EXPECT_EQ(Extract<float>(saved, "real"), 0);
  EXPECT_EQ(Extract<int32_t>(saved, "page"), 11);
  EXPECT_EQ(Extract<std::string>(saved, "none"), "");
  EXPECT_EQ(Extract<ListPtr>(saved, "real"), nullptr);
  EXPECT_EQ(Extract<int64_t>(DictionaryPtr(), "wide"), 0);

  // The recorder covers only reads made during its lifetime, so the failed ones above do not
  // count. Reading 7 as a double or 150.0 as an integer keeps the value and is no loss.
  const ReadLosses losses;
  Extract<double>(saved, "wide");
  Extract<int64_t>(saved, "whole");
  EXPECT_FALSE(losses.Any());
  Extract<int64_t>(saved, "real");
  EXPECT_EQ(losses.First(), "\"real\" holds a value of the wrong kind");
}

TEST(ExtractTest, ReadLossesNoteTheFirstValueOfAWrongKindInTheirRecord) {
  const DictionaryPtr saved =
      MakeDictionary({{"wide", int64_t{7}}, {"text", "100"}, {"none", nullptr}, {"flag", true}});
  Extract<double>(saved, "wide");

  const ReadLosses losses;
  // An absent key is no loss, and neither is a null read as a string or a list. A null read as a
  // bool, as further down, is one.
  Extract<int64_t>(saved, "wide");
  Extract<std::string>(saved, "none");
  Extract<ListPtr>(saved, "none");
  Extract<int64_t>(saved, "absent");
  EXPECT_FALSE(losses.Any());

  {
    // The record's name is put in front of losses noted within this block. Only the first is kept,
    // so neither the null in the same record nor the flag after it replaces "text".
    const ReadLosses::InRecord record("7");
    Extract<double>(saved, "text");
    Extract<bool>(saved, "none");
  }
  Extract<int64_t>(saved, "flag");
  EXPECT_EQ(losses.First(), R"(record "7": "text" holds a value of the wrong kind)");

  // While it exists, the inner recorder notes its own first loss, although the outer one already
  // holds one.
  const ReadLosses inner;
  Extract<bool>(saved, "none");
  EXPECT_EQ(inner.First(), R"("none" holds a value of the wrong kind)");
}

TEST(ExtractTest, AnEnumerationMustBeStoredByName) {
  // The three bad entries fail in different ways: an unknown name, a number where a name is
  // needed, and a null. The number is refused although 11 is the number of Page::Shop. Names
  // ignore case, and an absent key gives None.
  const Dictionary saved = {{"good", "SHOP"}, {"bad", "Mall"}, {"number", 11}, {"none", nullptr}};

  EXPECT_EQ(Extract<Page>(saved, "good"), Page::Shop);
  EXPECT_EQ(Extract<Page>(saved, "absent"), Page::None);
  EXPECT_THROW(Extract<Page>(saved, "bad"), ArgumentError);
  EXPECT_THROW(Extract<Page>(saved, "number"), InvalidCastError);
  EXPECT_THROW(Extract<Page>(saved, "none"), ArgumentNullError);
}

TEST(ParametersTest, TheIndexCountsOnlyMatches) {
  const auto gauge = std::make_shared<Clamper>();
  const ValueList parameters = {nullptr, "a", Page::Shop, 5, "b", gauge, Vec3(1, 2, 3)};

  // "b" stands at position 4 of the list but is the second string, hence index 1.
  EXPECT_EQ(Get<std::string>(parameters, 1), "b");
  EXPECT_EQ(ExtensionMethods::Int(parameters), 5);
  EXPECT_EQ(Get<Page>(parameters), Page::Shop);
  EXPECT_EQ(Get<std::shared_ptr<Clamper>>(parameters), gauge);
  EXPECT_EQ(Get<Vec3>(parameters), Vec3(1, 2, 3));
  // The int32_t 5 is not converted to float; without a match the result is the type's default,
  // which for a colour is transparent.
  EXPECT_EQ(Get<float>(parameters), 0);
  EXPECT_EQ(Get<Color>(parameters), kTransparent);
}

TEST(GuardTest, NamesTheMissingType) {
  // EXPECT_THROW would check only the error's type, but here the name it carries counts. That name
  // comes from the pointer's static type, so it is known although the pointer is null.
  try {
    ThrowIfNull(Ref<StaticConfig>());
    FAIL();
  } catch (const ArgumentNullError& error) {
    EXPECT_EQ(error.Parameter(), "StaticConfig");
  }
}

}  // namespace
}  // namespace vantor
