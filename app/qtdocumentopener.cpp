/*
 * Opens an address by running the opener program found on PATH as a child process, reporting
 * success from its exit status. When that program cannot be found, it falls back to
 * QDesktopServices. Each process is a QObject child, which lets the destructor find and stop those
 * still running.
 */
#include "qtdocumentopener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

QtDocumentOpener::QtDocumentOpener(QString openerProgram) : m_openerProgram(std::move(openerProgram)) {}

QtDocumentOpener::~QtDocumentOpener()
{
    for (QProcess *opener : findChildren<QProcess *>()) {
        // Disconnecting first keeps the done callbacks from running during teardown when kill
        // makes the process finish.
        opener->disconnect();
        opener->kill();
        opener->waitForFinished(1000);
    }
}

void QtDocumentOpener::open(const QUrl &address, std::function<void(bool opened)> done)
{
    // An invalid URL reports failure at once, before any program is looked for.
    if (!address.isValid()) {
        done(false);
        return;
    }
    const QString program = QStandardPaths::findExecutable(m_openerProgram);
    if (program.isEmpty()) {
        done(QDesktopServices::openUrl(address));
        return;
    }
    auto *opener = new QProcess(this);
    opener->setProgram(program);
    // A local file is passed as a path; anything else is passed fully percent-encoded.
    opener->setArguments({address.isLocalFile() ? address.toLocalFile() : address.toString(QUrl::FullyEncoded)});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    connect(opener, &QProcess::finished, this, [opener, done](int status, QProcess::ExitStatus how) {
        opener->deleteLater();
        done(how == QProcess::NormalExit && status == 0);
    });
    // Only a failed start ends the attempt here; a started process that errors later still emits
    // finished, which calls done.
    connect(opener, &QProcess::errorOccurred, this, [opener, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        done(false);
    });
    opener->start();
}
