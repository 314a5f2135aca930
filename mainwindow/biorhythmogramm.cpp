/*
 * Draws a 28-day biorhythm chart into an image and drives the main window's chart label and its
 * commands. biorhythmuskurven and biorhythmustexte turn an evaluation date D and a birth date into
 * point lists and placed texts, and biorhythmogrammZeichnen paints the grid, texts and curves from
 * them. Biorhythmogramm wires the menu and popup items to its handlers and prints the label's
 * current pixmap. It redraws the label lazily from a paint event filter, whenever the key of
 * evaluation date, birth date and label height differs from the key stored at the last drawing.
 * The handlers flip their own item's tick, so the connecting lambda first undoes the tick Qt set
 * on triggering.
 */
#include "mainwindow/biorhythmogramm.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "evaluation/astronomie.h"
#include "evaluation/tagnummer.h"
#include "dialogs/dialograhmen.h"
#include "dialogs/druck.h"
#include "dialogs/eingabe.h"
#include "mainwindow/haupt.h"
#include "platform/meldungen.h"

namespace vetlon {

// Indexed like the four values of biorhythmuswerte, the legend lines and the polylines, so entry i
// colours curve i and its texts.
const std::array<QRgb, 4> kBioFarben = {qRgb(0, 128, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 0, 255)};

namespace {

const QRgb kPurpur = qRgb(128, 0, 128);
const QRgb kSilber = qRgb(192, 192, 192);

// Maps a value to a pixel row on a fixed 101-row scale, truncating toward zero: 100 gives row 0,
// 50 gives 25, 0 gives 50, -50 gives 75 and -100 gives 100.
int ySkala(int v)
{
    return int(std::trunc(50.0 - v / 2.0));
}

} // namespace

// Single-digit days get a wider indent to sit nearer the column's middle: day 7 gives 16 / 3 = 5
// pixels, day 15 gives 2 and day 23 gives 3.
int tagesversatz(int tagImMonat)
{
    if (tagImMonat < 10)
        return kBioSpalte / 3;
    return tagImMonat < 20 ? 2 : 3;
}

// Builds 30 points per curve so each curve spans the whole width. j = 0 is the left edge at day D
// - 0.5, and j = 1 to 28 are the column middles for days D to D + 27 (x = 118 to 550). j = 29 is
// the right edge at day D + 27.5.
Biorhythmuskurven biorhythmuskurven(int D, int geburtsdatum)
{
    Biorhythmuskurven k;
    for (int j = 0; j <= kBioTage + 1; ++j) {
        int x;
        double tag;
        if (j == 0) {
            x = kBioRand;
            tag = D - 0.5;
        } else if (j <= kBioTage) {
            x = kBioRand + kBioSpalte * j - kBioSpalte / 2;
            tag = D + j - 1;
        } else {
            x = kBioBreite;
            tag = D + kBioTage - 0.5;
        }
        std::array<int, 4> w{};
        // A day for which biorhythmuswerte reports no values is left out, so a polyline may start
        // partway across the chart.
        if (!biorhythmuswerte(tag, geburtsdatum, w))
            continue;
        for (int i = 0; i < 4; ++i)
            k.linien[i].append(QPoint(x, ySkala(w[i])));
        // Set only when the right-edge point got values; both the drawing and the hint text depend
        // on this flag.
        if (j == kBioTage + 1)
            k.letzterPunkt = true;
    }
    return k;
}

// Texts in order: day numbers along the bottom, level labels left of the grid, birth date, age in
// days, the legend with today's values, and at most one purple hint.
QVector<Biotext> biorhythmustexte(int D, int geburtsdatum, int H, const Formatierung& format, double punktgroesse)
{
    QVector<Biotext> t;
    const QRgb schwarz = qRgb(0, 0, 0);
    for (int i = 0; i < kBioTage; ++i) {
        const int d = datumAusTag(D + i).day();
        // Each day number sits at its column's left edge plus tagesversatz, 15 pixels above the
        // bottom.
        t.append({QPoint(kBioRand + kBioSpalte * i + tagesversatz(d), H - 15), QString::number(d), schwarz});
    }
    const double s = punktgroesse;
    // The level labels are right-aligned to three characters by padding and cutting, so 50 becomes
    // " 50", 0 "  0" and -50 "-50". With a 9-point font they start at x = trunc(110 - 22.5) = 87
    // and sit 9 pixels above their level, so the label for 50 is at y = 16.
    for (int w : {50, 0, -50})
        t.append({QPoint(int(std::trunc(kBioRand - 2.5 * s)), ySkala(w) - int(std::trunc(s))),
                  (QStringLiteral("  ") + QString::number(w)).right(3), schwarz});

    const bool bekannt = geburtsdatum != kKeinGeburtsdatum;
    t.append({QPoint(5, 5),
              bekannt ? QStringLiteral("* ") + format.datum(datumAusTag(geburtsdatum)) : QStringLiteral("* unbekannt"),
              schwarz});
    // The age line appears only for a known birth date on or before D, so no negative day count is
    // shown.
    if (bekannt && D >= geburtsdatum)
        t.append({QPoint(5, 20), QString::number(D - geburtsdatum) + QStringLiteral(" Tage"), schwarz});
    const QString legende[4] = {QStringLiteral("körperlich"), QStringLiteral("emotional"), QStringLiteral("geistig"),
                                QStringLiteral("Mittelwert")};
    for (int i = 0; i < 4; ++i)
        t.append({QPoint(5, 35 + 15 * i), legende[i], kBioFarben[i]});
    std::array<int, 4> heute{};
    // Today's values in brackets follow the legend at x = 55, and only when biorhythmuswerte gives
    // values for D itself.
    if (bekannt && biorhythmuswerte(D, geburtsdatum, heute)) {
        for (int i = 0; i < 4; ++i)
            t.append({QPoint(55, 35 + 15 * i), QStringLiteral("(") + QString::number(heute[i]) + QStringLiteral(")"),
                      kBioFarben[i]});
    }

    // For the standard height of 101 the hint sits at y = 505 / 16 = 31, five pixels into the
    // first column.
    const QPoint hinweis(kBioRand + kBioSpalte / 3, 5 * H / 16);
    if (!bekannt)
        t.append({hinweis, QStringLiteral("Bitte geben Sie zunächst ein Geburtsdatum im Menü Extras ein."), kPurpur});
    else if (!biorhythmuskurven(D, geburtsdatum).letzterPunkt)
        t.append({hinweis, QStringLiteral("Vor der Geburt existiert kein Biorhythmus."), kPurpur});
    return t;
}

QImage biorhythmogrammZeichnen(int D, int geburtsdatum, int H, const Formatierung& format)
{
    // A height of at least 1 keeps the image from being null when the label has no height; the
    // grid still uses the given H.
    QImage bild(kBioBreite, std::max(H, 1), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);

    p.setPen(Qt::black);
    // 29 vertical lines from x = 110 to 558 bound the 28 columns. When H is kBioHoehe, the lines
    // at H / 4, H / 2 and 3H / 4 (25, 50, 75) meet ySkala(50), ySkala(0) and ySkala(-50).
    for (int x = kBioRand; x <= kBioBreite; x += kBioSpalte)
        p.drawLine(x, 0, x, H);
    p.drawLine(kBioRand, H / 2, kBioBreite, H / 2);
    p.setPen(QColor(kSilber));
    p.drawLine(kBioRand, H / 4, kBioBreite, H / 4);
    p.drawLine(kBioRand, 3 * H / 4, kBioBreite, 3 * H / 4);

    // A font set in pixels reports no point size, so it is converted at 96 dpi: 12 pixels give 9
    // points, which biorhythmustexte uses to place the level labels.
    double s = p.font().pointSizeF();
    if (s <= 0)
        s = p.font().pixelSize() * 72.0 / 96.0;
    const QFontMetrics fm(p.font());
    // Texts are placed by their top left corner.
    for (const Biotext& t : biorhythmustexte(D, geburtsdatum, H, format, s)) {
        p.setPen(QColor(t.farbe));
        // drawText positions by the baseline, so the ascent is added to the top-left position.
        p.drawText(t.ort.x(), t.ort.y() + fm.ascent(), t.text);
    }

    // Without a birth date, or when the end point has no values, the image keeps only the grid and
    // texts, and no partial curve is drawn.
    if (geburtsdatum == kKeinGeburtsdatum)
        return bild;
    const Biorhythmuskurven k = biorhythmuskurven(D, geburtsdatum);
    if (!k.letzterPunkt)
        return bild;
    for (int i = 0; i < 4; ++i) {
        p.setPen(QColor(kBioFarben[i]));
        p.drawPolyline(k.linien[i].constData(), int(k.linien[i].size()));
    }
    return bild;
}

QRect druckrechteck(QSize groesse, int druckerDpiX, int druckerDpiY, int fensterDpiX, int fensterDpiY)
{
    // A printer coarser than the screen would otherwise get a picture of no size at all.
    const int sx = std::max(1, fensterDpiX > 0 ? druckerDpiX / fensterDpiX : 1);
    const int sy = std::max(1, fensterDpiY > 0 ? druckerDpiY / fensterDpiY : 1);
    // A 1200 dpi printer with a 96 dpi window gives factor 12, so a 558 x 101 chart covers 6696 x
    // 1212 printer pixels from (350, 350).
    return QRect(350, 350, sx * groesse.width(), sy * groesse.height());
}

// Parented to the main window, which owns it.
Biorhythmogramm::Biorhythmogramm(TC_FORM_Haupt& haupt) : QObject(&haupt), m_haupt(haupt)
{
    setObjectName(QStringLiteral("biorhythmogramm"));

    // Qt flips a checkable action before emitting triggered, and the lambda flips it back, so the
    // handler's own flip leaves exactly one change.
    auto verbinden = [this](QAction* a, void (Biorhythmogramm::*handler)(QObject*)) {
        connect(a, &QAction::triggered, this, [this, a, handler] {
            // The handlers toggle themselves, also when a popup twin or another command calls them.
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            (this->*handler)(a);
        });
    };
    TC_FORM_Haupt& h = m_haupt;
    verbinden(h.C_MItem_Biorhythmogramm_anzeigen, &Biorhythmogramm::C_MItem_Biorhythmogramm_anzeigenClick);
    // Each command comes from the main menu item and from its C_KM twin in the chart's popup. The
    // handlers read and flip the main item, and the twins copy its tick on a press on the chart.
    verbinden(h.C_KMItem_Biorhythmogramm_anzeigen, &Biorhythmogramm::C_MItem_Biorhythmogramm_anzeigenClick);
    verbinden(h.C_MItem_Biorhythmogramm_strecken, &Biorhythmogramm::C_MItem_Biorhythmogramm_streckenClick);
    verbinden(h.C_KMItem_Biorhythmogramm_strecken, &Biorhythmogramm::C_MItem_Biorhythmogramm_streckenClick);
    verbinden(h.C_MItem_Biorhythmogramm_drucken, &Biorhythmogramm::C_MItem_Biorhythmogramm_druckenClick);
    verbinden(h.C_KMItem_Biorhythmogramm_drucken, &Biorhythmogramm::C_MItem_Biorhythmogramm_druckenClick);
    verbinden(h.C_MItem_Geburtsdatum, &Biorhythmogramm::C_MItem_GeburtsdatumClick);
    verbinden(h.C_KMItem_Geburtstag, &Biorhythmogramm::C_MItem_GeburtsdatumClick);
    verbinden(h.blockpunkte[AnzeigeBiorhythmus], &Biorhythmogramm::C_MItem_BiorhythmusClick);

    // The unstretched chart keeps its size at the left.
    h.C_Bild_Biorhythmogramm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    h.C_Bild_Biorhythmogramm->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup opens at the click position, converted to screen coordinates.
    connect(h.C_Bild_Biorhythmogramm, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        m_haupt.C_PopupMenu_Biorhythmogramm->popup(m_haupt.C_Bild_Biorhythmogramm->mapToGlobal(p));
    });
    m_bild = h.C_Bild_Biorhythmogramm;
    m_bild->installEventFilter(this);
}

