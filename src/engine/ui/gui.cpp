/*
 * Runs an immediate-mode GUI on Dear ImGui: components ask for widgets in `OnGui`, and the
 * resulting draw lists are later painted on the overlay. `GuiPass` carries the state that all
 * widgets share. `Run` reads the pointer and calls the components, the first widget opens the
 * library's frame through `Begin`, `Run` closes it, and `Paint` converts the result. Widgets given
 * a rect are drawn straight onto the background list, while the self-placing ones are the
 * library's own and belong inside a `Window`. Anything that touches the library's frame must call
 * `Begin` first.
 */
#include "engine/ui/gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/font_files.h"

namespace Engine {
namespace {

constexpr int kPaintOrder = 100;
constexpr float kFontPixels = 18, kTextMargin = 5, kCornerRadius = 4;

// Read twice: `CreateContext` tells the library which slot each key has, and `FeedInput` fills
// those slots.
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_Tab, Key::Tab},          {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},          {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Return},     {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Escape, Key::Escape},
};

ImVec2 ToGui(Vec2 point) { return {point.x, point.y}; }
Vec2 FromGui(ImVec2 point) { return {point.x, point.y}; }
/// Between the screen's y-up and the GUI's y-down.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

/// The library's side of a run. A frame in which no widget is asked for costs nothing.
class GuiPass {
public:
    GuiPass();
    ~GuiPass();

    /// Opens the library's frame if this is the frame's first widget.
    void Begin();
    ImTextureID IdOf(const TexturePtr& texture);
    /// Puts the next self-placing widget beside the last one while in a row, and gives it an identity.
    std::string Place(std::string_view text, float width = 0);

    // Used while a component has not set a skin of its own.
    const GuiSkin plainSkin;
    std::shared_ptr<const GuiSkin> skin;
    // Both in the GUI's y-down space. `pressPoint` stays where the last press began, even after
    // the release.
    Vec2 pointer, pressPoint;
    bool down = false, wasDown = false;
    // Empty outside a row; inside one, the number of widgets it has so far.
    std::optional<int> placedInRow;
    // Counts widgets to give each a distinct identity. `Window` restarts it.
    int placed = 0;

private:
    void Run();
    void CreateContext();
    void FeedInput() const;
    void Paint(Overlay& overlay) const;

    ImGuiContext* context = nullptr;
    // Whether the library's frame was opened since `Run` last started. It stays set afterwards, so
    // that `Paint` knows there is something to draw.
    bool begun = false;
    std::vector<TexturePtr> textures;  ///< The font first, then this frame's pictures.
};

RunStatic<GuiPass> pass;

GuiPass::GuiPass() {
    // `Run` builds the frame and `Paint` draws what it left behind, so both are hooked up
    // together.
    Loop::At(Phase::Gui).Add(this, &GuiPass::Run);
    Overlay::AddPainter(kPaintOrder, [this](Overlay& overlay) { Paint(overlay); });
}

GuiPass::~GuiPass() {
    // There is no context if no widget was ever asked for.
    if (context) ImGui::DestroyContext(context);
}

void GuiPass::Run() {
    const std::vector<Finger>& fingers = Input::Fingers();
    // The first finger has precedence over the mouse.
    pointer = Flipped(fingers.empty() ? Input::MousePosition() : fingers.front().position);
    // A finger that is leaving already counts as up, yet its position is still the pointer's. The
    // release therefore happens at the place where the finger was lifted.
    wasDown = std::exchange(down, !fingers.empty() && !fingers.front().IsLeaving());
    if (down && !wasDown) pressPoint = pointer;
    begun = false;
    Loop::ForEach(Hook::Gui, [](Component& component) {
        // Each component starts with the plain skin and outside a row, whatever the one before it
        // left set.
        pass->skin = nullptr;
        pass->placedInRow.reset();
        component.OnGui();
    });
    // Closes the frame and makes its draw data ready. Without an open frame there is nothing to
    // close.
    if (begun) ImGui::Render();
}

void GuiPass::Begin() {
    if (std::exchange(begun, true)) return;
    if (!context) CreateContext();
    // Drops the last frame's pictures and keeps the font. This has to follow `CreateContext`,
    // which puts the font in the first slot; before it, the slot would be filled with a null
    // texture.
    textures.resize(1);
    // `NewFrame` reads the input, so it must be in place by then.
    FeedInput();
    ImGui::NewFrame();
}

