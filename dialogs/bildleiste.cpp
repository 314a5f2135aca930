/*
 * Runs the picture bar: a label whose picture, height and stretching follow check marks in the
 * main menu and in its right-click popup. The constructor wires both sets of items to the same
 * handlers. The main-menu marks carry the state, which the handlers read, change and then save by
 * writing settings section "Anzeige", while the popup set is brought in line when the picture is
 * pressed. The handlers call one another, for instance to show a hidden bar, which also writes.
 * P_Zufallsbild serves this bar and the editor's, picking a random file from a bounded folder
 * search and falling back to the default picture.
 */
#include "dialogs/bildleiste.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QUrl>
#include <memory>

#include "dialogs/dateiwahl.h"
#include "dialogs/eingabe.h"
#include "platform/dateilesen.h"
#include "platform/gui/desktop.h"
#include "platform/meldungen.h"
#include "settings/einstellungen.h"

namespace vetlon {

namespace {

// Heading of the warning boxes; "\r\r" puts an empty line before the message.
const QString kAchtung = QStringLiteral("A C H T U N G ! ! !\r\r");

// Handlers flip items themselves with this, since the wrapper in the constructor undoes Qt's own
// tick.
void umschalten(QAction* a)
{
    a->setChecked(!a->isChecked());
}

} // namespace

// The folder part of a picture setting, with a trailing slash ("" when there is none).
QString ordnerteil(const QString& pfad)
{
    // "/a/b.jpg" gives "/a/", "/a/" stays as it is, and "b.jpg", without a slash, gives "".
    if (pfad.isEmpty() || pfad.endsWith(QLatin1Char('/')))
        return pfad;
    const int schnitt = pfad.lastIndexOf(QLatin1Char('/'));
    return schnitt < 0 ? QString() : pfad.left(schnitt + 1);
}

bool istOrdner(const QString& pfad)
{
    // An empty path counts as no folder without asking the file system.
    return !pfad.isEmpty() && QFileInfo(pfad).isDir();
}

// Endings without the dot; the search uses each as the mask "*" followed by the ending.
const QStringList& bildendungen()
{
    static const QStringList endungen = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                         QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("emf"),
                                         QStringLiteral("ico")};
    return endungen;
}

QString bildfilter()
{
    return QStringLiteral("Zulässigen Bilddateien (*.jpg *.jpeg *.bmp *.tif *.tiff *.emf *.ico);;alle Dateien (*)");
}

namespace {

// A picture folder such as "/" or a whole disk would keep the window frozen for minutes; the
// search looks into this many folders at most and picks among what it found there.
constexpr int kHoechstensOrdner = 5000;

// Depth-first: the subfolders are searched before the files of the folder itself. restOrdner is
// shared by the whole recursion and counts each folder visited, so once it reaches 0 no more
// folders are opened and what was found so far is the result.
void dateienSuchen(QStringList& FileList, const QString& RootFolder, const QStringList& Maske, bool Recurse,
                   int& restOrdner)
{
    if (restOrdner <= 0)
        return;
    --restOrdner;
    QString wurzel = RootFolder;
    if (!wurzel.endsWith(QLatin1Char('/')))
        wurzel += QLatin1Char('/');
    const QDir dir(wurzel);
    if (Recurse) {
        // Hidden folders are searched, but links to folders are not followed, so a link cannot
        // lead the search in a circle.
        const QStringList unterordner =
            dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort);
        for (const QString& name : unterordner)
            dateienSuchen(FileList, wurzel + name, Maske, Recurse, restOrdner);
    }
    for (const QString& m : Maske) {
        const QStringList treffer =
            dir.entryList({QStringLiteral("*") + m}, QDir::Files | QDir::Hidden, QDir::NoSort);
        // The listing passes a link to a pipe or a device; what it leads to must be a file.
        for (const QString& name : treffer)
            if (gewoehnlicheDatei(wurzel + name))
                FileList << wurzel + name;
    }
}

} // namespace

