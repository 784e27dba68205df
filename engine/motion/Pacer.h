#pragma once

namespace engine {

/// Turns real time into whole steps of game time, so that the game runs alike on any display.
class Pacer {
public:
    /// After a stall the game takes this many steps and lets the rest of the lost time go.
    static constexpr int kMostStepsAtOnce = 4;

    void setInterval(float seconds) { interval_ = seconds; }
    float interval() const { return interval_; }

    /// How many steps are due now that `seconds` more have passed.
    int stepsFor(double seconds);
    /// How long a host may sleep before the next step is due.
    double secondsToNextStep() const;

private:
    float interval_ = 1.f / 60;
    double owed_ = 0;
};

}  // namespace engine
