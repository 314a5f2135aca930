// The editor window: its controls, menus and tool bar, creation and closing.
#include "editing/editor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "mainwindow/dialograhmen.h"
#include "mainwindow/einstellungen.h"

namespace vetlon {

const QStringList TC_FORM_Editor::kReiter = {
    QStringLiteral("&Dateianfang"),          QStringLiteral("&Geburtstage"),
    QStringLiteral("&Namenstage"),           QStringLiteral("&Wöchentliche Vetlone"),
    QStringLiteral("&Zweiwöchentl. Vetlone"), QStringLiteral("&Vierwöchentl. Vetlone"),
    QStringLiteral("&_6_wöchentl. Vetlone"), QStringLiteral("&Monatliche Vetlone"),
    QStringLiteral("&Jährliche Vetlone"),    QStringLiteral("&Seit x Jahren"),
    QStringLiteral("&X-Wo-Tag-auswerten"),   QStringLiteral("&+Alle x Tage/Wochen"),
    QStringLiteral("&Ferien"),               QStringLiteral("&Einmalige Vetlone"),
    QStringLiteral("&Todestage"),            QStringLiteral("&Alle x Monate/Jahre"),
    QStringLiteral("&Prüfliste")};

namespace {

// Qt's file dialogs; the filter preselection follows the 1-based index.
bool dateidialog(QWidget* owner, const Dateiauswahl& a, QString& pfad, bool speichern)
{
    QFileDialog d(owner, a.titel, a.ordner);
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filter = a.filter.split(QStringLiteral(";;"));
    d.setNameFilters(filter);
    if (a.filterindex >= 1 && a.filterindex <= filter.size())
        d.selectNameFilter(filter[a.filterindex - 1]);
    if (!a.endung.isEmpty())
        d.setDefaultSuffix(a.endung);
    if (!a.name.isEmpty())
        d.selectFile(a.name);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    pfad = d.selectedFiles().first();
    return true;
}

} // namespace

TC_FORM_Editor::TC_FORM_Editor(Auswertung& engine, Meldungen& meldungen, Einstellungsspeicher* einstellungen,
                               QWidget* owner)
    : QMainWindow(owner, Qt::Window), m_engine(engine), m_meldungen(meldungen), m_einstellungen(einstellungen)
{
    setObjectName(QStringLiteral("C_FORM_Editor"));
    setWindowTitle(QStringLiteral("Vetloneditor"));
    setAttribute(Qt::WA_DeleteOnClose, false);  // the owner decides; close() only hides
    V_BL_EditorOffen = ++s_anzahl > 0;
    oberflaecheAnlegen();
    befehleVerbinden();

    speichernDialog = [this](const Dateiauswahl& a, QString& p) { return dateidialog(this, a, p, true); };
    oeffnenDialog = [this](const Dateiauswahl& a, QString& p) { return dateidialog(this, a, p, false); };

    // A new editor takes the main window's state of the restore command.
    if (QWidget* h = hauptfenster())
        if (auto* a = h->findChild<QAction*>(QStringLiteral("C_MItem_Sicherungsdateiladen")))
            C_MItem_Sicherungsdateiladen->setEnabled(a->isEnabled());
    vetlonbefehleVerbinden();
    wartungVerbinden();
    prueflisteVerbinden();
}

TC_FORM_Editor::~TC_FORM_Editor() { V_BL_EditorOffen = --s_anzahl > 0; }

QAction* TC_FORM_Editor::aktion(QMenu* menue, const char* name, const QString& text, const QKeySequence& taste)
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    if (!taste.isEmpty())
        a->setShortcut(taste);
    if (menue)
        menue->addAction(a);
    return a;
}

QAction* TC_FORM_Editor::knopf(const char* name, const QString& hinweis)
{
    QAction* a = C_TBa_Editor->addAction(hinweis);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(hinweis);
    return a;
}

