/*
 * Runs the main window's picture bar: showing and stretching it, choosing a picture file, the
 * default picture, a random picture from a folder tree, and a web picture search. Each menu item
 * and its popup twin call one handler, which toggles the check itself and then writes section
 * Anzeige, often through C_MItem_BildleisteClick when the bar is hidden. Dialogs, the browser and
 * the pictures folder are reached through function members set in the constructor. P_Zufallsbild
 * serves both the main bar and the editor's bar, choosing its settings section by the label it
 * gets.
 */
#include "mainwindow/bildleiste.h"

#include "editing/editor.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <memory>

#include "editing/editor.h"
#include "mainwindow/biorhythmogramm.h"
#include "mainwindow/haupt.h"
#include "mainwindow/navigation.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

// Heading of the warning boxes. The message texts separate their paragraphs with \r.
const QString kAchtung = QStringLiteral("A C H T U N G ! ! !\r\r");

void umschalten(QAction* a)
{
    a->setChecked(!a->isChecked());
}

} // namespace

// The folder part of a picture setting, with a trailing slash ("" when there is none).
QString ordnerteil(const QString& pfad)
{
    // A setting that is empty or already ends in a slash is its own folder part. For example
    // "/p/a.jpg" gives "/p/", and "a.jpg" without a slash gives "".
    if (pfad.isEmpty() || pfad.endsWith(QLatin1Char('/')))
        return pfad;
    const int schnitt = pfad.lastIndexOf(QLatin1Char('/'));
    return schnitt < 0 ? QString() : pfad.left(schnitt + 1);
}

bool istOrdner(const QString& pfad)
{
    // An empty string is never a folder, whatever QFileInfo would make of it.
    return !pfad.isEmpty() && QFileInfo(pfad).isDir();
}

const QStringList& bildendungen()
{
    // Built once. Extensions carry no dot: FindAllFiles puts "*" before each, so "jpg" matches any
    // name ending in jpg.
    static const QStringList endungen = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                         QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("emf"),
                                         QStringLiteral("ico")};
    return endungen;
}

QString bildfilter()
{
    // Names the same extensions as bildendungen, so a change to one needs the other.
    return QStringLiteral("Zulässigen Bilddateien (*.jpg *.jpeg *.bmp *.tif *.tiff *.emf *.ico);;alle Dateien (*)");
}

void FindAllFiles(QStringList& FileList, const QString& RootFolder, const QStringList& Maske, bool Recurse)
{
    // The trailing slash lets names be appended directly, both for subfolders and for found files.
    QString wurzel = RootFolder;
    if (!wurzel.endsWith(QLatin1Char('/')))
        wurzel += QLatin1Char('/');
    const QDir dir(wurzel);
    if (Recurse) {
        // Hidden and system folders are searched too. Symbolic links to folders are skipped.
        const QStringList unterordner =
            dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                          QDir::NoSort);
        for (const QString& name : unterordner)
            FindAllFiles(FileList, wurzel + name, Maske, Recurse);
    }
    // One pass per extension, so within a folder all jpg files come before all jpeg files.
    for (const QString& m : Maske) {
        const QStringList treffer =
            dir.entryList({QStringLiteral("*") + m}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
        for (const QString& name : treffer)
            FileList << wurzel + name;
    }
}

bool bildLaden(QLabel* bild, const QString& datei, QString* fehler)
{
    // A failed read returns before setPixmap, so the label keeps its old picture.
    QImageReader leser(datei);
    const QImage geladen = leser.read();
    if (geladen.isNull()) {
        if (fehler)
            *fehler = leser.errorString();
        return false;
    }
    bild->setPixmap(QPixmap::fromImage(geladen));
    return true;
}