void FindAllFiles(QStringList& FileList, const QString& RootFolder, const QStringList& Maske, bool Recurse)
{
    // Each call starts with the full budget; FileList is appended to, not cleared.
    int restOrdner = kHoechstensOrdner;
    dateienSuchen(FileList, RootFolder, Maske, Recurse, restOrdner);
}

// On failure the label keeps its picture and, when fehler is given, it receives the reading or
// decoding message.
bool bildLaden(QLabel* bild, const QString& datei, QString* fehler)
{
    // Read through the one reader of the program, which opens no pipe or device; the picture's
    // kind is then told by its bytes.
    Dateiinhalt inhalt = dateiLesen(datei);
    if (!inhalt.ok) {
        if (fehler)
            *fehler = inhalt.fehler;
        return false;
    }
    // The buffer works on inhalt's bytes, which stay alive until the image has been read.
    QBuffer puffer(&inhalt.bytes);
    QImageReader leser(&puffer);
    const QImage geladen = leser.read();
    if (geladen.isNull()) {
        if (fehler)
            *fehler = leser.errorString();
        return false;
    }
    bild->setPixmap(QPixmap::fromImage(geladen));
    return true;
}

// Parented to the window, so the bar lives as long as the window does.
Bildleiste::Bildleiste(QWidget& fenster, const Bildleistenteile& teile, Einstellungsspeicher& einstellungen,
                       const Uhr& uhr, Desktop& desktop)
    : QObject(&fenster), m_fenster(fenster), m_teile(teile), m_einstellungen(einstellungen),
      m_meldungen(einstellungen.meldungen()), m_uhr(uhr), m_desktop(desktop)
{
    setObjectName(QStringLiteral("bildleiste"));

    // Checkable items tick themselves before triggered(); the handlers do the toggling, as the
    // popup twins and the calls from other commands need it.
    auto verbinden = [this](QAction* a, void (Bildleiste::*handler)(QObject*)) {
        connect(a, &QAction::triggered, this, [this, a, handler] {
            // Undoing Qt's tick leaves the sender as it was before the click, so a handler that
            // flips the main-menu item changes it once, whether the main or the popup item was
            // clicked.
            if (a->isCheckable())
                umschalten(a);
            (this->*handler)(a);
        });
    };
    // Both sets go to the same handlers, which act on the main-menu set.
    for (const Bildleistenpunkte& p : {m_teile.menue, m_teile.popupPunkte}) {
        verbinden(p.bildleiste, &Bildleiste::C_MItem_BildleisteClick);
        verbinden(p.strecken, &Bildleiste::C_MItem_Bild_streckenClick);
        verbinden(p.auswaehlen, &Bildleiste::C_MItem_Bild_auswaehlenClick);
        verbinden(p.standardbild, &Bildleiste::C_MItem_StandardbildClick);
        verbinden(p.zufallsbild, &Bildleiste::C_MItem_ZufallsbildClick);
        verbinden(p.ordnerZufallsbild, &Bildleiste::C_MItem_Ordner_ZufallsbildClick);
        verbinden(p.ordnerGemeinsam, &Bildleiste::C_MItem_Bildordner_gemeinsamClick);
        verbinden(p.suchen, &Bildleiste::C_MItem_Bild_suchenClick);
    }

    // An unstretched picture sits at the top left, as the bar has always shown it.
    QLabel* bild = m_teile.bild;
    bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bild->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup opens where the picture was right-clicked.
    connect(bild, &QWidget::customContextMenuRequested, this,
            [this, bild](const QPoint& p) { m_teile.popup->popup(bild->mapToGlobal(p)); });
    bild->installEventFilter(this);
}

bool Bildleiste::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == m_teile.bild && e->type() == QEvent::MouseButtonPress)
        C_Bild_BildleisteMouseDown();
    // The press is passed on, not consumed.
    return QObject::eventFilter(obj, e);
}

bool Bildleiste::bildleisteSichtbar() const
{
    // Visibility is the main menu's check mark, from which anwenden sets the height, not the
    // label's own state.
    return m_teile.menue.bildleiste->isChecked();
}

void Bildleiste::anzeigeSchreiben()
{
    m_einstellungen.P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
}

