/*
 * Checks the cell sizes that two components work out for a grid, one for pages and one for
 * automatic layouts. A helper spawns the nested rectangles with the given components, lets a frame
 * lay them out and returns the size.
 */
#include <gtest/gtest.h>

#include "engine/canvas/layout/grid_layout.h"
#include "engine/core/text.h"
#include "support/canvas_probe.h"

namespace vantor {
namespace {

// Of a grid 1000 by 600 that lies two levels inside a rectangle 900 by 600.
Vec2 CellSize(const std::string& components) {
  EngineHarness harness;
  const auto canvas =
      SpawnCanvas(harness, R"({"components": {"RectTransform": {"size": [900, 600]}},
    "children": [{"children": [{"components": {"RectTransform": {"size": [1000, 600]}, )" +
                               components + "}}]}]}");
  harness.RunFrames();
  return canvas->GetComponentInChildren<GridLayout>()->CellSize();
}

// A cell is the 900 by 600 surroundings divided by the counts, less the spacing, whatever the
// grid's own width of 1000. Three columns for 9 items make three rows: 900 / 3 - 30 = 270 and 600
// / 3 - 30 = 170. A flexible grid keeps its 100 by 100.
TEST(CellSize, APageDividesItsSurroundingsAndTakesZeroCountsAsOne) {
  const struct {
    const char* constraint;
    int count;
    int capacity;
    Vec2 expected;
  } cases[] = {
      {"FixedColumnCount", 3, 9, {270, 170}}, {"FixedRowCount", 2, 6, {270, 270}},
      {"FixedColumnCount", 3, 0, {270, 570}}, {"FixedColumnCount", 0, 2, {870, 270}},
      {"Flexible", 3, 9, {100, 100}},
  };
  for (const auto& [constraint, count, capacity, expected] : cases) {
    const std::string components = Format(
        R"("GridLayout": {{"spacing": [30, 30], "constraint": "{0}", "constraintCount": {1} }},
           "ItemPage": {{"grid": ".", "autoSize": true, "maxObjectsCount": {2} }})",
        constraint, count, capacity);
    EXPECT_EQ(CellSize(components), expected) << components;
  }
}

TEST(CellSize, AnAutoLayoutFillsTheWidthUnlessItsRowsWouldNotFit) {
  const std::string grid = R"("GridLayout": {"padding": [20, 0, 20, 0], "spacing": [10, 12],
                                             "constraintCount": 3}, "GridAutoLayout": )";
  EXPECT_EQ(CellSize(grid + R"({"gridLayout": "."})"), Vec2(300));
  // Three rows of 300 would need 900 of a height of 600, so the square cell shrinks; without
  // automatic height the width stays 300 and the height stays 100.
  EXPECT_EQ(CellSize(grid + R"({"gridLayout": ".", "maxRows": 3})"), Vec2(197));
  EXPECT_EQ(CellSize(grid + R"({"gridLayout": ".", "maxRows": 3, "autoHeight": false})"),
            Vec2(300, 100));
}

}  // namespace
}  // namespace vantor
