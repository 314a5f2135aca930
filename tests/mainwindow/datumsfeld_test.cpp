// Dates are taken as typed in every date field of the program: the typed date, or a German
// message and the field's previous date. Never another date.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QFile>
#include <memory>
#include <optional>

#include "editing/ausnahmen.h"
#include "editing/editor.h"
#include "editing/veingabe.h"
#include "evaluation/tagnummer.h"
#include "dialogs/datumsberechnung.h"
#include "dialogs/datumsfeld.h"
#include "dialogs/eingabe.h"
#include "mainwindow/kalendertage.h"
#include "support/fenstertest.h"
#include "support/fensterpruefung.h"
#include "support/zeitzone.h"

namespace vetlon {

namespace {

// Sends a press and a release straight to the widget, bypassing focus and window activation.
// `text` carries the character the key types.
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
    // A Tab focus-in comes first, so the field treats the following keys as typed after entering
    // it by Tab.
    QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &hinein);
    for (QChar c : text) {
        // Qt's letter and digit key codes equal the upper-case character codes, so the character
        // gives its key.
        int key = c.toUpper().unicode();
        if (c == u'.')
            key = Qt::Key_Period;
        taste(feld, key, QString(c));
    }
}

// A Tab focus-out commits the typed text as leaving the field does.
void verlassen(QDateEdit* feld)
{
    QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &hinaus);
}

struct Fall {
    const char* getippt;
    std::optional<QDate> ergibt;   // empty: invalid, the old date stays
};

// Each case starts from this date. Its year 2024 is what a dd.MM. field completes to, and its day
// and month are what a year-only field keeps.
const QDate kAlt(2024, 3, 15);

// The accepted range runs from 01.01.1753 to 31.12.9998, and the day just outside either end is
// refused. 29 February passes in 2028 but not in 2027, and single-digit day and month are taken. A
// two-digit year or a missing year is refused in this format.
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
// The year comes from the field's date 2024, a leap year, which is why 29.02. is accepted.
const Fall kOhneJahr[] = {
    {"15.03.", QDate(2024, 3, 15)},
    {"01.12.", QDate(2024, 12, 1)},
    {"29.02.", QDate(2024, 2, 29)},
    {"31.02.", std::nullopt},
    {"32.01.", std::nullopt},
    {"ab.cd.", std::nullopt},
};
// Only the year changes, so 2027 gives 15 March 2027. The same range limits apply.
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
        // Every date field of the program must be a `Datumsfeld`.
        ASSERT_NE(qobject_cast<Datumsfeld*>(feld), nullptr) << wo.toStdString() << " ist kein Datumsfeld";
        // Disabled fields are enabled so that they too go through every case.
        feld->setEnabled(true);
        const QString format = feld->displayFormat();
        const Fall* anfang = kLang;
        const Fall* ende = std::end(kLang);
        // The table follows the field's display format, and any format other than these three
        // fails the case.
        if (format == QStringLiteral("dd.MM.")) {
            anfang = kOhneJahr;
            ende = std::end(kOhneJahr);
        } else if (format == QStringLiteral("yyyy")) {
            anfang = kNurJahr;
            ende = std::end(kNurJahr);
        } else {
            ASSERT_EQ(format, QStringLiteral("dd.MM.yyyy")) << wo.toStdString();
        }
        // Every case runs twice, committed once by leaving the field and once by Enter.
        for (bool mitEnter : {false, true}) {
            for (const Fall* f = anfang; f != ende; ++f) {
                const std::string was = wo.toStdString() + " \"" + f->getippt + (mitEnter ? "\" Enter" : "\" Tab");
                // The date and the messages are reset before each case so that no result carries
                // over to the next.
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
                    // A refused date brings exactly one warning, starting with the typed text in
                    // quotes.
                    ASSERT_EQ(meldungen.boxen.size(), 1) << was;
                    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Warnung) << was;
                    EXPECT_TRUE(meldungen.boxen[0].text.startsWith(QStringLiteral("Das eingegebene Datum \"")
                                                                   + QString::fromLatin1(f->getippt)
                                                                   + QStringLiteral("\" ist ungültig.")))
                        << was << " " << meldungen.boxen[0].text.toStdString();
                }
                // The text shown always matches the date held, so after a refusal the old date is
                // shown again.
                EXPECT_EQ(feld->text(), feld->date().toString(format)) << was;
            }
        }
    }
    // `findChildren` searches the whole window, so nested date fields are included; each is
    // labelled by window and field name.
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
    // Each pass runs under one entry of `kZeitzonen`, held by `z` for the pass, with new dialogs
    // built inside it.
    for (const char* zone : kZeitzonen) {
        SCOPED_TRACE(zone);
        const Zeitzone z(zone);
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
}

