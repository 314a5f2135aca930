#pragma once
#include <QObject>
#include <QString>

namespace vetlon {

class TC_FORM_Haupt;

// What a file dialog of the backup commands is asked for.
struct Dateiwahl {
    bool speichern = false;   // save dialog (asks before overwriting) or open dialog (file must exist)
    QString titel;
    QString ordner;
    QString name;
    QStringList filter;       // Qt name filters, in order
    int filterindex = 1;      // 1-based
    QString endung;           // default suffix of the save dialog
};

// The main window's file commands around the appointment file: a user copy of vetlon.dat,
// the restore of the automatic backup vetlon.bak and of a user copy, the school-holiday
// import and the e-mail request for a school-holiday file.
class Sicherungen : public QObject {
    Q_OBJECT
public:
    explicit Sicherungen(TC_FORM_Haupt& haupt);

    // The file dialog over the main window; the chosen file or "" for Cancel.
    QString dateidialog(const Dateiwahl& wahl);

    void C_MItem_SicherungErstellenClick();
    void C_MItem_SicherungsdateiladenClick();
    void C_MItem_SicherungWiederherstellenClick();
    void C_MItem_FerienImportierenClick();
    void C_MItem_FerienAnfordernClick();

    // Enables the restore of the automatic backup exactly when vetlon.bak exists.
    void sicherungsknoepfeAktualisieren();
    // Reads vetlon.dat anew and evaluates it.
    void neuLaden();

    QString datendatei() const;
    QString sicherungsdatei() const;
    // Whether `pfad` names vetlon.dat itself, which no backup command may copy onto or from.
    bool istDatendatei(const QString& pfad) const;
    TC_FORM_Haupt& haupt() { return m_haupt; }

private:
    TC_FORM_Haupt& m_haupt;
};

} // namespace vetlon
