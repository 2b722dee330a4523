#pragma once

// The modal dialogs that the calculator opens. Each call builds the dialog afresh, shows it
// modally and returns once it is closed and unloaded; the dialog has then written its results
// (dialogOk, titleText, duration) into the shared HandOver.
class CalculatorDialogs
{
public:
    virtual ~CalculatorDialogs() = default;
    // Reads titleText and titleIsNew; leaves titleText and dialogOk.
    virtual void runTitleDialog() = 0;
    // Leaves duration and dialogOk.
    virtual void runDurationDialog() = 0;
};