// Writes section "Anzeige", through showing the bar when it is hidden (which writes too).
void Bildleiste::schreibenOderZeigen()
{
    if (!bildleisteSichtbar())
        C_MItem_BildleisteClick(m_teile.menue.bildleiste);
    else
        anzeigeSchreiben();
}

void Bildleiste::standardbildZeigen(QLabel* bild)
{
    // A copy, so later changes to the bar's picture leave the default picture's label untouched.
    bild->setPixmap(m_teile.standardbild->pixmap().copy());
}

QString Bildleiste::ordnerBox(const QString& anfang, const QString& mitte) const
{
    return kAchtung + anfang + QStringLiteral("\r\r") + mitte +
           QStringLiteral("\r\rIm Menü Ansicht -> Bildleiste -> \"Ordner mit Zufallsbildern auswählen...\" kann ein "
                          "anderer Ordner ausgewählt werden.");
}

void Bildleiste::C_MItem_BildleisteClick(QObject* Sender)
{
    (void)Sender;
    const Bildleistenpunkte& m = m_teile.menue;
    // Hiding the bar also clears the default-picture mark; showing it with random pictures on
    // picks a new one first.
    umschalten(m.bildleiste);
    if (m.bildleiste->isChecked()) {
        if (m.zufallsbild->isChecked())
            P_Zufallsbild(m_einstellungen.werte.V_ST_Ordner_Zufallsbild, V_ST_Zufallsbild, m_teile.bild);
    } else {
        m.standardbild->setChecked(false);
    }
    anwenden();
    // hoeheGeaendert is sent after anwenden has set the new height.
    emit hoeheGeaendert();
    anzeigeSchreiben();
}

void Bildleiste::C_MItem_Bild_streckenClick(QObject* Sender)
{
    (void)Sender;
    const Bildleistenpunkte& m = m_teile.menue;
    umschalten(m.strecken);
    anwenden();
    // A hidden bar is shown so the stretched picture can be seen; showing writes the settings, so
    // the else branch writes only when no show happened.
    if (!bildleisteSichtbar()) {
        C_MItem_BildleisteClick(m.bildleiste);
    } else {
        emit hoeheGeaendert();
        anzeigeSchreiben();
    }
}

// Returns the chosen file, already shown, or "" on cancel. A file that does not load asks whether
// to try again and reopens the dialog at that file; cancelling there also returns "", and the
// label keeps its former picture.
QString Bildleiste::bildWaehlen(QLabel* bild, const QString& bisher)
{
    QString ordner = ordnerteil(bisher);
    QString name = bisher.mid(ordner.size());
    // Without a folder in the setting, such as a bare name or "", the dialog starts in the picture
    // library.
    if (ordner.isEmpty())
        ordner = m_desktop.bilderordner();
    for (;;) {
        // Over the window whose bar asks.
        QFileDialog dialog(bild->window(), QStringLiteral("Bilddatei für Bildleiste auswählen"), startordner(ordner), bildfilter());
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (!name.isEmpty())
            dialog.selectFile(name);
        const QString datei = bestaetigteDatei(dialog);
        if (datei.isEmpty() || bildLaden(bild, datei))
            return datei;
        Box box;
        box.art = Boxart::Fehler;
        box.knoepfe = Knoepfe::OkAbbrechen;
        box.text = kAchtung + QStringLiteral("Die ausgewählte Datei ist keine zulässige Bilddatei!\r\rBitte wählen "
                                             "Sie eine andere Datei aus oder brechen Sie den Vorgang ab.");
        if (m_meldungen.melden(Ton::Warnung, box) != IDOK)
            return {};
        // The dialog opens again where the user left it.
        ordner = ordnerteil(datei);
        name = datei.mid(ordner.size());
    }
}

bool Bildleiste::ordnerWaehlen(QWidget* eltern, QString& ordner)
{
    QFileDialog dialog(eltern,
                       QStringLiteral("Bitte wählen Sie den Ordner aus, der die Bilder enthält, die in Vetlon "
                                      "zufällig angezeigt werden sollen."),
                       startordner(ordner));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const QString gewaehlt = bestaetigteDatei(dialog);
    if (gewaehlt.isEmpty())
        return false;
    // The chosen folder is stored with a trailing slash, the form ordnerteil gives; on cancel
    // ordner is left as it was.
    ordner = gewaehlt + QLatin1Char('/');
    return true;
}