void TC_FORM_Editor::oberflaecheAnlegen()
{
    C_MItem_Datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    C_MItem_Datei->setObjectName(QStringLiteral("C_MItem_Datei"));
    C_MItem_speichern = aktion(C_MItem_Datei, "C_MItem_speichern", QStringLiteral("&Speichern"), QKeySequence(QStringLiteral("Ctrl+S")));
    C_MItem_letzte_Version_laden = aktion(C_MItem_Datei, "C_MItem_letzte_Version_laden",
                                          QStringLiteral("Zuletzt gespeicherte Version &laden"), QKeySequence(QStringLiteral("Ctrl+L")));
    C_MItem_Neu_erstellen = aktion(C_MItem_Datei, "C_MItem_Neu_erstellen", QStringLiteral("&Neu erstellen"), QKeySequence(QStringLiteral("Ctrl+N")));
    C_MItem_Datei->addSeparator();
    C_MItem_SicherungErstellen = aktion(C_MItem_Datei, "C_MItem_SicherungErstellen", QStringLiteral("Sicherung &erstellen..."),
                                        QKeySequence(QStringLiteral("Ctrl+E")));
    C_MItem_Sicherungsdateiladen = aktion(C_MItem_Datei, "C_MItem_Sicherungsdateiladen",
                                          QStringLiteral("autom. Sicherungsdatei wiederherstellen..."), QKeySequence(QStringLiteral("Ctrl+U")));
    C_MItem_SicherungWiederherstellen = aktion(C_MItem_Datei, "C_MItem_SicherungWiederherstellen",
                                               QStringLiteral("Sicherung &wiederherstellen..."), QKeySequence(QStringLiteral("Ctrl+W")));
    C_MItem_Datei->addSeparator();
    C_MItem_Ende = aktion(C_MItem_Datei, "C_MItem_Ende", QStringLiteral("&Beenden"), QKeySequence(QStringLiteral("Ctrl+Q")));

    C_MItem_Bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    C_MItem_Bearbeiten->setObjectName(QStringLiteral("C_MItem_Bearbeiten"));
    C_MItem_Rueckgaengig = aktion(C_MItem_Bearbeiten, "C_MItem_Rueckgaengig", QStringLiteral("&Rückgängig"), QKeySequence(QStringLiteral("Ctrl+Z")));
    C_MItem_Bearbeiten->addSeparator();
    C_MItem_Ausschneiden = aktion(C_MItem_Bearbeiten, "C_MItem_Ausschneiden", QStringLiteral("&Ausschneiden"), QKeySequence(QStringLiteral("Ctrl+X")));
    C_MItem_Kopieren = aktion(C_MItem_Bearbeiten, "C_MItem_Kopieren", QStringLiteral("&Kopieren"), QKeySequence(QStringLiteral("Ctrl+C")));
    C_MItem_Einfuegen = aktion(C_MItem_Bearbeiten, "C_MItem_Einfuegen", QStringLiteral("&Einfügen"), QKeySequence(QStringLiteral("Ctrl+V")));
    C_MItem_AllesMarkieren = aktion(C_MItem_Bearbeiten, "C_MItem_AllesMarkieren", QStringLiteral("Alles &markieren"),
                                    QKeySequence(QStringLiteral("Ctrl+A")));
    C_MItem_Bearbeiten->addSeparator();
    C_MItem_GeheZu = aktion(C_MItem_Bearbeiten, "C_MItem_GeheZu", QStringLiteral("&Gehe zu Zeile..."), QKeySequence(QStringLiteral("Ctrl+G")));
    C_MItem_Leerzeile = aktion(C_MItem_Bearbeiten, "C_MItem_Leerzeile", QStringLiteral("Leerzeile einfügen"), QKeySequence(QStringLiteral("Alt+4")));
    C_MItem_Vetlonaendern = aktion(C_MItem_Bearbeiten, "C_MItem_Vetlonaendern", QStringLiteral("Vetlon ändern"));
    C_MItem_VetlonKopieren = aktion(C_MItem_Bearbeiten, "C_MItem_VetlonKopieren", QStringLiteral("Vetlon kopieren"));
    C_MItem_VetlonVerschieben = aktion(C_MItem_Bearbeiten, "C_MItem_VetlonVerschieben", QStringLiteral("Vetlon verschieben"));
    C_MItem_Zeileloeschen = aktion(C_MItem_Bearbeiten, "C_MItem_Zeileloeschen", QStringLiteral("Zeile löschen"));

    C_MItem_Extras = menuBar()->addMenu(QStringLiteral("E&xtras"));
    C_MItem_Extras->setObjectName(QStringLiteral("C_MItem_Extras"));
    C_MItem_Vetlonblockzeilenschutz = aktion(C_MItem_Extras, "C_MItem_Vetlonblockzeilenschutz",
                                             QStringLiteral("Vetlonblockzeilenschutz (Einleitungs- und Endezeile)"));
    C_MItem_Vetlonblockzeilenschutz->setCheckable(true);
    C_MItem_Vetlonblockzeilenschutz->setChecked(true);
    C_MItem_Cursor = aktion(C_MItem_Extras, "C_MItem_Cursor", QStringLiteral("&Breiter Cursor"));
    C_MItem_Cursor->setCheckable(true);

    C_TBa_Editor = addToolBar(QStringLiteral("Symbolleiste"));
    C_TBa_Editor->setObjectName(QStringLiteral("C_TBa_Editor"));
    C_TBu_speichern = knopf("C_TBu_speichern", QStringLiteral("Speichern"));
    C_TBu_laden = knopf("C_TBu_laden", QStringLiteral("Zuletzt gespeicherte Version laden"));
    C_TBu_rueckgaengig = knopf("C_TBu_rueckgaengig", QStringLiteral("Rückgängig"));
    C_TBu_ausschneiden = knopf("C_TBu_ausschneiden", QStringLiteral("Ausschneiden"));
    C_TBu_kopieren = knopf("C_TBu_kopieren", QStringLiteral("Den markierten Text kopieren."));
    C_TBu_einfuegen = knopf("C_TBu_einfuegen", QStringLiteral("Einfügen"));
    C_TBu_leerzeile = knopf("C_TBu_leerzeile", QStringLiteral("Leerzeile einfügen"));
    C_TBu_aendern = knopf("C_TBu_aendern", QStringLiteral("Vetlon ändern"));
    C_TBu_kopierenVetlon = knopf("C_TBu_kopierenVetlon", QStringLiteral("Vetlon kopieren"));
    C_TBu_verschieben = knopf("C_TBu_verschieben", QStringLiteral("Vetlon verschieben"));
    C_TBu_loeschen = knopf("C_TBu_loeschen", QStringLiteral("Zeile löschen"));

    auto* flaeche = new QWidget(this);
    auto* senkrecht = new QVBoxLayout(flaeche);
    senkrecht->setContentsMargins(0, 0, 0, 0);
    senkrecht->setSpacing(0);
    C_TC_Vetlonblock = new QTabBar(flaeche);
    C_TC_Vetlonblock->setObjectName(QStringLiteral("C_TC_Vetlonblock"));
    C_TC_Vetlonblock->setExpanding(false);
    C_TC_Vetlonblock->setUsesScrollButtons(true);
    for (const QString& r : kReiter)
        C_TC_Vetlonblock->addTab(r);
    senkrecht->addWidget(C_TC_Vetlonblock);

    C_RE_Vetlon = new QPlainTextEdit(flaeche);
    C_RE_Vetlon->setObjectName(QStringLiteral("C_RE_Vetlon"));
    C_RE_Vetlon->setLineWrapMode(QPlainTextEdit::NoWrap);
    C_RE_Vetlon->setWordWrapMode(QTextOption::NoWrap);
    senkrecht->addWidget(C_RE_Vetlon, 1);
    C_LSBX_Fehler = new QListWidget(flaeche);
    C_LSBX_Fehler->setObjectName(QStringLiteral("C_LSBX_Fehler"));
    C_LSBX_Fehler->hide();
    senkrecht->addWidget(C_LSBX_Fehler, 1);

    auto* leiste = new QWidget(flaeche);
    leiste->setObjectName(QStringLiteral("C_GRBX_PSBT"));
    auto* waagrecht = new QHBoxLayout(leiste);
    auto pknopf = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, leiste);
        b->setObjectName(QLatin1String(name));
        waagrecht->addWidget(b);
        return b;
    };
    C_PSBT_neu = pknopf("C_PSBT_neu", QStringLiteral("Vetlon &eingeben 1"));
    C_PSBT_aendern = pknopf("C_PSBT_aendern", QStringLiteral("Vetlon ä&ndern 2"));
    C_PSBT_loeschen = pknopf("C_PSBT_loeschen", QStringLiteral("Zeile &löschen 3"));
    C_PSBT_leerzeile = pknopf("C_PSBT_leerzeile", QStringLiteral("Leerzeile einfügen &4"));
    senkrecht->addWidget(leiste);
    setCentralWidget(flaeche);

    C_SBAR_Editor = statusBar();
    C_SBAR_Editor->setObjectName(QStringLiteral("C_SBAR_Editor"));
    C_SBAR_Editor->setToolTip(QStringLiteral("Zeigt die aktuelle Cursorposition"));

    C_PopupMenu_Editor = new QMenu(this);
    C_PopupMenu_Editor->setObjectName(QStringLiteral("C_PopupMenu_Editor"));
    C_PopupMenu_Editor->addActions({C_MItem_Rueckgaengig, C_MItem_Ausschneiden, C_MItem_Kopieren, C_MItem_Einfuegen,
                                    C_MItem_AllesMarkieren, C_MItem_Leerzeile});
    C_RE_Vetlon->setContextMenuPolicy(Qt::CustomContextMenu);

    // The window's design: nothing to save, nothing to undo yet.
    speicherbefehle(false);
    rueckgaengigbefehle(false);
}

