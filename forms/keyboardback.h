#pragma once

class QWidget;

// Gives the keyboard back to the window of `owner` once a modal window it opened has closed. A
// window manager does this itself; without one the keyboard goes to no window, and the keys
// typed next (Ctrl+Z, Ctrl+V, digits) are lost until a click. The window's own focused control
// takes the keys again.
void takeKeyboardBack(QWidget *owner);
