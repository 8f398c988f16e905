#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "core/logging/output_streams.h"
#include "core/math/types.h"
#include "scene/io/json_registry.h"
#include "scene/io/scene_document.h"

using rapidjson::Value;
using Tumbra::IO::JsonComponent;
using Tumbra::IO::JsonRegistry;

// Feeds the read interface scene documents mutated at random: cut short,
// values of other kinds, arrays shortened, emptied or made huge, members
// dropped or doubled. Every read must answer without a crash; the sanitizer
// build checks memory along the way.
namespace {

/// The names the readers ask for: every entity, component and member of the
/// original document, and one more at each level that it lacks.
struct Names {
    struct Component {
        std::string name;
        std::vector<std::string> members;
    };
    struct Entity {
        std::string key;
        std::vector<Component> components;
    };
    std::vector<Entity> entities;

    explicit Names(const Value& root) {
        for (const auto& entity : root["entities"].GetObject()) {
            Entity& e = entities.emplace_back(Entity{entity.name.GetString(), {}});
            for (const auto& component : entity.value["components"].GetObject()) {
                Component& c =
                    e.components.emplace_back(Component{component.name.GetString(), {"absent"}});
                for (const auto& member : component.value["members"].GetObject())
                    c.members.emplace_back(member.name.GetString());
            }
            e.components.push_back({"AbsentComponent", {"absent"}});
        }
        entities.push_back({"4294967295", {{"NameComponent", {"value"}}}});
    }
};

class Mutator {
public:
    explicit Mutator(unsigned seed) : rng_(seed) {}

    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

    /// The document's text cut after a random number of bytes.
    std::string truncated(const std::string& text) { return text.substr(0, below(text.size())); }

    /// Changes one value of the document chosen at random.
    void mutate(rapidjson::Document& document) {
        std::vector<Value*> values;
        collect(document, values);
        // One time in four an array, so that lists are often resized.
        std::vector<Value*> arrays;
        for (Value* value : values)
            if (value->IsArray()) arrays.push_back(value);
        const bool array = !arrays.empty() && below(4) == 0;
        Value& target = array ? *arrays[below(arrays.size())] : *values[below(values.size())];
        auto& allocator = document.GetAllocator();
        switch (array ? 2 : below(6)) {
        case 0:
        case 1:
            target = randomScalar(allocator);
            break;
        case 2:
            if (target.IsArray()) {
                resizeArray(target, allocator);
            } else {
                target.SetArray();
                fill(target, below(20), allocator);
            }
            break;
        case 3:
            if (target.IsObject() && target.MemberCount() > 0) {
                target.RemoveMember(target.MemberBegin() +
                                    static_cast<std::ptrdiff_t>(below(target.MemberCount())));
            } else {
                target.SetObject();
            }
            break;
        case 4:
            if (target.IsObject() && target.MemberCount() > 0) {
                // A second member of the same name, in front of the first.
                const auto first =
                    target.MemberBegin() + static_cast<std::ptrdiff_t>(below(target.MemberCount()));
                Value name(first->name, allocator);
                Value doubled = randomScalar(allocator);
                target.AddMember(name, doubled, allocator);
                const auto last = target.MemberEnd() - 1;
                first->name.Swap(last->name);
                first->value.Swap(last->value);
            } else {
                target = randomScalar(allocator);
            }
            break;
        default:
            if (target.IsObject()) {
                while (target.MemberCount() > 0 && below(2))
                    target.RemoveMember(target.MemberEnd() - 1);
            } else {
                target.SetObject();
            }
            break;
        }
    }

private:
    static void collect(Value& value, std::vector<Value*>& out) {
        out.push_back(&value);
        if (value.IsObject())
            for (auto& member : value.GetObject()) collect(member.value, out);
        else if (value.IsArray())
            for (auto& item : value.GetArray()) collect(item, out);
    }

    Value randomScalar(rapidjson::Document::AllocatorType& allocator) {
        switch (below(11)) {
        case 0:
            return Value();
        case 1:
            return Value(true);
        case 2:
            return Value(false);
        case 3:
            return Value(static_cast<int>(below(100)) - 50);
        case 4:
            return Value(4294967295u);
        case 5:
            return Value(-(static_cast<std::int64_t>(1) << 40));
        case 6:
            return Value(static_cast<std::uint64_t>(1) << 63);
        case 7:
            return Value(1e308 * (below(2) ? 1.0 : -1.0));
        case 8:
            return Value(std::string("te\0xt", 5).c_str(), 5, allocator);
        case 9:
            return Value(rapidjson::kObjectType);
        default:
            return Value(rapidjson::kArrayType);
        }
    }

