// The editor's calendar with the feast days of its year, the date transfer into the caret line
// (from the calendar, the feast-day list and the date calculator) and the school-holiday import.
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QVBoxLayout>
#include <memory>

#include "editing/datumsuebernahme.h"
#include "editing/editor.h"
#include "evaluation/feiertagsliste.h"
#include "evaluation/ferdatei.h"
#include "editing/veingabe.h"
#include "evaluation/auswertung.h"
#include "evaluation/tagnummer.h"
#include "dialogs/kalenderdoppelklick.h"
#include "dialogs/datumsberechnung.h"
#include "dialogs/dialograhmen.h"
#include "settings/einstellungen.h"
#include "dialogs/bundeslandwahl.h"
#include "dialogs/ferienquelle.h"
#include "editing/editoreigner.h"
#include "platform/meldungen.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"

namespace vetlon {

namespace {

// Minimum width of the feast-day list, applied once in kalenderAnlegen.
constexpr int kListenbreite = 208;

// Passes the events of one object to a handler; true from the handler swallows the event.
class Ereignisse : public QObject {
public:
    // The filter is parented to the object it watches, so it is deleted with that object; callers
    // can create it with new and drop the pointer. It installs itself as soon as it is
    // constructed.
    Ereignisse(QObject* quelle, std::function<bool(QEvent*)> handler) : QObject(quelle), m_handler(std::move(handler))
    {
        quelle->installEventFilter(this);
    }
    // Every event of the watched object goes through the handler. Returning true stops the event
    // there; false lets the object receive it as usual.
    bool eventFilter(QObject*, QEvent* e) override { return m_handler(e); }

private:
    std::function<bool(QEvent*)> m_handler;
};

} // namespace

// ---- set-up --------------------------------------------------------------------------------------

void TC_FORM_Editor::kalenderAnlegen(QWidget* flaeche)
{
    // Placed by the window's own layout arithmetic, at the right of the text.
    C_MCal_Kalender = new QCalendarWidget(flaeche);
    // The object names let findChild lookups in this window find these widgets by name.
    C_MCal_Kalender->setObjectName(QStringLiteral("C_MCal_Kalender"));
    C_MCal_Kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    C_MCal_Kalender->setFirstDayOfWeek(Qt::Monday);
    // Monday starts the week, and the left column shows ISO week numbers.
    C_MCal_Kalender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    // Every year in this range has exactly four digits, which C_LSBX_FeiertageDblClick depends on
    // when it reads the year back from the label with right(4).
    C_MCal_Kalender->setDateRange(QDate(1753, 1, 1), QDate(9998, 12, 31));
    // The initial selection comes from the engine's clock, the same source used by GeheZuHeute,
    // the settings read and the show command.
    C_MCal_Kalender->setSelectedDate(m_engine.uhr().jetzt().date());
    // Custom policy makes the calendar emit customContextMenuRequested, which kalenderVerbinden
    // connects to C_PopupMenu_Kalender.
    C_MCal_Kalender->setContextMenuPolicy(Qt::CustomContextMenu);

    // This caption is replaced straight away by feiertageZeigen at the end of this method.
    C_LB_Feiertagsjahr = new QLabel(QStringLiteral("Vetlone im Jahr "), flaeche);
    C_LB_Feiertagsjahr->setObjectName(QStringLiteral("C_LB_Feiertagsjahr"));

    C_LSBX_Feiertage = new QListWidget(flaeche);
    C_LSBX_Feiertage->setObjectName(QStringLiteral("C_LSBX_Feiertage"));
    C_LSBX_Feiertage->setMinimumWidth(kListenbreite);
    C_LSBX_Feiertage->setToolTip(
        QStringLiteral("Doppelklick übernimmt das Datum für den aktuellen Vetlon und  den Kalender."));
    // Without mouse tracking, move events would arrive only while a button is held, and the hover
    // hint would not follow the pointer.
    C_LSBX_Feiertage->setMouseTracking(true);
    C_LSBX_Feiertage->setContextMenuPolicy(Qt::CustomContextMenu);
    feiertageZeigen();
}

void TC_FORM_Editor::kalenderVerbinden()
{
    // With no menu given, the command is not placed here; menuesOrdnen later puts it where the
    // menu plan says.
    C_MItem_Kalender = aktion(nullptr, "C_MItem_Kalender", QStringLiteral("&Kalender"), QKeySequence(Qt::CTRL | Qt::Key_K));
    C_KMItem_Kalender = aktion(C_PopupMenu_Editor, "C_KMItem_Kalender", QStringLiteral("&Kalender einblenden"));
    // The check-list popup is found by its object name.
    C_KMItem_Kalender_PL = aktion(findChild<QMenu*>(QStringLiteral("C_PopupMenu_Pruefliste")), "C_KMItem_Kalender_PL",
                                  QStringLiteral("&Kalender einblenden"));
    // All three items start checked, so the calendar is shown until kalenderEinstellung(false)
    // reads the stored choice.
    for (QAction* a : {C_MItem_Kalender, C_KMItem_Kalender, C_KMItem_Kalender_PL}) {
        a->setCheckable(true);
        a->setChecked(true);
    }

    C_PopupMenu_Kalender = new QMenu(this);
    C_PopupMenu_Kalender->setObjectName(QStringLiteral("C_PopupMenu_Kalender"));
    C_KMItem_GeheZuHeute = aktion(C_PopupMenu_Kalender, "C_KMItem_GeheZuHeute", QStringLiteral("Gehe zu Heute"));
    C_KMItem_AusblendenKalender = aktion(C_PopupMenu_Kalender, "C_KMItem_AusblendenKalender",
                                         QStringLiteral("Kalender und Feiertagsliste ausblenden."));
    C_PopupMenu_Feiertage = new QMenu(this);
    C_PopupMenu_Feiertage->setObjectName(QStringLiteral("C_PopupMenu_Feiertage"));
    // MenuItem1 and MenuItem2 repeat the calendar popup's two commands for the feast-day list.
    MenuItem1 = aktion(C_PopupMenu_Feiertage, "MenuItem1", QStringLiteral("Den Kalender auf den heutigen Tag stellen."));
    MenuItem2 = aktion(C_PopupMenu_Feiertage, "MenuItem2", QStringLiteral("Kalender und Feiertagsliste ausblenden."));

    C_MItem_VetlondatumBerchnen = aktion(nullptr, "C_MItem_VetlondatumBerchnen",
                                         QStringLiteral("&Vetlondatum berechnen..."), QKeySequence(Qt::Key_F8));
    C_MItem_FerienAnfordern = aktion(nullptr, "C_MItem_FerienAnfordern",
                                     QStringLiteral("&Ferienvetlone per E-Mail anfordern..."));
    C_MItem_FerienImportieren = aktion(nullptr, "C_MItem_FerienImportieren",
                                       QStringLiteral("Fe&rienvetlone aus Datei einlesen..."));
    // The window holds the commands, so that their shortcuts work wherever the menus put them.
    addActions({C_MItem_Kalender, C_MItem_VetlondatumBerchnen, C_MItem_FerienAnfordern, C_MItem_FerienImportieren});

    // The check marks follow the command, not the click that toggled them.
    for (QAction* a : {C_MItem_Kalender, C_KMItem_Kalender, C_KMItem_Kalender_PL, C_KMItem_AusblendenKalender, MenuItem2})
        connect(a, &QAction::triggered, this, [this, a] {
            // Qt has already flipped a checkable action before triggered fires. Flipping it back
            // restores the state before the click, and C_MItem_KalenderClick then sets every check
            // from the new state. For example, with the calendar shown, a click on
            // C_KMItem_Kalender unchecks it, this line checks it again, and kalenderAbgleichen
            // then unchecks it together with the others. The two non-checkable hide items skip the
            // flip.
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            // The hide items toggle as well; they only reach the user through popups of the
            // visible calendar and list.
            C_MItem_KalenderClick();
        });
    for (QAction* a : {C_KMItem_GeheZuHeute, MenuItem1})
        connect(a, &QAction::triggered, this, &TC_FORM_Editor::C_KMItem_GeheZuHeuteClick);
    connect(C_MItem_VetlondatumBerchnen, &QAction::triggered, this, &TC_FORM_Editor::C_MItem_VetlondatumBerechnenClick);
    connect(C_MItem_FerienAnfordern, &QAction::triggered, this, &TC_FORM_Editor::C_MItem_FerienAnfordernClick);
    connect(C_MItem_FerienImportieren, &QAction::triggered, this, &TC_FORM_Editor::C_MItem_FerienImportierenClick);

    // A click may change the selected year, so the list is rebuilt for it.
    connect(C_MCal_Kalender, &QCalendarWidget::clicked, this, &TC_FORM_Editor::C_MCal_KalenderClick);
    connect(C_MCal_Kalender, &QCalendarWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { C_PopupMenu_Kalender->popup(C_MCal_Kalender->mapToGlobal(p)); });
    // The calendar's day grid is a QTableView child. If no such child exists, the focus-out
    // refresh is simply not installed.
    if (auto* tage = C_MCal_Kalender->findChild<QTableView*>())
        new Ereignisse(tage, [this](QEvent* e) {
            // Moving the selection with the keys does not emit clicked. Leaving the day grid
            // therefore rebuilds the list for whatever year is then selected.
            if (e->type() == QEvent::FocusOut)
                C_MCal_KalenderClick();
            // false passes the focus-out on, so the grid still loses its focus normally.
            return false;
        });
    // The calendar is passed as sender, so the transfer uses its selected date and not the day
    // handed over by the date calculator.
    tagesDoppelklick(C_MCal_Kalender, [this] { C_MCal_KalenderDblClick(C_MCal_Kalender); });

    connect(C_LSBX_Feiertage, &QListWidget::itemDoubleClicked, this, &TC_FORM_Editor::C_LSBX_FeiertageDblClick);
    connect(C_LSBX_Feiertage, &QListWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // A list's context-menu position is given in viewport coordinates, so it is mapped from
        // the viewport and not from the list.
        C_PopupMenu_Feiertage->popup(C_LSBX_Feiertage->viewport()->mapToGlobal(p));
    });
    // Mouse events of a list arrive at its viewport, not at the list itself.
    new Ereignisse(C_LSBX_Feiertage->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove)
            C_LSBX_FeiertageMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
        else if (e->type() == QEvent::Leave)
            C_LSBX_FeiertageMouseMove(QPoint(-1, -1));
        // The list still receives every mouse event, so selection and double-click keep working.
        return false;
    });

    // This must come after all three show actions exist, because kalenderAbgleichen reads and sets
    // them.
    kalenderEinstellung(false);
}

