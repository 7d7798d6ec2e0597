#pragma once

// One pass through the engine, and the design point that is iterated from such passes.

#include "support/error.h"

namespace zuv {

struct PassOutcome {
    Error error = Error::none;
    bool valid = true;      ///< false: no iteration can go on from this pass
    bool complete = false;  ///< it reached its end, so the results and iteration errors are its own

    bool sound() const { return valid && error == Error::none; }

    /// The first error of a pass stands.
    void report(Error found) {
        if (error == Error::none) error = found;
    }
    void invalidate(Error found) {
        report(found);
        valid = false;
    }
    /// A fault makes whatever else was reported meaningless.
    void fail() {
        error = Error::fault;
        valid = false;
    }
};

/// Runs the engine type's pass on the catalogue's inputs and evaluates the composed values 1 to `InLoopIndex`.
/// A fan outer pressure ratio of 1 or less asks the design pass for the ratio that makes P16/P6 that large.
PassOutcome CalculateCycle(int InLoopIndex);

struct DesignOutcome {
    PassOutcome pass;        ///< the last one
    bool converged = false;  ///< the targets are met, or there are none

    bool solved() const { return converged && pass.sound(); }
};

/// Varies the design iteration's variables until its targets are met, and evaluates all composed values.
DesignOutcome calculate_Design_Point();

}  // namespace zuv
