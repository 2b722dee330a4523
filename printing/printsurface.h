#pragma once

#include "drawingsurface.h"

// A drawing surface that is a printed document: it adds the font name and weight, the report's page
// set-up, page breaks and the end of the document. applyPageSetUp() starts a document; endDocument()
// sends it and may be called when no document is in progress.
class PrintSurface : public DrawingSurface
{
public:
    // Portrait, single-sided, monochrome, high quality; the printable area becomes 12000 units
    // across and 16272 units down, origin at its top-left corner. Starts a document; false when it
    // could not start (then nothing is drawn).
    virtual bool applyPageSetUp() = 0;
    virtual void newPage() = 0;
    // False when the document in progress could not be completed.
    virtual bool endDocument() = 0;

    const QString &fontName() const { return m_fontName; }
    void setFontName(const QString &name) { m_fontName = name; }

    bool bold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }

    // The title of the next document (a PDF file's title); set before applyPageSetUp().
    const QString &documentTitle() const { return m_documentTitle; }
    void setDocumentTitle(const QString &title) { m_documentTitle = title; }

private:
    QString m_documentTitle;
    QString m_fontName;
    bool m_bold = false;
};