// Section "Kalender" belongs to the editor's items; the store finds them through its editor.
void TC_FORM_Editor::kalenderEinstellung(bool schreiben)
{
    // Without a settings store, nothing is read or written, but the calendar is still set to today
    // and brought in line with its check.
    if (m_einstellungen) {
        // The store's editor pointer is set to this window only for the call and then restored, so
        // any editor it pointed to before stays registered.
        QObject* vorher = m_einstellungen->editor;
        m_einstellungen->editor = this;
        if (schreiben)
            m_einstellungen->P_WriteIni(nullptr, nullptr, QStringLiteral("Kalender"));
        else
            m_einstellungen->P_ReadIni(nullptr, nullptr, QStringLiteral("Kalender"));
        m_einstellungen->editor = vorher;
    }
    if (!schreiben) {
        // Reading puts the calendar on today.
        C_MCal_Kalender->setSelectedDate(m_engine.uhr().jetzt().date());
        feiertageZeigen();
    }
    // Shows or hides the calendar according to the check C_MItem_Kalender has now, after a read
    // this is the stored one.
    kalenderAbgleichen();
}

void TC_FORM_Editor::kalenderAbgleichen()
{
    // C_MItem_Kalender is the one state; the calendar, label, list and both popup items copy it.
    const bool an = C_MItem_Kalender->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{C_MCal_Kalender, C_LB_Feiertagsjahr, C_LSBX_Feiertage})
        w->setVisible(an);
    C_KMItem_Kalender->setChecked(an);
    C_KMItem_Kalender_PL->setChecked(an);
    FormResize();  // the calendar's column takes its width from the block tabs and the text
}

