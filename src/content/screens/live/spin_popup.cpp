/*
 * Builds the lucky spin popup: a wheel with one sector for each reward, its five animation clips
 * and the buttons that start a spin. The wheel is two nodes deep. The outer one carries the clip
 * player, and the clips turn and scale the "Disc" child, with all sectors on it. The sectors are
 * laid out from the popup's reward list, which therefore has to be filled before the builder runs.
 */
#include "content/screens/live/live_screens.h"
#include "engine/anim/clip_player.h"
#include "game/live/rewards/lucky_spin.h"

namespace Content {
namespace {

using Ui::At;
using Keys = std::vector<ClipKey<float>>;

constexpr float kWheelSize = 620;

// Both tracks find their target by the name "Disc" below the player's object, so that node must
// keep its name. The length is the time of the last angle key, so `degrees` can't be empty and the
// scale keys should end no later. With the default scale, a clip holds the disc at size 1.
Ref<Clip> WheelClip(const std::string& name, Keys degrees, Keys scale = {{0, 1}}) {
    Clip clip;
    // Has to be read before `degrees` is moved into the track below.
    clip.length = degrees.back().time;
    clip.values = {
        {"Disc", [](SceneObject& disc, float turn) { disc.SetLocalAngles({0, 0, -turn}); }, std::move(degrees)},
        {"Disc", [](SceneObject& disc, float size) { disc.SetLocalScale(kOne * size); }, std::move(scale)}};
    return Library::MakeAsset(name, std::move(clip));
}

// Samples the curve into 41 evenly spaced keys, both ends included. For a turn from 0 to 720 in
// 1.2 seconds with InQuad, the middle key lies at 0.6 seconds and 0.25 * 720 = 180 degrees.
Keys EasedTurn(float from, float to, float seconds, Ease ease) {
    constexpr int kSteps = 40;
    Keys keys;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        keys.push_back({t * seconds, Mix(from, to, Eased(ease, t))});
    }
    return keys;
}

void AddWheelClips(PopupSpin& popup, SceneObject& wheel) {
    popup.intro = "intro";
    popup.takeOff = "takeOff";
    popup.idle = "idle";
    popup.spin = "spin";
    popup.done = "done";
    popup.anim = wheel.Add<ClipPlayer>();
    popup.anim->realTime = true;
    popup.anim->clips = {WheelClip(popup.intro, EasedTurn(-120, 0, 0.35f, Ease::OutCubic), {{0, 0.6f}, {0.25f, 1}}),
                         WheelClip(popup.takeOff, {{0, 0}, {0.1f, -5}, {0.2f, 0}}),
                         WheelClip(popup.idle, {{0, 0}, {1, 0}}),
                         WheelClip(popup.spin, EasedTurn(0, 720, 1.2f, Ease::InQuad)),
                         WheelClip(popup.done, EasedTurn(0, 720, 1.8f, Ease::OutCubic))};
}

/// A sector of the disc, centred on the top of `segment`.
UiImage& AddWedge(SceneObject& segment, std::string name, float degrees, Color color) {
    UiImage& wedge = Ui::Image(segment, std::move(name), Ui::Filling(), Theme::Disc(), color);
    wedge.fill = UiImage::Fill::Clockwise;
    wedge.SetFillAmount(degrees / 360);
    // The fill runs clockwise from the top, so turning the image back by half its angle centres
    // it. A wedge of 60 degrees fills a sixth of the disc and is turned by 30.
    wedge.Object().SetLocalAngles({0, 0, degrees / 2});
    return wedge;
}

void AddSegments(PopupSpin& popup, SceneObject& disc) {
    constexpr Color kColors[] = {Theme::kBlue,   Theme::kTeal, Theme::kGreen,
                                 Theme::kViolet, Theme::kRed,  Theme::kOrange};
    const float degrees = 360.f / static_cast<float>(popup.lstRewardInfo.size());
    for (int i = 0; i < Count(popup.lstRewardInfo); ++i) {
        const RewardInfo& reward = popup.lstRewardInfo[i];
        const float turn = degrees * static_cast<float>(i);
        auto& segment = Ui::Node(disc, Format("Segment{}", i), Ui::Filling(16)).Add<ItemSpin>();
        // Sectors follow each other clockwise from the top. With six rewards, number 2 sits at 120
        // degrees.
        segment.Object().SetLocalAngles({0, 0, -turn});
        // One degree narrower than the sector, which leaves a thin gap between neighbours. The
        // highlight below takes the full width. Colours repeat after the sixth sector.
        AddWedge(segment.Object(), "Wedge", degrees - 1, kColors[i % Count(kColors)].Shaded(0.8f));
        segment.objSelect = AddWedge(segment.Object(), "Won", degrees, Hex(0xfff3b0)).Object();

        SceneObject& prize = Ui::Node(segment.Object(), "Prize", Ui::Centered({170, 150}, {0, 190}));
        prize.SetLocalAngles({0, 0, turn});  // Upright when the wheel is at rest.
        const bool coins = reward.rewardType == CurrencyType::coin;
        segment.imgIcon =
            Ui::Picture(prize, "Icon", At(Side::kTop, {}, {92, 92}), coins ? Theme::Coin() : Theme::Gem());
        segment.txtAmount = Ui::Text(prize, "Amount", Ui::AlongBottom(56), "", {.size = 44});
        // Comes after the icon and the amount text have been linked, so the segment already has
        // its widgets when it receives the reward.
        segment.Init(i, reward);
        segment.ShowHighlight(false);
        // Added in the order of lstRewardInfo, so a reward's index also finds its highlight.
        popup.objHighlights.push_back(segment.objSelect);
    }
}

void BuildSpin(PopupSpin& popup) {
    SceneObject& body =
        Ui::PopupWindow(popup, "Lucky spin", {860, 900}, {&popup, &PopupSpin::ButtonClose}, Theme::kViolet).body;
    SceneObject& wheel = Ui::Node(body, "Wheel", At(Side::kTop, {0, -4}, {kWheelSize, kWheelSize}));
    SceneObject& disc = Ui::Image(wheel, "Disc", Ui::Filling(), Theme::Disc(), Theme::kInk).Object();
    AddSegments(popup, disc);
    // The rim and the hub are children of the disc and thus turn and scale with it.
    Ui::Image(disc, "Rim", Ui::Filling(), Theme::Ring(6), Theme::kBrass);
    Ui::Picture(disc, "Hub", Ui::Centered({130, 130}), Theme::Medallion("star", Theme::kBrass));
    AddWheelClips(popup, wheel);

    popup.objFreeSpin = Ui::Button(body, "FreeSpin", At(Side::kBottom, {}, {420, 116}), "Free spin", Theme::kGreen,
                                   {&popup, &PopupSpin::ButtonSpin})
                            .Object();
    popup.objVideo = VideoButton(body, "Spin", {&popup, &PopupSpin::ButtonSpinVideo}).Object();
}

}  // namespace

void DefineSpinPopup() { Ui::DefinePopup<PopupSpin>(BuildSpin); }

}  // namespace Content
