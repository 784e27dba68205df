#include "engine/motion/Pacer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A step may be taken this much of an interval early. Without it, a display that runs at the game's own
// rate would stutter between no step and two whenever its timing wavers.
constexpr double kEarly = 0.125;

}  // namespace

int Pacer::stepsFor(double seconds) {
    owed_ += seconds;
    const double due = std::floor(owed_ / interval_ + kEarly);
    owed_ = due > kMostStepsAtOnce ? 0 : owed_ - due * interval_;
    return static_cast<int>(std::min<double>(due, kMostStepsAtOnce));
}

double Pacer::secondsToNextStep() const { return interval_ - owed_; }

}  // namespace engine
