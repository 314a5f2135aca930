#pragma once
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <array>

#include "evaluation/biorhythmus.h"
#include "dialogs/formatierung.h"

class QPrinter;

namespace vetlon {

class TC_FORM_Haupt;

// The chart's fixed layout: a text margin, then 28 day columns.
constexpr int kBioRand = 110;
constexpr int kBioSpalte = 16;
constexpr int kBioTage = 28;
constexpr int kBioBreite = kBioRand + kBioSpalte * kBioTage;  // 558
constexpr int kBioHoehe = 101;

// The chart's colours, in the order of the values: physical, emotional, intellectual, mean.
extern const std::array<QRgb, 4> kBioFarben;

// Horizontal offset of a day-of-month number inside its column.
int tagesversatz(int tagImMonat);

// The polylines of the four curves for the 28 days from D, and whether the last point (the
// end of the period) lies on or after the birth date.
struct Biorhythmuskurven {
    std::array<QVector<QPoint>, 4> linien;
    bool letzterPunkt = false;
};
Biorhythmuskurven biorhythmuskurven(int D, int geburtsdatum);

// The chart's texts: where (top left), what and in which colour; s is the font's point size,
// which places the level labels.
struct Biotext {
    QPoint ort;
    QString text;
    QRgb farbe;
};
QVector<Biotext> biorhythmustexte(int D, int geburtsdatum, int H, const Formatierung& format, double s);

// The whole chart for evaluation date D, H pixels high.
QImage biorhythmogrammZeichnen(int D, int geburtsdatum, int H, const Formatierung& format);

// The page rectangle a picture of `groesse` is printed into: from (350, 350), scaled by the
// whole-number ratio of printer and window resolution (at least 1).
QRect druckrechteck(QSize groesse, int druckerDpiX, int druckerDpiY, int fensterDpiX, int fensterDpiY);

// The chart commands of the main window, the birth date and the biorhythm lines of the view.
class Biorhythmogramm : public QObject {
    Q_OBJECT
public:
    explicit Biorhythmogramm(TC_FORM_Haupt& haupt);


    void P_Biorhythmogramm(bool V_BL_abfrage);
    void C_MItem_Biorhythmogramm_anzeigenClick(QObject* Sender);
    void C_MItem_Biorhythmogramm_streckenClick(QObject* Sender);
    void C_MItem_Biorhythmogramm_druckenClick(QObject* Sender);
    void C_MItem_GeburtsdatumClick(QObject* Sender);
    void C_MItem_BiorhythmusClick(QObject* Sender);
    void C_Bild_BiorhythmogrammMouseDown();

    // Redraws the chart while it is switched on: after settings were applied and after the
    // evaluation date changed.
    void aktualisieren();
    // The chart's height and stretching as its items say: for its commands and after the
    // settings were read.
    void anwenden();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    int geburtsdatum() const;
    std::array<int, 3> gezeichnetFuer() const;

    std::array<int, 3> m_gezeichnet{};

    TC_FORM_Haupt& m_haupt;
    QObject* m_bild = nullptr;  // the image whose mouse presses are watched
};

} // namespace vetlon