// ---- calendar and feast days ---------------------------------------------------------------------

void TC_FORM_Editor::P_Feiertage(QListWidget* liste, int V_WD_fjahr)
{
    // Updates stay off during the clear and refill, so the list is repainted once and not after
    // each step.
    liste->setUpdatesEnabled(false);
    liste->clear();
    liste->addItems(feiertagsliste(V_WD_fjahr));
    liste->setUpdatesEnabled(true);
}

void TC_FORM_Editor::feiertageZeigen()
{
    const int jahr = C_MCal_Kalender->selectedDate().year();
    // For 2024 the label reads " Feiertage im Jahr 2024"; its last four characters are the year
    // that C_LSBX_FeiertageDblClick reads back.
    C_LB_Feiertagsjahr->setText(QStringLiteral(" Feiertage im Jahr ") + QString::number(jahr));
    P_Feiertage(C_LSBX_Feiertage, jahr);
}

void TC_FORM_Editor::C_MItem_KalenderClick()
{
    // The triggered handler has undone Qt's own toggle, so the state is flipped here, exactly once
    // per command.
    const bool an = !C_MItem_Kalender->isChecked();
    C_MItem_Kalender->setChecked(an);
    if (an) {
        // Showing the calendar again always starts at today.
        C_MCal_Kalender->setSelectedDate(m_engine.uhr().jetzt().date());
        feiertageZeigen();
    }
    kalenderAbgleichen();
    // The new choice is written straight to section "Kalender".
    kalenderEinstellung(true);
}

