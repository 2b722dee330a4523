#pragma once

#include "documentopener.h"

#include <QObject>
#include <QString>

// Opens documents and web addresses with the desktop's opener program (xdg-open), and learns from
// its exit status whether something opened them: QDesktopServices only says that the opener
// started, and xdg-open fails (status 3 or 4) when no browser or handler is there. Without that
// program, QDesktopServices answers.
class QtDocumentOpener : public QObject, public DocumentOpener
{
    Q_OBJECT

public:
    explicit QtDocumentOpener(QString openerProgram = QStringLiteral("xdg-open"));
    // An opener still running (a browser started in the foreground by xdg-open) is stopped; what
    // it started goes on.
    ~QtDocumentOpener() override;

    void open(const QUrl &address, std::function<void(bool opened)> done) override;

private:
    QString m_openerProgram;
};
