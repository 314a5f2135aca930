// Occurrence output and alarm collection.
#include "evaluation/auswertung.h"
#include "evaluation/alarmzeit.h"
#include "evaluation/zeilenauszug.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace vetlon {

namespace {

const QString QM = QStringLiteral("\"");

// Column (1-based) that must hold the blank before the text of a line without option fields;
// 0 for the computed days, which have no file line.
int textspalteOhneFelder(Anzeigeblock block)
{
    for (const Blockart& b : kBlockarten)
        if (b.anzeige == block)
            return textspalte(b.datumsform);
    return 0;
}

QString tagwort(int x)
{
    switch (x) {
    case -7: return QStringLiteral("Vor einer Woche");
    case -2: return QStringLiteral("Vorgestern");
    case -1: return QStringLiteral("Gestern");
    case 0: return QStringLiteral("Heute");
    case 1: return QStringLiteral("Morgen");
    case 2: return QStringLiteral("Übermorgen");
    case 7: return QStringLiteral("In einer Woche");
    default:
        return x < 0 ? QStringLiteral("Vor ") + QString::number(-x) + QStringLiteral(" Tagen")
                     : QStringLiteral("In ") + QString::number(x) + QStringLiteral(" Tagen");
    }
}

QString zweiziffern(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// One string of the pieces, allocated once at its final size.
QString verbinden(std::initializer_list<QStringView> teile)
{
    qsizetype n = 0;
    for (const QStringView t : teile)
        n += t.size();
    QString s(n, Qt::Uninitialized);
    QChar* ziel = s.data();
    for (const QStringView t : teile)
        ziel = std::copy(t.begin(), t.end(), ziel);
    return s;
}

// The first characters of a text, enough for the alarm and the colour field.
class Feldkopf {
public:
    explicit Feldkopf(const QString& text) : m_n(std::min<qsizetype>(text.size(), qsizetype(m_z.size())))
    {
        std::copy_n(text.constData(), m_n, m_z.begin());
    }
    // As QString::mid(von, n) of the text would give it, for von + n within the head.
    QString text(qsizetype von, qsizetype n) const
    {
        return QStringView(m_z.data(), m_n).mid(von, n).toString();
    }

private:
    std::array<QChar, 6> m_z{};
    qsizetype m_n;
};

QChar zeichenAn(const QString& s, int spalte)
{
    return spalte >= 1 && spalte <= s.size() ? s.at(spalte - 1) : QChar();
}

} // namespace

Auswertung::Tagestexte Auswertung::tagestexteBauen(int tag) const
{
    Tagestexte t;
    t.gebaut = true;
    const QDate datum = datumAusTag(tag);
    t.tag = QString::number(datum.year() * 10000 + datum.month() * 100 + datum.day()) + u' ';
    t.datum = F_WoDatum(tag);
    if (optionen.C_MItem_KWBeginn)
        t.kw = QStringLiteral("KW ") + zweiziffern(datum.weekNumber()) + QStringLiteral(" - ");
    else if (optionen.C_MItem_KWEnde)
        t.kw = QStringLiteral(" - KW ") + zweiziffern(datum.weekNumber());
    return t;
}

const Auswertung::Tagestexte& Auswertung::tagestexte(int tag, Tagestexte& ersatz)
{
    const qint64 i = qint64(tag) - V_IN_Zeitraumbeginn;
    if (i >= 0 && i < qint64(m_tagestexte.size())) {
        Tagestexte& t = m_tagestexte[size_t(i)];
        if (!t.gebaut)
            t = tagestexteBauen(tag);
        return t;
    }
    ersatz = tagestexteBauen(tag);
    return ersatz;
}

void Auswertung::P_Anzeige(const QString& V_ST_verb, bool V_BL_block, Anzeigeblock block)
{
    const int jetzt = jetztMinute();
    const QString& blockname = V_ST_Blocknamen[block];
    const bool dateizeile = V_IN_aktZeile >= 0 && V_IN_aktZeile < V_SL_Vetlondatei.size();
    // The line as the run reads it here, in the record; findings below quote this copy.
    V_RD_VetlonM r;
    if (dateizeile)
        r.zeilentext = V_SL_Vetlondatei[V_IN_aktZeile];
    const QString& zeile = r.zeilentext;

    // The option fields, in their order; every one is parsed so that every bad field is reported.
    // Each stands at the front of the text and begins with "~": most texts have none.
    bool veto = false;
    int stunde = 0, minute = 0;
    bool alarmOk = true;
    bool alarm = false;
    int farbcode = 0;
    if (V_ST_Vetlontext.startsWith(u'~')) {
        veto = F_NichtinFerien(V_ST_Vetlontext);
        if (!F_imZeitraum(V_ST_Vetlontext, blockname))
            veto = true;
        // A finding quotes the field as it stood. Only its head is kept aside: a copy of the whole
        // text would share it, and cutting the field off would then copy the text once more.
        {
            const Feldkopf vorher(V_ST_Vetlontext);
            alarm = F_Alarmzeit(V_ST_Vetlontext, stunde, minute, alarmOk);
            if (alarm && !alarmOk)
                P_FehlerML(QStringLiteral(" ") + QM + zeilenauszug(zeile) + QM + QStringLiteral(" enthält die ungültige Alarmzeit ")
                               + QM + vorher.text(1, 5) + QM + QStringLiteral("."),
                           V_IN_aktZeile, blockname, false);
        }
        {
            const Feldkopf vorher(V_ST_Vetlontext);
            if (!F_Farbcode_ok(farbcode))
                P_FehlerML(QStringLiteral(" ") + QM + zeilenauszug(zeile) + QM + QStringLiteral(" enthält den ungültigen Farbcode ")
                               + QM + vorher.text(1, 2) + QM
                               + QStringLiteral(".\r\rEs wird daher der Standardfarbcode berücksichtigt."),
                           V_IN_aktZeile, blockname, false);
        }
        if (F_Ausnahmetag(V_ST_Vetlontext, blockname))
            veto = true;
    }

    if (V_BL_Pruefmodus) {
        // The blank between the date part (or the last option field) and the text.
        int spalte = 0;
        const qsizetype tilden = zeile.count(u'~');
        if (tilden == 0)
            spalte = textspalteOhneFelder(block);
        else if (tilden % 2 == 0)
            spalte = int(zeile.lastIndexOf(u'~')) + 2;
        if (dateizeile && spalte > 0) {
            const QChar c = zeichenAn(zeile, spalte);
            const bool blank = c == u' ' || (block == AnzeigeAlleXTage && zeichenAn(zeile, 14) == u' ');
            if (!blank)
                P_FehlerML(QStringLiteral(" ") + QM + zeilenauszug(zeile) + QM
                               + QStringLiteral(" enthält vor dem Vetlontext kein Leerzeichen. Das stattdessen genutzte Zeichen ")
                               + QM + (c.isNull() ? QString() : QString(c)) + QM
                               + QStringLiteral(" wird bei der Vetlonausgabe ignoriert."),
                           V_IN_aktZeile, blockname, false);
        }
        return;
    }

    if (!V_BL_block || veto)
        return;

    const int tag = V_IN_Zeitraumbeginn + V_IN_Differenz;

    if (tag == heute() && alarm && alarmOk) {
        const int U = minuteDesTages(stunde, minute);
        const QDateTime nun = this->jetzt();
        const bool verpasst = alarmVerpasst(U, nun, V_WD_letzteMinute, V_BL_neuerTag, optionen.C_MItem_AlarmNachholen);
        // A 00:00 alarm counts as not yet seen only until the alarm timer has completed a tick
        // on this day; later runs in the same minute would otherwise raise it a second time.
        const bool kommend = alarmKommend(U, nun, V_WD_letzteMinute, V_BL_neuerTag);
        const QString meldung = QStringLiteral("Heute ") + V_ST_verb + V_ST_Vetlontext;
        if ((verpasst || kommend) && gezeigteAlarme.aufnehmen(tag, U, meldung)) {
            std::uint32_t farbe = optionen.schriftfarbe;
            const int blockcode = optionen.V_IN_Blockfarbcode[block];
            if (farbcode != 0)
                farbe = V_IN_Farbtabelle[size_t(farbcode)];
            else if (blockcode > 0 && blockcode < int(V_IN_Farbtabelle.size()))
                farbe = V_IN_Farbtabelle[size_t(blockcode)];
            V_RD_Alarme.zeit.append(verpasst ? jetzt : U);
            V_RD_Alarme.meldung.append((verpasst ? QStringLiteral("Verpasst: ") : QString()) + meldung);
            V_RD_Alarme.farbe.append(farbe);
        }
    }

    if (V_BL_Alarmmodus)
        return;

    const bool imFenster = V_IN_Differenz >= 0 && V_IN_Differenz <= V_IN_Zeitraumlaenge;
    Tagestexte ersatz;
    const Tagestexte& t = tagestexte(tag, ersatz);
    r.tag = t.tag;
    r.zeile = dateizeile ? V_IN_aktZeile : kZeileBerechnet;
    r.farbe = std::uint16_t(farbcode);
    r.block = block;
    if (imFenster && size_t(V_IN_Differenz) < V_BL_Ausgabetag.size())
        V_BL_Ausgabetag[size_t(V_IN_Differenz)] = true;

    // The calendar week stands in front or at the end; t.kw is empty without it.
    const bool kwVorn = optionen.C_MItem_KWBeginn;
    if (!imFenster) {
        r.text = (kwVorn ? t.kw : QString()) + QStringLiteral("*** Fehler: V_IN_Differenz = ")
            + QString::number(V_IN_Differenz) + QStringLiteral(". Es handelt sich um den Vetlon in Zeile ")
            + QString::number(r.zeile) + QStringLiteral(" im Vetloneditor: ") + V_ST_Vetlontext
            + (kwVorn ? QString() : t.kw);
    } else {
        // The day words of the view "Heute" for the days around today, else the date text.
        QString tagwortteil;
        const int x = tag - heute();
        if (V_WD_Ansicht == AnsichtTag && x >= -7 && x <= 7) {
            tagwortteil = tagwort(x)
                + (optionen.C_MItem_WTagHeute
                       ? QStringLiteral(" (") + V_ST_Wochentag[size_t(((V_WD_Wochentag + V_IN_Differenz) % 7 + 7) % 7)]
                           + QStringLiteral(") ")
                       : QStringLiteral(" "));
        }
        const QStringView kw(t.kw);
        const QStringView kopf = tagwortteil.isNull() ? QStringView(t.datum) : QStringView(tagwortteil);
        const QStringView blank = tagwortteil.isNull() ? QStringView(u" ") : QStringView();
        r.text = verbinden({kwVorn ? kw : QStringView(), kopf, blank, V_ST_verb, V_ST_Vetlontext, kwVorn ? QStringView() : kw});
    }

    V_RD_Vetlonliste.append(std::move(r));
}

void Auswertung::P_AnzeigeF(const QString& V_ST_text, Anzeigeblock V_WD_vetlonblock)
{
    V_ST_Vetlontext = V_ST_text;
    const QString verb = V_IN_Zeitraumbeginn + V_IN_Differenz < heute() ? QStringLiteral("war ") : QStringLiteral("ist ");
    P_Anzeige(verb, true, V_WD_vetlonblock);
}

} // namespace vetlon
