#include "mainwindow/updatesuche.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <limits>
#include <memory>

#include "dialogs/dateiwahl.h"
#include "mainwindow/haupt.h"
#include "settings/inidokument.h"
#include "platform/meldungen.h"
#include "platform/textdatei.h"

namespace vetlon {

namespace {
const QString kKeineVerbindung = QStringLiteral("Status: Internetverbindung konnte nicht aufgebaut werden.");
const QString kAchtung = QStringLiteral("A C H T U N G ! ! !\r\r");
// What a download holds in memory between the network and the disk at most.
constexpr qint64 kDownloadpuffer = 1024 * 1024;

QNetworkRequest anfrage(const QString& adresse, int zeitlimitMs)
{
    QNetworkRequest r{QUrl(adresse)};
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
    r.setTransferTimeout(zeitlimitMs);
    r.setMaximumRedirectsAllowed(5);
    return r;
}

QString mb(qint64 bytes)
{
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// Free bytes on the drive of `ordner`; unknown counts as enough.
qint64 freierPlatz(const QString& ordner)
{
    const QStorageInfo platz(ordner);
    return platz.isValid() ? platz.bytesAvailable() : std::numeric_limits<qint64>::max();
}
} // namespace

const QString Updatesuche::kVersionspfad = QStringLiteral("/check/vetlon_update.dat");
const QString Updatesuche::kArchivpfad = QStringLiteral("/vetlon.zip");
const QString Updatesuche::kInstallerpfad = QStringLiteral("/vetlon_setup.exe");

QString Updatesuche::standardBasisadresse()
{
    return QStringLiteral("https://vetlon.example.org");
}

Updatesuche::Updatesuche(Meldungen& meldungen, Dateischreiber& schreiber, QObject* parent)
    : QObject(parent), m_meldungen(meldungen), m_schreiber(schreiber)
{
}

QNetworkAccessManager& Updatesuche::netz()
{
    // Made on the first request: deciding on a version file's text needs no network.
    if (!m_netz)
        m_netz = new QNetworkAccessManager(this);
    return *m_netz;
}

QString Updatesuche::adresse(const QString& pfad) const
{
    QString basis = basisadresse;
    while (basis.endsWith(u'/'))
        basis.chop(1);
    if (!basis.contains(QStringLiteral("://")))
        basis.prepend(QStringLiteral("http://"));
    return basis + pfad;
}

void Updatesuche::abrufen(const QString& adresse, std::function<void(const Abruf&)> weiter)
{
    Abruf fehlschlag;
    fehlschlag.status = kKeineVerbindung;
    QString url = adresse;
    // An address with its own scheme keeps it; "https://" must not get a second one in front.
    if (!url.contains(QStringLiteral("://")))
        url.prepend(QStringLiteral("http://"));
    const QUrl ziel(url);
    if (!ziel.isValid() || ziel.host().isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this, weiter, fehlschlag] { if (!m_abgebrochen) weiter(fehlschlag); }, Qt::QueuedConnection);
        return;
    }

    QNetworkReply* antwort = netz().get(anfrage(url, zeitlimitMs));
    m_antwort = antwort;
    // Qt itself holds no more of the body than is read here.
    antwort->setReadBufferSize(kVersionsgrenze);
    auto* frist = new QTimer(antwort);
    frist->setSingleShot(true);
    connect(frist, &QTimer::timeout, antwort, &QNetworkReply::abort);
    frist->start(zeitlimitMs);
    auto inhalt = std::make_shared<QByteArray>();
    auto ersteZeile = std::make_shared<bool>(false);
    connect(antwort, &QNetworkReply::readyRead, this, [antwort, inhalt, ersteZeile] {
        inhalt->append(antwort->read(kVersionsgrenze + 1 - inhalt->size()));
        // Only the first line counts: once it is here, or once it is longer than any version,
        // the rest of the answer is not wanted.
        if (inhalt->contains('\n') || inhalt->size() > kVersionsgrenze) {
            *ersteZeile = inhalt->contains('\n');
            antwort->abort();
        }
    });
    connect(antwort, &QNetworkReply::finished, this, [this, antwort, inhalt, ersteZeile, weiter, fehlschlag] {
        antwort->deleteLater();
        if (m_abgebrochen)
            return;
        if (antwort->isOpen() && inhalt->size() <= kVersionsgrenze)
            inhalt->append(antwort->read(kVersionsgrenze + 1 - inhalt->size()));
        // What follows may wait in questions and a download: it runs from the event loop, never
        // inside the reply's own signal.
        QMetaObject::invokeMethod(
            this,
            [this, weiter, a = abrufAus(*antwort, *inhalt, *ersteZeile, fehlschlag)] {
                if (!m_abgebrochen)
                    weiter(a);
            },
            Qt::QueuedConnection);
    });
}

