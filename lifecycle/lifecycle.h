#pragma once

#include "startupsettings.h"

class Calculator;
class Journal;
class MessageBoxes;
class TapeSession;
struct HandOver;
struct RecoveredTape;

// The program's start and end, apart from any window. At the start it puts the calculator in its
// start-up state and reopens the journal that the settings name; then it offers back the tape of a
// last run that did not end normally and has the session file keep every change from then on. At
// the end (the user's close after its question, or a request from outside: a signal, a logout) it
// writes the tape's lines to the journal, keeps the window's place and the journal path in the
// settings, and removes the session file once the journal holds what it should. The window asks
// it and shows what it decides; it draws nothing.
class Lifecycle
{
public:
    Lifecycle(Calculator &calculator, Journal &journal, TapeSession &session, StartUpSettings &settings,
              MessageBoxes &boxes, HandOver &handOver);

    // Before the window is first shown.
    void start();
    // After start(), before the window is shown: the tape of a run that did not end normally is
    // offered back; "Non" still keeps its lines in the journal when it is on, or on the tape when
    // the journal cannot take them. Then every change is kept in the session file, unless the
    // program was asked to end meanwhile (the file then stays for the next start).
    void recoverTape();
    // The user closes the window: true when the program ends, after "Fermer la calculette ?" and
    // the close steps. frame: the window's place, to keep for the next run.
    bool close(const WindowFrame &frame);
    // A request to end from outside: the close steps without the question, once.
    void end(const WindowFrame &frame);
    bool ended() const { return m_ended; }

private:
    void offer(const RecoveredTape &tape);

    Calculator &m_calculator;
    Journal &m_journal;
    TapeSession &m_session;
    StartUpSettings &m_settings;
    MessageBoxes &m_boxes;
    HandOver &m_handOver;
    bool m_ended = false;
};
