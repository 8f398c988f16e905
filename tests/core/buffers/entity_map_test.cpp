#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/buffers/entity_map.h"

namespace {

using namespace Tumbra;

ecs::entity e(std::uint32_t index, std::uint32_t version = 0) {
    return ecs::make_entity(index, version);
}

std::vector<std::pair<std::uint32_t, int>> contents(const TmEntityMap<int>& map) {
    std::vector<std::pair<std::uint32_t, int>> result;
    for (const auto& [entity, value] : map) result.emplace_back(ecs::to_integral(entity), value);
    return result;
}

// Random inserts, assignments, lookups and removals against std::map: the
// same answers, and iteration by ascending entity whatever the order of
// insertion.
TEST(BuffersEntityMap, AnswersAsAnOrderedMapDoes) {
    std::mt19937 random(3);
    TmEntityMap<int> map;
    std::map<std::uint32_t, int> model;
    for (int step = 0; step < 3'000; ++step) {
        const ecs::entity entity = e(random() % 60, random() % 2);
        const std::uint32_t key = ecs::to_integral(entity);
        const int value = int(random() % 1000);
        switch (random() % 5) {
        case 0:
            map[entity] = value;
            model[key] = value;
            break;
        case 1: {
            const bool added = map.emplace(entity, value).second;
            EXPECT_EQ(added, model.emplace(key, value).second) << step;
            break;
        }
        case 2:
            map.insert_or_assign(entity, value);
            model.insert_or_assign(key, value);
            break;
        case 3:
            EXPECT_EQ(map.erase(entity), model.erase(key)) << step;
            break;
        default:
            ASSERT_EQ(map.contains(entity), model.contains(key)) << step;
            if (model.contains(key)) {
                EXPECT_EQ(map.at(entity), model.at(key)) << step;
            }
        }
    }
    ASSERT_EQ(map.size(), model.size());
    EXPECT_EQ(contents(map),
              (std::vector<std::pair<std::uint32_t, int>>(model.begin(), model.end())));
    EXPECT_THROW((void)map.at(e(99)), std::out_of_range);
    EXPECT_EQ(map.find(e(99)), map.end());
    EXPECT_EQ(map.count(e(99)), 0u);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
}

// A copy shares storage until one side changes; then each holds its own
// values, whichever side changed.
TEST(BuffersEntityMap, CopiesShareUntilChangedAndStayIndependent) {
    TmEntityMap<int> original;
    original[e(1)] = 10;
    original[e(2)] = 20;
    TmEntityMap<int> copy = original;
    const TmEntityMap<int>& view = copy;
    EXPECT_EQ(&view.at(e(1)), &std::as_const(original).at(e(1)));  // shared

    copy[e(1)] = 11;
    EXPECT_EQ(original.at(e(1)), 10);
    EXPECT_EQ(copy.at(e(1)), 11);
    EXPECT_NE(&view.at(e(1)), &std::as_const(original).at(e(1)));

    TmEntityMap<int> second = original;
    original.erase(e(2));
    original[e(3)] = 30;
    EXPECT_EQ(contents(second), (std::vector<std::pair<std::uint32_t, int>>{{1, 10}, {2, 20}}));
    EXPECT_EQ(contents(original), (std::vector<std::pair<std::uint32_t, int>>{{1, 10}, {3, 30}}));
    second.clear();
    EXPECT_EQ(contents(original), (std::vector<std::pair<std::uint32_t, int>>{{1, 10}, {3, 30}}));
}

}  // namespace
