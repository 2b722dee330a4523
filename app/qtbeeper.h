#pragma once

#include "beeper.h"

// The system beep through QApplication.
class QtBeeper : public Beeper
{
public:
    void beep() override;
};