Bildleiste::Bildleiste(TC_FORM_Haupt& haupt)
    : QObject(&haupt), zufall(std::random_device{}()), m_haupt(haupt)
{
    setObjectName(QStringLiteral("bildleiste"));
    dateiWaehlen = [this](const QString& ordner, const QString& name) {
        QFileDialog dialog(&m_haupt, QStringLiteral("Bilddatei für Bildleiste auswählen"), ordner, bildfilter());
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (!name.isEmpty())
            dialog.selectFile(name);
        // Cancel or an empty selection gives an empty string, which callers take as Cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    ordnerWaehlen = [this](QString& ordner) {
        const QString gewaehlt = QFileDialog::getExistingDirectory(
            &m_haupt,
            QStringLiteral("Bitte wählen Sie den Ordner aus, der die Bilder enthält, die in Vetlon zufällig "
                           "angezeigt werden sollen."),
            ordner);
        if (gewaehlt.isEmpty())
            return false;
        // The chosen folder gets a trailing slash, the same form ordnerteil produces.
        ordner = gewaehlt + QLatin1Char('/');
        return true;
    };
    adresseWaehlen = [this](QString& adresse) {
        bool ok = false;
        const QString text = QInputDialog::getText(&m_haupt, QStringLiteral("Im Internet nach einem Bild suchen"),
                                                   QStringLiteral("Internetadresse der Bildersuche:"),
                                                   QLineEdit::Normal, m_haupt.einstellungen.werte.V_ST_FreieURL, &ok);
        // Blank input counts as Cancel.
        if (!ok || text.trimmed().isEmpty())
            return false;
        adresse = text.trimmed();
        m_haupt.einstellungen.werte.V_ST_FreieURL = adresse;
        return true;
    };
    adresseOeffnen = [](const QUrl& adresse) { QDesktopServices::openUrl(adresse); };
    bilderordner = [] {
        QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (ordner.isEmpty())
            ordner = QDir::homePath();
        // Without a pictures location the home folder is used. Either way a trailing slash is
        // added.
        return ordner + QLatin1Char('/');
    };

    // Checkable items tick themselves before triggered(); the handlers do the toggling, as the
    // popup twins and the calls from other commands need it.
    auto verbinden = [this](QAction* a, void (Bildleiste::*handler)(QObject*)) {
        connect(a, &QAction::triggered, this, [this, a, handler] {
            if (a->isCheckable())
                umschalten(a);
            (this->*handler)(a);
        });
    };
    TC_FORM_Haupt& h = m_haupt;
    // Each item and its popup twin share one handler, which receives the triggering action as
    // Sender.
    verbinden(h.C_MItem_Bildleiste, &Bildleiste::C_MItem_BildleisteClick);
    verbinden(h.C_KMItem_AusblendenBildleiste, &Bildleiste::C_MItem_BildleisteClick);
    verbinden(h.C_MItem_Bild_strecken, &Bildleiste::C_MItem_Bild_streckenClick);
    verbinden(h.C_KMItem_Bild_strecken, &Bildleiste::C_MItem_Bild_streckenClick);
    verbinden(h.C_MItem_Bild_auswaehlen, &Bildleiste::C_MItem_Bild_auswaehlenClick);
    verbinden(h.C_KMItem_Bild_auswaehlen, &Bildleiste::C_MItem_Bild_auswaehlenClick);
    verbinden(h.C_MItem_Standardbild, &Bildleiste::C_MItem_StandardbildClick);
    verbinden(h.C_KMItem_Standardbild, &Bildleiste::C_MItem_StandardbildClick);
    verbinden(h.C_MItem_Zufallsbild, &Bildleiste::C_MItem_ZufallsbildClick);
    verbinden(h.C_KMItem_Zufallsbild, &Bildleiste::C_MItem_ZufallsbildClick);
    verbinden(h.C_MItem_Ordner_Zufallsbild, &Bildleiste::C_MItem_Ordner_ZufallsbildClick);
    verbinden(h.C_KMItem_Ordner_Zufallsbild, &Bildleiste::C_MItem_Ordner_ZufallsbildClick);
    verbinden(h.C_MItem_Bildordner_gemeinsam, &Bildleiste::C_MItem_Bildordner_gemeinsamClick);
    verbinden(h.C_KMItem_Bildordner_gemeinsam, &Bildleiste::C_MItem_Bildordner_gemeinsamClick);
    verbinden(h.C_MItem_Bild_suchen, &Bildleiste::C_MItem_Bild_suchenClick);
    verbinden(h.C_KMItem_Bild_suchen, &Bildleiste::C_MItem_Bild_suchenClick);

    // An unstretched picture sits at the top left, as the bar has always shown it.
    h.C_Bild_Bildleiste->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    h.C_Bild_Bildleiste->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-click opens the bar's popup at the mouse position, mapped from label to screen
    // coordinates.
    connect(h.C_Bild_Bildleiste, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        m_haupt.C_PopupMenu_Bildleiste->popup(m_haupt.C_Bild_Bildleiste->mapToGlobal(p));
    });
    m_bild = h.C_Bild_Bildleiste;
    // Every mouse press on the label reaches C_Bild_BildleisteMouseDown through eventFilter.
    m_bild->installEventFilter(this);
}

