/*
 * Turns records and basic values into JSON and back. A record's `Fields` serves both directions,
 * working on the object that `target` or `source` points to; each nested record swaps that pointer
 * and restores it afterwards. Records reached more than once are written once with "$id" and then
 * as "$ref", which takes two passes, because the first only finds out which ones are shared. On
 * reading, `created` holds each record made, so that references can be resolved and ownership
 * checked at the end.
 */
#include "engine/storage/archive.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// The first moment of the year 10000.
constexpr int64_t kEndOfCalendarTicks = 3'155'378'976'000'000'000;

struct RecordType {
    const std::type_info* type;
    std::string tag;
    RecordTypes::Factory make;
};

// Built on first use, so that types can be added even while other statics are still being
// initialized.
std::vector<RecordType>& Registry() {
    static std::vector<RecordType> types;
    return types;
}

// The result points into the registry, so it holds only until the next type is added.
const RecordType* FindType(const std::type_info& type) {
    // Compares the types themselves, not the pointers, as one type may have several `type_info`
    // objects.
    const auto found = std::ranges::find_if(Registry(), [&](const RecordType& known) { return *known.type == type; });
    return found == Registry().end() ? nullptr : &*found;
}

const std::string& TagOf(const std::type_info& type) {
    const RecordType* known = FindType(type);
    if (!known) Fail("The record class " + ClassName(type) + " has no type tag");
    return known->tag;
}

RecordTypes::Factory FactoryOf(const std::string& tag) {
    const auto found = std::ranges::find(Registry(), tag, &RecordType::tag);
    if (found == Registry().end()) Fail("Unknown type tag \"" + tag + "\"");
    return found->make;
}

/// JSON has no form for these, and a null would make the whole value unreadable.
double Finite(double value, double limit) { return std::isnan(value) ? 0 : std::clamp(value, -limit, limit); }

// Seven significant digits keep the noise of widening out of the text: 0.1f is written as 0.1, not
// 0.10000000149. Infinity becomes 3.4e38, which `Narrowed` still accepts.
double Rounded(float value) {
    const std::string text = Format("{:.7g}", Finite(value, 3.4e38));
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

float Narrowed(const Json& json) {
    const double number = json.AsDouble();
    // Checked before the cast, which is undefined for a number out of range.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("JSON number is not a 32-bit float");
    return static_cast<float>(number);
}

/// One member per letter of `names`.
Json WriteParts(std::string_view names, std::initializer_list<float> parts) {
    Json::Object members;
    // The number of members so far picks the letter: with "xyz", the third part finds two members
    // and takes "z".
    for (const float part : parts) members.emplace_back(names.substr(members.size(), 1), Rounded(part));
    return members;
}

// A missing member leaves its part as it was: {"y":2} read into (1, 5) gives (1, 2).
void ReadParts(const Json& json, std::string_view names, std::initializer_list<float*> parts) {
    if (!json.IsObject()) Fail("JSON value is not an object");
    for (float* part : parts) {
        if (const Json* member = json.Find(names.substr(0, 1))) *part = Narrowed(*member);
        names.remove_prefix(1);
    }
}

}  // namespace

void RecordTypes::Add(const std::type_info& type, std::string tag, Factory make) {
    // The first registration of a type wins; a later one is ignored, even with another tag.
    if (!FindType(type)) Registry().push_back({&type, std::move(tag), make});
}

void Archive::Placeholder(std::string_view name) {
    // Adds the member as null to hold its place. Without a target nothing is written.
    if (target) target->emplace_back(name, Json());
}

Json Archive::WriteBasic(const double* value) { return Finite(*value, std::numeric_limits<double>::max()); }
Json Archive::WriteBasic(const float* value) { return Rounded(*value); }
Json Archive::WriteBasic(const Vec2* v) { return WriteParts("xy", {v->x, v->y}); }
Json Archive::WriteBasic(const Vec3* v) { return WriteParts("xyz", {v->x, v->y, v->z}); }
Json Archive::WriteBasic(const Quat* q) { return WriteParts("xyzw", {q->x, q->y, q->z, q->w}); }
Json Archive::WriteBasic(const Color* c) { return WriteParts("rgba", {c->r, c->g, c->b, c->a}); }

void Archive::ReadBasic(const Json& json, float* value) { *value = Narrowed(json); }
void Archive::ReadBasic(const Json& json, Vec2* v) { ReadParts(json, "xy", {&v->x, &v->y}); }
void Archive::ReadBasic(const Json& json, Vec3* v) { ReadParts(json, "xyz", {&v->x, &v->y, &v->z}); }
void Archive::ReadBasic(const Json& json, Quat* q) { ReadParts(json, "xyzw", {&q->x, &q->y, &q->z, &q->w}); }
void Archive::ReadBasic(const Json& json, Color* c) { ReadParts(json, "rgba", {&c->r, &c->g, &c->b, &c->a}); }

