/*
 * Small date and line helpers turn a calendar day into steps, occurrence keys and caret targets in
 * the display's line index, and Anzeigenavigation ties them to the display widget, the calendar
 * and the evaluation engine. Each date command writes the engine's evaluation date and ends in
 * datumEnde, which moves the calendar and then either evaluates through the supplied callback or
 * only refreshes the tabs. After an output, P_Vetlonausgabe rebuilds V_IN_Zeilenindex and uses
 * platzNachAusgabe to choose between scrolling to the calendar day and taking the day from the
 * caret line. The tooltip filter and the menu check-mark helpers follow at the end.
 */
#include "mainwindow/navigation.h"

namespace vetlon {

namespace {

QString datumText(int tag) { return datumAusTag(tag).toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

Datumsschritt datumSchritt(int datum, Ansicht ansicht, bool vor, int minimum, int maximum)
{
    const int richtung = vor ? 1 : -1;
    int neu = datum;
    switch (ansicht) {
    case AnsichtTag:
        // The day view steps a week: day number 1000 forward gives 1007, back gives 993.
        neu = datum + 7 * richtung;
        break;
    case AnsichtMonat:
        // QDate keeps the day and falls back to the month's last day.
        neu = tagAusDatum(datumAusTag(datum).addMonths(richtung));
        break;
    case AnsichtJahr:
        // Twelve months keep the day where possible, so 29.02.2024 becomes 28.02.2025.
        neu = tagAusDatum(datumAusTag(datum).addMonths(12 * richtung));
        break;
    default:   // both four-week views
        neu = datum + 28 * richtung;
        break;
    }

    Datumsschritt s{neu, QString()};
    // Only the limit in the step's direction is checked: a step back is never clamped to the
    // maximum, and "\r" splits the message into two lines.
    if (vor && neu > maximum) {
        const QString g = datumText(maximum);
        s.datum = maximum;
        s.meldung = QStringLiteral("Das Auswertungsdatum darf nicht nach dem ") + g + QStringLiteral(" liegen.")
            + QStringLiteral("\r") + QStringLiteral("Daher wird es auf den ") + g + QStringLiteral(" gesetzt.");
    } else if (!vor && neu < minimum) {
        const QString g = datumText(minimum);
        s.datum = minimum;
        s.meldung = QStringLiteral("Das Auswertungsdatum darf nicht vor dem ") + g + QStringLiteral(" liegen.")
            + QStringLiteral("\r") + QStringLiteral("Daher wird es auf den ") + g + QStringLiteral(" gesetzt.");
    }
    return s;
}

bool imFenster(int tag, const Auswertung::Fenster& fenster)
{
    // A window with beginn 100 and laenge 28 covers the 29 days 100 to 128.
    return tag >= fenster.beginn && tag <= fenster.beginn + fenster.laenge;
}

// 05.03.2024 gives "20240305 "; as the digits are zero-padded, ordinal string order equals date
// order.
QString tagSchluessel(int tag) { return datumAusTag(tag).toString(QStringLiteral("yyyyMMdd")) + QLatin1Char(' '); }

std::optional<int> tagAusSchluessel(const QString& schluessel)
{
    // Keys shorter than eight characters and prefixes that are no valid date both give nullopt.
    if (schluessel.size() < 8)
        return std::nullopt;
    const QDate d = QDate::fromString(schluessel.left(8), QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        return std::nullopt;
    return tagAusDatum(d);
}

Ansichtsplatz platzNachAusgabe(int kalendertag, int heute, const Auswertung::Fenster& fenster)
{
    Ansichtsplatz p;
    // Only the last-four-weeks view leaves the caret line where it lands instead of moving it to
    // the top.
    p.anfang = fenster.ansicht != AnsichtLetzteVierWochen;
    p.kalendertag = kalendertag;
    // Priority: the calendar's day if inside the window, then today, then for the last-four-weeks
    // view the window's end, otherwise the calendar follows the caret line.
    if (imFenster(kalendertag, fenster))
        return p;
    if (imFenster(heute, fenster)) {
        p.kalendertag = heute;
        return p;
    }
    if (fenster.ansicht == AnsichtLetzteVierWochen) {
        p.kalendertag = fenster.beginn + fenster.laenge;   // the evaluation date
        return p;
    }
    p.art = Ansichtsplatz::KalenderZeile;
    return p;
}

std::optional<Scrollziel> scrollziel(const QVector<V_RD_VetlonM>& liste, const Zeilenindex& index,
                                     int caretzeile, int kalendertag, bool leerzeile)
{
    if (liste.isEmpty() || index.isEmpty())
        return std::nullopt;
    const QString K = tagSchluessel(kalendertag);
    const QString K8 = K.left(8);
    const int letzte = int(index.size()) - 1;

    const auto satz = [&](int zeile) -> const V_RD_VetlonM& { return liste[index[zeile]]; };
    const auto schl = [&](int zeile) -> const QString& { return satz(zeile).tag; };
    const auto tagDer = [&](int zeile) { return schl(zeile).left(8); };
    const auto tipp = [&](int zeile) { return satz(zeile).block == AnzeigeTipps; };
    // Case-sensitive ordinal comparison, so the keys order chronologically by their leading
    // YYYYMMDD.
    const auto kleiner = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; };

    // The day's first and last line around W.
    const auto tagesgrenzen = [&](int W) {
        // F and E spread outward from W while neighbouring lines share the eight-character day
        // prefix.
        int F = W, E = W;
        while (F > 0 && tagDer(F - 1) == K8)
            --F;
        while (E < letzte && tagDer(E + 1) == K8)
            ++E;
        return Scrollziel{E, F};
    };

    int W = std::min(caretzeile, letzte);
    while (W >= 0 && tipp(W))
        --W;
    if (W < 0)
        W = 0;

    // The calendar's day sorts before the day of the start line, so the search walks upward.
    if (kleiner(K8, tagDer(W))) {
        // The calendar's day lies above the caret.
        while (W >= 1 && kleiner(K, schl(W)))
            --W;
        if (tagDer(W) == K8)
            return tagesgrenzen(W);
        // The walk stopped on an earlier key: the target moves one line down, except when that
        // key's ninth character is "9".
        if (kleiner(schl(W), K) && schl(W).mid(8, 1) != QLatin1String("9"))
            ++W;
        return Scrollziel{W, W};
    }

    // Walking down stops at the first key not below K, at a tip line or at the last line.
    while (W < letzte && kleiner(schl(W), K) && !tipp(W))
        ++W;
    if (tagDer(W) == K8) {
        Scrollziel z = tagesgrenzen(W);
        // The last day has no separator of its own: take the blank line after it as well.
        if (leerzeile && (z.unten == letzte || tipp(z.unten + 1)))
            ++z.unten;
        return z;
    }
    // No line carries the day: with blank lines on, the target is the line above the first later
    // key.
    if (leerzeile && kleiner(K, schl(W)))
        W = std::max(0, W - 1);
    else if (kleiner(schl(W), K) && !tipp(W))
        ++W;
    return Scrollziel{W, W};
}

int kalendertagDerZeile(const QVector<V_RD_VetlonM>& liste, const Zeilenindex& index, int zeile,
                        const Auswertung::Fenster& fenster)
{
    // The display line is mapped to its record; a negative, out-of-range or tip record falls back
    // to the window's end.
    const int s = datensatzVonAbsatz(index, zeile);
    if (s >= 0 && s < liste.size() && liste[s].block != AnzeigeTipps) {
        if (const auto tag = tagAusSchluessel(liste[s].tag))
            return *tag;
    }
    return fenster.beginn + fenster.laenge;
}

Kalenderklick kalenderklick(int tag, const Auswertung::Fenster& fenster)
{
    return imFenster(tag, fenster) ? Kalenderklick::Scrollen : Kalenderklick::Auswerten;
}

} // namespace vetlon

#include <QFontInfo>
#include <QScrollBar>

namespace vetlon {

void caretAufZiel(Vetlonanzeige& anzeige, const Scrollziel& ziel, bool anfang)
{
    const auto hin = [&](int absatz) {
        // A line outside the display is replaced by its last line.
        const int zeile = absatz >= 0 && absatz < anzeige.zeilenanzahl() ? absatz : anzeige.zeilenanzahl() - 1;
        anzeige.caretSetzen({zeile, 0});
        anzeige.ensureCursorVisible();
    };
    if (anfang) {
        // From the bottom, the minimal scroll up to the top line leaves it as the first line.
        anzeige.verticalScrollBar()->setValue(anzeige.verticalScrollBar()->maximum());
    }
    // Bottom line first, then top line, so the whole day is scrolled in as far as it fits and the
    // caret ends on the first line.
    hin(ziel.unten);
    hin(ziel.oben);
}

// A 16-pixel font gives a caret 19 pixels high and, when wide, 5 pixels wide.
int carethoehe(int schrifthoehePixel) { return std::abs(schrifthoehePixel) + 3; }

int caretbreite(int schrifthoehePixel, bool breit)
{
    if (!breit)
        return 1;
    // For pixel heights below 3 the third is 0, so the width is raised to 1.
    return std::max(1, std::abs(schrifthoehePixel / 3));
}

} // namespace vetlon

#include <QCalendarWidget>

#include "platform/meldungen.h"

namespace vetlon {

Anzeigenavigation::Anzeigenavigation(Auswertung& auswertung, Vetlonanzeige& anzeige, QCalendarWidget& kalender,
                                     Meldungen& meldungen)
    : m_a(auswertung), m_anzeige(anzeige), m_kalender(kalender), m_meldungen(meldungen), m_bildlauf(anzeige)
{
}

void Anzeigenavigation::stoppen() const
{
    if (timerStoppen)
        timerStoppen();
}

int Anzeigenavigation::kalendertag() const { return tagAusDatum(m_kalender.selectedDate()); }
void Anzeigenavigation::setKalendertag(int tag) { m_kalender.setSelectedDate(datumAusTag(tag)); }

void Anzeigenavigation::P_Vetlonausgabe()
{
    // A scroll still pending from the previous text is dropped before the display is rewritten.
    m_bildlauf.vergessen();
    V_IN_Zeilenindex = vetlonausgabe(m_anzeige, m_a.V_RD_Vetlonliste, m_a.optionen.V_IN_Blockfarbcode,
                                     m_a.optionen.schriftfarbe);
    const Ansichtsplatz p = platzNachAusgabe(kalendertag(), m_a.heute(), m_a.anzeigefenster);
    if (p.art == Ansichtsplatz::KalenderZeile) {
        P_KalenderZeile();   // the caret stands at the start: the calendar takes the first line's day
    } else {
        if (p.kalendertag != kalendertag())
            setKalendertag(p.kalendertag);
        P_scrollen(p.anfang);
    }
    P_Caret();
}

void Anzeigenavigation::P_scrollen(bool anfang)
{
    // The caret move is handed to m_bildlauf as a closure holding a copy of the target; with no
    // target any pending scroll is dropped.
    if (const auto ziel = scrollziel(m_a.V_RD_Vetlonliste, V_IN_Zeilenindex, caretAbsatz(), kalendertag(),
                                     m_a.optionen.C_MItem_Leerzeile))
        m_bildlauf.ausfuehren([this, z = *ziel, anfang] { caretAufZiel(m_anzeige, z, anfang); });
    else
        m_bildlauf.vergessen();
    // Focus and caret shape change only when no visibility callback is set or the window is
    // visible.
    if (!fensterSichtbar || fensterSichtbar()) {
        m_anzeige.setFocus();
        P_Caret();
    }
}

void Anzeigenavigation::P_KalenderZeile()
{
    setKalendertag(kalendertagDerZeile(m_a.V_RD_Vetlonliste, V_IN_Zeilenindex, caretAbsatz(), m_a.anzeigefenster));
}

void Anzeigenavigation::P_Caret()
{
    const bool auswahl = m_anzeige.hatAuswahl();
    if (kopierenFreigeben)
        kopierenFreigeben(auswahl);
    // The wide caret needs the callback set and returning true, and no selection.
    const bool breit = breiterCursor && breiterCursor() && !auswahl;
    const int h = QFontInfo(m_anzeige.font()).pixelSize();
    m_anzeige.setCursorWidth(caretbreite(h, breit));
    m_anzeige.setCursorHeight(carethoehe(h));
}

void Anzeigenavigation::fehlerzeilenZeigen(const QStringList& zeilen)
{
    m_bildlauf.vergessen();
    // List and index are emptied together, so caretDatensatz cannot map a line to a stale record.
    m_a.V_RD_Vetlonliste.clear();
    V_IN_Zeilenindex.clear();
    m_anzeige.setPlainText(zeilen.join(QLatin1Char('\n')));
}

int Anzeigenavigation::caretAbsatz() const { return m_anzeige.caretZeile(); }

int Anzeigenavigation::caretDatensatz() const
{
    if (!m_a.V_BL_DateiGeladen)
        return -1;
    const int s = datensatzVonAbsatz(V_IN_Zeilenindex, caretAbsatz());
    // An index at or beyond the list's end gives -1.
    return s < m_a.V_RD_Vetlonliste.size() ? s : -1;
}

void Anzeigenavigation::datumEnde()
{
    // The calendar follows the new evaluation date before the chart is redrawn and the evaluation
    // or tab refresh runs.
    setKalendertag(m_a.V_IN_Auswertungsdatum);
    if (biorhythmogramm)
        biorhythmogramm();
    if (m_a.V_BL_DateiGeladen) {
        if (auswerten)
            auswerten();
    } else if (reiter) {
        reiter();
    }
}

void Anzeigenavigation::heute()
{
    stoppen();
    m_a.V_IN_Auswertungsdatum = m_a.heute();
    datumEnde();
}

void Anzeigenavigation::schritt(bool vorwaerts)
{
    stoppen();
    // The selected tab's view decides the step size; without that callback the last display run's
    // view does.
    const Ansicht ansicht = gewaehlteAnsicht ? gewaehlteAnsicht() : m_a.anzeigefenster.ansicht;
    const Datumsschritt s = datumSchritt(m_a.V_IN_Auswertungsdatum, ansicht, vorwaerts, m_a.optionen.kalenderMinimum,
                                         m_a.optionen.kalenderMaximum);
    // The clamping message is shown before the clamped date is stored.
    if (!s.meldung.isEmpty())
        m_meldungen.melden(Ton::Information, {.art = Boxart::Information, .text = s.meldung});
    m_a.V_IN_Auswertungsdatum = s.datum;
    datumEnde();
}

void Anzeigenavigation::vor() { schritt(true); }
void Anzeigenavigation::zurueck() { schritt(false); }

void Anzeigenavigation::datumGewaehlt(int tag)
{
    m_a.V_IN_Auswertungsdatum = tag;
    datumEnde();
}

void Anzeigenavigation::kalenderKlick(bool vomBenutzer)
{
    if (vomBenutzer)
        stoppen();
    const int tag = kalendertag();
    // Inside the window only the caret moves; the evaluation date stays unchanged.
    if (kalenderklick(tag, m_a.anzeigefenster) == Kalenderklick::Scrollen) {
        P_scrollen(false);
        return;
    }
    m_a.V_IN_Auswertungsdatum = tag;
    if (biorhythmogramm)
        biorhythmogramm();
    // Also without a loaded file: the display then shows the computed days and tips.
    if (auswerten)
        auswerten();
}

void Anzeigenavigation::geheZuHeute()
{
    setKalendertag(m_a.heute());
    // Passing true makes the jump to today stop the timer like a user's click.
    kalenderKlick(true);
}

} // namespace vetlon

#include "evaluation/optionsnamen.h"

#include <QHelpEvent>
#include <QToolTip>

namespace vetlon {

QString standardansichtFrage(Ansicht ansicht)
{
    // Indexed by ansichtVon; the five phrases follow the order of the views.
    static const char* const phrase[] = {
        "für den aktuellen Tag ", "der Vetlone der nächsten vier Wochen ", "für den aktuellen Monat ",
        "der Vetlone der letzten vier Wochen ", "aller Vetlone im aktuellen Jahr ",
    };
    return QStringLiteral("Soll Vetlon ab dem nächsten Start mit der Vetlonansicht ")
        + QString::fromUtf8(phrase[ansichtVon(ansicht)])
        + QStringLiteral("starten und jetzt zu dieser Ansicht wechseln?");
}

Hinweissteuerung::Hinweissteuerung(QObject* parent) : QObject(parent) {}

bool Hinweissteuerung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::ToolTip)
        return QObject::eventFilter(objekt, ereignis);
    // Without the callback hints stay on; when it returns false every tooltip event is consumed.
    if (an && !an())
        return true;   // eaten: no hint anywhere
    auto* w = qobject_cast<QWidget*>(objekt);
    const int dauer = dauerMs ? dauerMs() : -1;
    // A negative duration, a non-widget or an empty tooltip leaves the event to default handling.
    if (dauer < 0 || !w || w->toolTip().isEmpty())
        return QObject::eventFilter(objekt, ereignis);
    const auto* h = static_cast<QHelpEvent*>(ereignis);
    // The widget's own tooltip is shown at the event's position for the chosen number of
    // milliseconds.
    QToolTip::showText(h->globalPos(), w->toolTip(), w, QRect(), dauer);
    return true;
}

} // namespace vetlon

#include <QAction>

namespace vetlon {

void optionenAusAktionen(Optionen& optionen, const QList<QAction*>& aktionen)
{
    // Only actions whose object name maps to an option switch are copied; null entries are
    // skipped.
    for (QAction* a : aktionen)
        if (a)
            if (bool* b = optionsschalter(optionen, a->objectName()))
                *b = a->isChecked();
}

void blockvarianteWaehlen(QAction* gewaehlt, QAction* eltern, QAction* keine)
{
    if (!gewaehlt)
        return;
    gewaehlt->setChecked(true);
    // The parent's check mark follows the choice: off only for the "none" item.
    if (eltern)
        eltern->setChecked(gewaehlt != keine);
}

void mondphasenAbgleichen(QAction* eltern, const QList<QAction*>& phasen)
{
    bool eine = false;
    // The parent ends up checked when any non-null phase is checked.
    for (QAction* p : phasen)
        eine = eine || (p && p->isChecked());
    if (eltern)
        eltern->setChecked(eine);
}

} // namespace vetlon