void Bildleiste::C_MItem_Bild_auswaehlenClick(QObject* Sender)
{
    (void)Sender;
    const Bildleistenpunkte& m = m_teile.menue;
    Einstellungsspeicher& s = m_einstellungen;
    QString& bildpfad = s.werte.V_ST_Bildpfad;
    const QString datei = bildWaehlen(m_teile.bild, bildpfad);
    if (datei.isEmpty())
        return;
    bildpfad = datei;
    // Choosing a picture turns off both the default and the random picture, then writes or shows
    // the bar.
    m.standardbild->setChecked(false);
    m.zufallsbild->setChecked(false);
    schreibenOderZeigen();

    Box frage;
    frage.art = Boxart::Bestaetigung;
    frage.knoepfe = Knoepfe::JaNein;
    frage.text = QStringLiteral("Soll das ausgewählte Bild auch im Vetloneditor angezeigt werden?");
    if (m_meldungen.melden(Ton::Warnung, frage) != IDYES)
        return;

    // The editor's options are changed through its settings section; without an open editor a
    // stand-in with the editor's check marks reads and writes them.
    std::unique_ptr<QObject> stellvertreter;
    if (!s.editor) {
        stellvertreter = std::make_unique<QObject>();
        for (const char* n : {"C_MItem_Schaltflaechenleiste", "C_MItem_Symbolleiste", "C_MItem_Bildleiste",
                              "C_MItem_Bild_strecken", "C_MItem_Standardbild", "C_MItem_Zufallsbild",
                              "C_MItem_Cursor"}) {
            auto* a = new QAction(stellvertreter.get());
            a->setObjectName(QLatin1String(n));
            a->setCheckable(true);
        }
        s.editor = stellvertreter.get();
    }
    // The section is read first so that the editor's other options are written back unchanged.
    s.P_ReadIni(nullptr, nullptr, QStringLiteral("AnzeigeEditor"));
    s.werte.V_ST_BildpfadEditor = bildpfad;
    auto haken = [&](const char* n, bool an) {
        if (QAction* a = s.aktion(s.editor, QLatin1String(n)))
            a->setChecked(an);
    };
    haken("C_MItem_Bildleiste", true);
    haken("C_MItem_Standardbild", false);
    haken("C_MItem_Zufallsbild", false);
    s.P_WriteIni(nullptr, nullptr, QStringLiteral("AnzeigeEditor"));
    if (stellvertreter)
        s.editor = nullptr;
    else
        emit editorbildGeaendert();
}

void Bildleiste::C_MItem_StandardbildClick(QObject* Sender)
{
    (void)Sender;
    const Bildleistenpunkte& m = m_teile.menue;
    // The wrapper has undone Qt's tick, so this is the state before the click: clicking the
    // already set default picture asks for a picture to replace it.
    if (m.standardbild->isChecked()) {
        Box box;
        box.art = Boxart::Information;
        box.text = QStringLiteral("Bitte wählen Sie ein Bild aus, das das Standardbild ersetzen soll.");
        m_meldungen.melden(Ton::Warnung, box);
        C_MItem_Bild_auswaehlenClick(m.standardbild);
        return;
    }
    standardbildZeigen(m_teile.bild);
    m.standardbild->setChecked(true);
    m.zufallsbild->setChecked(false);
    QString& bildpfad = m_einstellungen.werte.V_ST_Bildpfad;
    // Only the folder of the former picture is kept, as the start of the next file dialog.
    bildpfad = ordnerteil(bildpfad);
    schreibenOderZeigen();
}

