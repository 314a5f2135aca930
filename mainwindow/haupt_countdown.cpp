// The countdown that ends or minimises the program after a number of seconds.
#include <QAction>
#include <QShortcut>
#include <QTimer>

#include "dialogs/dialograhmen.h"
#include "dialogs/eingabe.h"
#include "mainwindow/haupt.h"

namespace vetlon {

namespace {
// Pads to two digits: 7 becomes 07, 12 stays 12.
QString zweistellig(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
} // namespace

// Title while no countdown runs; weckzeit is split into hours and minutes, so 450 shows as 07:30
// when the alarm is on.
QString weckerTitel(bool weckerAktiv, int weckzeit)
{
    if (!weckerAktiv)
        return QStringLiteral("Vetlon");
    return QStringLiteral("Vetlon (Weckzeit ") + zweistellig(weckzeit / 60) + QLatin1Char(':') +
           zweistellig(weckzeit % 60) + QStringLiteral(" Uhr)");
}

// Prefix of the countdown titles; it also becomes the title when the countdown runs out.
QString countdownBasis(bool weckerAktiv, int weckzeit)
{
    if (!weckerAktiv)
        return QStringLiteral("Vetlon");
    return QStringLiteral("Vetlon (Weckzeit ") + zweistellig(weckzeit / 60) + QLatin1Char(':') +
           zweistellig(weckzeit % 60) + QStringLiteral(" Uhr )");
}

// The count is shown as given, so the tick that reaches 0 shows 0 seconds.
QString countdownTitel(int sekunden, bool beenden, bool weckerAktiv, int weckzeit)
{
    const QString basis = countdownBasis(weckerAktiv, weckzeit);
    if (beenden)
        return basis + QStringLiteral(" - noch ") + QString::number(sekunden) +
               QStringLiteral(" Sekunde(n) bis zum Programmende. Abbruch mit F12 oder Mausklick ins Fenster");
    return basis + QStringLiteral(" wird in ") + QString::number(sekunden) +
           QStringLiteral(" Sekunde(n) minimiert. Abbruch mit F12 oder Mausklick");
}

void TC_FORM_Haupt::countdownVerbinden()
{
    connect(C_Timer_Haupt, &QTimer::timeout, this, [this] { C_Timer_HauptTimer(C_Timer_Haupt); });
    connect(C_MItem_TimerSetzen, &QAction::triggered, this, [this] { C_MItem_TimerSetzenClick(C_MItem_TimerSetzen); });
    connect(C_MItem_TimerDeaktivieren, &QAction::triggered, this,
            [this] { C_MItem_TimerDeaktivierenClick(C_MItem_TimerDeaktivieren); });
    // F12 stops the countdown wherever the focus is in the main window.
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    f12->setObjectName(QStringLiteral("countdownF12"));
    // WindowShortcut fires while any widget of the main window has focus.
    f12->setContext(Qt::WindowShortcut);
    connect(f12, &QShortcut::activated, this, [this] { P_Timer(); });
}

// Stops a running countdown and restores the plain title; command handlers call it first, so
// working with the program cancels a countdown.
void TC_FORM_Haupt::P_Timer()
{
    // Without a running countdown the title is left as it is.
    if (!C_Timer_Haupt->isActive())
        return;
    C_Timer_Haupt->stop();
    setWindowTitle(weckerTitel(V_BL_Weckerzustand, V_WD_Weckzeit));
    C_MItem_TimerDeaktivieren->setEnabled(false);
}

void TC_FORM_Haupt::C_MItem_TimerDeaktivierenClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
}

void TC_FORM_Haupt::C_MItem_TimerSetzenClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    // The dialog starts from the last set seconds and kind.
    int sekunden = V_IN_TimerStart;
    QString art = V_ST_Timerart;
    const bool ok = TC_FORM_Eingabe(this, m_meldungen, m_uhr).TimerSetzen(sekunden, art);
    // The kind counts even when the dialog was cancelled, as the dialog has always done.
    V_ST_Timerart = art;
    if (!ok)
        return;
    // The start value is kept so the next dialog proposes it.
    V_IN_Timer = sekunden;
    V_IN_TimerStart = sekunden;
    P_WriteIni(nullptr, nullptr, QStringLiteral("Timer"));
    // Zero seconds saves the setting but starts nothing.
    if (V_IN_Timer > 0) {
        C_Timer_Haupt->start();
        C_MItem_TimerDeaktivieren->setEnabled(true);
    }
}

void TC_FORM_Haupt::C_Timer_HauptTimer(QObject* Sender)
{
    (void)Sender;
    // One count per timeout; the title shows what remains.
    --V_IN_Timer;
    const bool beenden = V_ST_Timerart == QLatin1String("Beenden");
    const QString basis = countdownBasis(V_BL_Weckerzustand, V_WD_Weckzeit);
    setWindowTitle(countdownTitel(V_IN_Timer, beenden, V_BL_Weckerzustand, V_WD_Weckzeit));
    if (V_IN_Timer > 0)
        return;
    V_IN_Timer = 1;
    if (beenden)
        close();
    else if (!isMinimized())
        anwendungMinimieren(*this);
    // Stopped after acting; the title falls back to the prefix computed before the action.
    C_Timer_Haupt->stop();
    C_MItem_TimerDeaktivieren->setEnabled(false);
    setWindowTitle(basis);
}

} // namespace vetlon
