// Navigation, view and block menu commands of the main window.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "dialogs/eingabe.h"
#include "dialogs/kalenderdoppelklick.h"
#include "mainwindow/haupt.h"
#include "mainwindow/navigation.h"
#include "platform/meldungen.h"

namespace vetlon {

// Connects the main window's navigation, view and block menu actions to their handlers, and holds
// those handlers. navigationVerbinden binds each group of menu items, toolbar buttons and popup
// twins to one member handler, which gets the triggering action as Sender. It also sets up the
// right-click popups of the calendar and both bars, the calendar's double click, and an
// application-wide hint filter. The date handlers hand their step to anzeigeteile->nav, most after
// calling anzeigeVerbinden. The option handlers save a settings section with P_WriteIni. Block and
// phrasing changes re-run auswerten only while m_engine.V_BL_DateiGeladen is set. Until
// navigationVerbinden has run, none of these actions reaches a handler.
void TC_FORM_Haupt::navigationVerbinden()
{
    // The helper binds each listed action to a handler through a pointer to member. The lambda
    // captures the action itself, so the handler gets it as Sender, and handlers such as
    // C_MItem_KWClick or C_MItem_VBGebTagClick can tell the group's items apart.
    const auto verbinde = [this](std::initializer_list<QAction*> aktionen, void (TC_FORM_Haupt::*handler)(QObject*)) {
        for (QAction* a : aktionen)
            connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
    };
    // The menu item, the toolbar button and its K twin share one handler, so all three "today"
    // actions end in nav.heute().
    verbinde({C_MItem_Rechnerdatum, C_TBu_Heute, C_TBu_HeuteK}, &TC_FORM_Haupt::C_MItem_RechnerdatumClick);
    verbinde({C_MItem_Vor, C_TBu_vor, C_TBu_vorK}, &TC_FORM_Haupt::schrittVorClick);
    verbinde({C_MItem_Zurueck, C_TBu_zurueck, C_TBu_zurueckK}, &TC_FORM_Haupt::schrittZurueckClick);
    verbinde({C_MItem_eingeben, C_TBu_eingeben, C_TBu_eingebenK}, &TC_FORM_Haupt::C_MItem_eingebenClick);
    // The QDate carried by clicked is dropped. Passing the calendar as Sender makes kalenderKlick
    // receive true.
    connect(C_MCal_Kalender, &QCalendarWidget::clicked, this, [this] { C_MCal_KalenderClick(C_MCal_Kalender); });
    verbinde({C_KMItem_GeheZuHeute}, &TC_FORM_Haupt::C_KMItem_GeheZuHeuteClick);
    // With CustomContextMenu the calendar emits customContextMenuRequested with a point local to
    // the widget. The point is mapped to screen coordinates before the popup opens there.
    C_MCal_Kalender->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(C_MCal_Kalender, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { C_PopupMenu_Kalender->popup(C_MCal_Kalender->mapToGlobal(p)); });
    // The new appointment's dialog opens once the double click has ended.
    tagesDoppelklick(C_MCal_Kalender, [this] {
        // Because this is given as the timer's context object, Qt drops the queued call if the
        // window is destroyed before it runs.
        QTimer::singleShot(0, this, [this] { C_MCal_KalenderDblClick(C_MCal_Kalender); });
    });

    // The plain check marks of the block menu; the submenus' items and the biorhythm's own
    // command follow.
    for (Anzeigeblock art : kAlleAnzeigebloecke)
        if (blockpunkte[art] && kAnzeigearten[art].punkt == Blockpunkt::Haken)
            verbinde({blockpunkte[art]}, &TC_FORM_Haupt::C_MItem_VetlonblockClick);
    // Birthday and death-day variants pass their Sender on to blockvarianteWaehlen. All five
    // moon-phase items, the Uhrzeit item included, lead to one reconciliation of the moon-phase
    // submenu.
    verbinde({C_MItem_GeburtstageMit, C_MItem_GeburtstageNormal, C_MItem_KeineGeburtstage},
             &TC_FORM_Haupt::C_MItem_VBGebTagClick);
    verbinde({C_MItem_TodestageMit, C_MItem_TodestageNormal, C_MItem_KeineTodestage},
             &TC_FORM_Haupt::C_MItem_VBTodTagClick);
    verbinde({C_MItem_Neumond, C_MItem_ZunHalbmond, C_MItem_Vollmond, C_MItem_AbnHalbmond, C_MItem_Uhrzeit},
             &TC_FORM_Haupt::C_MItem_VBMondphasenClick);
    // C_MItem_WochentagClick ignores which of the six items fired. It always saves the whole
    // "Anzeige" section.
    verbinde({C_MItem_WTagHeute, C_MItem_WTagRest, C_MItem_MitAmBeginnenHeute, C_MItem_MitAmBeginnenRest,
              C_MItem_Leerzeile, C_MItem_Tipps},
             &TC_FORM_Haupt::C_MItem_WochentagClick);
    verbinde({C_MItem_KWBeginn, C_MItem_KWEnde, C_MItem_KWOhne}, &TC_FORM_Haupt::C_MItem_KWClick);

    // This order must match the standard list in C_MItem_SpeicherAnsichtClick, because that
    // handler turns an item's index into an Ansicht.
    verbinde({C_MItem_AktTag, C_MItem_NaechstenVierWochen, C_MItem_AktMonat, C_MItem_LetztenVierWochen, C_MItem_Jahr},
             &TC_FORM_Haupt::C_MItem_SpeicherAnsichtClick);

    verbinde({C_MItem_Tooltip}, &TC_FORM_Haupt::C_MItem_TooltipClick);
    verbinde({C_MItem_Anzeigedauer}, &TC_FORM_Haupt::C_MItem_AnzeigedauerClick);
    verbinde({C_MItem_Zeilenumbruch}, &TC_FORM_Haupt::C_MItem_ZeilenumbruchClick);
    verbinde({C_MItem_Kalender}, &TC_FORM_Haupt::C_MItem_KalenderClick);
    verbinde({C_MItem_Schaltflaechenleiste}, &TC_FORM_Haupt::C_MItem_SchaltflaechenleisteClick);
    verbinde({C_MItem_Symbolleiste}, &TC_FORM_Haupt::C_MItem_SymbolleisteClick);
    verbinde({C_MItem_zusReiter}, &TC_FORM_Haupt::C_MItem_zusReiterClick);
    // Popup twins that are no check items: they switch their main item.
    const std::pair<QAction*, QAction*> umschalter[] = {
        {C_KMitem_Zeilenumbruch, C_MItem_Zeilenumbruch},
        {C_KMItem_AusblendenKalender, C_MItem_Kalender},
        {C_KMItem_Ausblenden, C_MItem_Schaltflaechenleiste},
        {C_KMItem_ausblendenSBL, C_MItem_Symbolleiste},
    };
    // trigger() on the main item flips its check mark and emits its triggered signal. The main
    // handler therefore runs exactly as if the main item had been chosen, and the twin keeps no
    // state of its own.
    for (const auto& [zwilling, haupt] : umschalter)
        connect(zwilling, &QAction::triggered, this, [haupt = haupt] { haupt->trigger(); });
    // A right click on the push-button box or the tool bar, also on one of their buttons, opens
    // their popup; the buttons pass the click on to them.
    const std::pair<QWidget*, QMenu*> popups[] = {{C_GRBX_PSBT, popupSchaltflaechenleiste},
                                                  {C_TBa_Vetlon, popupSymbolleiste}};
    for (const auto& [leiste, menue] : popups) {
        leiste->setContextMenuPolicy(Qt::CustomContextMenu);
        // The init-captures copy the pointers out of the structured binding, which a lambda could
        // not capture by name before C++20.
        connect(leiste, &QWidget::customContextMenuRequested, this,
                [leiste = leiste, menue = menue](const QPoint& p) { menue->popup(leiste->mapToGlobal(p)); });
    }

    // The filter is given functions, not values. It therefore reads the tooltip check mark and the
    // display duration at the moment it needs them, and later changes from the menu or the
    // duration dialog take effect without rewiring. Installed on qApp, it sees the events of every
    // object in the application, and with this as parent it is deleted with the window.
    auto* hinweise = new Hinweissteuerung(this);
    hinweise->an = [this] { return C_MItem_Tooltip->isChecked(); };
    hinweise->dauerMs = [this] { return einstellungen.werte.V_IN_Anzeigedauer; };
    qApp->installEventFilter(hinweise);
    // Storing the filter in anzeigeteile gives the display parts access to the same instance.
    anzeigeteile->hinweise = hinweise;
}

// ---- evaluation date ------------------------------------------------------------------------------

void TC_FORM_Haupt::C_MItem_RechnerdatumClick(QObject* Sender)
{
    (void)Sender;
    anzeigeVerbinden();
    anzeigeteile->nav.heute();
}

void TC_FORM_Haupt::schrittVorClick(QObject* Sender)
{
    (void)Sender;
    anzeigeVerbinden();
    anzeigeteile->nav.vor();
}

void TC_FORM_Haupt::schrittZurueckClick(QObject* Sender)
{
    (void)Sender;
    anzeigeVerbinden();
    anzeigeteile->nav.zurueck();
}

void TC_FORM_Haupt::C_MItem_eingebenClick(QObject* Sender)
{
    (void)Sender;
    // P_Timer runs before the dialog opens, the same call HauptEditoreigner::countdownStoppen
    // makes.
    P_Timer();
    anzeigeVerbinden();
    // tag starts at the current evaluation date and is an in/out argument. nav.datumGewaehlt gets
    // it only when datumEingeben returns true, so on false nothing reaches the navigation.
    int tag = m_engine.V_IN_Auswertungsdatum;
    if (datumEingeben(this, m_meldungen, m_uhr, tag))
        anzeigeteile->nav.datumGewaehlt(tag);
}

void TC_FORM_Haupt::C_MCal_KalenderClick(QObject* Sender)
{
    anzeigeVerbinden();
    // The wiring and C_KMItem_GeheZuHeuteClick always pass the calendar, giving true. A call with
    // a null Sender gives false.
    anzeigeteile->nav.kalenderKlick(Sender != nullptr);
}

void TC_FORM_Haupt::C_MCal_KalenderDblClick(QObject* Sender)
{
    (void)Sender;
    // A double click on a day: a new appointment for that day.
    if (C_PSBT_neu->isEnabled())
        C_PSBT_neu->click();
}

void TC_FORM_Haupt::C_KMItem_GeheZuHeuteClick(QObject* Sender)
{
    (void)Sender;
    anzeigeVerbinden();
    // After the calendar day is set to the engine's today, the handler follows the same path as a
    // click on the calendar, with the calendar as Sender.
    anzeigeteile->nav.setKalendertag(m_engine.heute());
    C_MCal_KalenderClick(C_MCal_Kalender);
}

// ---- block menu -----------------------------------------------------------------------------------
// The check marks are not stored here: the block selection and its save command keep them.

void TC_FORM_Haupt::C_MItem_VetlonblockClick(QObject* Sender)
{
    (void)Sender;   // the item's check mark has already changed
    // As in every block and phrasing handler here, auswerten runs only while a file is loaded.
    if (m_engine.V_BL_DateiGeladen)
        auswerten();
}

void TC_FORM_Haupt::C_MItem_VBGebTagClick(QObject* Sender)
{
    // qobject_cast yields null if Sender is no QAction. The submenu's own action and its "none"
    // item go along with the chosen variant.
    blockvarianteWaehlen(qobject_cast<QAction*>(Sender), C_MItem_Geburtstage->menuAction(), C_MItem_KeineGeburtstage);
    if (m_engine.V_BL_DateiGeladen)
        auswerten();
}

void TC_FORM_Haupt::C_MItem_VBTodTagClick(QObject* Sender)
{
    blockvarianteWaehlen(qobject_cast<QAction*>(Sender), C_MItem_Todestage->menuAction(), C_MItem_KeineTodestage);
    if (m_engine.V_BL_DateiGeladen)
        auswerten();
}

void TC_FORM_Haupt::C_MItem_VBMondphasenClick(QObject* Sender)
{
    (void)Sender;
    // Only the four phase items are passed. The Uhrzeit item triggers this reconciliation too, but
    // it is not part of the phase set.
    mondphasenAbgleichen(C_MItem_Mondphasen->menuAction(),
                         {C_MItem_Neumond, C_MItem_ZunHalbmond, C_MItem_Vollmond, C_MItem_AbnHalbmond});
    if (m_engine.V_BL_DateiGeladen)
        auswerten();
}

// ---- phrasing and view options ------------------------------------------------------------------

void TC_FORM_Haupt::C_MItem_WochentagClick(QObject* Sender)
{
    (void)Sender;
    // The section name "Anzeige" selects what P_WriteIni saves. Both other arguments stay null.
    P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
    if (m_engine.V_BL_DateiGeladen)
        auswerten();
}

void TC_FORM_Haupt::C_MItem_KWClick(QObject* Sender)
{
    // The chosen item is forced checked. Of the three items, KWBeginn and KWEnde set the week
    // submenu's own mark, and KWOhne clears it.
    if (auto* a = qobject_cast<QAction*>(Sender))
        a->setChecked(true);
    C_MItem_Kalenderwoche->menuAction()->setChecked(Sender != C_MItem_KWOhne);
    P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
    if (m_engine.V_BL_DateiGeladen)
        auswerten();
}

void TC_FORM_Haupt::C_MItem_SpeicherAnsichtClick(QObject* Sender)
{
    anzeigeVerbinden();
    // Index i is cast straight to Ansicht, so this order fixes the mapping: C_MItem_AktMonat at
    // index 2 gives Ansicht(2). A null or unlisted Sender gives -1, and the handler returns
    // without asking.
    const QList<QAction*> standard = {C_MItem_AktTag, C_MItem_NaechstenVierWochen, C_MItem_AktMonat,
                                      C_MItem_LetztenVierWochen, C_MItem_Jahr};
    auto* gewaehlt = qobject_cast<QAction*>(Sender);
    const int i = int(standard.indexOf(gewaehlt));
    if (i < 0)
        return;
    const Ansicht ansicht = Ansicht(i);   // the items stand in the order of the views
    // Any answer other than IDYES counts as declining.
    const int antwort = m_meldungen.melden(
        Ton::Frage, {.art = Boxart::Bestaetigung, .text = standardansichtFrage(ansicht), .knoepfe = Knoepfe::JaNein});
    if (antwort != IDYES) {
        // The menu has already moved the radio mark; it goes back to the stored standard view.
        standard[ansichtVon(einstellungen.werte.V_WD_Vetlonansicht)]->setChecked(true);
        return;
    }
    // The chosen item is checked again after the modal question. Then the view is stored and the
    // "Vetlonansicht" section saved, all before the tab switches.
    gewaehlt->setChecked(true);
    einstellungen.werte.V_WD_Vetlonansicht = ansicht;
    P_WriteIni(nullptr, nullptr, QStringLiteral("Vetlonansicht"));
    // The tab is set only when it differs from the chosen view, comparing the tab index with the
    // Ansicht value.
    if (ansicht != C_TC_Vetlonansicht->currentIndex())
        C_TC_Vetlonansicht->setCurrentIndex(ansicht);   // the tab change evaluates the new view
}

void TC_FORM_Haupt::C_MItem_TooltipClick(QObject* Sender)
{
    (void)Sender;
    P_WriteIni(nullptr, nullptr, QStringLiteral("Tooltipp"));
}

void TC_FORM_Haupt::C_MItem_AnzeigedauerClick(QObject* Sender)
{
    (void)Sender;
    int ms = einstellungen.werte.V_IN_Anzeigedauer;
    // The dialog edits ms in place. On false the handler returns before any state changes.
    if (!TC_FORM_Eingabe(this, m_meldungen, m_uhr).AnzeigedauerSetzen(ms))
        return;
    // Setting a duration also switches hints on. The view's own tooltip duration follows, and the
    // "Tooltipp" section is saved.
    C_MItem_Tooltip->setChecked(true);
    einstellungen.werte.V_IN_Anzeigedauer = ms;
    C_TC_Vetlonansicht->setToolTipDuration(ms);
    P_WriteIni(nullptr, nullptr, QStringLiteral("Tooltipp"));
}

void TC_FORM_Haupt::C_MItem_ZeilenumbruchClick(QObject* Sender)
{
    (void)Sender;
    zeilenumbruchAnwenden();
    P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
    // A changed line wrap only repeats the output with P_Vetlonausgabe. No full auswerten runs.
    if (m_engine.V_BL_DateiGeladen)
        P_Vetlonausgabe();
}

void TC_FORM_Haupt::C_MItem_KalenderClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    kalenderAnwenden();
    P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
    FormResize();
}

void TC_FORM_Haupt::C_MItem_SchaltflaechenleisteClick(QObject* Sender)
{
    (void)Sender;
    schaltflaechenleisteAnwenden();
    FormResize();
    P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
}

void TC_FORM_Haupt::C_MItem_SymbolleisteClick(QObject* Sender)
{
    (void)Sender;
    symbolleisteAnwenden();
    FormResize();
    P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
}

void TC_FORM_Haupt::C_MItem_zusReiterClick(QObject* Sender)
{
    (void)Sender;
    zusReiterAnwenden();
    P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
}

} // namespace vetlon