void Bildleiste::C_MItem_ZufallsbildClick(QObject* Sender)
{
    (void)Sender;
    const Bildleistenpunkte& m = m_teile.menue;
    Einstellungswerte& w = m_einstellungen.werte;
    umschalten(m.zufallsbild);
    // Turning random pictures on with no existing folder opens the folder dialog, which then picks
    // the picture.
    if (m.zufallsbild->isChecked()) {
        m.standardbild->setChecked(false);
        if (istOrdner(w.V_ST_Ordner_Zufallsbild))
            P_Zufallsbild(w.V_ST_Ordner_Zufallsbild, V_ST_Zufallsbild, m_teile.bild);
        else
            C_MItem_Ordner_ZufallsbildClick(m.zufallsbild);
    } else {
        // The random picture on show becomes the chosen one; when none was found the bar shows
        // the default picture and only the folder is kept.
        w.V_ST_Bildpfad = V_ST_Zufallsbild.isEmpty() ? ordnerteil(w.V_ST_Bildpfad) : V_ST_Zufallsbild;
    }
    schreibenOderZeigen();
}

void Bildleiste::C_MItem_Ordner_ZufallsbildClick(QObject* Sender)
{
    const Bildleistenpunkte& m = m_teile.menue;
    QString& ordner = m_einstellungen.werte.V_ST_Ordner_Zufallsbild;
    // A stored folder that is gone is replaced by the picture library and written before the
    // dialog opens there.
    if (!istOrdner(ordner)) {
        ordner = m_desktop.bilderordner();
        anzeigeSchreiben();
    }
    QString gewaehlt = ordner;
    if (ordnerWaehlen(&m_fenster, gewaehlt)) {
        ordner = gewaehlt;
        anzeigeSchreiben();
        // With random pictures off, that handler turns them on, picks from the new folder and
        // writes, so nothing is left to do here.
        if (!m.zufallsbild->isChecked()) {
            C_MItem_ZufallsbildClick(Sender);
            return;
        }
    } else if (Sender != m.zufallsbild) {
        // Cancelling stops here unless random pictures asked for a folder; they then still get a
        // picture from the current one.
        return;
    }
    P_Zufallsbild(ordner, V_ST_Zufallsbild, m_teile.bild);
    // Picking a folder shows a hidden bar.
    if (!bildleisteSichtbar())
        C_MItem_BildleisteClick(m.bildleiste);
}

void Bildleiste::C_MItem_Bildordner_gemeinsamClick(QObject* Sender)
{
    (void)Sender;
    umschalten(m_teile.menue.ordnerGemeinsam);
    // Only the check mark and the section change here.
    anzeigeSchreiben();
}

void Bildleiste::C_MItem_Bild_suchenClick(QObject* Sender)
{
    (void)Sender;
    Einstellungswerte& w = m_einstellungen.werte;
    QString adresse;
    if (!TC_FORM_Eingabe(&m_fenster, m_meldungen, m_uhr).URL_Auswahl(adresse, w.V_IN_RDBT_URL, w.V_ST_FreieURL))
        return;
    anzeigeSchreiben();
    // Only web pages are opened: an address of another kind could start any program.
    const QUrl url = QUrl::fromUserInput(adresse);
    // QUrl::fromUserInput takes a bare host name as http, so such an input is opened too.
    const QString schema = url.scheme().toLower();
    if (url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https"))) {
        m_desktop.adresseOeffnen(url.toString());
        return;
    }
    Box box;
    box.art = Boxart::Fehler;
    box.text = QStringLiteral("Die Adresse \"") + adresse +
               QStringLiteral("\" ist keine Internetadresse (http:// oder https://) und wird daher nicht geöffnet.");
    m_meldungen.melden(Ton::Warnung, box);
}

void Bildleiste::C_Bild_BildleisteMouseDown()
{
    // The popup items get the main menu's marks on every press, before the popup opens on a right
    // click.
    emit angeklickt();
    const Bildleistenpunkte& m = m_teile.menue;
    const Bildleistenpunkte& p = m_teile.popupPunkte;
    p.strecken->setChecked(m.strecken->isChecked());
    p.standardbild->setChecked(m.standardbild->isChecked());
    p.zufallsbild->setChecked(m.zufallsbild->isChecked());
    p.ordnerGemeinsam->setChecked(m.ordnerGemeinsam->isChecked());
}