bool Biorhythmogramm::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == m_bild) {
        // A paint redraws only while the chart is shown and its key is stale. P_Biorhythmogramm
        // stores the new key before setting the pixmap, so the repaint that setPixmap causes finds
        // the key equal and does not draw again.
        if (e->type() == QEvent::MouseButtonPress) {
            // A press syncs the popup twins' ticks so the context menu shows the main items'
            // state.
            C_Bild_BiorhythmogrammMouseDown();
        } else if (e->type() == QEvent::Paint && m_haupt.C_MItem_Biorhythmogramm_anzeigen->isChecked() &&
                   gezeichnetFuer() != m_gezeichnet) {
            // The evaluation date or the birth date changed since the last drawing.
            P_Biorhythmogramm(false);
        }
    }
    // The event is not consumed, so the label still paints and still receives the press.
    return QObject::eventFilter(obj, e);
}

std::array<int, 3> Biorhythmogramm::gezeichnetFuer() const
{
    // The key of a drawing; a change of the label's height also makes the next paint redraw.
    return {m_haupt.engine().V_IN_Auswertungsdatum, geburtsdatum(), m_haupt.C_Bild_Biorhythmogramm->height()};
}

int Biorhythmogramm::geburtsdatum() const
{
    return m_haupt.engine().optionen.V_IN_Geburtsdatum;
}

