// The main window: construction, creation, first showing, settings application and end.
#include "mainwindow/haupt.h"
#include "editing/editor.h"
#include "mainwindow/hintergrundwartung.h"
#include "mainwindow/updatesuche.h"
#include "dialogs/bildleiste.h"
#include "mainwindow/sicherungen.h"
#include "reminders/tray.h"

#include <QAction>
#include <QApplication>
#include <QSystemTrayIcon>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "dialogs/dialograhmen.h"
#include "platform/meldungen.h"
#include "platform/gui/reiterzeile.h"

namespace vetlon {

QString anwendungstitel() { return QStringLiteral("Vetlon - Ihr persönlicher Terminplaner"); }

namespace {

// Appends a slash to a non-empty folder that lacks one, so file names can be joined directly:
// "C:/daten" becomes "C:/daten/", "C:/daten/" stays as is, and an empty string stays empty so that
// FormCreate can still tell that no data folder was given.
QString mitSchraegstrich(QString ordner)
{
    if (!ordner.isEmpty() && !ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return ordner;
}

// The built-in picture of the picture bar, 680 x 100 pixels.
QPixmap standardbild()
{
    // Drawn at the size the picture bar label gets in flaecheAnlegen; that label, with scaled
    // contents, receives copies of this picture.
    QPixmap bild(680, 100);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 680, 100);
    verlauf.setColorAt(0.0, QColor(0x1f, 0x4e, 0x8c));
    verlauf.setColorAt(0.6, QColor(0x5f, 0x9e, 0xd6));
    verlauf.setColorAt(1.0, QColor(0xf2, 0xc1, 0x4e));
    p.fillRect(bild.rect(), verlauf);
    QFont f = p.font();
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(QRect(24, 0, 640, 100), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Vetlon"));
    return bild;
}

} // namespace

// Builds the controls, menus and tool bars first, then runs FormCreate, which needs the calendar
// and the alarm timer that flaecheAnlegen creates, and connects the command groups of the other
// modules last. The data folder is normalised by mitSchraegstrich; an empty program folder falls
// back to the folder of the executable.
TC_FORM_Haupt::TC_FORM_Haupt(Meldungen& meldungen, const Uhr& uhr, Desktop& desktop, Dateischreiber& schreiber,
                             const QString& datenordner, const QString& programmordner, QWidget* parent)
    : QMainWindow(parent),
      m_meldungen(meldungen),
      m_uhr(uhr),
      m_desktop(desktop),
      m_schreiber(schreiber),
      m_host(*this, meldungen),
      m_engine(m_host, uhr, schreiber),
      einstellungen(m_engine, meldungen, desktop),
      m_datenordner(mitSchraegstrich(datenordner)),
      m_programmordner(mitSchraegstrich(programmordner.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                 : programmordner))
{
    setObjectName(QStringLiteral("C_FORM_Haupt"));
    setWindowTitle(QStringLiteral("Vetlon"));
    // The settings store reaches this window through these two pointers; abschnittGelesen and
    // einstellungenAnwenden are the window's side of that exchange.
    einstellungen.haupt = this;
    einstellungen.ziel = this;

    flaecheAnlegen();
    menuesAnlegen();
    symbolleistenAnlegen();
    optionenVerbinden();
    countdownVerbinden();
    anzeigeVerbinden();
    // The menu item and the tray menu's Beenden both end through C_MItem_EndeClick, that is
    // through close and closeEvent.
    connect(C_MItem_Ende, &QAction::triggered, this, [this] { C_MItem_EndeClick(C_MItem_Ende); });
    connect(C_KMItem_Beenden, &QAction::triggered, this, [this] { C_MItem_EndeClick(C_KMItem_Beenden); });
    connect(C_MItem_Updatesuche, &QAction::triggered, this, [this] { C_MItem_UpdatesucheClick(C_MItem_Updatesuche); });
    connect(C_MItem_EinstellungenExportieren, &QAction::triggered, this,
            [this] { C_MItem_EinstellungenExportierenClick(C_MItem_EinstellungenExportieren); });
    connect(C_MItem_EinstellungenImportieren, &QAction::triggered, this,
            [this] { C_MItem_EinstellungenImportierenClick(C_MItem_EinstellungenImportieren); });
    connect(C_MItem_aktEinstellung, &QAction::triggered, this,
            [this] { C_MItem_aktEinstellungClick(C_MItem_aktEinstellung); });

    setMinimumSize(410, 410);
    resize(720, 520);
    FormCreate();
    blockbefehleVerbinden();
    bildleisteVerbinden();
    erinnerungenVerbinden();
    extrasVerbinden();
    sicherungenVerbinden();
    editorVerbinden();
    vetlonbefehleVerbinden();
    wartungVerbinden();
    kalendertageVerbinden();
}

TC_FORM_Haupt::~TC_FORM_Haupt()
{
    // An open editor goes first, while the engine and the settings it works on still exist;
    // its end then asks for no reload.
    if (vetloneditor) {
        // Handlers tied to the editor's destroyed signal are cut first, so deleting it here runs
        // none of the editor-end handling against a window being torn down; the QPointer is null
        // afterwards.
        QObject::disconnect(vetloneditor.data(), &QObject::destroyed, nullptr, nullptr);
        delete vetloneditor.data();
    }
}

// Creates the client area's controls as children of m_flaeche; only the tab bar row and the
// display inside m_ansichtsflaeche use a Qt layout.
void TC_FORM_Haupt::flaecheAnlegen()
{
    // The client area is laid out by FormResize, pixel by pixel.
    m_flaeche = new QWidget(this);
    m_flaeche->setObjectName(QStringLiteral("hauptflaeche"));
    setCentralWidget(m_flaeche);
    // The filter sends resizes of the client area to FormResize and a mouse press on it to the
    // countdown's deactivation.
    m_flaeche->installEventFilter(this);

    C_TBa_Vetlon = new QToolBar(m_flaeche);
    C_TBa_Vetlon->setObjectName(QStringLiteral("C_TBa_Vetlon"));
    C_TBa_Vetlon->setMovable(false);

    C_Bild_Bildleiste = new QLabel(m_flaeche);
    C_Bild_Bildleiste->setObjectName(QStringLiteral("C_Bild_Bildleiste"));
    C_Bild_Bildleiste->setScaledContents(true);
    C_Bild_Bildleiste->resize(680, 100);
    C_Bild_Standardbild = new QLabel(m_flaeche);
    C_Bild_Standardbild->setObjectName(QStringLiteral("C_Bild_Standardbild"));
    C_Bild_Standardbild->setPixmap(standardbild());
    C_Bild_Standardbild->hide();
    C_Bild_Biorhythmogramm = new QLabel(m_flaeche);
    C_Bild_Biorhythmogramm->setObjectName(QStringLiteral("C_Bild_Biorhythmogramm"));
    C_Bild_Biorhythmogramm->setScaledContents(true);
    C_Bild_Biorhythmogramm->resize(558, 0);

    C_MCal_Kalender = new QCalendarWidget(m_flaeche);
    C_MCal_Kalender->setObjectName(QStringLiteral("C_MCal_Kalender"));
    // German locale, weeks starting on Monday and ISO week numbers in the side column.
    C_MCal_Kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    C_MCal_Kalender->setFirstDayOfWeek(Qt::Monday);
    C_MCal_Kalender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    C_TBa_Kalender = new QToolBar(m_flaeche);
    C_TBa_Kalender->setObjectName(QStringLiteral("C_TBa_Kalender"));
    C_TBa_Kalender->setMovable(false);

    m_ansichtsflaeche = new QWidget(m_flaeche);
    m_ansichtsflaeche->setObjectName(QStringLiteral("ansichtsflaeche"));
    auto* spalte = new QVBoxLayout(m_ansichtsflaeche);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    C_TC_Vetlonansicht = new QTabBar(m_ansichtsflaeche);
    C_TC_Vetlonansicht->setObjectName(QStringLiteral("C_TC_Vetlonansicht"));
    C_TC_Vetlonansicht->setExpanding(false);
    // Mouse tracking lets the tab bar report moves without a pressed button, which the filter
    // turns into tab hints.
    C_TC_Vetlonansicht->setMouseTracking(true);
    C_TC_Vetlonansicht->installEventFilter(this);
    for (const QString& reiter : ansichtsreiter(false))
        C_TC_Vetlonansicht->addTab(reiter);
    C_RE_VetlonAnzeige = new Vetlonanzeige(m_ansichtsflaeche);
    C_RE_VetlonAnzeige->setObjectName(QStringLiteral("C_RE_VetlonAnzeige"));
    auto* reiterzeile = new Reiterzeile(C_TC_Vetlonansicht, m_ansichtsflaeche);
    reiterzeile->setObjectName(QStringLiteral("reiterzeile"));
    spalte->addWidget(reiterzeile);
    spalte->addWidget(C_RE_VetlonAnzeige, 1);
    C_RE_Druck = new QPlainTextEdit(m_flaeche);
    C_RE_Druck->setObjectName(QStringLiteral("C_RE_Druck"));
    C_RE_Druck->hide();
    // m_reiterIntern is set while code selects a tab, as abschnittGelesen does for the standard
    // view, so only the user's tab changes trigger C_TC_VetlonansichtChange.
    connect(C_TC_Vetlonansicht, &QTabBar::currentChanged, this, [this] {
        if (!m_reiterIntern)
            C_TC_VetlonansichtChange(C_TC_Vetlonansicht);
    });

    C_GRBX_PSBT = new QGroupBox(m_flaeche);
    C_GRBX_PSBT->setObjectName(QStringLiteral("C_GRBX_PSBT"));
    C_GRBX_PSBT->resize(720, kSchaltflaechenHoehe);
    auto knopf = [this](const char* name, const QString& text, const QString& hinweis) {
        auto* k = new QPushButton(text, C_GRBX_PSBT);
        k->setObjectName(QLatin1String(name));
        k->setToolTip(hinweis);
        return k;
    };
    C_PSBT_neu = knopf("C_PSBT_neu", QStringLiteral("Neuer Vetlon"), QStringLiteral("Neuen Vetlon eingeben."));
    C_PSBT_aendern =
        knopf("C_PSBT_aendern", QStringLiteral("Vetlon ändern"), QStringLiteral("Den ausgewählten Vetlon ändern."));
    C_PSBT_loeschen =
        knopf("C_PSBT_loeschen", QStringLiteral("Vetlon löschen"), QStringLiteral("Den ausgewählten Vetlon löschen."));
    C_PSBT_Vetloneditor =
        knopf("C_PSBT_Vetloneditor", QStringLiteral("Vetloneditor"), QStringLiteral("Vetloneditor aufrufen."));

    // Both timers tick once a second; the alarm timer starts in FormCreate, the countdown timer
    // only in P_EinstellungenSetzen when a countdown is set at start.
    C_Timer_Haupt = new QTimer(this);
    C_Timer_Haupt->setObjectName(QStringLiteral("C_Timer_Haupt"));
    C_Timer_Haupt->setInterval(1000);
    C_Timer_Alarm = new QTimer(this);
    C_Timer_Alarm->setObjectName(QStringLiteral("C_Timer_Alarm"));
    C_Timer_Alarm->setInterval(1000);
}

// Sets the engine's start state: calendar limits shared by the calendar widget and the engine, a
// random seed from the clock, today as evaluation date, timer day and selected calendar date, the
// help file and the data folder, then the Extras section before the alarm timer starts.
void TC_FORM_Haupt::FormCreate()
{
    V_RD_Formatierung = Formatierung::deutsch();
    C_MCal_Kalender->setDateRange(datumAusTag(kalenderMinimum()), datumAusTag(kalenderMaximum()));
    m_engine.optionen.kalenderMinimum = kalenderMinimum();
    m_engine.optionen.kalenderMaximum = kalenderMaximum();
    // The seed is the current time in milliseconds, cut to 32 bits, so the random sequence varies
    // from start to start.
    m_engine.zufall.seed(std::uint32_t(m_uhr.jetzt().toMSecsSinceEpoch()));
    m_engine.V_SL_Vetlondatei.clear();
    const int heute = m_engine.heute();
    m_engine.V_IN_Auswertungsdatum = heute;
    V_IN_Timertag = heute;
    C_MCal_Kalender->setSelectedDate(datumAusTag(heute));
    m_engine.V_IN_Fehlerdialog = 1;
    m_engine.V_BL_Folgeausgabe = false;
    m_engine.V_ST_Version = QStringLiteral("19.00");
    m_engine.V_ST_Versionsjahr = QStringLiteral("2022");
    hilfedatei = m_programmordner + QStringLiteral("vetlon.chm");
    m_engine.programmordner = m_programmordner;
    // No data folder given: the engine determines its own save path.
    if (m_datenordner.isEmpty())
        m_engine.P_Speicherpfad_ermitteln();
    else
        m_engine.V_ST_Speicherpfad = m_datenordner;
    P_ReadIni(nullptr, nullptr, QStringLiteral("Extras"));
    C_Timer_Alarm->start();
}

// Every show clears m_endet, so a window shown again after a close can be closed, and write its
// settings, once more; FormShow and the automatic update check run only on the first show.
void TC_FORM_Haupt::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    m_endet = false;
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
        // In the background once the window is there: a slow or hostile server must not hold
        // the start or the alarms up.
        if (C_MItem_AutoUpdate->isChecked())
            C_MItem_UpdatesucheClick(nullptr);
    }
}

