// Layout of the main window's client area, visible lines of a text control, list box width.
#include <QAbstractItemView>
#include <algorithm>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>

#include "mainwindow/haupt.h"
#include "platform/gui/desktop.h"
#include "platform/gui/schriften.h"
#include "platform/meldungen.h"

namespace vetlon {

HauptLayout hauptLayout(const HauptLayoutEingabe& e)
{
    HauptLayout l;
    const int leiste = e.symbolleisteSichtbar ? e.symbolleisteHoehe : 0;

    // Vertical
    l.symbolleiste = QRect(0, 0, e.clientBreite, e.symbolleisteHoehe);
    const int bildOben = leiste;
    const int bioOben = leiste + e.bildleisteHoehe;
    const int kalenderOben = leiste;
    const int reiterOben = leiste + e.bildleisteHoehe + e.biorhythmusHoehe;
    const int kalenderleisteOben = kalenderOben + e.kalender.height() + 1;
    const int kalenderleisteLinks = e.symbolleisteSichtbar ? (e.kalender.width() - e.kalenderleiste.width()) / 2
                                                           : e.kalenderleisteLinks;
    const int reiterHoehe = e.clientHoehe - e.schaltflaechenHoehe - leiste - e.bildleisteHoehe - e.biorhythmusHoehe;

    // Horizontal
    int bildLinks = 0;
    int bildBreite = e.clientBreite;
    int reiterLinks = 0;
    int reiterBreite = e.clientBreite;
    if (e.kalenderSichtbar) {
        bildLinks = e.kalender.width();
        bildBreite = e.clientBreite - e.kalender.width();
        // Beside the calendar unless picture bar and chart together push the tabs below it.
        if (e.bildleisteHoehe < 1 || e.biorhythmusHoehe < 1) {
            reiterLinks = e.kalender.width();
            reiterBreite = e.clientBreite - e.kalender.width();
        }
    }
    l.bildleiste = QRect(bildLinks, bildOben, bildBreite, e.bildleisteHoehe);
    l.biorhythmus = QRect(bildLinks, bioOben, bildBreite, e.biorhythmusHoehe);
    l.kalender = QRect(QPoint(0, kalenderOben), e.kalender);
    l.kalenderleiste = QRect(QPoint(kalenderleisteLinks, kalenderleisteOben), e.kalenderleiste);
    l.reiter = QRect(reiterLinks, reiterOben, reiterBreite, reiterHoehe);

    // The push-button box at the bottom, its buttons spread evenly.
    l.schaltflaechenleiste = QRect(0, e.clientHoehe - e.schaltflaechenHoehe, e.clientBreite, e.schaltflaechenHoehe);
    const int n = e.schaltflaechen;
    if (n > 0) {
        const int breite = (e.clientBreite - 8 * n - 8) / n;
        for (int i = 0; i < n; ++i)
            l.schaltflaechen.push_back(QRect(i * (breite + 8) + 8, 10, breite, 25));
    }
    return l;
}

int sichtbareZeilen(int clientHoehe, int zeilenhoehe) { return zeilenhoehe > 0 ? clientHoehe / zeilenhoehe : 0; }

int TC_FORM_Haupt::F_CountVisibleLines(const QWidget* richEdit) const
{
    if (!richEdit)
        return 0;
    // The lines as drawn: a face that lacks the font's style (the bitmap MS Sans Serif has no
    // bold) is drawn with another face, whose lines are higher. Counted with the font's own
    // lines, a text one line longer than the view would seem to end above its bottom.
    if (auto* anzeige = qobject_cast<const Vetlonanzeige*>(richEdit))
        return anzeige->sichtbareSichtzeilen();
    int hoehe = richEdit->height();
    if (auto* flaeche = qobject_cast<const QAbstractScrollArea*>(richEdit))
        hoehe = flaeche->viewport()->height();
    return sichtbareZeilen(hoehe, QFontMetrics(zeichenschrift(richEdit->font())).lineSpacing());
}

void TC_FORM_Haupt::FormResize()
{
    if (!m_flaeche)
        return;
    HauptLayoutEingabe e;
    e.clientBreite = m_flaeche->width();
    e.clientHoehe = m_flaeche->height();
    e.symbolleisteSichtbar = !C_TBa_Vetlon->isHidden();
    e.symbolleisteHoehe = C_TBa_Vetlon->sizeHint().height();
    e.bildleisteHoehe = C_Bild_Bildleiste->isHidden() ? 0 : C_Bild_Bildleiste->height();
    e.biorhythmusHoehe = C_Bild_Biorhythmogramm->isHidden() ? 0 : C_Bild_Biorhythmogramm->height();
    e.kalenderSichtbar = !C_MCal_Kalender->isHidden();
    e.kalender = C_MCal_Kalender->sizeHint();
    e.kalenderleiste = C_TBa_Kalender->sizeHint();
    e.kalenderleisteLinks = C_TBa_Kalender->x();
    e.schaltflaechenHoehe = C_GRBX_PSBT->isHidden() ? 0 : C_GRBX_PSBT->height();
    const QList<QPushButton*> knoepfe = C_GRBX_PSBT->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    e.schaltflaechen = int(knoepfe.size());

    const HauptLayout l = hauptLayout(e);
    C_TBa_Vetlon->setGeometry(l.symbolleiste);
    C_Bild_Bildleiste->setGeometry(l.bildleiste);
    C_Bild_Biorhythmogramm->setGeometry(l.biorhythmus);
    C_MCal_Kalender->setGeometry(l.kalender);
    C_TBa_Kalender->setGeometry(l.kalenderleiste);
    m_ansichtsflaeche->setGeometry(l.reiter);
    C_GRBX_PSBT->setGeometry(l.schaltflaechenleiste);
    for (int i = 0; i < knoepfe.size() && i < l.schaltflaechen.size(); ++i)
        knoepfe[i]->setGeometry(l.schaltflaechen[i]);

    if (!isVisible())
        return;
    // No empty space below the last line.
    const int ersteSichtbare = C_RE_VetlonAnzeige->ersteSichtbareZeile();
    if (C_RE_VetlonAnzeige->zeilenanzahl() - ersteSichtbare < F_CountVisibleLines(C_RE_VetlonAnzeige)) {
        QScrollBar* balken = C_RE_VetlonAnzeige->verticalScrollBar();
        balken->setValue(balken->maximum());
    }
    // Wrapped lines change with the width, and the line index with them.
    if (C_RE_VetlonAnzeige->zeilenumbruch() && m_engine.V_BL_DateiGeladen)
        m_host.P_Vetlonausgabe(m_engine.V_RD_Vetlonliste);
    C_RE_VetlonAnzeige->setFocus();
}

int TC_FORM_Haupt::P_Scrollbar(QObject* Sender)
{
    auto* liste = qobject_cast<QListWidget*>(Sender);
    if (!liste) {
        Box box;
        box.art = Boxart::Warnung;
        box.text = QStringLiteral("Der Sender in P_Scrollbar ist keine TListbox. Bitte den Programmierer informieren.");
        m_meldungen.melden(Ton::Warnung, box);
        return -1;
    }
    int breite = 0;
    const QFontMetrics fm(liste->font());
    for (int i = 0; i < liste->count(); ++i)
        breite = std::max(breite, fm.horizontalAdvance(liste->item(i)->text()));
    // The list scrolls sideways as far as its widest line reaches.
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    liste->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return breite;
}

} // namespace vetlon
