// Settings and school-holiday files as they come from outside: junk, foreign encodings, huge
// lines, doubled and broken entries. The program starts, reads what it can, falls back to the
// defaults for the rest, says in German what it refuses, and keeps every line it was given.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimeEdit>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <random>

#include "evaluation/ferdatei.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tagnummer.h"
#include "dialogs/eingabe.h"
#include "editing/veingabe.h"
#include "mainwindow/sicherungen.h"
#include "platform/gui/qtmeldungen.h"
#include "platform/textdatei.h"
#include "support/dateidialog.h"
#include "support/eingabedialog.h"
#include "support/fensterpruefung.h"
#include "support/fenstertest.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

QByteArray utf16le(const QString& text)
{
    QByteArray b;
    for (QChar c : text)
        b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return b;
}

QByteArray muell(int laenge)
{
    std::mt19937 zufall(19);
    QByteArray b;
    for (int i = 0; i < laenge; ++i)
        b.append(char(zufall() & 0xFF));
    return b;
}

// True when every line of `vorher` is still in `nachher`, in the same order.
::testing::AssertionResult zeilenErhalten(const QStringList& vorher, const QStringList& nachher)
{
    qsizetype k = 0;
    for (const QString& z : nachher)
        if (k < vorher.size() && z == vorher.at(k))
            ++k;
    if (k == vorher.size())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "Zeile " << k << " von " << vorher.size() << " fehlt: "
                                         << vorher.at(k).left(80).toStdString();
}

class FeindlicheEinstellungen : public FensterTest {};

