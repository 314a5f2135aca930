#pragma once
#include <QObject>
#include <QString>
#include <optional>

namespace vetlon {

class Meldungen;
class TC_FORM_Haupt;

// The check for a newer program version on the maker's server and the download of it.
// Network calls block the caller but keep the event loop running, and each ends after a
// time limit. Downloaded files are never executed.
class Updatesuche : public QObject {
    Q_OBJECT
public:
    Updatesuche(Meldungen& meldungen, QObject* parent = nullptr);

    // The server; the paths below are appended to it. A setting (vetlon.ini, section "Update",
    // key "Adresse").
    QString basisadresse = standardBasisadresse();
    static QString standardBasisadresse();
    static const QString kVersionspfad;   // "/check/vetlon_update.dat"
    static const QString kArchivpfad;     // "/vetlon.zip"
    static const QString kInstallerpfad;  // "/vetlon_setup.exe"

    QString V_ST_Version = QStringLiteral("19.00");
    bool V_BL_portabel = false;
    QString datenordner;                  // with trailing '/'
    // Whole time a request may take until its first answer, and the longest silence in a download.
    int zeitlimitMs = 15000;

    // What a request gave: the body (one character per byte), or the reason it failed as a
    // text beginning with "Status: ". Kept apart so that a body cannot pass for a status.
    struct Abruf {
        bool ok = false;
        QString inhalt;
        QString status;
    };
    Abruf abrufen(const QString& adresse);
    // The body at the address, or a text beginning with "Status: ".
    QString F_URLInhalt(const QString& adresse);
    // Downloads into `ziel`; the file appears only when the download is complete.
    bool herunterladen(const QString& adresse, const QString& ziel);

    // menue: the menu command (reports everything); false: the silent start-up check.
    void pruefen(bool menue);
    // The decision on what the version file's request gave.
    void auswerten(const Abruf& abruf, bool menue);

    // The version on the first line of the version file, with its line end (LF or CR LF)
    // dropped: digits and dots only, beginning with a digit, at most 20 characters. Anything
    // else (an error page of a hotel's or a provider's portal, say) gives nothing.
    static std::optional<QString> versionAus(const QString& text);
    // Ordinal, character by character; a proper prefix is smaller.
    static bool istNeuer(const QString& neu, const QString& eigen);

private:
    QString adresse(const QString& pfad) const;
    // Save dialog for the portable archive: proposed file, returns the choice or "" for Cancel.
    QString archivDialog(const QString& vorschlag);
    Meldungen& m_meldungen;
};

// The handler behind the menu command and the start-up check of the main window.
void updatesucheAusfuehren(TC_FORM_Haupt& haupt, QObject* Sender);

} // namespace vetlon
