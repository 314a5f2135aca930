// Dates are taken as typed in every date field of the program: the typed date, or a German
// message and the field's previous date. Never another date.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <optional>

#include "editing/ausnahmen.h"
#include "editing/veingabe.h"
#include "evaluation/tagnummer.h"
#include "dialogs/datumsberechnung.h"
#include "dialogs/datumsfeld.h"
#include "dialogs/eingabe.h"
#include "mainwindow/kalendertage.h"
#include "support/fenstertest.h"
#include "support/fensterpruefung.h"

namespace vetlon {

namespace {

void taste(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &los);
}

// Typed as a user types: into the field that got the focus by Tab, character by character.
void tippen(QDateEdit* feld, const QString& text)
{
    QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &hinein);
    for (QChar c : text) {
        int key = c.toUpper().unicode();
        if (c == u'.')
            key = Qt::Key_Period;
        taste(feld, key, QString(c));
    }
}

void verlassen(QDateEdit* feld)
{
    QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &hinaus);
}

struct Fall {
    const char* getippt;
    std::optional<QDate> ergibt;   // empty: invalid, the old date stays
};

const QDate kAlt(2024, 3, 15);

const Fall kLang[] = {
    {"15.03.2027", QDate(2027, 3, 15)},
    {"1.3.2027", QDate(2027, 3, 1)},
    {"29.02.2028", QDate(2028, 2, 29)},
    {"01.01.1753", QDate(1753, 1, 1)},
    {"31.12.9998", QDate(9998, 12, 31)},
    {"31.02.2027", std::nullopt},
    {"29.02.2027", std::nullopt},
    {"31.04.2027", std::nullopt},
    {"31.12.1752", std::nullopt},
    {"01.01.9999", std::nullopt},
    {"15.13.2027", std::nullopt},
    {"15.03.27", std::nullopt},
    {"ab.cd.efgh", std::nullopt},
    {"15.03.", std::nullopt},
};
const Fall kOhneJahr[] = {
    {"15.03.", QDate(2024, 3, 15)},
    {"01.12.", QDate(2024, 12, 1)},
    {"29.02.", QDate(2024, 2, 29)},
    {"31.02.", std::nullopt},
    {"32.01.", std::nullopt},
    {"ab.cd.", std::nullopt},
};
const Fall kNurJahr[] = {
    {"2027", QDate(2027, 3, 15)},
    {"1753", QDate(1753, 3, 15)},
    {"1752", std::nullopt},
    {"9999", std::nullopt},
    {"20a7", std::nullopt},
};

class DatumsfeldTest : public FensterTest {
protected:
    // Every case of the field's format, each from the same old date, committed by leaving the
    // field and by Enter.
    void tabelle(QDateEdit* feld, const QString& wo)
    {
        ASSERT_NE(qobject_cast<Datumsfeld*>(feld), nullptr) << wo.toStdString() << " ist kein Datumsfeld";
        feld->setEnabled(true);
        const QString format = feld->displayFormat();
        const Fall* anfang = kLang;
        const Fall* ende = std::end(kLang);
        if (format == QStringLiteral("dd.MM.")) {
            anfang = kOhneJahr;
            ende = std::end(kOhneJahr);
        } else if (format == QStringLiteral("yyyy")) {
            anfang = kNurJahr;
            ende = std::end(kNurJahr);
        } else {
            ASSERT_EQ(format, QStringLiteral("dd.MM.yyyy")) << wo.toStdString();
        }
        for (bool mitEnter : {false, true}) {
            for (const Fall* f = anfang; f != ende; ++f) {
                const std::string was = wo.toStdString() + " \"" + f->getippt + (mitEnter ? "\" Enter" : "\" Tab");
                feld->setDate(kAlt);
                meldungen.boxen.clear();
                tippen(feld, QString::fromLatin1(f->getippt));
                if (mitEnter)
                    taste(feld, Qt::Key_Return);
                else
                    verlassen(feld);
                if (f->ergibt) {
                    EXPECT_EQ(feld->date(), *f->ergibt) << was;
                    EXPECT_TRUE(meldungen.boxen.isEmpty()) << was;
                } else {
                    EXPECT_EQ(feld->date(), kAlt) << was;
                    ASSERT_EQ(meldungen.boxen.size(), 1) << was;
                    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Warnung) << was;
                    EXPECT_TRUE(meldungen.boxen[0].text.startsWith(QStringLiteral("Das eingegebene Datum \"")
                                                                   + QString::fromLatin1(f->getippt)
                                                                   + QStringLiteral("\" ist ungültig.")))
                        << was << " " << meldungen.boxen[0].text.toStdString();
                }
                EXPECT_EQ(feld->text(), feld->date().toString(format)) << was;
            }
        }
    }
    void alleFelder(QWidget& fenster)
    {
        const QList<QDateEdit*> felder = fenster.findChildren<QDateEdit*>();
        ASSERT_FALSE(felder.isEmpty()) << fenster.objectName().toStdString();
        for (QDateEdit* feld : felder)
            tabelle(feld, fenster.objectName() + QLatin1Char('.') + feld->objectName());
    }
};

TEST_F(DatumsfeldTest, JedesDatumsfeldNimmtDasGetippteDatumOderMeldetEs)
{
    auto h = neuesFenster();
    TC_FORM_Eingabe eingabe(h.get(), meldungen, uhr);
    alleFelder(eingabe);
    TC_FORM_Datumsberechnung rechner(&eingabe, meldungen, uhr);
    alleFelder(rechner);
    TC_FORM_VEingabe vetlon(h.get(), meldungen, uhr);
    alleFelder(vetlon);
    // The entry dialog's date without a year.
    vetlon.C_CHBX_GebJahr->setChecked(true);
    tabelle(vetlon.C_DTP_Datum, QStringLiteral("C_FORM_VEingabe.C_DTP_Datum ohne Jahr"));
    TC_FORM_Ausnahmen ausnahmen(&vetlon, meldungen, uhr);
    alleFelder(ausnahmen);
    TC_FORM_Kalendertage kalendertage(meldungen, uhr, h->desktop(), h.get());
    alleFelder(kalendertage);
}

// The evaluation-date command as a user meets it: a typed date is the date evaluated; an
// impossible one is refused with the message and changes nothing.
TEST_F(DatumsfeldTest, AuswertungsdatumWieGetippt)
{
    auto h = neuesFenster();
    h->show();
    auto eingeben = [&](const char* text) {
        return imNaechstenDialog([&] { h->C_MItem_eingeben->trigger(); }, [&](QDialog& d) {
            auto* feld = d.findChild<QDateEdit*>(QStringLiteral("C_DTP_Datum"));
            ASSERT_NE(feld, nullptr);
            tippen(feld, QString::fromLatin1(text));
            taste(feld, Qt::Key_Return);
            QCoreApplication::processEvents();
        });
    };
    ASSERT_TRUE(eingeben("15.03.2027"));
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2027, 3, 15));
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    ASSERT_TRUE(eingeben("31.02.2027"));
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2027, 3, 15));
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              QStringLiteral("Das eingegebene Datum \"31.02.2027\" ist ungültig.\r\rBitte geben Sie ein Datum vom "
                             "01.01.1753 bis 31.12.9998 im Format TT.MM.JJJJ ein."));
}

} // namespace

} // namespace vetlon
