/*
 * Times two fixed workloads, a Bullet physics step and an OpenGL draw, whose cost is the unit for
 * other measurements. The physics world is built once and run until its boxes rest; after that
 * each step appends its own time to `steps`. The drawing side draws the same sheet twice and times
 * the second. Changing a count, size or shader here changes the unit itself.
 */
#include "yardsticks.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/thread_time.h"
#include "engine/render/gl/device.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Bench {

using namespace Engine;

class ReferenceStep::World {
public:
    World() {
        // The statics fill 25 rows of 40, with z from 25 to 121, and the boxes 10 rows of 10, with
        // z from 0 to 18, so the two groups start clear of each other.
        constexpr int kStaticsAcross = 40, kStatics = 1000, kBoxesAcross = 10, kBoxes = 100;
        Add(ground, 0, {0, -1, 0});
        for (int i = 0; i < kStatics; ++i) Add(box, 0, Spot(i, kStaticsAcross, 4) + btVector3(-80, 0, 25));
        // Bullet puts resting bodies to sleep, which would make the settled boxes nearly free to
        // step.
        for (int i = 0; i < kBoxes; ++i) Add(box, 1, Spot(i, kBoxesAcross, 2)).setActivationState(DISABLE_DEACTIVATION);
    }

    ~World() {
        // `bodies` is declared last and so destroyed first; the world has to drop its pointers to
        // them before that.
        for (btRigidBody& body : bodies) world.removeRigidBody(&body);
    }

    // With 0 as the most substeps, Bullet takes one step of exactly this length.
    void Step() { world.stepSimulation(Clock::kStep, 0); }

private:
    static btVector3 Spot(int index, int across, float pitch) {
        const auto [row, column] = std::div(index, across);
        return {static_cast<float>(column) * pitch, 0.5f, static_cast<float>(row) * pitch};
    }

    // A mass of 0 makes a static body. The transform is set before the body joins the world, so
    // that the broadphase files it where it stands.
    btRigidBody& Add(btCollisionShape& shape, float mass, const btVector3& position) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        world.addRigidBody(&body);
        return body;
    }

    btBoxShape ground{{200, 1, 200}}, box{{0.5f, 0.5f, 0.5f}};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // A deque, because the world keeps pointers to the bodies and `emplace_back` must not move
    // them.
    std::deque<btRigidBody> bodies;
};

namespace {

constexpr Gl::ShaderSource kLitTextured{
    R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
out vec3 facing;
out vec2 at;
void main() {
    gl_Position = vec4(position, 1.0);
    facing = normal;
    at = uv;
})",
    R"(
in vec3 facing;
in vec2 at;
uniform sampler2D surfaceTexture;
out vec4 pixel;
void main() {
    pixel = texture(surfaceTexture, at) * (0.3 + 0.7 * max(dot(normalize(facing), vec3(0.0, 0.6, -0.8)), 0.0));
})"};

/// A sheet of 150,000 triangles that share their vertices and cover the picture once.
Mesh Sheet() {
    constexpr uint32_t kColumns = 375, kRows = 200;
    Mesh mesh;
    for (uint32_t row = 0; row <= kRows; ++row) {
        for (uint32_t column = 0; column <= kColumns; ++column) {
            const Vec2 uv{static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows};
            mesh.vertices.push_back({{uv.x * 2 - 1, uv.y * 2 - 1, 0}, -kForward, uv});
            // The last row and column only close the sheet: 375 x 200 cells of two triangles make
            // the 150,000.
            if (row == kRows || column == kColumns) continue;
            const uint32_t here = row * (kColumns + 1) + column, above = here + kColumns + 1;
            mesh.indices.insert(mesh.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return mesh;
}

}  // namespace

struct ReferenceDraw::Scene {
    Gl::Device device;
    Gl::Stage stage{{kPictureWidth, kPictureHeight}, Gl::Smoothing::None};
    Gl::Canvas pixel{{1, 1}};
    MeshPtr sheet = std::make_shared<Mesh>(Sheet());
    TexturePtr texture = std::make_shared<Texture>(256, 256, Colors::kGrey);
};

ReferenceDraw::ReferenceDraw() : scene(std::make_unique<Scene>()) {}

ReferenceDraw::~ReferenceDraw() = default;

double ReferenceDraw::Seconds() {
    Draw();
    const Stopwatch watch;
    Draw();
    return watch.Seconds();
}

void ReferenceDraw::Draw() {
    scene->stage.Bind();
    Gl::Clear(Colors::kBlack);
    Gl::ClearDepth();
    Gl::Device::SetBlend(Blend::Opaque);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    scene->device.Use(kLitTextured, 0);
    scene->device.Bind(Gl::kSurfaceUnit, scene->texture);
    scene->device.Bind(scene->sheet);
    scene->device.Draw(0, scene->sheet->indices.size());
    // GL calls may return before the work is done, so without this the stopwatch would time little
    // more than their submission.
    glFinish();
    Settle();
}

void ReferenceDraw::Settle() {
    scene->pixel.Bind();
    Gl::Clear(Colors::kBlack);
    glFinish();
}

double Quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: the median of 5 samples is the third smallest, that of 4 the
    // second. There must be at least one sample.
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

/// The boxes have settled by then, and each step costs about the same as the next.
ReferenceStep::ReferenceStep() : world(std::make_unique<World>()) {
    constexpr int kSettlingSteps = 300;
    for (int i = 0; i < kSettlingSteps; ++i) world->Step();
}

ReferenceStep::~ReferenceStep() = default;

void ReferenceStep::Take(int count) {
    for (int i = 0; i < count; ++i) {
        // Each step is timed by itself, so that a disturbed one is an outlier that the median
        // ignores.
        const double start = ThreadCpuSeconds();
        world->Step();
        steps.push_back(ThreadCpuSeconds() - start);
    }
}

}  // namespace Bench