void GuiPass::CreateContext() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names stop the library from writing its settings and log files.
    io.IniFilename = io.LogFilename = nullptr;
    // The engine's own key numbers serve as the library's slots, so they must lie within
    // `KeysDown`.
    for (const auto& [guiKey, key] : kEditingKeys) io.KeyMap[guiKey] = static_cast<int>(key);
    io.Fonts->AddFontFromFileTTF(kRegularFontFile, kFontPixels);

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    std::vector<Rgba8> pixels;
    // The library's font picture starts at the top row, while the engine's textures start at the
    // bottom one. Reversing the rows here matches the flipped v in `Paint`.
    for (int row = height - 1; row >= 0; --row)
        for (int column = 0; column < width; ++column)
            pixels.emplace_back(255, 255, 255, coverage[row * width + column]);
    // With `textures` still empty, `IdOf` stores the font first, which is where `Begin` expects
    // it.
    io.Fonts->SetTexID(IdOf(std::make_shared<Texture>(width, height, std::move(pixels))));
}

void GuiPass::FeedInput() const {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToGui(Screen::Size());
    io.DeltaTime = std::max(Clock::RealDelta(), kNoLength);
    io.MousePos = ToGui(pointer);
    io.MouseDown[0] = down;
    io.MouseWheel = Input::WheelMotion();
    for (const auto& [guiKey, key] : kEditingKeys) io.KeysDown[static_cast<int>(key)] = Input::Held(key);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

// The identity is the bare address. The list shares ownership, so the texture lives until `Paint`
// has looked it up again, even if its owner drops it after the call.
ImTextureID GuiPass::IdOf(const TexturePtr& texture) {
    if (!Has(textures, texture)) textures.push_back(texture);
    return texture.get();
}

std::string GuiPass::Place(std::string_view text, float width) {
    Begin();
    // The first widget of a row starts a new line as usual; only those after it are put beside
    // their predecessor.
    if (placedInRow && (*placedInRow)++ > 0) ImGui::SameLine();
    if (width > 0) ImGui::SetNextItemWidth(width);
    // The library shows the text before the ## but identifies a widget by the whole, so two
    // buttons "OK" can be "OK##3" and "OK##4". The number depends on order: a widget that comes or
    // goes renumbers those after it.
    return Format("{}##{}", text, placed++);
}

void GuiPass::Paint(Overlay& overlay) const {
    // Otherwise the draw data would still be that of an earlier frame.
    if (!begun) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, static_cast<size_t>(data.CmdListsCount))) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            std::vector<OverlayVertex> vertices;
            std::vector<uint32_t> indices;
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = list->VtxBuffer[index];
                // Each index gets a vertex of its own, numbered from 0 for this command. A
                // rectangle of two triangles thus becomes 6 vertices, and the rest of the list's
                // vertices are not passed along.
                indices.push_back(static_cast<uint32_t>(vertices.size()));
                vertices.push_back(
                    {Flipped(FromGui(vertex.pos)), {vertex.uv.x, 1 - vertex.uv.y}, Color::Unpack(vertex.col)});
            }
            const ImVec4 clip = command.ClipRect;
            // Relies on every identity having come from `IdOf` since the frame was opened. One
            // from elsewhere would not be found, and the result is dereferenced unchecked.
            const TexturePtr& texture = *std::ranges::find(textures, command.TextureId, &TexturePtr::get);
            // Flipping swaps top and bottom: on a screen 1080 high, a clip from y 100 to 300
            // becomes 780 to 980.
            overlay.AddTriangles(
                {.texture = texture, .clip = Rect::Between(Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y}))},
                vertices, indices);
        }
    }
}

ImDrawList& Sheet() {
    pass->Begin();
    // The background list lies behind all windows, and so does everything that is placed by a
    // rect.
    return *ImGui::GetBackgroundDrawList();
}

void DrawStyled(const Rect& area, std::string_view text, const GuiStyle& style, float brightness = 1) {
    ImDrawList& sheet = Sheet();
    sheet.AddRectFilled(ToGui(area.Min()), ToGui(area.Max()), style.background.Shaded(brightness).Packed(),
                        kCornerRadius);
    if (text.empty()) return;
    // The margin shrinks in low areas to leave room for the text: 3 pixels at a height of 24, the
    // full 5 from 40 upwards.
    const Rect room = area.Grown(-std::min(kTextMargin, area.height / 8));
    const char* end = text.data() + text.size();
    const Vec2 size = FromGui(ImGui::GetFont()->CalcTextSizeA(style.textSize, FLT_MAX, room.width, text.data(), end));
    // Alignments are y-up and the area is y-down, hence the 1 - y. In a room 30 high, text 18 high
    // starts at 0 for the top, 6 for the middle and 12 for the bottom.
    const Vec2 start = room.Min() + (room.Size() - size) * Vec2{style.alignment.x, 1 - style.alignment.y};
    sheet.AddText(ImGui::GetFont(), style.textSize, ToGui(start), style.text.Packed(), text.data(), end, room.width);
}

