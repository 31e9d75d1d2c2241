/*
 * Checks the priority queue and the conversion of text to enum values. The queue tests compare
 * whole dequeue sequences, which shows the order after insertions, removals and priority changes
 * without looking at the heap itself.
 */
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/util/enum_extension.h"
#include "foundation/util/priority_queue.h"

namespace hm {
namespace {

// Empties the queue it is given, so a test can drain each queue only once.
std::vector<std::string> Drain(PriorityQueue<std::string>& queue) {
    std::vector<std::string> items;
    while (queue.Count() > 0) items.push_back(queue.Dequeue());
    return items;
}

TEST(PriorityQueueTest, MaxAndMinQueuesDequeueInPriorityOrder) {
    PriorityQueue<std::string> max(false);
    PriorityQueue<std::string> min(true);
    for (auto [item, priority] : {std::pair{"one", 1.0f}, {"five", 5.0f}, {"three", 3.0f}}) {
        max.Enqueue(item, priority);
        min.Enqueue(item, priority);
    }
    EXPECT_EQ(max.Peek(), "five");
    EXPECT_EQ(Drain(max), (std::vector<std::string>{"five", "three", "one"}));
    EXPECT_EQ(Drain(min), (std::vector<std::string>{"one", "three", "five"}));
}

TEST(PriorityQueueTest, RemovingAndReprioritisingKeepTheHeapOrder) {
    PriorityQueue<std::string> queue(false);
    const float priorities[] = {4, 9, 2, 7, 7, 1, 8, 3, 6, 5};
    // Item p3 gets the fourth priority, 7, and p4 the same, so the queue holds two equal
    // priorities.
    for (int i = 0; i < 10; ++i) queue.Enqueue("p" + std::to_string(i), priorities[i]);
    EXPECT_TRUE(queue.Remove("p3"));  // a 7 from the middle
    EXPECT_FALSE(queue.Remove("absent"));
    // Raises p5 from the lowest priority, 1, to the highest, so it has to move all the way to the
    // front.
    queue.UpdatePriority("p5", 10);
    EXPECT_TRUE(queue.Contains("p5"));
    EXPECT_EQ(queue.Find([](const std::string& item) { return item == "p8"; }), "p8");
    EXPECT_EQ(queue.Find("absent"), std::nullopt);
    std::vector<float> order;
    while (queue.Count() > 0) {
        float priority = 0;
        queue.Dequeue(priority);
        order.push_back(priority);
    }
    // Nine values remain of ten: one 7 was removed and the 1 became 10. Comparing priorities, not
    // names, leaves the order of equal items out of the test.
    EXPECT_EQ(order, (std::vector<float>{10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST(PriorityQueueTest, AnEmptyQueueSaysSo) {
    PriorityQueue<int> queue(true);
    // The unary plus turns both lambdas into plain function pointers of one type, which a single
    // list needs.
    for (auto call :
         {+[](PriorityQueue<int>& q) { q.Peek(); }, +[](PriorityQueue<int>& q) { q.Dequeue(); }}) {
        try {
            call(queue);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Queue is empty");
        }
    }
}

enum class Status { Unknown, NotRequired, Required, Obtained };
// Lists the values with their names for ToEnum; the argument matters only for its type. The order
// differs from the declaration on purpose of the last check below, where Unknown must win over the
// first entry, Obtained.
constexpr auto EnumMembers(Status) {
    return std::array{std::pair{Status::Obtained, std::string_view("Obtained")},
                      std::pair{Status::Unknown, std::string_view("Unknown")},
                      std::pair{Status::NotRequired, std::string_view("NotRequired")},
                      std::pair{Status::Required, std::string_view("Required")}};
}

TEST(EnumExtensionTest, NamesMatchRegardlessOfCaseWithAFallback) {
    struct Case {
        std::string_view text;
        Status expected;
    };
    // Case is ignored but spaces are not trimmed, so " Obtained" falls back just as blank or
    // unknown text does.
    const Case cases[] = {
        {"UNKNOWN", Status::Unknown},    {"obtained", Status::Obtained},
        {"Required", Status::Required},  {"  ", Status::Required},
        {"", Status::Required},          {"Gone", Status::Required},
        {" Obtained", Status::Required},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumExtension::ToEnum(c.text, Status::Required), c.expected) << c.text;
    }
    // Without a fallback the answer is Unknown, the enum's zero value.
    EXPECT_EQ(EnumExtension::ToEnum<Status>("nothing"), Status::Unknown);
}

}  // namespace
}  // namespace hm