bool Bildleiste::eventFilter(QObject* obj, QEvent* e)
{
    // The press is never consumed, so the label still receives it.
    if (obj == m_bild && e->type() == QEvent::MouseButtonPress)
        C_Bild_BildleisteMouseDown();
    return QObject::eventFilter(obj, e);
}

bool Bildleiste::bildleisteSichtbar() const
{
    // Visibility means the menu check, not the widget's own state.
    return m_haupt.C_MItem_Bildleiste->isChecked();
}

void Bildleiste::anzeigeSchreiben()
{
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
}

// Writes section "Anzeige", through showing the bar when it is hidden (which writes too).
void Bildleiste::schreibenOderZeigen()
{
    // Showing the bar writes the section itself, so the section is written once either way.
    if (!bildleisteSichtbar())
        C_MItem_BildleisteClick(m_haupt.C_MItem_Bildleiste);
    else
        anzeigeSchreiben();
}

void Bildleiste::standardbildZeigen(QLabel* bild)
{
    bild->setPixmap(m_haupt.C_Bild_Standardbild->pixmap().copy());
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
    TC_FORM_Haupt& h = m_haupt;
    // Toggled here rather than by the menu, because other handlers call this to show a hidden bar.
    umschalten(h.C_MItem_Bildleiste);
    if (h.C_MItem_Bildleiste->isChecked()) {
        // A random picture is picked anew each time the bar appears.
        if (h.C_MItem_Zufallsbild->isChecked())
            P_Zufallsbild(h.einstellungen.werte.V_ST_Ordner_Zufallsbild, V_ST_Zufallsbild, h.C_Bild_Bildleiste);
        // The bar is shown or hidden only through its fixed height, 100 or 0. FormResize then lays
        // out the window.
        h.C_Bild_Bildleiste->setFixedHeight(100);
    } else {
        h.C_Bild_Bildleiste->setFixedHeight(0);
        // Hiding the bar clears the default-picture check.
        h.C_MItem_Standardbild->setChecked(false);
    }
    h.FormResize();
    anzeigeSchreiben();
}

void Bildleiste::C_MItem_Bild_streckenClick(QObject* Sender)
{
    (void)Sender;
    TC_FORM_Haupt& h = m_haupt;
    umschalten(h.C_MItem_Bild_strecken);
    // Stretching applies at once. A hidden bar is shown so the change can be seen, which writes
    // the settings too.
    h.C_Bild_Bildleiste->setScaledContents(h.C_MItem_Bild_strecken->isChecked());
    if (!bildleisteSichtbar()) {
        C_MItem_BildleisteClick(h.C_MItem_Bildleiste);
    } else {
        h.FormResize();
        anzeigeSchreiben();
    }
}

QString Bildleiste::bildWaehlen(QLabel* bild, const QString& bisher)
{
    QString ordner = ordnerteil(bisher);
    // The remembered file is proposed again. For example "/p/a.jpg" opens the dialog in "/p/" with
    // "a.jpg" selected.
    QString name = bisher.mid(ordner.size());
    if (ordner.isEmpty())
        ordner = bilderordner();
    // The loop ends on Cancel, on a file that loads, or when the user declines another try.
    for (;;) {
        const QString datei = dateiWaehlen(ordner, name);
        // A file that loads is already on show in the label when it is returned.
        if (datei.isEmpty() || bildLaden(bild, datei))
            return datei;
        Box box;
        box.art = Boxart::Fehler;
        box.knoepfe = Knoepfe::OkAbbrechen;
        box.text = kAchtung + QStringLiteral("Die ausgewählte Datei ist keine zulässige Bilddatei!\r\rBitte wählen "
                                             "Sie eine andere Datei aus oder brechen Sie den Vorgang ab.");
        // Only OK leads to another dialog. Any other answer gives up with an empty result.
        if (m_haupt.meldungen().melden(Ton::Warnung, box) != IDOK)
            return {};
        // The dialog opens again where the user left it.
        ordner = ordnerteil(datei);
        name = datei.mid(ordner.size());
    }
}

