// A line longer than a line edit holds by Qt's default (32,767 characters) comes back from the
// entry dialog whole: changed without a change, the file keeps every character. A line of more
// than 100,000 characters, which a line edit could not show without stopping the program, is
// refused with a message before any dialog opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editing/veingabe.h"
#include "support/anzeigezeilen.h"
#include "support/dialogantworten.h"
#include "support/fensterpruefung.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

class LangeZeile : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        zeile = "15.03.2024 Lang" + QByteArray(laenge(), 'A');
        QFile vorlage(QStringLiteral(VETLON_TESTDATA "/anzeige/vetlon.dat"));
        ASSERT_TRUE(vorlage.open(QIODevice::ReadOnly));
        QByteArray datei = vorlage.readAll();
        const QByteArray kopf = "Einmalige Vetlone:  TT.MM.JJJJ [~F~ ][~hh:mm~ ][~xx~ ]Ereignis\r\n";
        ASSERT_TRUE(datei.contains(kopf));
        datei.replace(kopf, kopf + zeile + "\r\n");
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datei);
        f.close();
        h = gezeigtesFenster();
        original = lesen();  // after the start, which may bring the header up to date
        ASSERT_TRUE(original.contains(zeile));
    }
    void TearDown() override { h.reset(); }
    virtual int laenge() const { return 40000; }

    QByteArray lesen() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs `befehl` on the long line and answers its entry dialog with a click on OK.
    void mitOk(QAction* befehl)
    {
        ASSERT_TRUE(caretAufZeileMit(*h->C_RE_VetlonAnzeige, QStringLiteral("Lang")));
        int gezeigt = 0;
        auto antworten = dialogeBeantworten<TC_FORM_VEingabe>([&](TC_FORM_VEingabe& d) {
            ++gezeigt;
            EXPECT_EQ(d.C_EDTX_Text1->text().size(), zeile.size() - 11);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("C_PSBT_OK")), Qt::LeftButton);
            return d.result();
        });
        befehl->trigger();
        EXPECT_EQ(gezeigt, 1);
    }

    QByteArray zeile;
    std::unique_ptr<TC_FORM_Haupt> h;
    QByteArray original;
};

TEST_F(LangeZeile, AendernOhneAenderungLaesstDieDateiWieSieWar)
{
    mitOk(h->C_MItem_VetlonAendern);
    EXPECT_EQ(lesen().size(), original.size());
    EXPECT_TRUE(lesen() == original);
}

class UeberlangeZeile : public LangeZeile {
protected:
    int laenge() const override { return 300000; }
};

TEST_F(UeberlangeZeile, AendernKopierenVerschiebenWeisenSieAbUndAendernNichts)
{
    ASSERT_TRUE(caretAufZeileMit(*h->C_RE_VetlonAnzeige, QStringLiteral("Lang")));
    int dialoge = 0;
    auto antworten = dialogeBeantworten<TC_FORM_VEingabe>([&](TC_FORM_VEingabe& d) {
        ++dialoge;
        return d.result();
    });
    for (QAction* befehl : {h->C_MItem_VetlonAendern, h->C_MItem_VetlonKopieren, h->C_MItem_VetlonVerschieben}) {
        SCOPED_TRACE(befehl->objectName().toStdString());
        meldungen.boxen.clear();
        befehl->trigger();
        ASSERT_EQ(meldungen.boxen.size(), 1);
        EXPECT_EQ(meldungen.boxen[0].text,
                  QStringLiteral("Diese Zeile ist mit 300.015 Zeichen zu lang für den Eingabedialog, der höchstens "
                                 "100.000 Zeichen fasst. Sie kann im Vetloneditor bearbeitet werden.\r\rEs wurde "
                                 "nichts geändert."));
    }
    EXPECT_EQ(dialoge, 0);
    EXPECT_TRUE(lesen() == original);
}

// A field with a length of its own keeps it: the countdown's minutes take nine digits.
TEST_F(LangeZeile, FelderMitEigenerHoechstlaengeBehaltenSie)
{
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_TimerSetzen->trigger(); }, [](QDialog& d) {
        auto* zahl = d.findChild<QLineEdit*>(QStringLiteral("C_EDTX_Eingabe"));
        ASSERT_NE(zahl, nullptr);
        zahl->clear();
        QTest::keyClicks(zahl, QStringLiteral("123456789012"));
        EXPECT_EQ(zahl->text(), QStringLiteral("123456789"));
    }));
}

} // namespace
} // namespace vetlon
