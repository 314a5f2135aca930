// The update server's version file as arbitrary bytes: the version is a plain number or
// nothing, and no box ever quotes the server's text beyond that number.
#include <cstdio>
#include <cstdlib>

#include "mainwindow/updatesuche.h"
#include "platform/dateischreiber.h"
#include "platform/meldungen.h"

using namespace vetlon;

namespace {

// Records the boxes and declines every offer, so nothing is downloaded.
class Ablehnend : public Meldungen {
public:
    void ton(Ton) override {}
    // Records each box's text. OK boxes get IDOK and every other box gets IDNO, so any offer is
    // declined.
    int zeigen(const Box& box) override
    {
        texte << box.text;
        return box.knoepfe == Knoepfe::Ok ? IDOK : IDNO;
    }
    QStringList texte;
};

[[noreturn]] void fehler(const char* was, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", was, qPrintable(text));
    std::abort();
}

// Accepts 1 to 20 characters that begin with a digit and contain only digits and dots. "2.1."
// passes, while ".5" and an empty string do not.
bool nurZiffernUndPunkte(const QString& v)
{
    if (v.isEmpty() || v.size() > 20 || !(v.at(0) >= u'0' && v.at(0) <= u'9'))
        return false;
    for (QChar c : v)
        if (!(c >= u'0' && c <= u'9') && c != u'.')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As the request reads it: one character per byte.
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QString> version = Updatesuche::versionAus(text);
    if (version) {
        if (!nurZiffernUndPunkte(*version))
            fehler("keine reine Versionsnummer", *version);
        // The version must be the whole first line. What follows it is nothing, a lone "\r", or
        // begins with a line break.
        const QString rest = text.mid(version->size());
        const bool zeilenende = rest.isEmpty() || rest == QStringLiteral("\r") || rest.startsWith(u'\n')
                                || rest.startsWith(QStringLiteral("\r\n"));
        if (!text.startsWith(*version) || !zeilenende)
            fehler("Version nicht die ganze erste Zeile", text);
        // Putting the version and CR LF in front of the text must give the same version, so a CR
        // is never part of it.
        if (Updatesuche::versionAus(*version + QStringLiteral("\r\n") + text) != version)
            fehler("CR LF ändert die Version", *version);
    }

    Ablehnend meldungen;
    QtDateischreiber schreiber;
    Updatesuche suche(meldungen, schreiber);
    // When the check comes from the menu, exactly one box appears. Otherwise a box appears only
    // when the version is newer.
    for (const bool menue : {true, false}) {
        meldungen.texte.clear();
        suche.auswerten({true, text, {}}, menue);
        const bool neuer = version && Updatesuche::istNeuer(*version, suche.V_ST_Version);
        if (meldungen.texte.size() != ((menue || neuer) ? 1 : 0))
            fehler("falsche Zahl an Meldungen", meldungen.texte.join(u'|'));
        for (const QString& t : meldungen.texte) {
            QString ohneVersion = t;
            if (version)
                ohneVersion.remove(*version);
            // Once the version is removed, no '<' may remain in a box, and a box about a newer
            // version must quote that version.
            if (ohneVersion.contains(u'<') || (neuer && !t.contains(*version)))
                fehler("Meldung zitiert den Server", t);
        }
    }
    return 0;
}
