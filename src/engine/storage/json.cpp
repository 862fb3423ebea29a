#include "engine/storage/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/base/log.h"

namespace Engine {
namespace {

/// Builds a Json from the parser's notices without recursion.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;
    std::string error;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    bool number_unsigned(uint64_t number) override {
        const bool fits = number <= uint64_t{std::numeric_limits<int64_t>::max()};
        return fits ? Put(static_cast<int64_t>(number)) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        open.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The parser's own message quotes the text, which may be a settings file with keys in it.
        error = "syntax error at byte " + std::to_string(position);
        return false;
    }

private:
    struct Container {
        bool isObject = false;
        Json::Array items;
        Json::Object members;
    };

    bool Open(bool isObject) {
        if (open.size() >= Json::kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        Container done = std::move(open.back());
        open.pop_back();
        return Put(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().second = std::move(value);
        } else {
            open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

nlohmann::ordered_json ToLibrary(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    if (value.IsArray()) {
        auto items = nlohmann::ordered_json::array();
        for (const Json& item : value.Items()) items.push_back(ToLibrary(item));
        return items;
    }
    if (value.IsObject()) {
        nlohmann::ordered_json::object_t members;
        members.reserve(value.Members().size());
        for (const auto& [name, member] : value.Members()) members.emplace_back(name, ToLibrary(member));
        return members;
    }
    return nullptr;
}

}  // namespace

Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) Fail("Not JSON: " + builder.error);
    return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string Json::Text(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(const char* kind) const {
    const T* held = std::get_if<T>(&value);
    if (!held) Fail(std::string("JSON value is not ") + kind);
    return *held;
}

bool Json::AsBool() const { return Expect<bool>("a flag"); }
const std::string& Json::AsString() const { return Expect<std::string>("a text"); }
const Json::Array& Json::Items() const { return Expect<Array>("an array"); }
const Json::Object& Json::Members() const { return Expect<Object>("an object"); }

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(std::get<int64_t>(value)) : Expect<double>("a number");
}

int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<int64_t>(value);
    const double number = AsDouble();
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) Fail("JSON number is not a 64-bit integer");
    return static_cast<int64_t>(number);
}

int Json::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Fail("JSON number is not a 32-bit integer");
    return static_cast<int>(number);
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [key, member] : Members()) {
        if (key == name) return &member;
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    const Json* member = Find(name);
    if (!member) Fail("JSON object lacks the member \"" + std::string(name) + "\"");
    return *member;
}

std::optional<std::string> Json::RepeatedName() const {
    if (IsArray()) {
        for (const Json& item : Items()) {
            if (auto name = item.RepeatedName()) return name;
        }
    }
    if (!IsObject()) return std::nullopt;
    std::unordered_set<std::string_view> names;
    for (const auto& [key, member] : Members()) {
        if (!names.insert(key).second) return key;
        if (auto name = member.RepeatedName()) return name;
    }
    return std::nullopt;
}

void Json::Set(std::string_view name, Json member) {
    if (IsNull()) value = Object();
    if (!IsObject()) Fail("JSON value is not an object");
    Object& members = std::get<Object>(value);
    for (auto& [key, old] : members) {
        if (key != name) continue;
        old = std::move(member);
        return;
    }
    members.emplace_back(name, std::move(member));
}

}  // namespace Engine
