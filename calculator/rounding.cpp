#include "rounding.h"

qint64 roundToStep(qint64 minutes, int step, RoundTowards towards)
{
    const qint64 magnitude = minutes < 0 ? -minutes : minutes;
    const qint64 below = magnitude - magnitude % step;
    qint64 rounded = below;
    if (below != magnitude) {
        switch (towards) {
        case RoundTowards::Nearest:
            // Twice the remainder against the step, so that an odd step's half is exact too.
            if (2 * (magnitude - below) >= step)
                rounded = below + step;
            break;
        case RoundTowards::Down: break;
        case RoundTowards::Up: rounded = below + step; break;
        }
    }
    return minutes < 0 ? -rounded : rounded;
}
