#include "platform/gui/schriften.h"

#include "platform/gui/schriftsystem.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QAbstractItemView>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QStringList>

namespace vetlon {

namespace {

bool familieSkalierbar(const QString& familie, const QString& stil)
{
    return QFontDatabase::isSmoothlyScalable(familie, stil) || QFontDatabase::isBitmapScalable(familie, stil)
           || QFontDatabase::isSmoothlyScalable(familie) || QFontDatabase::isBitmapScalable(familie);
}

bool hatStil(const QString& familie, bool fett, bool kursiv)
{
    for (const QString& stil : QFontDatabase::styles(familie)) {
        const bool stilFett = QFontDatabase::weight(familie, stil) >= QFont::DemiBold;
        const bool stilKursiv = QFontDatabase::italic(familie, stil);
        if ((!fett || stilFett) && (!kursiv || stilKursiv))
            return true;
    }
    return false;
}

// The first scalable face of the list that this system has; the system's general face last.
QString skalierbareFamilie(const QStringList& wunsch)
{
    const QStringList vorhanden = QFontDatabase::families();
    for (const QString& f : wunsch)
        if (vorhanden.contains(f, Qt::CaseInsensitive) && familieSkalierbar(f, QString()))
            return f;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Lets the control take its font change first, then gives its document the drawing face.
class Zeichenschriftfilter : public QObject {
public:
    explicit Zeichenschriftfilter(QPlainTextEdit* text) : QObject(text), m_text(text) {}
    void anwenden() { m_text->document()->setDefaultFont(zeichenschrift(m_text->font())); }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj != m_text || e->type() != QEvent::FontChange || m_innen)
            return QObject::eventFilter(obj, e);
        m_innen = true;
        obj->event(e);
        m_innen = false;
        anwenden();
        return true;
    }

private:
    QPlainTextEdit* m_text;
    bool m_innen = false;
};

class Zeichenschriftdelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font = zeichenschrift(option->font);
        option->fontMetrics = QFontMetrics(option->font);
    }
};

} // namespace

void zeichenschriftVerwenden(QAbstractItemView* liste)
{
    liste->setItemDelegate(new Zeichenschriftdelegat(liste));
}

void zeichenschriftVerwenden(QPlainTextEdit* text)
{
    auto* filter = new Zeichenschriftfilter(text);
    text->installEventFilter(filter);
    filter->anwenden();
}

namespace {

// How much ink a font puts on a line of stems.
qint64 schwaerze(const QFont& schrift)
{
    const QFontMetrics m(schrift);
    const QString probe = QStringLiteral("Illlmmm");
    QImage bild(m.horizontalAdvance(probe) + 4, m.height() + 4, QImage::Format_Grayscale8);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(2, 2 + m.ascent(), probe);
    p.end();
    qint64 summe = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        for (int x = 0; x < bild.width(); ++x)
            summe += 255 - zeile[x];
    }
    return summe;
}

// Whether a bold font draws heavier than the same font without bold. The bold Tahoma of
// fonts-wine has the strokes of its regular face.
bool fettSichtbar(const QFont& schrift)
{
    QFont normal = schrift;
    normal.setBold(false);
    return schwaerze(schrift) * 10 > schwaerze(normal) * 11;
}

// The family that draws `schrift`, empty when its own face does.
QString ersatzfamilie(const QFont& schrift)
{
    const QString familie = QFontInfo(schrift).family();
    const bool eigeneForm = familieSkalierbar(familie, QString()) || hatStil(familie, schrift.bold(), schrift.italic());
    if (eigeneForm && (!schrift.bold() || fettSichtbar(schrift)))
        return {};
    // Liberation Sans has the metrics of the sans-serif face the bitmap fonts were made beside.
    return skalierbareFamilie({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}

// The answer for each font asked so far: the lookup walks the font database, and a list asks
// for every item it paints. Fonts added to the system later make the answers stale.
QHash<QString, QString>& ersatzfamilien()
{
    static QHash<QString, QString> bekannt;
    static const bool verbunden = [] {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { bekannt.clear(); });
        return true;
    }();
    (void)verbunden;
    return bekannt;
}

} // namespace

QFont zeichenschrift(const QFont& schrift)
{
    QHash<QString, QString>& bekannt = ersatzfamilien();
    const QString schluessel = schrift.key();
    auto it = bekannt.constFind(schluessel);
    if (it == bekannt.cend())
        it = bekannt.insert(schluessel, ersatzfamilie(schrift));
    if (it->isEmpty())
        return schrift;
    QFont f = schrift;
    f.setFamily(*it);
    return f;
}

bool skalierbar(const QFont& schrift)
{
    const QFontInfo info(schrift);
    return familieSkalierbar(info.family(), info.styleName());
}

bool inSchriftfamilien(const QString& name, const QStringList& familien)
{
    return !name.isEmpty() && familien.join(u'\n').contains(name);
}

bool schriftVorhanden(const QString& name)
{
    return inSchriftfamilien(name, QFontDatabase::families()) || fontconfigKenntName(name);
}

QFont standardschrift(const QFont& vorlage)
{
    QFont f = vorlage;
    f.setFamily(skalierbareFamilie({QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}));
    return f;
}

} // namespace vetlon
