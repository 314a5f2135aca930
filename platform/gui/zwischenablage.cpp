// What the clipboard holds, known without waiting for another program.
#include "platform/gui/zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vetlon {

namespace {

// The data another program offers reaches Qt as a stand-in that fetches each format from its
// owner on demand; asking it for its formats or its text asks the owner.
bool vonAnderemProgramm(const QMimeData* m) { return m && m->inherits("QInternalMimeData"); }

} // namespace

Zwischenablage::Zwischenablage(Leser leser, QObject* parent) : QObject(parent), m_leser(std::move(leser))
{
    if (QClipboard* c = QGuiApplication::clipboard())
        connect(c, &QClipboard::dataChanged, this, [this] {
            abgleichen();
            emit geaendert();
        });
    abgleichen();
}

void Zwischenablage::abgleichen()
{
    const QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* m = c ? c->mimeData() : nullptr;
    if (vonAnderemProgramm(m))
        m_text.reset();
    else
        m_text = m_leser(m);
}

QString Zwischenablage::lesen()
{
    const QClipboard* c = QGuiApplication::clipboard();
    m_text = c ? m_leser(c->mimeData()) : QString();
    return *m_text;
}

bool gibtAuswahl()
{
    const QClipboard* c = QGuiApplication::clipboard();
    return c && c->supportsSelection();
}

const QMimeData* auswahlLesen()
{
    const QMimeData* m = gibtAuswahl() ? QGuiApplication::clipboard()->mimeData(QClipboard::Selection) : nullptr;
    return m && !m->formats().isEmpty() ? m : nullptr;
}

} // namespace vetlon
