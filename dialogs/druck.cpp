/*
 * Prints a text document on a printer. druckbefehl lets the desktop choose the printer;
 * anzeigeDrucken then settles the font through druckschrift, lays a copy of the document out at
 * the printer's resolution inside a fixed page rectangle, and draws it one page-high slice at a
 * time. druckBeginnen is where a job starts, so a blocked output file or a failed start ends in
 * the same German error message. reiterText is a separate helper that turns a caption into the
 * text it shows.
 */
#include "dialogs/druck.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <memory>

#include "platform/gui/desktop.h"
#include "platform/gui/druckausgabe.h"
#include "platform/gui/schriften.h"

namespace vetlon {

QString reiterText(const QString& beschriftung)
{
    QString t;
    t.reserve(beschriftung.size());
    for (int i = 0; i < beschriftung.size(); ++i) {
        // A lone "&" is dropped and the loop goes on. For "&&" the index moves past the first
        // ampersand and the second is kept, so "Dr&&uck" gives "Dr&uck" and "&Druck" gives
        // "Druck". A trailing "&" is dropped as well.
        if (beschriftung[i] == QLatin1Char('&')) {
            if (i + 1 < beschriftung.size() && beschriftung[i + 1] == QLatin1Char('&'))
                t += beschriftung[++i];
            continue;
        }
        t += beschriftung[i];
    }
    return t;
}

QStringList druckerschriften() { return QFontDatabase::families(); }

std::optional<QFont> druckschrift(const QFont& schrift, Meldungen& meldungen, const QStringList& druckerschriften)
{
    // A stored family the system lacks is replaced when the text is laid out; what counts is
    // whether the face actually used is offered and can be scaled to the printer's resolution
    // (a bitmap face would come out at its screen pixel size: specks on paper).
    const QString benutzt = QFontInfo(schrift).family();
    // Both the stored family and the face actually used are looked up, ignoring case, so a font
    // passes under either name.
    const bool angeboten = druckerschriften.contains(schrift.family(), Qt::CaseInsensitive)
                           || druckerschriften.contains(benutzt, Qt::CaseInsensitive);
    if (angeboten && skalierbar(schrift))
        return schrift;
    const int a = meldungen.melden(
        Ton::Frage, Box{.art = Boxart::Bestaetigung,
                        .text = QStringLiteral("Die aktuelle Schriftart wird vom ausgewählten Drucker nicht "
                                               "unterstützt. Soll stattdessen mit einer Standardschrift gedruckt "
                                               "werden?"),
                        .knoepfe = Knoepfe::JaNein});
    // Any answer but Yes, closing the box included, gives no font, and the caller prints nothing.
    if (a != IDYES)
        return std::nullopt;
    return standardschrift(schrift);   // the size and style of the text's font
}

namespace {

void druckGehtNicht(Meldungen& meldungen)
{
    meldungen.melden(Boxart::Fehler,
                     QStringLiteral("A C H T U N G ! ! !\r\rDer Druck konnte nicht gestartet werden.\r"
                                    "Bitte prüfen Sie den ausgewählten Drucker und das Papierformat."));
}

} // namespace

bool druckBeginnen(QPainter& maler, QPrinter& drucker, Meldungen& meldungen)
{
    // The output file was looked at when it was chosen; what stands there now is what the
    // printer opens.
    const QString gesperrt = druckausgabeGesperrt(drucker);
    if (!gesperrt.isEmpty()) {
        druckausgabeAblehnen(meldungen, gesperrt);
        return false;
    }
    // When begin fails, the painter stays inactive and the shared error message is shown.
    if (maler.begin(&drucker))
        return true;
    druckGehtNicht(meldungen);
    return false;
}

bool anzeigeDrucken(const QTextDocument& dokument, QPrinter& drucker, const QString& dokumentname,
                    Meldungen& meldungen, const QStringList& druckerschriften)
{
    const std::optional<QFont> schrift = druckschrift(dokument.defaultFont(), meldungen, druckerschriften);
    if (!schrift)
        return false;

    drucker.setDocName(dokumentname);
    // With full-page mode the painter's origin is the paper's corner, so the margins below are
    // measured from the paper's edge.
    drucker.setFullPage(true);
    const QRect seite = drucker.pageLayout().fullRectPixels(drucker.resolution());
    // A QRect built from two points includes both. On a page 4960 by 7016 pixels the body runs
    // from (250,250) to (4760,6816), which is 4511 by 6567 pixels.
    const QRect koerper(QPoint(250, 250), QPoint(seite.width() - 200, seite.height() - 200));
    // The width is seite.width() - 449, so any page narrower than 450 pixels (or lower than 450)
    // is refused before a job is opened.
    if (koerper.width() < 1 || koerper.height() < 1) {
        druckGehtNicht(meldungen);
        return false;
    }

    // The copy leaves the caller's document untouched. Its layout is moved onto the printer so
    // that text is measured in printer pixels.
    std::unique_ptr<QTextDocument> d(dokument.clone());
    d->setDefaultFont(*schrift);
    // Paper has no horizontal scrolling: a line longer than the page goes on in the next row.
    QTextOption umbruch = d->defaultTextOption();
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    d->setDefaultTextOption(umbruch);
    d->documentLayout()->setPaintDevice(&drucker);
    QTextFrameFormat rahmen = d->rootFrame()->frameFormat();
    // With no root-frame margin the text starts exactly at the body's top-left corner.
    rahmen.setMargin(0);
    d->rootFrame()->setFrameFormat(rahmen);
    d->setPageSize(koerper.size());

    QPainter p;
    if (!druckBeginnen(p, drucker, meldungen))
        return false;
    // An empty document still prints one blank page.
    const int seiten = std::max(1, d->pageCount());
    for (int i = 0; i < seiten; ++i) {
        if (i > 0)
            drucker.newPage();
        p.save();
        // Page i shows the strip of laid-out text from i*height to (i+1)*height. The translation
        // moves that strip onto the body rectangle, and the clip keeps lines of the neighbouring
        // strips off the sheet. With a body height of 6567, page 2 draws document y 6567 to 13134,
        // shifted up by 6317.
        const QRectF ausschnitt(0, qreal(i) * koerper.height(), koerper.width(), koerper.height());
        p.translate(koerper.left(), koerper.top() - ausschnitt.top());
        p.setClipRect(ausschnitt);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = ausschnitt;
        // Only text without a colour of its own takes this black; colours set in the document stay
        // as they are.
        ctx.palette.setColor(QPalette::Text, Qt::black);
        d->documentLayout()->draw(&p, ctx);
        p.restore();
    }
    // The result of end() is returned, so a job that fails while finishing reports false.
    return p.end();
}

bool anzeigeDrucken(const QTextDocument& dokument, QPrinter& drucker, const QString& dokumentname,
                    Meldungen& meldungen)
{
    return anzeigeDrucken(dokument, drucker, dokumentname, meldungen, druckerschriften());
}

bool druckbefehl(QWidget* eltern, const QTextDocument& dokument, const QString& dokumentname, Meldungen& meldungen,
                 Desktop& desktop)
{
    // High resolution makes the page rectangle come out in the printer's own pixels, the unit of
    // the fixed margins.
    QPrinter drucker(QPrinter::HighResolution);
    if (!desktop.druckerWaehlen(drucker, eltern, meldungen))
        return false;
    return anzeigeDrucken(dokument, drucker, dokumentname, meldungen);
}

} // namespace vetlon