void TC_FORM_Editor::C_MCal_KalenderClick() { feiertageZeigen(); }

void TC_FORM_Editor::C_KMItem_GeheZuHeuteClick()
{
    C_MCal_Kalender->setSelectedDate(m_engine.uhr().jetzt().date());
    feiertageZeigen();
}

void TC_FORM_Editor::C_LSBX_FeiertageMouseMove(const QPoint& lage)
{
    // V_WD_HinweisFeiertag is handed to feiertagHinweis together with the pointer position and the
    // hint's closing text.
    feiertagHinweis(C_LSBX_Feiertage, lage, V_WD_HinweisFeiertag,
                    QStringLiteral(" per Doppelklick als Datum für den aktuellen Vetlon und den Kalender übernehmen."));
}

void TC_FORM_Editor::C_LSBX_FeiertageDblClick()
{
    const QListWidgetItem* eintrag = C_LSBX_Feiertage->currentItem();
    // A double-click with no current item, or on an item that is not selected, does nothing.
    if (!eintrag || !eintrag->isSelected())
        return;
    // The first six characters of the entry are taken as the day and month. For example, "03.10.
    // …" with the label ending in "2024" parses as "03.10.2024".
    const QDate d = QDate::fromString(eintrag->text().left(6) + C_LB_Feiertagsjahr->text().right(4),
                                      QStringLiteral("dd.MM.yyyy"));
    // An entry that does not start with a valid day and month is ignored.
    if (!d.isValid())
        return;
    C_MCal_Kalender->setSelectedDate(d);
    // The window itself is passed as sender, so the transfer reads the date just selected in the
    // calendar.
    C_MCal_KalenderDblClick(this);
}

// ---- date transfer -------------------------------------------------------------------------------

void TC_FORM_Editor::C_MCal_KalenderDblClick(QObject* Sender)
{
    bool geschuetzt = false;
    // The block is looked up only when a file is loaded. The protection flag it fills is not used
    // here.
    const std::optional<Dateiblock> block = V_BL_EditorDateiGeladen ? F_AktuellerBlock(geschuetzt) : std::nullopt;
    // Without a loaded file, or while the change button is disabled, only the error tone sounds
    // and the text stays as it is.
    if (!V_BL_EditorDateiGeladen || !C_PSBT_aendern->isEnabled()) {
        m_meldungen.ton(Ton::Fehler);
        return;
    }
    const QTextCursor caret = C_RE_Vetlon->textCursor();
    const QTextBlock zeile = caret.block();
    // Only the date-calculator command passes its own action as sender. It gets the day handed
    // over through setzeTag; every other caller gets the calendar's selection.
    const QDate datum = Sender == C_MItem_VetlondatumBerchnen ? datumAusTag(tagVon(C_MCal_Kalender))
                                                               : C_MCal_Kalender->selectedDate();
    const std::optional<Datumseinsatz> neu =
        datumEinsetzen(m_engine, zeile.text(), block, datum, caret.positionInBlock() + 1);
    if (!neu) {
        m_meldungen.ton(Ton::Fehler);
        return;
    }
    const int anfang = zeile.position();
    // Selecting the whole caret line makes the paste replace it with the new line.
    QTextCursor ganz(zeile);
    ganz.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    C_RE_Vetlon->setTextCursor(ganz);
    P_PasteFromClipboard(neu->zeile, QStringLiteral("wurde das Datum des Vetlons direkt geändert."));
    QTextCursor danach(C_RE_Vetlon->document());
    // The replacement starts at the old line start, so the caret goes there plus the new column,
    // at most the line's end. For example, a start of 120, a column of 15 and a 12-character line
    // give position 132.
    danach.setPosition(anfang + std::min(neu->caret, int(neu->zeile.size())));
    C_RE_Vetlon->setTextCursor(danach);
    // The warning tone marks the text as changed directly.
    m_meldungen.ton(Ton::Warnung);
    // Focus is set only while the text is visible.
    if (C_RE_Vetlon->isVisible())
        C_RE_Vetlon->setFocus();
    P_CursorPos(true);
}

