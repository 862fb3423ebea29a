/*
 * Turns the command line into session options, checks them, then either prints the scene names or
 * plays in a window. The checks come before PlayInWindow, so a mistyped size or scene is reported
 * before a window opens. Exceptions that reach main become one line on stderr and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/windowed_game.h"
#include "engine/storage/files.h"

using namespace Engine;

namespace {

int Main(int argc, char** argv) {
    App::SessionOptions options{
        .run = {.seed = std::random_device()(), .dataFolder = Files::UserDataFolder("brasslune")}};
    std::string size;
    bool fullscreen = false, listScenes = false;

    CLI::App cli("Brasslune: a hero, a city, and plenty of trouble.", "brasslune");
    // The parser writes straight into the options, so a setting left off keeps its default: the
    // seed, for one, stays random.
    cli.add_option("--data", options.run.dataFolder, "Folder for saves and settings")->type_name("DIR");
    cli.add_option("--size", size, "Window size (1280x720)")->type_name("WxH");
    cli.add_flag("--fullscreen", fullscreen, "Fill the screen");
    cli.add_option("--seed", options.run.seed, "Seed of the game's dice")->type_name("N");
    cli.add_flag("--dev", options.run.development, "Show the developer's tools");
    cli.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    cli.add_flag("--list-scenes", listScenes, "Print the scenes' names and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Asking for help lands here and exits with 0; a parse error is no CLI::Success and goes
        // on to main.
        return cli.exit(help);
    }

    if (!size.empty() && !App::ParseSize(size, options)) Fail("--size takes a size such as 1280x720");
    if (listScenes) {
        std::puts(Join(App::SceneNames(), "\n").c_str());
        return 0;
    }
    if (!options.scene.empty() && !Has(App::SceneNames(), options.scene))
        Fail(Format("there is no scene \"{}\"; --list-scenes names them", options.scene));
    App::PlayInWindow(options, fullscreen);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brasslune: %s\n", error.what());
        return 1;
    }
}
