#include "engine/storage/json.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// What the whole-tree reader makes of a text, as the members of an object of texts.
std::optional<Json::TextMembers> MembersByTree(std::string_view text) {
    const auto json = Json::TryParse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    Json::TextMembers members;
    for (const auto& [name, value] : json->Members()) {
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
    for (const char* text : texts) EXPECT_EQ(Json::ParseTextMembers(text), MembersByTree(text)) << text;
}

TEST(Json, AQuotedTextIsWhatTheWholeValueWrites) {
    const std::string texts[] = {
        "", "plain", "\" \\ /", std::string("\b\f\n\r\t\x01\x1F\x7F\0", 9), "\xC3\xA9 \xF0\x9F\x98\x80", "cut \xE2\x82",
    };
    for (const std::string& text : texts) {
        std::string quoted = "[";
        Json::AppendQuoted(quoted, text);
        EXPECT_EQ(quoted, "[" + Json(text).Text()) << text;
    }
}

}  // namespace
}  // namespace Engine
