#pragma once

#include <functional>
#include <vector>

/// Machines differ and are noisy, so the benchmark gives times as multiples of these, measured in the same run.
namespace Bench {

constexpr int kPictureWidth = 1280, kPictureHeight = 720;

/// Processor time of the calling thread.
double ThreadSeconds();
/// The value below which that share of the samples lies.
double Quantile(std::vector<double> samples, double share);

/// R: one step of 0.02 s of a bare physics world with 100 awake boxes on a ground among 1,000 static boxes.
double ReferenceStepSeconds();

/// Returns what makes D: one lit, textured draw of 150,000 triangles, waited for. It needs a current GL context, and
/// must not outlive it.
std::function<void()> MakeReferenceDraw();

}  // namespace Bench