// Applies the stored settings, loads the appointment file and evaluates once. When loading fails
// only the tabs are set, and the backup commands keep their state.
void TC_FORM_Haupt::FormShow()
{
    C_RE_Druck->hide();
    P_EinstellungenSetzen(QStringLiteral("FormCreate"));
    // The biorhythm chart is drawn here once the chart is part of the window.
    P_ReadIni(nullptr, nullptr, QStringLiteral("Vetlonende"));
    if (!m_engine.F_DateiLaden()) {
        P_Reiter();
        return;
    }
    // Elapsed appointments go first when the user wants that at start; the one evaluation below
    // then sees the file without them.
    if (C_MItem_LoeschenStart->isChecked()
        && verstricheneBeimStart(*this, einstellungen.werte.V_IN_LoeschenFrist))
        m_engine.F_DateiLaden();
    auswerten();
    // The backup commands are enabled exactly when vetlon.bak exists in the data folder.
    const bool sicherung = QFileInfo::exists(m_engine.V_ST_Speicherpfad + QStringLiteral("vetlon.bak"));
    C_TBu_Sicherungsdatei->setEnabled(sicherung);
    C_MItem_Sicherungsdateiladen->setEnabled(sicherung);
}

// Reads the window's sections in a fixed order and applies the picture bar between them;
// V_ST_aufruf names the caller, which picks the wording of the picture error and decides whether
// the start-only steps, minimizing and the countdown, run.
void TC_FORM_Haupt::P_EinstellungenSetzen(const QString& V_ST_aufruf)
{
    P_ReadIni(this, C_RE_VetlonAnzeige, QStringLiteral("Haupt"));
    for (const char* abschnitt : {"Vetlonblock", "VBlockfarbe", "Farbdialog", "Anzeige"})
        P_ReadIni(nullptr, nullptr, QLatin1String(abschnitt));

    // The picture bar: the stored picture, else the built-in one.
    const QPixmap eingebaut = C_Bild_Standardbild->pixmap();
    // Random picture with the bar visible: the built-in picture is placed now and the picture bar
    // object is told that the settings were applied; in every other case the stored picture path
    // is tried.
    if (!(C_MItem_Zufallsbild->isChecked() && C_MItem_Bildleiste->isChecked())) {
        const QFileInfo bild(V_ST_Bildpfad);
        // An empty path, or one that is no file, falls back to the built-in picture without a
        // message.
        if (!V_ST_Bildpfad.isEmpty() && bild.isFile()) {
            QString fehler;
            if (!bildLaden(C_Bild_Bildleiste, V_ST_Bildpfad, &fehler)) {
                C_Bild_Bildleiste->setPixmap(eingebaut);
                C_MItem_Standardbild->setChecked(true);
                if (C_MItem_Bildleiste->isChecked()) {
                    const QString wer = V_ST_aufruf == QLatin1String("C_MItem_EinstellungenImportierenClick")
                                            ? QStringLiteral("Das in den importierten Vetloneinstellungen genutzte")
                                            : QStringLiteral("Das bislang in Vetlon genutzte");
                    Box box;
                    box.art = Boxart::Fehler;
                    box.text = QStringLiteral("A C H T U N G ! ! !\r\r") + wer +
                               QStringLiteral(" Bild der Bildleiste konnte nicht geladen werden. Die Fehlermeldung"
                                              " lautet: ") +
                               fehler +
                               QStringLiteral(".\rVetlon verwendet daher die Option Standardbild anzeigen.\r\r"
                                              "Im Menü Ansicht -> Bildleiste -> \"Bild auswählen...\" kann ein "
                                              "anderes Bild ausgewählt werden.");
                    m_meldungen.melden(Ton::Warnung, box);
                }
                // The broken file name is dropped and only its folder is kept, with a slash:
                // "/bilder/urlaub.png" becomes "/bilder/", which is no file, so the next run takes
                // the quiet fallback above.
                V_ST_Bildpfad = bild.absolutePath() + QLatin1Char('/');
                P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
            }
        } else {
            C_Bild_Bildleiste->setPixmap(eingebaut);
            C_MItem_Standardbild->setChecked(true);
        }
    } else {
        C_Bild_Bildleiste->setPixmap(eingebaut);
        if (bildleiste)
            bildleiste->einstellungenAngewendet();
    }

    for (const char* abschnitt : {"Vetlonansicht", "Tooltipp", "Wecker", "Alarm", "Extras"})
        P_ReadIni(nullptr, nullptr, QLatin1String(abschnitt));
    const bool start = V_ST_aufruf == QLatin1String("FormCreate");
    if (start && C_MItem_MinimiertStarten->isChecked()) {
        P_Timer();
        // Queued, so the window is minimized after the current show has finished.
        QMetaObject::invokeMethod(this, [this] { anwendungMinimieren(*this); }, Qt::QueuedConnection);
    }
    P_ReadIni(nullptr, nullptr, QStringLiteral("Timer"));
    // The countdown runs only when one is set and the program did not start minimized; the
    // deactivate command becomes available with it.
    if (start && V_IN_Timer > 0 && !C_MItem_MinimiertStarten->isChecked()) {
        C_Timer_Haupt->start();
        C_MItem_TimerDeaktivieren->setEnabled(true);
    }
    // The layout comes last, after the sections that switch parts of the window on or off.
    FormResize();
}

