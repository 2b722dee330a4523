#pragma once

#include "rounding.h"

class SettingsStore;

// The way "Arrondir" rounds the display's value, kept between runs: "RoundTowards" ("nearest",
// "down" or "up") in the tape's group of the settings ("Tape"). A value missing or none of these
// reads as to the nearest. Each change is committed at once.
class RoundingWaySetting
{
public:
    explicit RoundingWaySetting(SettingsStore &store) : m_store(store) {}

    RoundTowards roundTowards() const;
    // False when the store could not keep it.
    bool setRoundTowards(RoundTowards towards);

private:
    SettingsStore &m_store;
};