// Up and Down step the date by a day and back, in every zone.
TEST_F(DatumsfeldTest, AufUndAbSchaltenUmEinenTag)
{
    // 24 October 2026: up twice gives 26, and down three times gives 23, shown as 23.10.2026.
    for (const char* zone : kZeitzonen) {
        SCOPED_TRACE(zone);
        const Zeitzone z(zone);
        auto h = neuesFenster();
        TC_FORM_Eingabe eingabe(h.get(), meldungen, uhr);
        auto* feld = eingabe.findChild<QDateEdit*>(QStringLiteral("C_DTP_Datum"));
        ASSERT_NE(feld, nullptr);
        feld->setDate(QDate(2026, 10, 24));
        // With empty text this only gives the field the focus.
        tippen(feld, {});
        taste(feld, Qt::Key_Up);
        EXPECT_EQ(feld->date(), QDate(2026, 10, 25));
        taste(feld, Qt::Key_Up);
        EXPECT_EQ(feld->date(), QDate(2026, 10, 26));
        taste(feld, Qt::Key_Down);
        taste(feld, Qt::Key_Down);
        taste(feld, Qt::Key_Down);
        EXPECT_EQ(feld->date(), QDate(2026, 10, 23));
        EXPECT_EQ(feld->text(), QStringLiteral("23.10.2026"));
        EXPECT_TRUE(meldungen.boxen.isEmpty());
    }
}

// The evaluation-date command as a user meets it: a typed date is the date evaluated; an
// impossible one is refused with the message and changes nothing.
TEST_F(DatumsfeldTest, AuswertungsdatumWieGetippt)
{
    auto h = neuesFenster();
    h->show();
    auto eingeben = [&](const char* text) {
        // `imNaechstenDialog` runs the command and hands the next dialog to the handler; its
        // result says whether a dialog appeared.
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
    // 31 February is refused with the full message, and the evaluation date stays on 15 March
    // 2027.
    ASSERT_TRUE(eingeben("31.02.2027"));
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2027, 3, 15));
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              QStringLiteral("Das eingegebene Datum \"31.02.2027\" ist ungültig.\r\rBitte geben Sie ein Datum vom "
                             "01.01.1753 bis 31.12.9998 im Format TT.MM.JJJJ ein."));
}

// A date typed over the field's date and taken with Enter, as a user does it.
void mitEnter(QWidget* feld, const QString& text)
{
    // Ctrl+A selects the shown date so that the typed text replaces it.
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Return);
}