void TC_FORM_Haupt::P_ReadIni(QWidget* Form, QWidget* Text, const QString& Section)
{
    einstellungen.P_ReadIni(Form, Text, Section);
}

void TC_FORM_Haupt::P_WriteIni(QWidget* Form, QWidget* Text, const QString& Section)
{
    einstellungen.P_WriteIni(Form, Text, Section);
}

// Reacts to one section the store has just read; sections not named here need nothing from the
// window.
void TC_FORM_Haupt::abschnittGelesen(const QString& abschnitt)
{
    if (abschnitt == QLatin1String("Vetlonansicht")) {
        // The standard view becomes the selected tab without evaluating yet.
        m_reiterIntern = true;
        C_TC_Vetlonansicht->setCurrentIndex(ansichtVon(einstellungen.werte.V_WD_Vetlonansicht));
        m_reiterIntern = false;
    } else if (abschnitt == QLatin1String("Wecker")) {
        // While the countdown timer runs, the caption is left to the countdown.
        if (!C_Timer_Haupt->isActive())
            setWindowTitle(weckerTitel(V_BL_Weckerzustand, V_WD_Weckzeit));
    } else if (abschnitt == QLatin1String("Tooltipp")) {
        C_TC_Vetlonansicht->setToolTipDuration(einstellungen.werte.V_IN_Anzeigedauer);
    } else if (abschnitt == QLatin1String("Anzeige")) {
        ansichtsoptionenAnwenden();
        optionenUebernehmen();
    } else if (abschnitt == QLatin1String("Haupt")) {
        optionenUebernehmen();
    }
}

