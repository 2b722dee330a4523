#pragma once

#include "filechooser.h"

class QWidget;

// The file-open dialog of Qt, modal over its parent. A file that does not exist yet may be named,
// so that a new journal can be started.
class QtFileChooser : public FileChooser
{
public:
    explicit QtFileChooser(QWidget *parent) : m_parent(parent) {}
    QString chooseFile(const QString &startFolder, const QString &filter) override;

private:
    QWidget *m_parent;
};
