// The five view tabs: captions, hints and changing the view.
#include <QCalendarWidget>
#include <QTabBar>
#include <QToolTip>

#include "evaluation/tabellen.h"
#include "mainwindow/haupt.h"

namespace vetlon {

namespace {
// Formats a day number as two-digit day and month and a four-digit year, separated by dots.
QString datum10(int tag) { return datumAusTag(tag).toString(QStringLiteral("dd.MM.yyyy")); }
} // namespace

// "&" marks each caption's mnemonic letter. With zusaetzlich set, two more tabs for stepping back
// and forward follow the five views.
QStringList ansichtsreiter(bool zusaetzlich)
{
    QStringList t{QStringLiteral("(&H) Tag"), QStringLiteral("(&N] 4 Wochen"), QStringLiteral("(&M] Monat"),
                  QStringLiteral("(&L] vor 4 Wochen"), QStringLiteral("(&J) Jahr")};
    if (zusaetzlich)
        t << QStringLiteral("&<-") << QStringLiteral("-&>");
    return t;
}

// The four-week ranges are clamped to the calendar's limits. With D = 1000 and kalenderMaximum =
// 1010, the "&N" range ends at day 1010 instead of 1027. D + 27 spans 28 days, both ends included.
std::array<QString, kAnsichten> reiterTexte(int D, int kalenderMinimum, int kalenderMaximum)
{
    const QDate d = datumAusTag(D);
    const QString jahr = QString::number(d.year());
    return {
        QStringLiteral("&H ") + V_ST_Wochentag[wochentagscode(D)] + QStringLiteral(", der ") + datum10(D),
        QStringLiteral("&N ") + datum10(D) + QStringLiteral(" - ") + datum10(std::min(D + 27, kalenderMaximum)),
        QStringLiteral("&M ") + V_ST_Monat[d.month()] + QLatin1Char(' ') + jahr,
        QStringLiteral("&L ") + datum10(std::max(D - 27, kalenderMinimum)) + QStringLiteral(" - ") + datum10(D),
        QStringLiteral("&J ") + jahr,
    };
}

// Without a loaded file, every tab gets the same notice. Only the day tab names dates, D to D + 7,
// and that range is not clamped.
QString reiterHinweis(int reiter, bool dateiGeladen, int D)
{
    if (!dateiGeladen)
        return QStringLiteral("Keine Vetlondatei vorhanden. Beachten sie den Hinweis im Fenster!");
    switch (reiter) {
    case AnsichtTag:
        return QStringLiteral("Vetlone für \"heute\" und der nächsten Woche: ") + datum10(D) + QLatin1Char('-') +
               datum10(D + 7);
    case AnsichtVierWochen: return QStringLiteral("Vetlone der \"nächsten\" vier Wochen.");
    case AnsichtMonat: return QStringLiteral("Vetlone des \"aktuellen\" Monats.");
    case AnsichtLetzteVierWochen: return QStringLiteral("Vetlone der \"letzten\" vier Wochen.");
    case AnsichtJahr: return QStringLiteral("Vetlone des \"aktuellen\" Jahrs.");
    case kReiterZurueck: return QStringLiteral("Das Auswertungsdatum um den aktuellen Vetlonzeitraum zurückstellen.");
    case kReiterVor: return QStringLiteral("Das Auswertungsdatum um den aktuellen Vetlonzeitraum vorstellen.");
    default: return QStringLiteral("Unbekanntes TabControl Nr. ") + QString::number(reiter);
    }
}

// Splits the evaluation date into year, month and day on the engine, then relabels the tabs. The
// loop stops at the smaller of kAnsichten and the tab count, so the back and forward tabs keep
// their captions and a shorter tab bar is not overrun.
void TC_FORM_Haupt::P_Reiter()
{
    const int D = m_engine.V_IN_Auswertungsdatum;
    const QDate d = datumAusTag(D);
    m_engine.V_WD_Jahr = d.year();
    m_engine.V_WD_Monat = d.month();
    m_engine.V_WD_Tag = d.day();
    const auto texte = reiterTexte(D, tagAusDatum(C_MCal_Kalender->minimumDate()),
                                   tagAusDatum(C_MCal_Kalender->maximumDate()));
    for (int i = 0; i < kAnsichten && i < C_TC_Vetlonansicht->count(); ++i)
        C_TC_Vetlonansicht->setTabText(i, texte[size_t(i)]);
}

void TC_FORM_Haupt::C_TC_VetlonansichtChange(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    // m_reiterIntern is raised only for the length of a tab switch the code itself makes.
    auto waehlen = [this](int reiter) {
        m_reiterIntern = true;
        C_TC_Vetlonansicht->setCurrentIndex(reiter);
        m_reiterIntern = false;
    };
    // Without a file, any tab choice falls back to the day tab and the captions are refreshed.
    if (!m_engine.V_BL_DateiGeladen) {
        waehlen(AnsichtTag);
        P_Reiter();
        return;
    }
    const int reiter = C_TC_Vetlonansicht->currentIndex();
    // The back and forward tabs are no views. The bar first returns to the view being shown, then
    // the step runs with the tab widget as Sender.
    if (reiter == kReiterVor) {
        waehlen(m_engine.anzeigefenster.ansicht);
        C_MItem_VorClick(C_TC_Vetlonansicht);
    } else if (reiter == kReiterZurueck) {
        waehlen(m_engine.anzeigefenster.ansicht);
        C_MItem_ZurueckClick(C_TC_Vetlonansicht);
    } else {
        auswerten();
    }
}

void TC_FORM_Haupt::C_TC_VetlonansichtMouseMove(int reiter)
{
    C_TC_Vetlonansicht->setToolTip(reiterHinweis(reiter, m_engine.V_BL_DateiGeladen, m_engine.V_IN_Auswertungsdatum));
    // The hint is hidden and the remembered tab updated only when the pointer moves to a different
    // tab.
    if (reiter != V_WD_letzterReiter) {
        // A hint still showing belongs to the previous tab.
        QToolTip::hideText();
        V_WD_letzterReiter = reiter;
    }
}

} // namespace vetlon
