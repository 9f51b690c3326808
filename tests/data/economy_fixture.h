/*
 * Gives economy tests a small world in memory: a few resources and counters, an ads fake that also
 * stands in for purchases, and a store through which prices and rewards find the records they
 * change. Keep() turns a table and an optional save into a collection and registers it in that
 * store. Each test gets a fresh fixture, so balances start again from the table's defaults, such
 * as 100 money and 50 gold.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "data/records/data_collection.h"
#include "data/values/data_long.h"
#include "data/values/data_resource.h"
#include "engine/content/json.h"
#include "support/data/fake_ads.h"
#include "support/engine_harness.h"

namespace vantor {

// An object as the content loader reads it.
template <class T>
std::shared_ptr<T> Author(std::string_view json) {
  const Value parsed = ParseJson(json);
  std::shared_ptr<T> object;
  ReadField(Source(parsed, "test"), object);
  return object;
}

inline DictionaryPtr Saved(std::string_view json) { return ParseJson(json).As<DictionaryPtr>(); }

// Small tables written in place, with their records in memory.
class EconomyTest : public testing::Test {
 protected:
  EconomyTest() {
    ReferenceBase::Construct(_store, _store);
    DataLinks::ads = &ads;
    DataLinks::purchases = &ads;

    Keep<DataResources, ReferenceResources>(R"({"items": [
      {"id": "resources.money", "icon": "coin", "defaultValue": 100},
      {"id": "resources.gold", "defaultValue": 50},
      {"id": "resources.ads"}, {"id": "timer"}]})");
    Keep<DataLongs, ReferenceLongs>(R"({"items": [{"id": "longs.keys", "maxValue": 10}]})");
  }

  // Makes the collection of a table, from a save when given one, and lets prices find it.
  template <class Collection, class Table>
  std::shared_ptr<Collection> Keep(std::string_view table, std::string_view save = "{}") {
    auto collection = std::make_shared<Collection>(Author<Table>(table));
    // Collections are stored by type, so keeping a second table of the same type replaces the
    // first. Registration comes before loading, so the collection can already be found while its
    // records are read.
    _store.collections[collection->ReferenceType()] = collection;
    collection->Load(Saved(save));
    // Adds records for table items that the save lacks, which is why an empty save still gives a
    // full collection.
    collection->TrySyncLoadedItemsWithReference();
    return collection;
  }

  DataResource& Held(std::string_view id) {
    return Require(_store.GetData<DataResource>(ReferenceType::Resources, id));
  }
  DataResource& Money() { return Held("resources.money"); }
  DataLong& Keys() { return Require(_store.GetData<DataLong>(ReferenceType::Longs, "longs.keys")); }

  // Time passes as one long frame, so timers see a single jump and not many small steps.
  void Pass(float seconds) { engine.RunFrames(1, seconds); }

  EngineHarness engine;
  FakeAds ads;

 private:
  struct Store : Object, IPayer, IReferenceSource {
    std::shared_ptr<DataCollection> FindDatas(ReferenceType type) const override {
      return collections.contains(type) ? collections.at(type) : nullptr;
    }
    std::shared_ptr<IReference> GetRef(ReferenceType type, std::string_view id) const override {
      return GetDatas(type)->GetRef(id);
    }
    // Prices that grow with some progress always see a progress of 2, which fixes their expected
    // amounts.
    int64_t GetDependence(ReferenceType, std::string_view) const override { return 2; }

    std::map<ReferenceType, std::shared_ptr<DataCollection>> collections;
  };

  Store _store;
};

}  // namespace vantor
