#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;

namespace vetlon {

// The clipboard as far as this program knows it without asking. On X another program owns the
// clipboard and hands out what it holds when asked: late, or never. So its text is read only
// while the user pastes; until then the program knows only that it changed, from the
// clipboard's change signal, which comes without asking anyone, and whether anybody owns the
// clipboard at all, which the X server tells without asking the owner.
class Zwischenablage : public QObject {
    Q_OBJECT
public:
    // What a paste takes from the clipboard's data: `leser` turns it into text (empty: none).
    using Leser = std::function<QString(const QMimeData*)>;
    Zwischenablage(Leser leser, QObject* parent);

    // The text when it is known without asking: this program's own data, or what the last
    // paste read since the clipboard last changed, or empty while nobody owns the clipboard.
    // None while another program's data is unread.
    const std::optional<QString>& bekannterText() const { return m_text; }
    // Whether there may be text to paste: known text, or another program's unread data.
    bool bietetText() const { return !m_text || !m_text->isEmpty(); }
    // The text as a paste takes it, read from its owner, who may keep the program waiting.
    QString lesen();

signals:
    void geaendert();

private:
    void abgleichen();

    Leser m_leser;
    std::optional<QString> m_text;
};

// The X selection, which a middle click pastes. Only X has one; elsewhere a middle click does
// what a control does by itself.
bool gibtAuswahl();
// What the selection holds, read from the program that owns it: only while the user pastes.
// Null when nobody owns it (X then gives no data, or data without a single format).
const QMimeData* auswahlLesen();

} // namespace vetlon