// Typed dates reach the evaluation, vetlon.dat, vetlon.ini and the dialog that opened the date
// calculator as typed, in every zone: taken with Enter, with Tab, and handed over by the
// calculator of the evaluation-date dialog and of the editor (F8).
TEST_F(DatumsfeldTest, GetippteDatenKommenInJederZeitzoneUnveraendertAn)
{
    for (const char* zone : kZeitzonen) {
        SCOPED_TRACE(zone);
        const Zeitzone z(zone);
        uhr.setzen(2026, 11, 13, 10, 0);
        auto h = gezeigtesFenster();
        // The alarm timer is stopped so that its timeouts stay out of the cases.
        h->C_Timer_Alarm->stop();
        auto auswertungsdatum = [&](const std::function<void(QDialog&)>& darin) {
            // The main window is activated and its events handled so that Ctrl+D reaches it.
            h->activateWindow();
            QCoreApplication::processEvents();
            return imNaechstenDialog([&] { QTest::keyClick(h.get(), Qt::Key_D, Qt::ControlModifier); }, darin);
        };
        auto datumsfeld = [](QDialog& d, const char* name) {
            auto* feld = d.findChild<QDateEdit*>(QLatin1String(name));
            EXPECT_NE(feld, nullptr) << name;
            return feld;
        };

        // Ctrl+D: the typed date, then Enter without typing keeps it.
        ASSERT_TRUE(auswertungsdatum([&](QDialog& d) { mitEnter(datumsfeld(d, "C_DTP_Datum"), "15.11.2026"); }));
        EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2026, 11, 15));
        // Enter without typing, twice, keeps 15 November.
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(auswertungsdatum([&](QDialog& d) { QTest::keyClick(datumsfeld(d, "C_DTP_Datum"), Qt::Key_Return); }));
        EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2026, 11, 15));
        // Typed, then OK clicked.
        ASSERT_TRUE(auswertungsdatum([&](QDialog& d) {
            QWidget* feld = datumsfeld(d, "C_DTP_Datum");
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, QStringLiteral("16.11.2026"));
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("C_PSBT_Ok")), Qt::LeftButton);
        }));
        EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2026, 11, 16));

        // The calculator from the evaluation-date dialog: one day after the typed start date.
        ASSERT_TRUE(auswertungsdatum([&](QDialog& d) {
            auto* rechnen = d.findChild<QPushButton*>(QStringLiteral("C_PSBT_DatumBerechnen"));
            ASSERT_TRUE(imNaechstenDialog([&] { QTest::mouseClick(rechnen, Qt::LeftButton); }, [&](QDialog& r) {
                QWidget* beginn = datumsfeld(r, "C_DTP_Beginn");
                beginn->setFocus(Qt::TabFocusReason);
                QTest::keyClick(beginn, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(beginn, QStringLiteral("10.12.2026"));
                // The calculator shows the day after the typed start while typing, before Enter
                // accepts it and hands 11.12.2026 to the dialog's field.
                EXPECT_EQ(r.findChild<QLabel*>(QStringLiteral("C_LB_Vetlondatum"))->text(), QStringLiteral("11.12.2026"));
                QTest::keyClick(beginn, Qt::Key_Return);
                EXPECT_EQ(r.result(), QDialog::Accepted);
            }));
            EXPECT_EQ(datumsfeld(d, "C_DTP_Datum")->date(), QDate(2026, 12, 11));
            QTest::keyClick(datumsfeld(d, "C_DTP_Datum"), Qt::Key_Return);
        }));
        EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2026, 12, 11));

        // The birth date in vetlon.ini, and in the dialog the next time.
        ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Geburtsdatum->trigger(); },
                                      [&](QDialog& d) { mitEnter(datumsfeld(d, "C_DTP_Datum"), "15.11.1990"); }));
        // vetlon.ini holds the birth date as an integer under Geburtsdatum with CR LF line ends,
        // and the next entry dialog shows 15 November 1990 again.
        EXPECT_TRUE(ini().contains("Geburtsdatum=33192\r\n")) << ini().constData();
        ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Geburtsdatum->trigger(); }, [&](QDialog& d) {
            EXPECT_EQ(datumsfeld(d, "C_DTP_Datum")->date(), QDate(1990, 11, 15));
        }));

        // Alt+1: a one-time appointment, and a yearly one with a validity period left with Tab;
        // each dialog ends with Enter in its date.
        auto neuerVetlon = [&](const std::function<void(TC_FORM_VEingabe&)>& fuellen) {
            h->activateWindow();
            QCoreApplication::processEvents();
            return imNaechstenDialog([&] { QTest::keyClick(h.get(), Qt::Key_1, Qt::AltModifier); },
                                     [&](QDialog& d) { fuellen(dynamic_cast<TC_FORM_VEingabe&>(d)); });
        };
        // A one-time appointment is stored as its date followed by its text.
        ASSERT_TRUE(neuerVetlon([&](TC_FORM_VEingabe& d) {
            d.C_EDTX_Text1->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(d.C_EDTX_Text1, QStringLiteral("TZ Test"));
            mitEnter(d.C_DTP_Datum, QStringLiteral("20.12.2026"));
        }));
        ASSERT_TRUE(neuerVetlon([&](TC_FORM_VEingabe& d) {
            // Block index 7 is the yearly appointment named in the comment above. Its change
            // handler is called directly after `setCurrentIndex`, and `C_CHBX_Zeitraum` enables
            // the period fields.
            d.C_CMBX_VetlonBlock->setCurrentIndex(7);
            d.C_CMBX_VetlonBlockChange();
            d.C_EDTX_Text1->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(d.C_EDTX_Text1, QStringLiteral("TZ Jahr"));
            d.C_CHBX_Zeitraum->click();
            for (auto [feld, text] : {std::pair{d.C_DTP_Beginn, "01.01.2027"}, std::pair{d.C_DTP_Ende, "31.12.2027"}}) {
                feld->setFocus(Qt::TabFocusReason);
                QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(feld, QLatin1String(text));
                QTest::keyClick(feld, Qt::Key_Tab);
            }
            // The calculator from a day and month: it counts in the leap year the field keeps
            // for 29 February, and hands the day and month back.
            d.C_DTP_Datum->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d.C_DTP_Datum, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d.C_DTP_Datum, QStringLiteral("10.12."));
            ASSERT_TRUE(imNaechstenDialog([&] { QTest::mouseClick(d.C_PSBT_DatumBerechnen, Qt::LeftButton); },
                                          [&](QDialog& r) {
                                              QWidget* beginn = datumsfeld(r, "C_DTP_Beginn");
                                              // Typed 10.12. opens the calculator on 10 December
                                              // 2028. Its result, one day later, comes back as the
                                              // day and month "11.12.".
                                              EXPECT_EQ(datumsfeld(r, "C_DTP_Beginn")->date(), QDate(2028, 12, 10));
                                              beginn->setFocus(Qt::TabFocusReason);
                                              QTest::keyClick(beginn, Qt::Key_Return);
                                          }));
            EXPECT_EQ(d.C_DTP_Datum->text(), QStringLiteral("11.12."));
            d.C_DTP_Datum->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d.C_DTP_Datum, Qt::Key_Return);
        }));
        QFile dat(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromLatin1(dat.readAll());
        const QString zeile = QStringLiteral("20.12.2026 TZ Test");
        EXPECT_TRUE(inhalt.contains(QStringLiteral("\r\n") + zeile + QStringLiteral("\r\n"))) << inhalt.toStdString();
        // The yearly line keeps day and month only, with the period between tildes.
        EXPECT_TRUE(inhalt.contains(QStringLiteral("\r\n11.12 ~01.01.2027-31.12.2027~ TZ Jahr\r\n"))) << inhalt.toStdString();

        // F8 in the editor on that line: the calculator puts the computed date into it.
        h->C_MItem_bearbeiten->trigger();
        TC_FORM_Editor* e = h->vetloneditor;
        ASSERT_NE(e, nullptr);
        QCoreApplication::processEvents();
        const int nummer = int(e->zeilen().indexOf(zeile));
        ASSERT_GE(nummer, 0);
        e->C_RE_Vetlon->setTextCursor(QTextCursor(e->C_RE_Vetlon->document()->findBlockByNumber(nummer)));
        e->C_RE_Vetlon->setFocus();
        ASSERT_TRUE(imNaechstenDialog([&] { QTest::keyClick(e->C_RE_Vetlon, Qt::Key_F8); }, [&](QDialog& r) {
            EXPECT_EQ(datumsfeld(r, "C_DTP_Beginn")->date(), QDate(2026, 12, 20));
            mitEnter(datumsfeld(r, "C_DTP_Beginn"), QStringLiteral("10.12.2026"));
        }));
        EXPECT_EQ(e->zeilen().value(nummer), QStringLiteral("11.12.2026 TZ Test"));
        EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
        meldungen.standardantwort = IDNO;   // the editor's changes are not saved
        e->close();
        // The deferred deletion removes the closed editor before the next zone begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        meldungen.standardantwort = IDOK;
        meldungen.boxen.clear();
    }
}

