/*
 * Exercises the camera kit's helpers against real files, real frames and fed input. The file tests
 * work in one folder below the data folder, and the others spawn a component or call a static
 * helper, then run frames and look at what became visible. Several helpers act a frame after their
 * cause, so the number of frames run between two checks is part of what is tested.
 */
#include <filesystem>

#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/storage/files.h"
#include "engine/ui/gui.h"
#include "game/camerakit/helpers/debug_shapes.h"
#include "game/camerakit/helpers/gui_utils.h"
#include "game/camerakit/helpers/io.h"
#include "game/camerakit/helpers/platform.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

namespace fs = std::filesystem;

class KitHelpers : public EngineTest {
protected:
    std::string Path(const std::string& name) const { return folder + "/" + name; }

    std::string folder = Files::DataFolder() + "/kit";
};

TEST_F(KitHelpers, FilesAnswerAbsenceAndRefuseToClobber) {
    // An absent file answers nullopt, which keeps it apart from a file that exists and is empty.
    EXPECT_EQ(IO::ReadTextFile(Path("none.json")), std::nullopt);
    IO::WriteTextFile(Path("empty.json"), "");
    EXPECT_EQ(IO::ReadTextFile(Path("empty.json")), "");
    // The three leading bytes are a UTF-8 byte order mark. Reading drops them, so a parser meets
    // the brace first.
    IO::WriteTextFile(Path("marked.json"), "\xEF\xBB\xBF{}");
    EXPECT_EQ(IO::ReadTextFile(Path("marked.json")), "{}");

    // Without the overwrite flag an existing destination makes the copy answer false and keeps its
    // old text.
    EXPECT_FALSE(IO::CopyFile(Path("marked.json"), Path("empty.json"), false));
    EXPECT_EQ(IO::ReadTextFile(Path("empty.json")), "");
    EXPECT_TRUE(IO::CopyFile(Path("marked.json"), Path("empty.json"), true));
    EXPECT_EQ(IO::ReadTextFile(Path("empty.json")), "{}");
    EXPECT_FALSE(IO::CopyFile(Path("none.json"), Path("other.json"), true));

    EXPECT_FALSE(IO::DeleteFile(Path("none.json")));
    EXPECT_TRUE(IO::DeleteFile(Path("empty.json")));
    EXPECT_FALSE(IO::FileExists(Path("empty.json")));
    // Deleting a missing file just answers false, but deleting a missing folder throws, so callers
    // have to treat the two differently.
    EXPECT_ANY_THROW(IO::DeleteDir(Path("none")));
}

TEST_F(KitHelpers, FolderTreesAreCopiedAndDeletedWhole) {
    IO::WriteTextFile(Path("tree/a.txt"), "a");
    // Nothing creates tree/deep beforehand, so WriteTextFile has to make missing parent folders.
    IO::WriteTextFile(Path("tree/deep/b.txt"), "b");
    // The contents of tree land directly in copy/of, whose parent does not exist yet either.
    IO::CopyDirs(Path("tree"), Path("copy/of"));
    EXPECT_EQ(IO::ReadTextFile(Path("copy/of/deep/b.txt")), "b");
    // The second argument is a bare name, and the file stays in its folder.
    IO::RenameFile(Path("copy/of/a.txt"), "c.txt");
    EXPECT_EQ(IO::ReadTextFile(Path("copy/of/c.txt")), "a");

    // Given the path of a file, DeleteDir must not take the folder around it: tree/deep is still
    // there.
    IO::DeleteDir(Path("tree/a.txt"));
    EXPECT_TRUE(fs::is_directory(Path("tree/deep")));
    IO::DeleteDir(Path("tree"));
    EXPECT_FALSE(fs::exists(Path("tree")));
}

TEST_F(KitHelpers, PathNames) {
    EXPECT_EQ(IO::GetFileName("/a/b/Preset.JSON"), "Preset.JSON");
    EXPECT_EQ(IO::GetFileNameWithoutExtension("/a/b/Preset.JSON"), "Preset");
    // The extension comes back in lower case with its dot, whereas the file name functions keep
    // the case.
    EXPECT_EQ(IO::GetExtension("/a/b/Preset.JSON"), ".json");
    EXPECT_EQ(IO::GetExtension("/a/b/README"), "");
    EXPECT_EQ(IO::ConvertFileSeparators("a\\b\\c.txt"), "a/b/c.txt");
    EXPECT_EQ(IO::ConvertFileSeparators("a/b"), "a/b");
}