Updatesuche::Abruf Updatesuche::abrufAus(const QNetworkReply& antwort, const QByteArray& inhalt, bool ersteZeile,
                                         const Abruf& fehlschlag)
{
    const QVariant status = antwort.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return fehlschlag;
    const int code = status.toInt();
    if (code != 200 && code != 302) {
        Abruf a;
        a.status = QStringLiteral("Status: ") + QString::number(code);
        return a;
    }
    // A body cut short (time limit, broken connection) is no version text; an answer that was
    // stopped here on purpose is one when its first line is whole, and no version when that
    // line is too long.
    const bool ganz = antwort.error() == QNetworkReply::NoError;
    if (!ganz && !ersteZeile && inhalt.size() <= kVersionsgrenze)
        return fehlschlag;
    Abruf a;
    a.ok = true;
    a.inhalt = QString::fromLatin1(inhalt);
    return a;
}

Updatesuche::Download Updatesuche::herunterladen(const QString& adresse, const QString& ziel)
{
    Download d;
    // A write that fails (no right to write, a full disk) says so, with the system's reason.
    const auto schreibfehler = [&](const Schreibergebnis& r) {
        d.schreibfehler = true;
        d.grund = QStringLiteral("Beim Speichern der Datei ") + QDir::toNativeSeparators(ziel)
                  + QStringLiteral(" ist folgender Fehler aufgetreten: ") + r.fehler + QStringLiteral(".");
    };
    Schreibvorgang datei(m_schreiber, ziel);
    if (const Schreibergebnis r = datei.oeffnen(); !r.ok) {
        schreibfehler(r);
        return d;
    }
    const QString ordner = QFileInfo(ziel).absolutePath();
    const auto platzFehlt = [&](qint64 noch) {
        if (freierPlatz(ordner) - noch >= platzreserve)
            return false;
        d.grund = QStringLiteral("Auf dem Laufwerk ist nicht genügend freier Speicherplatz vorhanden.");
        return true;
    };
    if (platzFehlt(0))
        return d;

    QNetworkReply* antwort = netz().get(anfrage(adresse, zeitlimitMs));
    m_antwort = antwort;
    antwort->setReadBufferSize(kDownloadpuffer);
    qint64 geschrieben = 0;
    const auto zuGross = [&] {
        d.grund = QStringLiteral("Die Datei ist größer als ") + mb(downloadgrenze) + QStringLiteral(" MB.");
        antwort->abort();
    };
    const auto aufnehmen = [&] {
        const QByteArray teil = antwort->read(kDownloadpuffer);
        if (teil.isEmpty())
            return;
        if (geschrieben + teil.size() > downloadgrenze)
            return zuGross();
        if (platzFehlt(teil.size()))
            return antwort->abort();
        if (const Schreibergebnis r = datei.anhaengen(teil); !r.ok) {
            schreibfehler(r);
            return antwort->abort();
        }
        geschrieben += teil.size();
    };
    connect(antwort, &QNetworkReply::metaDataChanged, this, [&] {
        const QVariant laenge = antwort->header(QNetworkRequest::ContentLengthHeader);
        if (!laenge.isValid())
            return;
        // Refused before the first byte when the announced size does not fit.
        if (laenge.toLongLong() > downloadgrenze) {
            zuGross();
        } else if (platzFehlt(laenge.toLongLong())) {
            antwort->abort();
        }
    });
    connect(antwort, &QNetworkReply::readyRead, this, aufnehmen);

    QProgressDialog fortschritt(QStringLiteral("Die Datei wird heruntergeladen:\n") + QDir::toNativeSeparators(ziel),
                                QStringLiteral("Abbrechen"), 0, 0, qobject_cast<QWidget*>(parent()));
    fortschritt.setWindowTitle(QStringLiteral("Download"));
    fortschritt.setWindowModality(Qt::ApplicationModal);
    fortschritt.setAutoClose(false);
    fortschritt.setAutoReset(false);
    fortschritt.setMinimumDuration(0);
    connect(&fortschritt, &QProgressDialog::canceled, antwort, [&] {
        d.abgebrochen = true;
        antwort->abort();
    });
    // The bar follows on its own beat: QProgressDialog::setValue() lets events through, which
    // must not happen inside the reply's own signals.
    QTimer anzeige;
    connect(&anzeige, &QTimer::timeout, &fortschritt, [&] {
        const QVariant laenge = antwort->header(QNetworkRequest::ContentLengthHeader);
        if (laenge.isValid() && laenge.toLongLong() > 0) {
            fortschritt.setMaximum(1000);
            fortschritt.setValue(int(geschrieben * 1000 / laenge.toLongLong()));
        }
    });
    anzeige.start(250);
    QTimer gesamt;
    gesamt.setSingleShot(true);
    connect(&gesamt, &QTimer::timeout, antwort, [&] {
        d.grund = QStringLiteral("Der Download hat zu lange gedauert.");
        antwort->abort();
    });
    gesamt.start(downloadzeitMs);

    QEventLoop schleife;
    connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    fortschritt.show();
    if (!antwort->isFinished())
        schleife.exec();
    anzeige.stop();
    gesamt.stop();
    fortschritt.hide();
    while (!d.schreibfehler && antwort->error() == QNetworkReply::NoError && antwort->bytesAvailable() > 0
           && d.grund.isEmpty())
        aufnehmen();
    if (m_abgebrochen)
        d.abgebrochen = true;

    const int code = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant laenge = antwort->header(QNetworkRequest::ContentLengthHeader);
    // Without a length the end of the answer must be marked (chunked, HTTP/2): a connection
    // that merely closes cannot tell a complete file from an interrupted one.
    const bool endeMarkiert = antwort->rawHeader("Transfer-Encoding").toLower().contains("chunked")
                              || antwort->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    const bool vollstaendig = !d.abgebrochen && d.grund.isEmpty() && antwort->error() == QNetworkReply::NoError
                              && code == 200 && !d.schreibfehler
                              && (laenge.isValid() ? laenge.toLongLong() == geschrieben : endeMarkiert);
    antwort->disconnect(this);
    antwort->deleteLater();
    if (!vollstaendig) {
        // The temporary file goes; an older file of that name stays as it was.
        datei.verwerfen();
        return d;
    }
    const Schreibergebnis r = datei.uebernehmen();
    if (!r.ok)
        schreibfehler(r);
    d.ok = r.ok;
    return d;
}

