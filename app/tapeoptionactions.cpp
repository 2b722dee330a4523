/*
 * Builds the context-menu actions for rounding the operand and for keeping the tape at close, plus
 * a helper that pops up a widget's actions as a menu with tool tips. The rounding menu lists the
 * steps first, then the three exclusive directions after a separator. Picking a direction only
 * records it in the setting, while picking a step rounds with the checked direction and then runs
 * done. A refused setting write is reported in an information box and the choice is left as
 * picked.
 */
#include "tapeoptionactions.h"

#include "calculator.h"
#include "calculatorview.h"
#include "messageboxes.h"
#include "lifecycle.h"
#include "roundingwaysetting.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace {

// Told to the user whenever a setter returns false.
const QString notKept = QStringLiteral("Ce choix vaut jusqu'à la fermeture : le fichier des réglages ne peut être écrit.");

struct StepEntry
{
    int minutes;
    const char *text;
};

// Each step's minutes go unchanged to Calculator::roundOperand; the array order is the menu order.
constexpr StepEntry stepEntries[] = {
    {5, "à 5 minutes"},       {6, "à 6 minutes"},         {10, "à 10 minutes"},
    {15, "au quart d'heure"}, {30, "à la demi-heure"},    {60, "à l'heure"},
};

struct WayEntry
{
    RoundTowards towards;
    const char *text;
};

// Each direction is stored as int action data and cast back when a step runs, so the enum must
// survive that round trip.
constexpr WayEntry wayEntries[] = {
    {RoundTowards::Nearest, "au plus proche"},
    {RoundTowards::Down, "par défaut"},
    {RoundTowards::Up, "par excès"},
};

} // namespace

QAction *newRoundingAction(QWidget *owner, Calculator &calculator, RoundingWaySetting &settings, MessageBoxes &boxes,
                           std::function<void()> done)
{
    auto *menu = new QMenu(owner);
    menu->setToolTipsVisible(true);
    auto *ways = new QActionGroup(menu);
    for (const WayEntry &entry : wayEntries) {
        auto *way = new QAction(QString::fromUtf8(entry.text), ways);
        way->setCheckable(true);
        // The initial check comes from the stored setting, so the menu opens on the kept
        // direction.
        way->setChecked(entry.towards == settings.roundTowards());
        way->setData(int(entry.towards));
        // The setting and the boxes are captured by reference and must outlive owner, which holds
        // the connection.
        QObject::connect(way, &QAction::triggered, owner, [&settings, &boxes, towards = entry.towards] {
            if (!settings.setRoundTowards(towards))
                boxes.inform(applicationTitle, notKept);
        });
    }
    for (const StepEntry &entry : stepEntries) {
        auto *step = menu->addAction(QString::fromUtf8(entry.text));
        QObject::connect(step, &QAction::triggered, owner, [&calculator, ways, done, minutes = entry.minutes] {
            // When no direction is checked, Nearest is used.
            const QAction *way = ways->checkedAction();
            calculator.roundOperand(minutes, way ? RoundTowards(way->data().toInt()) : RoundTowards::Nearest);
            done();
        });
    }
    menu->addSeparator();
    // The group's actions are added after the separator, so the directions come below the steps;
    // the group keeps them exclusive.
    menu->addActions(ways->actions());
    auto *rounding = new QAction(QStringLiteral("Arrondir"), owner);
    rounding->setMenu(menu);
    return rounding;
}

void showRoundingState(QAction *rounding, const ViewState &state)
{
    // When rounding is off, the tool tip says why: decimal mode, or in hours mode an operand that
    // is a plain multiplier or divisor.
    rounding->setEnabled(state.roundable);
    if (state.roundable)
        rounding->setToolTip(QStringLiteral("Arrondit les heures et minutes affichées"));
    else if (!state.hoursMode)
        rounding->setToolTip(QStringLiteral("En mode « Décimal », il n'y a pas de minutes à arrondir."));
    else
        rounding->setToolTip(QStringLiteral("Le multiplicateur ou le diviseur est un nombre : il n'y a pas de minutes à arrondir."));
}

QAction *newKeepTapeAction(QWidget *owner, Lifecycle &lifecycle, MessageBoxes &boxes)
{
    auto *keep = new QAction(QStringLiteral("Conserver la bande à la fermeture"), owner);
    keep->setCheckable(true);
    // The initial check is set before the connection is made, so it writes nothing; later toggles,
    // including programmatic ones, call setKeepTapeAtClose.
    keep->setChecked(lifecycle.keepsTapeAtClose());
    keep->setToolTip(QStringLiteral("La bande est reprise telle quelle au prochain démarrage."));
    QObject::connect(keep, &QAction::toggled, owner, [&lifecycle, &boxes](bool on) {
        if (!lifecycle.setKeepTapeAtClose(on))
            boxes.inform(applicationTitle, notKept);
    });
    return keep;
}

void showActionsMenuWithToolTips(QWidget *widget)
{
    // Replaces the default menu with one built from the widget's own actions on each request; the
    // stack QMenu lives until exec returns.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [widget](const QPoint &at) {
        QMenu menu(widget);
        menu.setToolTipsVisible(true);
        menu.addActions(widget->actions());
        menu.exec(widget->mapToGlobal(at));
    });
}