void TC_FORM_Editor::befehleVerbinden()
{
    connect(C_RE_Vetlon, &QPlainTextEdit::textChanged, this, [this] {
        m_rahmenVeraltet = true;
        if (!m_aenderungAus)
            C_RE_VetlonChange();
    });
    connect(C_RE_Vetlon, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& p) {
        C_MItem_BearbeitenClick();
        C_PopupMenu_Editor->popup(C_RE_Vetlon->mapToGlobal(p));
    });
    connect(C_MItem_Bearbeiten, &QMenu::aboutToShow, this, [this] { C_MItem_BearbeitenClick(); });
    C_RE_Vetlon->installEventFilter(this);
    C_RE_Vetlon->viewport()->installEventFilter(this);  // the mouse acts on the viewport
    C_TC_Vetlonblock->installEventFilter(this);
    connect(C_TC_Vetlonblock, &QTabBar::currentChanged, this, [this] {
        if (!m_reiterIntern)
            C_TC_VetlonblockChange(this);
    });

    auto an = [this](QAction* a, void (TC_FORM_Editor::*f)()) { connect(a, &QAction::triggered, this, f); };
    an(C_MItem_speichern, &TC_FORM_Editor::C_MItem_speichernClick);
    an(C_TBu_speichern, &TC_FORM_Editor::C_MItem_speichernClick);
    an(C_MItem_letzte_Version_laden, &TC_FORM_Editor::C_MItem_letzte_Version_ladenClick);
    an(C_TBu_laden, &TC_FORM_Editor::C_MItem_letzte_Version_ladenClick);
    an(C_MItem_Neu_erstellen, &TC_FORM_Editor::C_MItem_Neu_erstellenClick);
    an(C_MItem_SicherungErstellen, &TC_FORM_Editor::C_MItem_SicherungErstellenClick);
    an(C_MItem_Sicherungsdateiladen, &TC_FORM_Editor::C_MItem_SicherungsdateiladenClick);
    an(C_MItem_SicherungWiederherstellen, &TC_FORM_Editor::C_MItem_SicherungWiederherstellenClick);
    an(C_MItem_Ende, &TC_FORM_Editor::C_MItem_EndeClick);
    an(C_MItem_Rueckgaengig, &TC_FORM_Editor::C_MItem_RueckgaengigClick);
    an(C_TBu_rueckgaengig, &TC_FORM_Editor::C_MItem_RueckgaengigClick);
    an(C_MItem_Ausschneiden, &TC_FORM_Editor::C_MItem_AusschneidenClick);
    an(C_TBu_ausschneiden, &TC_FORM_Editor::C_MItem_AusschneidenClick);
    an(C_MItem_Kopieren, &TC_FORM_Editor::C_MItem_KopierenClick);
    an(C_TBu_kopieren, &TC_FORM_Editor::C_MItem_KopierenClick);
    an(C_MItem_Einfuegen, &TC_FORM_Editor::C_MItem_EinfuegenClick);
    an(C_TBu_einfuegen, &TC_FORM_Editor::C_MItem_EinfuegenClick);
    an(C_MItem_Vetlonblockzeilenschutz, &TC_FORM_Editor::C_MItem_VetlonblockzeilenschutzClick);
    an(C_MItem_Cursor, &TC_FORM_Editor::C_MItem_CursorClick);
    C_TC_Vetlonblock->setMouseTracking(true);
    connect(C_MItem_AllesMarkieren, &QAction::triggered, C_RE_Vetlon, &QPlainTextEdit::selectAll);
    connect(C_MItem_GeheZu, &QAction::triggered, this, [this] { C_MItem_GeheZuClick(C_MItem_GeheZu); });
    auto leer = [this](QObject* s) {
        // Ctrl held: the entry dialog opens on the new line.
        C_PSBT_leerzeileClick((QApplication::keyboardModifiers() & Qt::ControlModifier) ? nullptr : s);
    };
    connect(C_MItem_Leerzeile, &QAction::triggered, this, [=] { leer(C_MItem_Leerzeile); });
    connect(C_TBu_leerzeile, &QAction::triggered, this, [=] { leer(C_TBu_leerzeile); });
    connect(C_PSBT_leerzeile, &QPushButton::clicked, this, [=] { leer(C_PSBT_leerzeile); });
}

bool TC_FORM_Editor::sichtbar() const { return isVisible(); }

void TC_FORM_Editor::closeEvent(QCloseEvent* e)
{
    // The save commands are the document's changed mark.
    if (!geaendert()) {
        e->accept();
        fensterSchliessen();
        return;
    }
    int antwort = 6;  // a hidden editor saves without asking
    if (sichtbar())
        antwort = frage(QStringLiteral("Die Vetlondatei vetlon.dat wurde geändert.\r\rÄnderungen speichern ?"), true);
    if (antwort == 2) {
        e->ignore();
        return;
    }
    if (antwort == 6 && !F_DateiSpeichern() && sichtbar()) {
        e->ignore();
        return;
    }
    e->accept();
    fensterSchliessen();
}

void TC_FORM_Editor::fensterSchliessen()
{
    if (sichtbar() && m_einstellungen)
        m_einstellungen->P_WriteIni(this, C_RE_Vetlon, QStringLiteral("Editor"));
}

void TC_FORM_Editor::C_MItem_EndeClick() { close(); }

} // namespace vetlon
