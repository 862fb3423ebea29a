/*
 * Reads C++ objects from JSON and writes them back, and holds the results against exact texts or
 * against a second way of reading. The record types list their members in Fields, which serves
 * both directions, so one list fixes the names and the order in the text. ReadPlan turns a text
 * into a Plan for the archive tests. The AnyValue tests cover values that carry their type's tag
 * with them, and check that the quick readers of the compact form agree with the reader that
 * builds a tree.
 */
#include <gtest/gtest.h>

#include "engine/storage/any_value.h"

namespace Engine {
namespace {

// The values are negative, adjacent and far apart on purpose; Police is 0, as it follows None.
enum class Side : int { Ability = -10, None = -1, Police, Gang = 100 };

// The links are raw pointers and own nothing. The steps stay alive through the shared pointers in
// Plan, so a linked step must also be an element there.
struct Step : Record {
    Step* next = nullptr;
    Step* previous = nullptr;
    Side side = Side::None;
    void Fields(Archive& field) override {
        field("next", next);
        field("previous", previous);
        field("side", side);
    }
};

struct Walk : Step {
    Vec3 to;
    void Fields(Archive& field) override {
        // The base's fields come first, which puts "to" after "side" in the written text.
        Step::Fields(field);
        field("to", to);
    }
};

struct Plan {
    std::vector<std::shared_ptr<Step>> steps;
    // The default shows through when a text has no "stamp", so it must differ from zero to prove
    // that reading left it alone.
    int64_t stamp = 5;
    void Fields(Archive& field) {
        field("steps", steps);
        field("stamp", stamp);
    }
};

Plan ReadPlan(std::string_view text) {
    // Makes Walk known as "Test.Walk" before the text is read, since a "$type" is looked up by
    // that name. This runs at each call, so adding a type again must do no harm.
    RecordTypes::AddAll<Walk>("Test.");
    return FromJson<Plan>(Json::Parse(text));
}

TEST(EnumNames, CoverNegativeAndSparseValues) {
    EXPECT_EQ(EnumValues<Side>(), (std::vector{Side::Ability, Side::None, Side::Police, Side::Gang}));
    EXPECT_EQ(EnumName(Side::Ability), "Ability");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<Side>(7)), "7");
    EXPECT_EQ(ParseEnum<Side>("Gang"), Side::Gang);
    EXPECT_FALSE(ParseEnum<Side>("gang"));
}

TEST(Archive, KeepsCyclesDerivedClassesAndEveryBit) {
    // The first step holds the second in full under "next", and the second element of "steps" is
    // then just a reference to it. The "previous" link refers to step 0 while that step is still
    // being read, and before its "$id" has come in the text. Only the Walk has a "$type", as the
    // other is a plain Step like the list's element type. The stamp has more digits than a double
    // can hold.
    const std::string text =
        R"({"steps":[{"next":{"next":null,"previous":{"$ref":"0"},"side":"Gang","to":{"x":0.8,"y":1.0,"z":0.0},)"
        R"("$id":"1","$type":"Test.Walk"},"previous":null,"side":"None","$id":"0"},{"$ref":"1"}],)"
        R"("stamp":-8584608023112345677})";
    const Plan plan = ReadPlan(text);
    ASSERT_EQ(plan.steps.size(), 2u);
    EXPECT_EQ(plan.steps[0]->next, plan.steps[1].get());
    EXPECT_EQ(plan.steps[1]->previous, plan.steps[0].get());
    EXPECT_EQ(dynamic_cast<Walk&>(*plan.steps[1]).to.x, 0.8f);
    // Writing gives the same text byte for byte, so ids, field order and the short form 0.8 of a
    // float are all fixed by this line.
    EXPECT_EQ(ToJson(plan).Text(), text);
    EXPECT_EQ(ToJson(Side::Gang, EnumForm::Number).Text(), "100");
    // An unknown name is passed over, and the absent stamp keeps its default.
    EXPECT_EQ(ReadPlan(R"({"unknown":1})").stamp, 5);
}