void Biorhythmogramm::P_Biorhythmogramm(bool V_BL_abfrage)
{
    TC_FORM_Haupt& h = m_haupt;
    // Only an asking call offers the birth date dialog. The show item is passed as sender, so
    // C_MItem_GeburtsdatumClick skips its own redraw because the drawing below follows.
    if (V_BL_abfrage && geburtsdatum() == kKeinGeburtsdatum) {
        Box frage;
        frage.art = Boxart::Bestaetigung;
        frage.knoepfe = Knoepfe::JaNein;
        frage.text = QStringLiteral("Für das Biorhythmogramm wird ein Geburtsdatum benötigt.\rDieses wurde bisher noch "
                                    "nicht eingegeben.\r\rSoll es jetzt eingegeben werden?");
        if (h.meldungen().melden(Ton::Warnung, frage) == IDYES)
            C_MItem_GeburtsdatumClick(h.C_MItem_Biorhythmogramm_anzeigen);
    }
    // A label with no height, because it is hidden or not yet laid out, is drawn at the standard
    // 101 rows.
    const int H = h.C_Bild_Biorhythmogramm->height() > 0 ? h.C_Bild_Biorhythmogramm->height() : kBioHoehe;
    m_gezeichnet = gezeichnetFuer();
    h.C_Bild_Biorhythmogramm->setPixmap(QPixmap::fromImage(
        biorhythmogrammZeichnen(h.engine().V_IN_Auswertungsdatum, geburtsdatum(), H, h.V_RD_Formatierung)));
}

