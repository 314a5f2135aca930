/*
 * Tests printing the display document to a PDF file. Druckfall builds a display of 120 lines and
 * turns it into a document. It also points a high-resolution printer at a PDF file in a temporary
 * folder. Each test calls anzeigeDrucken with a scripted message sink, then checks the return
 * value, the recorded message boxes and the file that was or was not written. The four tests cover
 * the tab label used as the document name, a font the printer lacks, a page too small for the
 * margins, and an output path that is a pipe.
 */
#include <QFile>
#include <QFontDatabase>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "dialogs/druck.h"
#include "mainwindow/vetlonausgabe.h"
#include "tests/support/skriptmeldungen.h"
#include "tests/support/pdftext.h"
#include "tests/support/fifowaechter.h"

using namespace vetlon;

namespace {

// Owns everything one print needs. Members are built in declaration order, so the temporary folder
// exists before the constructor body asks datei() for the output path.
struct Druckfall {
    QTemporaryDir ordner;
    QVector<V_RD_VetlonM> liste;   // the display reads its lines from here
    Vetlonanzeige anzeige;
    std::unique_ptr<QTextDocument> dokument;
    QPrinter drucker{QPrinter::HighResolution};
    SkriptMeldungen m;

    // Fills the list, lets the display read it, and only then takes the document from the display,
    // so the document holds all 120 lines.
    Druckfall()
    {
        for (int i = 0; i < 120; ++i) {   // more than one page
            V_RD_VetlonM r;
            r.tag = QStringLiteral("20240101 ");
            r.text = QStringLiteral("Heute: Termin Nummer %1").arg(i);
            r.farbe = i % 2 ? 10 : 0;
            liste << r;
        }
        // The display gets its font before its text is built, because the document is taken from
        // the display afterwards.
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSize(10);
        anzeige.setFont(f);
        vetlonausgabe(anzeige, liste, {}, 0);
        dokument = anzeigedokument(anzeige);
        // Writing to a PDF in the temporary folder lets the tests read the result back instead of
        // needing a real printer.
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei());
    }
    QString datei() const { return ordner.filePath(QStringLiteral("anzeige.pdf")); }
    // A file that cannot be opened reads as empty, so a print that wrote nothing fails the
    // startsWith("%PDF") checks.
    QByteArray pdf() const
    {
        QFile f(datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST(Druck, ReiterbeschriftungAlsDokumentname)
{
    // A single & is dropped and a doubled && becomes one &.
    EXPECT_EQ(reiterText(QStringLiteral("&H Montag, der 01.01.2024")), QStringLiteral("H Montag, der 01.01.2024"));
    EXPECT_EQ(reiterText(QStringLiteral("A&&B")), QStringLiteral("A&B"));

    Druckfall d;
    const QString name = reiterText(QStringLiteral("&J 2024"));
    // The printer's font list names the document's own family, so no font question comes up and no
    // box may be recorded.
    ASSERT_TRUE(anzeigeDrucken(*d.dokument, d.drucker, name, d.m, {d.dokument->defaultFont().family()}));
    EXPECT_TRUE(d.m.boxen.isEmpty());
    const QByteArray pdf = d.pdf();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // The title is looked for in its UTF-16BE form as built by utf16be.
    EXPECT_TRUE(pdf.contains(utf16be(QStringLiteral("J 2024")))) << "document title";
    EXPECT_EQ(d.drucker.docName(), QStringLiteral("J 2024"));
    // Both patterns end right after "Page", so page objects count but the "/Type /Pages" tree node
    // does not.
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 2) << "two pages at least";
}

TEST(Druck, FehlendeSchriftFragtNach)
{
    const QString frage = QStringLiteral(
        "Die aktuelle Schriftart wird vom ausgewählten Drucker nicht unterstützt. Soll stattdessen mit einer "
        "Standardschrift gedruckt werden?");
    {
        Druckfall d;
        d.m.antworten = {IDNO};
        // The font list holds only a family the document does not use, which triggers the
        // question; answering No prints nothing and leaves no file.
        EXPECT_FALSE(anzeigeDrucken(*d.dokument, d.drucker, QStringLiteral("H"), d.m, {QStringLiteral("Keine")}));
        EXPECT_EQ(d.m.texte(), QStringList{frage});
        EXPECT_EQ(d.m.boxen[0].knoepfe, Knoepfe::JaNein);
        EXPECT_FALSE(QFile::exists(d.datei()));
    }
    {
        Druckfall d;
        // Yes prints with a standard font and the PDF is written.
        d.m.antworten = {IDYES};
        EXPECT_TRUE(anzeigeDrucken(*d.dokument, d.drucker, QStringLiteral("H"), d.m, {QStringLiteral("Keine")}));
        EXPECT_TRUE(d.pdf().startsWith("%PDF"));
    }
}

// A page smaller than the margins leave room for prints nothing and says so.
TEST(Druck, ZuKleineSeiteWirdGemeldet)
{
    Druckfall d;
    // An 8 by 8 mm page leaves no room inside the margins, so printing must not start.
    d.drucker.setPageSize(QPageSize(QSizeF(8, 8), QPageSize::Millimeter));
    EXPECT_FALSE(anzeigeDrucken(*d.dokument, d.drucker, QStringLiteral("H"), d.m, {d.dokument->defaultFont().family()}));
    EXPECT_EQ(d.m.texte(), QStringList{QStringLiteral("A C H T U N G ! ! !\r\rDer Druck konnte nicht gestartet werden.\r"
                                                      "Bitte prüfen Sie den ausgewählten Drucker und das Papierformat.")});
    EXPECT_EQ(d.m.boxen[0].art, Boxart::Fehler);
    EXPECT_FALSE(QFile::exists(d.datei()));
}

// The output file was looked at when the user chose it; what stands there when printing starts
// is looked at again: a pipe, or a link to one, is refused with its reason and gets nothing.
TEST(Druck, AusgabeInEinePipeWirdAbgelehnt)
{
    Druckfall d;
    const QString pipe = d.ordner.filePath(QStringLiteral("pipe.pdf"));
    // The guard creates a FIFO at the path and, for up to five seconds, watches whether anyone
    // opens it.
    Fifowaechter waechter(pipe, std::chrono::seconds(5));
    ASSERT_TRUE(waechter.angelegt());
    const QString verweis = d.ordner.filePath(QStringLiteral("verweis.pdf"));
    // A symbolic link to the pipe must be refused the same way as the pipe itself.
    ASSERT_TRUE(QFile::link(pipe, verweis));
    for (const QString& pfad : {pipe, verweis}) {
        SCOPED_TRACE(pfad.toStdString());
        // Boxes are cleared per path so that each pass checks its own single message.
        d.m.boxen.clear();
        d.drucker.setOutputFileName(pfad);
        EXPECT_FALSE(anzeigeDrucken(*d.dokument, d.drucker, QStringLiteral("H"), d.m, {d.dokument->defaultFont().family()}));
        EXPECT_EQ(d.m.texte(), QStringList{QStringLiteral("A C H T U N G ! ! !\r\rDer Druck konnte nicht gestartet "
                                                          "werden.\rDie Fehlermeldung lautet: Der Pfad %1 ist eine "
                                                          "benannte Pipe (FIFO) und keine Datei.")
                                               .arg(pfad)});
    }
    // Checked after both paths: neither refusal may have opened the pipe, because opening a FIFO
    // can block.
    EXPECT_FALSE(waechter.geoeffnet()) << "the print opened the pipe";
}