// Called by the store after an import or reload: the settings are applied, and an evaluation runs
// only when a file is loaded.
void TC_FORM_Haupt::einstellungenAnwenden(const QString& aufruf)
{
    P_EinstellungenSetzen(aufruf);
    // The biorhythm chart is redrawn here once the chart is part of the window.
    if (m_engine.V_BL_DateiGeladen)
        auswerten();
}

// Menu check marks go to the engine options first, so the evaluation uses the current menu state;
// then the selected tab sets the view.
void TC_FORM_Haupt::auswerten()
{
    optionenUebernehmen();
    m_engine.ansicht = ansichtVon(C_TC_Vetlonansicht->currentIndex());
    m_engine.P_Auswertung();
}

void TC_FORM_Haupt::C_MItem_EndeClick(QObject* Sender)
{
    (void)Sender;
    // No help viewer is kept open by the program, so closing the window is all.
    close();
}

namespace {
// The dialogs that wait in their own loops close as if cancelled, so that those loops return;
// a dialog that refuses its Cancel is closed all the same. Alarm windows wait in no loop and
// stay until the main window takes them along.
void wartendeDialogeAbbrechen()
{
    // Each pass takes the last visible modal dialog in the top-level list; the QPointer notices a
    // dialog that deleted itself on close, and done(Rejected) ends one that stayed visible. The
    // loop ends when no modal dialog is visible.
    for (;;) {
        QDialog* offen = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowModality() != Qt::NonModal)
                offen = d;
        if (!offen)
            return;
        const QPointer<QDialog> d = offen;
        d->close();
        if (d && d->isVisible())
            d->done(QDialog::Rejected);
    }
}
} // namespace