void Archive::ReadBasic(const Json& json, Moment* value) {
    const int64_t ticks = json.AsInt64();
    if (ticks < 0 || ticks >= kEndOfCalendarTicks) Fail("JSON number is not a date");
    value->ticks = ticks;
}

// A value without a name is written as its number. If several names share a value, the first is
// used.
Json Archive::WriteEnum(int value, std::span<const EnumEntry> entries) {
    const auto entry = std::ranges::find(entries, value, &EnumEntry::value);
    return entry == entries.end() ? Json(value) : Json(std::string(entry->name));
}

int Archive::ReadEnum(const std::string& name, std::span<const EnumEntry> entries) {
    const auto entry = std::ranges::find(entries, name, &EnumEntry::name);
    if (entry == entries.end()) Fail("Unknown enumeration value \"" + name + "\"");
    return entry->value;
}

// Needs `replaced` to be set. The path "items", "[2]", "name" gives "items[2].name", as an index
// takes no dot.
void Archive::NoteReplaced(std::string_view why) {
    std::string line;
    for (const std::string_view name : path)
        line += (line.empty() || name.starts_with('[') ? "" : ".") + std::string(name);
    replaced->push_back(Format("{}: {}", line, why));
}

const Json::Array& Archive::ItemsOf(const Json& json) {
    // Static, since a reference to it is returned: null reads as an empty list.
    static const Json::Array none;
    return json.IsNull() ? none : json.Items();
}

Json Archive::WriteShared(const Record* record, const std::type_info& declared) {
    if (!record) return {};
    // This reference is used again after the recursion below, which adds visits, so `visits` must
    // keep its elements in place.
    Visit& visit = visits[record];
    if (visit.written) {
        visit.shared = true;
        return Json::Object{{"$ref", std::to_string(visit.id)}};
    }
    // Marked before the fields are written, so a cycle back to this record ends in a "$ref"
    // instead of endless recursion.
    visit.written = true;
    // Only a record that an earlier pass found shared gets an id, and it gets it before its
    // fields, so that references inside them can name it.
    if (visit.shared) visit.id = nextId++;

    Json::Object members;
    Json::Object* outer = std::exchange(target, &members);
    const_cast<Record*>(record)->Fields(*this);
    target = outer;
    if (visit.shared) members.emplace_back("$id", std::to_string(visit.id));
    // Written only if the record is of another class than the link declares; the reader otherwise
    // makes the declared one.
    if (typeid(*record) != declared) members.emplace_back("$type", TagOf(typeid(*record)));
    return members;
}

// Forgets what was written but not what is shared. If a record has two links, the first pass
// notices the second link, this returns true, and the next pass can write "$id". With nothing
// shared, the first result stands.
bool Archive::StartOverIfShared() {
    bool anyShared = false;
    for (auto& [record, visit] : visits) {
        anyShared |= visit.shared;
        visit.written = false;
    }
    return anyShared;
}

// Returns the previous source, which the caller must restore when it has read the object.
const Json* Archive::Enter(const Json& object) {
    if (!object.IsObject()) Fail("JSON value is not an object");
    return std::exchange(source, &object);
}

std::shared_ptr<Record> Archive::ReadShared(const Json& json, const std::type_info& declared,
                                            RecordTypes::Factory make) {
    if (json.IsNull()) return nullptr;
    // A reference resolves only if its record was begun earlier in reading order.
    if (const Json* reference = json.Find("$ref")) {
        const auto known = createdById.find(reference->AsString());
        if (known == createdById.end()) Fail("The reference \"" + reference->AsString() + "\" leads nowhere");
        return created[known->second];
    }

    const Json* tag = json.Find("$type");
    // The declared class's own name needs no registration; another tag must be known.
    if (tag && tag->AsString() != ClassName(declared)) make = FactoryOf(tag->AsString());
    // No factory is left when the caller gave none and the JSON has no tag that supplies one.
    if (!make) Fail("A stored " + ClassName(declared) + " lacks its type tag");
    // The index that the record is about to get in `created`. Noted before the fields are read, so
    // that they can refer back to it.
    if (const Json* id = json.Find("$id")) createdById[id->AsString()] = created.size();
    // A copy rather than a reference, as reading the fields may add to `created` and move its
    // elements.
    const std::shared_ptr<Record> record = created.emplace_back(make());

    const Json* outer = Enter(json);
    record->Fields(*this);
    source = outer;
    return record;
}

void Archive::CheckOwners() const {
    // `created` holds one count itself, so a count of 1 means that no other strong pointer keeps
    // the record; it would vanish with the archive. This only works once reading is done and the
    // outermost record has its owner.
    for (const std::shared_ptr<Record>& record : created)
        if (record.use_count() == 1) Fail("A stored record is linked to but belongs to nothing");
}

}  // namespace Engine
