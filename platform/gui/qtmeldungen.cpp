#include "platform/gui/qtmeldungen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "platform/gui/fensterrahmen.h"

namespace vetlon {

namespace {

struct Knopf {
    QString text;
    QMessageBox::ButtonRole rolle;
    int antwort = 0;
};

// Captions and roles of a button set; the answers come from knopfantworten().
std::vector<Knopf> beschriftungen(Knoepfe k)
{
    switch (k) {
    case Knoepfe::Ok: return {{"OK", QMessageBox::AcceptRole}};
    case Knoepfe::OkAbbrechen: return {{"OK", QMessageBox::AcceptRole}, {"Abbrechen", QMessageBox::RejectRole}};
    case Knoepfe::JaNein: return {{"&Ja", QMessageBox::YesRole}, {"&Nein", QMessageBox::NoRole}};
    case Knoepfe::JaNeinAbbrechen:
        return {{"&Ja", QMessageBox::YesRole}, {"&Nein", QMessageBox::NoRole}, {"Abbrechen", QMessageBox::RejectRole}};
    case Knoepfe::AbbrechenWiederholenIgnorieren:
        return {{"&Abbrechen", QMessageBox::RejectRole},
                {"&Wiederholen", QMessageBox::AcceptRole},
                {"&Ignorieren", QMessageBox::AcceptRole}};
    // One role for all three: the button box then keeps the order in which they are added, where
    // the desktop's order for Yes, No and OK would put OK between the other two.
    case Knoepfe::JaNeinOk:
        return {{"&Ja", QMessageBox::ActionRole}, {"&Nein", QMessageBox::ActionRole}, {"OK", QMessageBox::ActionRole}};
    case Knoepfe::OkAbbrechenAlle:
        return {{"OK", QMessageBox::ActionRole}, {"Abbrechen", QMessageBox::ActionRole}, {"&Alle", QMessageBox::ActionRole}};
    }
    return {};
}

std::vector<Knopf> standardknoepfe(Knoepfe k)
{
    std::vector<Knopf> knoepfe = beschriftungen(k);
    const QList<int> antworten = knopfantworten(k);
    for (size_t i = 0; i < knoepfe.size() && i < size_t(antworten.size()); ++i)
        knoepfe[i].antwort = antworten[qsizetype(i)];
    return knoepfe;
}

QMessageBox::Icon symbol(Boxart art)
{
    switch (art) {
    case Boxart::Warnung: return QMessageBox::Warning;
    case Boxart::Fehler: return QMessageBox::Critical;
    case Boxart::Information: return QMessageBox::Information;
    case Boxart::Bestaetigung: return QMessageBox::Question;
    case Boxart::Schlicht: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// A box wraps its text at spaces only: a long run without one (a quoted line of a file) would
// widen the text beyond the box and push the rest of the text out of sight. Such runs get an
// invisible break opportunity every few characters.
QString umbrechbar(const QString& text)
{
    constexpr int kLauf = 40;
    QString r;
    r.reserve(text.size() + text.size() / kLauf);
    int lauf = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
            lauf = 0;
        } else if (lauf >= kLauf && !c.isLowSurrogate()) {
            r += QChar(0x200B);
            lauf = 0;
        }
        r += c;
        if (!c.isSpace())
            ++lauf;
    }
    return r;
}

} // namespace

Meldungsfenster::Meldungsfenster(Icon symbol, const QString& titel, const QString& text, QWidget* eltern)
    : QMessageBox(symbol, titel, text, QMessageBox::NoButton, eltern,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Boxes carry texts from outside (file lines, server answers): never taken as markup or links.
    setTextFormat(Qt::PlainText);
}

void Meldungsfenster::showEvent(QShowEvent* e)
{
    // The box takes its size here, so it is placed afterwards.
    QMessageBox::showEvent(e);
    if (e->spontaneous())
        return;
    if (m_lage) {
        aussenrahmenSetzen(*this, QRect(*m_lage, size().grownBy(rahmenraender(*this))));
    } else {
        QWidget* bezug = parentWidget() ? parentWidget()->window() : nullptr;
        zentriertSetzen(*this, bezug ? aussenrahmen(*bezug) : QRect());
    }
    m_start = aussenrahmen(*this).topLeft();
}

void QtMeldungen::ton(Ton)
{
    QApplication::beep();
}

int QtMeldungen::zeigen(const Box& box)
{
    if (unbeaufsichtigt() && box.knoepfe == Knoepfe::Ok) {
        const QString text = QCoreApplication::applicationName() + QStringLiteral(" (") + boxTitel(box)
                             + QStringLiteral("): ") + QString(box.text).replace(u'\r', u'\n') + u'\n';
        std::fputs(text.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        return IDOK;
    }
    Meldungsfenster mb(symbol(box.art), boxTitel(box), umbrechbar(QString(box.text).replace(u'\r', u'\n')),
                       QApplication::activeWindow());
    auto knoepfe = standardknoepfe(box.knoepfe);
    for (size_t i = 0; i < knoepfe.size() && i < size_t(box.beschriftungen.size()); ++i)
        knoepfe[i].text = box.beschriftungen[int(i)];
    std::vector<QPushButton*> qknoepfe;
    for (const auto& k : knoepfe)
        qknoepfe.push_back(mb.addButton(k.text, k.rolle));
    const size_t standard = size_t(qMax(0, box.standardknopf));
    if (standard < qknoepfe.size())
        mb.setDefaultButton(qknoepfe[standard]);
    for (size_t i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i].antwort == escAntwort(box.knoepfe))
            mb.setEscapeButton(qknoepfe[i]);
    if (box.schliessenNachMs > 0)
        QTimer::singleShot(box.schliessenNachMs, &mb, [&mb] { mb.done(-1); });
    mb.exec();
    for (size_t i = 0; i < qknoepfe.size(); ++i)
        if (mb.clickedButton() == qknoepfe[i])
            return knoepfe[i].antwort;
    // Closed by its timer, the window frame or the program's end.
    return antwortOhneKlick(box);
}

} // namespace vetlon