// The keys of any text field, in every date field as its command opens it: each does what it
// does in a text field, or nothing; none ends the program or the dialog.
class DatumsfeldTasten : public FensterTest {
protected:
    using Tasten = std::vector<std::pair<int, Qt::KeyboardModifiers>>;

    // Short names for the modifiers in the key tables below.
    static constexpr Qt::KeyboardModifiers S = Qt::ShiftModifier;
    static constexpr Qt::KeyboardModifiers C = Qt::ControlModifier;
    static constexpr Qt::KeyboardModifiers N = Qt::NoModifier;

    // One shown main window serves each case, with the alarm timer stopped.
    void SetUp() override
    {
        FensterTest::SetUp();
        h = neuesFenster();
        h->C_Timer_Alarm->stop();
        h->show();
        QCoreApplication::processEvents();
    }
    // The window is destroyed at the end of each case.
    void TearDown() override { h.reset(); }

    // From the field's old date, the cursor behind its second character, no selection.
    void anfangen(Datumsfeld* feld)
    {
        QLineEdit* z = feld->findChild<QLineEdit*>();
        feld->setDate(kAlt);
        z->setText(kAlt.toString(feld->displayFormat()));
        feld->setFocus(Qt::TabFocusReason);
        z->deselect();
        z->setCursorPosition(2);
    }
    void druecken(Datumsfeld* feld, const Tasten& tasten)
    {
        for (auto [key, mod] : tasten)
            QTest::keyClick(feld, Qt::Key(key), mod);
    }

