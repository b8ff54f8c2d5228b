/*
 * Checks that an event calls its handlers in the order added and drops them by the number Add
 * returned.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Event;

TEST(EventTest, AddRemoveAndInvokeInOrder) {
  Event<int> e;
  std::vector<int> got;
  int a = e.Add([&](int v) { got.push_back(v); });
  e.Add([&](int v) { got.push_back(v * 10); });
  e.Invoke(2);
  e.Remove(a);
  e(3);
  EXPECT_EQ(got, (std::vector<int>{2, 20, 30}));
  e.RemoveAll();
  e(4);
  EXPECT_EQ(got.size(), 3u);
}

TEST(EventTest, HandlersChangingTheListDuringInvokeAffectOnlyTheNextCall) {
  Event<> e;
  int calls = 0;
  int self = 0;
  self = e.Add([&] {
    ++calls;
    e.Remove(self);
    e.Add([&] { calls += 100; });
  });
  e.Add([&] { ++calls; });
  e.Invoke();
  EXPECT_EQ(calls, 2);
  // The first handler is gone; the plain one adds 1 and the newcomer 100, so 2 becomes 103.
  e.Invoke();
  EXPECT_EQ(calls, 103);
}