void Bildleiste::P_Zufallsbild(QString& V_ST_ordner, QString& V_ST_bildpfad, QLabel* C_Bild_bildleiste_x)
{
    Einstellungsspeicher& s = m_einstellungen;
    // Which bar the label belongs to decides the settings section and the check marks used below.
    const bool hauptleiste = C_Bild_bildleiste_x == m_teile.bild;
    const QString abschnitt = hauptleiste ? QStringLiteral("Anzeige") : QStringLiteral("AnzeigeEditor");

    if (!istOrdner(V_ST_ordner)) {
        // The box shows only when a folder had been set; an empty setting is replaced silently.
        if (!V_ST_ordner.isEmpty()) {
            Box box;
            box.art = Boxart::Fehler;
            box.text = ordnerBox(QStringLiteral("Der bislang genutzte Ordner mit Zufallsbildern existiert nicht mehr."),
                                 QStringLiteral("Vetlon verwendet daher die Bibliothek Bilder als Ordner für die "
                                                "Zufallsbilder."));
            m_meldungen.melden(Ton::Warnung, box);
        }
        // The fallback goes to the caller's variable and to the setting of the matching bar, then
        // is saved.
        V_ST_ordner = m_desktop.bilderordner();
        if (hauptleiste)
            s.werte.V_ST_Ordner_Zufallsbild = V_ST_ordner;
        else
            s.werte.V_ST_Ordner_ZufallsbildEditor = V_ST_ordner;
        s.P_WriteIni(nullptr, nullptr, abschnitt);
    }

    QStringList liste;
    FindAllFiles(liste, V_ST_ordner, bildendungen(), true);
    if (!liste.isEmpty()) {
        // Picks one file of the list at random; the list holds only what the folder limit of the
        // search let it find.
        V_ST_bildpfad = liste.at(m_desktop.zufall(int(liste.size())));
        if (!bildLaden(C_Bild_bildleiste_x, V_ST_bildpfad)) {
            // The bar keeps its previous picture; the user learns which file is at fault.
            Box box;
            box.art = Boxart::Fehler;
            box.text = kAchtung + QStringLiteral("Das Zufallsbild \"") + V_ST_bildpfad +
                       QStringLiteral("\" konnte nicht geladen werden.\r\rDie Bildleiste zeigt weiterhin das "
                                      "bisherige Bild.");
            m_meldungen.melden(Ton::Warnung, box);
        }
        return;
    }

    // No picture was found: the bar falls back to the default picture, its marks switch from
    // random to default, and the change is saved before the box explains it.
    standardbildZeigen(C_Bild_bildleiste_x);
    // The marks are set only where aktion finds an action of that name on the holder.
    QObject* halter = hauptleiste ? s.haupt : s.editor;
    if (QAction* a = s.aktion(halter, QStringLiteral("C_MItem_Standardbild")))
        a->setChecked(true);
    if (QAction* a = s.aktion(halter, QStringLiteral("C_MItem_Zufallsbild")))
        a->setChecked(false);
    s.P_WriteIni(nullptr, nullptr, abschnitt);
    Box box;
    box.art = Boxart::Fehler;
    box.text = ordnerBox(QStringLiteral("Der hinterlegte Ordner mit Zufallsbildern enthält keine zulässigen Bilder."),
                         QStringLiteral("Vetlon verwendet daher die Option Standardbild anzeigen."));
    m_meldungen.melden(Ton::Warnung, box);
}

void Bildleiste::anwenden()
{
    const Bildleistenpunkte& m = m_teile.menue;
    // A height of 0 hides the bar.
    m_teile.bild->setFixedHeight(m.bildleiste->isChecked() ? kBildleistenHoehe : 0);
    m_teile.bild->setScaledContents(m.strecken->isChecked());
}

void Bildleiste::einstellungenAngewendet()
{
    const Bildleistenpunkte& m = m_teile.menue;
    // After settings are applied, a shown bar with random pictures on gets a new picture.
    if (m.zufallsbild->isChecked() && m.bildleiste->isChecked())
        P_Zufallsbild(m_einstellungen.werte.V_ST_Ordner_Zufallsbild, V_ST_Zufallsbild, m_teile.bild);
}

} // namespace vetlon
