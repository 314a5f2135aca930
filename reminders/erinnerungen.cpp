// The alarm timer: day change, catching up, the alarm clock, today's alarms and reminders.
#include "reminders/erinnerungen.h"

#include <QAction>
#include <utility>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

#include "editing/editor.h"
#include "evaluation/tagnummer.h"
#include "reminders/alarmfenster.h"
#include "dialogs/dialograhmen.h"
#include "mainwindow/haupt.h"
#include "reminders/tray.h"
#include "reminders/wecker.h"
#include "platform/meldungen.h"

namespace vetlon {

int minuteDesTages(const QDateTime& zeit) { return zeit.time().hour() * 60 + zeit.time().minute(); }

bool alarmVerpasst(int U, int jetzt, int letzteMinute, bool neuerTag, bool nachholen)
{
    if (!nachholen || U >= kAlarmErledigt)
        return false;
    return (U < jetzt && letzteMinute < U) || (U == 0 && neuerTag && jetzt != 0);
}

std::uint32_t bgrAus(const QColor& farbe)
{
    return std::uint32_t(farbe.red()) | (std::uint32_t(farbe.green()) << 8) | (std::uint32_t(farbe.blue()) << 16);
}

QColor farbeAusBgr(std::uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

void TC_FORM_Haupt::erinnerungenVerbinden() { erinnerungen = new Erinnerungen(*this); }

Erinnerungen::Erinnerungen(TC_FORM_Haupt& haupt) : QObject(&haupt), m_haupt(haupt)
{
    setObjectName(QStringLiteral("erinnerungen"));
    urlOeffnen = [](const QString& adresse) { QDesktopServices::openUrl(QUrl::fromUserInput(adresse)); };
    zufall = [] { return int(QRandomGenerator::global()->bounded(99)); };
    tray = new Tray(haupt, this);

    connect(haupt.C_Timer_Alarm, &QTimer::timeout, this, &Erinnerungen::C_Timer_AlarmTimer);
    connect(haupt.C_MItem_Wecker, &QAction::triggered, this, &Erinnerungen::C_MItem_WeckerClick);
    connect(haupt.C_TBu_Wecker, &QAction::triggered, this, &Erinnerungen::C_MItem_WeckerClick);
}

Erinnerungen::~Erinnerungen()
{
    // The alarm windows end with the main window.
    for (const QPointer<TC_FORM_Alarm>& f : std::as_const(m_fenster))
        delete f.data();
}

int Erinnerungen::jetztMinute() const { return minuteDesTages(m_haupt.uhr().jetzt()); }

bool Erinnerungen::option(const char* name) const
{
    const auto* a = m_haupt.findChild<QAction*>(QLatin1String(name));
    return a && a->isChecked();
}

QList<TC_FORM_Alarm*> Erinnerungen::alarmfenster() const
{
    QList<TC_FORM_Alarm*> da;
    for (const QPointer<TC_FORM_Alarm>& f : m_fenster)
        if (f)
            da << f.data();
    return da;
}

void Erinnerungen::weckerTitelSetzen() { m_haupt.setWindowTitle(weckerTitel(m_haupt.V_BL_Weckerzustand, m_haupt.V_WD_Weckzeit)); }

void Erinnerungen::tageswechsel()
{
    Auswertung& a = m_haupt.engine();
    const int heute = a.heute();
    m_haupt.V_IN_Timertag = heute;
    a.V_BL_neuerTag = true;
    a.V_WD_letzteMinute = 0;
    // The "today" command: stops the countdown, evaluation date and calendar to today, and a
    // display run that collects today's alarms.
    m_haupt.C_MItem_RechnerdatumClick(nullptr);
}

void Erinnerungen::nachholen()
{
    Auswertung& a = m_haupt.engine();
    // Without a loaded file there is nothing to collect.
    if (!a.V_BL_DateiGeladen)
        return;
    m_haupt.optionenUebernehmen();
    const int datum = a.V_IN_Auswertungsdatum;
    a.V_BL_Alarmmodus = true;
    a.V_IN_Auswertungsdatum = a.heute();
    a.P_Auswertung();
    a.V_BL_Alarmmodus = false;
    a.V_IN_Auswertungsdatum = datum;
}

void Erinnerungen::C_Timer_AlarmTimer()
{
    Auswertung& a = m_haupt.engine();
    const QDateTime jetztZeit = m_haupt.uhr().jetzt();
    const int jetzt = minuteDesTages(jetztZeit);
    const int heute = tagAusDatum(jetztZeit.date());
    const bool nachholenAn = option("C_MItem_AlarmNachholen");

    // 1. day change or catching up, never inside a running evaluation
    if (!a.V_BL_Auswertung) {
        if (m_haupt.V_IN_Timertag < heute)
            tageswechsel();
        else if (jetzt - a.V_WD_letzteMinute > 1 && nachholenAn)
            nachholen();
    }

    // 2. the clock of an open alarm clock dialog
    if (C_FORM_Wecker && C_FORM_Wecker->isVisible())
        C_FORM_Wecker->uhrzeitAnzeigen();

    // 3. the alarm clock
    if (m_haupt.V_BL_Weckerzustand) {
        if (m_haupt.windowTitle().size() <= 27)
            weckerTitelSetzen();
        QString praefix;
        if (alarmVerpasst(m_haupt.V_WD_Weckzeit, jetzt, a.V_WD_letzteMinute, a.V_BL_neuerTag, nachholenAn)) {
            if (!m_haupt.einstellungen.werte.V_ST_Wecknachricht.startsWith(QStringLiteral("Verpasst: ")))
                praefix = QStringLiteral("Verpasst: ");
            m_haupt.V_WD_Weckzeit = jetzt;
        }
        if (m_haupt.V_WD_Weckzeit == jetzt) {
            // Disarmed before the window exists, so a tick nested in a message cannot fire it twice.
            m_haupt.V_BL_Weckerzustand = false;
            alarmAusloesen(QStringLiteral("> > Vetlon - Wecker < <"),
                           praefix + m_haupt.einstellungen.werte.V_ST_Wecknachricht, std::nullopt);
            if (C_FORM_Wecker)
                C_FORM_Wecker->setWindowTitle(QStringLiteral("Wecker - deaktiviert"));
            m_haupt.setWindowTitle(QStringLiteral("Vetlon"));
            m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Wecker"));
        }
    }

    // 4. today's alarms from the file; the evaluation has already moved missed ones to now
    V_RD_Alarmliste& alarme = a.V_RD_Alarme;
    const int n = alarme.anzahl();
    for (int i = 0; i < n && i < alarme.anzahl(); ++i) {
        if (alarme.zeit[i] != jetzt)
            continue;
        alarme.zeit[i] = kAlarmErledigt;
        alarmAusloesen(QStringLiteral("Alarmmeldung von Vetlon"), alarme.meldung[i], alarme.farbe[i]);
    }

    // 5. reminders
    const int m = V_RD_Erinnerungen.anzahl();
    for (int i = 0; i < m && i < V_RD_Erinnerungen.anzahl(); ++i) {
        QString praefix;
        if (alarmVerpasst(V_RD_Erinnerungen.zeit[i], jetzt, a.V_WD_letzteMinute, a.V_BL_neuerTag, nachholenAn)) {
            if (!V_RD_Erinnerungen.meldung[i].startsWith(QStringLiteral("Verpasst: ")))
                praefix = QStringLiteral("Verpasst: ");
            V_RD_Erinnerungen.zeit[i] = jetzt;
        }
        if (V_RD_Erinnerungen.zeit[i] == jetzt) {
            V_RD_Erinnerungen.zeit[i] = kAlarmErledigt;
            alarmAusloesen(QStringLiteral("Erinnerung von Vetlon"), praefix + V_RD_Erinnerungen.meldung[i],
                           V_RD_Erinnerungen.farbe[i]);
        }
    }

    // 6. caret upkeep
    caretPflegen();

    // 7. the minute counts as seen
    if (!a.V_BL_Auswertung) {
        a.V_WD_letzteMinute = jetzt;
        a.V_BL_neuerTag = false;
    }
}

void Erinnerungen::caretPflegen()
{
    // The visible editor keeps its own caret and its paste command up to date with the
    // clipboard, which other programs may change at any time.
    if (m_haupt.vetloneditor && m_haupt.vetloneditor->isVisible())
        m_haupt.vetloneditor->P_CursorPos(false);
    else if (option("C_MItem_Cursor"))
        m_haupt.P_Caret();
}

TC_FORM_Alarm* Erinnerungen::alarmAusloesen(const QString& titel, const QString& text,
                                            std::optional<std::uint32_t> farbe)
{
    m_haupt.meldungen().ton(Ton::Warnung);
    auto* fenster = new TC_FORM_Alarm(*this);
    m_fenster.removeAll(nullptr);
    m_fenster << fenster;
    C_FORM_Alarm = fenster;
    fenster->setzeText(text);
    fenster->setWindowTitle(titel);
    fenster->C_CMBX_Erinnern->setEditText(m_haupt.einstellungen.werte.V_ST_ErinnernIn);

    if (option("C_MItem_Dialogfenster")) {
        const QWidget* anzeige = m_haupt.C_RE_VetlonAnzeige;
        QPalette p = fenster->C_RE_Alarm->palette();
        p.setColor(QPalette::Base, anzeige->palette().color(QPalette::Base));
        p.setColor(QPalette::Text, farbe ? farbeAusBgr(*farbe) : anzeige->palette().color(QPalette::Text));
        fenster->C_RE_Alarm->setPalette(p);
        fenster->C_RE_Alarm->setFont(anzeige->font());
    } else {
        QPalette p = fenster->C_RE_Alarm->palette();
        p.setColor(QPalette::Base, QPalette().color(QPalette::Base));
        p.setColor(QPalette::Text, QPalette().color(QPalette::Text));
        fenster->C_RE_Alarm->setPalette(p);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSize(10);
        f.setBold(true);
        fenster->C_RE_Alarm->setFont(f);
    }

    if (option("C_MItem_Mindestgroesse"))
        fenster->setMinimumSize(328, 115);
    else
        fenster->setMinimumSize(0, 0);

    const bool dauerhaft = option("C_MItem_Alarmvordergrund");
    if (dauerhaft)
        fenster->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    fenster->show();
    // So that a later start does not catch this alarm up again.
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Vetlonende"));
    if (option("C_MItem_AlarmvordergrundAusgabe")) {
        fenster->raise();
        fenster->activateWindow();
    }
    QApplication::alert(fenster);
    return fenster;
}

int Erinnerungen::erinnerungAnlegen(int zeit, const QString& meldung, std::uint32_t farbe)
{
    int i = 0;
    while (i < V_RD_Erinnerungen.anzahl() && V_RD_Erinnerungen.zeit[i] < kAlarmErledigt)
        ++i;
    if (i == V_RD_Erinnerungen.anzahl()) {
        V_RD_Erinnerungen.zeit.append(kAlarmErledigt);
        V_RD_Erinnerungen.meldung.append(QString());
        V_RD_Erinnerungen.farbe.append(0);
    }
    V_RD_Erinnerungen.zeit[i] = zeit;
    V_RD_Erinnerungen.meldung[i] = meldung;
    V_RD_Erinnerungen.farbe[i] = farbe;
    return i;
}

void Erinnerungen::C_MItem_WeckerClick()
{
    m_haupt.P_Timer();
    auto dialog = std::make_unique<TC_FORM_Wecker>(*this, &m_haupt);
    C_FORM_Wecker = dialog.get();
    dialog->exec();
    C_FORM_Wecker = nullptr;
}

} // namespace vetlon
