/*
 * Supplies the main window's layout as plain data. window() gives the form's name, caption, design
 * client size in twips, background colour and default font. controls() gives one row per control,
 * in the window's enumeration order, with containers ahead of what they hold. Each row's position
 * is in twips relative to its container, so it can be scaled against the design size. The object
 * names are the keys MainWindowControls uses to reach controls, so a renamed row must be renamed
 * there too.
 */
#include "mainwindowlayout.h"

// The QSize of 6930 x 4230 equals ProportionalLayout's designClientWidth and designClientHeight;
// keep the two equal, since controls are scaled against those constants.
WindowLayout MainWindowLayout::window()
{
    return WindowLayout{QStringLiteral("dezozodevo"), QStringLiteral("Dezozodevo Vexaro 4.1"), QSize(6930, 4230),
                      QColor(192, 192, 192), ControlFont{QStringLiteral("Calibri"), 9, true}};
}

// Builds a fresh list on each call. The row order is the order of m_placed and of the design
// rectangles given to ProportionalLayout, so inserting or moving a row changes which control each
// computed rectangle belongs to. A row's container must appear above it.
QList<ControlLayout> MainWindowLayout::controls()
{
    using K = ControlKind;
    // A default-constructed QString, used where a row has no container (a top-level frame), no
    // caption or no tool tip.
    const QString none;
    // A default-constructed ControlFont, for rows that set no font of their own.
    const ControlFont inherit;
    // Point sizes may be fractional (8.25, 9.75, 13.5, 14.25); the last field is true for every
    // font here except the tape's.
    const ControlFont key{QStringLiteral("Calibri"), 8.25, true};
    const ControlFont bigKey{QStringLiteral("Calibri"), 12, true};
    const ControlFont multiply{QStringLiteral("Calibri"), 9.75, true};
    const ControlFont equals{QStringLiteral("MS Sans Serif"), 12, true};
    const ControlFont sign{QStringLiteral("MS Sans Serif"), 13.5, true};
    const ControlFont display{QStringLiteral("Calibri"), 14.25, true};
    const ControlFont tape{QStringLiteral("Calibri"), 9, false};
    // The fill of exactly three rows: the sign box, the display and the tape list.
    const QColor field(236, 244, 255);
    // Text colour of the sign box only.
    const QColor darkRed(128, 0, 0);
    // Text colour of the display only.
    const QColor darkGrey(64, 64, 64);
    // Text colour of Frame4's caption and of Label1 beneath it; labelGrey is Label1's fill.
    const QColor darkGreen(0, 64, 0);
    const QColor labelGrey(224, 224, 224);
    // A default-constructed QColor, which Qt treats as invalid: it marks a background or text
    // colour the row does not set.
    const QColor same;
    // No alignment flags, for rows that leave text placement to the widget; right is used by the
    // display alone, centre by Label1 and Label2.
    const Qt::Alignment plain;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Positions add up through containers: Com7 at (120, 180) inside Frame1 at (0, 780) sits at
    // (120, 960) in the client area. The keypad grid steps 720 twips across (615 wide plus a 105
    // gap) and 360 down (315 high plus a 45 gap). Frame8 spans 3180 to 6915, inside the 6930
    // design width.
    const Qt::Alignment centre = Qt::AlignCenter;

    // name, kind, container, left/top/width/height, caption, font, background, text colour, alignment,
    // border, accessible name, tool tip
    return {
        {"Frame5", K::Frame, none, {0, 0, 3135, 795}, none, inherit, same, same, plain, false, "Affichage", none},
        {"Text1", K::TextBox, "Frame5", {60, 240, 375, 435}, " +", sign, field, darkRed, plain, false,
         "Signe de l'opérande", none},
        {"Text2", K::TextBox, "Frame5", {480, 240, 2535, 435}, none, display, field, darkGrey, right, false,
         "Opérande", none},
        {"Frame4", K::Frame, none, {3180, 0, 3735, 795}, "    Heures + centièmes d'heure   ", key, same, darkGreen,
         plain, false, "Heures et centièmes d'heure", none},
        {"Label1", K::Label, "Frame4", {960, 360, 1875, 255}, "0.00", inherit, labelGrey, darkGreen, centre, true,
         "Heures en centièmes d'heure", none},

        {"Frame1", K::Frame, none, {0, 780, 2295, 2655}, none, inherit, same, same, plain, false, "Clavier", none},
        {"Com7", K::Button, "Frame1", {120, 180, 615, 315}, "7", key, same, same, plain, false, "Chiffre 7", none},
        {"Com8", K::Button, "Frame1", {840, 180, 615, 315}, "8", key, same, same, plain, false, "Chiffre 8", none},
        {"Com9", K::Button, "Frame1", {1560, 180, 615, 315}, "9", key, same, same, plain, false, "Chiffre 9", none},
        {"Com4", K::Button, "Frame1", {120, 540, 615, 315}, "4", key, same, same, plain, false, "Chiffre 4", none},
        {"Com5", K::Button, "Frame1", {840, 540, 615, 315}, "5", key, same, same, plain, false, "Chiffre 5", none},
        {"Com6", K::Button, "Frame1", {1560, 540, 615, 315}, "6", key, same, same, plain, false, "Chiffre 6", none},
        {"Com1", K::Button, "Frame1", {120, 900, 615, 315}, "1", key, same, same, plain, false, "Chiffre 1", none},
        {"Com2", K::Button, "Frame1", {840, 900, 615, 315}, "2", key, same, same, plain, false, "Chiffre 2", none},
        {"Com3", K::Button, "Frame1", {1560, 900, 615, 315}, "3", key, same, same, plain, false, "Chiffre 3", none},
        {"Com0", K::Button, "Frame1", {120, 1260, 615, 315}, "0", key, same, same, plain, false, "Chiffre 0", none},
        {"Comhp", K::Button, "Frame1", {840, 1260, 615, 315}, "h ou .", key, same, same, plain, false,
         "Séparateur des heures et des minutes, ou point décimal", "Point décimal ou séparation heures minutes."},
        {"Compm", K::Button, "Frame1", {1560, 1260, 615, 315}, "+ -", bigKey, same, same, plain, false,
         "Changer le signe", "Inverse le signe de l'opérande."},
        {"Command3", K::Button, "Frame1", {120, 1620, 615, 315}, "<=", key, same, same, plain, false,
         "Retour arrière", "<= : retour arrière"},
        {"Comesc", K::Button, "Frame1", {840, 1620, 615, 315}, "Esc.", key, same, same, plain, false,
         "Échappement, opérande à zéro", "Escape : ramène l'opérande à zéro"},
        {"Command2", K::Button, "Frame1", {1560, 1620, 615, 315}, "Clear", key, same, same, plain, false,
         "Tout effacer", "Clear : réinitialise complètement la calculette"},
        {"Command7", K::Button, "Frame1", {120, 1980, 2055, 250}, "imprimer la liste", key, same, same, plain,
         false, "Imprimer la liste", none},
        {"Command6", K::Button, "Frame1", {120, 2280, 2055, 250}, "insèrer un titre", key, same, same, plain, false,
         "Insérer un titre", none},

        {"Frame2", K::Frame, none, {2340, 780, 795, 2655}, none, inherit, same, same, plain, false, "Opérations",
         none},
        {"Commul", K::Button, "Frame2", {120, 180, 555, 315}, "X", multiply, same, same, plain, false, "Multiplier",
         none},
        {"Comdiv", K::Button, "Frame2", {120, 540, 555, 315}, "/", key, same, same, plain, false, "Diviser", none},
        {"Complus", K::Button, "Frame2", {120, 900, 555, 315}, "+", bigKey, same, same, plain, false, "Additionner",
         none},
        {"Commoins", K::Button, "Frame2", {120, 1260, 555, 315}, "-", bigKey, same, same, plain, false, "Soustraire",
         none},
        {"Command5", K::Button, "Frame2", {120, 1620, 555, 315}, "Durée", key, same, same, plain, false,
         "Durée entre deux heures", none},
        {"Command1", K::Button, "Frame2", {120, 2100, 555, 315}, "=", equals, same, same, plain, false, "Égal", none},

        {"Frame8", K::Frame, none, {3180, 780, 3735, 2655}, none, inherit, same, same, plain, false, "Bande", none},
        {"List1", K::ListBox, "Frame8", {60, 180, 3585, 2370}, none, tape, field, same, plain, false,
         "Bande des calculs", none},

        {"Frame3", K::Frame, none, {0, 3420, 2295, 735}, none, inherit, same, same, plain, false, "Mode", none},
        {"Option1_0", K::OptionButton, "Frame3", {300, 120, 1875, 255}, "Heures, Minutes", inherit, same, same,
         plain, false, "Mode heures et minutes",
         "Fonction calculette en mode heures minutes. Commencer par saisir des heures et des minutes."},
        {"Option1_1", K::OptionButton, "Frame3", {300, 420, 1155, 195}, "Décimal", inherit, same, same, plain,
         false, "Mode décimal", "Fonctionnement normal d'une calculette en décimal."},

        {"Frame7", K::Frame, none, {2340, 3420, 795, 735}, none, inherit, same, same, plain, false, "Journal", none},
        {"Label2", K::Label, "Frame7", {60, 135, 675, 255}, "Journal", inherit, same, same, centre, false,
         "Journal", none},
        {"Check1", K::CheckBox, "Frame7", {300, 375, 255, 255}, none, inherit, same, same, plain, false,
         "Journal dans un fichier", none},

        {"Frame6", K::Frame, none, {3180, 3420, 3735, 735}, none, inherit, same, same, plain, false, "Aide", none},
        {"Command4", K::Button, "Frame6", {540, 300, 1275, 255}, "à propos", inherit, same, same, plain, false,
         "À propos", none},
        {"Command8", K::Button, "Frame6", {2460, 300, 615, 255}, "?", inherit, same, same, plain, false, "Aide",
         none},
    };
}
