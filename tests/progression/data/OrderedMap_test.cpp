/*
 * Fixes the behaviour of a map that iterates in the order its keys were first added. Assigning
 * through the index operator overwrites in place, insert refuses an existing key, references
 * survive growth, and assignment discards the old content.
 */
#include "progression/data/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> Keys(const OrderedMap<int, std::string>& map) {
  std::vector<int> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedMapTest, EnumeratesInTheOrderKeysWereFirstAdded) {
  OrderedMap<int, std::string> map;
  for (int key : {30, 10, 20, 5, 1000}) map[key] = std::to_string(key);
  map[10] = "again";  // an update keeps the place
  EXPECT_EQ(Keys(map), (std::vector<int>{30, 10, 20, 5, 1000}));
  EXPECT_EQ(map.at(10), "again");
}

TEST(OrderedMapTest, InsertKeepsTheFirstValue) {
  OrderedMap<std::string, int> map;
  EXPECT_TRUE(map.insert("a", 1));
  EXPECT_FALSE(map.insert("a", 2));
  EXPECT_EQ(map.at("a"), 1);
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map.find("b"), nullptr);
  EXPECT_THROW(map.at("b"), std::out_of_range);
}

TEST(OrderedMapTest, ValuesStayInPlaceWhileMoreAreAdded) {
  OrderedMap<int, int> map;
  int& first = map[0];
  // Enough additions to force the storage to grow many times. If growth moved the values, the
  // reference taken before the loop would dangle and the write of 42 would be lost.
  for (int i = 1; i < 5000; ++i) map[i] = i;
  first = 42;
  EXPECT_EQ(map.at(0), 42);
}

TEST(OrderedMapTest, AssignmentReplacesEverything) {
  OrderedMap<int, std::string> map;
  map[1] = "one";
  map[2] = "two";
  OrderedMap<int, std::string> other;
  other[7] = "seven";
  map = other;
  EXPECT_EQ(Keys(map), (std::vector<int>{7}));
  EXPECT_FALSE(map.contains(1));
  map = OrderedMap<int, std::string>{};
  EXPECT_TRUE(map.empty());
  // The copy was independent: emptying map leaves its source intact.
  EXPECT_EQ(other.at(7), "seven");
}

}  // namespace
