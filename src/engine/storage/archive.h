#pragma once

// Turns records into JSON and back. A record lists its stored fields once, for both directions:
//
//     struct Reward {
//         int money = 0;
//         std::vector<Faction> friends;
//         void Fields(Archive& field) {
//             field("Money", money);
//             field("Friends", friends);
//         }
//     };
//
// A field may be a flag, a number, a text, an enumeration, a `Moment`, a vector, rotation or colour, a `Json`, an
// `AnyValue`, a record, a `shared_ptr` or plain pointer to a `Record`, or an optional, list, array or map of those.
// Reading keeps the values of members that the text lacks, ignores members that the record lacks, takes null as
// "empty", and fails on anything else that does not fit. A reading that lists what it replaced (see `FromJson`)
// instead keeps the value of a field that does not fit, or whose stored number names none of its enumeration's values,
// gives an element of a list that does not fit its type's default, in its place, and leaves out a member of a text map
// that does not fit.

#include <array>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/calendar.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/math/color.h"
#include "engine/math/quat.h"
#include "engine/storage/json.h"

namespace Engine {

class Archive;

/// Base of the records that are held by pointer, so may be shared, form cycles, or be of a derived class.
/// A `shared_ptr` field owns; a plain pointer field is a link to a record that some `shared_ptr` field owns.
/// One that is reached twice is written once with an "$id", and from then on as a "$ref".
class Record {
public:
    virtual ~Record() = default;
    /// A derived class lists its base's fields first.
    virtual void Fields(Archive& field) = 0;
};

/// The classes that a "$type" tag can name. Only classes derived from a field's own class need to be added.
namespace RecordTypes {
using Factory = std::shared_ptr<Record> (*)();
void Add(const std::type_info& type, std::string tag, Factory make);

/// Adding a class again is harmless.
template <class T>
void Add(std::string tag) {
    Add(typeid(T), std::move(tag), []() -> std::shared_ptr<Record> { return std::make_shared<T>(); });
}
/// Adds each class under its own name after `prefix`, such as "Game.Quests.".
template <class... Ts>
void AddAll(const std::string& prefix) {
    (Add<Ts>(prefix + ClassName(typeid(Ts))), ...);
}
}  // namespace RecordTypes

/// How enumerations are written. Either form is read.
enum class EnumForm { Name, Number };

namespace Detail {
template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
concept MapLike = requires { typename T::mapped_type; };
template <class T>
concept TextMap = MapLike<T> && std::is_same_v<typename T::key_type, std::string>;
template <class T>
concept ListLike = !MapLike<T> && !std::is_same_v<T, std::string> && requires(T list) { list.begin(); };
/// A class that chooses its own JSON form.
template <class T>
concept SelfStoring = requires(const T value, Json json) {
    { value.ToJson() } -> std::same_as<Json>;
    T::FromJson(json);
};
}  // namespace Detail

/// One writing or one reading of a value and all that it reaches. Use `ToJson` and `FromJson` below.
class Archive {
public:
    /// Writes or reads one field.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (target) {
            target->emplace_back(name, Write(value));
        } else if (const Json* member = source->Find(name)) {
            if (replaced)
                ReadOrKeep(name, *member, value);
            else
                Read(*member, value);
        }
    }

    /// A member that is written as null and never read.
    void Placeholder(std::string_view name);

    bool IsReading() const { return !target; }

    template <class T>
    static Json WriteRoot(const T& value, EnumForm form) {
        Archive archive;
        archive.enumForm = form;
        Json json = archive.Write(value);
        // Only now is it known which records are reached twice and so need an id.
        return archive.StartOverIfShared() ? archive.Write(value) : json;
    }

    template <class T>
    static void ReadRoot(const Json& json, T& value, std::vector<std::string>* replaced = nullptr) {
        Archive archive;
        archive.replaced = replaced;
        archive.Read(json, value);
        archive.CheckOwners();
    }