    void tastenPruefen(QDialog& d, Datumsfeld* feld, const std::string& wo)
    {
        QLineEdit* z = feld->findChild<QLineEdit*>();
        const QString format = feld->displayFormat();
        const QString alt = kAlt.toString(format);
        // The date pasted and typed for each format: for dd.MM. its year is 2024 from `kAlt`, and
        // year-only keeps 15 March.
        const QDate neu = format == QStringLiteral("dd.MM.") ? QDate(2024, 2, 1)
                          : format == QStringLiteral("yyyy") ? QDate(2025, 3, 15)
                                                             : QDate(2025, 2, 1);
        const QString neuText = neu.toString(format);
        meldungen.boxen.clear();

        struct Auswahl {
            const char* name;
            Tasten tasten;
            QString markiert;
            int cursor;  // -1: not checked
        };
        // From the cursor at 2 in "15.03.2024": Shift+Home selects "15" and ends at 0; Shift+End
        // selects ".03.2024" and ends at 10; Shift+Right selects "." and ends at 3. No selection
        // key changes the text.
        const Auswahl auswahl[] = {
            {"Strg+A", {{Qt::Key_A, C}}, alt, -1},
            {"Umschalt+Pos1", {{Qt::Key_Home, S}}, alt.left(2), 0},
            {"Umschalt+Ende", {{Qt::Key_End, S}}, alt.mid(2), int(alt.size())},
            {"Pos1", {{Qt::Key_Home, N}}, {}, 0},
            {"Ende", {{Qt::Key_End, N}}, {}, int(alt.size())},
            {"Strg+Pfeil links", {{Qt::Key_Left, C}}, {}, 0},
            {"Umschalt+Pfeil rechts", {{Qt::Key_Right, S}}, alt.mid(2, 1), 3},
        };
        for (const Auswahl& a : auswahl) {
            anfangen(feld);
            druecken(feld, a.tasten);
            EXPECT_EQ(z->selectedText(), a.markiert) << wo << " " << a.name;
            if (a.cursor >= 0) {
                EXPECT_EQ(z->cursorPosition(), a.cursor) << wo << " " << a.name;
            }
            EXPECT_EQ(z->text(), alt) << wo << " " << a.name;
        }

        anfangen(feld);
        druecken(feld, {{Qt::Key_A, C}, {Qt::Key_C, C}});
        EXPECT_EQ(QGuiApplication::clipboard()->text(), alt) << wo << " Strg+C";

        anfangen(feld);
        // The clipboard is cleared first, so finding the date there afterwards shows the cut put
        // it there. Undo then restores the cut text.
        QGuiApplication::clipboard()->clear();
        druecken(feld, {{Qt::Key_A, C}, {Qt::Key_X, C}});
        EXPECT_EQ(QGuiApplication::clipboard()->text(), alt) << wo << " Strg+X";
        EXPECT_EQ(z->text(), QString()) << wo << " Strg+X";
        druecken(feld, {{Qt::Key_Z, C}});
        EXPECT_EQ(z->text(), alt) << wo << " Strg+Z";

        anfangen(feld);
        // Pasting a valid date over the selection sets the field's date to it.
        QGuiApplication::clipboard()->setText(neuText);
        druecken(feld, {{Qt::Key_A, C}, {Qt::Key_V, C}});
        EXPECT_EQ(feld->date(), neu) << wo << " Strg+V";

        // Ctrl+A, then the date typed as it is meant.
        anfangen(feld);
        druecken(feld, {{Qt::Key_A, C}});
        QTest::keyClicks(feld, neuText);
        EXPECT_EQ(z->text(), neuText) << wo << " Strg+A und getippt";
        EXPECT_EQ(feld->date(), neu) << wo << " Strg+A und getippt";

        // Keys a text field leaves alone.
        const Tasten nichts = {{Qt::Key_F2, N},   {Qt::Key_F3, N},        {Qt::Key_F5, N},      {Qt::Key_F6, N},
                               {Qt::Key_F9, N},   {Qt::Key_F11, N},       {Qt::Key_F12, N},     {Qt::Key_B, C},
                               {Qt::Key_F10, S},  {Qt::Key_Z, C | S},     {Qt::Key_Y, C},       {Qt::Key_Insert, N},
                               {Qt::Key_Q, C},    {Qt::Key_Delete, C | S}, {Qt::Key_Menu, N},   {Qt::Key_F5, C | S}};
        for (auto [key, mod] : nichts) {
            anfangen(feld);
            druecken(feld, {{key, mod}});
            EXPECT_EQ(z->text(), alt) << wo << " " << QKeySequence(key | mod).toString().toStdString();
            EXPECT_TRUE(d.isVisible()) << wo << " " << QKeySequence(key | mod).toString().toStdString();
        }
        EXPECT_TRUE(meldungen.boxen.isEmpty()) << wo;
        // The field is left on the old date for what follows in the dialog.
        anfangen(feld);
    }

