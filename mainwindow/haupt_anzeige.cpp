// The display of the main window: output, line index, caret, mouse and keys, copy, find, print.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTableView>
#include <QTimer>

#include "dialogs/druck.h"
#include "mainwindow/haupt.h"
#include "mainwindow/navigation.h"
#include "platform/meldungen.h"

namespace vetlon {

void TC_FORM_Haupt::anzeigeVerbinden()
{
    // Returns early once the parts exist, so every wrapper below can call this first without
    // building the display twice or connecting its signals again.
    if (anzeigeteile)
        return;
    // The navigation, event and search parts below are all hung on this one shared object, and the
    // checks elsewhere test this pointer to know whether the display is connected yet.
    anzeigeteile = std::make_shared<Anzeigeteile>(m_engine, *C_RE_VetlonAnzeige, *C_MCal_Kalender, m_meldungen);
    Anzeigenavigation& nav = anzeigeteile->nav;
    // These callbacks let the navigation reach back into the window (timer, evaluation, tabs,
    // view, copy button) without holding the window's widgets itself.
    nav.timerStoppen = [this] { P_Timer(); };
    nav.auswerten = [this] { auswerten(); };
    nav.reiter = [this] { P_Reiter(); };
    nav.gewaehlteAnsicht = [this] { return ansichtVon(C_TC_Vetlonansicht->currentIndex()); };
    nav.fensterSichtbar = [this] { return isVisible(); };
    nav.breiterCursor = [this] { return C_MItem_Cursor->isChecked(); };
    nav.kopierenFreigeben = [this](bool an) { C_TBu_KopierenVetlon->setEnabled(an); };
    // The copy button starts disabled. The copyAvailable connection and the copy callbacks switch
    // it on and off as a selection appears or vanishes.
    C_TBu_KopierenVetlon->setEnabled(false);

    // ---- mouse and keys ---------------------------------------------------------------------
    auto* e = new Anzeigeereignisse(*C_RE_VetlonAnzeige, this);
    anzeigeteile->ereignisse = e;
    e->timerStoppen = [this] { P_Timer(); };
    // Enter counts as sparing the timer only while V_IN_Timer still equals its start value
    // V_IN_TimerStart.
    e->enterSchontTimer = [this] { return V_IN_Timer == V_IN_TimerStart; };
    e->caret = [this] { P_Caret(); };
    e->kalenderZeile = [this] { P_KalenderZeile(); };
    e->kopierenFreigeben = [this](bool an) { C_TBu_KopierenVetlon->setEnabled(an); };
    // Runs before the context menu is shown. Copy is enabled only with a selection, and each
    // context item takes its check mark from its main-menu twin, so both menus show the same
    // state.
    e->kontextAbgleichen = [this] {
        C_KMItem_kopieren->setEnabled(C_RE_VetlonAnzeige->hatAuswahl());
        const std::pair<QAction*, QAction*> zwillinge[] = {
            {C_MItem_WTagHeute, C_KMitem_WTagHeute},
            {C_MItem_WTagRest, C_KMitem_WTagRest},
            {C_MItem_MitAmBeginnenHeute, C_KMItem_MitAmBeginnenHeute},
            {C_MItem_MitAmBeginnenRest, C_KMItem_MitAmBeginnenRest},
            {C_MItem_Zeilenumbruch, C_KMitem_Zeilenumbruch},
            {C_MItem_Leerzeile, C_KMitem_Leerzeile},
            {C_MItem_Cursor, C_KMItem_Cursor},
        };
        for (const auto& [haupt, zwilling] : zwillinge)
            zwilling->setChecked(haupt->isChecked());
    };
    // The appointment commands refuse by themselves while they are disabled (no file loaded).
    e->verschieben = [this] { C_MItem_VetlonVerschieben->trigger(); };
    e->aendernFrei = [this] { return C_PSBT_aendern->isEnabled(); };
    e->aendern = [this] { C_PSBT_aendern->click(); };
    e->editorZeile = [this] { C_MItem_bearbeitenAktuellerVetlon->trigger(); };
    e->loeschenFrei = [this] { return C_PSBT_loeschen->isEnabled(); };
    e->loeschen = [this] { C_PSBT_loeschen->click(); };

    // With a custom policy, the widget shows no menu of its own. The window's popup opens instead,
    // at the click point mapped to screen coordinates.
    C_RE_VetlonAnzeige->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(C_RE_VetlonAnzeige, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { C_PopupMenu_Haupt->popup(C_RE_VetlonAnzeige->mapToGlobal(p)); });
    connect(C_RE_VetlonAnzeige, &Vetlonanzeige::copyAvailable, C_TBu_KopierenVetlon, &QAction::setEnabled);

    // ---- commands of the display --------------------------------------------------------------
    const auto verbinde = [this](std::initializer_list<QAction*> aktionen, void (TC_FORM_Haupt::*handler)(QObject*)) {
        // Each action passes itself as the sender, so one handler serves the menu item and the
        // toolbar button alike.
        for (QAction* a : aktionen)
            connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
    };
    verbinde({C_KMItem_kopieren, C_TBu_KopierenVetlon}, &TC_FORM_Haupt::C_KMItem_kopierenClick);
    verbinde({C_MItem_Cursor}, &TC_FORM_Haupt::C_MItem_CursorClick);
    // The context item copies its new state onto the main item before calling the handler. The
    // handler saves the settings and redraws the caret, so it must see the main item's new check.
    connect(C_KMItem_Cursor, &QAction::triggered, this, [this](bool an) {
        C_MItem_Cursor->setChecked(an);
        C_MItem_CursorClick(C_MItem_Cursor);
    });
    const std::pair<QAction*, QAction*> phrasenzwillinge[] = {
        {C_KMitem_WTagHeute, C_MItem_WTagHeute},
        {C_KMitem_WTagRest, C_MItem_WTagRest},
        {C_KMItem_MitAmBeginnenHeute, C_MItem_MitAmBeginnenHeute},
        {C_KMItem_MitAmBeginnenRest, C_MItem_MitAmBeginnenRest},
        {C_KMitem_Leerzeile, C_MItem_Leerzeile},
    };
    // Each context twin writes its check onto the main item and then runs the shared weekday
    // handler with the main action. The binding is captured by copy as haupt = haupt because a
    // structured binding cannot be captured by name in C++17.
    for (const auto& [zwilling, haupt] : phrasenzwillinge)
        connect(zwilling, &QAction::triggered, this, [this, haupt = haupt](bool an) {
            haupt->setChecked(an);
            C_MItem_WochentagClick(haupt);
        });
    verbinde({C_MItem_SuchenNach, C_TBu_Suchen}, &TC_FORM_Haupt::C_MItem_SuchenNachClick);
    verbinde({C_MItem_NaechstesSuchen}, &TC_FORM_Haupt::C_MItem_NaechstesSuchenClick);
    verbinde({C_MItem_Drucken, C_TBu_drucken}, &TC_FORM_Haupt::C_MItem_DruckenClick);

    // The search is handed the next-search action and the messages object.
    anzeigeteile->suche = new Anzeigesuche(*C_RE_VetlonAnzeige, m_meldungen, this, C_MItem_NaechstesSuchen);
    anzeigeteile->suche->timerStoppen = [this] { P_Timer(); };

    // This runs last, once nav, events and search all exist on anzeigeteile.
    navigationVerbinden();
}

const QVector<int>& TC_FORM_Haupt::zeilenindex() const
{
    // A function-local static keeps the returned reference valid even before the display is
    // connected.
    static const QVector<int> leer;
    return anzeigeteile ? anzeigeteile->nav.V_IN_Zeilenindex : leer;
}

// Before the display is connected, the result is -1 and no record is reported.
int TC_FORM_Haupt::caretDatensatz() const { return anzeigeteile ? anzeigeteile->nav.caretDatensatz() : -1; }

void TC_FORM_Haupt::P_Vetlonausgabe()
{
    anzeigeVerbinden();
    // The flag is held true only while the navigation writes its output and is reset right after.
    // The error lines below use the same bracket.
    anzeigeteile->eigeneAusgabe = true;
    anzeigeteile->nav.P_Vetlonausgabe();
    anzeigeteile->eigeneAusgabe = false;
}

void TC_FORM_Haupt::P_scrollen(bool V_BL_anfang)
{
    anzeigeVerbinden();
    anzeigeteile->nav.P_scrollen(V_BL_anfang);
}

void TC_FORM_Haupt::P_Caret()
{
    anzeigeVerbinden();
    anzeigeteile->nav.P_Caret();
}

void TC_FORM_Haupt::P_KalenderZeile()
{
    anzeigeVerbinden();
    anzeigeteile->nav.P_KalenderZeile();
}

void TC_FORM_Haupt::anzeigeFehlerzeilenZeigen(const QStringList& zeilen)
{
    anzeigeVerbinden();
    anzeigeteile->eigeneAusgabe = true;
    anzeigeteile->nav.fehlerzeilenZeigen(zeilen);
    anzeigeteile->eigeneAusgabe = false;
}

void TC_FORM_Haupt::C_KMItem_kopierenClick(QObject* Sender)
{
    (void)Sender;
    C_RE_VetlonAnzeige->copy();
}

void TC_FORM_Haupt::C_MItem_CursorClick(QObject* Sender)
{
    (void)Sender;   // the check mark has already changed
    // Only the "Anzeige" section of the settings is written. The caret is redrawn afterwards so it
    // takes the new width.
    P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
    P_Caret();
}

void TC_FORM_Haupt::C_MItem_SuchenNachClick(QObject* Sender)
{
    (void)Sender;
    // The timer is stopped before the search dialog opens.
    P_Timer();
    anzeigeVerbinden();
    anzeigeteile->suche->oeffnen();
}

void TC_FORM_Haupt::C_MItem_NaechstesSuchenClick(QObject* Sender)
{
    (void)Sender;
    anzeigeVerbinden();
    anzeigeteile->suche->weitersuchen();
}

void TC_FORM_Haupt::C_MItem_DruckenClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    // With no tab selected, currentIndex is -1, and the print title is built from an empty string
    // instead of a tab text.
    const int reiter = C_TC_Vetlonansicht->currentIndex();
    // The document is built from the display's content and freed by unique_ptr when printing
    // returns.
    const std::unique_ptr<QTextDocument> dokument = anzeigedokument(*C_RE_VetlonAnzeige);
    druckbefehl(this, *dokument, reiterText(reiter >= 0 ? C_TC_Vetlonansicht->tabText(reiter) : QString()), m_meldungen,
                m_desktop);
}

} // namespace vetlon