/// Draws a button that is `lit` or being pressed brighter. True when it is clicked.
bool PressableArea(const Rect& area, std::string_view text, const GuiStyle& style, bool lit) {
    constexpr float kLitBrightness = 1.7f;
    pass->Begin();
    // A click must begin and end in the same area, so sliding onto a button does not press it. A
    // pointer that the library claims, such as one over a window, does not count.
    const bool under =
        area.Contains(pass->pointer) && area.Contains(pass->pressPoint) && !ImGui::GetIO().WantCaptureMouse;
    DrawStyled(area, text, style, lit || (under && pass->down) ? kLitBrightness : 1);
    return under && Gui::PointerReleased();
}

/// Runs `end` even if `body` throws: the library's stacks must stay balanced.
void RunEnclosed(const std::function<void()>& body, const std::function<void()>& end) {
    try {
        body();
    } catch (...) {
        end();
        throw;
    }
    end();
}

}  // namespace

// The names are the default styles of the widgets. "label" must be present, because `Style` falls
// back on it for a name it does not know.
GuiSkin::GuiSkin()
    : styles{{"label", {}},
             {"toggle", {.alignment = Side::kLeft}},
             {"box", {.background = {0.05f, 0.06f, 0.12f, 0.7f}, .alignment = Side::kTop}},
             {"button", {.background = {0.16f, 0.24f, 0.45f, 0.95f}, .alignment = Side::kMiddle}}} {}

const GuiStyle& GuiSkin::Style(std::string_view name) const {
    const auto found = styles.find(name);
    return found == styles.end() ? styles.at("label") : found->second;
}