void TC_FORM_Haupt::closeEvent(QCloseEvent* e)
{
    // Accepted at once, so every return below lets the window close unless the editor's Cancel
    // ignores the event.
    e->accept();
    // A second close while the first one's dialogs unwind (the tray's "Beenden" inside a question
    // that the countdown's end left open) ends nothing more and writes nothing twice.
    if (m_endet)
        return;
    // The editor's unsaved text: a visible editor is closed first and asks, as it does whenever
    // it closes; its Cancel keeps the program running.
    if (vetloneditor && vetloneditor->isVisible() && !vetloneditor->close()) {
        // m_endet stays false, so a later close runs the whole sequence again.
        e->ignore();
        return;
    }
    m_endet = true;
    // Settings are written before the signal: section Haupt with the window itself, then the
    // section for the program's end.
    P_Timer();
    P_WriteIni(this, nullptr, QStringLiteral("Haupt"));
    P_WriteIni(nullptr, nullptr, QStringLiteral("Vetlonende"));
    if (tray && tray->symbol())
        tray->symbol()->hide();
    // Closing the main window ends the program, also while it lies hidden in the tray, where
    // closing a hidden window would leave the program and its alarms running.
    C_Timer_Alarm->stop();
    C_Timer_Haupt->stop();
    // The timers are stopped before the signal, so no alarm or countdown tick fires while the
    // dialogs below unwind.
    emit programmende();
    wartendeDialogeAbbrechen();
}

