#pragma once

class SettingsStore;

// Whether a clean close keeps the tape for the next start: "KeepAtClose" ("true" or "false") in
// the tape's group of the settings ("Tape"). A value missing or neither reads as not kept. Each
// change is committed at once.
class KeepTapeSetting
{
public:
    explicit KeepTapeSetting(SettingsStore &store) : m_store(store) {}

    bool keepAtClose() const;
    // False when the store could not keep it.
    bool setKeepAtClose(bool keep);

private:
    SettingsStore &m_store;
};
