#pragma once

#include "startupsettings.h"
#include "tapelog.h"

#include <QList>

class Calculator;
class Journal;
class LeftSession;
class MessageBoxes;
class PendingWrites;
class TapeSession;
class KeepTapeSetting;

// The program's start and end, apart from any window. At the start it puts the calculator in its
// start-up state and reopens the journal that the settings name; then it offers back, one question
// each and oldest first, the tapes that copies of the program left when they were killed, and has
// this copy's session file keep every change from then on. At the end (the user's close after its
// question, or a request from outside: a signal, a logout) it has what another part could not
// write yet (the week sheet on a full disk) written once more, telling the user when it still
// cannot; it writes the tape's lines to the journal, keeps the window's place and the journal path
// in the settings, and removes the session file once the journal holds what it should. It also
// keeps the journal box and path in the settings as soon as the user changes them. When the user
// keeps the tape at the close, the session file stays, marked as kept, and the next start takes it
// back without a question; its lines the journal took are marked so, and do not reach it twice.
// The window asks it and shows what it decides; it draws nothing.
class Lifecycle
{
public:
    Lifecycle(Calculator &calculator, Journal &journal, TapeSession &session, StartUpSettings &settings,
              KeepTapeSetting &keepTape, MessageBoxes &boxes);

    // Before the window is first shown.
    void start();
    // After start(), before the window is shown. A tape kept at a clean close comes back without a
    // question; for the others, "Oui" brings a tape back (several are put one
    // after the other); "Non" keeps its lines in the journal when it is on, or on the tape when
    // the journal cannot take them. A file goes only once its lines are kept elsewhere. Asked to
    // end meanwhile, it stops: every file not yet answered stays for the next start.
    void recoverTape();
    // The user ticked or unticked the journal box.
    void toggleJournal(bool ticked);
    // "Conserver la bande à la fermeture": whether a clean close keeps the tape for the next start.
    bool keepsTapeAtClose() const;
    // The user ticked or unticked it; false when the settings could not keep it (it still holds
    // for this run).
    bool setKeepTapeAtClose(bool keep);
    // The user closes the window: true when the program ends, after "Fermer la calculette ?" and
    // the close steps. frame: the window's place, to keep for the next run.
    bool close(const WindowFrame &frame);
    // A request to end from outside: the close steps without the question, once.
    void end(const WindowFrame &frame);
    // What the close writes once more, before its other steps (the week sheet once it is opened);
    // it must outlive the close.
    void addPendingWrites(PendingWrites &writes) { m_pendingWrites.append(&writes); }
    bool ended() const { return m_ended; }

private:
    // The left-over file's tape, when it is to come back; none when its lines are kept elsewhere
    // or dropped.
    std::optional<RecoveredTape> offer(LeftSession &left);
    void tell(const QString &message);

    Calculator &m_calculator;
    Journal &m_journal;
    TapeSession &m_session;
    StartUpSettings &m_settings;
    KeepTapeSetting &m_keepTape;
    MessageBoxes &m_boxes;
    QList<PendingWrites *> m_pendingWrites;
    bool m_ended = false;
};

// Tapes brought back one after the other: their lines in order, the mode and the waiting
// operation of the last; an earlier tape's line left without its result does not come back.
RecoveredTape joinRecoveredTapes(const QList<RecoveredTape> &tapes);
