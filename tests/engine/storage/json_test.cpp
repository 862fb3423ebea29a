/*
 * Checks the JSON readers and the quoting against a slower reference, over lists of texts chosen
 * for their edge cases. ByLibrary gives the reference value of a text, and MembersByTree builds on
 * it for objects whose values are strings. Both give nothing for a text that is refused, so the
 * tests compare refusals as well as values.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

/// What the library's reader makes of a text: one that is not all ASCII is left to it whole, and any other is put
/// beside a text that is not.
std::optional<Json> ByLibrary(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and never
    // reach 0x80.
    if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return Json::TryParse(text);
    // The text 7 becomes a list of 7 and an accented letter, and the first item is the answer. A
    // text must have no comma outside its own brackets and strings: 1,2 would fill two items and
    // read as 1.
    const auto wrapped = Json::TryParse("[" + std::string(text) + ",\"\xC3\xA9\"]");
    if (!wrapped) return std::nullopt;
    return wrapped->Items().front();
}

/// What the library's reader makes of a text, as the members of an object of texts.
std::optional<Json::TextMembers> MembersByTree(std::string_view text) {
    const auto json = ByLibrary(text);
    if (!json || !json->IsObject()) return std::nullopt;
    Json::TextMembers members;
    for (const auto& [name, value] : json->Members()) {
        // One value that is not a string refuses the whole object, not just that member.
        if (!value.IsString()) return std::nullopt;
        members.emplace_back(name, value.AsString());
    }
    return members;
}

TEST(Json, AnObjectOfTextsReadsAsTheWholeTreeReaderReadsIt) {
    const char* const texts[] = {
        "{}",
        " \t\r\n{ } \n",
        R"({"a":"1","b":"two"})",
        "{\n \"v1_3_List0\": \"{\\\"$content\\\":7,\\\"$type\\\":\\\"int32\\\"}\",\n \"x\": \"\"\n}\n",
        R"({"esc":"\" \\ \/ \b \f \n \r \t"})",
        R"({"u":"\u00e9 \ud83d\ude00 \u0000"})",
        "{\"raw\":\"\xC3\xA9 \xF0\x9F\x98\x80\"}",
        R"({"a":"1","a":"2"})",
        "\xEF\xBB\xBF{\"bom\":\"1\"}",
        R"({"lone":"\ud800"})",
        R"({"bad":"\x"})",
        "{\"broken\":\"\xE2\x82\"}",
        "{\"control\":\"\x01\"}",
        R"({"a":"1",})",
        R"({"a" "1"})",
        R"({"a":"1"} x)",
        R"({"a":"1")",
        R"({"a":"1)",
        R"({"a":1})",
        R"({"a":{"b":"c"}})",
        R"({"a":["b"]})",
        R"({"a":null})",
        R"(["a","b"])",
        R"("a")",
        "",
    };
    // The plain characters are taken eight at a time: one that is not plain at each place of such a run, which only
    // the escapes and the plain characters leave to the raw reader.
    std::vector<std::pair<std::string, bool>> runs;
    // The flag says that the raw reader must take the text. False demands nothing, and does not
    // mean that the text is bad: a lone backslash joins the b after it into a valid escape. In the
    // fourth entry the first backslash escapes the second, so the slash after them stands alone.
    for (const auto& [odd, plain] : std::initializer_list<std::pair<std::string, bool>>{{"\\\"", true},
                                                                                        {"\\\\", true},
                                                                                        {"\\/", true},
                                                                                        {"\\\\/", true},
                                                                                        {"\x7F", true},
                                                                                        {"\x01", false},
                                                                                        {"\x1F", false},
                                                                                        {"\xC3\xA9", false},
                                                                                        {"\"", false},
                                                                                        {"\\", false}}) {
        // Places 0 to 17 cover two whole runs of eight and the start of a third. With ten entries
        // that makes 180 texts.
        for (size_t at = 0; at <= 17; ++at)
            runs.emplace_back("{\"k\":\"" + std::string(at, 'a') + odd + std::string(9, 'b') + "\"}", plain);
    }
    // The listed texts go in as not plain, good and bad alike, so the loop asks just for agreement
    // where the raw reader takes one.
    for (const std::string text : texts) runs.emplace_back(text, false);
    for (const auto& [text, plain] : runs) {
        EXPECT_EQ(Json::ParseTextMembers(text), MembersByTree(text)) << text;
        // Read as slices, whatever is taken whole decodes as the tree has it.
        Json::TextMembers raw;
        const auto take = [&](const Json::RawMember& member) {
            raw.emplace_back(Json::Unescaped(member.name), Json::Unescaped(member.inside));
            EXPECT_EQ(member.nameEscaped, Contains(member.name, "\\")) << text;
            std::string quoted;
            Json::AppendQuoted(quoted, Json::Unescaped(member.inside));
            // The flag must be true exactly when quoting the decoded text gives the slice back
            // byte for byte. An escaped slash decodes to a plain one, which is written without its
            // backslash, so there the flag is false.
            EXPECT_EQ(member.insideAsQuoted, quoted == '"' + std::string(member.inside) + '"') << text;
        };
        const bool read = Json::ReadRawTextMembers(text, take);
        // What was collected is compared only if the reader took the whole text; a refusal of a
        // text that is not plain is accepted.
        if (read) EXPECT_EQ(raw, MembersByTree(text)) << text;
        if (plain) EXPECT_TRUE(read) << text;
    }
    // Texts 3 and 4, counted from zero, are the JSON nested in a string and the row of short
    // escapes. The loop did not demand that they are taken, so it is done here by position: a text
    // put in before them shifts these numbers.
    EXPECT_TRUE(Json::ReadRawTextMembers(texts[3], [](const Json::RawMember&) {}));
    EXPECT_TRUE(Json::ReadRawTextMembers(texts[4], [](const Json::RawMember&) {}));
}

TEST(Json, AValueReadsAsTheLibraryReadsIt) {
    // The numbers stand at the limits: the largest and smallest 64-bit integers with their
    // neighbours outside, 2 to the power of 64, the smallest doubles, and exponents too large or
    // too small for a double. After them come near misses of numbers and words, then strings,
    // nesting and misplaced commas.
    const std::string texts[] = {
        "7",
        "0",
        "-0",
        "-7",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551616",
        "1.0",
        "0.1",
        "0.8",
        "-0.0",
        "1e5",
        "1E-5",
        "2.5e+3",
        "1e400",
        "1e-400",
        "4.9e-324",
        "2.2250738585072014e-308",
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "0x10",
        "NaN",
        "Infinity",
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "truex",
        R"("a")",
        R"("\" \\ \/ \b \f \n \r \t")",
        R"("\u00e9")",
        "\"\x01\"",
        "\"\x7F\"",
        R"("\x")",
        R"({"$content":7,"$type":"int32"})",
        R"({"$content":0.8,"$type":"float32"})",
        R"({"a":[1,2,{"b":null}],"c":true,"d":-1.5e-7})",
        "[]",
        "{}",
        " [ 1 , 2 ] \n",
        "[1,]",
        R"({"a":1,})",
        R"({"a":1,"a":2})",
        "[1 2]",
        R"({"a" 1})",
        R"({1:2})",
        "1 x",
        "[",
        "",
        std::string(40, '[') + std::string(40, ']'),
    };
    for (const std::string& text : texts) {
        const auto read = Json::TryParse(text), expected = ByLibrary(text);
        // Both must agree on whether the text is JSON at all before their values are compared.
        EXPECT_EQ(read.has_value(), expected.has_value()) << text;
        // Comparing the written forms also tells 1.0 from 1, which a comparison by value could
        // miss.
        if (read && expected) EXPECT_EQ(read->Text(), expected->Text()) << text;
    }
}

TEST(Json, AQuotedTextIsWhatTheWholeValueWrites) {
    // The length 9 is given because the text ends in a zero byte, which would otherwise be lost.
    // The last text stops after two bytes of a three-byte character.
    const std::string texts[] = {
        "", "plain", "\" \\ /", std::string("\b\f\n\r\t\x01\x1F\x7F\0", 9), "\xC3\xA9 \xF0\x9F\x98\x80", "cut \xE2\x82",
    };
    for (const std::string& text : texts) {
        // The bracket already in the string shows that AppendQuoted adds to what is there and does
        // not replace it.
        std::string quoted = "[";
        Json::AppendQuoted(quoted, text);
        EXPECT_EQ(quoted, "[" + Json(text).Text()) << text;
    }
}

}  // namespace
}  // namespace Engine