void Biorhythmogramm::aktualisieren()
{
    if (m_haupt.C_MItem_Biorhythmogramm_anzeigen->isChecked())
        P_Biorhythmogramm(false);
}

void Biorhythmogramm::anwenden()
{
    TC_FORM_Haupt& h = m_haupt;
    // A fixed height of 0 hides the chart while its pixmap stays set.
    h.C_Bild_Biorhythmogramm->setFixedHeight(h.C_MItem_Biorhythmogramm_anzeigen->isChecked() ? kBioHoehe : 0);
    // Stretched, the pixmap is scaled to the label; unstretched, it keeps its drawn size at the
    // top left.
    h.C_Bild_Biorhythmogramm->setScaledContents(h.C_MItem_Biorhythmogramm_strecken->isChecked());
}

void Biorhythmogramm::C_MItem_Biorhythmogramm_anzeigenClick(QObject* Sender)
{
    (void)Sender;
    TC_FORM_Haupt& h = m_haupt;
    QAction* a = h.C_MItem_Biorhythmogramm_anzeigen;
    a->setChecked(!a->isChecked());
    anwenden();
    // Only switching on draws, asking for a missing birth date. FormResize then lays the window
    // out for the new height, and the state is saved in the Anzeige section.
    if (a->isChecked())
        P_Biorhythmogramm(true);
    h.FormResize();
    h.P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
}

void Biorhythmogramm::C_MItem_Biorhythmogramm_streckenClick(QObject* Sender)
{
    (void)Sender;
    TC_FORM_Haupt& h = m_haupt;
    QAction* a = h.C_MItem_Biorhythmogramm_strecken;
    a->setChecked(!a->isChecked());
    anwenden();
    h.FormResize();
    h.P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
}

