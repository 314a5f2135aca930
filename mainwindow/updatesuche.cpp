#include "mainwindow/updatesuche.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include "dialogs/dateiwahl.h"
#include "mainwindow/haupt.h"
#include "settings/inidokument.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {
const QString kKeineVerbindung = QStringLiteral("Status: Internetverbindung konnte nicht aufgebaut werden.");
const QString kAchtung = QStringLiteral("A C H T U N G ! ! !\r\r");

QNetworkRequest anfrage(const QString& adresse, int zeitlimitMs)
{
    QNetworkRequest r{QUrl(adresse)};
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
    r.setTransferTimeout(zeitlimitMs);
    return r;
}
} // namespace

const QString Updatesuche::kVersionspfad = QStringLiteral("/check/vetlon_update.dat");
const QString Updatesuche::kArchivpfad = QStringLiteral("/vetlon.zip");
const QString Updatesuche::kInstallerpfad = QStringLiteral("/vetlon_setup.exe");

QString Updatesuche::standardBasisadresse()
{
    return QStringLiteral("https://vetlon.example.org");
}

Updatesuche::Updatesuche(Meldungen& meldungen, QObject* parent) : QObject(parent), m_meldungen(meldungen) {}

QString Updatesuche::adresse(const QString& pfad) const
{
    QString basis = basisadresse;
    while (basis.endsWith(u'/'))
        basis.chop(1);
    if (!basis.contains(QStringLiteral("://")))
        basis.prepend(QStringLiteral("http://"));
    return basis + pfad;
}

Updatesuche::Abruf Updatesuche::abrufen(const QString& adresse)
{
    Abruf a;
    a.status = kKeineVerbindung;
    QString url = adresse;
    // An address with its own scheme keeps it; "https://" must not get a second one in front.
    if (!url.contains(QStringLiteral("://")))
        url.prepend(QStringLiteral("http://"));
    const QUrl ziel(url);
    if (!ziel.isValid() || ziel.host().isEmpty())
        return a;

    QNetworkAccessManager netz;
    QNetworkReply* antwort = netz.get(anfrage(url, zeitlimitMs));
    QByteArray inhalt;
    QEventLoop schleife;
    QTimer frist;
    frist.setSingleShot(true);
    connect(&frist, &QTimer::timeout, antwort, &QNetworkReply::abort);
    connect(antwort, &QNetworkReply::readyRead, &schleife, [&] { inhalt += antwort->readAll(); });
    connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    frist.start(zeitlimitMs);
    if (!antwort->isFinished())
        schleife.exec();
    if (antwort->isOpen())
        inhalt += antwort->readAll();
    const QVariant status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError fehler = antwort->error();
    antwort->deleteLater();

    if (!status.isValid())
        return a;
    const int code = status.toInt();
    if (code != 200 && code != 302) {
        a.status = QStringLiteral("Status: ") + QString::number(code);
        return a;
    }
    // A body cut short (time limit, broken connection) is no version text.
    if (fehler != QNetworkReply::NoError)
        return a;
    a.ok = true;
    a.status.clear();
    a.inhalt = QString::fromLatin1(inhalt);
    return a;
}

QString Updatesuche::F_URLInhalt(const QString& adresse)
{
    const Abruf a = abrufen(adresse);
    return a.ok ? a.inhalt : a.status;
}