std::optional<QString> Updatesuche::versionAus(const QString& text)
{
    const qsizetype lf = text.indexOf(u'\n');
    QString zeile = lf < 0 ? text : text.left(lf);
    if (zeile.endsWith(u'\r'))
        zeile.chop(1);
    if (zeile.isEmpty() || zeile.size() > 20 || !zeile.at(0).isDigit())
        return std::nullopt;
    for (const QChar c : zeile)
        if (!(c >= u'0' && c <= u'9') && c != u'.')
            return std::nullopt;
    return zeile;
}

bool Updatesuche::istNeuer(const QString& neu, const QString& eigen)
{
    return QString::compare(eigen, neu, Qt::CaseSensitive) < 0;
}

QString Updatesuche::archivordner()
{
    // A home without a desktop folder is common on Linux; the dialog must open on a real folder.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

QString Updatesuche::archivDialog(const QString& vorschlag)
{
    QFileDialog dialog(qobject_cast<QWidget*>(parent()),
                       QStringLiteral("Speicherort der portablen Vetlonversion ermitteln"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("portable Vetlonversion (*.zip)"), QStringLiteral("alle Dateien (*)")});
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    dialog.setDirectory(QFileInfo(vorschlag).absolutePath());
    dialog.selectFile(vorschlag);
    return bestaetigteDatei(dialog);
}

void Updatesuche::pruefen(bool menue)
{
    m_menue = menue;
    m_laeuft = true;
    m_abgebrochen = false;
    abrufen(adresse(kVersionspfad), [this, menue](const Abruf& a) {
        ++m_schritte;
        auswerten(a, menue);
        --m_schritte;
        beenden();
    });
}

void Updatesuche::abbrechen()
{
    m_abgebrochen = true;
    if (m_antwort)
        m_antwort->abort();
    beenden();
}

void Updatesuche::beenden()
{
    // While the evaluation waits in a question, a dialog or the download, the run stays: its end
    // (and the deletion that follows it) comes when that step has returned.
    if (!m_laeuft || m_schritte > 0)
        return;
    m_laeuft = false;
    emit fertig();
}

void Updatesuche::auswerten(const Abruf& abruf, bool menue)
{
    const std::optional<QString> gelesen = abruf.ok ? versionAus(abruf.inhalt) : std::nullopt;
    if (!gelesen) {
        // The start-up check stays silent; the server's own text is never shown.
        if (!menue)
            return;
        QString grund = abruf.status;
        if (abruf.ok)
            grund = QStringLiteral("Die Antwort des Servers enthält keine gültige Versionsnummer.");
        else if (grund == QStringLiteral("Status: 404"))
            grund += QStringLiteral(" (Die Datei mit der aktuellen Versionsnummer ist nicht vorhanden.)");
        m_meldungen.melden(Boxart::Fehler,
                           kAchtung + QStringLiteral("Die Überprüfung, ob eine neue Version vorhanden ist, führte "
                                                     "zu folgenden Fehlermeldung:\r\r") + grund);
        return;
    }
    const QString version = *gelesen;
    if (!istNeuer(version, V_ST_Version)) {
        if (menue)
            m_meldungen.melden(Boxart::Information, QStringLiteral("Es ist kein Programm-Update verfügbar.\r(Version ")
                                                        + V_ST_Version + QStringLiteral(" ist aktuell.)"));
        return;
    }
    if (V_BL_portabel)
        portabelLaden(version);
    else
        installerLaden(version);
}

void Updatesuche::downloadfehler(const QString& was, const Download& d)
{
    // A cancelled download needs no message: the user or the program's end stopped it.
    if (d.abgebrochen)
        return;
    const QString text = was + (d.schreibfehler ? QStringLiteral(" konnte nicht gespeichert werden.")
                                                : QStringLiteral(" konnte nicht heruntergeladen werden."));
    m_meldungen.melden(Boxart::Fehler,
                       kAchtung + text + (d.grund.isEmpty() ? QString() : QStringLiteral("\r\r") + d.grund));
}

void Updatesuche::portabelLaden(const QString& version)
{
    const int a = m_meldungen.melden(
        Boxart::Bestaetigung,
        QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die portable Version ") + version
            + QStringLiteral(" aus dem Internet heruntergeladen werden?\r\r\rHinweis\r\rSobald der Download "
                             "abgeschlossen ist wird ein Hinweis ausgegeben. Vetlon steht dann wieder zur "
                             "Verfügung."),
        Knoepfe::JaNein);
    if (a != IDYES || m_abgebrochen)
        return;
    const QString ziel = archivDialog(archivordner() + QStringLiteral("/vetlon.zip"));
    if (ziel.isEmpty() || m_abgebrochen)
        return;
    const Download d = herunterladen(adresse(kArchivpfad), ziel);
    if (!d.ok)
        return downloadfehler(QStringLiteral("Die portable Version von Vetlon"), d);
    m_meldungen.melden(Boxart::Information,
                       QStringLiteral("Die portable Version von Vetlon wurde erfolgreich heruntergeladen und "
                                      "gespeichert.\r\rSie können die portable Version nun installieren."));
}

void Updatesuche::installerLaden(const QString& version)
{
    // The installer is saved, never started: this system has no installer to run, and the
    // program does not execute what it fetched. Question and result say so, and where it goes.
    const QString ziel = datenordner + QStringLiteral("vetlon_setup.exe");
    const int a = m_meldungen.melden(
        Boxart::Bestaetigung,
        QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die Installationsdatei der Version ")
            + version
            + QStringLiteral(" aus dem Internet heruntergeladen und gespeichert werden?\r\rSie wird als ")
            + QDir::toNativeSeparators(ziel)
            + QStringLiteral(" gespeichert. Vetlon startet sie nicht; die Installation nehmen Sie selbst vor."),
        Knoepfe::JaNein);
    if (a != IDYES || m_abgebrochen)
        return;
    m_meldungen.zeigen(
        {.art = Boxart::Information,
         .text = QStringLiteral("Die neue Version wird nach Schließen dieser Meldung heruntergeladen.\r\rSobald "
                                "sie vollständig heruntergeladen wurde meldet sich Vetlon wieder.\r\rDieses Fenster "
                                "schließt sich nach einem Klick auf OK oder selbständig nach 12 Sekunden."),
         .schliessenNachMs = 12000,
         .titel = QStringLiteral("Information zum Download")});
    if (m_abgebrochen)
        return;
    const Download d = herunterladen(adresse(kInstallerpfad), ziel);
    if (!d.ok)
        return downloadfehler(QStringLiteral("Die Installationsdatei von Vetlon"), d);
    m_meldungen.melden(Boxart::Information, QStringLiteral("Die Installationsdatei wurde erfolgreich heruntergeladen "
                                                           "und gespeichert:\r\r")
                                                + QDir::toNativeSeparators(ziel)
                                                + QStringLiteral("\r\rVetlon startet sie nicht; die Installation "
                                                                 "nehmen Sie selbst vor."));
}

void updatesucheAusfuehren(TC_FORM_Haupt& haupt, QObject* Sender)
{
    const bool menue = Sender != nullptr;
    // One run at a time: the menu command takes over from a silent start-up check still waiting
    // for the server, and a second menu command leaves the first to report.
    for (Updatesuche* laufend : haupt.findChildren<Updatesuche*>(Qt::FindDirectChildrenOnly)) {
        if (!laufend->laeuft())
            continue;
        if (!menue || laufend->meldet())
            return;
        laufend->abbrechen();
    }
    auto* suche = new Updatesuche(haupt.meldungen(), haupt.schreiber(), &haupt);
    suche->V_ST_Version = haupt.engine().V_ST_Version;
    suche->V_BL_portabel = haupt.engine().V_BL_portabel;
    suche->datenordner = haupt.engine().V_ST_Speicherpfad;
    IniDokument ini;
    if (ini.laden(haupt.einstellungen.inipfad()).ok)
        suche->basisadresse = ini.lesen(QStringLiteral("Update"), QStringLiteral("Adresse"),
                                        Updatesuche::standardBasisadresse());
    if (suche->basisadresse.isEmpty())
        suche->basisadresse = Updatesuche::standardBasisadresse();
    QObject::connect(suche, &Updatesuche::fertig, suche, &QObject::deleteLater);
    QObject::connect(&haupt, &TC_FORM_Haupt::programmende, suche, &Updatesuche::abbrechen);
    suche->pruefen(menue);
}

} // namespace vetlon
