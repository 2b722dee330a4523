#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

// Qt aborts with a long diagnostic when it finds no display; say it in one line instead.
bool displayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("dezozodevo : aucun affichage graphique (ni DISPLAY ni WAYLAND_DISPLAY n'est défini).\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Dezozodevo Vexaro 4.1"));
    // 6930 x 4230 twips at 15 twips a pixel.
    window.resize(462, 282);
    window.show();
    return app.exec();
}
