#pragma once

#include "printeraccess.h"
#include "printsurface.h"
#include "progressbar.h"
#include "reporttape.h"

#include <QList>
#include <QStringList>

#include <optional>

// Stand-ins for the printer, the tape and the progress bar, recording what the report drew.

struct DrawnText
{
    int page;
    double x;
    double y;
    QString text;
    double size;
    bool bold;
    QString font;
};

struct DrawnLine
{
    int page;
    double x1, y1, x2, y2;
    int width;
    quint32 colour;
    bool operator==(const DrawnLine &o) const
    {
        return page == o.page && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && width == o.width
            && colour == o.colour;
    }
};

struct DrawnRectangle
{
    double x1, y1, x2, y2;
    quint32 outline;
    DrawingSurface::FillStyle fill;
    quint32 fillColour;
    bool transparentText;
};

// Every character is 11.5 units wide a point: 115 at 10 points, 138 at 12, 92 at 8.
struct RecordingSurface : PrintSurface
{
    QList<DrawnText> texts;
    QList<DrawnLine> lines;
    QList<DrawnRectangle> rectangles;
    int setUps = 0;
    int endedDocuments = 0;
    bool refuseDocument = false;   // the document cannot start
    int page = 0;   // 0 until the page set-up starts a document

    static double charWidth(double points) { return 11.5 * points; }

    void writeText(const QString &text) override
    {
        texts.append({page, currentX(), currentY(), text, fontSize(), bold(), fontName()});
    }
    double textWidth(const QString &text) const override { return text.size() * charWidth(fontSize()); }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        lines.append({page, x1, y1, x2, y2, lineWidth(), outlineColour()});
    }
    void drawRectangle(double x1, double y1, double x2, double y2) override
    {
        rectangles.append({x1, y1, x2, y2, outlineColour(), fillStyle(), fillColour(), transparentText()});
    }
    bool applyPageSetUp() override
    {
        ++setUps;
        if (refuseDocument)
            return false;
        page = 1;
        return true;
    }
    void newPage() override { ++page; }
    bool endDocument() override
    {
        ++endedDocuments;
        return true;
    }

    QList<DrawnText> textsOfPage(int p) const
    {
        QList<DrawnText> result;
        for (const DrawnText &t : texts) {
            if (t.page == p)
                result.append(t);
        }
        return result;
    }
    QList<DrawnLine> linesOfPage(int p) const
    {
        QList<DrawnLine> result;
        for (const DrawnLine &l : lines) {
            if (l.page == p)
                result.append(l);
        }
        return result;
    }
};

// A tape given as texts; a line starting with "#" is a title (the "#" is not part of its text).
struct ListTape : ReportTape
{
    QStringList lines;
    QList<bool> titles;

    ListTape() = default;
    explicit ListTape(const QStringList &marked)
    {
        for (const QString &line : marked)
            append(line);
    }
    void append(const QString &marked)
    {
        const bool title = marked.startsWith(u'#');
        lines.append(title ? marked.mid(1) : marked);
        titles.append(title);
    }
    int lineCount() const override { return int(lines.size()); }
    QString lineText(int index) const override { return lines.at(index); }
    bool isTitle(int index) const override { return titles.at(index); }
};

struct RecordingProgress : ProgressBar
{
    int minimum = 0;
    int maximum = 100;
    int value = 0;
    bool visible = true;
    QList<int> values;

    void setRange(int min, int max) override
    {
        minimum = min;
        maximum = max;
    }
    void setValue(int v) override
    {
        value = v;
        values.append(v);
    }
    void setVisible(bool v) override { visible = v; }
};

// A printer whose dialogs give scripted answers. Without a printer it prints to a PDF file.
struct ScriptedPrinter : PrinterAccess
{
    RecordingSurface recorder;
    bool pdf = false;
    QString device = QStringLiteral("Laser");
    QString port = QStringLiteral("usb://Laser");
    QString path = QStringLiteral("/tmp/historique.pdf");
    std::optional<QString> fontAnswer;   // nothing: the font dialog is cancelled
    QString pdfAnswer;                   // empty: the file dialog is cancelled
    QStringList failures;                // messages shown
    QString nextDevice;                  // the printer chosen in the printer dialog, if any
    PageSelection nextSelection;         // the pages chosen in the printer dialog
    PageSelection selection;
    int dialogPages = 0;                 // the report's page count the printer dialog was given
    QStringList calls;

    bool printsToPdf() const override { return pdf; }
    QString deviceName() const override { return device; }
    QString portName() const override { return port; }
    QString pdfPath() const override { return path; }
    void setPdfPath(const QString &p) override { path = p; }
    void setPortraitSingleSided() override { calls.append(QStringLiteral("portrait")); }
    void showBusyCursor(bool busy) override { calls.append(busy ? QStringLiteral("busy") : QStringLiteral("idle")); }
    void runPrinterDialog(int reportPages) override
    {
        calls.append(QStringLiteral("printer dialog"));
        dialogPages = reportPages;
        selection = nextSelection;
        if (!nextDevice.isEmpty())
            device = nextDevice;
    }
    PageSelection pageSelection() const override { return selection; }
    void resetPageSelection() override { selection = PageSelection{}; }
    std::optional<QString> runFontDialog(const QString &selected) override
    {
        calls.append(QStringLiteral("font dialog ") + selected);
        return fontAnswer;
    }
    QString askPdfPath(const QString &proposed) override
    {
        calls.append(QStringLiteral("file dialog ") + proposed);
        return pdfAnswer;
    }
    void showFailure(const QString &text) override { failures.append(text); }
    PrintSurface &surface() override { return recorder; }
};