void TC_FORM_Editor::C_MItem_VetlondatumBerechnenClick()
{
    const QDate heute = m_engine.uhr().jetzt().date();
    // The calculator starts at today unless a file is loaded and the caret line can be changed;
    // then rechnerStartdatum derives the start from that line, with today as the fallback.
    QDate start = heute;
    if (V_BL_EditorDateiGeladen) {
        bool geschuetzt = false;
        const std::optional<Dateiblock> block = F_AktuellerBlock(geschuetzt);
        const QTextCursor caret = C_RE_Vetlon->textCursor();
        if (C_PSBT_aendern->isEnabled())
            start = rechnerStartdatum(m_engine, caret.block().text(), block, caret.positionInBlock() + 1, heute);
    }
    const std::optional<QDate> ergebnis = TC_FORM_Datumsberechnung::berechnen(this, m_meldungen, m_engine.uhr(), start);
    // No result, for example when the dialog is cancelled, leaves the calendar and the text
    // unchanged.
    if (!ergebnis)
        return;
    // The calendar keeps its own date; the transfer reads the handed-over one.
    setzeTag(C_MCal_Kalender, tagAusDatum(*ergebnis));
    // Passing the command as sender makes the transfer read the day set on the line above.
    C_MCal_KalenderDblClick(C_MItem_VetlondatumBerchnen);
}

// ---- school holidays -----------------------------------------------------------------------------

void TC_FORM_Editor::C_MItem_FerienAnfordernClick()
{
    // Without an owner, the request does nothing.
    if (m_eigner)
        m_eigner->ferienAnfordern();
}

void TC_FORM_Editor::ferienzeileEinfuegen(int zeile, const QString& eintrag)
{
    QTextDocument* d = C_RE_Vetlon->document();
    // Block numbers start at 0, and a number past the last line gives an invalid block.
    const QTextBlock b = d->findBlockByNumber(zeile);
    QTextCursor c(d);
    // Inserted before an existing line, the entry ends with a line break, so the old line moves
    // down below it.
    QString text = eintrag + QStringLiteral("\r\n");
    if (b.isValid()) {
        c.setPosition(b.position());
    } else {
        // Past the last line, the entry is appended at the end with the line break in front, so it
        // starts a line of its own.
        c.movePosition(QTextCursor::End);
        text = QStringLiteral("\r\n") + eintrag;
    }
    C_RE_Vetlon->setTextCursor(c);
    // The insertion goes through P_PasteFromClipboard with the entry named in its message.
    P_PasteFromClipboard(text, QStringLiteral("wurde der Ferienvetlon \"") + eintrag
                                   + QStringLiteral("\" direkt eingefügt."));
}