bool Updatesuche::herunterladen(const QString& adresse, const QString& ziel)
{
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    QNetworkAccessManager netz;
    QNetworkReply* antwort = netz.get(anfrage(adresse, zeitlimitMs));
    bool schreibfehler = false;
    qint64 geschrieben = 0;
    QEventLoop schleife;
    connect(antwort, &QNetworkReply::readyRead, &schleife, [&] {
        const QByteArray teil = antwort->readAll();
        if (datei.write(teil) != teil.size())
            schreibfehler = true;
        geschrieben += teil.size();
    });
    connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    if (!antwort->isFinished())
        schleife.exec();
    const QByteArray rest = antwort->isOpen() ? antwort->readAll() : QByteArray();
    if (datei.write(rest) != rest.size())
        schreibfehler = true;
    geschrieben += rest.size();

    const int code = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant laenge = antwort->header(QNetworkRequest::ContentLengthHeader);
    const bool vollstaendig = antwort->error() == QNetworkReply::NoError && code == 200 && !schreibfehler
        && (!laenge.isValid() || laenge.toLongLong() == geschrieben);
    antwort->deleteLater();
    if (!vollstaendig) {
        // The temporary file goes; an older file of that name stays as it was.
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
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
    auswerten(abrufen(adresse(kVersionspfad)), menue);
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
        m_meldungen.melden(Ton::Warnung,
                           {Boxart::Fehler,
                            kAchtung + QStringLiteral("Die Überprüfung, ob eine neue Version vorhanden ist, führte "
                                                      "zu folgenden Fehlermeldung:\r\r") + grund});
        return;
    }
    const QString version = *gelesen;
    if (!istNeuer(version, V_ST_Version)) {
        if (menue)
            m_meldungen.melden(Ton::Warnung, {Boxart::Information,
                                              QStringLiteral("Es ist kein Programm-Update verfügbar.\r(Version ")
                                                  + V_ST_Version + QStringLiteral(" ist aktuell.)")});
        return;
    }

    if (V_BL_portabel) {
        const int a = m_meldungen.melden(
            Ton::Warnung,
            {Boxart::Bestaetigung,
             QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die portable Version ") + version
                 + QStringLiteral(" aus dem Internet heruntergeladen werden?\r\r\rHinweis\r\rSobald der Download "
                                  "abgeschlossen ist wird ein Hinweis ausgegeben. Vetlon steht dann wieder zur "
                                  "Verfügung."),
             Knoepfe::JaNein});
        if (a != IDYES)
            return;
        QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        if (desktop.isEmpty())
            desktop = QDir::homePath();
        const QString ziel = archivDialog(desktop + QStringLiteral("/vetlon.zip"));
        if (ziel.isEmpty())
            return;
        if (herunterladen(adresse(kArchivpfad), ziel))
            m_meldungen.melden(Ton::Warnung,
                               {Boxart::Information,
                                QStringLiteral("Die portable Version von Vetlon wurde erfolgreich heruntergeladen und "
                                               "gespeichert.\r\rSie können die portable Version nun installieren.")});
        else
            m_meldungen.melden(Ton::Warnung,
                               {Boxart::Fehler, kAchtung + QStringLiteral("Die portable Version von Vetlon konnte "
                                                                          "nicht heruntergeladen werden.")});
        return;
    }

    const int a = m_meldungen.melden(
        Ton::Warnung, {Boxart::Bestaetigung,
                       QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die Version ") + version
                           + QStringLiteral(" aus dem Internet heruntergeladen und installiert werden?"),
                       Knoepfe::JaNein});
    if (a != IDYES)
        return;
    Box hinweis{Boxart::Information,
                QStringLiteral("Die neue Version wird nach Schließen dieser Meldung heruntergeladen.\r\rSobald sie "
                               "vollständig heruntergeladen wurde meldet sich Vetlon wieder.\r\rDieses Fenster schließt "
                               "sich nach einem Klick auf OK oder selbständig nach 12 Sekunden.")};
    hinweis.schliessenNachMs = 12000;
    hinweis.titel = QStringLiteral("Information zum Download");
    m_meldungen.zeigen(hinweis);
    const QString ziel = datenordner + QStringLiteral("vetlon_setup.exe");
    if (!herunterladen(adresse(kInstallerpfad), ziel)) {
        m_meldungen.melden(Ton::Warnung, {Boxart::Fehler, kAchtung + QStringLiteral("Die Installationsdatei von "
                                                                                    "Vetlon konnte nicht "
                                                                                    "heruntergeladen werden.")});
        return;
    }
    // The downloaded installer is never started from here: this system has no installer to run,
    // and the program does not execute what it fetched. The user is told where the file is.
    m_meldungen.melden(Ton::Warnung,
                       {Boxart::Information, QStringLiteral("Die Installationsdatei wurde erfolgreich heruntergeladen "
                                                            "und gespeichert:\r\r")
                                                 + QDir::toNativeSeparators(ziel)});
}

void updatesucheAusfuehren(TC_FORM_Haupt& haupt, QObject* Sender)
{
    // The silent start-up check needs someone to answer its question; without a screen
    // (offscreen runs) it is left out.
    if (!Sender && QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    Updatesuche suche(haupt.meldungen(), &haupt);
    suche.V_ST_Version = haupt.engine().V_ST_Version;
    suche.V_BL_portabel = haupt.engine().V_BL_portabel;
    suche.datenordner = haupt.engine().V_ST_Speicherpfad;
    IniDokument ini;
    if (ini.laden(haupt.einstellungen.inipfad()).ok)
        suche.basisadresse = ini.lesen(QStringLiteral("Update"), QStringLiteral("Adresse"),
                                       Updatesuche::standardBasisadresse());
    if (suche.basisadresse.isEmpty())
        suche.basisadresse = Updatesuche::standardBasisadresse();
    suche.pruefen(Sender != nullptr);
}

} // namespace vetlon