namespace Gui {

void Install() { (void)*pass; }

const GuiSkin& Skin() { return pass->skin ? *pass->skin : pass->plainSkin; }
// Lasts until the component's `OnGui` is over. Null brings back the plain skin.
void SetSkin(std::shared_ptr<const GuiSkin> skin) { pass->skin = std::move(skin); }

Vec2 Pointer() { return pass->pointer; }
// True for one frame only, as it compares this frame with the one before; the same holds for the
// release.
bool PointerPressed() { return pass->down && !pass->wasDown; }
bool PointerReleased() { return pass->wasDown && !pass->down; }

void Label(const Rect& area, std::string_view text, std::string_view style) {
    DrawStyled(area, text, Skin().Style(style));
}
void Box(const Rect& area, std::string_view text, std::string_view style) { Label(area, text, style); }

bool Button(const Rect& area, std::string_view text, std::string_view style) {
    return PressableArea(area, text, Skin().Style(style), false);
}

bool Toggle(const Rect& area, bool on, std::string_view text, std::string_view style) {
    // A click inverts the state: for a toggle that is on, a click gives true != true, so off.
    return Button(area, Format("[{}] {}", on ? "x" : "  ", text), style) != on;
}

int SelectionGrid(const Rect& area, int selected, const std::vector<std::string>& texts, int columns,
                  std::string_view style) {
    columns = std::max(1, columns);
    // Rounds up, so 7 texts in 3 columns take 3 rows. No texts still count as one row, which keeps
    // the division below from being by zero.
    const int rows = std::max(1, (Count(texts) + columns - 1) / columns);
    const Vec2 cell{area.width / static_cast<float>(columns), area.height / static_cast<float>(rows)};
    int chosen = selected;
    for (int index = 0; const std::string& text : texts) {
        // Index 4 in 3 columns lands in the second column of the second row; rows go downwards, as
        // y does here.
        const Vec2 corner =
            area.Min() + cell * Vec2{static_cast<float>(index % columns), static_cast<float>(index / columns)};
        const Rect place = Rect::Between(corner, corner + cell);
        PressableArea(place, text, Skin().Style(style), index == selected);
        if (PointerReleased() && place.Contains(Pointer())) chosen = index;
        ++index;
    }
    return chosen;
}

void Picture(const Rect& area, const TexturePtr& texture, Scaling scaling, Color tint) {
    if (!texture) return;
    const Vec2 own{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    const Rect place = scaling == Scaling::Fit ? FitInside(own, area) : area;
    // Must come before `IdOf`: if this is the frame's first widget, opening the frame trims the
    // list of textures and would discard one added earlier.
    ImDrawList& sheet = Sheet();
    sheet.AddImage(pass->IdOf(texture), ToGui(place.Min()), ToGui(place.Max()), {0, 0}, {1, 1}, tint.Packed());
}

Rect Window(int id, const Rect& area, std::string_view title, const std::function<void()>& body) {
    pass->Begin();
    // Numbering from 0 in each window keeps its widgets' identities independent of how many
    // widgets other windows have.
    pass->placed = 0;
    // While the pointer is up, the window goes where the caller wants it. While it is down, only a
    // newly appearing window is placed, which leaves the library free to drag it; the caller
    // passes the returned rect in again to keep the new position.
    ImGui::SetNextWindowPos(ToGui(area.Min()), pass->down ? ImGuiCond_Appearing : ImGuiCond_Always);
    ImGui::SetNextWindowSize(ToGui(area.Size()));
    // After ### only the id counts for the window's identity, so the title may change without
    // making a new window.
    ImGui::Begin(Format("{}###{}", title, id).c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    // Has to be read here, while this window is the current one.
    const Vec2 corner = FromGui(ImGui::GetWindowPos());
    RunEnclosed(body, ImGui::End);
    return Rect::Between(corner, corner + area.Size());
}

Vec2 ScrollView(Vec2 scroll, const std::function<void()>& body) {
    ImGui::BeginChild(pass->Place({}).c_str(), {}, false, ImGuiWindowFlags_HorizontalScrollbar);
    // The caller's position is applied only when the view appears. From then on the library's is
    // the true one, and it is handed back for the caller to keep.
    if (ImGui::IsWindowAppearing()) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    } else {
        scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    RunEnclosed(body, ImGui::EndChild);
    return scroll;
}

void Row(const std::function<void()>& body) {
    // A row inside a row carries on the outer one's count, so its widgets join the same line. Only
    // the outermost row ends it.
    const std::optional<int> outer = std::exchange(pass->placedInRow, pass->placedInRow.value_or(0));
    RunEnclosed(body, [outer] {
        if (!outer) pass->placedInRow.reset();
    });
}

void Label(std::string_view text, float width) {
    pass->Place({});
    const std::string whole(text);
    // Lowers the text to the level of the text in buttons and fields beside it.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(whole.c_str());
    // Pads a short text with empty space, so that what follows in a row lines up: 70 pixels of
    // text in a width of 100 are followed by 30. A longer text is not cut.
    if (const float rest = width - ImGui::GetItemRectSize().x; rest > 0) {
        ImGui::SameLine(0, 0);
        ImGui::Dummy({rest, 0});
    }
}

bool Button(std::string_view text, float width) { return ImGui::Button(pass->Place(text).c_str(), {width, 0}); }

bool Toggle(bool on, std::string_view text) {
    ImGui::Checkbox(pass->Place(text).c_str(), &on);
    return on;
}

float Slider(float value, float min, float max, float width) {
    // The empty format hides the number, and the flag keeps the value from being rounded to a
    // displayed precision.
    ImGui::SliderFloat(pass->Place({}, width).c_str(), &value, min, max, "", ImGuiSliderFlags_NoRoundToFormat);
    return value;
}

std::string TextField(std::string text, float width) {
    // This overload from imgui_stdlib resizes the string as the user types.
    ImGui::InputText(pass->Place({}, width).c_str(), &text);
    return text;
}

int SelectionGrid(int selected, const std::vector<std::string>& texts, int columns) {
    pass->Begin();
    columns = std::max(1, columns);
    // Each column gives up one gap: 400 pixels in 4 columns with a spacing of 8 leave 92 for each
    // text.
    const float width =
        ImGui::GetContentRegionAvail().x / static_cast<float>(columns) - ImGui::GetStyle().ItemSpacing.x;
    int chosen = selected;
    for (int index = 0; const std::string& text : texts) {
        if (index % columns > 0) ImGui::SameLine();
        if (ImGui::Selectable(pass->Place(text).c_str(), index == selected, 0, {width, 0})) chosen = index;
        ++index;
    }
    return chosen;
}

void Separator() {
    pass->Begin();
    ImGui::Separator();
}

void Space(float pixels) {
    pass->Place({});
    // The gap runs along the row inside one, and downwards outside.
    ImGui::Dummy(pass->placedInRow ? ImVec2{pixels, 0} : ImVec2{0, pixels});
}

}  // namespace Gui
}  // namespace Engine
