/*
 * Checks two things: that dictionaries keep their kinds and layout on the way through JSON text,
 * and that a settings file stays usable when a read or a write fails. The JSON tests need nothing
 * but their input. The file tests share one temporary folder, one log recorder and one settings
 * object, so each step builds on the state that the steps before it left.
 */
#include <gtest/gtest.h>

#include "foundations/files/file_settings.h"
#include "foundations/files/json_helper.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

TEST(JsonHelperTest, KindsAndLayoutSurviveTheRoundTrip) {
  // The pair 3 and 3.0 matters most: written as "3", the real number would come back as an int64_t
  // and the comparison after the round trip would fail.
  const DictionaryPtr saved = MakeDictionary({{"n", int64_t{3}},
                                              {"r", 3.0},
                                              {"items", Value::List({Dictionary{{"t", "3"}}})},
                                              {"none", Value::List({})}});

  const std::string text = JsonHelper::ToJSON(saved);
  EXPECT_EQ(text, R"({
  "n": 3,
  "r": 3.0,
  "items": [
    {
      "t": "3"
    }
  ],
  "none": []
})");
  EXPECT_EQ(*JsonHelper::FromJSON(text), *saved);
  EXPECT_EQ(JsonHelper::FromJSON("null"), nullptr);
  EXPECT_THROW(JsonHelper::FromJSON("[]"), InvalidCastError);
}

TEST(JsonHelperTest, WalksDownAsFarAsTheKeysLead) {
  const DictionaryPtr root = JsonHelper::FromJSON(R"({"a": {"1": {"x": null}}, "b": 2})");

  // The integer 1 finds the key "1", and the walk stops at the last dictionary it reached when
  // "missing" has no entry, so the result is {"x": null} and not null.
  EXPECT_EQ(JsonHelper::GetString(*JsonHelper::GetByKeys(root, {"a", 1, "missing"})), "x: NULL; ");
  EXPECT_THROW(JsonHelper::GetByKeys(root, {"b"}), InvalidCastError);
}

class FileSettingsTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  LogRecorder log;
  // Has to stay below folder, because members are initialised in the order of their declaration.
  const std::string base = folder.Path().string();
  FileSettings file{"save.json", FileType::Profile, ReferenceType::Longs};
};

TEST_F(FileSettingsTest, AFailedReadKeepsWhatWasReadBefore) {
  file.Load(base);
  EXPECT_EQ(log.Count("File '<color=#0000FF>" + base + "/save.json</color>' is not found!"), 1);

  WriteTestFile(base + "/save.json", R"({"a": 1})");
  file.Load(base);
  // Text that breaks off midway must replace neither the stored text nor the dictionary parsed
  // from it.
  WriteTestFile(base + "/save.json", R"({"a": )");
  EXPECT_THROW(file.Load(base), FormatError);
  EXPECT_EQ(file.Text(), R"({"a": 1})");
  EXPECT_EQ(file.Dictionary()->At("a"), Value(int64_t{1}));
}

TEST_F(FileSettingsTest, FailedWritesAreReportedAndLoggedOnceUntilOneSucceeds) {
  const std::string blocked = base + "/blocked";
  // A plain file under the folder's name makes each save into it fail.
  WriteTestFile(blocked, "a file where the folder should be");

  EXPECT_FALSE(file.SaveDictToFile(blocked, MakeDictionary()));
  EXPECT_FALSE(file.SaveDictToFile(blocked, MakeDictionary()));
  EXPECT_EQ(log.Count("Can't write into"), 1);

  // A successful save arms the log message again, which is why the count reaches 2 further down.
  // The null dictionary is refused before it can touch the "{}" just written.
  EXPECT_TRUE(file.SaveDictToFile(base, MakeDictionary()));
  EXPECT_FALSE(file.SaveDictToFile(base, nullptr));
  EXPECT_EQ(ReadTestFile(base + "/save.json"), "{}");

  EXPECT_FALSE(file.SaveDictToFile(blocked, MakeDictionary()));
  EXPECT_EQ(log.Count("Can't write into"), 2);
}

TEST_F(FileSettingsTest, ASaveNeverWritesIntoTheOldFile) {
  WriteTestFile(base + "/save.json", "old");
  // The hard link is a second name for the same data. A save that wrote in place would change
  // "same" too; one that puts a new file under the old name leaves it at "old".
  std::filesystem::create_hard_link(base + "/save.json", base + "/same");

  EXPECT_TRUE(file.SaveDictToFile(base, MakeDictionary()));
  EXPECT_EQ(ReadTestFile(base + "/same"), "old");
}

}  // namespace
}  // namespace vantor
