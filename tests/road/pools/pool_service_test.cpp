/*
 * Fills a pool with a destroyed node, a duplicate and two live nodes, then takes them out until it
 * has to create one.
 */
#include "road/pools/pool_service.h"

#include <gtest/gtest.h>

#include "support/engine_harness.h"

namespace vantor {
namespace {

TEST(PoolService, HandsBackInOrderWhatItHoldsAndThenMakesMore) {
  EngineHarness harness;
  harness.WriteContent("Crate", R"({"name": "Crate"})");
  PoolService pool;
  const Ref<Node> gone = Node::Create("Gone");
  const Ref<Node> first = Node::Create("First");
  const Ref<Node> second = Node::Create("Second");
  for (const Ref<Node>& node : {gone, first, second, first}) pool.PutIntoPool("crates", node);
  DestroyNow(gone);
  EXPECT_FALSE(first->IsActive());

  // An unknown list without a content name gives null.
  EXPECT_FALSE(pool.Get<Node>("cones"));
  EXPECT_EQ(pool.Get<Node>("crates"), first);
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(pool.Get<Node>("crates", "Crate"), second);
  // The second entry of "First" must be gone by now, or it would come here.
  EXPECT_EQ(pool.Get<Node>("crates", "Crate")->Name(), "Crate");
}

}  // namespace
}  // namespace vantor
