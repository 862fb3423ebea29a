/*
 * Builds the table of bot names by combining short lists of words, once, on the first call. Chance
 * plays no part here: the table has the same names in the same order on each run, and only the
 * pick from it is random. Sections are appended one after another, and entries repeated at the end
 * raise the odds of a few given names.
 */
#include "game/devtools/botnames/bot_name.h"

namespace Quenfel::Framework {
namespace {

// Lists of words, with one blank between them.
constexpr std::string_view kGiven =
    "Bo Ada Ivo Mira Teo Lena Oren Suki Davi Noor Elio Wren Kofi Yara Emil Zoë Rafa Ines Tomás Léa Anouk Björn Cleo "
    "Dario Esme Farid Greta Hugo Imani Jonas Kaia Luka Maëlle Nico Odile Pavel Quinn Rosa Søren Tala Ulla Vito Wanda "
    "Xavi Yusuf Zara Amir Bruna Ciro Dalia Enzo Freya Gil Hana Idris Juno Kenji Liv Mateo Núria";
constexpr std::string_view kFamily =
    "Ashgrovel Brindlow Calvessi Dunmarrow Eskerlin Farrowick Galdrané Hollivane Istrovic Jundell Kestrane Lorvik "
    "Marrowgate Nesbury Orlavo Pellwick Quarrend Rostavi Sundermoor Tolvané Ulbrenn Varnholt Wickerly Yarrowen Zelvani";
constexpr std::string_view kTraits =
    "Turbo Sleepy Frosty Rusty Lucky Sneaky Cosmic Mighty Tiny Salty Neon Dizzy Grumpy Swift Lunar Spicy Fuzzy Hyper "
    "Silent Wobbly Brassy Stormy Jolly Rogue Pixel Mellow Crispy Feral Velvet Zippy Misty";
constexpr std::string_view kThings =
    "Otter Noodle Comet Badger Waffle Falcon Pickle Gecko Anchor Mango Walrus Sprocket Moth Turnip Lynx";
constexpr std::string_view kThai =
    "น้ำฝน ต้นกล้า ใบเตย ข้าวหอม ฟ้าใส ก้อนเมฆ มะลิ ส้มโอ ภูผา ดาวเหนือ ปลาทู หมูหวาน "
    "สายลม ตะวัน ขนมปัง ลูกชิ้น แมวส้ม เสือน้อย ทะเล น้ำตาล มะนาว พายุ กะทิ ช้างน้อย";
constexpr std::string_view kIdeographs =
    "小雨 青竹 白鹭 晚风 星河 阿橘 木棉 山茶 流云 糯米 夜猫 飞鱼 小笼包 月下客 风铃草 铜月 海盐 松果 雪团 南瓜 追风者 "
    "半夏 青柠 石头";
constexpr std::string_view kOneOffs[] = {"Kiwi7", "Nomad42", "Wilhelmina Thistlewaite"};

// The second number must not exceed the count of given names, 60, because the loop that uses it
// indexes them without wrapping.
constexpr int kFullNames = 200, kInitialledNames = 48;
/// How many of the first given names get a second entry, a third, a fourth and a fifth.
constexpr int kRepeats[] = {28, 6, 1, 1};

std::vector<std::string> MakeTable() {
    const std::vector<std::string> given = Split(kGiven, ' '), family = Split(kFamily, ' ');
    std::vector<std::string> table = given;
    // The two lists wrap at 60 and 25, which first coincide again after 300 steps, so the 200
    // pairs are all different. Entry 60 is "Bo Kestrane", where entry 0 was "Bo Ashgrovel".
    for (int i = 0; i < kFullNames; ++i) table.push_back(given[i % Count(given)] + " " + family[i % Count(family)]);
    for (int i = 0; i < kInitialledNames; ++i)
        table.push_back(Format("{} {}.", given[i], family[i * 7 % Count(family)].front()));
    for (const std::string& trait : Split(kTraits, ' ')) {
        for (const std::string& thing : Split(kThings, ' ')) table.push_back(trait + thing);
    }
    for (std::string_view list : {kThai, kIdeographs}) {
        for (std::string& name : Split(list, ' ')) table.push_back(std::move(name));
    }
    table.insert(table.end(), std::begin(kOneOffs), std::end(kOneOffs));
    for (int count : kRepeats) table.insert(table.end(), given.begin(), given.begin() + count);
    return table;
}

}  // namespace

const std::vector<std::string>& BotName::botName() {
    static const std::vector<std::string> table = MakeTable();
    return table;
}

}  // namespace Quenfel::Framework
