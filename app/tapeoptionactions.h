#pragma once

#include <functional>

class Calculator;
class Lifecycle;
class MessageBoxes;
class QAction;
class QWidget;
class RoundingWaySetting;
struct ViewState;

// The entries of the context menus for the options kept in the tape's settings: "Arrondir" on the
// display and "Conserver la bande à la fermeture" on the tape. A setting the store cannot keep is
// told; the choice still holds for this run.

// "Arrondir": a submenu of the steps ("à 5 minutes" … "à l'heure"), then the three ways ("au plus
// proche", "par défaut", "par excès"), one of them ticked. A step rounds the display's value the
// way ticked, then `done` runs.
QAction *newRoundingAction(QWidget *owner, Calculator &calculator, RoundingWaySetting &way, MessageBoxes &boxes,
                           std::function<void()> done);
// Enabled while the operand is hours and minutes; otherwise disabled, the reason in its tooltip.
void showRoundingState(QAction *rounding, const ViewState &state);

// "Conserver la bande à la fermeture", ticked as the lifecycle keeps it.
QAction *newKeepTapeAction(QWidget *owner, Lifecycle &lifecycle, MessageBoxes &boxes);

// The widget's context menu shows its actions, with the tooltips of its entries.
void showActionsMenuWithToolTips(QWidget *widget);
