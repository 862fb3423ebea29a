#pragma once

#include <functional>
#include <memory>
#include <vector>

/// Machines differ and are noisy, so the benchmark gives times as multiples of these, measured in the same run.
namespace Bench {

constexpr int kPictureWidth = 1280, kPictureHeight = 720;

/// The value below which that share of the samples lies.
double Quantile(std::vector<double> samples, double share);

/// R: one step of 0.02 s of a bare physics world with 100 awake boxes on a ground among 1,000 static boxes, in the
/// processor time of the calling thread. Its steps are taken a few at a time between a scene's frames, so that R meets
/// the same noise as the scene.
class ReferenceStep {
public:
    ReferenceStep();
    ~ReferenceStep();

    void Take(int steps);
    /// The median step of those taken since the last `Restart`.
    double Seconds() const { return Quantile(steps, 0.5); }
    void Restart() { steps.clear(); }

private:
    class World;
    std::unique_ptr<World> world;
    std::vector<double> steps;
};

/// D: one lit, textured draw of 150,000 triangles, waited for. It needs a current GL context, and must not outlive it.
class ReferenceDraw {
public:
    ReferenceDraw();
    ~ReferenceDraw();

    /// One D, settled, in wall time. An untimed one comes first, so that the driver's scratch memory for its triangles
    /// lies where the last D left it: after a frame, D would otherwise fault in some 7,000 pages of it or some 1,200
    /// by what that process's heap happens to hold free, and take 20 to 30 % longer in one process than in another.
    double Seconds();
    /// Has the graphics driver let go of what the draws before left it holding. A software rasteriser does that as the
    /// next picture starts, whoever draws it, so that a frame timed after D would pay for D's bins and D for the
    /// frame's: each timed draw ends with this, and pays for its own.
    void Settle();

private:
    void Draw();

    struct Scene;
    std::unique_ptr<Scene> scene;
};

}  // namespace Bench