    // Only fields visible in the dialog are checked, each enabled first.
    void allePruefen(QDialog& d, const std::string& wo)
    {
        const QList<Datumsfeld*> felder = d.findChildren<Datumsfeld*>();
        EXPECT_FALSE(felder.isEmpty()) << wo;
        for (Datumsfeld* feld : felder)
            if (feld->isVisibleTo(&d)) {
                feld->setEnabled(true);
                tastenPruefen(d, feld, wo + "." + feld->objectName().toStdString());
            }
    }

    // The dialog `befehl` opens, its fields, then what `darin` opens from it.
    void oeffnen(const std::string& wo, const std::function<void()>& befehl,
                 const std::function<void(QDialog&)>& darin = {})
    {
        const bool gesehen = imNaechstenDialog(befehl, [&](QDialog& d) {
            allePruefen(d, wo);
            if (darin)
                darin(d);
        });
        EXPECT_TRUE(gesehen) << wo;
    }
    // Returns a handler that enables and clicks the named button, then checks every field of the
    // calculator dialog it opens.
    std::function<void(QDialog&)> rechner(const std::string& wo, const char* knopf)
    {
        return [this, wo, knopf](QDialog& d) {
            auto* k = d.findChild<QPushButton*>(QLatin1String(knopf));
            ASSERT_NE(k, nullptr) << wo << " " << knopf;
            k->setEnabled(true);
            oeffnen(wo + " Datumsberechnung", [k] { k->click(); });
        };
    }

    // Ctrl+D as pressed in the main window.
    void auswertungsdatum()
    {
        h->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(h.get(), Qt::Key_D, Qt::ControlModifier);
    }

    std::unique_ptr<TC_FORM_Haupt> h;
};

TEST_F(DatumsfeldTasten, HauptfensterDialoge)
{
    oeffnen("Auswertungsdatum", [&] { auswertungsdatum(); },
            rechner("Auswertungsdatum", "C_PSBT_DatumBerechnen"));
    oeffnen("Geburtsdatum", [&] { h->C_MItem_Geburtsdatum->trigger(); },
            rechner("Geburtsdatum", "C_PSBT_DatumBerechnen"));
    oeffnen("Besondere Kalendertage", [&] { h->C_MItem_BesondereKalendertage->trigger(); });
    oeffnen("Neuer Vetlon", [&] { h->C_MItem_NeuerVetlon->trigger(); }, [&](QDialog& d) {
        // Block index 2 is the weekly appointment; checking exception day 1 gives its own
        // calculator button a dialog to open.
        rechner("Neuer Vetlon", "C_PSBT_DatumBerechnen")(d);
        // A weekly appointment, which may have exception days.
        auto& eingabe = dynamic_cast<TC_FORM_VEingabe&>(d);
        eingabe.C_CMBX_VetlonBlock->setCurrentIndex(2);
        eingabe.C_CMBX_VetlonBlockChange();
        auto* ausnahmen = d.findChild<QPushButton*>(QStringLiteral("C_PSBT_Ausnahmen"));
        ASSERT_NE(ausnahmen, nullptr);
        oeffnen("Ausnahmen", [ausnahmen] { ausnahmen->click(); }, [&](QDialog& a) {
            a.findChild<QAbstractButton*>(QStringLiteral("C_CHBX_Ausnahmetag1"))->click();
            rechner("Ausnahmen", "C_PSBT_Ausnahmetag1Berechnen")(a);
        });
    });
}