void Biorhythmogramm::C_MItem_Biorhythmogramm_druckenClick(QObject* Sender)
{
    (void)Sender;
    TC_FORM_Haupt& h = m_haupt;
    QPrinter drucker(QPrinter::HighResolution);
    // Choosing no printer ends the command.
    if (!h.desktop().druckerWaehlen(drucker, &h, h.meldungen()))
        return;
    // The label's current pixmap is printed as it is, without redrawing. A null pixmap still gives
    // a started and ended job with nothing on it.
    const QPixmap bild = h.C_Bild_Biorhythmogramm->pixmap();
    QPainter p;
    if (!druckBeginnen(p, drucker, h.meldungen()))
        return;
    if (!bild.isNull())
        p.drawPixmap(druckrechteck(bild.size(), drucker.logicalDpiX(), drucker.logicalDpiY(), h.logicalDpiX(),
                                   h.logicalDpiY()),
                     bild);
    p.end();
}

void Biorhythmogramm::C_MItem_GeburtsdatumClick(QObject* Sender)
{
    TC_FORM_Haupt& h = m_haupt;
    // The view's biorhythm tick and the birth date are noted before the dialog; a cancelled dialog
    // changes nothing.
    const bool biorhythmus = h.blockpunkte[AnzeigeBiorhythmus]->isChecked();
    const int vorher = geburtsdatum();
    if (!TC_FORM_Eingabe(&h, h.meldungen(), h.uhr()).GebdatumHolen(h.einstellungen))
        return;
    QLabel* chart = h.C_Bild_Biorhythmogramm;
    // With the chart shown, it is re-applied, redrawn and laid out, unless the call came from
    // P_Biorhythmogramm, which draws afterwards itself.
    if (h.C_MItem_Biorhythmogramm_anzeigen->isChecked()) {
        // When the chart itself asked, it goes on drawing.
        if (Sender != h.C_MItem_Biorhythmogramm_anzeigen) {
            anwenden();
            P_Biorhythmogramm(false);
            h.FormResize();
        }
        // Stretching is set again in either case.
        chart->setScaledContents(h.C_MItem_Biorhythmogramm_strecken->isChecked());
    } else {
        // A hidden chart only gets its height and stretching applied.
        anwenden();
        h.FormResize();
    }
    // Evaluation runs again only when a file is loaded and the tick or the birth date differs from
    // its value before the dialog.
    if ((h.blockpunkte[AnzeigeBiorhythmus]->isChecked() != biorhythmus || geburtsdatum() != vorher) &&
        h.engine().V_BL_DateiGeladen)
        h.auswerten();
}

void Biorhythmogramm::C_MItem_BiorhythmusClick(QObject* Sender)
{
    (void)Sender;
    TC_FORM_Haupt& h = m_haupt;
    // The lambda undid Qt's flip, so this is the one change of the view item.
    h.blockpunkte[AnzeigeBiorhythmus]->setChecked(!h.blockpunkte[AnzeigeBiorhythmus]->isChecked());
    // Only switching on without a birth date asks. The view item is passed as sender, which takes
    // the full redraw path in C_MItem_GeburtsdatumClick when the chart is shown.
    if (h.blockpunkte[AnzeigeBiorhythmus]->isChecked() && geburtsdatum() == kKeinGeburtsdatum) {
        Box frage;
        frage.art = Boxart::Bestaetigung;
        frage.knoepfe = Knoepfe::JaNein;
        frage.text = QStringLiteral("Für den Biorhythmus wird ein Geburtsdatum benötigt.\rDieses wurde bisher noch "
                                    "nicht eingegeben.\r\rSoll es jetzt eingegeben werden?");
        if (h.meldungen().melden(Ton::Warnung, frage) == IDYES)
            C_MItem_GeburtsdatumClick(h.blockpunkte[AnzeigeBiorhythmus]);
    }
    // Evaluates whenever a file is loaded, whatever the answer was.
    if (h.engine().V_BL_DateiGeladen)
        h.auswerten();
}

void Biorhythmogramm::C_Bild_BiorhythmogrammMouseDown()
{
    TC_FORM_Haupt& h = m_haupt;
    // Calls P_Timer first, as the presses watched by Extrasteuerung do, then copies the main
    // items' ticks to the popup twins.
    h.P_Timer();
    h.C_KMItem_Biorhythmogramm_anzeigen->setChecked(h.C_MItem_Biorhythmogramm_anzeigen->isChecked());
    h.C_KMItem_Biorhythmogramm_strecken->setChecked(h.C_MItem_Biorhythmogramm_strecken->isChecked());
}

} // namespace vetlon