private:
    template <class T>
    Json Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return enumForm == EnumForm::Name ? WriteEnum(static_cast<int>(value), EnumEntries<T>())
                                              : Json(static_cast<int>(value));
        } else if constexpr (requires { WriteBasic(&value); }) {
            return WriteBasic(&value);
        } else if constexpr (Detail::SelfStoring<T>) {
            return value.ToJson();
        } else if constexpr (std::is_pointer_v<T> || Detail::kIsA<T, std::shared_ptr>) {
            return WriteShared(std::to_address(value), typeid(decltype(*value)));
        } else if constexpr (Detail::kIsA<T, std::optional>) {
            return value ? Write(*value) : Json();
        } else if constexpr (Detail::TextMap<T>) {
            Json::Object members;
            for (const auto& [key, item] : value) members.emplace_back(key, Write(item));
            return members;
        } else if constexpr (Detail::MapLike<T>) {
            Json::Array pairs;
            for (const auto& [key, item] : value)
                pairs.emplace_back(Json::Object{{"Key", Write(key)}, {"Value", Write(item)}});
            return pairs;
        } else if constexpr (Detail::ListLike<T>) {
            Json::Array items;
            for (const typename T::value_type& item : value) items.push_back(Write(item));
            return items;
        } else {
            Json::Object members;
            Json::Object* outer = std::exchange(target, &members);
            const_cast<T&>(value).Fields(*this);  // Writing changes nothing.
            target = outer;
            return members;
        }
    }

    template <class T>
    void Read(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            const int number = json.IsString() ? ReadEnum(json.AsString(), EnumEntries<T>()) : json.AsInt();
            if (!replaced || std::ranges::find(EnumEntries<T>(), number, &EnumEntry::value) != EnumEntries<T>().end())
                value = static_cast<T>(number);
            else
                NoteReplaced(Format("{} names no {}", number, ClassName(typeid(T))));
        } else if constexpr (requires { ReadBasic(json, &value); }) {
            ReadBasic(json, &value);
        } else if constexpr (Detail::SelfStoring<T>) {
            value = T::FromJson(json);
        } else if constexpr (std::is_pointer_v<T>) {
            value = ReadPointer<std::remove_pointer_t<T>>(json).get();
        } else if constexpr (Detail::kIsA<T, std::shared_ptr>) {
            value = ReadPointer<typename T::element_type>(json);
        } else if constexpr (Detail::kIsA<T, std::optional>) {
            json.IsNull() ? value.reset() : Read(json, value.emplace());
        } else if constexpr (Detail::TextMap<T>) {
            value.clear();
            if (json.IsNull()) return;
            for (const auto& [key, member] : json.Members()) {
                if (key == "$type") continue;
                // With `replaced`, a member that does not fit is left out: what a text map holds is told by its keys
                // (a quest is done when its name is there), which a default would change.
                typename T::mapped_type item{};
                if (!replaced)
                    Read(member, item);
                else if (!ReadOrKeep(key, member, item))
                    continue;
                value[key] = std::move(item);
            }
        } else if constexpr (Detail::MapLike<T>) {
            value.clear();
            for (const Json& pair : ItemsOf(json))
                Read(pair.At("Value"), value[ReadNew<typename T::key_type>(pair.At("Key"))]);
        } else if constexpr (Detail::ListLike<T> && requires { value.clear(); }) {
            value.clear();
            const Json::Array& items = ItemsOf(json);
            for (size_t i = 0; i < items.size(); ++i) {
                typename T::value_type item{};
                ReadElement(i, items[i], item);
                value.insert(value.end(), std::move(item));
            }
        } else if constexpr (Detail::ListLike<T>) {
            const Json::Array& items = ItemsOf(json);
            for (size_t i = 0; i < items.size() && i < value.size(); ++i) ReadElement(i, items[i], value[i]);
        } else if (!json.IsNull()) {
            const Json* outer = Enter(json);
            value.Fields(*this);
            source = outer;
        }
    }

    /// A value that does not fit keeps the one it had, and is listed in `replaced`: one bad field loses nothing else.
    /// False when it did not fit.
    template <class T>
    bool ReadOrKeep(std::string_view name, const Json& json, T& value) {
        path.push_back(name);
        bool fitted = true;
        if constexpr (std::is_copy_assignable_v<T>) {
            T kept = value;
            try {
                Read(json, value);
            } catch (const Failure& failure) {
                value = std::move(kept);
                NoteReplaced(failure.what());
                fitted = false;
            }
        } else {
            Read(json, value);
        }
        path.pop_back();
        return fitted;
    }

    /// An element of a list, `value` holding its default. With `replaced`, one that does not fit keeps that default in
    /// its place and is listed as "[3]": a list read by position, such as the days of a reward, keeps every other
    /// element where it was. Without, it fails.
    template <class T>
    void ReadElement(size_t index, const Json& json, T& value) {
        if (replaced)
            ReadOrKeep("[" + std::to_string(index) + "]", json, value);
        else
            Read(json, value);
    }

    template <class T>
    T ReadNew(const Json& json) {
        T value{};
        Read(json, value);
        return value;
    }

    template <class T>
    std::shared_ptr<T> ReadPointer(const Json& json) {
        RecordTypes::Factory make = nullptr;
        if constexpr (std::is_default_constructible_v<T>)
            make = []() -> std::shared_ptr<Record> { return std::make_shared<T>(); };
        const std::shared_ptr<Record> record = ReadShared(json, typeid(T), make);
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (record && !typed) Fail("A stored record is not a " + ClassName(typeid(T)));
        return typed;
    }

    // By pointer, so that no conversion picks an overload.
    static Json WriteBasic(const bool* value) { return *value; }
    static Json WriteBasic(const int* value) { return *value; }
    static Json WriteBasic(const int64_t* value) { return *value; }
    static Json WriteBasic(const double* value);
    static Json WriteBasic(const float* value);
    static Json WriteBasic(const std::string* value) { return *value; }
    static Json WriteBasic(const Json* value) { return *value; }
    static Json WriteBasic(const Moment* value) { return value->ticks; }
    static Json WriteBasic(const Vec2* value);
    static Json WriteBasic(const Vec3* value);
    static Json WriteBasic(const Quat* value);
    static Json WriteBasic(const Color* value);
    static void ReadBasic(const Json& json, bool* value) { *value = json.AsBool(); }
    static void ReadBasic(const Json& json, int* value) { *value = json.AsInt(); }
    static void ReadBasic(const Json& json, int64_t* value) { *value = json.AsInt64(); }
    static void ReadBasic(const Json& json, double* value) { *value = json.AsDouble(); }
    static void ReadBasic(const Json& json, float* value);
    static void ReadBasic(const Json& json, std::string* value) { *value = json.IsNull() ? "" : json.AsString(); }
    static void ReadBasic(const Json& json, Json* value) { *value = json; }
    static void ReadBasic(const Json& json, Moment* value);
    static void ReadBasic(const Json& json, Vec2* value);
    static void ReadBasic(const Json& json, Vec3* value);
    static void ReadBasic(const Json& json, Quat* value);
    static void ReadBasic(const Json& json, Color* value);

    static Json WriteEnum(int value, std::span<const EnumEntry> entries);
    static int ReadEnum(const std::string& name, std::span<const EnumEntry> entries);
    static const Json::Array& ItemsOf(const Json& json);

    /// Adds the path of the field being read, and why, to `replaced`.
    void NoteReplaced(std::string_view why);
    Json WriteShared(const Record* record, const std::type_info& declared);
    bool StartOverIfShared();
    /// Makes `object` the source of the following fields and returns the one before.
    const Json* Enter(const Json& object);
    std::shared_ptr<Record> ReadShared(const Json& json, const std::type_info& declared, RecordTypes::Factory make);
    void CheckOwners() const;

    struct Visit {
        bool shared = false, written = false;
        int id = 0;
    };

    EnumForm enumForm = EnumForm::Name;
    Json::Object* target = nullptr;
    std::unordered_map<const Record*, Visit> visits;
    int nextId = 0;

    const Json* source = nullptr;
    std::vector<std::string>* replaced = nullptr;
    std::vector<std::string_view> path;  ///< The fields being read, outermost first, when `replaced` is set.
    std::vector<std::shared_ptr<Record>> created;
    std::unordered_map<std::string, size_t> createdById;
};

/// A 32-bit float is rounded to 7 significant digits, so 0.8f is written as 0.8.
template <class T>
Json ToJson(const T& value, EnumForm form = EnumForm::Name) {
    return Archive::WriteRoot(value, form);
}

/// Fails when the JSON does not fit a T, names an unknown "$type" or holds a "$ref" before its "$id". With `replaced`,
/// a field that does not fit (a text where a number belongs), or whose stored number names none of its enumeration's
/// values, keeps its value instead, an element of a list that does not fit takes its type's default in its place, a
/// member of a text map that does not fit is left out, and a line is added for each: its path, such as
/// "Settings.quality", "Settings.ids[2]" or "Settings.names.Bank", and why. Only a root that does not fit still fails.
template <class T>
T FromJson(const Json& json, std::vector<std::string>* replaced = nullptr) {
    T value{};
    Archive::ReadRoot(json, value, replaced);
    return value;
}

}  // namespace Engine