// F8 in the editor opens the date calculator; the editor and its text outlive its keys.
TEST_F(DatumsfeldTasten, DatumsberechnungAusDemEditor)
{
    // The keys of the calculator opened by F8 must leave the editor's text unchanged and the
    // editor open.
    h->C_MItem_bearbeiten->trigger();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    QCoreApplication::processEvents();
    e->C_RE_Vetlon->setFocus();
    const QString text = e->C_RE_Vetlon->toPlainText();
    oeffnen("Editor F8", [e] { QTest::keyClick(e->C_RE_Vetlon, Qt::Key_F8); });
    EXPECT_EQ(e->C_RE_Vetlon->toPlainText(), text);
    EXPECT_TRUE(e->isVisible());
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click into the date field, then the date typed: the typed date is taken, without first
// deleting the one shown.
TEST_F(DatumsfeldTasten, KlickenUndTippenGibtDasGetippteDatum)
{
    // The focus is either already in the field or on a button; either way the click must put it
    // into the field. The typed date then replaces the shown one without a Delete.
    auto klickenUndTippen = [&](bool schonImFeld) {
        return imNaechstenDialog([&] { auswertungsdatum(); }, [&](QDialog& d) {
            auto* feld = d.findChild<Datumsfeld*>(QStringLiteral("C_DTP_Datum"));
            ASSERT_NE(feld, nullptr);
            QLineEdit* z = feld->findChild<QLineEdit*>();
            feld->setDate(QDate(2026, 12, 12));
            if (schonImFeld) {
                // The dialog opens with the focus in the field; the click lands in the middle
                // of the date shown.
                feld->setFocus(Qt::TabFocusReason);
                QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() / 2, z->height() / 2));
            } else {
                d.findChild<QPushButton*>()->setFocus(Qt::TabFocusReason);
                QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() / 2, z->height() / 2));
            }
            ASSERT_EQ(QApplication::focusWidget(), feld);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20.12.1985"));
            EXPECT_EQ(z->text(), QStringLiteral("20.12.1985"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    };
    ASSERT_TRUE(klickenUndTippen(false));
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(1985, 12, 20));
    // The date is reset so that the second round's result cannot come from the first.
    h->engine().V_IN_Auswertungsdatum = tagAusJMT(2024, 3, 15);
    ASSERT_TRUE(klickenUndTippen(true));
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(1985, 12, 20));
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// Cancel and Esc end the evaluation-date, birth-date and calculator dialogs at the first
// click or key, whatever is typed into the date: no message about it, nothing taken.
TEST_F(DatumsfeldTasten, AbbrechenUndEscPruefenDasDatumNicht)
{
    // Each round types either nothing or "12.0" into the calculator, the evaluation-date dialog
    // and the birth-date dialog. None of them may bring a message or change a date.
    const int vorher = h->engine().V_IN_Auswertungsdatum;
    const int geburtstag = h->engine().optionen.V_IN_Geburtsdatum;
    // Clicks into the field, types `text` over the date, then leaves by Cancel or Esc.
    auto abbrechen = [&](QDialog& d, const char* feldname, const char* knopfname, const QString& text, bool esc,
                         const std::string& wo) {
        auto* feld = d.findChild<Datumsfeld*>(QLatin1String(feldname));
        auto* knopf = d.findChild<QPushButton*>(QLatin1String(knopfname));
        ASSERT_NE(feld, nullptr) << wo;
        ASSERT_NE(knopf, nullptr) << wo;
        QLineEdit* z = feld->findChild<QLineEdit*>();
        d.activateWindow();
        // The dialog must be active so that the click and the keys reach its field.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d)) << wo;
        QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() / 2, z->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), feld) << wo;
        // The plain click selects the whole date, so Delete clears it before `text` is typed.
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
        ASSERT_EQ(z->text(), text) << wo;
        if (esc)
            QTest::keyClick(feld, Qt::Key_Escape);
        else
            QTest::mouseClick(knopf, Qt::LeftButton);
        // The first click on Cancel or the first Esc must already close the dialog.
        EXPECT_FALSE(d.isVisible()) << wo;
    };
    for (const QString& text : {QString(), QStringLiteral("12.0")}) {
        for (bool esc : {false, true}) {
            const std::string wie = " \"" + text.toStdString() + (esc ? "\" Esc" : "\" Abbrechen");
            meldungen.boxen.clear();
            EXPECT_TRUE(imNaechstenDialog([&] { auswertungsdatum(); }, [&](QDialog& d) {
                // The calculator first, from the evaluation-date dialog.
                auto* rechnen = d.findChild<QPushButton*>(QStringLiteral("C_PSBT_DatumBerechnen"));
                EXPECT_TRUE(imNaechstenDialog([&] { QTest::mouseClick(rechnen, Qt::LeftButton); }, [&](QDialog& r) {
                    abbrechen(r, "C_DTP_Beginn", "C_PSBT_Abbrechen", text, esc, "Datumsberechnung" + wie);
                }));
                abbrechen(d, "C_DTP_Datum", "C_PSBT_Abbruch", text, esc, "Auswertungsdatum" + wie);
            }));
            EXPECT_TRUE(imNaechstenDialog([&] { h->C_MItem_Geburtsdatum->trigger(); }, [&](QDialog& d) {
                abbrechen(d, "C_DTP_Datum", "C_PSBT_Abbruch", text, esc, "Geburtsdatum" + wie);
            }));
            QCoreApplication::processEvents();
            EXPECT_EQ(meldungen.texte(), QStringList()) << wie;
            EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, vorher) << wie;
            EXPECT_EQ(h->engine().optionen.V_IN_Geburtsdatum, geburtstag) << wie;
        }
    }
}

