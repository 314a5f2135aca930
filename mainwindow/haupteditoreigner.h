/*
 * Adapts the main window to the Editoreigner interface that editors call back through. It covers
 * pictures, fonts and colours, options kept in step, printing, help and backups. The class holds
 * no state of its own beyond the reference to the TC_FORM_Haupt it was built for, so each override
 * works on that window.
 */
#pragma once
#include <QObject>
#include <QStringList>
#include <optional>

#include "editing/editoreigner.h"

namespace vetlon {

class TC_FORM_Haupt;

// What the main window lends its editors: its picture bar, its shared dialogs and Extras
// commands, and the options both windows keep in step.
class HauptEditoreigner : public QObject, public Editoreigner {
public:
    // Stores only a reference, so the main window must outlive this object. The explicit keyword
    // stops a TC_FORM_Haupt from converting into one silently.
    explicit HauptEditoreigner(TC_FORM_Haupt& haupt);

    QPixmap standardbild() const override;
    QString bildpfad() const override;
    QString bildWaehlen(QLabel* bild, const QString& bisher) override;
    bool bildordnerWaehlen(QWidget* eltern, QString& ordner) override;
    void zufallsbild(QString& ordner, QString& bildpfad, QLabel* bild) override;
    void bildSuchen() override;
    QString bilderordner() const override;
    bool bildUebernehmen(const QString& datei, QString& fehler) override;
    void zufallsordnerGewaehlt(const QString& ordner) override;

    bool schriftWaehlen(QWidget* text) override;
    std::optional<int> farbeWaehlen(QWidget* eltern, int start, QStringList& benutzerfarben) override;
    void anzeigeWieEditor(const QWidget* text, bool systemfarbe) override;

    bool urlAbfrage() const override;
    bool mindestgroesse() const override;
    bool urlAbfrageUmschalten() override;
    bool mindestgroesseUmschalten() override;
    bool vetloneingabeUebernehmen(const QString& name) override;
    bool adresseOeffnen(const QString& adresse) override;
    void drucken(QWidget* eltern, const QTextDocument& dokument, const QString& name) override;
    void besondereKalendertage(QWidget* editor) override;
    void hilfe(QWidget* editor) override;
    void ferienAnfordern() override;

    Programmfenster& programmfenster() override;

    void countdownStoppen() override;
    bool sicherungLadbar() const override;
    void sicherungLadbarSetzen(bool da) override;

private:
    // Bound once in the constructor and never reseated. A reference member also rules out copy
    // assignment.
    TC_FORM_Haupt& h;
};

} // namespace vetlon
