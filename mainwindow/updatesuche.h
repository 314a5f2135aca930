#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace vetlon {

class Dateischreiber;
class Meldungen;
class TC_FORM_Haupt;

// The check for a newer program version on the maker's server and the download of it.
// Nothing here holds the event loop up: the version file is fetched in the background, and a
// download runs under a progress dialog with "Abbrechen", so the window, its timers and the
// alarms go on meanwhile. Every step is bounded in size and time, whatever the server sends.
// Downloaded files are never executed.
class Updatesuche : public QObject {
    Q_OBJECT
public:
    Updatesuche(Meldungen& meldungen, Dateischreiber& schreiber, QObject* parent = nullptr);

    // The server; the paths below are appended to it. A setting (vetlon.ini, section "Update",
    // key "Adresse").
    QString basisadresse = standardBasisadresse();
    static QString standardBasisadresse();
    static const QString kVersionspfad;   // "/check/vetlon_update.dat"
    static const QString kArchivpfad;     // "/vetlon.zip"
    static const QString kInstallerpfad;  // "/vetlon_setup.exe"
    // The version file is read up to its first line end, and never beyond this many bytes.
    static constexpr qsizetype kVersionsgrenze = 256;

    QString V_ST_Version = QStringLiteral("19.00");
    bool V_BL_portabel = false;
    QString datenordner;                  // with trailing '/'
    // Whole time the version file may take, and the longest silence in a download.
    int zeitlimitMs = 15000;
    // A download ends unkept when it grows beyond this, takes longer, or would leave less than
    // `platzreserve` free on the target's drive (the appointment file must still be savable).
    qint64 downloadgrenze = qint64(200) * 1024 * 1024;
    int downloadzeitMs = 30 * 60 * 1000;
    qint64 platzreserve = qint64(20) * 1024 * 1024;

    // What a request gave: the body (one character per byte), or the reason it failed as a
    // text beginning with "Status: ". Kept apart so that a body cannot pass for a status.
    struct Abruf {
        bool ok = false;
        QString inhalt;
        QString status;
    };
    // Starts fetching the version file at `adresse`; `weiter` gets the result from the event
    // loop, never before this returns, and not at all after abbrechen().
    void abrufen(const QString& adresse, std::function<void(const Abruf&)> weiter);

    struct Download {
        bool ok = false;
        bool abgebrochen = false;  // the user cancelled, or the program is ending
        QString grund;             // why it failed, when there is more to say than that it did
        bool schreibfehler = false; // the file could not be written (grund says why)
    };
    // Downloads into `ziel` under a modal progress dialog; the file appears only when the
    // server's answer is complete and checked, an older file of that name stays otherwise.
    Download herunterladen(const QString& adresse, const QString& ziel);

    // Starts a run. menue: the menu command (reports everything); false: the silent start-up
    // check. fertig() follows when the run, with its question, download and messages, is over;
    // after abbrechen() too, but never while one of the run's steps is still on the stack.
    void pruefen(bool menue);
    // The decision on what the version file's request gave.
    void auswerten(const Abruf& abruf, bool menue);
    bool meldet() const { return m_menue; }
    bool laeuft() const { return m_laeuft; }

    // The version on the first line of the version file, with its line end (LF or CR LF)
    // dropped: digits and dots only, beginning with a digit, at most 20 characters. Anything
    // else (an error page of a hotel's or a provider's portal, say) gives nothing.
    static std::optional<QString> versionAus(const QString& text);
    // Ordinal, character by character; a proper prefix is smaller.
    static bool istNeuer(const QString& neu, const QString& eigen);

public slots:
    // Ends the run at once and silently: the request or download stops, nothing incomplete is
    // kept, no further message shows. For the program's end and a run that is replaced.
    void abbrechen();

signals:
    void fertig();

private:
    QString adresse(const QString& pfad) const;
    static Abruf abrufAus(const QNetworkReply& antwort, const QByteArray& inhalt, bool ersteZeile,
                          const Abruf& fehlschlag);
    // The folder proposed for the portable archive: the desktop, else the home folder.
    static QString archivordner();
    // Save dialog for the portable archive: proposed file, returns the choice or "" for Cancel.
    QString archivDialog(const QString& vorschlag);
    void portabelLaden(const QString& version);
    void installerLaden(const QString& version);
    void downloadfehler(const QString& was, const Download& d);
    void beenden();

    Meldungen& m_meldungen;
    Dateischreiber& m_schreiber;
    QNetworkAccessManager& netz();
    QNetworkAccessManager* m_netz = nullptr;
    QPointer<QNetworkReply> m_antwort;  // the request under way
    bool m_menue = false;
    bool m_laeuft = false;
    bool m_abgebrochen = false;
    int m_schritte = 0;  // evaluation steps on the stack (they may wait in nested loops)
};

// The handler behind the menu command and the start-up check of the main window.
void updatesucheAusfuehren(TC_FORM_Haupt& haupt, QObject* Sender);

} // namespace vetlon
