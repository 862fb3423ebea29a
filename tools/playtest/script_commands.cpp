/*
 * Gives a script its waits, its assertions and its set-up of restarts, damaged files, failing
 * disks and scenes. A condition is judged by Holds: keyword forms ask the UI or the loaded scenes,
 * anything else reads a path from the driver's state through Lookup, resolves the wanted value
 * through Operand and hands both to Compare. The waiting and asserting commands differ in when
 * they call Holds and in how they word the failure, which Finding completes with the value that
 * was found. Remembered values sit in one map shared by the commands, so a "$name" works only
 * after the remember that sets it.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "driver.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/query.h"

// Commands that wait, look and assert.

namespace Playtest {
namespace {

/// Follows "hero.position.1" or "hero.position[1]"; "length" is a list's size. What is not there is null.
Json Follow(Json value, std::string_view path) {
    // Both spellings come down to the same steps: "[" turns into "." and "]" vanishes, so
    // "hero.position[1]" splits into hero, position and 1.
    for (const std::string& step : Split(ReplaceAll(ReplaceAll(path, "[", "."), "]", ""), '.')) {
        const std::optional<int> index = ParseInt(step);
        Json next;
        // The name is tried before the list rules, so an object's own member called "length" or
        // "1" is found as a member. If no branch applies, next stays null and so does what the
        // remaining steps look at.
        if (const Json* member = value.Find(step))
            next = *member;
        else if (value.IsArray() && step == "length")
            next = Count(value.Items());
        else if (value.IsArray() && index && *index >= 0 && *index < Count(value.Items()))
            next = value.Items()[*index];
        // Goes through next because member and Items() point into value: the copy must be complete
        // before value is overwritten.
        value = std::move(next);
    }
    return value;
}

std::string Plain(const Json& value) { return value.IsString() ? value.AsString() : value.Text(); }

// How strict the match is depends on the shape: a single value or an object in a list need only
// contain the wanted text, while a plain list item must equal it. "Pistol" is thus included in the
// string "Pistol,Rifle" but not in the list ["Pistols"].
bool Includes(const Json& value, const std::string& wanted) {
    if (!value.IsArray()) return Contains(Plain(value), wanted);
    return std::ranges::any_of(value.Items(), [&](const Json& item) {
        return item.IsObject() ? Contains(item.Text(), wanted) : Plain(item) == wanted;
    });
}

bool Compare(const Json& value, const std::string& op, const std::string& wanted) {
    if (op == "has" || op == "contains") return Includes(value, wanted);
    // Null lacks nothing: a path that leads nowhere must not pass for a list without the item.
    if (op == "lacks") return !value.IsNull() && !Includes(value, wanted);
    const std::optional<Json> number = Json::TryParse(wanted);
    const bool numeric = value.IsNumber() && number && number->IsNumber();
    // NaN stands for "not comparable as numbers". Each ordering test against NaN is false, so <,
    // <=, > and >= do not hold when either side is text or null.
    const double difference = numeric ? value.AsDouble() - number->AsDouble() : std::nan("");
    // Numbers compare by value and all else by its text. The outer == flips the answer for "!=":
    // with 3 != 5 the difference is -2, the inner test is false, op == "==" is false too, and
    // false == false holds. A null value is therefore != 5.
    if (op == "==" || op == "!=") return (numeric ? difference == 0 : Plain(value) == wanted) == (op == "==");
    if (op == "<") return difference < 0;
    if (op == "<=") return difference <= 0;
    if (op == ">") return difference > 0;
    if (op == ">=") return difference >= 0;
    Fail("the operators are == != < <= > >= has lacks");
}

// Holds copies, so a remembered value stays put while the state moves on. Remembering a name again
// replaces it.
std::map<std::string, Json> remembered;

/// "$name" is a remembered value; a number or another remembered value may follow it with its sign, as in
/// "$money-500" or "$money+$prize".
std::string Operand(const std::string& text) {
    if (!text.starts_with('$')) return text;
    const size_t sign = text.find_first_of("+-");
    // The name ends at the first sign and so cannot contain one itself. In "$money-500" the sign
    // is at 6, which leaves 5 characters, "money"; without a sign the count runs past the end and
    // takes all the rest.
    const auto value = remembered.find(text.substr(1, sign - 1));
    if (value == remembered.end()) Fail("nothing is remembered as " + text);
    if (sign == std::string::npos) return Plain(value->second);
    const std::string rest = text.substr(sign + 1);
    // What follows the sign is worked out whole before it is applied, by recursion if it starts
    // with "$". With a = 10 and b = 3, "$a-$b+5" is 10 - (3 + 5) = 2.
    const double step = rest.starts_with('$') ? Json::Parse(Operand(rest)).AsDouble() : Args({rest}).Number(0);
    return Json(value->second.AsDouble() + (text[sign] == '-' ? -step : step)).Text();
}

Json Lookup(const Driver& driver, const std::string& path) {
    const Json state = driver.State();
    // Only the first name of the path has to exist, so that a mistyped one fails at once instead
    // of being waited for. Deeper steps that are missing give null, since they may appear later.
    if (!state.Find(path.substr(0, path.find_first_of(".[")))) Fail(Format("the state has no \"{}\"", path));
    return Follow(state, path);
}

// An object that is not found counts as not shown, so "hidden" also holds for a name that nothing
// bears.
bool IsShown(const std::string& name) {
    const Ref<SceneObject> object = UiQuery::Find(name);
    return object && UiQuery::IsShown(*object);
}

bool ShowsText(const std::string& piece) {
    return std::ranges::any_of(UiQuery::Texts(), [&](const UiQuery::Text& text) { return Contains(text.text, piece); });
}

}  // namespace

// Takes the condition alone, with its keyword or path as word 0. For "money >= $before-500" the
// path is "money", the operator ">=" and the operand "$before-500".
bool Holds(const Driver& driver, const Args& args) {
    const std::string& kind = args.Text(0);
    if (kind == "shown") return IsShown(args.Rest(1));
    if (kind == "hidden") return !IsShown(args.Rest(1));
    if (kind == "covered") {
        const Ref<SceneObject> object = UiQuery::Find(args.Rest(1));
        return !object || UiQuery::IsCovered(*object);
    }
    if (kind == "text") return ShowsText(args.Rest(1));
    if (kind == "no-text") return !ShowsText(args.Rest(1));
    // The size check keeps the word usable as a state path: "scene City" asks for a loaded scene,
    // while "scene == City" has three words and falls through to the comparison.
    if (kind == "scene" && args.Size() == 2) return static_cast<bool>(Scenes::FindLoaded(args.Text(1)));
    return Compare(Lookup(driver, kind), args.Text(1), Operand(args.Rest(2)));
}

namespace {

// No frame runs between the failed Holds and this, so the value reported is the one that failed.
// Keyword conditions have no value in the state to show and get the plain wording.
std::string Finding(const Driver& driver, const Args& args) {
    return driver.State().Find(Split(args.Text(0), '.').front()) ? "it is " + Lookup(driver, args.Text(0)).Text()
                                                                 : "it is not so";
}

constexpr const char* kConditions =
    "scene|shown|hidden|covered NAME | text|no-text WORDS | PATH ==|!=|<|<=|>|>=|has|lacks VALUE";

const Command kWait("wait", "SECONDS", [](Driver& driver, const Args& args) { driver.RunSeconds(args.Number(0)); });

void RunUntilHolds(Driver& driver, const Args& condition, float patience) {
    // The condition is tested before the first frame and once more after the last: with patience
    // for 3 frames there are 4 tests, and one that already holds costs no frame.
    for (int left = driver.FramesIn(patience); !Holds(driver, condition); --left) {
        if (left == 0) Fail(Format("after {} s {}", patience, Finding(driver, condition)));
        driver.RunFrames();
    }
}

const Command kUntil("until", kConditions,
                     [](Driver& driver, const Args& args) { RunUntilHolds(driver, args, Driver::kPatienceSeconds); });

const Command kUntilWithin("until-within", "SECONDS CONDITION  (as until, for what may take longer)",
                           [](Driver& driver, const Args& args) {
                               // From(1) drops the seconds, as Holds expects the condition to
                               // begin at word 0.
                               RunUntilHolds(driver, args.From(1), args.Number(0));
                           });

const Command kThroughout("throughout",
                          "SECONDS CONDITION  (fails in the first frame of those seconds in which it does not hold)",
                          [](Driver& driver, const Args& args) {
                              const Args condition = args.From(1);
                              const int frames = driver.FramesIn(args.Number(0));
                              for (int frame = 0; frame < frames; ++frame) {
                                  // The frame comes before the test, so the moment at which the
                                  // command starts is not judged.
                                  driver.RunFrames();
                                  if (!Holds(driver, condition))
                                      Fail(Format("after {:.2f} s {}",
                                                  float(frame + 1) / float(frames) * args.Number(0),
                                                  Finding(driver, condition)));
                              }
                          });

const Command kExpect("expect", kConditions, [](Driver& driver, const Args& args) {
    if (!Holds(driver, args)) Fail(Finding(driver, args));
});

const Command kRemember("remember", "NAME PATH  (later a VALUE may be $NAME, $NAME+5, $NAME-5 or $NAME+$OTHER)",
                        [](Driver& driver, const Args& args) {
                            remembered[args.Text(0)] = Lookup(driver, args.Text(1));
                        });

const Command kState("state", "[PATH]", [](Driver& driver, const Args& args) {
    std::puts((args.Size() > 0 ? Lookup(driver, args.Text(0)) : driver.State()).Text().c_str());
});

const Command kShot("shot", "FILE.png", [](Driver& driver, const Args& args) { driver.SaveScreenshot(args.Text(0)); });

const Command kUi("ui", "", [](Driver&, const Args&) {
    for (const UiQuery::Control& control : UiQuery::Controls())
        std::puts(Format("control {} \"{}\"{}{}", control.object->Path(), control.caption,
                         control.point ? "" : " (covered)", control.interactable ? "" : " (off)")
                      .c_str());
    for (const UiQuery::Text& text : UiQuery::Texts())
        std::puts(Format("text {} \"{}\"", text.object->Name(), text.text).c_str());
});

const Command kRestart("restart", "[DAYS]  (so many days later)", [](Driver& driver, const Args& args) {
    driver.Restart(Calendar::Local() + Duration::OfDays(args.Number(0, 0)));
});

/// `text` as a disk or a careless writer leaves it: cut short, with bytes overwritten, well-formed with its first
/// value of the wrong type, or whole but for the value of the entry `key`, which no reader can use.
std::string Damaged(const std::string& text, const std::string& how, const std::string& key) {
    if (how == "truncated") return text.substr(0, text.size() / 2);
    // An absent key is refused because Set would add it as a new entry and leave the existing ones
    // unharmed.
    if (how == "misvalued") {
        Json json = Json::Parse(text);
        if (!json.Find(key)) Fail("the file holds no entry " + key);
        json.Set(key, "abc");
        return json.Text();
    }
    if (how == "garbled") {
        std::string garbled = text;
        // Hits every fifth byte of the middle third: of 300 bytes, 20 between 100 and 199. The
        // byte 0xff occurs in no valid UTF-8 text.
        for (size_t i = garbled.size() / 3; i < garbled.size() * 2 / 3; i += 5) garbled[i] = '\xff';
        return garbled;
    }
    if (how != "retyped") Fail("a file is truncated, garbled, retyped or misvalued");
    Json json = Json::Parse(text);
    // Guards front() below, which needs at least one member.
    if (!json.IsObject() || json.Members().empty()) Fail("only a file that holds named values can be retyped");
    json.Set(json.Members().front().first, 0);
    return json.Text();
}

const Command kRestartDamaged(
    "restart-damaged",
    "FILE truncated|garbled|retyped|folder|misvalued KEY  (as restart; FILE in the data folder is damaged meanwhile, "
    "or a folder of the player's takes its place)",
    [](Driver& driver, const Args& args) {
        // Captures args by reference, so Restart has to run this before it returns.
        driver.Restart(Calendar::Local(), [&](const std::string& folder) {
            const std::string path = folder + "/" + args.Text(0);
            // Read in full first, since opening the file for writing below empties it.
            const std::optional<std::string> text = Files::Read(path);
            if (!text) Fail("there is no " + path);
            // Handled here and left by return, because Damaged knows no "folder". The file must go
            // before a folder can take its name, and the photo inside keeps a plain remove from
            // deleting that folder.
            if (args.Text(1) == "folder") {
                std::filesystem::remove(path);
                std::filesystem::create_directory(path);
                std::ofstream(path + "/photo.png", std::ios::binary) << "the player's own";
                return;
            }
            // Straight over the file, as a failing disk would; the game's own writes keep the old copy whole.
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                << Damaged(*text, args.Text(1), args.Size() > 2 ? args.Text(2) : "");
        });
    });

const Command kDisk("disk", "full|read-only|missing|sound  (every write of the preference store fails so, or none)",
                    [](Driver&, const Args& args) {
                        const std::map<std::string, int> errors = {
                            {"full", ENOSPC}, {"read-only", EROFS}, {"missing", ENOENT}, {"sound", 0}};
                        const auto error = errors.find(args.Text(0));
                        if (error == errors.end()) Fail("a disk is full, read-only, missing or sound");
                        // The code is copied into the callback because the map ends with this
                        // command while the fault stays set until the next disk command. "sound"
                        // installs a callback that answers 0, no error, for each step.
                        Preferences::SetWriteFault([code = error->second](Files::WriteStep) { return code; });
                    });

const Command kCrash("crash",
                     "[DAYS]  (the game is killed right after a frame, before that frame's save is on the disk, and "
                     "started again so many days later)",
                     [](Driver& driver, const Args& args) {
                         // The empty braces fill the place of the callback that damages files in
                         // restart-damaged.
                         driver.Restart(Calendar::Local() + Duration::OfDays(args.Number(0, 0)), {}, true);
                     });

const Command kLoad("load", "SCENE  (set-up)", [](Driver& driver, const Args& args) {
    Scenes::Load(args.Rest(0));
    driver.RunFrames(2);
});

}  // namespace
}  // namespace Playtest