void TC_FORM_Haupt::C_MItem_UpdatesucheClick(QObject* Sender)
{
    // It starts no installer; it runs in the background.
    updatesucheAusfuehren(*this, Sender);
}

namespace {
const QStringList kIniFilter = {QStringLiteral("Vetlon-Einstellungen (*.ini)"), QStringLiteral("alle Dateien (*)")};
} // namespace

// The file dialog of the settings export and import, in the folder of the last user copy.
static Dateiwahl einstellungsdatei(TC_FORM_Haupt& h, bool speichern, const QString& titel)
{
    // A save dialog for export and an open dialog for import, both suggesting vetlon.ini in the
    // store's backup folder with the ini filter.
    Dateiwahl w;
    w.speichern = speichern;
    w.titel = titel;
    w.ordner = h.einstellungen.sicherungsordner();
    w.name = QStringLiteral("vetlon.ini");
    w.filter = kIniFilter;
    // Only a new file gets the extension: a chosen file is taken by the name it has.
    if (speichern)
        w.endung = QStringLiteral("ini");
    return w;
}

void TC_FORM_Haupt::C_MItem_EinstellungenExportierenClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    const QString ziel =
        sicherungen->dateidialog(einstellungsdatei(*this, true, QStringLiteral("Vetloneinstellungen exportieren")));
    // An empty path is a cancelled dialog and leaves everything as it was.
    if (!ziel.isEmpty())
        einstellungen.einstellungenExportieren(ziel);
}

void TC_FORM_Haupt::C_MItem_EinstellungenImportierenClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    const QString quelle =
        sicherungen->dateidialog(einstellungsdatei(*this, false, QStringLiteral("Vetloneinstellungen importieren")));
    if (!quelle.isEmpty())
        einstellungen.einstellungenImportieren(quelle);
}

void TC_FORM_Haupt::C_MItem_aktEinstellungClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    einstellungen.einstellungenNeuLaden();
}

void TC_FORM_Haupt::C_MItem_VorClick(QObject* Sender) { schrittVorClick(Sender); }
void TC_FORM_Haupt::C_MItem_ZurueckClick(QObject* Sender) { schrittZurueckClick(Sender); }

bool TC_FORM_Haupt::eventFilter(QObject* obj, QEvent* e)
{
    // The mouse position is turned into a tab index, -1 over no tab, for the tab hint.
    if (obj == C_TC_Vetlonansicht && e->type() == QEvent::MouseMove) {
        C_TC_VetlonansichtMouseMove(C_TC_Vetlonansicht->tabAt(static_cast<QMouseEvent*>(e)->position().toPoint()));
    } else if (obj == m_flaeche) {
        if (e->type() == QEvent::MouseButtonPress)
            C_MItem_TimerDeaktivierenClick(this);
        else if (e->type() == QEvent::Resize)
            FormResize();
    }
    // Always passed on, so the tab bar and the client area still handle every event themselves.
    return QMainWindow::eventFilter(obj, e);
}

} // namespace vetlon