void Bildleiste::C_MItem_Bild_auswaehlenClick(QObject* Sender)
{
    (void)Sender;
    TC_FORM_Haupt& h = m_haupt;
    const QString datei = bildWaehlen(h.C_Bild_Bildleiste, h.V_ST_Bildpfad);
    if (datei.isEmpty())
        return;
    // A chosen file ends both the default-picture and the random-picture modes.
    h.V_ST_Bildpfad = datei;
    h.C_MItem_Standardbild->setChecked(false);
    h.C_MItem_Zufallsbild->setChecked(false);
    schreibenOderZeigen();

    Box frage;
    frage.art = Boxart::Bestaetigung;
    frage.knoepfe = Knoepfe::JaNein;
    frage.text = QStringLiteral("Soll das ausgewählte Bild auch im Vetloneditor angezeigt werden?");
    // The editor is changed only on Yes. The main bar keeps its new picture either way.
    if (h.meldungen().melden(Ton::Warnung, frage) != IDYES)
        return;

    // The editor's options are changed through its settings section; without an open editor a
    // stand-in with the editor's check marks reads and writes them.
    Einstellungsspeicher& s = h.einstellungen;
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
    // Reading first loads the editor's other options, so the write below changes only the path and
    // three checks.
    s.P_ReadIni(nullptr, nullptr, QStringLiteral("AnzeigeEditor"));
    s.werte.V_ST_BildpfadEditor = h.V_ST_Bildpfad;
    auto haken = [&](const char* n, bool an) {
        if (QAction* a = s.aktion(s.editor, QLatin1String(n)))
            a->setChecked(an);
    };
    // The editor's bar is shown with this picture, as neither default nor random picture.
    haken("C_MItem_Bildleiste", true);
    haken("C_MItem_Standardbild", false);
    haken("C_MItem_Zufallsbild", false);
    s.P_WriteIni(nullptr, nullptr, QStringLiteral("AnzeigeEditor"));
    // A real editor then refreshes its bar from the new settings.
    if (stellvertreter)
        s.editor = nullptr;
    else if (auto* e = qobject_cast<TC_FORM_Editor*>(s.editor))
        e->bildleisteAuffrischen();
}

void Bildleiste::C_MItem_StandardbildClick(QObject* Sender)
{
    (void)Sender;
    TC_FORM_Haupt& h = m_haupt;
    // The connection has already undone Qt's own tick, so this is the state before the click. A
    // checked item means the user turns the default picture off, which leads to choosing a picture
    // instead.
    if (h.C_MItem_Standardbild->isChecked()) {
        Box box;
        box.art = Boxart::Information;
        box.text = QStringLiteral("Bitte wählen Sie ein Bild aus, das das Standardbild ersetzen soll.");
        h.meldungen().melden(Ton::Warnung, box);
        C_MItem_Bild_auswaehlenClick(h.C_MItem_Standardbild);
        return;
    }
    standardbildZeigen(h.C_Bild_Bildleiste);
    h.C_MItem_Standardbild->setChecked(true);
    h.C_MItem_Zufallsbild->setChecked(false);
    // Only the folder of the picture path is kept, so the next file dialog opens there.
    h.V_ST_Bildpfad = ordnerteil(h.V_ST_Bildpfad);
    schreibenOderZeigen();
}

void Bildleiste::C_MItem_ZufallsbildClick(QObject* Sender)
{
    (void)Sender;
    TC_FORM_Haupt& h = m_haupt;
    // On shows a random picture, or first asks for a folder. Off keeps the picture on show.
    umschalten(h.C_MItem_Zufallsbild);
    if (h.C_MItem_Zufallsbild->isChecked()) {
        h.C_MItem_Standardbild->setChecked(false);
        // Without a valid folder, the folder dialog runs with this item as Sender. Even after
        // Cancel there, a picture is then picked from the pictures folder.
        if (istOrdner(h.einstellungen.werte.V_ST_Ordner_Zufallsbild))
            P_Zufallsbild(h.einstellungen.werte.V_ST_Ordner_Zufallsbild, V_ST_Zufallsbild, h.C_Bild_Bildleiste);
        else
            C_MItem_Ordner_ZufallsbildClick(h.C_MItem_Zufallsbild);
    } else {
        // The random picture on show becomes the chosen one; when none was found the bar shows
        // the default picture and only the folder is kept.
        h.V_ST_Bildpfad = V_ST_Zufallsbild.isEmpty() ? ordnerteil(h.V_ST_Bildpfad) : V_ST_Zufallsbild;
    }
    schreibenOderZeigen();
}

