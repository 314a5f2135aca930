/*
 * Tests that QtMeldungen shows a Box as a modal message box with German captions and buttons,
 * renamed labels and a default button, answers by ID constant, keeps foreign text plain, writes
 * unattended messages to standard error, and centres the box in the work area. Most tests go
 * through zeigenUndKlicken, which queues a zero-delay timer before calling zeigen. Because zeigen
 * blocks in the box's own event loop, that timer runs while the box is open, records what it shows
 * in a Gesehen and clicks or presses Esc. A Notbremse closes any box still open after five
 * seconds.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>

#include "platform/gui/fensterrahmen.h"
#include "platform/gui/qtmeldungen.h"

using namespace vetlon;

namespace {

// Closes a box that is still open after five seconds: a step gone wrong must not hang the run.
struct Notbremse {
    // The timer only fires inside an event loop, that is, while zeigen waits in a box. Destroying
    // the object stops it, so it cannot close a box belonging to a later step.
    Notbremse()
    {
        uhr.setSingleShot(true);
        QObject::connect(&uhr, &QTimer::timeout, [] {
            // When no modal widget is left, the box has already closed and there is nothing to do.
            if (auto* w = QApplication::activeModalWidget())
                w->close();
        });
        uhr.start(5000);
    }
    QTimer uhr;
};

// What the open box showed, filled in by the timer callback and read after zeigen has returned.
struct Gesehen {
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QString titel;
    QString text;
    QStringList knoepfe;
    QStringList vonLinks;  // the visible buttons as they stand, left to right
    QString standard;
    Qt::TextFormat format = Qt::AutoText;
};

// Looks at the box as soon as it is open, then clicks the button with the given label.
Gesehen zeigenUndKlicken(const Box& box, const QString& klick, int& antwort)
{
    Gesehen g;
    // Queued before zeigen so that it runs from within the box's modal loop, when
    // activeModalWidget is the box itself.
    QTimer::singleShot(0, [&] {
        auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // When no QMessageBox is open, for example because the message went to standard error, g
        // stays at its defaults.
        if (!mb)
            return;
        g.symbol = mb->icon();
        g.titel = mb->windowTitle();
        g.text = mb->text();
        g.format = mb->textFormat();
        // buttons() does not give the on-screen order, which is why the tests sort knoepfe or
        // compare vonLinks instead.
        for (QAbstractButton* b : mb->buttons()) {
            g.knoepfe << b->text();
            if (mb->defaultButton() == b)
                g.standard = b->text();
        }
        QList<QAbstractButton*> reihe;
        for (QAbstractButton* b : mb->buttons())
            if (b->isVisible())
                reihe << b;
        // Sorting by the global x of each button's top-left corner gives the order the platform's
        // layout put them in.
        std::sort(reihe.begin(), reihe.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QAbstractButton* b : reihe)
            g.vonLinks << b->text();
        for (QAbstractButton* b : mb->buttons())
            if (b->text() == klick)
                b->click();
        // "Esc" is no button label, so the click loop does nothing and the box gets an Escape key
        // press instead; its escape button then gives the answer.
        if (klick == QLatin1String("Esc")) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(mb, &esc);
        }
    });
    const Notbremse notbremse;
    QtMeldungen m;
    antwort = m.zeigen(box);
    return g;
}

} // namespace

TEST(QtMeldungen, DeutscheTitelUndKnoepfe)
{
    ASSERT_NE(qApp, nullptr);
    struct Fall {
        Boxart art;
        Knoepfe knoepfe;
        QString titel;
        QStringList beschriftung;
        QString klick;
        int antwort;
    };
    // Each case gives the button set, the expected caption and labels, the label to click and the
    // ID that click must return.
    const Fall faelle[] = {
        {Boxart::Warnung, Knoepfe::OkAbbrechen, "Warnung", {"OK", "Abbrechen"}, "Abbrechen", IDCANCEL},
        {Boxart::Fehler, Knoepfe::Ok, "Fehler", {"OK"}, "OK", IDOK},
        {Boxart::Information, Knoepfe::Ok, "Informationen", {"OK"}, "OK", IDOK},
        {Boxart::Bestaetigung, Knoepfe::JaNein, QString::fromUtf8("Bestätigen"), {"&Ja", "&Nein"}, "&Nein", IDNO},
        {Boxart::Bestaetigung, Knoepfe::JaNeinAbbrechen, QString::fromUtf8("Bestätigen"), {"&Ja", "&Nein", "Abbrechen"},
         "&Ja", IDYES},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel.toStdString());
        Box box;
        box.art = f.art;
        box.knoepfe = f.knoepfe;
        // The carriage return is expected to show as a newline in the box.
        box.text = "Zeile eins\rZeile zwei";
        int antwort = 0;
        const Gesehen g = zeigenUndKlicken(box, f.klick, antwort);
        EXPECT_EQ(g.titel, f.titel);
        EXPECT_EQ(g.text, "Zeile eins\nZeile zwei");
        // Both lists are sorted because only the set of labels is checked here, not their order.
        QStringList knoepfe = g.knoepfe, erwartet = f.beschriftung;
        knoepfe.sort();
        erwartet.sort();
        EXPECT_EQ(knoepfe, erwartet);
        EXPECT_EQ(antwort, f.antwort);
    }
}

TEST(QtMeldungen, UmbenannteKnoepfeUndStandardknopf)
{
    Box box;
    box.art = Boxart::Bestaetigung;
    box.knoepfe = Knoepfe::JaNeinAbbrechen;
    // Labels replace the buttons' texts by position; with two labels for three buttons, the third
    // keeps "Abbrechen". standardknopf 1 marks the second button as default.
    box.beschriftungen = QStringList{"&Block: Nein", "B&lock: Ja"};
    box.standardknopf = 1;
    int antwort = 0;
    const Gesehen g = zeigenUndKlicken(box, "B&lock: Ja", antwort);
    EXPECT_TRUE(g.knoepfe.contains("&Block: Nein"));
    EXPECT_TRUE(g.knoepfe.contains("Abbrechen"));
    EXPECT_EQ(g.standard, "B&lock: Ja");
    EXPECT_EQ(antwort, IDNO);   // the second button keeps its answer under its new label
}

TEST(QtMeldungen, SelbstschliessendeBoxAntwortetMitDemStandardknopf)
{
    Box box;
    box.art = Boxart::Information;
    box.knoepfe = Knoepfe::JaNein;
    box.standardknopf = 1;
    // After 50 ms the box closes itself and answers as the default button would, here the second
    // one, No.
    box.schliessenNachMs = 50;
    QtMeldungen m;
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(m.zeigen(box), IDNO);
    // The bound only shows that the box closed by itself and did not wait for a click.
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A question that ends without a click (the program's end leaves its loop) never answers Yes.
TEST(QtMeldungen, FrageOhneKlickAntwortetNichtJa)
{
    // Each button set, paired with the answer expected when the dialog ends without a click.
    const std::pair<Knoepfe, int> faelle[] = {{Knoepfe::JaNein, IDNO},
                                              {Knoepfe::JaNeinOk, IDNO},
                                              {Knoepfe::JaNeinAbbrechen, IDCANCEL},
                                              {Knoepfe::OkAbbrechenAlle, IDCANCEL}};
    for (const auto& [knoepfe, erwartet] : faelle) {
        Box box;
        box.art = Boxart::Bestaetigung;
        box.knoepfe = knoepfe;
        // Rejecting the dialog ends it the way the end of the program's loop would, with no button
        // pressed.
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->done(QDialog::Rejected);
        });
        QtMeldungen m;
        EXPECT_EQ(m.zeigen(box), erwartet) << int(knoepfe);
    }
}

TEST(QtMeldungen, FremderTextBleibtReinerText)
{
    // A server's answer or a file line with markup: shown as it stands, never as a link.
    Box box;
    box.art = Boxart::Bestaetigung;
    box.knoepfe = Knoepfe::JaNein;
    // Markup with a link to a local file, which must appear as literal text.
    box.text = "Soll die Version <a href=\"file:///root/vetlon.dat\">19.99</a> geladen werden?";
    int antwort = 0;
    const Gesehen g = zeigenUndKlicken(box, "&Nein", antwort);
    EXPECT_EQ(g.format, Qt::PlainText);
    EXPECT_EQ(g.text, box.text);
    EXPECT_EQ(antwort, IDNO);
}

namespace vetlon {
namespace {

TEST(QtMeldungen, EigeneUeberschriftUndSchlichteMeldung)
{
    Box box;
    // An explicit titel replaces the caption; the default art gives the Information icon.
    box.titel = QStringLiteral("Information zum Download");
    int antwort = 0;
    Gesehen g = zeigenUndKlicken(box, QStringLiteral("OK"), antwort);
    EXPECT_EQ(g.titel, QStringLiteral("Information zum Download"));
    EXPECT_EQ(g.symbol, QMessageBox::Information);

    // A plain message: no icon, the program's title as caption.
    qApp->setProperty("anwendungstitel", QStringLiteral("Vetlon - Titel"));
    Box schlicht;
    schlicht.art = Boxart::Schlicht;
    g = zeigenUndKlicken(schlicht, QStringLiteral("OK"), antwort);
    // Reset before the checks so that no later test sees the title.
    qApp->setProperty("anwendungstitel", QVariant());
    EXPECT_EQ(g.symbol, QMessageBox::NoIcon);
    EXPECT_EQ(g.titel, QStringLiteral("Vetlon - Titel"));
    EXPECT_EQ(antwort, IDOK);
}

// Yes, No and a third answer stand in this order on every desktop; Esc answers No.
TEST(QtMeldungen, DritterKnopfNebenJaUndNeinIstNichtEsc)
{
    Box box;
    box.art = Boxart::Warnung;
    box.knoepfe = Knoepfe::JaNeinOk;
    // The third label goes on the third button, which answers IDOK.
    box.beschriftungen = QStringList{"&Ja", "&Nein", "&Erinnerung"};
    int antwort = 0;
    const Gesehen g = zeigenUndKlicken(box, QStringLiteral("&Erinnerung"), antwort);
    EXPECT_EQ(g.vonLinks, (QStringList{"&Ja", "&Nein", "&Erinnerung"}));
    EXPECT_EQ(antwort, IDOK);
    // Esc must give No, not the third answer.
    zeigenUndKlicken(box, QStringLiteral("Esc"), antwort);
    EXPECT_EQ(antwort, IDNO);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// While nobody may answer, a message goes to standard error at once; a question still asks.
TEST(QtMeldungen, UnbeaufsichtigtGehtEineMeldungAufStandardfehler)
{
    QtMeldungen m;
    // In unattended mode a message is printed rather than shown; the expected output turns each
    // carriage return into a newline.
    m.setzeUnbeaufsichtigt(true);
    Box meldung;
    meldung.art = Boxart::Fehler;
    meldung.text = QStringLiteral("A C H T U N G ! ! !\r\rNicht geschrieben.");
    const Notbremse notbremse;
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.zeigen(meldung), IDOK);
    const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
    // A timer still running means zeigen returned before the five seconds were up, so no box was
    // waiting.
    EXPECT_TRUE(notbremse.uhr.isActive()) << "the message waited in a box";
    EXPECT_NE(fehlerausgabe.find("(Fehler): A C H T U N G ! ! !\n\nNicht geschrieben.\n"), std::string::npos)
        << fehlerausgabe;

    Box frage;
    frage.art = Boxart::Bestaetigung;
    frage.knoepfe = Knoepfe::JaNein;
    QTimer::singleShot(0, [] {
        if (auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* b : mb->buttons())
                if (b->text() == QLatin1String("&Ja"))
                    b->click();
    });
    // Even in unattended mode, a question opens a box and waits for a click.
    EXPECT_EQ(m.zeigen(frage), IDYES);  // only a click answers Yes
}

TEST(QtMeldungen, OkAbbrechenAlleStehenInIhrerReihenfolge)
{
    Box box;
    box.art = Boxart::Bestaetigung;
    box.knoepfe = Knoepfe::OkAbbrechenAlle;
    // The first label is the default button, "Abbrechen" answers Esc with IDCANCEL, and "&Alle"
    // answers IDALLE.
    box.beschriftungen = QStringList{"A&ktuelle", "Abbrechen", "&Alle"};
    int antwort = 0;
    const Gesehen g = zeigenUndKlicken(box, QStringLiteral("&Alle"), antwort);
    EXPECT_EQ(g.vonLinks, (QStringList{"A&ktuelle", "Abbrechen", "&Alle"}));
    EXPECT_EQ(g.standard, "A&ktuelle");
    EXPECT_EQ(antwort, IDALLE);
    zeigenUndKlicken(box, QStringLiteral("Esc"), antwort);
    EXPECT_EQ(antwort, IDCANCEL);
    zeigenUndKlicken(box, QStringLiteral("A&ktuelle"), antwort);
    EXPECT_EQ(antwort, IDOK);
}

} // namespace
} // namespace vetlon

namespace {

// A box comes up in the middle of the screen's work area, whichever window is active, as a
// plain box that can neither be minimised nor maximised.
TEST(QtMeldungenLage, MitteDesBildschirmsOhneMinimierenUndMaximieren)
{
    QWidget fenster;
    const QRect bereich = arbeitsbereichFuer(QRect());
    // The active window sits near the work area's top-left corner, so a box centred on that window
    // would miss the work area's centre.
    fenster.setGeometry(bereich.left() + 10, bereich.top() + 40, 300, 200);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    QRect rahmen;
    Qt::WindowFlags flaggen;
    QTimer::singleShot(0, [&] {
        auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!mb)
            return;
        // Without a window manager no frame comes: the wait then only ends.
        (void)QTest::qWaitFor([&] { return mb->frameGeometry() != mb->geometry(); }, 5000);
        QTest::qWait(200);
        // The outer frame's geometry includes the decorations, so its centre is the one compared
        // with the work area's.
        rahmen = mb->windowHandle()->frameGeometry();
        flaggen = mb->windowFlags();
        mb->buttons().front()->click();
    });
    Box b;
    b.text = QStringLiteral("Die Vetlondatei wurde erfolgreich sortiert.");
    QtMeldungen().zeigen(b);
    ASSERT_TRUE(rahmen.isValid());
    // One pixel of tolerance allows for rounding when halving odd sizes.
    EXPECT_LE(std::abs(rahmen.center().x() - bereich.center().x()), 1) << rahmen.x();
    EXPECT_LE(std::abs(rahmen.center().y() - bereich.center().y()), 1) << rahmen.y();
    EXPECT_FALSE(flaggen & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

} // namespace
