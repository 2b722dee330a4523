#pragma once

#include "rounding.h"

class SettingsStore;

// The tape's and the display's own options, kept between runs in a group of their own ("Tape"):
// whether a clean close keeps the tape for the next start ("KeepAtClose": "true" or "false") and
// the way "Arrondir" rounds ("RoundTowards": "nearest", "down" or "up"). A value missing or not
// one of these reads as the default: the tape not kept, to the nearest. Each change is committed
// at once.
class TapeSettings
{
public:
    explicit TapeSettings(SettingsStore &store) : m_store(store) {}

    bool keepAtClose() const;
    // False when the store could not keep it.
    bool setKeepAtClose(bool keep);
    RoundTowards roundTowards() const;
    bool setRoundTowards(RoundTowards towards);

private:
    SettingsStore &m_store;
};