void Bildleiste::C_MItem_Ordner_ZufallsbildClick(QObject* Sender)
{
    TC_FORM_Haupt& h = m_haupt;
    QString& ordner = h.einstellungen.werte.V_ST_Ordner_Zufallsbild;
    // An invalid stored folder is replaced by the pictures folder and written before the dialog
    // opens on it.
    if (!istOrdner(ordner)) {
        ordner = bilderordner();
        anzeigeSchreiben();
    }
    QString gewaehlt = ordner;
    if (ordnerWaehlen(gewaehlt)) {
        ordner = gewaehlt;
        anzeigeSchreiben();
        // With random pictures off, the random-picture handler turns them on and picks the
        // picture, so this handler stops here.
        if (!h.C_MItem_Zufallsbild->isChecked()) {
            C_MItem_ZufallsbildClick(Sender);
            return;
        }
    } else if (Sender != h.C_MItem_Zufallsbild) {
        return;
    }
    P_Zufallsbild(ordner, V_ST_Zufallsbild, h.C_Bild_Bildleiste);
    // A picture was picked, so a hidden bar is shown.
    if (!bildleisteSichtbar())
        C_MItem_BildleisteClick(h.C_MItem_Bildleiste);
}

void Bildleiste::C_MItem_Bildordner_gemeinsamClick(QObject* Sender)
{
    (void)Sender;
    // Only the check is stored; this handler does nothing else with it.
    umschalten(m_haupt.C_MItem_Bildordner_gemeinsam);
    anzeigeSchreiben();
}

void Bildleiste::C_MItem_Bild_suchenClick(QObject* Sender)
{
    (void)Sender;
    QString adresse;
    if (!adresseWaehlen(adresse))
        return;
    // The settings are written before the address is checked, so a rejected address is stored as
    // well.
    anzeigeSchreiben();
    // Only web pages are opened: an address of another kind could start any program.
    const QUrl url = QUrl::fromUserInput(adresse);
    // QUrl::fromUserInput gives a bare host such as example.com the http scheme, so it passes. The
    // scheme is compared in lower case.
    const QString schema = url.scheme().toLower();
    if (url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https"))) {
        adresseOeffnen(url);
        return;
    }
    Box box;
    box.art = Boxart::Fehler;
    box.text = QStringLiteral("Die Adresse \"") + adresse +
               QStringLiteral("\" ist keine Internetadresse (http:// oder https://) und wird daher nicht geöffnet.");
    m_haupt.meldungen().melden(Ton::Warnung, box);
}

void Bildleiste::C_Bild_BildleisteMouseDown()
{
    TC_FORM_Haupt& h = m_haupt;
    h.P_Timer();
    // The popup's checks are copied from the menu's on every press, so both show the same state.
    h.C_KMItem_Bild_strecken->setChecked(h.C_MItem_Bild_strecken->isChecked());
    h.C_KMItem_Standardbild->setChecked(h.C_MItem_Standardbild->isChecked());
    h.C_KMItem_Zufallsbild->setChecked(h.C_MItem_Zufallsbild->isChecked());
    h.C_KMItem_Bildordner_gemeinsam->setChecked(h.C_MItem_Bildordner_gemeinsam->isChecked());
}

