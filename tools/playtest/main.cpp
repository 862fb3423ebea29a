/*
 * Plays a script against the game from the command line. Main reads the options, checks size and
 * date, opens the script and hands it to Play, which gives one driver the lines in order. An error
 * in a line stops the script and gains the script's name, line number and text on its way up. The
 * outermost function prints it to standard error and returns 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "driver.h"
#include "temporary_folder.h"

using namespace Playtest;

namespace {

// Beyond these a frame is longer than the clock lets a frame be, or too short to mean anything.
constexpr float kFewestFramesPerSecond = 1, kMostFramesPerSecond = 1000;

std::string CommandList() {
    std::string list = "Commands, one a line:\n";
    // Read from the commands' own registry, so that a new command shows up in the help without a
    // change here.
    for (const auto& [name, command] : Command::All()) list += Format("  {} {}\n", name, command->usage);
    return list;
}

void Play(const App::SessionOptions& options, float framesPerSecond, std::istream& script, const std::string& name) {
    Driver driver(options, 1 / framesPerSecond);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines count too, so the number in an error is the one that an editor shows.
        ++number;
        try {
            driver.Execute(line);
        } catch (const std::exception& error) {
            Fail(Format("{}:{}: {}: {}", name, number, Trim(line), error.what()));
        }
    }
}

int Main(int argc, char** argv) {
    // Declared before everything that may use the folder, so it is destroyed last, after Play has
    // let go of its driver.
    const TemporaryFolder temporary;
    App::SessionOptions options{.run = {.seed = 1, .dataFolder = temporary.path, .lockstep = true}};
    std::string script, size = "1280x720", date = "2025-06-11";
    float framesPerSecond = Driver::kDefaultFramesPerSecond;

    CLI::App cli("Plays Brasslune from a script, with no display.", "playtest");
    cli.footer(CommandList());
    cli.add_option("--seed", options.run.seed, "Seed of the game's dice")->type_name("N");
    cli.add_option("--data", options.run.dataFolder, "Folder for saves; a temporary one by default")->type_name("DIR");
    cli.add_option("--date", date, "The day it is; play starts at noon")->type_name("YYYY-MM-DD");
    cli.add_option("--size", size, "Screen size")->type_name("WxH");
    cli.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    cli.add_option("--fps", framesPerSecond, "Frames a second that the game is played at, each as long as the next")
        ->type_name("N")
        ->check(CLI::Range(kFewestFramesPerSecond, kMostFramesPerSecond));
    cli.add_flag("--dev", options.run.development, "Show the developer's tools");
    cli.add_option("SCRIPT", script, "The script; - reads standard input")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // CLI11 reports a request for help by throwing. Real parsing errors are of another type,
        // pass by this handler and end in the one in main.
        return cli.exit(help);
    }
    if (!App::ParseSize(size, options)) Fail("--size takes a size such as 1280x720");
    // A date of 2025-06-11 is read as 2025-06-11T12:00:00. It can be checked here at the earliest,
    // as parsing the options is what fills the string.
    options.run.date = Moment::Parse(date + "T12:00:00");
    if (!options.run.date) Fail("--date takes a date such as 2025-06-11");

    std::ifstream file;
    // For "-" the file stays closed and standard input is read instead; errors then name the
    // script as "-".
    if (script != "-") file.open(script);
    if (script != "-" && !file) Fail("cannot read " + script);
    Play(options, framesPerSecond, script == "-" ? std::cin : file, script);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Flushes at each line's end even into a pipe, so output is not held back while a long script
    // runs. It has to come before anything is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }
}