TEST_F(KitHelpers, StopwatchesReportByKeyInTheOrderStarted) {
    EXPECT_TRUE(GameProfilerCheck::GetResults().empty());
    EXPECT_ANY_THROW(GameProfilerCheck::Stop("never"));
    GameProfilerCheck::Start("load");
    GameProfilerCheck::Start("draw");
    GameProfilerCheck::Stop("draw");
    // Starting a known key again adds no second line and does not move it behind draw. This watch
    // is not stopped either, yet it is reported.
    GameProfilerCheck::Start("load");
    const std::vector<std::string> lines = GameProfilerCheck::GetResults();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("load 0 [ms] | ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("draw ")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(" [us]")) << lines[1];
}

// The flag follows a key one frame late, and a released cursor stays in the window.
TEST_F(KitHelpers, CursorLockShowsAFrameAfterItsKey) {
    auto& locking = Spawn<GameCursorLockingCore>([](GameCursorLockingCore& core) {
        core.LockKey = Key::Tab;
        core.UnlockKey = Key::Escape;
    });
    RunFrames();
    EXPECT_FALSE(GameCursorLockingCore::IsLocked());
    EXPECT_EQ(Input::Cursor(), CursorMode::Confined);

    InputFeed::SetKey(Key::Tab, true);
    RunFrames();
    // LockCursor has already taken the key, but IsLocked reports it only after the next frame.
    EXPECT_FALSE(GameCursorLockingCore::IsLocked());
    EXPECT_TRUE(locking.LockCursor);
    InputFeed::SetKey(Key::Tab, false);
    RunFrames();
    EXPECT_TRUE(GameCursorLockingCore::IsLocked());

    InputFeed::SetKey(Key::Escape, true);
    // One frame takes the key and the second shows its effect.
    RunFrames(2);
    EXPECT_FALSE(GameCursorLockingCore::IsLocked());
    EXPECT_EQ(Input::Cursor(), CursorMode::Confined);
}

TEST_F(KitHelpers, MarkersLastTheirFramesAndTheTwentyFirstTakesTheShortest) {
    // Markers that have run out stay as inactive children, so only active ones count as shown.
    const auto shown = [] {
        return std::ranges::count_if(GameDebugDraw::Instance()->Object().Children(),
                                     [](const SceneObject* sphere) { return sphere->ActiveSelf(); });
    };
    // A duration of 0 still shows at once and is gone after one frame, and a duration of 1 lasts
    // one frame longer.
    GameDebugDraw::Sphere({}, 1, Colors::kRed, 0);
    GameDebugDraw::Sphere({}, 1, Colors::kRed, 1);
    EXPECT_EQ(shown(), 2);
    RunFrames();
    EXPECT_EQ(shown(), 1);
    RunFrames();
    EXPECT_EQ(shown(), 0);

    GameDebugDraw::Sphere({}, 1, Colors::kRed, 50);
    EXPECT_EQ(GameDebugDraw::Instance()->Object().Children().size(), 2u) << "a hidden marker is used again";
    // With the marker of 50 frames these 19 fill all 20 places, with 100 to 118 frames each.
    for (int i = 0; i < 19; ++i) GameDebugDraw::Sphere(kUp * static_cast<float>(i), 1, Colors::kRed, 100 + i);
    GameDebugDraw::Sphere(kRight, 2, Colors::kBlue, 100);
    const auto& spheres = GameDebugDraw::Instance()->Object().Children();
    EXPECT_EQ(spheres.size(), 20u);
    EXPECT_EQ(std::ranges::count_if(spheres, [](const SceneObject* sphere) { return sphere->Position() == kRight; }), 1)
        << "the one with 50 frames left gave way";
}

TEST_F(KitHelpers, RingHasTwoVerticesASegmentWithinItsLimits) {
    Mesh mesh;
    const auto segments = [&](float thickness, int wanted) {
        GameRingPrimitiveOk::GenerateGeometry(mesh, 3, 2, thickness, wanted);
        return mesh.vertices.size() / 2;
    };
    // Too few segments are raised to 3 and too many lowered to 100. The same mesh is filled again
    // each time, so the counts also show that the old vertices are replaced.
    EXPECT_EQ(segments(0.1f, 2), 3u);
    EXPECT_EQ(segments(0.1f, 500), 100u);
    // Two triangles a segment make six indices, and 100 segments make 600.
    EXPECT_EQ(mesh.indices.size(), 600u);
    EXPECT_EQ(segments(0.1f, 50), 50u);
    EXPECT_TRUE(Near(mesh.vertices[0].position, {0, 0, 2}));
    EXPECT_TRUE(Near(mesh.vertices[1].position, {0, 0, 1.9f}));
    // Vertices come in pairs, outer then inner. Pair 25 of 50 is half way round, opposite the
    // first.
    EXPECT_TRUE(Near(mesh.vertices[2 * 25].position, {0, 0, -2}, 1e-4f));
    // A thickness equal to the radius of 2 brings the inner edge to the centre.
    segments(2, 10);
    EXPECT_TRUE(Near(mesh.vertices[1].position, {}));
    EXPECT_EQ(mesh.indices.back(), 1u) << "the last segment closes on the first";
}

/// A drop-down, drawn on every GUI pass.
struct PopupPanel : Component {
    // The caller owns this state: List opens and closes the drop-down by writing to the flag it is
    // handed.
    bool showList = false;
    int entry = 0, callbacks = 0;

    void OnGui() override {
        GamePopupCore::List({0, 0, 100, 20}, showList, entry, "Pick", {"One", "Two", "Three"}, "button",
                            [this] { ++callbacks; });
    }
};

TEST_F(KitHelpers, PopupOpensOnAPressOverItAndEndsAtTheRelease) {
    Gui::Install();
    const PopupPanel& panel = Spawn<PopupPanel>();
    RunFrames(2);
    const auto press = [](Vec2 at) {
        // GUI positions count down from the top and the mouse counts up from the bottom, so y is
        // mirrored: a press at y = 10 is fed as the screen height less 10.
        InputFeed::MoveMouse({at.x, Screen::Size().y - at.y}, {});
        InputFeed::SetKey(Key::MouseLeft, true);
        RunFrames();
    };
    const auto release = [] {
        InputFeed::SetKey(Key::MouseLeft, false);
        RunFrames();
    };

    // The point lies outside the 100 by 20 button, so the list has to stay closed.
    press({300, 300});
    release();
    EXPECT_FALSE(panel.showList);
    EXPECT_EQ(panel.callbacks, 0) << "a release with the list closed ends nothing";

    press({50, 10});
    EXPECT_TRUE(panel.showList);
    // The release over the button itself closes the list and calls back once.
    release();
    EXPECT_FALSE(panel.showList);
    EXPECT_EQ(panel.callbacks, 1);
}

}  // namespace
}  // namespace Veltrane
