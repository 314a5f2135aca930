/*
 * Builds the exception days dialog: six rows, each with a check box, its label, a date picker and
 * a calculator button, where ticking the box enables the row's picker and button. laden fills the
 * rows from stored strings, and from then on the rows' enabled state says which days count. OK
 * gathers them through gewaehlteTage into ergebnis before accepting. Dates are shown and read as
 * dd.MM.yyyy, within kMinimum and kMaximum.
 */
#include "editing/ausnahmen.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/datumsfeld.h"
#include "editing/veingabe.h"
#include "editing/zeilenbau.h"
#include "dialogs/datumsberechnung.h"
#include "platform/uhr.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {
// Limits for every picker and for stored days; laden drops a day outside them.
const QDate kMinimum(1753, 1, 1);
const QDate kMaximum(9998, 12, 31);
} // namespace

TC_FORM_Ausnahmen::TC_FORM_Ausnahmen(QWidget* owner, Meldungen& meldungen, const Uhr& uhr)
    : Dialograhmen(owner), m_meldungen(meldungen), m_uhr(&uhr)
{
    // Every picker starts on today's date, disabled, until its box is ticked or laden sets a
    // stored day.
    const QDate heute = uhr.jetzt().date();
    setObjectName(QStringLiteral("C_FORM_Ausnahmen"));
    setWindowTitle(QStringLiteral("Ausnahmetage"));
    setzeBezug(Bezug::Eigenes, owner);
    auto* haupt = new QVBoxLayout(inhalt());
    auto* gruppe = new QGroupBox(QStringLiteral("Aktivierte Checkboxen unterdrücken die Vetlonanzeige."), inhalt());
    auto* raster = new QGridLayout(gruppe);
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        auto* box = new QCheckBox(gruppe);
        box->setObjectName(QStringLiteral("C_CHBX_Ausnahmetag") + n);
        setzeTag(box, i + 1);
        auto* zwilling = new Zwillingstext(QStringLiteral("Vetlon nicht ausgeben am"), Zwillingstext::Art::Gebunden,
                                           gruppe, box);
        zwilling->setObjectName(QStringLiteral("C_STTX_Ausnahmetag") + n);
        auto* datum = new Datumsfeld(m_meldungen, gruppe);
        datum->setObjectName(QStringLiteral("C_DTP_Ausnahmetag") + n);
        datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        datum->setDateRange(kMinimum, kMaximum);
        datum->setCalendarPopup(true);
        datum->setDate(heute);
        datum->setEnabled(false);
        auto* rechner = new QPushButton(QStringLiteral("..."), gruppe);
        rechner->setObjectName(QStringLiteral("C_PSBT_Ausnahmetag") + n + QStringLiteral("Berechnen"));
        rechner->setEnabled(false);
        C_PSBT_AusnahmetagBerechnen[size_t(i)] = rechner;
        raster->addWidget(rechner, i, 3);
        // Each row's index is captured, so the handler knows which row's button was pressed.
        connect(rechner, &QPushButton::clicked, this, [this, i] { C_PSBT_AusnahmetagBerechnenClick(i); });
        C_CHBX_Ausnahmetag[size_t(i)] = box;
        C_STTX_Ausnahmetag[size_t(i)] = zwilling;
        C_DTP_Ausnahmetag[size_t(i)] = datum;
        raster->addWidget(box, i, 0);
        raster->addWidget(zwilling, i, 1);
        raster->addWidget(datum, i, 2);
        // clicked fires only on a user action, so setChecked in laden does not reach this handler;
        // laden enables the row's controls itself.
        connect(box, &QCheckBox::clicked, this, [this, i] { C_CHBX_AusnahmetagClick(i); });
    }
    haupt->addWidget(gruppe);
    auto* knoepfe = new QHBoxLayout;
    C_PSBT_Ok = new QPushButton(QStringLiteral("&OK"), inhalt());
    C_PSBT_Ok->setObjectName(QStringLiteral("C_PSBT_Ok"));
    C_PSBT_Ok->setToolTip(QStringLiteral("Ausnahmetage sortiert übernehmen, Duplikate werden entfernt."));
    C_PSBT_Ok->setDefault(true);
    C_PBST_Abbruch = new QPushButton(QStringLiteral("&Abbrechen"), inhalt());
    C_PBST_Abbruch->setObjectName(QStringLiteral("C_PBST_Abbruch"));
    knoepfe->addStretch();
    knoepfe->addWidget(C_PSBT_Ok);
    knoepfe->addWidget(C_PBST_Abbruch);
    haupt->addLayout(knoepfe);
    connect(C_PSBT_Ok, &QPushButton::clicked, this, &TC_FORM_Ausnahmen::C_PSBT_OkClick);
    setzeAbbrechen(C_PBST_Abbruch);
}

void TC_FORM_Ausnahmen::laden(const QStringList& tage)
{
    // Stored day i goes to row i, and days after the sixth are ignored. A rejected day leaves its
    // row unticked and disabled on today's date, so the stored days after it keep their own rows.
    for (int i = 0; i < tage.size() && i < 6; ++i) {
        const QDate d = QDate::fromString(tage[i], QStringLiteral("dd.MM.yyyy"));
        // fromString gives an invalid date for text not in dd.MM.yyyy form or for an impossible
        // day, such as the 31st of February; it takes the same warning as a date out of range.
        if (!d.isValid() || d < kMinimum || d > kMaximum) {
            m_meldungen.melden(Boxart::Warnung, QStringLiteral("Der Ausnahmetag (") + tage[i]
                                                    + QStringLiteral(") befindet sich außerhalb des zulässigen "
                                                                     "Bereichs und wird daher verworfen."));
            continue;
        }
        C_DTP_Ausnahmetag[size_t(i)]->setDate(d);
        C_DTP_Ausnahmetag[size_t(i)]->setEnabled(true);
        C_PSBT_AusnahmetagBerechnen[size_t(i)]->setEnabled(true);
        C_CHBX_Ausnahmetag[size_t(i)]->setChecked(true);
    }
}

void TC_FORM_Ausnahmen::C_CHBX_AusnahmetagClick(int zeile)
{
    const bool an = C_CHBX_Ausnahmetag[size_t(zeile)]->isChecked();
    C_DTP_Ausnahmetag[size_t(zeile)]->setEnabled(an);
    C_PSBT_AusnahmetagBerechnen[size_t(zeile)]->setEnabled(an);
    // Focus moves to the picker only when the row was switched on.
    if (an)
        C_DTP_Ausnahmetag[size_t(zeile)]->setFocus();
}

QStringList TC_FORM_Ausnahmen::gewaehlteTage() const
{
    QStringList tage;
    // Enabled pickers count, not ticked boxes; laden and the check box handler keep the two in
    // step.
    for (QDateEdit* d : C_DTP_Ausnahmetag)
        if (d->isEnabled())
            tage << d->date().toString(QStringLiteral("dd.MM.yyyy"));
    return ausnahmetageOrdnen(tage);
}

void TC_FORM_Ausnahmen::C_PSBT_AusnahmetagBerechnenClick(int zeile)
{
    QDateEdit* feld = C_DTP_Ausnahmetag[size_t(zeile)];
    // An empty answer leaves the row's date as it was.
    if (const std::optional<QDate> d = TC_FORM_Datumsberechnung::berechnen(this, m_meldungen, *m_uhr, feld->date()))
        feld->setDate(*d);
}

void TC_FORM_Ausnahmen::C_PSBT_OkClick()
{
    // ergebnis is filled before accept, so the caller can read it once exec returns.
    ergebnis = gewaehlteTage();
    accept();
}

} // namespace vetlon
