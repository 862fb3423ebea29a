// Turns the authored quests into the list that the game reads.
#include <CLI/CLI.hpp>

#include "content/data/story.h"
#include "game/quests/authoring/quest_data.h"

// Converts the story, parses the result into the quest model and saves that; a std::exception
// thrown along the way is logged and becomes exit code 1.
int main(int argc, char** argv) try {
    using namespace Content;
    std::string path = Format("assets/{}", kQuestListAsset);
    CLI::App options("Writes the quest list from the quests in src/content/data/story.cpp.");
    options.add_option("output", path, "The file to replace")->capture_default_str();
    // For --help or bad arguments this macro returns from main with CLI11's own exit code, before
    // anything is converted or saved.
    CLI11_PARSE(options, argc, argv);

    const Run run;
    GameQuestData data;
    data.QuestDataModel = QuestData_Model::Parse(ConvertStory());
    data.Save(path);
    Log::Info("Wrote {} quests to {}", data.QuestDataModel.lstQuest.size(), path);
    return 0;
} catch (const std::exception& error) {
    Engine::Log::Error(error.what());
    return 1;
}