TEST_F(FeindlicheEinstellungen, StartLiestWasGehtUndBehaeltJedeZeile)
{
    const QByteArray zehnMB = QByteArray(10 * 1024 * 1024, 'X');
    struct Fall {
        const char* name;
        QByteArray ini;
        bool tipps;      // C_MItem_Tipps, default true
        bool leerzeile;  // C_MItem_Leerzeile, default true
        bool autoUpdate; // C_MItem_AutoUpdate, default true
    } faelle[] = {
        {"Binärmüll", muell(4096), true, true, true},
        {"UTF-16 ohne Marke",
         utf16le(QStringLiteral("[Anzeige]\r\nC_MItem_Tipps=0\r\n[Extras]\r\nC_MItem_AutoUpdate=0\r\n")), false, true,
         false},
        {"10-MB-Zeile",
         "[Anzeige]\r\nC_MItem_Tipps=0\r\n" + zehnMB + "\r\nC_MItem_Leerzeile=0\r\n[Extras]\r\nC_MItem_AutoUpdate=0\r\n",
         false, false, false},
        {"10-MB-Wert", "[Anzeige]\r\nBildpfad=" + zehnMB + "\r\nC_MItem_Tipps=0\r\n", false, true, true},
        // The first section and the first key of a name count, as they always have.
        {"doppelte Abschnitte und Schlüssel",
         "[Anzeige]\r\nC_MItem_Tipps=0\r\nC_MItem_Tipps=1\r\n[Extras]\r\n[anzeige]\r\nC_MItem_Leerzeile=0\r\n", false,
         true, true},
        {"Zeilen ohne =", "[Anzeige]\r\nC_MItem_Tipps\r\nnur Text\r\n=0\r\nC_MItem_Leerzeile=0\r\n", true, false, true},
        {"unlesbare Werte", "[Anzeige]\r\nC_MItem_Tipps=nein\r\nC_MItem_Leerzeile=0x0\r\n[Extras]\r\nC_MItem_AutoUpdate=\r\n",
         true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile datei(ordner.filePath(QStringLiteral("vetlon.ini")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(f.ini);
        datei.close();
        meldungen.boxen.clear();

        auto h = neuesFenster();
        h->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(h->C_MItem_Tipps->isChecked(), f.tipps);
        EXPECT_EQ(h->C_MItem_Leerzeile->isChecked(), f.leerzeile);
        EXPECT_EQ(h->C_MItem_AutoUpdate->isChecked(), f.autoUpdate);
        // Writing a setting of another section keeps every line the file had.
        h->C_MItem_Tooltip->trigger();
        h.reset();
        const QStringList nachher = textZeilen(ini());
        EXPECT_TRUE(zeilenErhalten(textZeilen(f.ini), nachher));
    }
}

// Every number of a hand-edited file is taken within the range of what it counts: a value
// beyond either end as that end, a birth date outside the calendar as none.
TEST_F(FeindlicheEinstellungen, WerteAusserhalbDesBereichsWerdenBegrenzt)
{
    QFile datei(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("[Vetlonansicht]\r\nVetlonansicht=9\r\n"
                "[Extras]\r\nGeburtsdatum=99999999\r\nC_MItem_LoeschenFrist=2147483647\r\n"
                "[Haupt]\r\nTop=-99999\r\nLeft=99999\r\nWidth=-3\r\nHeight=2000000000\r\nFont.Size=100000\r\n"
                "[VBlockfarbe]\r\n0=99\r\n5=-7\r\n"
                "[Tooltipp]\r\nAnzeigedauer=-1\r\n"
                "[Anzeige]\r\nV_IN_RDBT_URL=0x7FFFFFFF\r\n"
                "[Wecker]\r\nWeckzeit=99999\r\n"
                "[Alarm]\r\nAlarmoptionen=-2147483648\r\nAlarmMinuten =2147483647\r\n"
                "[Timer]\r\nTimer=-5\r\n");
    datei.close();
    auto h = neuesFenster();
    h->show();
    QCoreApplication::processEvents();
    const Einstellungswerte& w = h->einstellungen.werte;
    const Optionen& o = h->engine().optionen;
    EXPECT_EQ(h->C_TC_Vetlonansicht->currentIndex(), 4);
    EXPECT_TRUE(h->C_MItem_Jahr->isChecked());
    EXPECT_EQ(o.V_IN_Geburtsdatum, kKeinGeburtsdatum);
    EXPECT_EQ(w.V_IN_LoeschenFrist, 9999);
    EXPECT_EQ(o.V_IN_Blockfarbcode[AnzeigeGeburtstage], 17);
    EXPECT_EQ(o.V_IN_Blockfarbcode[AnzeigeSechswoechentlich], 0);
    EXPECT_EQ(w.V_IN_Anzeigedauer, 1);
    EXPECT_EQ(w.V_IN_RDBT_URL, 3);
    EXPECT_EQ(w.V_WD_Weckzeit, 1439);
    EXPECT_EQ(w.V_WD_Alarmoptionen, 1);
    EXPECT_EQ(w.V_IN_AlarmMinuten, 1439);
    EXPECT_EQ(w.V_IN_Timer, 0);
    EXPECT_EQ(h->C_RE_VetlonAnzeige->font().pointSize(), kGroessteSchrift);
    // The window is on the screen, not larger than it.
    const QRect arbeit = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect g = h->geometry();
    EXPECT_TRUE(arbeit.intersects(g) && g.width() <= arbeit.width() && g.height() <= arbeit.height())
        << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in " << arbeit.width() << "x"
        << arbeit.height();
    // A run with the odd colour codes shows the file as ever.
    EXPECT_TRUE(h->engine().F_DateiLaden());
    h->engine().P_Auswertung();
    EXPECT_FALSE(h->engine().V_RD_Vetlonliste.isEmpty());

    // A time typed into a new appointment's text moves its alarm by the most minutes the alarm
    // settings take, within the day; the alarm settings show that number.
    h->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(imNaechstenDialog([&] { QTest::keyClick(h.get(), Qt::Key_1, Qt::AltModifier); }, [&](QDialog& d) {
        auto& e = dynamic_cast<TC_FORM_VEingabe&>(d);
        e.C_EDTX_Text1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(e.C_EDTX_Text1, QStringLiteral("Zahnarzt um 10:00"));
        EXPECT_EQ(e.C_DTP_Alarm->time().toString(QStringLiteral("HH:mm")), QStringLiteral("23:59"));
        EXPECT_TRUE(e.C_CHBX_Alarm->isChecked());
    }));
}

// The main window's import with a state dialog that takes the first state offered.
class FeindlicheFeriendatei : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        eingabenBeantworten([](TC_FORM_Eingabe& d) {
            d.C_CMBX_Bundesland->setCurrentIndex(0);
            d.C_RDBT_1->setChecked(true);
            return true;
        });
        ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")),
                                       standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")))
                        .ok);
    }
    void TearDown() override { eingabenBeantworten({}); }

    QByteArray datei(const char* name) const
    {
        QFile f(ordner.filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Imports `fer` with the given answers and returns the boxes' texts.
    QStringList importieren(const QByteArray& fer, std::deque<int> antworten)
    {
        QFile f(ordner.filePath(QStringLiteral("schule.fer")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(fer);
        f.close();
        auto h = neuesFenster();
        Dateidialogantwort dateidialog;
        dateidialog.pfad = ordner.filePath(QStringLiteral("schule.fer"));
        meldungen.boxen.clear();
        meldungen.antworten = std::move(antworten);
        h->C_MItem_FerienImportieren->trigger();
        return meldungen.texte();
    }
};

TEST_F(FeindlicheFeriendatei, FehlerhafteEintraegeWerdenGenanntUndNichtEingelesen)
{
    const QString kopf = QStringLiteral("Die folgenden Ferienvetlone der Feriendatei \"schule.fer\" haben kein gültiges "
                                        "Datum oder enden vor ihrem Beginn und werden daher nicht eingelesen:\r\r");
    const QString ladefehler = QStringLiteral("Die Feriendatei \"schule.fer\" konnte nicht geladen werden.\rDie "
                                              "Fehlermeldung lautet: ");
    struct Fall {
        const char* name;
        QByteArray fer;
        std::deque<int> antworten;
        QStringList texte;      // the first boxes
        QStringList eingelesen; // lines that must be in vetlon.dat afterwards; empty: the file is unchanged
    } faelle[] = {
        {"kaputte Daten",
         "2023/2024\r\nBayern\r\n31.02.2024-05.03.2024 Faschingsferien\r\n1.4.2024-5.4.2024 Osterferien\r\n"
         "20.05.2024-31.05.2024 Pfingstferien\r\n",
         {IDYES, IDNO},
         {kopf + "31.02.2024-05.03.2024 Faschingsferien\r1.4.2024-5.4.2024 Osterferien\r\rSollen die übrigen "
                 "Ferienvetlone eingelesen werden?"},
         {"20.05.2024-31.05.2024 Pfingstferien"}},
        {"Ende vor Beginn, abgelehnt",
         "Bayern\r\n05.08.2024-29.07.2024 Sommerferien\r\n28.10.2024-31.10.2024 Herbstferien\r\n",
         {IDNO},
         {kopf + "05.08.2024-29.07.2024 Sommerferien\r\rSollen die übrigen Ferienvetlone eingelesen werden?"},
         {}},
        {"nur kaputte Einträge", "Bayern\r\n99.99.9999-01.01.2024 x\r\n01.01.2024x02.01.2024\r\n", {},
         {kopf + "99.99.9999-01.01.2024 x\r01.01.2024x02.01.2024"}, {}},
        // an empty state list is offered; with nothing chosen nothing is read in
        {"kein Bundesland", "2023/2024\r\n01.01.2024-02.01.2024 Ferien\r\n-- Ende --\r\n", {},
         {"Es wurden keine Ferienvetlone eingelesen.\r\rSoll die Feriendatei \"schule.fer\" gelöscht werden?"}, {}},
        {"Binärmüll", muell(2048), {}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray vorher = datei("vetlon.dat");
        const QStringList texte = importieren(f.fer, f.antworten);
        for (int i = 0; i < f.texte.size(); ++i)
            EXPECT_EQ(texte.value(i), f.texte.at(i));
        if (f.eingelesen.isEmpty()) {
            EXPECT_EQ(datei("vetlon.dat"), vorher);
        } else {
            const QStringList jetzt = textZeilen(datei("vetlon.dat"));
            for (const QString& z : f.eingelesen)
                EXPECT_TRUE(jetzt.contains(z)) << z.toStdString();
            ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), textZeilen(vorher)).ok);
        }
    }
}

// A very long bad line is quoted shortened, and the box still shows its whole text: the quote
// wraps, and the question after it stays in sight above the buttons.
TEST_F(FeindlicheFeriendatei, LangeFehlerhafteZeileVerdecktDieFrageNicht)
{
    QStringList gesehen;
    meldungen.beiBox = [&](const Box& box) {
        if (box.art != Boxart::Bestaetigung)
            return;
        QTimer::singleShot(0, [&] {
            auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!mb)
                return;
            gesehen << QStringLiteral("geprüft");
            auto* text = mb->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!text) {
                gesehen << QStringLiteral("kein Text");
            } else {
                if (text->heightForWidth(text->width()) > text->height() || text->sizeHint().width() > text->width())
                    gesehen << QStringLiteral("Text braucht %1x%2, hat %3x%4")
                                   .arg(text->sizeHint().width())
                                   .arg(text->heightForWidth(text->width()))
                                   .arg(text->width())
                                   .arg(text->height());
                if (!mb->rect().contains(text->geometry()))
                    gesehen << QStringLiteral("Text ragt aus der Box");
                for (QAbstractButton* k : mb->buttons())
                    if (k->mapTo(mb, QPoint(0, 0)).y() <= text->geometry().bottom()
                        || !mb->rect().contains(QRect(k->mapTo(mb, QPoint(0, 0)), k->size())))
                        gesehen << k->text() + QStringLiteral(" nicht unter dem Text");
            }
            for (QAbstractButton* k : mb->buttons())
                if (k->text() == QStringLiteral("&Nein"))
                    k->click();
        });
        QtMeldungen().zeigen(box);
    };
    const QByteArray lang = "01.01.2024-" + QByteArray(5000, '9') + " Winterferien";
    const QStringList texte =
        importieren("Bayern\r\n" + lang + "\r\n28.10.2024-31.10.2024 Herbstferien\r\n", {IDNO});
    meldungen.beiBox = {};
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_TRUE(texte[0].endsWith(QStringLiteral("\u2026\r\rSollen die übrigen Ferienvetlone eingelesen werden?")));
    EXPECT_EQ(gesehen.join(u'\n').toStdString(), "geprüft");
}

// Boxes quote a few hundred characters of a line, however long the line is.
TEST_F(FensterTest, MeldungenZitierenVonLangenZeilenNurDenAnfang)
{
    QFile dat(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(dat.open(QIODevice::WriteOnly));
    dat.write(QByteArray(10 * 1024 * 1024, 'X'));
    dat.close();
    meldungen.standardantwort = IDCANCEL;  // no further boxes of the run
    auto h = neuesFenster();
    h->show();
    QCoreApplication::processEvents();
    const QString anfang = QString(200, u'X') + QChar(0x2026) + u'"';
    bool zitiert = false;
    for (const Box& b : meldungen.boxen) {
        EXPECT_LT(b.text.size(), 2000);
        zitiert = zitiert || b.text.contains(anfang + QStringLiteral(" befindet sich außerhalb eines gültigen Vetlonblocks."));
    }
    EXPECT_TRUE(zitiert) << meldungen.texte().join(u'|').left(600).toStdString();
}

TEST_F(FeindlicheFeriendatei, LangeKaputteEintraegeWerdenGekuerztGenannt)
{
    QByteArray fer = "Bayern\r\n";
    for (int i = 0; i < 5; ++i)
        fer += "1" + QByteArray(2 * 1024 * 1024, char('a' + i)) + "\r\n";
    const QStringList texte = importieren(fer, {});
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_LT(texte.first().size(), 5 * 210 + 400);
    EXPECT_TRUE(texte.first().contains(u'1' + QString(199, u'e') + QChar(0x2026))) << texte.first().left(400).toStdString();
}

} // namespace
} // namespace vetlon