// A date pasted with Ctrl+V is read as if it were typed: without the blanks around it, and no
// further than the field's format goes. What is no date then brings the message at once.
TEST_F(DatumsfeldTasten, EingefuegtWieGetippt)
{
    struct Einfuegen {
        const char* text;
        std::optional<QDate> ergibt;
    };
    // Blanks around a date are dropped, and text beyond the format's length is ignored. What is no
    // date brings the message at once, restores the previous text and leaves the dialog open,
    // which is then rejected.
    const Einfuegen faelle[] = {
        {" 20.12.1985 ", QDate(1985, 12, 20)},
        {"20.12.1985 Geburtstag", QDate(1985, 12, 20)},
        {"1.3.2027", QDate(2027, 3, 1)},
        {"Heiligabend", std::nullopt},
        {"31.02.2027", std::nullopt},
    };
    for (const Einfuegen& f : faelle) {
        SCOPED_TRACE(f.text);
        meldungen.boxen.clear();
        h->engine().V_IN_Auswertungsdatum = tagAusJMT(2024, 3, 15);
        ASSERT_TRUE(imNaechstenDialog([&] { auswertungsdatum(); }, [&](QDialog& d) {
            auto* feld = d.findChild<Datumsfeld*>(QStringLiteral("C_DTP_Datum"));
            ASSERT_NE(feld, nullptr);
            QLineEdit* z = feld->findChild<QLineEdit*>();
            const QString vorher = z->text();
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() / 2, z->height() / 2));
            ASSERT_EQ(QApplication::focusWidget(), feld);
            QGuiApplication::clipboard()->setText(QString::fromLatin1(f.text));
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
            if (f.ergibt) {
                EXPECT_TRUE(meldungen.boxen.isEmpty());
                QTest::keyClick(feld, Qt::Key_Return);
                return;
            }
            ASSERT_EQ(meldungen.boxen.size(), 1);
            EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("ist ungültig"))) << meldungen.boxen[0].text.toStdString();
            EXPECT_EQ(z->text(), vorher);
            EXPECT_TRUE(d.isVisible());
            d.reject();
        }));
        // An accepted paste becomes the evaluation date; otherwise the date set before the dialog
        // stays.
        EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, f.ergibt ? tagAusJMT(f.ergibt->year(), f.ergibt->month(), f.ergibt->day())
                                                              : tagAusJMT(2024, 3, 15));
    }
}

// Only the plain click selects the whole date: a double click selects the part under it, and
// a click into a date still being typed places the cursor to go on there.
TEST_F(DatumsfeldTasten, KlickInsHalbGetippteDatumSetztDenCursor)
{
    const bool gesehen = imNaechstenDialog([&] { auswertungsdatum(); }, [&](QDialog& d) {
        auto* feld = d.findChild<Datumsfeld*>(QStringLiteral("C_DTP_Datum"));
        ASSERT_NE(feld, nullptr);
        QLineEdit* z = feld->findChild<QLineEdit*>();
        feld->setFocus(Qt::TabFocusReason);
        const int y = z->height() / 2;
        QTest::keyClick(z, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, QStringLiteral("20.12"));
        // A click at x 3 into half-typed "20.12" selects nothing and puts the cursor at 0 instead
        // of selecting all.
        QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(3, y));
        EXPECT_FALSE(z->hasSelectedText());
        EXPECT_EQ(z->cursorPosition(), 0);
        QTest::keyClick(z, Qt::Key_End);
        QTest::keyClicks(feld, QStringLiteral(".1985"));
        // Once the date is complete, a double click at x 3 selects only the day part "20".
        QTest::mouseDClick(z, Qt::LeftButton, {}, QPoint(3, y));
        EXPECT_EQ(z->selectedText(), QStringLiteral("20"));
        QTest::keyClick(z, Qt::Key_Escape);
    });
    EXPECT_TRUE(gesehen);
}

} // namespace

} // namespace vetlon
