// Commands that reach every scene and every popup that the game defines, from its own lists, so that a new one is
// covered, or missed loudly, as soon as it is added.

#include <cstdio>
#include <set>

#include "content/scenes/workshops/workshop.h"
#include "driver.h"
#include "engine/ui/query.h"

namespace Playtest {
namespace {

constexpr std::string_view kPopupFolder = "Popups/";

/// The names of the buttons down a workshop's left side, top to bottom.
std::vector<std::string> WorkshopButtons() {
    std::vector<std::string> names;
    const Ref<Readings> readings = Scenes::FindFirst<Readings>();
    const Ref<SceneObject> column = readings ? readings->Object().FindBelow("Buttons") : nullptr;
    if (column)
        for (const SceneObject* button : column->Children()) names.push_back(button->Name());
    return names;
}

/// A workshop's figures must stay numbers, whatever its buttons did.
void CheckReadings(const std::string& scene) {
    const Ref<Readings> readings = Scenes::FindFirst<Readings>();
    if (!readings) return;
    for (const auto& [name, value] : readings->values)
        if (!std::isfinite(value)) Fail(Format("{} reads {} as {}", scene, name, value));
}

/// Presses each of the workshop's buttons in turn, and gives each `seconds` to play out. A button that takes the scene
/// away ends the round.
int PressEachButton(Driver& driver, const std::string& scene, float seconds) {
    int pressed = 0;
    for (const std::string& button : WorkshopButtons()) {
        if (Scenes::Current().Name() != scene) break;
        try {
            driver.Tap("Buttons/" + button);
        } catch (const std::exception& error) {
            Fail(Format("{}: {}", scene, error.what()));
        }
        driver.RunSeconds(seconds);
        CheckReadings(scene);
        ++pressed;
    }
    return pressed;
}

const Command kEveryScene("every-scene",
                          "SECONDS  (loads each scene that the game defines, lets it run so long, checks its layout, "
                          "and presses each of a workshop's buttons, giving each as long)",
                          [](Driver& driver, const Args& args) {
                              const float seconds = args.Number(0);
                              for (const std::string& scene : Scenes::DefinedNames()) {
                                  driver.Execute("load " + scene);
                                  driver.RunSeconds(seconds);
                                  driver.Execute("check-layout");
                                  const int pressed = PressEachButton(driver, scene, seconds);
                                  std::printf("scene %s: pressed %d buttons, ended in %s\n", scene.c_str(), pressed,
                                              Scenes::Current().Name().c_str());
                              }
                          });

std::set<std::string>& PopupsSeen() {
    static std::set<std::string> seen;
    return seen;
}

const FrameWatch kPopupWatch([](const Driver&) {
    const Ref<PopupManager> manager = PopupManager::Instance();
    if (!manager) return;
    // Only the unseen are looked at: a look walks the whole picture.
    for (const Ref<BasePopup>& popup : manager->OpenPopups())
        if (!PopupsSeen().contains(popup->Object().Name()) && UiQuery::IsShown(popup->Object()))
            PopupsSeen().insert(popup->Object().Name());
});

const Command kAllPopupsSeen("all-popups-seen",
                             " (fails on each popup that the game defines and that no frame of the script has shown, "
                             "restarts included)",
                             [](Driver&, const Args&) {
                                 std::vector<std::string> unseen;
                                 for (const std::string& path : Library::Paths(kPopupFolder)) {
                                     const std::string name = path.substr(kPopupFolder.size());
                                     // The overlays beside the popups are none.
                                     if (!PopupsSeen().contains(name) && Library::Template(path).Get<BasePopup>())
                                         unseen.push_back(name);
                                 }
                                 if (!unseen.empty()) Fail("never shown: " + Join(unseen, " "));
                             });

}  // namespace
}  // namespace Playtest
