/*
 * Lays out tagged UTF-8 text in a box, shrinking it if asked. `TagReader` turns the text into one
 * styled glyph per character, with the tags used up on the way. `Typesetter` measures these once,
 * then `Break` splits them into lines at a given share of their size and `Place` gives them pens
 * from the lines of the latest `Break`. Positions have y up from the box's bottom-left corner.
 * Both classes keep a reference to the format, which must outlive them.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr float kSmallestShare = 0.5f, kShrinkStep = 0.94f;
constexpr float kFitSlack = 0.01f;  // So that text fits a box made to its own measure.

// Names must be in lower case, since `ParseColor` lowers the text before it searches here.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"gold", 0xffd700},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},   {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"maroon", 0x800000}, {"magenta", 0xff00ff},
    {"navy", 0x000080},   {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080}, {"red", 0xff0000},
    {"silver", 0xc0c0c0}, {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
};

/// Turns tagged text into styled characters.
class TagReader {
public:
    explicit TagReader(const TextFormat& format) : format(format) {}

    void Read(std::string_view text) {
        for (size_t at = 0; at < text.size();) {
            // A '<' that is never closed, or whose tag `Apply` refuses, is added as an ordinary
            // character. Reading goes on just after it, so the whole unread tag shows.
            const size_t end = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
            if (end != std::string_view::npos && Apply(ToLower(text.substr(at + 1, end - at - 1)))) {
                at = end + 1;
                continue;
            }
            const size_t start = at;
            Add(NextCharacter(text, at));
            // The source bytes are kept as they are, so `plain` still holds the tabs and carriage
            // returns that `Add` changes or drops.
            plain += text.substr(start, at - start);
        }
    }

    std::vector<PlacedGlyph> characters;
    std::string plain;

private:
    void Add(char32_t code) {
        // Dropping this makes "\r\n" a single line break.
        if (code == '\r') return;
        characters.push_back({.code = code == '\t' ? U' ' : code,
                              .typeface = boldDepth > 0 ? Typeface::Bold : format.typeface,
                              .slanted = slantDepth > 0,
                              .size = sizes.empty() ? format.size : sizes.back(),
                              .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                              .pen = {}});
    }

    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return ApplyBare(tag);
        const std::string_view name = tag.substr(0, equals);
        // Quotes are removed, so color="red" reads like color=red. A value that does not parse
        // makes `Push` return false, and the tag is then shown as text.
        const std::string value = ReplaceAll(tag.substr(equals + 1), "\"", "");
        if (name == "color") return Push(colors, ParseColor(value));
        if (name == "size") return Push(sizes, ParseFloat(value));
        if (name == "icon") Add(IconCode(value));
        return name == "icon";
    }

    bool ApplyBare(std::string_view tag) {
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        // Counting depth rather than keeping a flag lets nested tags of one kind end only at the
        // outermost closing tag.
        int* depth = tag == "b" || tag == "/b" ? &boldDepth : tag == "i" || tag == "/i" ? &slantDepth : nullptr;
        if (depth) *depth += tag.starts_with('/') ? -1 : 1;
        return depth != nullptr;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // A closing tag with nothing open is still swallowed.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    const TextFormat& format;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int boldDepth = 0, slantDepth = 0;
};

struct Line {
    size_t begin = 0, end = 0;
    float width = 0, typeSize = 0;
};

// The range also covers kana and CJK punctuation, so lines may break before those too.
bool IsIdeograph(char32_t code) { return code >= 0x2E80 && code <= 0x9FFF; }

/// Breaks styled characters into lines and places them, at any share of their size.
class Typesetter {
public:
    Typesetter(std::vector<PlacedGlyph> styled, const TextFormat& format, Vec2 box)
        : characters(std::move(styled)), format(format), box(box) {
        // `advances` runs parallel to `characters` and holds widths at full size. `Break` and
        // `Place` multiply by the share, so trying a smaller size needs no new measuring.
        for (const PlacedGlyph& glyph : characters)
            advances.push_back(glyph.code == '\n'
                                   ? 0
                                   : (GlyphAdvance(glyph.typeface, glyph.code) + format.letterSpacing) * glyph.size);
    }

    /// Returns whether the text then fits the box without splitting a word.
    bool Break(float newShare) {
        share = newShare;
        lines.clear();
        splitWord = false;
        size = {};
        // A final line break adds no empty line: "a\n" gives one line, while "a\n\nb" gives three.
        for (size_t at = 0; at < characters.size();) {
            const Line& line = lines.emplace_back(NextLine(at));
            size = {std::max(size.x, line.width), size.y + Height(line)};
        }
        const float inkHeight = lines.empty() ? 0 : size.y - (Height(lines[0]) - lines[0].typeSize);
        return !splitWord && size.x <= box.x + kFitSlack && inkHeight <= box.y + kFitSlack;
    }

    TextBlock Place() const {
        TextBlock block{{}, size, static_cast<int>(lines.size())};
        // Alignment 1 puts the block's top at the box's top, and 0 puts its bottom at the box's
        // bottom. A block 40 high, centred in a box of 100, has its top at 60 * 0.5 + 40 = 70.
        float top = (box.y - size.y) * format.alignment.y + size.y;
        for (const Line& line : lines) {
            // The baseline is set so that capital letters sit in the middle of the line's height.
            Vec2 pen{(box.x - line.width) * format.alignment.x,
                     top - (Height(line) + kCapitalHeight * line.typeSize) / 2};
            for (size_t i = line.begin; i < line.end; pen.x += advances[i++] * share) {
                // A space makes no glyph, but the loop header still moves the pen past it.
                if (characters[i].code == ' ') continue;
                PlacedGlyph& glyph = block.glyphs.emplace_back(characters[i]);
                glyph.size *= share;
                glyph.pen = pen;
            }
            top -= Height(line);
        }
        return block;
    }

private:
    float Height(const Line& line) const { return line.typeSize * kLineHeight * format.lineSpacing; }

    /// The line that starts at `at`, which moves on to the start of the next.
    Line NextLine(size_t& at) {
        // Starting from the first character's size gives an empty line the height of its own line
        // break.
        Line line{at, at, 0, characters[at].size * share};
        std::optional<Line> atLastGap;
        for (; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
            const PlacedGlyph& glyph = characters[line.end];
            const bool started = line.end > line.begin;
            // The line is saved before this character joins it, so a line cut here does not count
            // the space in its width, and an ideograph opens the next line.
            if (started && (glyph.code == ' ' || IsIdeograph(glyph.code))) atLastGap = line;
            const float width = line.width + advances[line.end] * share;
            // With letters and spaces 10 wide and a box of 50, "aaa bbb" overflows at the second
            // b, goes back to the gap after "aaa" with width 30, and resumes at the first b.
            // Without a gap the word is split where it stands, which makes `Break` report a
            // misfit. The `started` test lets every line take at least one character, so the loop
            // in `Break` always moves on.
            if (format.wrap && started && width > box.x + kFitSlack) {
                splitWord |= !atLastGap;
                line = atLastGap.value_or(line);
                for (at = line.end; at < characters.size() && characters[at].code == ' ';) ++at;
                return line;
            }
            line.width = width;
            line.typeSize = std::max(line.typeSize, glyph.size * share);
        }
        // Steps over the line break, or past the end of the text, which stops the loop in `Break`.
        at = line.end + 1;
        return line;
    }

    std::vector<PlacedGlyph> characters;
    std::vector<float> advances;
    const TextFormat& format;
    Vec2 box;

    float share = 1;
    std::vector<Line> lines;
    Vec2 size;
    bool splitWord = false;
};

}  // namespace

// Each misfit shrinks the type by 6% and breaks the lines afresh, since smaller type may need
// fewer of them. The share is tested before it is reduced, so the last try is at 0.94^12, about
// 0.476. `Place` then uses that try even if it does not fit.
TextBlock LayOutText(std::string_view text, const TextFormat& format, Vec2 box) {
    TagReader reader(format);
    reader.Read(text);
    Typesetter setter(std::move(reader.characters), format, box);
    float share = 1;
    while (!setter.Break(share) && format.shrinkToFit && share > kSmallestShare) share *= kShrinkStep;
    return setter.Place();
}

std::string WithoutTags(std::string_view text) {
    // Needs a name because the reader keeps a reference to it; its values do not affect `plain`.
    const TextFormat format;
    TagReader reader(format);
    reader.Read(text);
    return reader.plain;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        const auto named = std::ranges::find(kNamedColors, ToLower(text), [](const auto& row) { return row.first; });
        return named == std::end(kNamedColors) ? std::nullopt : std::optional(Color::Hex(named->second));
    }
    std::string digits(text.substr(1));
    // "#f80" becomes "ff8800" and then "ff8800ff", so every form goes through the same eight-digit
    // parse.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Comparing the end pointer refuses text that is only partly hexadecimal, such as "ff88zz00".
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

}  // namespace Engine
