/*
 * Checks the toolkit's encryption, its typed parameter bag, its hash map with the prime table, its
 * saved values and the editor's window settings. The parts are independent of each other, and each
 * test builds what it needs. Tests of saves and assets create an engine harness before anything
 * else, since values are stored and assets loaded through it.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "foundations/toolkit/editor/editor_window_settings.h"
#include "foundations/toolkit/enc_str.h"
#include "foundations/toolkit/kz_dictionary.h"
#include "foundations/toolkit/kz_params.h"
#include "foundations/toolkit/saves/saves.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Made with Bouncy Castle's Rijndael and Java's PBKDF2, under the pass phrase "open sesame".
const std::string kKnownAnswer =
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P5"
    "2lGSKslMvcTqbxuR78708ZzvNS5eLUu4V7/w2z+nJd62HuKXBHO62skkIyZ8WjZeW1arqjtZamGmbRJQ8HKMo=";

// A round trip alone would also pass if both directions shared the same mistake; text from another
// library pins the format itself.
TEST(EncStr, ReadsWhatAnotherLibraryWrote) {
  EXPECT_EQ(EncStr::Decrypt(kKnownAnswer, "open sesame"), "Hold to speed up, let go to brake.");
}

TEST(EncStr, RoundTripsWithAFreshSaltAndWholeBlocks) {
  // The lengths show the padding. 128 Base64 characters hold 96 bytes, which is enough for a text
  // of 31 bytes. A text of 32 fills its block, needs another 32 bytes for padding and comes to 128
  // bytes, or 172 characters.
  const std::pair<std::string, size_t> cases[] = {
      {"", 128}, {"Привет 日本", 128}, {std::string(31, 'x'), 128}, {std::string(32, 'x'), 172}};
  for (const auto& [text, length] : cases) {
    const std::string enciphered = EncStr::Encrypt(text, "пароль");
    EXPECT_EQ(enciphered.size(), length);
    // The fresh salt makes two results for the same text and pass phrase differ, so enciphered
    // texts cannot be compared to find equal contents.
    EXPECT_NE(enciphered, EncStr::Encrypt(text, "пароль"));
    EXPECT_EQ(EncStr::Decrypt(enciphered, "пароль"), text);
  }
}

TEST(EncStr, RejectsDamage) {
  // Wrong characters and misplaced padding are found while reading the Base64, before the pass
  // phrase plays a part, hence the other error type.
  for (const char* text : {"not Base64!", "QUJD=", "QQ=A", "===="}) {
    EXPECT_THROW(EncStr::Decrypt(text, ""), FormatError) << text;
  }
  // Multiples of four keep the Base64 valid, so the error must come from the next stage: 40
  // characters are only 30 bytes, and 132 are 99 bytes, three more than whole blocks of 32.
  for (const size_t length : {0, 40, 132}) {
    EXPECT_THROW(EncStr::Decrypt(kKnownAnswer.substr(0, length), "open sesame"),
                 CryptographicError);
  }
  EXPECT_THROW(EncStr::Decrypt(kKnownAnswer, "open barley"), CryptographicError);
}

struct Base : Object {};
struct Derived : Base {};

TEST(KzParams, FindsValuesByTypeAndCountsADerivedOneOnce) {
  const auto first = std::make_shared<Derived>();
  const auto second = std::make_shared<Base>();
  // Seven arguments give a count of six, because the null is not kept.
  const auto bag = KzParams::New(3, nullptr, "a", first, 4, second, Value::Box(Vec4(1)));

  EXPECT_EQ(bag->Count(), 6);
  EXPECT_THAT(bag->GetList<std::shared_ptr<Base>>(), ElementsAre(first, second));
  EXPECT_EQ(bag->Get<std::shared_ptr<Base>>(1), second);
  // The bag holds two int32_t values, so index 2 falls back to the default. A default of another
  // type, here int64_t, is not converted and gives 0.
  EXPECT_EQ(bag->Get<int32_t>(2, 9), 9);
  EXPECT_EQ(bag->Get<int32_t>(2, int64_t{9}), 0);
  EXPECT_EQ(bag->_vector4(), Vec4(1));
  // Set replaces all values of its type: both 3 and 4 are gone afterwards.
  EXPECT_THAT(bag->Set(7).GetList<int32_t>(), ElementsAre(7));
}

TEST(KzParams, ReportsANamedValueThatIsMissingOrOfAnotherType) {
  LogRecorder log;
  const auto bag = KzParams::New();
  bag->AddByID("car", std::make_shared<Derived>());

  // By default a Derived is handed out as a Base. With false as the last argument the type has to
  // match exactly, and the caller gets the default instead. The two calls together log the
  // mismatch once.
  EXPECT_TRUE(bag->GetByID<std::shared_ptr<Base>>("car"));
  EXPECT_FALSE(bag->GetByID<std::shared_ptr<Base>>("car", {}, false));
  EXPECT_EQ(bag->GetByID<int32_t>("laps", 5), 5);
  EXPECT_EQ(log.Count("named parameter type mismatch: Base car (should be Derived)"), 1);
  EXPECT_EQ(log.Count("missing parameter of type int32 with ID 'laps'"), 1);
}

TEST(KzParams, AnEmptyBagRefusesChangesUntilSomethingIsAdded) {
  const auto bag = KzParams::Empty();
  const auto other = KzParams::New(1, "a");
  other->ID(8).AddByID("key", 2);

  // The bag remembers the ID but ignores Merge and Set, so the 5 is lost. Add then brings in the
  // other bag's list and named values, and the bag's own ID 7 stays in place of 8.
  EXPECT_EQ(bag->ID(7).Merge(*other).Set(5).ToString(), "Param: NULL");
  EXPECT_EQ(bag->Add(other).ToString(), "Param: {id='7'; List(2): { 1 a}}");
  EXPECT_TRUE(bag->ContainsByID("key"));
}

TEST(KzDictionary, RefillsTheLastFreedSlotFirst) {
  KzDictionary<std::string, int> map;
  for (const char* key : {"A", "B", "C"}) map.Add(key, 1);
  map.Remove("A");
  // Removal by pair looks only at the key: B goes although its stored value is 1 and not 2. The
  // slots of A and B are now free, B's being the last one freed, so D takes B's place and E takes
  // A's, without any growth.
  map.Remove(std::pair(std::string("B"), 2));
  for (const char* key : {"D", "E"}) map.Add(key, 2);

  EXPECT_THAT(map.Keys(), ElementsAre("E", "D", "C"));
  EXPECT_EQ(map.Capacity(), 3);
  EXPECT_THAT([&] { map.Add("C", 0); }, ThrowsMessage<ArgumentError>("Key already exists: C"));
  EXPECT_THAT([&] { map.Item("A"); }, ThrowsMessage<KeyNotFoundError>("A"));
}

TEST(KzDictionary, AgreesWithTheStandardMapThroughCollisionsAndGrowth) {
  // Reducing each hash to a value below 5 forces the keys into a few long chains, so that removal
  // from the start, middle and end of a chain comes up.
  KzDictionary<int, int> map({.hash = [](const int& key) -> size_t { return key % 5; }});
  std::unordered_map<int, int> expected;
  for (int i = 0; i < 300; ++i) {
    // The inner assignment stores i in the reference map and passes it on, so both maps get the
    // same value. The two sequences of keys overlap, so some removals hit a stored key and others
    // miss, and the return values are compared as well.
    map.SetItem(i * 7 % 101, expected[i * 7 % 101] = i);
    EXPECT_EQ(map.Remove(i * 3 % 160), expected.erase(i * 3 % 160) == 1);
  }
  EXPECT_EQ(map.AsDictionary(), expected);
  EXPECT_EQ((KzDictionary<int, int>(expected).AsDictionary()), expected);
}

TEST(KzDictionary, AChangeEndsOpenEnumerators) {
  KzDictionary<int, int> map;
  auto enumerator = map.GetEnumerator();
  // Clearing a map that is already empty is no change, so the enumerator stays valid and just
  // reports the end.
  map.Clear();
  EXPECT_FALSE(enumerator.MoveNext());
  map.Add(1, 1);
  EXPECT_THROW(enumerator.MoveNext(), InvalidOperationError);
}

TEST(PrimeHelper, GrowsThroughItsTableUpToTheCap) {
  EXPECT_EQ(PrimeHelper::Primes().back(), 7199369);
  // The table is sparse: 101 and 103 are primes too, but 107 is the next entry from 100 upwards.
  EXPECT_EQ(PrimeHelper::GetPrime(100), 107);
  // Doubling gives 2146435070, one above the cap, so the cap itself is returned. Twice 1500000000
  // no longer fits into 32 signed bits and is refused.
  EXPECT_EQ(PrimeHelper::ExpandPrime(1073217535), 2146435069);
  EXPECT_THROW(PrimeHelper::ExpandPrime(1500000000), ArgumentError);
}

TEST(Saves, AChainWithNothingStoredKeepsItsOwnValue) {
  EngineHarness engine;
  const std::pair<Value, Value> cases[] = {{"head", "last"}, {3, 4}, {0.5f, 1.5f}};
  for (const auto& [head, last] : cases) {
    const auto chain = SaveParameter::Create(SaveKey::Slot, head);
    chain->SetDepth(SaveParameter::Create(SaveKey::Skin, last));
    EXPECT_EQ(chain->Load(), last);
    // The head's value becomes part of the key, as in _Slot_3_Skin, so each value of the head
    // leads to a stored entry of its own.
    EXPECT_EQ(chain->KeyString(), "_Slot_" + head.ToString() + "_Skin");
  }
}

TEST(Saves, KeepValuesInThePreferencesOrInAFile) {
  EngineHarness engine;
  EXPECT_EQ(ExtensionMethods::Get(SaveKey::Credits, 5), 5);
  JSONSaves written;
  // This one parameter has to reach both stores. After the relaunch Get finds 7 in the
  // preferences, where it gave the default 5 before, and a new JSONSaves finds it in the file.
  written.SetParameter(std::make_shared<SaveInt>(SaveKey::Credits, 7));
  written.Save();

  engine.Relaunch();
  EXPECT_EQ(ExtensionMethods::Get(SaveKey::Credits, 5), 7);
  JSONSaves read;
  read.Load();
  Saves::Parameter parameter;
  ASSERT_TRUE(read.TryGetValue("_Credits", parameter));
  EXPECT_EQ(parameter->Value(), Value(7));
}

TEST(EditorWindowSettings, TheLaterEntryWinsAndAnUnknownStyleIsTheButton) {
  EngineHarness engine;
  // Both assets have to exist before the settings are loaded. Each repeats an id on purpose, and
  // the entry further down replaces the one above it.
  engine.WriteContent("EditorWindowSettings/style", R"({"stylesList": [
    {"id": "row", "style": {"name": "first"}}, {"id": "row", "style": {"name": "second"}}]})");
  engine.WriteContent("Window",
                      R"({"settings": [{"field": "id", "size": 1}, {"field": "id", "size": 2}]})");

  const auto settings = Content::Load<EditorWindowSettings>("Window");
  EXPECT_EQ(settings->Sizes().at("id"), 2);
  EXPECT_EQ(settings->GetStyle("row")->name, "second");
  EXPECT_EQ(settings->GetStyle("column")->name, "button");
}

}  // namespace
}  // namespace vantor