TEST(Archive, RejectsBadInput) {
    // Broken JSON comes first, then whole JSON of the wrong shape. The hundred thousand brackets
    // must end in a Failure and not exhaust the stack. 1e30 is a number but does not fit the
    // 64-bit stamp. In the last text the inner step is no element of "steps", so no shared pointer
    // would own it.
    const std::string cases[] = {"",
                                 "{",
                                 "7",
                                 std::string(100'000, '['),
                                 R"({"stamp":"soon"})",
                                 R"({"stamp":1e30})",
                                 R"({"steps":{}})",
                                 R"({"steps":[3]})",
                                 R"({"steps":[{"$type":"Test.Missing"}]})",
                                 R"({"steps":[{"$ref":"4"}]})",
                                 R"({"steps":[{"side":"Pirates"}]})",
                                 R"({"steps":[{"next":{}}]})"};
    for (const std::string& text : cases) EXPECT_THROW(ReadPlan(text), Failure) << text.substr(0, 60);
}

TEST(AnyValue, TagsEveryUntypedSlotAndKeepsOrder) {
    EXPECT_EQ(AnyValue(7).ToJson().Text(), R"({"$content":7,"$type":"int32"})");
    EXPECT_EQ(AnyValue(1.0).ToJson().Text(), R"({"$content":1.0,"$type":"float64"})");

    using Counts = OrderedMap<int, int>;
    // "9" is put in before "10", whereas sorted texts would have "10" first, so the first key read
    // back shows that the order of insertion is kept.
    const AnyMap map{{"9", AnyList{"Range", 4.5f}}, {"10", Counts{{3, 1}, {2, 5}}}};
    const auto back = AnyValue::FromJson(Json::Parse(AnyValue(map).ToJson().Text())).As<AnyMap>();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.begin()->first, "9");
    // The element has a tag of its own inside the list, so 4.5f comes back as a float and not as a
    // double.
    EXPECT_TRUE(back.at("9").As<AnyList>().at(1).Is<float>());
    EXPECT_EQ(back.at("10").As<Counts>(), (Counts{{3, 1}, {2, 5}}));
    EXPECT_THROW(back.at("10").As<AnyList>(), Failure);
}

TEST(AnyValue, ConvertsPlainValues) {
    EXPECT_EQ(AnyValue(true).As<int>(), 1);
    EXPECT_EQ(AnyValue("12").As<int>(), 12);
    EXPECT_EQ(AnyValue(2.5).As<int>(), 2);
    EXPECT_EQ(AnyValue(3).As<std::string>(), "3");
    EXPECT_THROW(AnyValue("many").As<int>(), Failure);
    // 2 to the power of 40 does not fit an int, and is refused rather than cut down.
    EXPECT_THROW(AnyValue(int64_t{1} << 40).As<int>(), Failure);
    // A bare 7 has no tag, so it gives no value to convert.
    EXPECT_THROW(AnyValue::FromJson(7).As<int>(), Failure);
}

/// A value that `ReadCompact` gives is the value that the tree gives of a T stored as a T, and it reads the same from
/// the inside of a JSON string that holds the text.
template <class T>
void ExpectReadCompactAsTheTree(std::string_view text, const AnyValue& tree) {
    // An empty result means that the quick reader declines the text, which it may do for any text.
    // What it must not do is give a value of another type or another value than the tree's.
    const std::optional<T> quick = AnyValue::ReadCompact<T>(text);
    std::string quoted;
    Json::AppendQuoted(quoted, text);
    // The quotes that AppendQuoted puts round the text are cut off again, as the escaped reader
    // takes just the inside. It must also decline exactly where the plain one does.
    EXPECT_EQ(AnyValue::ReadCompactEscaped<T>(std::string_view(quoted).substr(1, quoted.size() - 2)), quick);
    if (!quick) return;
    EXPECT_TRUE(tree.Is<T>());
    EXPECT_EQ(*quick, tree.As<T>());
}

// The compact form is read without a tree of the whole; any text, of that form or near it, reads as the tree reads it.
TEST(AnyValue, ParseReadsEveryTextAsTheTreeDoes) {
    // Many texts differ from the compact form in one place: a space, a swapped or repeated name, a
    // leading zero, a missing end. Others sit at a limit: 2147483648 is one more than an int32
    // holds, and 3.4028236e38 is just too large to round to the largest float. One string contains
    // what looks like the closing "$type" part, so the end cannot be found by searching for that
    // part alone.
    const std::string_view texts[] = {
        R"({"$content":7000000,"$type":"int32"})",
        R"({"$content":-7,"$type":"int32"})",
        R"({"$content":0,"$type":"int32"})",
        R"({"$content":-0,"$type":"int32"})",
        R"({"$content":-01,"$type":"int32"})",
        R"({"$content":+1,"$type":"int32"})",
        R"({"$content":1.0,"$type":"int32"})",
        R"({"$content":2147483648,"$type":"int32"})",
        R"({"$content":2147483648,"$type":"int64"})",
        R"({"$content":"7","$type":"int32"})",
        R"({"$content":7,"$type":"string"})",
        R"({"$content":false,"$type":"bool"})",
        R"({"$content":1,"$type":"bool"})",
        R"({"$content":"true","$type":"bool"})",
        R"({"$content":"Place A","$type":"string"})",
        R"({"$content":-0.5e3,"$type":"float32"})",
        R"({"$content":0.5,"$type":"float32"})",
        R"({"$content":0.1,"$type":"float64"})",
        R"({"$content":-0.0,"$type":"float64"})",
        R"({"$content":2,"$type":"float32"})",
        R"({"$content":1E+2,"$type":"float64"})",
        R"({"$content":1e300,"$type":"float32"})",
        R"({"$content":1e300,"$type":"float64"})",
        R"({"$content":1e400,"$type":"float64"})",
        R"({"$content":3.4028236e38,"$type":"float32"})",
        R"({"$content":99999999999999999999,"$type":"float64"})",
        R"({"$content":1.,"$type":"float32"})",
        R"({"$content":.5,"$type":"float32"})",
        R"({"$content":1e,"$type":"float32"})",
        R"({"$content":-,"$type":"float32"})",
        R"({"$content":inf,"$type":"float64"})",
        R"({"$content":NaN,"$type":"float32"})",
        R"({"$content":"0.5","$type":"float32"})",
        R"({"$content":0.5,"$type":"float64"})",
        R"({"$content":true,"$type":"bool"})",
        R"({"$content":null,"$type":"int32"})",
        R"({"$content":"Place 5","$type":"string"})",
        R"({"$content":"a \"quote\", \\ and \u00e9","$type":"string"})",
        R"({"$content":"x,\"$type\":\"int32\"}","$type":"string"})",
        R"({"$content":"","$type":"")",
        R"({"$content":{"a":1},"$type":"map<string,int32>"})",
        R"({"$content":[1,2],"$type":"list<int32>"})",
        R"({"$content":1,"$type":"int32","$type":"bool"})",
        R"({"$content":1,"$type":"in\"t32"})",
        R"({"$content":1 ,"$type":"int32"})",
        R"({"$content":1,"$type":"int32"} )",
        R"({"$type":"int32","$content":1})",
        R"({"$content":,"$type":"int32"})",
        R"({"$content":01,"$type":"int32"})",
        R"({"$content":"open,"$type":"string"})",
        R"({"$content":"\q","$type":"string"})",
        "{\"$content\":\"\xff\",\"$type\":\"string\"}",
        R"({"$content":1,"$type":"})",
        R"({"$content":"}",)",
    };
    for (const std::string_view text : texts) {
        SCOPED_TRACE(text);
        std::optional<AnyValue> tree;
        try {
            // The tree's outcome is the measure. Where it throws, Parse must throw as well, and
            // there is no value to compare.
            tree = AnyValue::FromJson(Json::Parse(text));
        } catch (const Failure&) {
            EXPECT_THROW(AnyValue::Parse(text), Failure);
            continue;
        }
        const AnyValue parsed = AnyValue::Parse(text);
        EXPECT_EQ(parsed.Tag(), tree->Tag());
        EXPECT_EQ(parsed.ToJson().Text(), tree->ToJson().Text());
        // Each type is tried on each text, whatever its tag: for 0.5 tagged float64 the float
        // reader has to decline, because the tree holds no float.
        ExpectReadCompactAsTheTree<int>(text, *tree);
        ExpectReadCompactAsTheTree<int64_t>(text, *tree);
        ExpectReadCompactAsTheTree<bool>(text, *tree);
        ExpectReadCompactAsTheTree<std::string>(text, *tree);
        ExpectReadCompactAsTheTree<float>(text, *tree);
        ExpectReadCompactAsTheTree<double>(text, *tree);
    }
    // And the forms the game writes are read so.
    EXPECT_EQ(AnyValue::ReadCompact<float>(R"({"$content":0.5,"$type":"float32"})"), 0.5f);
    // The loop would also pass if the quick reader declined everything, so these lines demand
    // actual values.
    EXPECT_EQ(AnyValue::ReadCompact<double>(R"({"$content":-2.5e-3,"$type":"float64"})"), -2.5e-3);
    // Too large for a float: nothing is given, not infinity.
    EXPECT_EQ(AnyValue::ReadCompact<float>(R"({"$content":1e300,"$type":"float32"})"), std::nullopt);
}

}  // namespace
}  // namespace Engine
