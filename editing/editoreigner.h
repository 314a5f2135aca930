#pragma once
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <optional>

class QLabel;
class QTextDocument;
class QWidget;

namespace vetlon {

class Programmfenster;

// What the editor needs of the window that opened it: that window's picture bar and shared
// picture code, the font and colour dialogs both windows share, the Extras commands the editor
// passes on, and the options both windows keep in step. The main window hands one to every
// editor it creates; an editor without one leaves these commands alone.
class Editoreigner {
public:
    virtual ~Editoreigner() = default;

    // ---- picture bar ----
    virtual QPixmap standardbild() const = 0;
    // The picture the opener's bar shows by choice (a folder only with the default picture).
    virtual QString bildpfad() const = 0;
    // Asks, over the window that holds `bild`, for a picture until one loads into `bild` or the
    // user gives up; the file or nothing.
    virtual QString bildWaehlen(QLabel* bild, const QString& bisher) = 0;
    // Folder choice over `eltern`, starting at and returning into `ordner`; false for Cancel.
    virtual bool bildordnerWaehlen(QWidget* eltern, QString& ordner) = 0;
    // A random picture from `ordner` into the editor's bar `bild`, as the opener's bar draws it.
    virtual void zufallsbild(QString& ordner, QString& bildpfad, QLabel* bild) = 0;
    virtual void bildSuchen() = 0;
    virtual QString bilderordner() const = 0;
    // The opener's bar shows `datei` too; false (and the reason in `fehler`) when it could not
    // be loaded there and the bar shows its default picture.
    virtual bool bildUebernehmen(const QString& datei, QString& fehler) = 0;
    // The editor's new random-picture folder, which the opener takes over when both share one.
    virtual void zufallsordnerGewaehlt(const QString& ordner) = 0;

    // ---- fonts and colours ----
    // The shared font dialog for the text control `text`, which takes the choice; false on Cancel.
    // It stands over the window that holds `text`.
    virtual bool schriftWaehlen(QWidget* text) = 0;
    // The shared colour dialog over `eltern`; nullopt on Cancel.
    virtual std::optional<int> farbeWaehlen(QWidget* eltern, int start, QStringList& benutzerfarben) = 0;
    // The opener's display takes the font of `text` and the editor's background.
    virtual void anzeigeWieEditor(const QWidget* text, bool systemfarbe) = 0;

    // ---- Extras ----
    virtual bool urlAbfrage() const = 0;
    virtual bool mindestgroesse() const = 0;
    // Switch the opener's option (and save it); the new state.
    virtual bool urlAbfrageUmschalten() = 0;
    virtual bool mindestgroesseUmschalten() = 0;
    // Ticks the opener's item `name` of "Vetloneingabe beginnen mit" and saves it; false when the
    // opener has no such item.
    virtual bool vetloneingabeUebernehmen(const QString& name) = 0;
    // Opens a web or mail address (only those) with the desktop; false when refused or failed.
    virtual bool adresseOeffnen(const QString& adresse) = 0;
    // The print command for a document of the editor.
    virtual void drucken(QWidget* eltern, const QTextDocument& dokument, const QString& name) = 0;
    // The special calendar days window, transferring into `editor` while it is open.
    virtual void besondereKalendertage(QWidget* editor) = 0;
    virtual void hilfe(QWidget* editor) = 0;
    virtual void ferienAnfordern() = 0;

    // ---- windows ----
    // The program's windows: the editor minimises with the main window, and its dialogs
    // without an owner centre and colour as the others do.
    virtual Programmfenster& programmfenster() = 0;

    // ---- shared state ----
    // The opener's countdown stops (before a message the user must read).
    virtual void countdownStoppen() = 0;
    // Whether a backup exists to be loaded: both windows' restore commands follow it.
    virtual bool sicherungLadbar() const = 0;
    virtual void sicherungLadbarSetzen(bool da) = 0;
};

} // namespace vetlon
