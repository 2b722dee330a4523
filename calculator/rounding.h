#pragma once

#include <QtGlobal>

#include <array>

// Rounding a duration to a step of minutes ("Arrondir"): a pure function of whole minutes, no
// operand and no display. A negative duration is rounded by its magnitude, so that -7h38 to the
// quarter hour is -7h45 whichever way gives 7h45.
//
// Example: 7h38 (458 minutes) to the quarter hour is 7h45 to the nearest and up, 7h30 down; 7h05 to
// 10 minutes, exactly half way, is 7h10 to the nearest.

enum class RoundTowards {
    Nearest, // "au plus proche": an exact half goes up
    Down,    // "par défaut"
    Up,      // "par excès"
};

// The steps offered, in minutes: 5, 6 and 10 minutes, the quarter hour, the half hour, the hour.
constexpr std::array<int, 6> operandRoundingSteps{5, 6, 10, 15, 30, 60};

constexpr bool isRoundingStep(int step)
{
    for (int offered : operandRoundingSteps) {
        if (offered == step)
            return true;
    }
    return false;
}

// minutes rounded to a multiple of step (above 0), by magnitude.
qint64 roundToStep(qint64 minutes, int step, RoundTowards towards);
