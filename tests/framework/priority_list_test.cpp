/*
 * Checks that a PriorityList keeps its elements in ascending CompareTo order through insertions,
 * queries, removals and copies. Most cases use Item, whose id shows where equal priorities landed,
 * and Ids flattens a list into those ids for comparison. Shared lets a test change a priority
 * behind the list's back, which is how CheckConsistent is shown to report a broken order as well
 * as a good one.
 */
#include "framework/priority_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Kelvra::Events::PriorityList;

namespace {

// An element with an identity (`id`) and a priority; equal elements share an id.
struct Item {
    int id;
    int priority;
    // Only the sign of the difference matters. The priorities used here are small, so the
    // subtraction cannot overflow.
    int CompareTo(const Item& other) const { return priority - other.priority; }
    friend bool operator==(const Item& a, const Item& b) { return a.id == b.id; }
    std::string ToString() const { return std::to_string(id) + ":" + std::to_string(priority); }
};

std::vector<int> Ids(const PriorityList<Item>& list) {
    std::vector<int> ids;
    for (const Item& item : list) ids.push_back(item.id);
    return ids;
}

}  // namespace

// Each case adds priorities in order (ids 1, 2, 3, ...) and expects the ids in list order.
TEST(PriorityList, SortedInsertionPlacesTiesByTheInsertionRule) {
    struct Case {
        const char* what;
        std::vector<int> priorities;
        std::vector<int> expected;
    };
    // The tie cases fix which end is tested first. In a run of equal values the new element ties
    // with both the first and the last, and it goes in front, so the check against the front wins.
    // For {5, 1, 9, 1} the list is 2, 1, 3 before id 4 ties with id 2 at the front and goes ahead
    // of it.
    const Case cases[] = {
        {"all equal: newest first", {0, 0, 0}, {3, 2, 1}},
        {"ascending order regardless of insertion", {5, 1, 9}, {2, 1, 3}},
        {"tie with the last goes behind it", {5, 1, 9, 9}, {2, 1, 3, 4}},
        {"tie with the first goes in front of it", {5, 1, 9, 1}, {4, 2, 1, 3}},
        {"tie in the middle goes in front of all ties", {1, 5, 5, 9, 5}, {1, 5, 2, 3, 4}},
        {"tie with a run at the tail goes behind it", {1, 5, 5, 5}, {1, 2, 3, 4}},
        {"binary search in a longer list", {10, 20, 30, 40, 50, 60, 25, 55, 15}, {1, 9, 2, 7, 3, 4, 5, 8, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PriorityList<Item> list;
        for (std::size_t i = 0; i < c.priorities.size(); ++i) list.Add({static_cast<int>(i) + 1, c.priorities[i]});
        EXPECT_EQ(Ids(list), c.expected);
        EXPECT_TRUE(list.CheckConsistent());
    }
}

TEST(PriorityList, StaysSortedForManyInsertions) {
    PriorityList<Item> list;
    // A fixed seed makes the sequence the same on every run. Unsigned arithmetic wraps, so the
    // multiplication is well defined.
    unsigned state = 12345;
    for (int i = 0; i < 500; ++i) {
        state = state * 1103515245u + 12345u;
        // The upper bits are used because the low bits of such a generator repeat quickly. 500
        // elements over priorities 0 to 49 force many ties.
        list.Add({i, static_cast<int>((state >> 16) % 50)});
        ASSERT_TRUE(list.CheckConsistent()) << "after " << i;
    }
    EXPECT_EQ(list.Count(), 500u);
}

TEST(PriorityList, QueriesAndRemovals) {
    PriorityList<Item> list;
    for (Item item : {Item{1, 3}, Item{2, 1}, Item{3, 3}, Item{4, 2}}) list.Add(item);
    ASSERT_EQ(Ids(list), (std::vector<int>{2, 4, 1, 3}));

    EXPECT_TRUE(list.Contains({3, 99}));  // equality is by id, not priority
    // Ids 1 and 3 share priority 3, so Find and FindLast must give different ends of that run.
    EXPECT_EQ(list.Find([](const Item& i) { return i.priority == 3; })->id, 1);
    EXPECT_EQ(list.FindLast([](const Item& i) { return i.priority == 3; })->id, 3);
    EXPECT_FALSE(list.Find([](const Item& i) { return i.priority == 7; }).has_value());
    EXPECT_TRUE(list.Exists([](const Item& i) { return i.id == 4; }));
    EXPECT_EQ(list[1].id, 4);
    EXPECT_THROW((void)list[4], std::out_of_range);
    EXPECT_EQ(list.ToString(), "2:1 4:2 1:3 3:3 ");

    PriorityList<Item> copy = list.Copy();
    // Removal also matches by id, so priority 0 does not matter. The second call finds nothing and
    // reports false.
    EXPECT_TRUE(list.Remove({1, 0}));
    EXPECT_FALSE(list.Remove({1, 0}));
    list.RemoveAt(0);
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 3}));
    EXPECT_EQ(Ids(copy), (std::vector<int>{2, 4, 1, 3}));  // the copy is independent

    EXPECT_EQ(copy.RemoveAll([](const Item& i) { return i.priority == 3; }), 2u);
    EXPECT_EQ(Ids(copy), (std::vector<int>{2, 4}));
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0u);
    EXPECT_EQ(copy.ToString(), "");
}

namespace {
// An element whose priority can be changed after insertion, to break the order on purpose.
struct Shared {
    // The list's element and the test's own pointer refer to the same int, so writing through one
    // changes the stored priority without the list moving anything.
    std::shared_ptr<int> priority;
    int CompareTo(const Shared& other) const { return *priority - *other.priority; }
    friend bool operator==(const Shared& a, const Shared& b) { return a.priority == b.priority; }
    std::string ToString() const { return std::to_string(*priority); }
};
}  // namespace

TEST(PriorityList, CheckConsistentExaminesEveryPairIncludingTheLast) {
    PriorityList<Shared> list;
    std::vector<std::shared_ptr<int>> values;
    for (int p : {1, 2, 3, 4}) {
        values.push_back(std::make_shared<int>(p));
        list.Add({values.back()});
    }
    EXPECT_TRUE(list.CheckConsistent());
    EXPECT_TRUE(list.Contains({values[3]}));
    *values[2] = 9;  // 1 2 9 4: only the last pair is out of order
    EXPECT_FALSE(list.CheckConsistent());
    *values[2] = 3;
    *values[0] = 5;  // 5 2 3 4: the first pair
    EXPECT_FALSE(list.CheckConsistent());

    // With two elements the only pair is both the first and the last, the smallest list that can
    // be out of order.
    PriorityList<Shared> pair;
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    pair.Add({a});
    pair.Add({b});
    *a = 3;  // a two-element list out of order
    EXPECT_FALSE(pair.CheckConsistent());
}