void TC_FORM_Editor::C_MItem_FerienImportierenClick()
{
    // Importing needs a loaded file, since the entries go into its text.
    if (!V_BL_EditorDateiGeladen)
        return;
    Einstellungswerte ohneSpeicher;
    // Without a store, the values live only in this call, and the chosen folder is forgotten.
    Einstellungswerte& w = m_einstellungen ? m_einstellungen->werte : ohneSpeicher;
    if (m_einstellungen)
        m_einstellungen->P_ReadIni(nullptr, nullptr, QStringLiteral("Ferien"));

    Dateiauswahl auswahl;
    auswahl.titel = QStringLiteral("Ferienvetlone aus Datei einlesen");
    auswahl.ordner = w.V_ST_Ferienpfad;
    auswahl.filter = QStringLiteral("Ferienvetlone (*.fer);;alle Dateien (*)");
    auswahl.filterindex = 1;
    QString pfad;
    // A cancelled dialog or an empty path ends the import.
    if (!dateiWaehlen(auswahl, pfad, false) || pfad.isEmpty())
        return;
    if (!ferienquelleZulaessig(m_meldungen, pfad, m_engine.V_ST_Speicherpfad))
        return;
    w.V_ST_Ferienpfad = QFileInfo(pfad).absolutePath();
    const Leseergebnis gelesen = textdateiLesen(pfad);
    if (!feriendateiBrauchbar(m_meldungen, pfad, gelesen))
        return;
    const QStringList& fer = gelesen.zeilen;
    QString land;
    bool mitLand = false;
    if (!bundeslandWaehlen(this, m_meldungen, m_engine.uhr(), fer, w, land, mitLand))
        return;
    if (m_einstellungen)
        m_einstellungen->P_WriteIni(nullptr, nullptr, QStringLiteral("Ferien"));
    QStringList eintraege;
    // false means the chosen state has no entries in the file.
    if (!ferienEintraege(fer, land, eintraege)) {
        feriendateiLadefehler(m_meldungen, pfad,
                              QStringLiteral("Das Bundesland \"") + land
                                  + QStringLiteral("\" ist in der Datei nicht enthalten"));
        return;
    }
    if (!nurGueltigeFerieneintraege(m_meldungen, pfad, eintraege))
        return;

    // The tab of the school-holiday block: between the file start and the check list.
    int reiter = -1;
    // The search runs from the second-to-last tab down to tab 1, skipping the first and the last
    // tab. The first match from the right wins; with six tabs, tabs 4, 3, 2 and 1 are tried in
    // that order.
    for (int t = C_TC_Vetlonblock->count() - 2; t >= 1 && reiter < 0; --t)
        if (C_TC_Vetlonblock->tabText(t).contains(QStringLiteral("Ferien")))
            reiter = t;
    if (reiter < 0) {
        m_meldungen.melden(Ton::Fehler,
                           {.art = Boxart::Fehler,
                            .text = QStringLiteral("Der Reiter für den Vetlonblock Ferien konnte nicht gefunden "
                                                   "werden.\r\rDie Ferien konnten daher nicht importiert "
                                                   "werden.\r\rBitte den Programmierer informieren")});
        return;
    }
    reiterSetzen(reiter);
    C_TC_VetlonblockChange(this);   // appends the block when the file has none

    // The evaluation reads only the last school-holiday block: the entries go there.
    QStringList text = zeilen();
    // Without a block head, the import stops without a message.
    const int kopf = ferienblockKopf(text);
    if (kopf < 0)
        return;
    // The entries are added to a copy of the lines, right after the head, and the count of added
    // ones is returned. Each duplicate is put to the user through the callback.
    const int anzahl = ferienEinfuegen(text, kopf, eintraege, mitLand, land, [this](const QString& eintrag) {
        return ferienDuplikatFragen(m_meldungen, eintrag);
    });
    // One insertion for all of them: one undo step, and no cost per line of the text.
    if (anzahl > 0)
        ferienzeileEinfuegen(kopf + 1, text.mid(kopf + 1, anzahl).join(QStringLiteral("\r\n")));

    const QString loeschen =
        QStringLiteral("Soll die Feriendatei ") + feriendateiZitiert(pfad) + QStringLiteral(" gelöscht werden?");
    // The message depends on whether anything was added, and it always ends with the delete
    // question.
    const QString ergebnis =
        anzahl == 0 ? QStringLiteral("Es wurden keine Ferienvetlone dem Vetloneditor hinzugefügt.\r\r") + loeschen
                    : QString::number(anzahl)
                          + QStringLiteral(" Ferienvetlone wurden dem Vetloneditor hinzugefügt.\r\rDie hinzugefügten "
                                           "Ferienvetlone wurden noch nicht gespeichert.\r\r")
                          + loeschen;
    // The file is deleted only after the answer Yes.
    if (m_meldungen.melden(Boxart::Bestaetigung, ergebnis, Knoepfe::JaNein) == IDYES)
        feriendateiLoeschen(m_meldungen, pfad);
}

} // namespace vetlon