void Bildleiste::P_Zufallsbild(QString& V_ST_ordner, QString& V_ST_bildpfad, QLabel* C_Bild_bildleiste_x)
{
    TC_FORM_Haupt& h = m_haupt;
    Einstellungsspeicher& s = h.einstellungen;
    // The label passed in decides the section and the fields: the main bar uses Anzeige, any other
    // label AnzeigeEditor.
    const bool hauptleiste = C_Bild_bildleiste_x == h.C_Bild_Bildleiste;
    const QString abschnitt = hauptleiste ? QStringLiteral("Anzeige") : QStringLiteral("AnzeigeEditor");

    if (!istOrdner(V_ST_ordner)) {
        // An empty folder setting is replaced silently. Only a folder that has disappeared is
        // reported.
        if (!V_ST_ordner.isEmpty()) {
            Box box;
            box.art = Boxart::Fehler;
            box.text = ordnerBox(QStringLiteral("Der bislang genutzte Ordner mit Zufallsbildern existiert nicht mehr."),
                                 QStringLiteral("Vetlon verwendet daher die Bibliothek Bilder als Ordner für die "
                                                "Zufallsbilder."));
            h.meldungen().melden(Ton::Warnung, box);
        }
        // Both the caller's reference and the stored field get the pictures folder, so they agree
        // before the section is written.
        V_ST_ordner = bilderordner();
        if (hauptleiste)
            s.werte.V_ST_Ordner_Zufallsbild = V_ST_ordner;
        else
            s.werte.V_ST_Ordner_ZufallsbildEditor = V_ST_ordner;
        s.P_WriteIni(nullptr, nullptr, abschnitt);
    }

    QStringList liste;
    // Every file anywhere below the folder that matches an extension is a candidate, each with an
    // equal chance.
    FindAllFiles(liste, V_ST_ordner, bildendungen(), true);
    if (!liste.isEmpty()) {
        // Both bounds are inclusive. For example 3 files give index 0, 1 or 2.
        std::uniform_int_distribution<qsizetype> wahl(0, liste.size() - 1);
        // The path is stored before loading, so it names the file even when loading fails.
        V_ST_bildpfad = liste.at(wahl(zufall));
        if (!bildLaden(C_Bild_bildleiste_x, V_ST_bildpfad)) {
            // The bar keeps its previous picture; the user learns which file is at fault.
            Box box;
            box.art = Boxart::Fehler;
            box.text = kAchtung + QStringLiteral("Das Zufallsbild \"") + V_ST_bildpfad +
                       QStringLiteral("\" konnte nicht geladen werden.\r\rDie Bildleiste zeigt weiterhin das "
                                      "bisherige Bild.");
            h.meldungen().melden(Ton::Warnung, box);
        }
        // Any candidate ends the search here, even one that failed to load.
        return;
    }

    standardbildZeigen(C_Bild_bildleiste_x);
    // For the editor's bar the checks are looked up on s.editor. Each result of aktion is checked
    // before use.
    QObject* halter = hauptleiste ? static_cast<QObject*>(&h) : s.editor;
    if (QAction* a = s.aktion(halter, QStringLiteral("C_MItem_Standardbild")))
        a->setChecked(true);
    if (QAction* a = s.aktion(halter, QStringLiteral("C_MItem_Zufallsbild")))
        a->setChecked(false);
    // With no picture found, the bar falls back to the default picture and the changed checks are
    // written.
    s.P_WriteIni(nullptr, nullptr, abschnitt);
    Box box;
    box.art = Boxart::Fehler;
    box.text = ordnerBox(QStringLiteral("Der hinterlegte Ordner mit Zufallsbildern enthält keine zulässigen Bilder."),
                         QStringLiteral("Vetlon verwendet daher die Option Standardbild anzeigen."));
    h.meldungen().melden(Ton::Warnung, box);
}

void Bildleiste::einstellungenAngewendet()
{
    TC_FORM_Haupt& h = m_haupt;
    // Random pictures are refreshed only while the bar is shown.
    if (h.C_MItem_Zufallsbild->isChecked() && h.C_MItem_Bildleiste->isChecked())
        P_Zufallsbild(h.einstellungen.werte.V_ST_Ordner_Zufallsbild, V_ST_Zufallsbild, h.C_Bild_Bildleiste);
}

} // namespace vetlon

namespace vetlon {

void TC_FORM_Haupt::bildleisteVerbinden()
{
    // Bildleiste passes the window to its QObject base as parent, so the window owns it.
    bildleiste = new Bildleiste(*this);
    biorhythmogramm = new Biorhythmogramm(*this);
    // Every change of the evaluation date redraws the chart while it is shown.
    if (anzeigeteile)
        anzeigeteile->nav.biorhythmogramm = [this] { biorhythmogramm->aktualisieren(); };
}

} // namespace vetlon