    void fill(Value& array, std::size_t count, rapidjson::Document::AllocatorType& allocator) {
        const bool numbers = below(4) != 0;
        for (std::size_t i = 0; i < count; ++i) {
            Value item = numbers ? Value(static_cast<double>(i) * 0.5) : randomScalar(allocator);
            array.PushBack(item, allocator);
        }
    }

    void resizeArray(Value& array, rapidjson::Document::AllocatorType& allocator) {
        switch (below(4)) {
        case 0:
            array.Clear();
            break;
        case 1:  // a prefix
            while (array.Size() > 0 && below(3) != 0) array.PopBack();
            break;
        case 2:
            fill(array, 1 + below(5), allocator);
            break;
        default:
            fill(array, 10000 + below(90000), allocator);
            break;  // huge
        }
    }

    std::mt19937 rng_;
};

/// Every getter of one member; checks what holds whatever the document.
void readMember(const JsonComponent& component, const std::string& name) {
    const bool present = component.has(name);
    const double number = component.getDouble(name, -1.25);
    component.getFloat(name, -1.25f);
    const bool flag = component.getBoolean(name, true);
    component.getInteger(name, -3);
    component.getUint(name, 3u);
    component.getString(name, "fallback");
    const Tumbra::Math::Matrix4d matrix = component.getMatrix(name);
    component.getQuaternion(name);
    component.getVector(name);
    component.getVectorF(name);
    component.getColor(name);
    const auto points = component.getPoints(name);
    const auto uints = component.getUints(name);
    const std::string entity = component.getEntity(name);
    component.getPath(name);
    EXPECT_FALSE(entity.empty());
    if (!present) {
        EXPECT_EQ(number, -1.25);
        EXPECT_TRUE(flag);
        EXPECT_EQ(matrix, Tumbra::Math::Matrix4d(1.0));
        EXPECT_TRUE(points.empty());
        EXPECT_TRUE(uints.empty());
        EXPECT_EQ(entity, "0");
    }
}

/// Asks for everything the names list; returns how many components were found.
int readDocument(const Value& root, const Names& names) {
    const JsonRegistry registry(root);
    int found = 0;
    for (const Names::Entity& entity : names.entities) {
        for (const Names::Component& component : entity.components) {
            const bool has = registry.has(entity.key, component.name.c_str());
            try {
                const JsonComponent read = registry.get(entity.key, component.name.c_str());
                EXPECT_TRUE(has);
                ++found;
                read.getData();
                for (const std::string& member : component.members) readMember(read, member);
            } catch (const std::runtime_error&) {
                EXPECT_FALSE(has);
            }
        }
    }
    return found;
}

}  // namespace

TEST(SceneDocumentFuzz, TenThousandMutatedDocumentsReadWithoutFault) {
    rapidjson::Document original;
    original.Parse(kSceneDocument);
    ASSERT_FALSE(original.HasParseError());
    const Names names(original);
    Tumbra::setLoggingErrorStream(Tumbra::_TmDebug());
    ASSERT_EQ(readDocument(original, names), 19);  // every component of the original

    Mutator mutator(20260311);
    const std::string text(kSceneDocument);
    int unparsed = 0;
    long found = 0;
    for (int round = 0; round < 10000; ++round) {
        rapidjson::Document document;
        if (round % 10 == 0) {
            document.Parse(mutator.truncated(text).c_str());
            unparsed += document.HasParseError();
        } else {
            document.CopyFrom(original, document.GetAllocator());
            const std::size_t mutations = 1 + mutator.below(4);
            for (std::size_t i = 0; i < mutations; ++i) mutator.mutate(document);
        }
        found += readDocument(document, names);
        if (::testing::Test::HasFailure()) FAIL() << "round " << round;
    }
    Tumbra::setLoggingErrorStream(&std::cerr);
    EXPECT_EQ(unparsed, 1000);
    // Most mutations leave most of the document readable, so the getters see
    // the mutated members themselves.
    EXPECT_GT(found, 9000L * 15);
}
