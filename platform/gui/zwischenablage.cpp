// What the clipboard holds, known without waiting for another program.
#include "platform/gui/zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace vetlon {

namespace {

// The data another program offers reaches Qt as a stand-in that fetches each format from its
// owner on demand; asking it for its formats or its text asks the owner.
bool vonAnderemProgramm(const QMimeData* m) { return m && m->inherits("QInternalMimeData"); }

// xcb hands out its replies to be freed with free().
struct Freigeben {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Antwort = std::unique_ptr<T, Freigeben>;

// Whether any program owns the X clipboard. Qt's stand-in for another program's data is there
// also when nobody owns the clipboard; the X server itself knows the owner and answers at once,
// without asking that program. Where there is no X server, the owner is taken to be there.
bool ablageHatBesitzer()
{
    const auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* verbindung = x ? x->connection() : nullptr;
    if (!verbindung)
        return true;
    static constexpr char kName[] = "CLIPBOARD";
    const Antwort<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(verbindung, xcb_intern_atom(verbindung, 1, sizeof kName - 1, kName), nullptr));
    if (!atom)
        return true;
    if (atom->atom == XCB_ATOM_NONE)
        return false;  // never named on this display: never owned
    const Antwort<xcb_get_selection_owner_reply_t> besitzer(
        xcb_get_selection_owner_reply(verbindung, xcb_get_selection_owner(verbindung, atom->atom), nullptr));
    return !besitzer || besitzer->owner != XCB_NONE;
}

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
    if (vonAnderemProgramm(m) && !ablageHatBesitzer())
        m_text = QString();
    else if (vonAnderemProgramm(m))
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
